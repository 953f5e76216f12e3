// What the game's views work with below the app layer: the model, the sound and the effects.
// The Game fills it in on its engine when it is built and empties it when it goes; a view reaches
// it through its node's engine (MivoBaseView::game()), never through a process-wide instance.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/ref.h"

class CollectionManager;
class MivoCoinManager;
class MivoData;
class MivoEffectLayer;
class MivoEffectManager;
class MivoLockManager;
class MivoSoundManager;
class TrophyManager;

struct ViewContext {
    MivoData* data = nullptr;
    MivoLockManager* locks = nullptr;
    MivoCoinManager* coins = nullptr;
    TrophyManager* trophies = nullptr;
    CollectionManager* collection = nullptr;
    MivoSoundManager* sound = nullptr;
    MivoEffectManager* effects = nullptr;
    eng::NodeRef<MivoEffectLayer> effectLayer;

    /// The context of the game running on this engine (all null while no Game lives).
    static ViewContext& of(eng::Engine& engine) { return engine.service<ViewContext>(); }
};
