// A station's trophy comes with its goal, not with the next button: the spa's face clean, four
// features made up in the salon, a whole outfit in the wardrobe, in the show a picture kept or
// both figures turned. Each goal's nearest misses earn nothing; meeting it opens the trophy and
// the next station's map flag, both saved at once. (The gift story's end: tests/gift.)
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/mivo_button_layer.h"
#include "engine/core/engine.h"
#include "app/mivo_main_layer.h"
#include "state/station_goals.h"
#include "state/trophy_manager.h"
#include "steps/dress/dress_lists.h"
#include "steps/dress/dress_view.h"
#include "steps/dress/show_view.h"
#include "steps/makeup/make_up_list_view.h"
#include "steps/makeup/make_up_view.h"
#include "toolkit/mivo_effect_layer.h"
#include "toolkit/mivo_list_icon_view.h"
#include "steps/spa/mask_view.h"
#include "tests/minigames/minigame_fixture.h"
#include "tests/support/touches.h"

namespace rewards::testing {
namespace {

using minigames::testing::MiniGameTest;

MivoData& record() { return *MivoData::getInstance(); }
template <class View>
View* shown() {
    return dynamic_cast<View*>(MivoMainLayer::getInstance()->getUINode());
}

// --- the spa: its face layers as the tools leave them ----------------------------------------
MaskView* spa() { return shown<MaskView>(); }
void washOffTheDirt() { spa()->getFacePart("hui1")->setOpacity(0); }
/// The pen takes every pimple; each leaves its mark (255), the disinfectant fades it and hides it.
void clearSpots(bool leaveAMark) {
    bool left = false;
    for (eng::Node* spot : spa()->getFacePart("dou")->getChildren()) {
        if (spot->getName() == "dou1") spot->setVisible(false);
        if (spot->getName() != "dou2") continue;
        const bool keep = leaveAMark && !left;
        left = left || keep;
        spot->setOpacity(keep ? 255 : 0);
        spot->setVisible(keep);
    }
}

// --- the salon: features as the tools make them up --------------------------------------------
void makeUp(std::initializer_list<int> lists) {
    for (int list : lists) shown<MakeUpView>()->setMadeUp(list, true);
}
/// The "none" icon of a feature's list, as a tap on it picks it: the feature bare again.
void chooseNone(int list) {
    MakeUpView* salon = shown<MakeUpView>();
    salon->onAddList(MAKE_UP_LIST(list));
    for (MivoListIconView* icon : salon->getListView()->getIcons()) {
        if (icon->getIconNum() == 0) icon->onClick();
    }
}

// --- the wardrobe: picks as the lists make them -----------------------------------------------
void pick(int kind, int item) {
    MivoData& r = record();
    (r.*dressListOf(kind)->set)(item);
    // A top or a bottom takes the dress off, a dress takes both off (the composer's rule).
    if (kind == DRESS_LIST_SHANGYI || kind == DRESS_LIST_XIAYI) {
        r.setLianYiQun(0);
        if (r.getXiaYi() < 1) r.setXiaYi(1);
    }
    if (kind == DRESS_LIST_LIANYIQUN) {
        r.setShangYi(0);
        r.setXiaYi(0);
    }
    shown<DressView>()->onItemPicked(kind, r);
}

// --- the show ---------------------------------------------------------------------------------
void turn(eng::Node* figure) {
    tessaluna::testing::tapAtOnce(figure->engine().director(), figure->getWorldBoundingBox().center(), 3);
}

struct Goal {
    const char* name;
    int station;
    int scene;
    std::vector<std::pair<const char*, std::function<void()>>> misses;  // each from a fresh visit
    std::function<void()> meet;                                          // after the last miss
};

const Goal kGoals[] = {
    {"Spa",
     STATION_SPA,
     SCENE_MASK,
     {{"spots gone, the dirt left", [] { clearSpots(false); spa()->checkFaceClean(); }},
      {"dirt gone, a mark left", [] { washOffTheDirt(); clearSpots(true); spa()->checkFaceClean(); }},
      {"clean, the mask on", [] {
           washOffTheDirt();
           clearSpots(false);
           spa()->setMaskOn(true);
           spa()->checkFaceClean();
       }}},
     [] {
         spa()->setMaskOn(false);  // peeled
         spa()->checkFaceClean();
     }},
    {"Salon",
     STATION_MAKEUP,
     SCENE_MAKEUP,
     {{"three features", [] { makeUp({MAKEUP_LIST_BROW, MAKEUP_LIST_LINER, MAKEUP_LIST_LIP}); }},
      {"three, one of them taken off again and a fourth made up", [] {
           makeUp({MAKEUP_LIST_BROW, MAKEUP_LIST_LINER, MAKEUP_LIST_LIP});
           chooseNone(MAKEUP_LIST_LIP);
           makeUp({MAKEUP_LIST_BLUSH});
       }},
      {"one feature four times", [] { makeUp({MAKEUP_LIST_LIP, MAKEUP_LIST_LIP, MAKEUP_LIST_LIP, MAKEUP_LIST_LIP}); }}},
     [] { makeUp({MAKEUP_LIST_BROW, MAKEUP_LIST_LINER, MAKEUP_LIST_LASH, MAKEUP_LIST_LENS}); }},
    {"Wardrobe",
     STATION_DRESS,
     SCENE_DRESS,
     {{"shoes alone, in the dress she came in", [] { pick(DRESS_LIST_XIE, 3); }},
      {"a top and a bottom, no shoes", [] {
           pick(DRESS_LIST_SHANGYI, 3);
           pick(DRESS_LIST_XIAYI, 2);
       }},
      {"a hair style and a necklace", [] {
           pick(DRESS_LIST_TOUFA, 2);
           pick(DRESS_LIST_XIANGLIAN, 3);
       }}},
     [] {
         pick(DRESS_LIST_LIANYIQUN, 3);
         pick(DRESS_LIST_XIE, 3);
     }},
    {"Show",
     STATION_SHOW,
     SCENE_SHOW,
     {{"the girl turned twice", [] {
          turn(shown<ShowView>()->getGirl());
          turn(shown<ShowView>()->getGirl());
      }},
      {"the boy turned", [] { turn(shown<ShowView>()->getBoy()); }}},
     [] {
         turn(shown<ShowView>()->getGirl());
         turn(shown<ShowView>()->getBoy());
     }},
};

class StationGoalTest : public MiniGameTest, public ::testing::WithParamInterface<Goal> {
protected:
    static void visit(int scene) {
        MivoScreenManager::getInstance()->changeScene(scene, false);
        advance(1.1);
        ASSERT_NE(shown<MivoBaseView>(), nullptr);
    }
    bool trophyOpen(int station) { return game().rewards().isWon(station); }
    static MivoButtonLayer& bar() { return *MivoButtonLayer::getInstance(); }
    static bool stored(const std::string& key) { return director().getStore().getBoolForKey(key, false); }
};

TEST_P(StationGoalTest, TheNearestMissesEarnNothingAndTheGoalEarnsTrophyAndNextFlag) {
    const Goal& goal = GetParam();
    const std::string next = "map" + std::to_string(goal.station + 1) + "_open";
    visit(goal.scene);
    bar().onNext(nullptr);
    frames(1);
    EXPECT_FALSE(trophyOpen(goal.station)) << "next on an untouched station";
    advance(3.5);
    for (const auto& [what, miss] : goal.misses) {
        visit(goal.scene);
        miss();
        frames(1);
        EXPECT_FALSE(trophyOpen(goal.station)) << what;
    }
    goal.meet();
    frames(1);
    EXPECT_TRUE(trophyOpen(goal.station));
    EXPECT_TRUE(stored("trophy" + std::to_string(goal.station) + "_open"));
    bar().onNext(nullptr);
    advance(3.2);
    EXPECT_NE(MivoEffectLayer::getInstance()->getChildByName("TrophyOpenView"), nullptr) << "announced as the step ends";
    if (goal.station < STATION_SHOW) {
        EXPECT_TRUE(stored(next)) << "the next station's flag, whose sparkle is due";
    }
}

std::string goalName(const ::testing::TestParamInfo<Goal>& station) { return station.param.name; }

INSTANTIATE_TEST_SUITE_P(EveryStation, StationGoalTest, ::testing::ValuesIn(kGoals), goalName);

using PictureKeptTest = StationGoalTest;

TEST_F(PictureKeptTest, APictureKeptOnTheShowMeetsItsGoalAndOneKeptElsewhereDoesNot) {
    for (int scene : {SCENE_DRESS, SCENE_SHOW}) {
        visit(scene);
        bar().onSave(nullptr);
        frames(1);
        MivoBaseView* dialog = onUi("PrintScreenView");
        ASSERT_NE(dialog, nullptr);
        tap(part(dialog, "photo"));
        EXPECT_EQ(trophyOpen(STATION_SHOW), scene == SCENE_SHOW) << "kept on scene " << scene;
        tap(part(dialog, "close"));
        frames(1);
    }
}

}  // namespace
}  // namespace rewards::testing
