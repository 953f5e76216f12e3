/*
 * Puts a centred picture over the window and, after a short pause, has the sound manager preload
 * six effects. The pause is an action on the view, so onRun returns before the loading starts.
 */
#include "app/loading_view.h"

#include "app/mivo_screen_manager.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/media/sprite.h"

namespace {
constexpr float kPreloadDelay = 0.1f;
}

void LoadingView::onRun() {
    if (eng::Sprite* cover = eng::Sprite::create(kPicture)) {
        const eng::Size win = director().getWinSize();
        cover->setPosition(win.width / 2, win.height / 2);
        cover->setScale(screenScale().getScreenBigScale());
        addChild(cover);
    }
    // Queued whether or not the picture loaded, so a missing cover does not cost the preload.
    runAction(eng::Sequence::create({
        eng::DelayTime::create(kPreloadDelay),
        eng::CallFunc::create([sound = game().sound] {
            for (const char* effect : {"click_btn.mp3", "lingling.mp3", "shua.mp3", "tumo.mp3", "xiangji.mp3",
                                       "xingxing.mp3"}) {
                sound->onPreloadEffect(effect);
            }
        }),
    }));
}
