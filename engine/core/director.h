// The director runs the engine's frame loop on the one engine thread. Each frame:
// scheduler -> actions -> autorelease drain -> draw (when a renderer is attached and drawing
// is wanted) -> after-frame callbacks. The clock decides the frame's dt: the real clock
// measures time for a window, the virtual clock advances exactly one frame interval per
// step, so tests and scripts are deterministic.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/action_manager.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/scheduler.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/random.h"
#include "engine/platform/store.h"

namespace eng {

class AudioEngine;
class Engine;
class Node;
class Renderer;
class Scene;

enum class ClockKind { Real, Virtual };

class Director {
public:
    /// The current engine's director (see Engine); engine code reaches its director through a
    /// node or the engine it was handed. Asking with no engine is a programmer error (null).
    static Director* getInstance();
    /// The current engine's director, or null when there is no engine; never builds one.
    static Director* current();
    /// The engine this director belongs to.
    Engine& engine() { return engine_; }

    // --- scene -----------------------------------------------------------------------------
    /// Makes scene the running scene (retained); the previous one leaves the stage.
    void runWithScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }

    // --- window and timing -----------------------------------------------------------------
    Size getWinSize() const { return winSize_; }
    void setWinSize(Size size) { winSize_ = size; }
    double getAnimationInterval() const { return interval_; }
    void setAnimationInterval(double seconds) { interval_ = seconds > 0 ? seconds : 1.0 / 60; }
    /// Starts / stops the frame loop (the app going to the background stops it).
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

    void setClock(ClockKind kind) { clock_ = kind; }
    ClockKind getClock() const { return clock_; }
    /// Runs one frame: dt is one interval on the virtual clock, the measured time on the real
    /// one. Nothing happens while the loop is stopped.
    void tick();
    /// Runs one frame with an explicit dt.
    void mainLoop(float dt);
    /// Frames run so far, and the time they covered.
    uint64_t getTotalFrames() const { return frames_; }
    double getTotalTime() const { return totalTime_; }

    // --- drawing ---------------------------------------------------------------------------
    /// Attaches the screen renderer (not owned; null detaches).
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    /// Whether every frame is drawn (a window) or only on request (headless runs).
    void setDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    /// Draws the running scene into a renderer now.
    void drawScene(Renderer& renderer, Color4B clearColor = {0, 0, 0, 255});
    /// Runs fn once after the next frame (e.g. saving a render texture to a file); dropped
    /// unrun when the engine is torn down first.
    void runAfterNextFrame(std::function<void()> fn) { afterFrame_.push_back(std::move(fn)); }

    // --- caches ----------------------------------------------------------------------------
    /// Drops cached data no longer in use (every cache of the engine, and the decoded sound
    /// effects the last scene did not use).
    void purgeCachedData();

    // --- services --------------------------------------------------------------------------
    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actions_; }
    EventDispatcher& getEventDispatcher() { return events_; }
    FileUtils& getFileUtils() { return files_; }
    KeyValueStore& getStore() { return store_; }
    Random& getRandom() { return random_; }
    /// The audio player (silent until the host installs a backend).
    AudioEngine& getAudio();
    void setAudio(std::unique_ptr<AudioEngine> audio);

    // --- input -----------------------------------------------------------------------------
    /// Delivers a touch phase to the running scene's listeners now.
    void dispatchTouch(TouchPhase phase, Touch* touch);
    /// Delivers a key press or release now.
    void dispatchKey(KeyCode key, bool pressed);
    /// Queues a touch phase with the touch as it is now; the next tick delivers it first
    /// thing, through the same touch object. Hosts and scripts queue, so both see one order.
    void queueTouch(TouchPhase phase, Touch* touch);
    /// Queues a key press or release for the start of the next tick.
    void queueKey(KeyCode key, bool pressed);
    /// Delivers everything queued, in arrival order (input queued meanwhile waits).
    void drainInput();

    ~Director();

private:
    friend class Engine;
    explicit Director(Engine& engine);
    /// Leaves the running scene and stops every action, freeing what they held, so the node
    /// tree is gone before the engine's caches and services.
    void leaveStage();
    /// Drops every listener (the engine's last step before the services go).
    void dropListeners();

    Engine& engine_;
    Scene* runningScene_ = nullptr;
    Size winSize_{540, 960};
    double interval_ = 1.0 / 60;
    bool animating_ = true;
    bool displayStats_ = false;
    ClockKind clock_ = ClockKind::Virtual;
    double lastRealTime_ = -1;
    uint64_t frames_ = 0;
    double totalTime_ = 0;

    Renderer* renderer_ = nullptr;
    bool drawEveryFrame_ = true;
    std::vector<std::function<void()>> afterFrame_;
    std::vector<std::function<void()>> afterFrameRunning_;

    struct QueuedInput {
        Touch* touch = nullptr;  // null for a key
        Touch state;             // the touch as it was when queued
        TouchPhase phase = TouchPhase::Began;
        KeyCode key = KeyCode::None;
        bool pressed = false;
    };
    std::vector<QueuedInput> input_, inputDraining_;
    bool drainingInput_ = false;

    Scheduler scheduler_;
    ActionManager actions_;
    EventDispatcher events_;
    FileUtils files_;
    KeyValueStore store_;
    Random random_;
    std::unique_ptr<AudioEngine> audio_;
};

}  // namespace eng
