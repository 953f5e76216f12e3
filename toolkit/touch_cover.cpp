/*
 * Lets a root layer take every leftover touch while one of its direct children is a visible
 * MivoBaseView that covers the screen; the question is asked again at each touch, so views may
 * come and go after the listener is added.
 */
#include "toolkit/touch_cover.h"

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "toolkit/mivo_base_view.h"

bool showsScreenCover(const eng::Node* layer) {
    if (!layer) return false;
    for (const eng::Node* child : layer->getChildren()) {
        const auto* view = dynamic_cast<const MivoBaseView*>(child);
        if (view && view->isVisible() && view->coversScreen()) return true;
    }
    return false;
}

eng::EventListenerTouchOneByOne* addScreenCover(eng::Node* layer) {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    if (!listener || !layer) return nullptr;
    listener->setSwallowTouches(true);
    // The callback keeps a NodeRef to the layer; it needs no null check of its own because
    // showsScreenCover answers false for null.
    const eng::NodeRef<eng::Node> ref(layer);
    // The touch is only held: its moves and its end go nowhere.
    listener->onTouchBegan = [ref](eng::Touch*, eng::Event*) { return showsScreenCover(ref.get()); };
    layer->director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, layer);
    return listener;
}

void removeScreenCover(eng::Node* layer, eng::EventListenerTouchOneByOne* listener) {
    if (listener && layer) layer->director().getEventDispatcher().removeEventListener(listener);
}
