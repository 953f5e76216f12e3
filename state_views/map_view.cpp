/*
 * Builds the map screen and turns a tap on a station or the cup into a scene change. onRun loads
 * the background and foreground, then marks won stations and sparkles a newly opened one; both
 * look stations up in the foreground, so they must follow its loading. onTouchBegan stores the
 * picked node, onSeleteScene animates it, and switchToPicked reads the same node when the
 * animation ends. Nothing here clears the pick, so it also serves as the sign that a tap was
 * already taken.
 */
#include "state_views/map_view.h"

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "app/mivo_screen_manager.h"
#include "app/mivo_view_factory.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/media/sprite.h"
#include "state/map_manager.h"
#include "state/station_goals.h"
#include "toolkit/mivo_effect_layer.h"

namespace {
constexpr float kPop = 1.1f;
// Used for growing and again for shrinking, so the pop takes 0.2 s in all.
constexpr float kPopSeconds = 0.1f;
constexpr float kSwitchDelay = 0.5f;  // after the pop: the scene opens 0.7 s after the tap
// Station tags run from 1 to this number; a station added beyond it also needs a case in
// sceneOfStation.
constexpr int kStationCount = 5;
const char* const kDoneMark = "ditu/wancheng.png";
constexpr float kDoneMarkInset = 34;  // the mark's centre from the sign's top-right corner

/// The scene each station opens, by its tag: spa, makeup, dress-up, gift scene, show.
int sceneOfStation(int tag) {
    switch (tag) {
    case 1: return SCENE_MASK;
    case 2: return SCENE_MAKEUP;
    case 3: return SCENE_DRESS;
    case 4: return SCENE_IOVE;
    case 5: return SCENE_SHOW;
    // 0 means no scene, and switchToPicked then leaves the map up.
    default: return 0;
    }
}
}  // namespace

void MapView::registerView(MivoViewFactory& factory, StationRewards& rewards) {
    // The builder keeps a reference to the rewards, so they must live as long as the factory may
    // call it.
    factory.setBuilder("MapView", [&rewards] { return static_cast<MivoBaseView*>(MapView::create(&rewards)); });
}

void MapView::onRun() {
    if (eng::Node* bg = MivoReaderManager::getActionNodeFromStudio("ditu_bj.csb", ALIGN_CENTER, SCALE_BIG, true)) {
        setUIBgNode(bg);
        addChild(bg);
    }
    if (eng::Node* ui = MivoReaderManager::getActionNodeFromStudio("ditu.csb", ALIGN_CENTER, SCALE_SMALL, true)) {
        setUINode(ui);
        addChild(ui);
    }
    // The mini-games live beside the map, not under it: their entry is built by name.
    if (MivoBaseView* miniGames = game().screens->getViewFactory().create("MiniGameView")) {
        addChild(miniGames);
    }
    addTrophyMarks();
    addNewOpenStep();
}

void MapView::addTrophyMarks() {
    // The rewards test sits in the loop condition, so a map without rewards gets no marks at all.
    for (int tag = 1; tag <= kStationCount && rewards_; ++tag) {
        eng::Node* station = getStation(tag);
        if (!station || !rewards_->isWon(tag)) continue;
        eng::Sprite* mark = eng::Sprite::create(kDoneMark);
        if (!mark) continue;  // the sprite has said which picture it missed
        const eng::Size size = station->getContentSize();
        mark->setName("wancheng");
        // Measured in the station's own space: a sign of 200 x 150 gets its mark at (166, 116).
        mark->setPosition(size.width - kDoneMarkInset, size.height - kDoneMarkInset);
        station->addChild(mark);
    }
}

eng::Node* MapView::stations() const { return getUIPart("step"); }

eng::Node* MapView::getStation(int tag) const {
    eng::Node* container = stations();
    if (!container) return nullptr;
    for (eng::Node* station : container->getChildren()) {
        // The container and its stations share the name "step", so the tag is what tells one
        // station from another.
        if (station->getName() == "step" && station->getTag() == tag) return station;
    }
    return nullptr;
}

eng::Node* MapView::getCup() const { return getUIPart("jiangbei"); }

void MapView::addNewOpenStep() {
    MapManager* maps = game().maps;
    const int opened = maps->getNewOpenMap();
    if (opened >= 1 && UINode) {
        // A station laid straight on the map counts too, but the stations live in "step".
        eng::Node* station = nullptr;
        for (eng::Node* child : UINode->getChildren()) {
            if (child->getName() == "step" && child->getTag() == opened) station = child;
        }
        // A match lying directly on the map wins; the container is searched when there is none.
        if (!station) station = getStation(opened);
        if (station) game().effectLayer->addParticle("daxing.plist", station);
    }
    // Reset even when no station was found, so the same opening is not highlighted on the next
    // visit.
    maps->setNewOpenMap(0);
}

bool MapView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // A second tap would start another pop from a half-grown scale and queue a second scene
    // switch.
    if (ClickNode) return false;
    const eng::Vec2 at = touch->getLocation();
    if (eng::Node* container = stations()) {
        for (eng::Node* station : container->getChildren()) {
            if (station->getName() == "step" && getIsClickNode(station, at)) {
                setClickNode(station);
                return true;
            }
        }
    }
    // Stations are tried first, so where one overlaps the cup the station gets the tap.
    if (eng::Node* cup = getCup(); getIsClickNode(cup, at)) {
        setClickNode(cup);
        return true;
    }
    return false;
}

// The release point is not tested: lifting the finger elsewhere still opens the picked scene.
void MapView::onTouchEnded(eng::Touch*, eng::Event*) { onSeleteScene(); }

void MapView::onSeleteScene() {
    eng::Node* picked = ClickNode.get();
    if (!picked) return;
    // The pop is relative to the node's current scale: a station at 0.8 grows to 0.88 and returns
    // to 0.8.
    const float scale = picked->getScale();
    picked->runAction(eng::Sequence::create({
        eng::EaseBackOut::create(eng::ScaleTo::create(kPopSeconds, kPop * scale)),
        eng::EaseBackOut::create(eng::ScaleTo::create(kPopSeconds, scale)),
        eng::DelayTime::create(kSwitchDelay),
        eng::CallFunc::create([this] { switchToPicked(); }),
    }));
    game().effectLayer->addParticle("xiaoxing.plist", picked);
    game().sound->onPlayEffect("click_btn.mp3");
}

void MapView::switchToPicked() {
    if (!ClickNode) return;
    int scene = 0;
    if (ClickNode->getName() == "step") {
        scene = sceneOfStation(ClickNode->getTag());
    } else if (ClickNode->getName() == "jiangbei") {
        scene = SCENE_TROPHY;
    }
    if (scene != 0) game().screens->changeScene(scene, true);
}
