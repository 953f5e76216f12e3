#include "app/mivo_screen_manager.h"

#include "app/loading_view.h"
#include "app/mivo_bg_layer.h"
#include "app/mivo_button_layer.h"
#include "app/mivo_main_layer.h"
#include "app/mivo_ui_layer.h"
#include "bridge/mivo_sdk_manager.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/media/texture_cache.h"
#include "engine/platform/assert.h"
#include "state/mivo_data.h"
#include "state/trophy_manager.h"
#include "toolkit/mivo_effect_layer.h"
#include "toolkit/view_context.h"

namespace {
constexpr int kCoverZOrder = 200;

/// The view class each scene shows.
const char* viewNameOf(int scene) {
    switch (scene) {
        case SCENE_LOGO: return "LogoView";
        case SCENE_HOME: return "HomeView";
        case SCENE_MAP: return "MapView";
        case SCENE_MASK: return "MaskView";
        case SCENE_MAKEUP: return "MakeUpView";
        case SCENE_DRESS: return "DressView";
        case SCENE_IOVE: return "IoveView";
        case SCENE_SHOW: return "ShowView";
        case SCENE_TROPHY: return "TrophyView";
        default: return nullptr;
    }
}
}  // namespace

MivoScreenManager* MivoScreenManager::getInstance() { return instance(); }

MivoScreenManager::MivoScreenManager(eng::Engine& engine)
    : MivoScreenScale(engine), engine_(&engine), prefetch_(engine) {}

ViewContext& MivoScreenManager::game() const { return ViewContext::of(*engine_); }

void MivoScreenManager::prepareScene(int scene) {
    switch (scene) {
        case SCENE_HOME: {
            MivoSDKManager::showBanner();
            MivoData* data = game().data;
            // The first home visit after launch starts the music; every later one shows an interstitial.
            if (!data->getFirstHome()) {
                game().sound->onPlayBgSound("sound/bg.mp3");
            } else {
                MivoSDKManager::showCBInterstial();
            }
            data->setFirstHome(true);
            game().effectLayer->setIsScreenStar(true);
            break;
        }
        case SCENE_MAP: MivoSDKManager::showBanner(); break;
        case SCENE_MASK:
        case SCENE_IOVE:
        case SCENE_SHOW:
            MivoSDKManager::showBanner();
            MivoSDKManager::showCBInterstial();
            break;
        case SCENE_MAKEUP:
        case SCENE_DRESS:
            MivoSDKManager::showBanner();
            MivoSDKManager::showAmobInterstial();
            break;
        default: break;
    }
}

// --- scene switching -----------------------------------------------------------------------

bool MivoScreenManager::isAnnouncingTrophy() const {
    MivoEffectLayer* effects = game().effectLayer.get();
    return effects && effects->getChildByName("TrophyOpenView");
}

void MivoScreenManager::changeScene(int scene, bool withLoading) {
    ENG_FAIL_IF(!viewNameOf(scene), "changeScene takes the SCENE_ values only (scripts check theirs before running)");
    // The new-trophy pop-up plays its 4 s whatever was asked for meanwhile (the balloons' own way
    // to the map, say), then leads to the shelf itself.
    if (scene != SCENE_TROPHY && isAnnouncingTrophy()) return;
    if (scene != SCENE_TROPHY && game().trophies->getIsNewOpenTrophy()) return;
    if (shownScene_ == SCENE_MAKEUP) views_.runHooks("leaveMakeUp", game().mainLayer->getUINode());
    shownScene_ = 0;  // the shown view is being left
    currentScene = scene;
    ++switchCount_;
    // A finger still holding a tool lets go of it here: the copy it drags dies with the effects.
    engine_->director().getEventDispatcher().cancelTouches();
    MivoSDKManager::hideBanner();
    clearEffectLayer();
    game().sound->onStopAllEffect();
    game().buttonLayer->showMapButton();
    if (filesGate_) filesGate_(scene);  // the host starts fetching what the scene reads

    if (!withLoading) {
        game().mainLayer->removeAllChildren();
        game().bgLayer->removeAllChildren();
        loadingCallBack();
        return;
    }
    showLoadingCover();
}

void MivoScreenManager::clearEffectLayer() {
    MivoEffectLayer* effects = game().effectLayer.get();
    effects->setIsScreenStar(false);
    effects->removeClickHead();
    effects->removeMoveHead();
    effects->removeAllChildren();
    effects->removeCricleHead();
}

void MivoScreenManager::showLoadingCover() {
    LoadingView* cover = LoadingView::create();
    if (!cover) return;
    game().effectLayer->addChild(cover, kCoverZOrder);
    auto clearOldScreen = eng::CallFunc::create([this] {
        // Open dialogs go with the old screen.
        game().mainLayer->removeAllChildren();
        game().bgLayer->removeAllChildren();
        game().uiLayer->removeAllChildren();
    });
    if (filesGate_) {
        cover->runAction(eng::Sequence::create({
            eng::DelayTime::create(0.3f),
            clearOldScreen,
            eng::DelayTime::create(0.3f),
            eng::CallFunc::create([this, cover] { finishCoverWhenFilesAreIn(*cover); }),
        }));
        return;
    }
    cover->runAction(eng::Sequence::create({
        eng::DelayTime::create(0.3f),
        clearOldScreen,
        eng::DelayTime::create(0.3f),
        eng::CallFunc::create([this] { prepareNextView(); }),
        eng::DelayTime::create(0.5f),
        eng::CallFunc::create([this] { loadingCallBack(); }),
        eng::DelayTime::create(0.1f),
        eng::CallFunc::create([this] { dropPicturesLetGo(); }),
        eng::RemoveSelf::create(),
    }));
}

void MivoScreenManager::prepareNextView() {
    engine_->director().purgeCachedData();
    // The next view's pictures decode on workers for the rest of the cover.
    if (const char* viewName = viewNameOf(currentScene)) prefetch_.start(views_, viewName);
}

void MivoScreenManager::dropPicturesLetGo() {
    // A build may load a picture and let it go at once (a studio face the saved face replaces);
    // its sprite has left the autorelease pool by now, so the picture goes here, not at the next
    // switch. The cover still shows, so it stays.
    engine_->textures().removeUnusedTextures();
}

void MivoScreenManager::finishCoverWhenFilesAreIn(eng::Node& cover) {
    // The schedule belongs to the cover, so it goes with it if another switch clears it first.
    cover.schedule([this, &cover](float) {
        if (!filesGate_ || !filesGate_(currentScene)) return;
        cover.unschedule("files");
        prepareNextView();
        cover.runAction(eng::Sequence::create({
            eng::DelayTime::create(0.5f),
            eng::CallFunc::create([this] { loadingCallBack(); }),
            eng::DelayTime::create(0.1f),
            eng::CallFunc::create([this] { dropPicturesLetGo(); }),
            eng::RemoveSelf::create(),
        }));
    }, "files");
}

void MivoScreenManager::loadingCallBack() {
    game().buttonLayer->changeScene();
    const char* viewName = viewNameOf(currentScene);
    ENG_FAIL_IF(!viewName, "the scene to show has no view; changeScene takes the SCENE_ values only");
    prepareScene(currentScene);
    prefetch_.beforeBuild();
    game().mainLayer->addUINode(views_.create(viewName));
    shownScene_ = currentScene;
    prefetch_.afterBuild(viewName);
}
