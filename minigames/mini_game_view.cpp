#include "minigames/mini_game_view.h"

#include "app/mivo_screen_manager.h"
#include "engine/core/director.h"
#include "engine/media/sprite.h"

namespace {
constexpr float kButtonLift = 90;  // design points from the window's bottom edge to the button's centre
}

void MiniGameView::onRun() {
    eng::Sprite* button = eng::Sprite::create("minigame/minigame_btn.png");
    if (!button) return;
    const float scale = MivoScreenManager::getInstance()->getScreenSmallScale();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    button->setName("minigame");
    button->setScale(scale);
    button->setPosition(win.width / 2, kButtonLift * scale);
    addChild(button);
    button_ = button;
    // Taps pass through for now: the chooser comes with the mini-games.
}
