/*
 * Wires the current screen manager's view factory, so that manager must exist first.
 */
#include "game/game_wiring.h"

#include "app/mivo_screen_manager.h"
#include "game/scene_views.h"
#include "state/views/state_view_hooks.h"

void wireGame() {
    installSceneViews(MivoScreenManager::getInstance()->getViewFactory());
    installStateViewHooks();
}
