// One run of the game: every manager and the five root layers are members, built on the current
// engine when the Game is built and wired together (the view builders, the model's hooks into
// its views). They are torn down in reverse declaration order, so the root layers and their node
// trees go first, while every manager their nodes call on the way out is still there, and the
// game record goes last. The managers' getInstance() calls answer these members.
//
// A host builds one Game on its Engine per launch (the desktop program, the JNI init, each
// test) and a fresh start is a fresh Game. A new manager joins by deriving from
// eng::CurrentInstance (its getInstance() returns instance()), getting a public constructor and
// becoming a member here, below everything it calls and above everything that calls it.
#pragma once

#include <memory>

#include "app/mivo_bg_layer.h"
#include "app/mivo_button_layer.h"
#include "app/mivo_main_layer.h"
#include "app/mivo_screen_manager.h"
#include "app/mivo_ui_layer.h"
#include "app/tessaluna_app.h"
#include "bridge/mivo_print_screen_manager.h"
#include "bridge/mivo_sdk_manager.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/current_instance.h"
#include "engine/core/ref.h"
#include "minigames/rong_ping_zi_data.h"
#include "painting/mivo_draw_manager.h"
#include "state/collection_manager.h"
#include "state/map_manager.h"
#include "state/mivo_coin_manager.h"
#include "state/mivo_data.h"
#include "state/mivo_local_manager.h"
#include "state/mivo_lock_manager.h"
#include "state/station_goals.h"
#include "state/trophy_manager.h"
#include "steps/portrait/saved_faces.h"
#include "toolkit/mivo_effect_layer.h"
#include "toolkit/mivo_effect_manager.h"

namespace eng {
class Engine;
}

class Game : public eng::CurrentInstance<Game> {
public:
    /// Builds the managers and root layers on the current engine and wires them; the host then
    /// installs its bridge and calls launch(). Needs an engine (a programmer error otherwise).
    Game();
    /// Drops the application object and the node tree, then every member in reverse order.
    ~Game();

    /// The host's native init: a new application object, replacing the previous one.
    TessalunaApp* nativeInit();
    /// The host's native init and launch: a new application object, then its launch.
    TessalunaApp* launch();
    /// The application object of the last native init, or null before it.
    TessalunaApp* app() const { return app_.get(); }
    /// The painter of the spa and the salon.
    MivoDrawManager& painter() { return painter_; }
    /// The made-up face captured when the salon was last left.
    SavedFaces& savedFaces() { return faces_; }
    const SavedFaces& savedFaces() const { return faces_; }
    /// What the stations' goals earn.
    StationRewards& rewards() { return rewards_; }
    /// The engine the game was built on.
    eng::Engine& engine() const { return *engine_; }
    /// The scene switcher.
    MivoScreenManager& screens() { return screens_; }
    const MivoScreenManager& screens() const { return screens_; }

private:
    /// The whole saved state written in one step, for the managers the saved-state manager reads.
    SaveAll saveAll() {
        return [this] { local_.onWriteLocal(); };
    }

    eng::Engine* engine_;
    // The model: everything below calls into it.
    // The managers save through the saved-state manager, which reads them (saveAll()).
    MivoData data_;
    MapManager maps_{saveAll()};
    CollectionManager collection_{saveAll()};
    TrophyManager trophies_{saveAll()};
    StationRewards rewards_{trophies_, maps_};
    MivoLockManager locks_{data_, saveAll()};
    MivoLocalManager local_;
    MivoCoinManager coins_{data_, local_};
    // The bridge to the host.
    MivoSoundManager sound_;
    MivoSDKManager sdk_{data_, sound_, locks_};
    MivoPrintScreenManager printScreen_;
    // The painter of the spa and the salon.
    MivoDrawManager painter_;
    // The toolkit and the app.
    MivoEffectManager effects_;
    MivoScreenManager screens_;
    // The made-up face the salon left, worn by the later screens' figures.
    SavedFaces faces_;
    // The mini-games' shared record.
    RongPingZiData bottleGame_;
    // The root layers, bottom to top.
    eng::RefPtr<MivoBgLayer> bgLayer_;
    eng::RefPtr<MivoMainLayer> mainLayer_;
    eng::RefPtr<MivoButtonLayer> buttonLayer_;
    eng::RefPtr<MivoUiLayer> uiLayer_;
    eng::RefPtr<MivoEffectLayer> effectLayer_;
    // The application object the host drives (its launch builds the root scene).
    std::unique_ptr<TessalunaApp> app_;
};
