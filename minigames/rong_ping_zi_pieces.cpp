/*
 * Builds the bottle and the planks from one shared base, which sizes a node to its picture and
 * keeps its sprite and scroll action for reuse. A plank draws its shape at random, takes the art
 * set from the game's record and then joins that record's list, so the record must be reset before
 * the first plank is made.
 */
#include "minigames/rong_ping_zi_pieces.h"

#include <string>
#include <vector>

#include "app/mivo_screen_manager.h"
#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "minigames/rong_ping_zi_data.h"

namespace {
constexpr int kPlankShapes = 3;
constexpr int kArtSets = 4;

/// The picture of a plank shape (1 to 3) in an art set (1 to 4), named once; "" for other sets.
const std::string& plankPicture(int shape, int style) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int sh = 1; sh <= kPlankShapes; ++sh)
            for (int st = 1; st <= kArtSets; ++st)
                all.push_back("minigame/rongpingzi/tiaoban" + std::to_string(sh) + "_" + std::to_string(st) + ".png");
        return all;
    }();
    static const std::string kNone;
    if (style < 1 || style > kArtSets) return kNone;
    // The list runs through the art sets within each shape: shape 2 in set 3 is entry (2 - 1) * 4
    // + 3 - 1 = 6. The shape is not checked here, so callers must pass 1 to 3.
    return names[size_t((shape - 1) * kArtSets + style - 1)];
}
}  // namespace

eng::Size RongPingZiPiece::getScaledSize() const {
    const eng::Size size = getContentSize();
    return {size.width * getScaleX(), size.height * getScaleY()};
}

eng::Action* RongPingZiPiece::scrollBy(float seconds, eng::Vec2 by) {
    // An action that still has a target is running and must not be started again, so a scroll that
    // overlaps the last gets a new one.
    const bool reusable = scroll_ && !scroll_->getTarget() && scrolledBy_ == by && scrollSeconds_ == seconds;
    if (!reusable) {
        scroll_ = eng::MoveBy::create(seconds, by);
        scrolledBy_ = by;
        scrollSeconds_ = seconds;
    }
    return scroll_.get();
}

void RongPingZiPiece::showPicture(const std::string& file) {
    setAnchorPoint({0.5f, 0.5f});
    setScale(screenScale().getScreenSmallScale680_1024());
    if (!picture_) picture_ = eng::Sprite::create(file);
    else picture_->setTexture(file);
    eng::Sprite* sprite = picture_.get();
    if (!sprite) return;
    const eng::Size size = sprite->getContentSize();
    setContentSize(size);
    sprite->setPosition(size.width / 2, size.height / 2);
    if (!sprite->getParent()) addChild(sprite);
}

// Here picture_ is the bottle's own number, which hides the base class's sprite of the same name.
void PingZiView::onRun() { showPicture("minigame/rongpingzi/pingzi" + std::to_string(picture_) + ".png"); }

void QiaoView::onRun() { reshape(); }

void QiaoView::reshape() {
    RongPingZiData* data = game().bottleGame;
    const int shape = director().getRandom().next() % kPlankShapes + 1;
    showPicture(plankPicture(shape, data->getUiStyle()));
    data->addQiao(this);
}
