#include "minigames/shui_guo_view.h"

#include <algorithm>
#include <string>

#include "app/mivo_screen_manager.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "minigames/jie_shui_guo_view.h"
#include "minigames/mini_game_kit.h"

namespace {
constexpr int kKinds = 10;      // eight fruits and the bomb twice
constexpr int kFirstBomb = 8;   // kinds 8 and 9 are the bomb
constexpr int kMinFallSeconds = 3;
constexpr int kFallSecondsSpread = 4;

using minigame::randomInt;

/// The picture of each kind, named once.
const std::string& pictureOf(int kind) {
    static const std::array<std::string, kFirstBomb + 1> names = [] {
        std::array<std::string, kFirstBomb + 1> all;
        for (int k = 0; k <= kFirstBomb; ++k) all[size_t(k)] = "minigame/jieshuiguo/node" + std::to_string(k + 1) + ".png";
        return all;
    }();
    return names[size_t(std::min(kind, kFirstBomb))];
}
}  // namespace

void ShuiGuoView::onRun() { fall(); }

void ShuiGuoView::fall() {
    // A caught item is spent while its last fall still runs on, out of sight: end that fall, or
    // it would move the new one and end it early.
    stopAllActions();
    const int kind = randomInt(*this) % kKinds;
    IsZhaDan = kind >= kFirstBomb;
    spent_ = false;
    if (!picture_) picture_ = eng::Sprite::create(pictureOf(kind));
    else picture_->setTexture(pictureOf(kind));
    eng::Sprite* sprite = picture_.get();
    if (!sprite) return;
    sprite->setName("shuiguo");
    const eng::Size size = sprite->getContentSize();
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(size.width / 2, size.height / 2);
    addChild(sprite);
    setScale(screenScale().getScreenSmallScale());

    const eng::Size win = director().getWinSize();
    const float w = size.width * getScaleX(), h = size.height * getScaleY();
    // An item wider than the window still gets a place (the spread is at least one point).
    const int spread = std::max(1, int(win.width - w));
    const float x = float(int(0.5f * w + float(randomInt(*this) % spread)));
    setPosition(x, win.height + 0.5f * h);
    const int seconds = randomInt(*this) % kFallSecondsSpread + kMinFallSeconds;
    if (eng::Action* falling = fallOver(seconds, {x, -0.5f * h})) runAction(falling);
}

eng::Action* ShuiGuoView::fallOver(int seconds, eng::Vec2 to) {
    Fall& fall = falls_[size_t(seconds - kMinFallSeconds)];
    if (!fall.move) {
        fall.move = eng::MoveTo::create(float(seconds), to);
        eng::NodeRef<ShuiGuoView> self(this);
        if (fall.move) {
            fall.sequence = eng::Sequence::create({
                fall.move.get(),
                eng::CallFunc::create([self] { if (self) self->onDied(); }),
            });
        }
    }
    if (fall.move) fall.move->setEndPosition(to);
    return fall.sequence.get();
}

void ShuiGuoView::onDied() {
    eng::RefPtr<ShuiGuoView> keep(this);
    if (JieShuiGuoView* game = game_.get()) game->removeShuiGuo(this);
    removeAllChildren();
    spent_ = true;
}
