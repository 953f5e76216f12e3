#include "app/game_reset.h"

#include "app/mivo_bg_layer.h"
#include "app/mivo_button_layer.h"
#include "app/mivo_main_layer.h"
#include "app/mivo_screen_manager.h"
#include "app/mivo_ui_layer.h"
#include "app/tessaluna_app.h"
#include "bridge/mivo_print_screen_manager.h"
#include "bridge/mivo_sdk_manager.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/director.h"
#include "state/collection_manager.h"
#include "state/map_manager.h"
#include "state/mivo_coin_manager.h"
#include "state/mivo_data.h"
#include "state/mivo_local_manager.h"
#include "state/mivo_lock_manager.h"
#include "state/trophy_manager.h"
#include "toolkit/mivo_effect_layer.h"
#include "toolkit/mivo_effect_manager.h"

void resetGameForTests() {
    TessalunaApp::destroyInstance();
    MivoSDKManager::setHost(nullptr);
    // The layers give up the singletons' references first; the tree then dies with the director,
    // while the managers its nodes call on the way out still exist.
    MivoEffectLayer::destroyInstance();
    MivoUiLayer::destroyInstance();
    MivoButtonLayer::destroyInstance();
    MivoMainLayer::destroyInstance();
    MivoBgLayer::destroyInstance();
    MivoData::getInstance()->releaseSaveFaces();  // while the engine that made them still runs
    MivoPrintScreenManager::destroyInstance();  // its capture is a node: gone before the engine
    eng::Director::destroyInstance();
    eng::Node::setDefaultCascade(false, false);

    MivoScreenManager::destroyInstance();
    MivoLockManager::destroyInstance();
    MivoCoinManager::destroyInstance();
    TrophyManager::destroyInstance();
    CollectionManager::destroyInstance();
    MapManager::destroyInstance();
    MivoLocalManager::destroyInstance();
    MivoEffectManager::destroyInstance();
    MivoSoundManager::destroyInstance();
    MivoData::destroyInstance();
}
