/*
 * Dims the screen and sets a picture turning without end in the middle of the window.
 */
#include "state_views/video_loading_view.h"

#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "toolkit/mivo_effect_manager.h"

namespace {
constexpr float kHalfTurnSeconds = 1.0f;
}

void VideoLoadingView::onRun() {
    addGrayLayer();
    eng::Sprite* spinner = eng::Sprite::create("ministore/video_loading.png");
    // Without the picture the dimmed view still opens, because canClose does not depend on a
    // button here.
    if (!spinner) return;
    const eng::Size win = director().getWinSize();
    spinner->setPosition(win.width / 2, win.height / 2);
    spinner->setScale(screenScale().getScreenBigScale680_1024());
    addChild(spinner);
    // Kept as a node reference for getSpinner; the view holds the sprite as its child.
    spinner_ = spinner;
    spinner->runAction(eng::RepeatForever::create(makeFullTurn(spinner, kHalfTurnSeconds)));
}
