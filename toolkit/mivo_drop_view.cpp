#include "toolkit/mivo_drop_view.h"

#include "toolkit/mivo_screen_scale.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/media/motion_streak.h"
#include "engine/media/sprite.h"
#include "engine/platform/log.h"
#include "toolkit/mivo_effect_layer.h"

namespace {
const char* const kLogTag = "drop-view";
const char* const kCopyName = "drop_view";
const char* const kShadowName = "yingzi";
const char* const kStreakPicture = "common/streak.png";
constexpr int kCopyZOrder = 100;
constexpr float kFlyBackSeconds = 0.3f;
}  // namespace

void MivoDropView::setShadowVisible(eng::Node* node, bool visible) {
    if (!node || !node->getParent()) return;
    for (eng::Node* sibling : node->getParent()->getChildren()) {
        if (sibling->getName() == kShadowName && sibling->getTag() == node->getTag()) sibling->setVisible(visible);
    }
}

eng::Sprite* MivoDropView::createCopy(const std::string& file) const {
    if (!file.empty()) return eng::Sprite::create(file);
    auto* source = dynamic_cast<eng::Sprite*>(dropNode.get());
    if (!source || !source->getTexture()) {
        ENG_LOG_ERROR(kLogTag, "a copy without a picture file needs a sprite with a picture as drop node; "
                               "dragging an empty copy instead");
        return eng::Sprite::create();
    }
    return eng::Sprite::createWithTexture(source->getTexture(), source->getTextureRect());
}

void MivoDropView::removeStreak() {
    if (!streak) return;
    streak->removeFromParent();
    streak = nullptr;
}

void MivoDropView::onDropBegin(eng::Touch* touch, const std::string& file, bool keepSourceVisible, bool withStreak) {
    if (dropNode) {
        dropNode->setVisible(keepSourceVisible);
        if (!keepSourceVisible) setShadowVisible(dropNode.get(), false);
    }
    eng::Sprite* copy = createCopy(file);
    if (!copy) return;
    eng::Node* layer = game().effectLayer.get();
    droppingView = copy;
    layer->addChild(copy, kCopyZOrder, kCopyName);
    copy->setScale(screenScale().getScreenSmallScale());
    copy->setPosition(layer->convertToNodeSpace(touch->getLocation()));

    removeStreak();
    if (!withStreak) return;
    eng::MotionStreakDef def;
    def.fadeSeconds = 1;
    def.minSegment = 1;
    def.strokeWidth = 10 * screenScale().getScreenSmallScale();
    def.color = eng::Color3B{255, 255, 255};
    def.texture = kStreakPicture;
    eng::MotionStreak* trail = eng::MotionStreak::create(def);
    if (!trail) return;
    trail->setPosition(copy->getPosition());
    layer->addChild(trail);
    streak = trail;
}

void MivoDropView::onDropMove(eng::Touch* touch) {
    if (!droppingView) return;
    if (eng::Node* parent = droppingView->getParent()) {
        droppingView->setPosition(parent->convertToNodeSpace(touch->getLocation()));
    }
    if (streak) streak->setPosition(droppingView->getPosition());
}

void MivoDropView::onDropEnd(eng::Touch* touch) {
    onDropEndCallBack(touch);
    removeStreak();
}

void MivoDropView::onDropEndCallBack(eng::Touch*) { onRemoveDropView(DROP_NODE_SHOW); }

void MivoDropView::onRemoveDropView(int visible) {
    if (!droppingView) {
        // The copy is gone already (the effect layer was cleared under the finger): nothing
        // flies back, the source is settled at once.
        settleSource(dropNode.get(), visible);
        dropNode = nullptr;
        return;
    }
    eng::Sprite* copy = droppingView.get();
    eng::Node* source = dropNode.get();
    eng::Vec2 home = copy->getPosition();
    if (source && source->getParent() && copy->getParent()) {
        const eng::Vec2 world = MivoScreenScale::getScreenNodeWorldPosition(source);
        home = copy->getParent()->convertToNodeSpace(world);
    }
    // The copy lives on the effect layer, not under the bar: its flight keeps the bar and
    // the source alive until it lands.
    eng::RefPtr<MivoDropView> self(this);
    eng::RefPtr<eng::Sprite> flown(copy);
    eng::RefPtr<eng::Node> kept(source);
    copy->runAction(eng::Sequence::create({
        eng::MoveTo::create(kFlyBackSeconds, home),
        eng::CallFunc::create([self, flown, kept, visible] { self->onCopyReturned(flown.get(), kept.get(), visible); }),
    }));
}

void MivoDropView::cancelDrop() {
    removeStreak();
    if (eng::Sprite* copy = droppingView.get()) copy->removeFromParent();
    droppingView = nullptr;
    settleSource(dropNode.get(), DROP_NODE_SHOW);
    dropNode = nullptr;
}

void MivoDropView::onCopyReturned(eng::Sprite* copy, eng::Node* source, int visible) {
    copy->removeFromParent();
    if (droppingView == copy) droppingView = nullptr;
    // A drag begun during the flight owns the drop node and its copy now: leave them alone.
    const bool superseded = droppingView != nullptr;
    if (!(superseded && source == dropNode)) settleSource(source, visible);
    if (!superseded) dropNode = nullptr;
}

void MivoDropView::settleSource(eng::Node* source, int visible) {
    if (!source) return;
    if (visible == DROP_NODE_SHOW) {
        source->setVisible(true);
        setShadowVisible(source, true);
    } else if (visible == DROP_NODE_HIDE) {
        source->setVisible(false);
    }
}
