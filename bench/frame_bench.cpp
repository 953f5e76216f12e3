// Whole frames of the game on the virtual clock with the demo package, scene by scene at its
// busiest, drawn by the software renderer into a picture it keeps (as the window does):
//   Frame/<scene>/<W>x<H>           update + draw, one thread; only what changed is redrawn
//   Frame/<scene>/<W>x<H>/threads   the same with the tile pool
//   Frame/<scene>Idle/<W>x<H>       a frame where nothing moved (record, compare, nothing redrawn)
//   Frame/<scene>Drags/<W>x<H>      spa, makeup, dress: a tool or icon picked up, stroked and let
//                                   go over and over ("drags": how many were under the finger)
//   Frame/spaSprayer/<W>x<H>        the spa's sprayer and towel in turn over the wet patches
//   Frame/spaTweezers/<W>x<H>       the spa's tweezers over the stray hairs ("plucks"), put back
// and, for a fixed moment of each scene (frozen: nothing ticks), its frame drawn whole:
//   FrameWhole/<scene>/<W>x<H>      record + every pixel redrawn, one thread (/sse2: the baseline
//                                   spans; /threads: with the tile pool)
//   FrameTight/<scene>/<W>x<H>      the recorded list drawn whole by a tight AVX2 loop (/sse2: SSE2)
//   FrameSdl/<scene>/<W>x<H>        the recorded list replayed through SDL's software renderer
//   FrameMemcpy/<W>x<H>             a frame's bytes copied once
// Every one counts its allocations per frame ("allocs"). A new scene is one line of kScenes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/bench_game.h"
#include "app/mivo_screen_manager.h"
#include "app/mivo_ui_layer.h"
#include "steps/spa/mask_tool_view.h"
#include "toolkit/mivo_list_icon_view.h"
#include "engine/core/director.h"
#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/render/software_renderer.h"
#include "engine/render/tile_pool.h"
#include "wiring/game.h"
#include "minigames/da_di_shu_view.h"
#include "minigames/di_shu_view.h"
#include "minigames/jie_shui_guo_view.h"
#include "minigames/rong_ping_zi_data.h"
#include "minigames/rong_ping_zi_pieces.h"
#include "minigames/rong_ping_zi_view.h"
#include "minigames/shui_guo_view.h"
#include "minigames/timed_mini_game_view.h"
#include "bench/sdl_replay.h"
#include "bench/tight_frame.h"

namespace {

eng::Director& director() { return *eng::Director::getInstance(); }

void frames(int n);

// Launches the game once (logo, then the title screen).
void launch() {
    if (launchBenchGame()) frames(5 * 60);
}

void frames(int n) {
    for (int i = 0; i < n; ++i) director().tick();
}

eng::Node* findNamed(eng::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (eng::Node* child : node->getChildren())
        if (eng::Node* found = findNamed(child, name)) return found;
    return nullptr;
}

// The finger of the busy scenes.
eng::Touch gFinger;

/// A finger down at a point, moved to another over some frames, and lifted there.
void dragAcross(eng::Vec2 from, eng::Vec2 to, int steps) {
    gFinger.begin(0, from);
    director().queueTouch(eng::TouchPhase::Began, &gFinger);
    for (int i = 1; i <= steps; ++i) {
        frames(1);
        gFinger.moveTo(from + (to - from) * (float(i) / float(steps)));
        director().queueTouch(eng::TouchPhase::Moved, &gFinger);
    }
    director().queueTouch(eng::TouchPhase::Ended, &gFinger);
    frames(24);
}

void tapAt(eng::Vec2 at) {
    gFinger.begin(0, at);
    director().queueTouch(eng::TouchPhase::Began, &gFinger);
    frames(1);
    director().queueTouch(eng::TouchPhase::Ended, &gFinger);
    frames(60);
}

/// The centre of the node of that name ("parent/child": the child of that name under the
/// first such parent), or otherwise.
eng::Vec2 centreOf(const std::string& path, eng::Vec2 otherwise) {
    eng::Node* node = director().getRunningScene();
    for (size_t from = 0; node && from <= path.size();) {
        const size_t end = std::min(path.find('/', from), path.size());
        node = findNamed(node, path.substr(from, end - from));
        from = end + 1;
    }
    return node ? node->getWorldBoundingBox().center() : otherwise;
}

/// Presses on a tool of the bar and pulls it up out of the bar; the finger stays down.
void pickUp(const char* tool, eng::Vec2 otherwise, float liftTo) {
    const eng::Vec2 at = centreOf(tool, otherwise);
    gFinger.begin(0, at);
    director().queueTouch(eng::TouchPhase::Began, &gFinger);
    for (float y : {120.0f, liftTo}) {
        gFinger.moveTo({at.x, y});
        director().queueTouch(eng::TouchPhase::Moved, &gFinger);
    }
}

/// The spa during a stroke: the cleanser picked up and rubbed round the left cheek.
void spaStroke(int frame) {
    if (frame == 0) return pickUp("tool1/ximiannai", {135, 60}, 160);
    const float t = float(frame) * 0.2f;
    gFinger.moveTo({255 + 20 * std::cos(t), 290 + 20 * std::sin(t)});
    director().queueTouch(eng::TouchPhase::Moved, &gFinger);
}

/// The salon during a stroke: the third lipstick picked out of its list and drawn to and fro
/// across the lips.
void makeupStroke(int frame) {
    constexpr eng::Vec2 kLips{270 + 56, 302 - 56};  // the finger, right of and below the lipstick's tip
    if (frame == 0) {
        for (int i = 0; i < 2; ++i) dragAcross({500, 155}, {300, 155}, 18);  // to the lipstick's page
        tapAt(centreOf("kouhong", {405, 60}));
        tapAt(centreOf("kouhong_icon", {405, 60}));
        return pickUp("kouhong", {405, 60}, 170);
    }
    gFinger.moveTo({kLips.x + 45 * std::sin(float(frame) * 0.15f), kLips.y});
    director().queueTouch(eng::TouchPhase::Moved, &gFinger);
}

// Drags over and over: every cycle a tool is picked up, stroked for 50 frames and let go, and
// its copy flies back to the bar (0.3 s) before the next pick-up.
constexpr int kDragCycle = 90;
constexpr int kDragFrames = 50;
int gDragsSeen = 0;  // drags whose copy followed the finger, so the figure counts real pick-ups

/// One frame of a drag cycle: `pick` picks up, `stroke` moves the finger (frame of the stroke).
template <class Pick, class Stroke>
void dragCycle(int frame, Pick pick, Stroke stroke) {
    const int at = (frame - 1) % kDragCycle;
    if (at == 0) return pick();
    if (at == kDragFrames - 1 && findNamed(director().getRunningScene(), "drop_view")) ++gDragsSeen;
    if (at < kDragFrames) return stroke(at);
    if (at == kDragFrames) director().queueTouch(eng::TouchPhase::Ended, &gFinger);
}

/// The spa's cleanser picked up, rubbed round the left cheek and put back, again and again.
void spaDrags(int frame) {
    if (frame == 0) return;
    dragCycle(frame, [] { pickUp("tool1/ximiannai", {135, 60}, 160); }, spaStroke);
}

/// Moves the finger so that the dragged spa tool's tip (`inset` into its picture, as the tool
/// works with; only upwards when `upOnly`) lies on the centre of a face part.
void tipOnto(const eng::Node* part, float inset, bool upOnly) {
    MaskToolView* bar = MaskToolView::MaskToolViewInstance.get();
    if (!part || !bar) return;
    eng::Vec2 offset = bar->getToolTip(&gFinger, inset) - gFinger.getLocation();
    if (upOnly) offset.x = 0;
    gFinger.moveTo(part->getWorldBoundingBox().center() - offset);
    director().queueTouch(eng::TouchPhase::Moved, &gFinger);
}

/// The face part of that name's `n`th child (cycling), or null.
const eng::Node* facePartChild(const char* part, int n) {
    eng::Node* group = findNamed(director().getRunningScene(), part);
    if (!group || group->getChildren().empty()) return nullptr;
    return group->getChildren()[size_t(n) % group->getChildren().size()];
}

/// The spa's sprayer and towel in turn, each drag over all six wet patches: the sprayer makes
/// them appear (the cheeks' and mouth's drip), the towel wipes them (and their drops) away.
int gPatchesShown = 0;  // wet patches the towel found shown, so the figure counts real sprays
void spaSprayer(int frame) {
    if (frame == 0) return;
    const bool towel = (frame - 1) / kDragCycle % 2 == 1;
    auto pick = [towel] {
        if (towel) {
            for (int i = 0; i < 6; ++i)
                if (const eng::Node* patch = facePartChild("lianshi", i); patch && patch->getOpacity() == 255) ++gPatchesShown;
        }
        pickUp(towel ? "tool1/maojin" : "tool1/pentou", {270, 60}, 160);
    };
    dragCycle(frame, pick, [towel](int at) { tipOnto(facePartChild("lianshi", at / 8), 20, towel); });
}

// The hairs' places before any was plucked, and the plucked ones seen.
std::vector<eng::Vec2> gHairPlaces;
int gPlucks = 0;

/// The spa's tweezers (page 3) over each of the six stray hairs in turn; after each drag the
/// plucked hairs are put back in place, so there is always a hair to pluck.
void spaTweezers(int frame) {
    eng::Node* hairs = findNamed(director().getRunningScene(), "zamei");
    if (!hairs) return;
    if (frame == 0) {
        for (int i = 0; i < 2; ++i) dragAcross({450, 60}, {120, 60}, 18);  // to page 3
        gHairPlaces.clear();
        for (const eng::Node* hair : hairs->getChildren()) gHairPlaces.push_back(hair->getPosition());
        return;
    }
    dragCycle(frame, [] { pickUp("tool3/niezi", {135, 60}, 160); },
              [](int at) { tipOnto(facePartChild("zamei", at / 8), 10, false); });
    if ((frame - 1) % kDragCycle != kDragCycle - 1) return;
    for (size_t i = 0; i < hairs->getChildren().size() && i < gHairPlaces.size(); ++i) {
        eng::Node* hair = hairs->getChildren()[i];
        if (hair->getPosition() != gHairPlaces[i]) ++gPlucks;
        hair->stopAllActions();
        hair->setPosition(gHairPlaces[i]);
    }
}

/// The salon's third lipstick (its list open) picked up, drawn across the lips and put back,
/// again and again.
void makeupDrags(int frame) {
    if (frame == 0) {
        makeupStroke(0);
        director().queueTouch(eng::TouchPhase::Ended, &gFinger);
        return;
    }
    dragCycle(frame, [] { pickUp("kouhong", {405, 60}, 170); }, makeupStroke);
}

/// The wardrobe's tops list opened: page 2's tops tab tapped.
void openTops() {
    dragAcross({450, 70}, {120, 70}, 18);  // to page 2
    tapAt(centreOf("tool2/shangyi", {270, 70}));  // the tab, not the girl's top
}

/// The `n`th (cycling) of the first three open tops (a locked one would ask for coins), or null.
eng::Node* openTop(int n) {
    std::array<eng::Node*, 3> open{};
    size_t count = 0;
    for (int k = 1; k <= 9 && count < open.size(); ++k) {
        auto* icon = dynamic_cast<MivoListIconView*>(findNamed(director().getRunningScene(), "shangyi" + std::to_string(k)));
        if (icon && !icon->getIsLock()) open[count++] = icon;
    }
    return count == 0 ? nullptr : open[size_t(n) % count];
}

/// The wardrobe during a flight: every 40 frames the next of the first three open tops tapped,
/// so its icon flies onto the girl.
void dressFlight(int frame) {
    if (frame == 0) return openTops();
    if (frame % 40 != 1) return;
    eng::Node* top = openTop(frame / 40);
    if (!top) return;
    gFinger.begin(0, top->getWorldBoundingBox().center());
    director().queueTouch(eng::TouchPhase::Began, &gFinger);
    director().queueTouch(eng::TouchPhase::Ended, &gFinger);
}

/// The wardrobe's tops pulled out of their list onto the girl, the first two open ones in turn,
/// again and again.
void dressDrags(int frame) {
    if (frame == 0) return openTops();
    static eng::Vec2 from;
    auto pick = [frame] {
        eng::Node* top = openTop(frame / kDragCycle % 2);  // the third lies over the tool bar
        if (!top) return;
        from = top->getWorldBoundingBox().center();
        gFinger.begin(0, from);
        director().queueTouch(eng::TouchPhase::Began, &gFinger);
    };
    auto pull = [](int at) {
        gFinger.moveTo(from - eng::Vec2{at == 1 ? 40.0f : 120.0f + 2.0f * float(at), 0});
        director().queueTouch(eng::TouchPhase::Moved, &gFinger);
    };
    dragCycle(frame, pick, pull);
}

/// The gift scene during the cut: the gift handed over and opened out, the scissors picked up
/// and moved to and fro over the four ribbons.
void giftCut(int frame) {
    constexpr float kScale = 540.0f / 768.0f;  // the story's canvas on the window
    if (frame == 0) {
        tapAt(centreOf("tishi", {270, 480}));
        const eng::Vec2 gift = centreOf("liwu", {200, 300});
        dragAcross(gift, gift + eng::Vec2{243, 130} * kScale, 24);
        tapAt(centreOf("liwu6", {270, 400}));
        gFinger.begin(0, centreOf("jiandao", {100, 200}));
        director().queueTouch(eng::TouchPhase::Began, &gFinger);
        return;
    }
    // Round the cut lines (blade tips 65 units left of and above the finger).
    const float t = float(frame) * 0.1f;
    const eng::Vec2 centre = eng::Vec2{384 + 65, 460 - 65} * kScale;
    gFinger.moveTo(centre + eng::Vec2{90 * std::cos(t), 60 * std::sin(t)} * kScale);
    director().queueTouch(eng::TouchPhase::Moved, &gFinger);
}

/// Opens a scene behind its cover.
void openScene(int scene) {
    MivoScreenManager::getInstance()->changeScene(scene, true);
    frames(3 * 60);
}

// The mini-game view open now, closed before anything else opens.
eng::NodeRef<eng::Node> gMiniGame;

/// Opens a mini-game over the map, as its button does.
template <class View>
void openMiniGame() {
    openScene(SCENE_MAP);
    View* view = View::create();
    MivoUiLayer::getInstance()->addHideBannerUI(view);
    gMiniGame = view;
    frames(2 * 60);
}

/// A timed mini-game kept running: its clock never runs out.
void keepPlaying(int) {
    if (auto* game = dynamic_cast<TimedMiniGameView*>(gMiniGame.get())) game->setTimer(60);
}

/// The catch game with the basket put aside (a caught bomb would end it) and its clock kept.
void fruitFalling(int frame) {
    if (frame == 0) {
        if (eng::Node* basket = findNamed(gMiniGame.get(), "lanzi_hou")) basket->setPositionX(-10000);
    }
    keepPlaying(frame);
}

/// The catch game with catches, its clock kept: the basket waits under the lowest falling fruit,
/// and is put aside while a bomb falls close to that place (a caught bomb would end the game).
void fruitCaught(int frame) {
    keepPlaying(frame);
    auto* game = dynamic_cast<JieShuiGuoView*>(gMiniGame.get());
    eng::Node* holder = game ? game->getBasketHolder() : nullptr;
    eng::Node* basket = game ? game->getBasket() : nullptr;
    if (!holder || !basket || !holder->getParent()) return;
    const float reach = basket->getWorldBoundingBox().size.width;
    const ShuiGuoView* lowest = nullptr;
    for (const eng::NodeRef<ShuiGuoView>& listed : game->getShuiGuoRefs()) {
        const ShuiGuoView* item = listed.get();
        if (item && !item->getIsZhaDan() && (!lowest || item->getPositionY() < lowest->getPositionY())) lowest = item;
    }
    float x = -10000;
    if (lowest) x = lowest->getParent()->convertToWorldSpace(lowest->getPosition()).x;
    for (const eng::NodeRef<ShuiGuoView>& listed : game->getShuiGuoRefs()) {
        const ShuiGuoView* item = listed.get();
        if (!item || !item->getIsZhaDan()) continue;
        if (std::abs(item->getParent()->convertToWorldSpace(item->getPosition()).x - x) < reach) x = -10000;
    }
    holder->setPositionX(holder->getParent()->convertToNodeSpace({x, 0}).x);
}

/// The bottle game landing every 1.5 s: the bottle set on the top plank, which turns solid, then
/// the score and the scroll that brings the next plank in (planks leaving below are destroyed).
void bottleLanding(int frame) {
    auto* game = dynamic_cast<RongPingZiView*>(gMiniGame.get());
    RongPingZiData* data = game ? game->game().bottleGame : nullptr;
    if (frame % 90 != 1 || !data || data->getIsEnd() || data->getIsPause()) return;
    QiaoView* top = data->getTopQiao();
    PingZiView* bottle = game->getPingZi();
    if (!top || !bottle || !game->getWorld()) return;
    bottle->setPosition(top->getPositionX(), top->getPositionY() + top->getScaledSize().height / 2 +
                                                 bottle->getScaledSize().height / 2);
    game->getWorld()->moveBodyToNode(game->getWorld()->findBody(bottle));
    game->addQiaoBody();
    game->onGameSuccess();
}

/// Whack-a-mole with a strike every half second: the first risen mole (never a bomb, which
/// would end the game) is tapped, so the hammer swings and a "+1" flies.
void molesStruck(int frame) {
    keepPlaying(frame);
    static bool down = false;
    if (down) {  // lifted the frame after
        director().queueTouch(eng::TouchPhase::Ended, &gFinger);
        down = false;
    }
    auto* game = dynamic_cast<DaDiShuView*>(gMiniGame.get());
    if (!game || frame % 30 != 15) return;
    for (const eng::NodeRef<DiShuView>& listed : game->getDiShuRefs()) {
        DiShuView* mole = listed.get();
        eng::Node* sprite = mole ? mole->getSprite() : nullptr;
        if (!sprite || mole->getIsDied() || mole->getIsZhaDan() || sprite->getPositionY() < 40) continue;
        gFinger.begin(0, sprite->getWorldBoundingBox().center());
        director().queueTouch(eng::TouchPhase::Began, &gFinger);
        down = true;
        return;
    }
}

struct SceneCase {
    const char* name;
    std::function<void()> open;
    std::function<void(int frame)> busy;  // what happens every frame besides the scene's own life
};

const SceneCase kScenes[] = {
    {"home", [] { openScene(SCENE_HOME); }, nullptr},
    {"map", [] { openScene(SCENE_MAP); }, nullptr},
    {"spa", [] { openScene(SCENE_MASK); }, spaStroke},
    {"makeup", [] { openScene(SCENE_MAKEUP); }, makeupStroke},
    {"dress", [] { openScene(SCENE_DRESS); }, dressFlight},
    {"gift", [] { openScene(SCENE_IOVE); }, giftCut},
    {"show", [] { openScene(SCENE_SHOW); }, nullptr},
    {"moles", openMiniGame<DaDiShuView>, keepPlaying},
    {"molesStruck", openMiniGame<DaDiShuView>, molesStruck},
    {"fruit", openMiniGame<JieShuiGuoView>, fruitFalling},
    {"fruitCaught", openMiniGame<JieShuiGuoView>, fruitCaught},
    {"bottle", openMiniGame<RongPingZiView>, bottleLanding},
};

// Busy scenes benchmarked only frame by frame (their frozen moment is another's).
const SceneCase kDragScenes[] = {
    {"spaDrags", [] { openScene(SCENE_MASK); }, spaDrags},
    {"makeupDrags", [] { openScene(SCENE_MAKEUP); }, makeupDrags},
    {"dressDrags", [] { openScene(SCENE_DRESS); }, dressDrags},
    {"spaSprayer", [] { openScene(SCENE_MASK); }, spaSprayer},
    {"spaTweezers", [] { openScene(SCENE_MASK); }, spaTweezers},
};

const int kSizes[][2] = {{540, 960}, {1080, 1920}};

// Busy frames played after a scene opens before its frame is frozen: every benchmark of a
// scene that does not tick draws this same moment, run after run.
constexpr int kFrozenAt = 60;

int gFrame = 1;
void busyFrame(const SceneCase& c) {
    if (c.busy) c.busy(gFrame);
    ++gFrame;
    director().tick();
}

// Enters the scene (behind its cover) unless it is showing already, starts its busy part and
// plays it up to the frozen moment.
void enter(const SceneCase& c) {
    launch();
    static const SceneCase* current = nullptr;
    if (current == &c) return;
    if (current && current->busy) {
        director().queueTouch(eng::TouchPhase::Ended, &gFinger);
        frames(1);
    }
    current = &c;
    if (eng::Node* game = gMiniGame.get()) game->removeFromParent();
    c.open();
    gFrame = 1;
    if (c.busy) c.busy(0);
    frames(30);
    while (gFrame <= kFrozenAt) busyFrame(c);
}

/// Counts the allocations made inside a benchmark's loop, reported per frame as "allocs".
class AllocationCount {
public:
    AllocationCount() : before_(bench::allocationCount()) { bench::traceAllocations(true); }
    void report(benchmark::State& state) const {
        bench::traceAllocations(false);
        state.counters["allocs"] = double(bench::allocationCount() - before_) / double(std::max<int64_t>(1, state.iterations()));
    }

private:
    uint64_t before_;
};

void reportRedrawn(benchmark::State& state, size_t pixels, int width, int height) {
    state.counters["redrawn"] = double(pixels) / double(state.iterations()) / (double(width) * height);
    state.SetItemsProcessed(state.iterations());
}

/// The renderer busy frames of this size draw with, kept from run to run and scene to scene as
/// the window keeps its own: its lists grow to the size they keep once, not at every run.
eng::SoftwareRenderer& keptRenderer(int width, int height, bool threads) {
    struct Kept {
        int width, height;
        bool threads;
        std::unique_ptr<eng::SoftwareRenderer> renderer;
    };
    static std::vector<Kept> kept;
    for (Kept& k : kept)
        if (k.width == width && k.height == height && k.threads == threads) return *k.renderer;
    auto renderer = std::make_unique<eng::SoftwareRenderer>(width, height);
    renderer->setIncremental(true);
    renderer->setWorkerThreads(threads ? eng::TilePool::suggestedWorkers() : 0);
    kept.push_back({width, height, threads, std::move(renderer)});
    return *kept.back().renderer;
}

// What a scene plays before its first counted busy frame (once), and what a run draws before
// it counts: the nodes, actions and lists a scene keeps are made at their first use (a mole's
// strike, a fruit's fall of each length, a burst, a picture's first drawing, a score's new
// digit), so the counted frames are the ones after that growth.
constexpr int kWarmUpFrames = 60 * 60;
constexpr int kRunWarmUpFrames = 30;

void playAndDraw(const SceneCase& c, eng::SoftwareRenderer& renderer, int n) {
    for (int i = 0; i < n; ++i) {
        busyFrame(c);
        director().drawScene(renderer);
    }
}

/// Busy frames (update + draw); the picture is kept, so only what changed is redrawn.
void frameBench(benchmark::State& state, const SceneCase& c, int width, int height, bool threads) {
    enter(c);
    eng::SoftwareRenderer& renderer = keptRenderer(width, height, threads);
    static const SceneCase* warmed = nullptr;
    if (warmed != &c) playAndDraw(c, renderer, kWarmUpFrames);
    warmed = &c;
    playAndDraw(c, renderer, kRunWarmUpFrames);
    size_t pixels = 0;
    const AllocationCount allocs;

    for (auto _ : state) {
        busyFrame(c);
        director().drawScene(renderer);
        pixels += renderer.lastFramePixels();
    }
    allocs.report(state);
    reportRedrawn(state, pixels, width, height);
}

/// The frozen frame recorded and redrawn whole, every pixel, by the chosen spans.
void wholeBench(benchmark::State& state, const SceneCase& c, int width, int height, unsigned workers,
                eng::raster::SpanPath path) {
    enter(c);
    eng::SoftwareRenderer renderer(width, height);
    renderer.setWorkerThreads(workers);
    renderer.setSpanPath(path);
    director().drawScene(renderer);
    const AllocationCount allocs;
    for (auto _ : state) director().drawScene(renderer);
    allocs.report(state);
    state.SetItemsProcessed(state.iterations());
}

/// The frozen frame's list drawn whole by the tight reference loop.
void tightBench(benchmark::State& state, const SceneCase& c, int width, int height, bench::TightIsa isa) {
    if (isa == bench::TightIsa::Avx2 && !bench::tightHasAvx2()) return state.SkipWithError("no AVX2 here");
    enter(c);
    eng::SoftwareRenderer recorder(width, height);
    director().drawScene(recorder);
    bench::TightSurface surface(width, height);
    const AllocationCount allocs;
    for (auto _ : state) {
        bench::drawTight(recorder.lastFrame(), surface, isa);
        benchmark::DoNotOptimize(surface.pixels.data());
    }
    allocs.report(state);
    state.SetItemsProcessed(state.iterations());
}

/// A frame's bytes copied once: the least a frame of this size can cost.
void memcpyBench(benchmark::State& state, int width, int height) {
    std::vector<uint32_t> from(size_t(width) * height, 0x80402010u), to(from.size());
    const AllocationCount allocs;
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    allocs.report(state);
    state.SetItemsProcessed(state.iterations());
}

void sdlBench(benchmark::State& state, const SceneCase& c, int width, int height) {
    enter(c);
    eng::SoftwareRenderer recorder(width, height);
    director().drawScene(recorder);
    bench::SdlReplay sdl(width, height);
    sdl.prepare(recorder.lastFrame());
    const AllocationCount allocs;
    for (auto _ : state) sdl.replay(recorder.lastFrame());
    allocs.report(state);
    state.SetItemsProcessed(state.iterations());
}

void idleBench(benchmark::State& state, const SceneCase& c, int width, int height) {
    enter(c);
    eng::SoftwareRenderer renderer(width, height);
    renderer.setIncremental(true);
    for (int i = 0; i < 3; ++i) director().drawScene(renderer);  // warm the lists up
    size_t pixels = 0;
    const AllocationCount allocs;
    for (auto _ : state) {
        director().drawScene(renderer);
        pixels += renderer.lastFramePixels();
    }
    allocs.report(state);
    reportRedrawn(state, pixels, width, height);
}

std::string dimensions(const int size[2]) { return std::to_string(size[0]) + "x" + std::to_string(size[1]); }

template <class Fn>
void add(const std::string& name, Fn fn) {
    benchmark::RegisterBenchmark(name.c_str(), fn)->Unit(benchmark::kMillisecond);
}

// A scene's benchmarks that draw its frozen moment run first, the busy ones (which play on)
// after them.
const bool kRegistered = [] {
    for (const auto& size : kSizes) {
        const int w = size[0], h = size[1];
        add("FrameMemcpy/" + dimensions(size), [w, h](benchmark::State& s) { memcpyBench(s, w, h); });
    }
    using eng::raster::SpanPath;
    for (const SceneCase& c : kScenes) {
        const std::string scene = c.name;
        for (const auto& size : kSizes) {
            const int w = size[0], h = size[1];
            const std::string at = scene + "/" + dimensions(size);
            add("FrameTight/" + at, [&c, w, h](benchmark::State& s) { tightBench(s, c, w, h, bench::TightIsa::Avx2); });
            add("FrameTight/" + at + "/sse2",
                [&c, w, h](benchmark::State& s) { tightBench(s, c, w, h, bench::TightIsa::Sse2); });
            add("FrameWhole/" + at, [&c, w, h](benchmark::State& s) { wholeBench(s, c, w, h, 0, SpanPath::Best); });
            add("FrameWhole/" + at + "/sse2",
                [&c, w, h](benchmark::State& s) { wholeBench(s, c, w, h, 0, SpanPath::Vector); });
            add("FrameWhole/" + at + "/threads", [&c, w, h](benchmark::State& s) {
                wholeBench(s, c, w, h, eng::TilePool::suggestedWorkers(), SpanPath::Best);
            });
            add("FrameSdl/" + at, [&c, w, h](benchmark::State& s) { sdlBench(s, c, w, h); });
            add("Frame/" + scene + "Idle/" + dimensions(size), [&c, w, h](benchmark::State& s) { idleBench(s, c, w, h); });
        }
        for (const auto& size : kSizes) {
            const int w = size[0], h = size[1];
            const std::string at = scene + "/" + dimensions(size);
            add("Frame/" + at, [&c, w, h](benchmark::State& s) { frameBench(s, c, w, h, false); });
            add("Frame/" + at + "/threads", [&c, w, h](benchmark::State& s) { frameBench(s, c, w, h, true); });
        }
    }
    for (const SceneCase& c : kDragScenes) {
        for (const auto& size : kSizes) {
            const int w = size[0], h = size[1];
            add("Frame/" + std::string(c.name) + "/" + dimensions(size), [&c, w, h](benchmark::State& s) {
                const int seen = gDragsSeen, plucks = gPlucks, patches = gPatchesShown;
                frameBench(s, c, w, h, false);
                s.counters["drags"] = double(gDragsSeen - seen);
                if (gPlucks != plucks) s.counters["plucks"] = double(gPlucks - plucks);
                if (gPatchesShown != patches) s.counters["patches"] = double(gPatchesShown - patches);
            });
        }
    }
    return true;
}();

void Frame_spaIdle(benchmark::State& state) {
    enter(kScenes[2]);  // the spa
    eng::Director& d = director();
    for (int i = 0; i < 600; ++i) d.tick();  // warm every buffer up
    const uint64_t before = bench::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        d.tick();
        ++frames;
    }
    state.counters["allocs"] = double(bench::allocationCount() - before) / double(frames);
    state.SetItemsProcessed(frames);
}
BENCHMARK(Frame_spaIdle)->Name("Frame/spaIdle");

}  // namespace
