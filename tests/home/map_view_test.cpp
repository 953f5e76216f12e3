// The map: each station opens its step 0.7 s after a tap, behind the loading cover; the map
// takes one tap only; a newly opened map's station sparkles once.
#include <gtest/gtest.h>

#include "tests/home/home_fixture.h"
#include "app/mivo_ui_layer.h"
#include "minigames/mini_game_view.h"
#include "state/map_manager.h"
#include "state/trophy_manager.h"

namespace home::testing {
namespace {

class MapViewTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        openMap();
    }
    void openMap() {
        open(SCENE_MAP);
        ASSERT_NE(map(), nullptr);
        for (int tag = 1; tag <= 5; ++tag) ASSERT_NE(map()->getStation(tag), nullptr) << "station " << tag;
        ASSERT_NE(map()->getCup(), nullptr);
        advance(0.5);  // the top bar folds up at every scene change and takes taps until it has
    }
    /// The station with a tag, or the cup for tag 0.
    static eng::Node* target(int tag) { return tag == 0 ? map()->getCup() : map()->getStation(tag); }
};

TEST_F(MapViewTest, EveryStationAndTheCupOpenTheirScene0Point7SecondsAfterATap) {
    // On a fresh install only map 1 is open; every station starts its step all the same.
    ASSERT_FALSE(MapManager::getInstance()->getMap(3).open);
    const struct {
        int tag, scene;
    } cases[] = {{1, SCENE_MASK}, {2, SCENE_MAKEUP}, {3, SCENE_DRESS}, {4, SCENE_IOVE}, {5, SCENE_SHOW}, {0, SCENE_TROPHY}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        openMap();
        tap(target(c.tag));
        advance(0.65);
        EXPECT_EQ(scene(), SCENE_MAP);
        EXPECT_EQ(covers(), 0);
        advance(0.1);
        EXPECT_EQ(scene(), c.scene);
        EXPECT_EQ(covers(), 1);
        advance(1.2);
    }
}

TEST_F(MapViewTest, TheDressUpStationPopsSparksClicksAndOpensBehindTheCover) {
    eng::Node* station = target(3);
    const float scale = station->getScale();
    tap(station);
    EXPECT_EQ(played("click_btn.mp3"), 1);
    ASSERT_EQ(bursts("xiaoxing.plist").size(), 1u);
    EXPECT_EQ(bursts("xiaoxing.plist")[0]->getPosition(), pointOf(station));
    advance(0.1);
    EXPECT_GT(station->getScale(), scale);
    advance(0.1);
    EXPECT_FLOAT_EQ(station->getScale(), scale);

    advance(0.55);
    EXPECT_EQ(scene(), SCENE_DRESS);
    EXPECT_NE(map(), nullptr) << "the map stays up under the cover";
    advance(1.2);
    EXPECT_EQ(map(), nullptr);
    EXPECT_EQ(covers(), 0);
}

TEST_F(MapViewTest, ASecondTapDuringTheWaitIsRefused) {
    tap(target(3));
    advance(0.3);
    eng::Touch touch;
    touch.begin(2, pointOf(target(1)));
    EXPECT_FALSE(map()->onTouchBegan(&touch, nullptr));
    tap(target(1));
    tap(target(0));
    EXPECT_EQ(played("click_btn.mp3"), 1);
    advance(0.45);
    EXPECT_EQ(scene(), SCENE_DRESS);
    advance(0.5);
    EXPECT_EQ(scene(), SCENE_DRESS);
    EXPECT_EQ(covers(), 1);
}

TEST_F(MapViewTest, WithATrophyWaitingTheTapShowsThePopUpAndTheMapStopsAnswering) {
    TrophyManager::getInstance()->setNewOpenTrophy(1);
    tap(target(2));
    advance(0.75);
    EXPECT_EQ(scene(), SCENE_MAP);
    EXPECT_EQ(covers(), 0);
    tap(target(4));
    advance(0.75);
    EXPECT_EQ(scene(), SCENE_MAP);
    EXPECT_EQ(played("click_btn.mp3"), 1);
    advance(4.0);  // the pop-up leads to the trophy shelf
    EXPECT_EQ(scene(), SCENE_TROPHY);
}

TEST_F(MapViewTest, ANewlyOpenedMapSparklesOnItsStationOnce) {
    EXPECT_TRUE(bursts("daxing.plist").empty()) << "nothing was newly opened";
    MapManager::getInstance()->onOpenMap(2);
    openMap();
    const auto sparkles = bursts("daxing.plist");
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_EQ(sparkles[0]->getPosition(), pointOf(target(2)));
    EXPECT_EQ(MapManager::getInstance()->getNewOpenMap(), 0);

    openMap();
    EXPECT_TRUE(bursts("daxing.plist").empty());
}

TEST_F(MapViewTest, TheMiniGameButtonOpensTheChooserAndTheMapStaysPut) {
    MiniGameView* miniGames = nullptr;
    for (eng::Node* child : map()->getChildren()) {
        if (auto* view = dynamic_cast<MiniGameView*>(child)) miniGames = view;
    }
    ASSERT_NE(miniGames, nullptr);
    ASSERT_NE(miniGames->getButton(), nullptr) << "the button did not load";
    tap(miniGames->getButton());
    advance(1.0);
    EXPECT_EQ(scene(), SCENE_MAP);
    EXPECT_EQ(played("click_btn.mp3"), 0);
    eng::Node* chooser = MivoUiLayer::getInstance()->getChildByName("SelectGameView");
    ASSERT_NE(chooser, nullptr);
    // Once the chooser is closed, the map answers again.
    tap(static_cast<MivoBaseView*>(chooser)->getUINode()->getChildByName("close"));
    frames(1);
    EXPECT_EQ(MivoUiLayer::getInstance()->getChildByName("SelectGameView"), nullptr);
    tap(target(1));
    advance(0.75);
    EXPECT_EQ(scene(), SCENE_MASK);
}

}  // namespace
}  // namespace home::testing
