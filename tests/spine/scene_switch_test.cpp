// The scene switcher: the advertisement calls of each scene, the views it builds (real ones
// plugged in through the view factory), the makeup hook, the pending-trophy refusal, and what
// the loading cover lets through.
#include <gtest/gtest.h>

#include "app/mivo_bg_layer.h"
#include "app/mivo_button_layer.h"
#include "app/mivo_ui_layer.h"
#include "engine/ui/menu.h"
#include "state/mivo_data.h"
#include "state/trophy_manager.h"
#include "tests/spine/spine_helpers.h"

namespace tessaluna::testing {
namespace {

// Switches between scenes with placeholder views and checks what a switch does and when: host
// calls, the view on the main layer, the loading cover and the hooks. A covered switch sets the
// scene number at once, clears the old view after 0.3 s, builds the new one at 1.1 s and lifts the
// cover at 1.2 s. Until the clearing, the current scene number and the view on stage belong to
// different scenes, and several tests act inside that gap. A pending trophy or a files gate can
// refuse or delay a switch.
class SceneSwitchTest : public GameTest {
protected:
    // Starts each test on the map, with the placeholders in place before launch. The host's log is
    // cleared last, so calls made by the launch and by the way to the map are not counted.
    void SetUp() override {
        GameTest::SetUp();
        usePlaceholderViews();
        launch();
        advance(3.0);
        switchTo(SCENE_MAP);
        host().clear();
    }
    static MivoScreenManager& screen() { return *MivoScreenManager::getInstance(); }
    static int scene() { return screen().getCurrentScene(); }
    // A node's position is given in its parent's space, so the parent does the conversion.
    static eng::Vec2 worldPositionOf(eng::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
};

// One row of the table below; the order of the calls is part of what is checked.
struct AdCase {
    int scene;
    std::vector<std::string> calls;  // made by the switch, in order
};

TEST_F(SceneSwitchTest, EachSceneMakesItsAdvertisementCalls) {
    const std::vector<AdCase> cases = {
        {SCENE_MASK, {"hideAdmobJNI", "showAdmobJNI", "showChartBoostJNI"}},
        {SCENE_MAKEUP, {"hideAdmobJNI", "showAdmobJNI", "showAdmobInterstitialAdJNI"}},
        {SCENE_DRESS, {"hideAdmobJNI", "showAdmobJNI", "showAdmobInterstitialAdJNI"}},
        {SCENE_IOVE, {"hideAdmobJNI", "showAdmobJNI", "showChartBoostJNI"}},
        {SCENE_SHOW, {"hideAdmobJNI", "showAdmobJNI", "showChartBoostJNI"}},
        {SCENE_TROPHY, {"hideAdmobJNI"}},
        {SCENE_MAP, {"hideAdmobJNI", "showAdmobJNI"}},
        {SCENE_LOGO, {"hideAdmobJNI"}},
    };
    // Indexed by scene number, from the map at 3 to the trophy shelf at 9; the first three entries
    // only fill the places before it.
    const char* const views[] = {"", "", "", "MapView", "MaskView", "MakeUpView", "DressView", "IoveView",
                                 "ShowView", "TrophyView"};
    for (const AdCase& c : cases) {
        // Each row starts with an empty log, so it sees only the calls of its own switch.
        host().clear();
        switchTo(c.scene);
        EXPECT_EQ(host().calls(), c.calls) << "scene " << c.scene;
        // The logo is checked for its calls and the banner, not for a view name.
        if (c.scene != SCENE_LOGO) {
            EXPECT_EQ(currentViewName(), views[c.scene]) << "scene " << c.scene;
        }
        // Each switch first hides the banner, so it ends up hidden only where nothing follows: the
        // trophy row stops at the hide call, the map row goes on to show.
        EXPECT_EQ(MivoData::getInstance()->getBannerVisible(), c.calls.back() != "hideAdmobJNI");
    }
}

TEST_F(SceneSwitchTest, CoverClearsTheOldScreenAndBuildsTheNewViewAfterOnePointOneSeconds) {
    MivoUiLayer::getInstance()->addChild(eng::Node::create());  // an open dialog
    MivoBgLayer::getInstance()->addChild(eng::Node::create());
    MivoEffectLayer::getInstance()->addMoveHead(eng::Vec2{0, 0}, eng::Vec2{10, 10});
    screen().changeScene(SCENE_DRESS, true);
    // The number changes in the call itself, long before the view does.
    EXPECT_EQ(scene(), SCENE_DRESS);
    EXPECT_EQ(MivoEffectLayer::getInstance()->getChildByName("move_head"), nullptr) << "hints go at once";
    EXPECT_EQ(currentViewName(), "MapView") << "the old view stays under the cover for now";
    // Clearing at 0.3 s and building 0.8 s later make up the 1.1 s; the cover lifts 0.1 s after
    // that.
    EXPECT_NEAR(secondsUntil([] { return MivoUiLayer::getInstance()->getChildrenCount() == 0; }, 2), 0.3,
                kFrameTolerance);
    EXPECT_EQ(MivoBgLayer::getInstance()->getChildrenCount(), 0u);
    EXPECT_EQ(currentViewName(), "");
    EXPECT_NEAR(secondsUntil([] { return currentViewName() == "DressView"; }, 2), 0.8, kFrameTolerance);
    EXPECT_NEAR(secondsUntil([] { return !coverShown(); }, 2), 0.1, kFrameTolerance);
}

TEST_F(SceneSwitchTest, WithoutTheCoverTheViewIsBuiltAtOnceAndDialogsStay) {
    MivoUiLayer::getInstance()->addChild(eng::Node::create());
    screen().changeScene(SCENE_SHOW, false);
    // No time is advanced here: without the cover the old view is replaced inside the call.
    EXPECT_EQ(currentViewName(), "ShowView");
    EXPECT_FALSE(coverShown());
    EXPECT_EQ(MivoUiLayer::getInstance()->getChildrenCount(), 1u);
}

TEST_F(SceneSwitchTest, RegisteredViewsReplaceThePlaceholdersAndAFailedViewLeavesTheLayerEmpty) {
    // A builder set for a name takes the place of the one registered before it, here the
    // placeholder's.
    screen().getViewFactory().setBuilder("MaskView", [] {
        MivoBaseView* view = eng::make<MivoBaseView>();
        view->setName("RealMaskView");
        return view;
    });
    switchTo(SCENE_MASK);
    EXPECT_EQ(currentViewName(), "RealMaskView");
    EXPECT_EQ(MivoMainLayer::getInstance()->getUINode()->getName(), "RealMaskView");

    // A builder may return null. The old view is still removed, and the main layer stays empty
    // instead of keeping the previous scene.
    screen().getViewFactory().setBuilder("ShowView", []() -> MivoBaseView* { return nullptr; });
    switchTo(SCENE_SHOW);
    EXPECT_EQ(MivoMainLayer::getInstance()->getChildrenCount(), 0u);
    // Handing the layer a null view directly has the same outcome: no child is added.
    MivoMainLayer::getInstance()->addUINode(nullptr);
    EXPECT_EQ(MivoMainLayer::getInstance()->getChildrenCount(), 0u);
}

TEST_F(SceneSwitchTest, LeavingTheMakeupStepByAnyRouteStoresTheFaceFirst) {
    std::vector<std::string> stored;  // the view each store happened on
    // The hook receives the view being left, so the recorded name tells which screen was on stage
    // at that moment.
    screen().getViewFactory().addHook("leaveMakeUp", [&](eng::Node* view) { stored.push_back(view->getName()); });
    switchTo(SCENE_MAKEUP);
    EXPECT_TRUE(stored.empty()) << "entering the step stores nothing";
    // Three ways out follow: a plain switch, the home button and the next button. Each must store
    // once.
    switchTo(SCENE_MAP);
    switchTo(SCENE_MAKEUP);
    MivoButtonLayer::getInstance()->onHome(nullptr);
    // Long enough for the whole covered switch, which takes 1.2 s.
    advance(1.5);
    switchTo(SCENE_MAKEUP);
    winEveryTrophy();  // no trophy to announce: next leads straight to the map
    MivoButtonLayer::getInstance()->onNext(nullptr);
    advance(3.0);
    EXPECT_EQ(stored, (std::vector<std::string>{"MakeUpView", "MakeUpView", "MakeUpView"}));
    EXPECT_EQ(scene(), SCENE_MAP);
}

TEST_F(SceneSwitchTest, ASwitchAwayDuringTheCoverIntoTheSalonStoresNoFaceFromTheScreenBefore) {
    std::vector<std::string> stored;
    screen().getViewFactory().addHook("leaveMakeUp", [&](eng::Node* view) { stored.push_back(view->getName()); });
    switchTo(SCENE_DRESS);
    screen().changeScene(SCENE_MAKEUP, true);
    // The old view is cleared only at 0.3 s. At 0.2 s the scene number already says makeup while
    // the wardrobe is still on stage, so the number alone cannot decide whether there is a face to
    // store.
    advance(0.2);  // the wardrobe is still under the cover
    screen().changeScene(SCENE_MASK, true);
    advance(1.5);
    EXPECT_TRUE(stored.empty()) << "no salon was ever shown, yet the wardrobe was asked for its face";
    EXPECT_EQ(scene(), SCENE_MASK);
    // Once a salon is shown, leaving it twice in a row stores its face once.
    switchTo(SCENE_MAKEUP);
    screen().changeScene(SCENE_MAP, true);
    // The salon is still under the cover at 0.1 s, but its face was stored by the switch to the
    // map; the second switch must not store it again.
    advance(0.1);
    screen().changeScene(SCENE_DRESS, true);
    advance(1.5);
    EXPECT_EQ(stored, (std::vector<std::string>{"MakeUpView"}));
}

TEST_F(SceneSwitchTest, APendingTrophyRefusesTheSwitchShowsThePopUpAndLeadsToTheShelf) {
    // Leaves trophy 3 waiting to be announced, which is what makes the next switch be refused.
    TrophyManager::getInstance()->onOpenTrophy(3);
    host().clear();
    MivoButtonLayer::getInstance()->onHome(nullptr);
    EXPECT_EQ(scene(), SCENE_MAP);
    EXPECT_FALSE(coverShown());
    // A refused switch stops before its advertisement calls, so the banner is left as it was.
    EXPECT_TRUE(host().calls().empty());
    EXPECT_NE(MivoEffectLayer::getInstance()->getChildByName("TrophyOpenView"), nullptr);
    EXPECT_EQ(TrophyManager::getInstance()->getNewOpenTrophy(), 0) << "announced once";

    // The pop-up moves on by itself after 4.0 s, and the shelf is then built like any covered
    // switch, 1.1 s later.
    EXPECT_NEAR(secondsUntil([] { return scene() == SCENE_TROPHY; }, 6), 4.0, kFrameTolerance);
    EXPECT_NEAR(secondsUntil([] { return currentViewName() == "TrophyView"; }, 3), 1.1, kFrameTolerance);
    switchTo(SCENE_HOME);
    EXPECT_EQ(scene(), SCENE_HOME) << "nothing pending any more";
}

TEST_F(SceneSwitchTest, TheTrophyShelfNeverWaitsForTheAnnouncement) {
    TrophyManager::getInstance()->onOpenTrophy(1);
    screen().changeScene(SCENE_TROPHY, true);
    EXPECT_EQ(scene(), SCENE_TROPHY);
    EXPECT_TRUE(coverShown());
    // Going to the shelf is not refused, and it leaves the announcement pending: trophy 1 is still
    // waiting afterwards.
    EXPECT_EQ(TrophyManager::getInstance()->getNewOpenTrophy(), 1);
}

TEST_F(SceneSwitchTest, TouchesReachTheButtonBarThroughTheCover) {
    MivoButtonLayer* bar = MivoButtonLayer::getInstance();
    screen().changeScene(SCENE_MASK, true);
    advance(0.1);
    ASSERT_TRUE(coverShown());
    tapAtOnce(worldPositionOf(bar->getSetOnButton()));
    // Gives the bar time to unfold while staying within the cover: 0.1 s and 0.4 s make 0.5 s,
    // well before the build at 1.1 s.
    advance(0.4);
    EXPECT_TRUE(bar->getSetOffButton()->isVisible()) << "the tap unfolded the bar under the cover";
    // Brings the total to 1.5 s, past the build of the new scene.
    advance(1.0);
    EXPECT_FALSE(bar->getSetOffButton()->isVisible()) << "the new scene folds it";
}

TEST_F(SceneSwitchTest, ACoverWithAFilesGateWaitsForTheNextScenesFilesAndThenKeepsItsTiming) {
    std::vector<int> asked;
    bool filesIn = false;
    // The gate is given the number of the scene to come and answers whether its files are in; the
    // test holds it shut through filesIn.
    screen().setFilesGate([&](int scene) {
        asked.push_back(scene);
        return filesIn;
    });
    screen().changeScene(SCENE_MASK, true);
    ASSERT_EQ(asked, std::vector<int>{SCENE_MASK}) << "asked as the switch begins, so the fetch starts at once";
    // Far beyond the usual 1.1 s, so a switch that ignored the gate would have built its view by
    // now.
    advance(3.0);
    EXPECT_EQ(currentViewName(), "") << "the old screen went; the new one waits for its files";
    EXPECT_TRUE(coverShown());
    // At 60 frames a second, 3.0 s is about 180 frames, so more than 100 questions means asking
    // per frame and not just a few times.
    EXPECT_GT(asked.size(), 100u) << "asked again every frame while the cover waits";
    filesIn = true;
    // Only the last 0.5 s of the usual 1.1 s is left once the files are in; the time already spent
    // under the cover is not repeated.
    EXPECT_NEAR(secondsUntil([] { return currentViewName() == "MaskView"; }, 2), 0.5, kFrameTolerance);
    advance(0.2);
    EXPECT_FALSE(coverShown());
    // The gate refers to local variables of this test, so it is removed before they go out of
    // scope.
    screen().setFilesGate(nullptr);
}

}  // namespace
}  // namespace tessaluna::testing
