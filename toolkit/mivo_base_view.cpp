#include "toolkit/mivo_base_view.h"

#include "toolkit/mivo_screen_scale.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/media/sprite.h"
#include "engine/scene/scene_reader.h"

namespace {
constexpr float kEffectTickInterval = 0.05f;
constexpr int kTicksBetweenEffects = 10;  // 10 ticks of 0.05 s: one sound per 0.5 s
const char* const kEffectTickKey = "updateEffect";
const eng::Color3B kFlashGrey{166, 166, 166};
constexpr float kFlashSeconds = 0.5f;

/// The touch point in the space a node's bounding box lives in (its parent's, or the world).
eng::Vec2 toBoxSpace(const eng::Node* node, eng::Vec2 worldPoint) {
    const eng::Node* parent = node->getParent();
    return parent ? parent->convertToNodeSpace(worldPoint) : worldPoint;
}
}  // namespace

bool MivoBaseView::init() {
    onRun();
    return true;
}

void MivoBaseView::updateEffect(float) { ++effectTick; }

bool MivoBaseView::isTouchable(eng::Node* node) const {
    return node && node->isVisible() && node->getOpacity() != 0 &&
           MivoScreenScale::getScreenNodeVisible(node);
}

bool MivoBaseView::getIsClickNode(eng::Node* node, eng::Vec2 touchPoint) const {
    if (!isTouchable(node)) return false;
    return node->getBoundingBox().containsPoint(toBoxSpace(node, touchPoint));
}

bool MivoBaseView::getIsClickNodeRect(eng::Node* node, eng::Vec2 touchPoint, float size) const {
    if (!isTouchable(node)) return false;
    const eng::Vec2 p = toBoxSpace(node, touchPoint);
    // The point sits in the middle, so size 40 accepts a touch up to 20 units beside the box. The
    // units are those of the node's parent: under a scaled parent the tolerance on the screen
    // scales too.
    const eng::Rect square(p.x - size / 2, p.y - size / 2, size, size);
    return square.intersectsRect(node->getBoundingBox());
}

void MivoBaseView::addGrayLayer() {
    eng::Sprite* grey = eng::Sprite::create("common/hui.png");
    if (!grey) return;
    const eng::Size win = director().getWinSize();
    const eng::Size size = grey->getContentSize();
    grey->setPosition(win.width / 2, win.height / 2);
    if (size.width > 0 && size.height > 0) grey->setScale(win.width / size.width, win.height / size.height);
    addChild(grey);
}

void MivoBaseView::changeGRAYNodeToWhite(eng::Node* node) {
    if (!node) return;
    auto flash = [](eng::Node* n) {
        n->setColor(kFlashGrey);
        // The tint ends at full white, whatever colour the node had before, so a node with a tint
        // of its own would lose it.
        n->runAction(eng::TintTo::create(kFlashSeconds, 255, 255, 255));
    };
    flash(node);
    for (eng::Node* child : node->getChildren()) flash(child);
}

void MivoBaseView::onPlayEffect(const std::string& file) {
    if (effectTick < kTicksBetweenEffects) return;
    effectTick = 0;
    game().sound->onPlayEffect(file);
}

void MivoBaseView::addTouchListener() {
    if (touchWired_) return;  // views are not re-added, but a second entry must not double it
    auto* listener = eng::makeTouchForwarder(this);
    if (!listener) return;
    // The dispatcher keeps the listener until the view is destroyed.
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    touchWired_ = true;
}

void MivoBaseView::onEnter() {
    addTouchListener();
    // The callback is kept: a view put back on the stage (a plank come round again) allocates
    // nothing for its tick.
    if (!effectTickCallback_) effectTickCallback_ = std::make_shared<const TickFunction>([this](float dt) { updateEffect(dt); });
    schedule(effectTickCallback_, kEffectTickKey, kEffectTickInterval);
    eng::Node::onEnter();
}

void MivoBaseView::onExit() {
    unschedule(kEffectTickKey);
    eng::Node::onExit();
}

eng::Node* findChildPath(eng::Node* parent, std::string_view path) {
    eng::Node* node = parent;
    size_t start = 0;
    while (node && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        node = node->getChildByName(std::string(name));  // names are short: no allocation
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return node;
}

eng::Node* findPart(eng::Node* parent, std::string_view path) {
    eng::Node* part = findChildPath(parent, path);
    if (!part && parent) parent->engine().sceneReader().reportMissingPart(parent, path);
    return part;
}

namespace {
/// The first node named `name` exactly `depth` levels below `node`; `deeper` is set when that
/// level has children of its own, so a search one level further may find more.
eng::Node* findAtDepth(const eng::Node* node, std::string_view name, int depth, bool& deeper) {
    for (eng::Node* child : node->getChildren()) {
        if (depth > 1) {
            if (eng::Node* found = findAtDepth(child, name, depth - 1, deeper)) return found;
        } else if (child->getName() == name) {
            return child;
        } else {
            deeper = deeper || child->getChildrenCount() > 0;
        }
    }
    return nullptr;
}
}  // namespace

eng::Node* findDescendant(eng::Node* parent, std::string_view name) {
    if (!parent) return nullptr;
    // Level by level, so a part right under the parent is never shadowed by a namesake deeper
    // down (a group and its children often share a name). Face trees are a few levels deep.
    bool deeper = true;
    for (int depth = 1; deeper; ++depth) {
        deeper = false;
        if (eng::Node* found = findAtDepth(parent, name, depth, deeper)) return found;
    }
    return nullptr;
}

eng::Node* findPartBelow(eng::Node* parent, std::string_view name) {
    eng::Node* part = findDescendant(parent, name);
    if (!part && parent) parent->engine().sceneReader().reportMissingPart(parent, name, eng::PartReach::AnyDepth);
    return part;
}
