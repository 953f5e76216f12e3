/*
 * Connects the collection to the game: three views are registered by name with the factory, and
 * announceCard becomes the CollectionManager's announcer. The new-card pop-up needs no builder
 * there, since announceCard creates it directly with the card's number.
 */
#include "collection/collection_rules.h"

#include "app/mivo_view_factory.h"
#include "collection/collect_open_view.h"
#include "collection/collection_view.h"
#include "collection/trophy_open_view.h"
#include "collection/trophy_view.h"
#include "engine/platform/log.h"
#include "state/collection_manager.h"
#include "state/trophy_manager.h"
#include "toolkit/mivo_effect_layer.h"
#include "toolkit/view_context.h"

namespace {

/// Puts the new-card pop-up on the effect layer, over whatever is being played.
bool announceCard(int id) {
    CollectOpenView* popup = CollectOpenView::create(id);
    // The effect layer is reached through the pop-up's own engine, so the pop-up has to be created
    // first.
    MivoEffectLayer* effects = popup ? ViewContext::of(popup->engine()).effectLayer.get() : nullptr;
    if (!popup || !effects) {
        ENG_LOG_ERROR("collection", "the new-card pop-up for card %d could not be built", id);
        return false;
    }
    effects->addChild(popup);
    return true;
}

}  // namespace

void installCollection(MivoViewFactory& views, CollectionManager& collection) {
    CollectionView::registerView(views);
    TrophyView::registerView(views);
    TrophyOpenView::registerView(views);
    collection.setAnnouncer(announceCard);
}
