/*
 * Shows a centred logo, scaled to cover the window, and hands over to the home scene through the
 * screen manager.
 */
#include "app/logo_view.h"

#include "app/mivo_screen_manager.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/media/sprite.h"

namespace {
constexpr float kLogoSeconds = 0.5f;
}

void LogoView::onRun() {
    if (eng::Sprite* logo = eng::Sprite::create("logo.png")) {
        const eng::Size win = director().getWinSize();
        logo->setScale(screenScale().getScreenBigScale());
        logo->setPosition(win.width / 2, win.height / 2);
        addChild(logo);
    }
    // Outside the picture check on purpose: without the logo the launch still moves on to the home
    // scene.
    runAction(eng::Sequence::create({
        eng::DelayTime::create(kLogoSeconds),
        eng::CallFunc::create([screens = game().screens] { screens->changeScene(SCENE_HOME, true); }),
    }));
}
