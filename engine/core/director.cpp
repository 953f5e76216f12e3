/*
 * Steps the game a frame at a time: tick delivers queued input, picks the dt and hands it to
 * mainLoop, which updates, drains and draws. The director holds one reference to the running
 * scene, taken in runWithScene and given up there or in leaveStage. Queued input and after-frame
 * callbacks are each swapped into a second vector before the walk, so handlers can queue more
 * without disturbing the loop.
 */
#include "engine/core/director.h"

#include <chrono>

#include "engine/core/audio_engine.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/platform/assert.h"
#include "engine/platform/log.h"
#include "engine/core/renderer.h"

namespace eng {
namespace {
double nowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Director* Director::current() {
    Engine* engine = Engine::current();
    return engine ? &engine->director() : nullptr;
}

Director* Director::getInstance() {
    Director* d = current();
    ENG_FAIL_IF(!d, "the director was asked for with no engine: the host builds an eng::Engine first", nullptr);
    return d;
}

void Director::leaveStage() {
    // Tear down in dependency order while the director is still reachable: nodes call back
    // into the scheduler, actions and listeners as they die.
    if (runningScene_) {
        Scene* scene = runningScene_;
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
        // Cleared before the release, so code run by the dying scene finds no running scene.
        runningScene_ = nullptr;
        scene->release();
    }
    actions_.removeAllActions();
    // Work queued for a frame that never comes goes unrun, freeing what it holds with the tree.
    afterFrame_.clear();
    AutoreleasePool& pool = engine_.autoreleasePool();
    // Freeing one batch can autorelease more, so passes repeat; the bound ends the loop even if
    // objects keep refilling the pool.
    for (int i = 0; i < 8 && pool.size() > 0; ++i) pool.drain();
}

void Director::dropListeners() { events_.removeAllEventListeners(); }

Director::Director(Engine& engine) : engine_(engine) { store_.openInMemory(); }

Director::~Director() = default;

void Director::runWithScene(Scene* scene) {
    if (scene == runningScene_) return;
    // Retained first, since the old scene's teardown could drop the last other reference to the
    // new one.
    if (scene) scene->retain();
    if (runningScene_) {
        if (runningScene_->isRunning()) runningScene_->onExit();
        runningScene_->cleanup();
        runningScene_->release();
    }
    runningScene_ = scene;
    if (runningScene_) runningScene_->onEnter();
}

void Director::tick() {
    drainInput();
    if (!animating_) {
        // Forgets the last reading, so the first real-clock frame after a pause lasts one
        // interval, not the whole pause.
        lastRealTime_ = -1;
        return;
    }
    float dt = float(interval_);
    if (clock_ == ClockKind::Real) {
        double now = nowSeconds();
        // A long stall (debugger, window drag) must not fast-forward the game.
        dt = lastRealTime_ < 0 ? float(interval_) : float(std::min(now - lastRealTime_, 0.25));
        lastRealTime_ = now;
    }
    mainLoop(dt);
}

void Director::mainLoop(float dt) {
    // Callers passing their own dt skip tick, so their input is delivered here; after tick this
    // picks up what handlers queued during the first drain.
    drainInput();
    ++frames_;
    totalTime_ += dt;
    scheduler_.update(dt);
    actions_.update(dt);
    engine_.autoreleasePool().drain();
    if (renderer_ && drawEveryFrame_) drawScene(*renderer_);
    if (!afterFrame_.empty()) {
        afterFrameRunning_.swap(afterFrame_);
        for (auto& fn : afterFrameRunning_) fn();
        afterFrameRunning_.clear();
    }
}

void Director::drawScene(Renderer& renderer, Color4B clearColor) {
    renderer.drawFrame(runningScene_, winSize_, clearColor);
}

void Director::purgeCachedData() {
    getAudio().releaseIdleEffects();
    engine_.purgeCachedData();
}

AudioEngine& Director::getAudio() {
    // Covers the start and a setAudio(nullptr) alike, so callers need no null check.
    if (!audio_) audio_ = std::make_unique<SilentAudio>();
    return *audio_;
}

void Director::setAudio(std::unique_ptr<AudioEngine> audio) { audio_ = std::move(audio); }

void Director::dispatchTouch(TouchPhase phase, Touch* touch) { events_.dispatchTouch(phase, touch, runningScene_); }

void Director::dispatchKey(KeyCode key, bool pressed) { events_.dispatchKey(key, pressed, runningScene_); }

void Director::queueTouch(TouchPhase phase, Touch* touch) {
    ENG_FAIL_IF(!touch, "queueTouch needs the touch the host keeps for that finger");
    QueuedInput in;
    in.touch = touch;
    // The host reuses one Touch, so its state is copied: Began at x 10 and Moved to x 20, queued
    // in one frame, arrive as 10, then 20. The pointer must stay valid until the drain.
    in.state = *touch;
    in.phase = phase;
    input_.push_back(in);
}

void Director::queueKey(KeyCode key, bool pressed) {
    QueuedInput in;
    in.key = key;
    in.pressed = pressed;
    input_.push_back(in);
}

void Director::drainInput() {
    if (input_.empty() || drainingInput_) return;  // a handler draining again waits for the next tick
    drainingInput_ = true;
    inputDraining_.swap(input_);
    for (const QueuedInput& in : inputDraining_) {
        if (in.touch) {
            *in.touch = in.state;
            dispatchTouch(in.phase, in.touch);
        } else {
            dispatchKey(in.key, in.pressed);
        }
    }
    inputDraining_.clear();
    drainingInput_ = false;
}

}  // namespace eng
