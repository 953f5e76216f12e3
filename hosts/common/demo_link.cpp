/*
 * Builds two small worlds on an engine handed in by the host. Each launch creates a scene, runs it
 * and keeps it in scene_, which roots() then reports under the name "scene". The demo reacts
 * through touch listeners tied to its nodes, while the viewer loads one scene file and plays its
 * timeline.
 */
#include "hosts/common/demo_link.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/director.h"
#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/scene/scene_reader.h"

namespace hosts {
namespace {

// The picture is a single pixel and the scale supplies the size, so a side of 80 means scale 80;
// the bounding boxes used for touches grow with it.
eng::Sprite* square(const std::string& name, int tag, eng::Color4B colour, float side) {
    eng::Image image = eng::Image::blank(1, 1);
    // Copies four bytes starting at r, which relies on the colour's channels lying side by side in
    // the order the image stores them.
    std::copy_n(&colour.r, 4, image.at(0, 0));
    eng::Sprite* s = eng::Sprite::createWithTexture(eng::Texture2D::createWithImage(image));
    s->setName(name);
    s->setTag(tag);
    s->setScale(side);
    return s;
}

// Lets a node be dragged around by the finger.
void makeDraggable(eng::Node* node) {
    // Call this once the node has a parent: the touch test dereferences it, since the bounding box
    // is in the parent's space.
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [node](eng::Touch* t, eng::Event*) {
        return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(t->getLocation()));
    };
    listener->onTouchMoved = [node](eng::Touch* t, eng::Event*) { node->setPosition(node->getPosition() + t->getDelta()); };
    node->director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
}
}  // namespace

void DemoLink::launch() {
    eng::Director& d = engine_.director();
    const eng::Size win = d.getWinSize();
    eng::Scene* scene = eng::Scene::create();
    // Without a scene nothing is built, and roots() goes on reporting a null node.
    if (!scene) return;
    d.runWithScene(scene);
    scene_ = scene;

    auto* board = eng::LayerColor::create({250, 232, 240, 255});
    board->setName("board");
    scene->addChild(board);
    auto* a = square("square", 1, {120, 180, 230, 255}, 80);
    a->setPosition(win.width * 0.3f, win.height * 0.6f);
    auto* b = square("square", 2, {250, 170, 120, 255}, 80);
    b->setPosition(win.width * 0.7f, win.height * 0.6f);
    auto* button = square("button", -1, {140, 200, 150, 255}, 120);
    button->setPosition(win.width * 0.5f, win.height * 0.25f);
    auto* lamp = square("lamp", -1, {255, 230, 110, 255}, 60);
    lamp->setPosition(win.width * 0.5f, win.height * 0.85f);
    lamp->setVisible(false);
    auto* counter = eng::Node::create();
    counter->setName("counter");
    counter->setTag(0);
    // The casts give the braced list a single element type; mixing Sprite* and Node* would not
    // compile.
    for (eng::Node* n : {static_cast<eng::Node*>(button), static_cast<eng::Node*>(lamp), counter,
                         static_cast<eng::Node*>(a), static_cast<eng::Node*>(b)})
        board->addChild(n);
    makeDraggable(a);
    makeDraggable(b);

    auto* tap = eng::EventListenerTouchOneByOne::create();
    tap->onTouchBegan = [button](eng::Touch* t, eng::Event*) {
        return button->getBoundingBox().containsPoint(button->getParent()->convertToNodeSpace(t->getLocation()));
    };
    // A touch that began on the button counts wherever it lifts. After three taps the tag is 3 and
    // the lamp is lit.
    tap->onTouchEnded = [lamp, counter](eng::Touch*, eng::Event*) {
        lamp->setVisible(!lamp->isVisible());
        counter->setTag(counter->getTag() + 1);
    };
    d.getEventDispatcher().addEventListenerWithSceneGraphPriority(tap, button);
}

std::vector<std::pair<std::string, eng::Node*>> DemoLink::roots() const { return {{"scene", scene_}}; }

void SceneViewerLink::launch() {
    eng::Director& d = engine_.director();
    const eng::Size win = d.getWinSize();
    eng::Scene* scene = eng::Scene::create();
    if (!scene) return;
    d.runWithScene(scene);
    scene_ = scene;
    eng::SceneReader& reader = engine_.sceneReader();
    eng::Node* content = reader.createNode(file_);
    // Fit the design canvas inside the window, centred.
    const float scale = std::min(win.width / 768.0f, win.height / 1024.0f);
    // The smaller ratio keeps the whole canvas in view. A 1536 x 1024 window gives min(2, 1) = 1
    // and an x offset of (1536 - 768) / 2 = 384.
    content->setScale(scale);
    content->setPosition((win.width - 768 * scale) / 2, (win.height - 1024 * scale) / 2);
    scene->addChild(content);
    // With no timeline the content is shown without an animation.
    if (eng::Action* timeline = reader.createTimeline(file_, true)) content->runAction(timeline);
}

std::vector<std::pair<std::string, eng::Node*>> SceneViewerLink::roots() const { return {{"scene", scene_}}; }

}  // namespace hosts
