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
}  // namespace

void ShuiGuoView::onRun() {
    const int kind = randomInt(*this) % kKinds;
    IsZhaDan = kind >= kFirstBomb;
    const std::string picture = IsZhaDan ? "minigame/jieshuiguo/node9.png"
                                         : "minigame/jieshuiguo/node" + std::to_string(kind + 1) + ".png";
    eng::Sprite* sprite = eng::Sprite::create(picture);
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
    const float seconds = float(randomInt(*this) % kFallSecondsSpread + kMinFallSeconds);
    eng::NodeRef<ShuiGuoView> self(this);
    runAction(eng::Sequence::create({
        eng::MoveTo::create(seconds, {x, -0.5f * h}),
        eng::CallFunc::create([self] { if (self) self->onDied(); }),
    }));
}

void ShuiGuoView::onDied() {
    eng::RefPtr<ShuiGuoView> keep(this);
    if (JieShuiGuoView* game = game_.get()) game->removeShuiGuo(this);
    removeAllChildren();
}
