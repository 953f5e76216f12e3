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
        // The name alone would match the shadows of other items under the same parent; the equal
        // tag picks the one that belongs to this node.
        if (sibling->getName() == kShadowName && sibling->getTag() == node->getTag()) sibling->setVisible(visible);
    }
}

void MivoDropView::showPicture(eng::Sprite* copy, std::string_view file) {
    if (!file.empty()) return copy->setTexture(picture_.assign(file));
    auto* source = dynamic_cast<eng::Sprite*>(dropNode.get());
    if (!source || !source->getTexture()) {
        ENG_LOG_ERROR(kLogTag, "a copy without a picture file needs a sprite with a picture as drop node; "
                               "dragging an empty copy instead");
        return copy->setTexture(nullptr, {});
    }
    copy->setTexture(source->getTexture(), source->getTextureRect());
}

eng::Sprite* MivoDropView::takeCopy(std::string_view file) {
    KeptCopy* kept = nullptr;
    for (KeptCopy& k : copies_) {
        if (k.resting || !k.sprite) kept = &k;  // a freed one makes a new sprite, its flight kept
        if (k.resting) break;
    }
    if (!kept) kept = keepNewCopy();
    if (!kept) return nullptr;
    eng::RefPtr<eng::Sprite> copy = std::move(kept->resting);
    if (!copy) copy = eng::Sprite::create();
    if (!copy) return nullptr;
    // As a new copy: what the last drag turned, hid or ran on it undone.
    copy->stopAllActions();
    copy->setRotation(0);
    copy->setVisible(true);
    showPicture(copy.get(), file);
    kept->sprite = copy.get();
    kept->source = nullptr;
    game().effectLayer->addChild(copy.get(), kCopyZOrder, kCopyName);
    return copy.get();
}

MivoDropView::KeptCopy* MivoDropView::keepNewCopy() {
    KeptCopy made;
    made.move = eng::MoveTo::create(kFlyBackSeconds, {});
    if (!made.move) return nullptr;
    // A handle, not a hold: the view keeps its copies, and a view gone mid-flight lands nothing.
    eng::NodeRef<MivoDropView> self(this);
    const size_t index = copies_.size();
    made.flyBack = eng::Sequence::create({
        made.move.get(),
        eng::CallFunc::create([self, index] {
            if (MivoDropView* view = self.get()) view->onCopyReturned(index);
        }),
        eng::RemoveSelf::create(),
    });
    if (!made.flyBack) return nullptr;
    copies_.push_back(std::move(made));
    return &copies_.back();
}

void MivoDropView::putAway(KeptCopy& kept) {
    eng::Sprite* copy = kept.sprite.get();
    if (!copy) return;
    kept.resting = copy;
    // What a freed copy would let go goes: a burst or a flag a drag put on it, and its picture
    // (so a purge of the caches frees it).
    copy->removeAllChildren();
    copy->removeFromParent();
    copy->setTexture(nullptr, {});
}

MivoDropView::KeptCopy* MivoDropView::findKept(const eng::Sprite* copy) {
    if (!copy) return nullptr;
    for (KeptCopy& kept : copies_)
        if (kept.sprite.get() == copy) return &kept;
    return nullptr;
}

void MivoDropView::putCopyAwayNow() {
    if (KeptCopy* kept = findKept(droppingView.get())) {
        putAway(*kept);
    } else if (droppingView) {
        droppingView->removeFromParent();
    }
    droppingView = nullptr;
}

eng::MotionStreak* MivoDropView::takeStreak() {
    if (keptStreak_ && !keptStreak_->getParent()) {
        keptStreak_->reset();
        return keptStreak_.get();
    }
    eng::MotionStreakDef def;
    def.fadeSeconds = 1;
    def.minSegment = 1;
    def.strokeWidth = 10 * screenScale().getScreenSmallScale();
    def.color = eng::Color3B{255, 255, 255};
    def.texture = kStreakPicture;
    keptStreak_ = eng::MotionStreak::create(def);
    return keptStreak_.get();
}

void MivoDropView::removeStreak() {
    if (!streak) return;
    streak->removeFromParent();
    streak = nullptr;
}

void MivoDropView::onDropBegin(eng::Touch* touch, std::string_view file, bool keepSourceVisible, bool withStreak) {
    if (dropNode) {
        dropNode->setVisible(keepSourceVisible);
        if (!keepSourceVisible) setShadowVisible(dropNode.get(), false);
    }
    eng::Sprite* copy = takeCopy(file);
    if (!copy) return;
    eng::Node* layer = game().effectLayer.get();
    droppingView = copy;
    copy->setScale(screenScale().getScreenSmallScale());
    copy->setPosition(layer->convertToNodeSpace(touch->getLocation()));

    removeStreak();
    if (!withStreak) return;
    eng::MotionStreak* trail = takeStreak();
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
    // Copy and trail are children of the same layer, so the position carries over without
    // conversion.
    if (streak) streak->setPosition(droppingView->getPosition());
}

void MivoDropView::onDropEnd(eng::Touch* touch) {
    onDropEndCallBack(touch);
    removeStreak();
}

void MivoDropView::onDropEndCallBack(eng::Touch*) { onRemoveDropView(DROP_NODE_SHOW); }

void MivoDropView::onRemoveDropView(int visible) {
    KeptCopy* kept = findKept(droppingView.get());
    if (!kept) {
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
    // The source is held until the copy lands (the copy lives on the effect layer, not under
    // the bar). Asked again mid-flight, the flight starts over for the new landing.
    kept->source = source;
    kept->visible = visible;
    kept->move->setEndPosition(home);
    copy->stopAction(kept->flyBack.get());
    copy->runAction(kept->flyBack.get());
}

void MivoDropView::cancelDrop() {
    removeStreak();
    putCopyAwayNow();
    settleSource(dropNode.get(), DROP_NODE_SHOW);
    dropNode = nullptr;
}

void MivoDropView::onCopyReturned(size_t index) {
    KeptCopy& kept = copies_[index];
    const eng::RefPtr<eng::Node> source = std::move(kept.source);
    if (droppingView == kept.sprite.get()) droppingView = nullptr;
    putAway(kept);  // (this ends the flight: its last step is for a copy whose view is gone)
    // A drag begun during the flight owns the drop node and its copy now: leave them alone.
    const bool superseded = droppingView != nullptr;
    if (!(superseded && source.get() == dropNode.get())) settleSource(source.get(), kept.visible);
    if (!superseded) dropNode = nullptr;
}

void MivoDropView::settleSource(eng::Node* source, int visible) {
    if (!source) return;
    if (visible == DROP_NODE_SHOW) {
        source->setVisible(true);
        setShadowVisible(source, true);
    } else if (visible == DROP_NODE_HIDE) {
        // The shadow is not touched here, so one that onDropBegin hid stays hidden with its
        // source. A value that is neither show nor hide leaves both as they are.
        source->setVisible(false);
    }
}
