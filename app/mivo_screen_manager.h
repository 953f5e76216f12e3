// Screen scaling and scene switching. The scale factors that fit the 768 x 1024 (or 680 x 1024)
// design canvas to the window come from MivoScreenScale. A "scene" is a screen of the game, not
// an engine scene: the root scene stays, and a switch empties the root layers and puts a freshly
// built view into the main layer, normally behind a 1.2-s loading cover.
#pragma once

#include <functional>

#include "app/mivo_view_factory.h"
#include "app/scene_prefetch.h"
#include "engine/core/current_instance.h"
#include "engine/core/math.h"
#include "toolkit/mivo_screen_scale.h"

namespace eng {
class Engine;
class Node;
}
struct ViewContext;

/// The game's screens. Callers pass them as plain integers.
enum CURRENTSCENE : int {
    SCENE_LOGO = 1,
    SCENE_HOME = 2,
    SCENE_MAP = 3,
    SCENE_MASK = 4,
    SCENE_MAKEUP = 5,
    SCENE_DRESS = 6,
    SCENE_IOVE = 7,
    SCENE_SHOW = 8,
    SCENE_TROPHY = 9,
};
/// The scene numbers there are, first to last (a script's "goto" takes no other).
inline constexpr int kFirstScene = SCENE_LOGO, kLastScene = SCENE_TROPHY;

class MivoScreenManager : public MivoScreenScale, public eng::CurrentInstance<MivoScreenManager> {
public:
    /// The game's scene switcher, no scene yet at start (a member of the Game).
    static MivoScreenManager* getInstance();
    /// Built by the Game, once per run, on the engine whose window it fits and whose root
    /// layers it switches.
    explicit MivoScreenManager(eng::Engine& engine);

    // --- scene switching ------------------------------------------------------------------
    /// Switches to a scene (CURRENTSCENE value). With the loading cover (every caller in the
    /// game) the new view is built under the cover 1.1 s later; without it, at once. A trophy
    /// waiting to be announced, or its pop-up playing, refuses every switch but the one to the
    /// trophy shelf.
    void changeScene(int scene, bool withLoading);
    /// Whether the new-trophy pop-up ("TrophyOpenView") is playing on the effect layer.
    bool isAnnouncingTrophy() const;
    /// Builds the view of the current scene, with its advertisement calls, into the main layer.
    void loadingCallBack();
    /// The current scene (0 before the first switch).
    int getCurrentScene() const { return currentScene; }
    /// How many switches have begun so far (refused ones do not count): a delayed switch keeps
    /// it to see whether the player has gone elsewhere since, even back to the same scene.
    int getSwitchCount() const { return switchCount_; }

    /// The builders of the views and the hooks of the views' folders.
    MivoViewFactory& getViewFactory() { return views_; }

    /// Answers whether every file a scene reads is at hand. A host that fetches a scene's files
    /// while its loading cover is up (the browser) installs one: it is asked as a switch begins,
    /// and the cover then waits, frame by frame, for its yes before the next view is prepared.
    /// Without one (every other host) the cover keeps its fixed timing.
    using FilesGate = std::function<bool(int scene)>;
    void setFilesGate(FilesGate gate) { filesGate_ = std::move(gate); }

    virtual ~MivoScreenManager() = default;

private:
    /// The game's layers and managers, through this switcher's engine.
    ViewContext& game() const;
    /// The advertisement calls and set-up that come before a scene's view is built.
    void prepareScene(int scene);
    void clearEffectLayer();
    void showLoadingCover();
    void prepareNextView();
    void finishCoverWhenFilesAreIn(eng::Node& cover);
    /// Drops the pictures the new view's build loaded and no node shows (the cover's last step).
    void dropPicturesLetGo();

    eng::Engine* engine_;
    int currentScene = 0;
    int switchCount_ = 0;
    // The scene whose view the player is on (0 from the start of a switch until the next view is
    // built): a switch asked for during the cover into the salon leaves no salon, stores no face.
    int shownScene_ = 0;
    MivoViewFactory views_;
    ScenePrefetch prefetch_;
    FilesGate filesGate_;
};
