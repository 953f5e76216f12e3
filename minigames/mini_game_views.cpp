/*
 * Binds each view's public name to a function that builds a new instance on request, so nothing is
 * created at registration. Callers look views up by these strings, so a renamed class must keep
 * its string here.
 */
#include "minigames/mini_game_views.h"

#include "app/mivo_view_factory.h"
#include "minigames/da_di_shu_view.h"
#include "minigames/jie_shui_guo_view.h"
#include "minigames/mini_game_view.h"
#include "minigames/rong_ping_zi_view.h"
#include "minigames/select_game_view.h"

void registerMiniGameViews(MivoViewFactory& factory) {
    // The cast makes the lambda return the base pointer, not the concrete view's type.
    factory.setBuilder("MiniGameView", [] { return static_cast<MivoBaseView*>(MiniGameView::create()); });
    factory.setBuilder("SelectGameView", [] { return static_cast<MivoBaseView*>(SelectGameView::create()); });
    factory.setBuilder("DaDiShuView", [] { return static_cast<MivoBaseView*>(DaDiShuView::create()); });
    factory.setBuilder("JieShuiGuoView", [] { return static_cast<MivoBaseView*>(JieShuiGuoView::create()); });
    factory.setBuilder("RongPingZiView", [] { return static_cast<MivoBaseView*>(RongPingZiView::create()); });
}
