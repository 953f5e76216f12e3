// The bottom root layer. It holds nothing by default and answers the platform back key: the
// first press after launch asks the host for its common dialog, every later one for the exit
// dialog. The back key never navigates between scenes.
#pragma once

#include "engine/core/current_instance.h"
#include "engine/core/event.h"
#include "engine/core/node.h"

class MivoBgLayer : public eng::Layer, public eng::CurrentInstance<MivoBgLayer> {
public:
    /// The game's bottom layer (a member of the Game); null when no game runs.
    static MivoBgLayer* getInstance();

    /// Handles a released key (only the back key does anything).
    void onKeyReleased(eng::KeyCode key, eng::Event* event);

    /// Listens for keys from the first entry on (once per layer).
    void onEnter() override;

private:
    bool keyWired_ = false;
};
