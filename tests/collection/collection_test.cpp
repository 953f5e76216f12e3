// The card album, the trophy shelf with its pop-up, and the rule that earns both, on the demo
// package: which cards react and sparkle, enlarging and putting back, where trophies stand and
// when their position is stored, and what a use or a finished step opens.
#include <gtest/gtest.h>

#include "app/mivo_button_layer.h"
#include "app/mivo_ui_layer.h"
#include "bridge/mivo_sound_manager.h"
#include "collection/collect_open_view.h"
#include "collection/collection_rules.h"
#include "collection/collection_view.h"
#include "collection/trophy_open_view.h"
#include "collection/trophy_view.h"
#include "engine/media/label.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "tests/home/home_fixture.h"
#include "tests/support/row_names.h"
#include "state/collection_manager.h"
#include "state/station_goals.h"
#include "state/trophy_manager.h"

namespace collection::testing {
namespace {

// Drives the album, the trophy shelf and the earning rule in the running game that HomeTest sets
// up. A test usually puts card or trophy records into the managers first, then opens a screen,
// sends touches and moves the clock on, and reads the outcome from the nodes. Saved state is
// checked apart from memory: the managers' records show what the game holds, while storedBool and
// storedInt show what was written to the store. The album is found in the UI layer, pop-ups and
// the dragging hint in the effect layer, and the shelf as the shown scene.
class CollectionTest : public home::testing::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        open(SCENE_MAP);  // past the logo, whose timed switch would clear the dialogs
    }
    static CollectionManager* cards() { return CollectionManager::getInstance(); }
    static TrophyManager* trophies() { return TrophyManager::getInstance(); }
    static void openCards(const std::vector<int>& ids) {
        // Ids start at 1 and the record of an id sits at id - 1. Only the flag in memory changes,
        // so a stored flag found later was written by the game.
        for (int id : ids) cards()->getCollects()[size_t(id - 1)].open = true;
    }
    /// The picture file a card slot shows.
    static std::string pictureOf(eng::Node* card) { return static_cast<eng::Sprite*>(card)->getTexture()->getPath(); }

    /// The album, opened as the collect button opens it.
    CollectionView* openAlbum() {
        MivoButtonLayer::getInstance()->onCollect(nullptr);
        for (eng::Node* child : MivoUiLayer::getInstance()->getChildren()) {
            // The first album found is returned, so a test that opens a second one must remove the
            // first.
            if (auto* album = dynamic_cast<CollectionView*>(child)) return album;
        }
        return nullptr;
    }
    static eng::Node* slot(CollectionView* album, int id) {
        for (eng::Node* child : album->getUINode()->getChildren()) {
            // All cards share one name, so the tag is what tells them apart.
            if (child->getName() == "card" && child->getTag() == id) return child;
        }
        return nullptr;
    }
    static int sparkles(CollectionView* album) {
        int n = 0;
        // A sparkle is a child of its card, and every child of a card is counted as one.
        for (eng::Node* child : album->getUINode()->getChildren()) n += child->getName() == "card" ? int(child->getChildrenCount()) : 0;
        return n;
    }
    /// The centre of a node's box on screen.
    static eng::Vec2 centreOf(const eng::Node* node) {
        // Taps need a point on screen, and the world box takes in the node's anchor and the
        // transforms of its parents.
        const eng::Rect box = node->getWorldBoundingBox();
        return {box.getMidX(), box.getMidY()};
    }
    void tapOn(const eng::Node* node) { tap(centreOf(node)); }

    // Null when no such effect is there, which the tests use to check that a pop-up or hint is
    // absent.
    static eng::Node* effect(const std::string& name) { return MivoEffectLayer::getInstance()->getChildByName(name); }
    bool storedBool(const std::string& key) { return director().getStore().getBoolForKey(key, false); }
    // The default of -1 tells a key that was not stored from a stored 0.
    int storedInt(const std::string& key) { return director().getStore().getIntegerForKey(key, -1); }
};

// --- the album -------------------------------------------------------------------------------

TEST_F(CollectionTest, WithNoOpenCardNothingSparklesNoCardAnswersAndCloseLeaves) {
    CollectionView* album = openAlbum();
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(sparkles(album), 0);
    EXPECT_EQ(dynamic_cast<eng::Label*>(album->getUINode()->getChildByName("count"))->getString(), "0 / 12");
    for (int id = 1; id <= 12; ++id) {
        eng::Node* card = slot(album, id);
        ASSERT_NE(card, nullptr) << id;
        // A closed card shows the shared picture number 0 in place of its own.
        EXPECT_NE(pictureOf(card).find("collect/card_0.png"), std::string::npos) << id;
        tapOn(card);
        EXPECT_EQ(album->getUINode()->getChildByName("selectView"), nullptr) << "closed card " << id << " enlarged";
    }
    tapOn(album->getUINode()->getChildByName("close"));
    frames(1);
    EXPECT_EQ(MivoUiLayer::getInstance()->getChildByName("CollectionView"), nullptr);
}

TEST_F(CollectionTest, OpenCardsShowTheirPicturesAndAtMostTwoOfThemSparkle) {
    // The first row spells out its type so that the braced rows after it can convert to it. One
    // open card gives one sparkle, two give two, and five still give two.
    for (auto [open, expected] : {std::pair{std::vector<int>{4}, 1}, {{2, 9}, 2}, {{1, 3, 5, 7, 11}, 2}}) {
        // Each round starts with all cards closed; otherwise the open cards of the rounds would
        // add up.
        for (COLLECT_TYPE& card : cards()->getCollects()) card.open = false;
        openCards(open);
        CollectionView* album = openAlbum();
        ASSERT_NE(album, nullptr);
        EXPECT_EQ(sparkles(album), expected) << open.size() << " open";
        for (int id : open) {
            // The ".png" belongs to the search: without it, "card_1" would also be found in the
            // picture of card 11.
            EXPECT_NE(pictureOf(slot(album, id)).find("card_" + std::to_string(id) + ".png"), std::string::npos);
        }
        // Otherwise the next openAlbum() could return this album with its old cards.
        album->removeFromParent();
    }
}

TEST_F(CollectionTest, AnOpenCardEnlargesAndTapsWhileItGoesBackAreIgnored) {
    openCards({2});
    CollectionView* album = openAlbum();
    eng::Node* card = slot(album, 2);
    eng::Node* ui = album->getUINode();
    tapOn(card);
    // What grows is a separate node called "selectView"; the card itself stays in its slot, hidden
    // until the copy is back.
    eng::Node* copy = ui->getChildByName("selectView");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(ui->getChildByName("huiceng"), nullptr);
    EXPECT_FALSE(card->isVisible());
    // Long enough for the enlarging to finish, so the checks below see its end values.
    advance(0.6);
    EXPECT_FLOAT_EQ(copy->getPositionX(), 340);
    EXPECT_FLOAT_EQ(copy->getPositionY(), 440);
    EXPECT_FLOAT_EQ(copy->getScale(), 0.6f);

    tap({10, 10});  // anywhere: the enlarged card goes back
    // Checked before any time passes, so the tap itself sets this opacity.
    EXPECT_EQ(copy->getOpacity(), 254);
    advance(0.2);
    // Kept to show further down that the copy moved on after the ignored taps.
    const eng::Vec2 halfway = copy->getPosition();
    tap({10, 10});  // ignored while it travels
    tap(centreOf(copy));
    EXPECT_EQ(ui->getChildByName("selectView"), copy);
    advance(0.1);
    EXPECT_NE(copy->getPosition(), halfway) << "the way back was interrupted";
    // With this, 0.7 seconds have passed since the tap that sent the card back, and the copy and
    // the grey layer must both be gone.
    advance(0.4);
    EXPECT_EQ(ui->getChildByName("selectView"), nullptr);
    EXPECT_EQ(ui->getChildByName("huiceng"), nullptr);
    EXPECT_TRUE(card->isVisible());
    // The album must also let go of the card it had chosen, not just remove the copy.
    EXPECT_EQ(album->getClickNode(), nullptr);
}

// --- trophies --------------------------------------------------------------------------------

TEST_F(CollectionTest, OpeningAnOpenTrophyNeitherAnnouncesNorWrites) {
    // The first call opens the trophy and saves it; the second call further down is the one under
    // test.
    trophies()->onOpenTrophy(2);
    EXPECT_TRUE(storedBool("trophy2_open"));
    // Cleared so that a second announcement would show as a value other than 0.
    trophies()->setNewOpenTrophy(0);
    // Index 1 is trophy 2. The store still holds the 0 of the first save, so if the second call
    // saved again, 55 would turn up there.
    trophies()->getTrophies()[1].x = 55;  // changed in memory only
    trophies()->onOpenTrophy(2);
    EXPECT_EQ(trophies()->getNewOpenTrophy(), 0);
    EXPECT_EQ(storedInt("trophy2_x"), 0) << "opening an open trophy wrote the saved state";
}

TEST_F(CollectionTest, TheShelfPutsTrophiesWhereTheyWereLeftAndStoresADropOnlyOnRelease) {
    trophies()->getTrophies()[0].open = true;                 // never placed: (0, 0)
    // The fields are id, x, y and open; the id has to match the index plus one.
    trophies()->getTrophies()[2] = TROPHY_TYPE{3, 120, 200, true};
    open(SCENE_TROPHY);
    advance(0.5);  // the top bar takes every touch while it folds after the switch
    TrophyView* shelf = shown<TrophyView>();
    ASSERT_NE(shelf, nullptr);
    eng::Node* first = shelf->getUINode()->getChildByTag(1);
    eng::Node* third = nullptr;
    for (eng::Node* child : shelf->getUINode()->getChildren()) {
        if (child->getName() == "jiangbei" && child->getTag() == 3) third = child;
        if (child->getName() == "jiangbei" && child->getTag() == 1) first = child;
        if (child->getName() == "jiangbeihui") {
            // Exactly one state shows the grey picture: visible while the trophy is closed, hidden
            // once it is open.
            EXPECT_EQ(child->isVisible(), !trophies()->getTrophy(child->getTag()).open);
        }
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->getPosition(), (eng::Vec2{120, 200}));
    const TROPHY_TYPE placed = trophies()->getTrophy(1);
    // The node's position is cut to whole numbers before comparing, because the record holds ints.
    EXPECT_EQ(placed.x, int(first->getPositionX())) << "a trophy never placed stores its file position";
    EXPECT_EQ(storedInt("trophy1_x"), placed.x);
    EXPECT_NE(effect("move_head"), nullptr) << "trophy 1 shows the dragging hand on its first visit";

    const eng::Vec2 from = centreOf(first);
    // The touch is sent phase by phase so that the hint and the record can be checked between
    // press, move and release.
    finger_.begin(1, from);
    director().dispatchTouch(eng::TouchPhase::Began, &finger_);
    EXPECT_EQ(effect("move_head"), nullptr) << "touching an open trophy ends the hint";
    finger_.moveTo(from + eng::Vec2{40, -30});
    director().dispatchTouch(eng::TouchPhase::Moved, &finger_);
    // The node follows the finger, but the record keeps the old place until the finger lifts.
    EXPECT_EQ(trophies()->getTrophy(1).x, placed.x) << "stored before the release";
    director().dispatchTouch(eng::TouchPhase::Ended, &finger_);
    EXPECT_EQ(storedInt("trophy1_x"), int(first->getPositionX()));
    // Guards against a drop that stores the starting place again, which the line above would miss
    // if the node hadn't moved.
    EXPECT_NE(storedInt("trophy1_x"), placed.x);

    // A second drag cut short by leaving the shelf: the trophy keeps the place it was left at.
    const int left = storedInt("trophy1_x");
    press(centreOf(first));
    moveTo(centreOf(first) + eng::Vec2{60, 0});
    // The scene changes while the finger is still down, so the shelf gets no release for this
    // drag.
    MivoScreenManager::getInstance()->changeScene(SCENE_MAP, true);
    EXPECT_EQ(storedInt("trophy1_x"), left) << "a drag cut short stored its spot";
    EXPECT_EQ(trophies()->getTrophy(1).x, left);
}

TEST_F(CollectionTest, ATrophyStaysWithinTheWindowWhereverItIsDraggedOrWasStored) {
    trophies()->getTrophies()[0] = TROPHY_TYPE{1, 300, 400, true};
    trophies()->getTrophies()[1] = TROPHY_TYPE{2, 120, 50000, true};  // left on a much taller screen
    open(SCENE_TROPHY);
    advance(0.5);
    TrophyView* shelf = shown<TrophyView>();
    ASSERT_NE(shelf, nullptr);
    const eng::Size win = director().getWinSize();
    // The centre is what counts, not the whole box: a trophy may stick out over the edge and still
    // have a point to grab.
    auto onScreen = [&](const eng::Node* trophy) {
        const eng::Vec2 c = centreOf(trophy);
        return c.x >= 0 && c.x <= win.width && c.y >= 0 && c.y <= win.height;
    };
    eng::Node* first = nullptr;
    eng::Node* second = nullptr;
    for (eng::Node* child : shelf->getUINode()->getChildren()) {
        if (child->getName() != "jiangbei") continue;
        if (child->getTag() == 1) first = child;
        if (child->getTag() == 2) second = child;
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Checked before any touch, so the correction has to come from opening the shelf, not from
    // dragging.
    EXPECT_TRUE(onScreen(second)) << "a stored place past the window's edge is brought back ";

    const eng::Vec2 from = centreOf(first);
    press(from);
    // A full window height upwards takes the finger past the top from any starting point on
    // screen; the next move also leaves by the right edge.
    moveTo(from + eng::Vec2{0, win.height});  // far past the top edge
    moveTo(from + eng::Vec2{win.width, win.height});
    release();
    EXPECT_TRUE(onScreen(first)) << "a trophy dragged off the window can be grabbed again";
    // What is stored is the place the trophy was held at, not the finger's point outside the
    // window.
    EXPECT_EQ(storedInt("trophy1_x"), int(first->getPositionX()));
    EXPECT_EQ(storedInt("trophy1_y"), int(first->getPositionY()));
}

TEST_F(CollectionTest, WithNoTrophyOpenTheShelfIsGreyTakesNoTouchAndShowsNoHint) {
    open(SCENE_TROPHY);
    TrophyView* shelf = shown<TrophyView>();
    ASSERT_NE(shelf, nullptr);
    int grey = 0;
    for (eng::Node* child : shelf->getUINode()->getChildren()) {
        if (child->getName() == "jiangbei") {
            EXPECT_FALSE(child->isVisible());
            // A separate touch is handed straight to the shelf, so the return value shows whether
            // it would claim the touch at the spot of a hidden trophy.
            eng::Touch touch;
            touch.begin(3, centreOf(child));
            EXPECT_FALSE(shelf->onTouchBegan(&touch, nullptr));
        }
        // The comparison adds 1 for each visible grey picture.
        grey += child->getName() == "jiangbeihui" && child->isVisible();
    }
    EXPECT_EQ(grey, 5);
    EXPECT_EQ(effect("move_head"), nullptr);
}

// --- earning ---------------------------------------------------------------------------------

struct EarningCase {
    // Names the row; RowName() is passed as the name generator of the suite.
    const char* name;
    std::vector<int> openBefore;
    int expectedCard;   // 0: none
    // Rows that leave this out start counting from 0.
    int savedUses = 0;  // as read from the store
};

class EarningTest : public CollectionTest, public ::testing::WithParamInterface<EarningCase> {};

TEST_P(EarningTest, EveryFifteenthUseOpensTheNextClosedCardInIdOrder) {
    const EarningCase& c = GetParam();
    for (COLLECT_TYPE& card : cards()->getCollects()) card.open = false;
    openCards(c.openBefore);
    // Set after the cards, so the row alone decides where the count starts.
    cards()->setUseCount(c.savedUses);
    // Starting at 1 with "<" makes one use fewer than a card costs, so the single call after the
    // loop is the one that must open it.
    for (int use = 1; use < CollectionManager::kUsesPerCard; ++use) cards()->onOpenCollect();
    EXPECT_EQ(cards()->getOpenCount(), int(c.openBefore.size())) << "opened before the 15th use";
    cards()->onOpenCollect();
    auto* popup = dynamic_cast<CollectOpenView*>(effect("CollectOpenView"));
    // With all cards open there is no record to look at, so the row ends after checking that no
    // pop-up came.
    if (c.expectedCard == 0) {
        EXPECT_EQ(popup, nullptr);
        return;
    }
    EXPECT_TRUE(cards()->getCollect(c.expectedCard).open);
    // openCards() changes memory only and nothing here asks for a save, so the flag must come from
    // the opening itself.
    EXPECT_TRUE(storedBool("collection" + std::to_string(c.expectedCard) + "_open")) << "saved at once";
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getCardId(), c.expectedCard);
}

// Cards 1 and 3 open must give 2, the lowest gap, not 4. The last row starts at 15 * 143165576 =
// 2147483640, a multiple of 15 just 7 below the largest 32-bit int: the count would pass that
// limit on the 8th use, yet the card must still come with the 15th.
INSTANTIATE_TEST_SUITE_P(Cards, EarningTest,
                         ::testing::Values(EarningCase{"noneOpen", {}, 1}, EarningCase{"oneAndTwoOpen", {1, 2}, 3},
                                           EarningCase{"oneAndThreeOpen", {1, 3}, 2},
                                           EarningCase{"allOpen", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0},
                                           // A damaged count near the top of an int.
                                           EarningCase{"damagedCount", {}, 1, 15 * 143165576}),
                         tessaluna::testing::RowName());

TEST_F(CollectionTest, TheNewCardPopUpFliesToTheCollectButtonAndLeavesWithItsSound) {
    // One use short of a card, so the next call opens it.
    cards()->setUseCount(CollectionManager::kUsesPerCard - 1);
    cards()->onOpenCollect();
    ASSERT_NE(effect("CollectOpenView"), nullptr);
    // A tenth of a second past the showing time, so the flight has begun and its sound has been
    // played once.
    advance(CollectOpenView::kShowSeconds + 0.1);
    EXPECT_EQ(audio().countEffectsPlayed("lizilingling.mp3"), 1);
    // Together with the extra tenth above, this ends just after the flight does.
    advance(CollectOpenView::kFlightSeconds);
    EXPECT_EQ(effect("CollectOpenView"), nullptr);
    // The pop-up being gone is not enough: a looping effect has to be stopped separately, or it
    // would outlast it.
    EXPECT_TRUE(MivoSoundManager::getInstance()->getLoopEffects().empty()) << "the flight's loop kept playing";
}

TEST_F(CollectionTest, NextOnAnUntouchedStepEarnsNothingAndAGoalMetIsAnnouncedWhenTheStepEnds) {
    MivoButtonLayer& bar = *MivoButtonLayer::getInstance();
    open(SCENE_MASK);
    bar.onNext(nullptr);
    // Time for the step to end and for the scene switch after it. The same wait is used for the
    // last run, so the two can be compared.
    advance(3.1 + 1.5);
    EXPECT_EQ(scene(), SCENE_MAP) << "an untouched spa earns no trophy";
    EXPECT_FALSE(trophies()->getTrophy(1).open);

    open(SCENE_MASK);
    // Meeting the goal opens and saves the trophy at once, along with the next map flag; just the
    // announcement waits for the step to end.
    game().rewards().onGoalMet(STATION_SPA);
    EXPECT_TRUE(trophies()->getTrophy(1).open);
    EXPECT_TRUE(storedBool("trophy1_open"));
    EXPECT_TRUE(storedBool("map2_open")) << "the next station's flag opens with it";
    EXPECT_EQ(effect("TrophyOpenView"), nullptr) << "announced when the step ends, not before";
    bar.onNext(nullptr);
    advance(3.1);
    // The step has ended, but the switch is held back while the pop-up is up.
    EXPECT_EQ(scene(), SCENE_MASK) << "the map switch goes ahead of the announcement";
    EXPECT_NE(effect("TrophyOpenView"), nullptr);
    // After an announcement the game goes to the shelf, not to the map as in the run without a
    // trophy.
    advance(TrophyOpenView::kAnnouncementSeconds + 1.5);
    EXPECT_EQ(scene(), SCENE_TROPHY);

    // The same goal again, with trophy 1 already open: nothing new is noted, so the step ends on
    // the map.
    open(SCENE_MASK);
    game().rewards().onGoalMet(STATION_SPA);
    EXPECT_EQ(trophies()->getNewOpenTrophy(), 0) << "an open trophy is announced again";
    bar.onNext(nullptr);
    advance(3.1 + 1.5);
    EXPECT_EQ(scene(), SCENE_MAP);
}

}  // namespace
}  // namespace collection::testing
