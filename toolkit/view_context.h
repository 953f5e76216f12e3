// What the game's views work with: the model, the bridge's services, the effects, the scene
// switcher and the five root layers. The Game fills it in on its engine when it is built and
// empties it when it goes; a view reaches it through its node's engine (MivoBaseView::game(), or
// ViewContext::of(node->engine()) from a helper handed a node), never through a process-wide
// instance. The toolkit only names the app's types here: the folders above app use them.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/ref.h"

class CollectionManager;
class MapManager;
class MivoBgLayer;
class MivoButtonLayer;
class MivoCoinManager;
class MivoData;
class MivoEffectLayer;
class MivoEffectManager;
class MivoLocalManager;
class MivoLockManager;
class MivoMainLayer;
class MivoPrintScreenManager;
class MivoScreenManager;
class MivoSoundManager;
class MivoUiLayer;
class RongPingZiData;
class TrophyManager;

struct ViewContext {
    // The model.
    MivoData* data = nullptr;
    MapManager* maps = nullptr;
    MivoLockManager* locks = nullptr;
    MivoCoinManager* coins = nullptr;
    TrophyManager* trophies = nullptr;
    CollectionManager* collection = nullptr;
    MivoLocalManager* local = nullptr;
    // The bridge to the host.
    MivoSoundManager* sound = nullptr;
    MivoPrintScreenManager* printScreen = nullptr;
    // The toolkit and the app.
    MivoEffectManager* effects = nullptr;
    MivoScreenManager* screens = nullptr;
    // The root layers, bottom to top.
    eng::NodeRef<MivoBgLayer> bgLayer;
    eng::NodeRef<MivoMainLayer> mainLayer;
    eng::NodeRef<MivoButtonLayer> buttonLayer;
    eng::NodeRef<MivoUiLayer> uiLayer;
    eng::NodeRef<MivoEffectLayer> effectLayer;
    // The mini-games' shared record (the bottle game's planks and flags).
    RongPingZiData* bottleGame = nullptr;

    /// The context of the game running on this engine (all null while no Game lives).
    static ViewContext& of(eng::Engine& engine) { return engine.service<ViewContext>(); }
};
