// The wardrobe on the demo package: what the girl wears at set-up, the category buttons and
// their lists, icons by tap and by pull-out, icon 0, the bar lowered for shoes and socks, and
// which figure each page shows.
#include <gtest/gtest.h>

#include "app/dragon_bones_view.h"
#include "app/mivo_button_layer.h"
#include "app/mivo_ui_layer.h"
#include "tests/dress/dress_fixture.h"
#include "engine/media/sprite.h"
#include "engine/render/render_texture.h"
#include "state/mivo_data.h"
#include "steps/dress/dress_lists.h"
#include "steps/dress/dress_tool_view.h"
#include "steps/dress/dress_view.h"
#include "toolkit/mivo_effect_layer.h"

namespace dress::testing {
namespace {

// Drives the wardrobe scene of a launched game with taps and page turns, then compares the stored
// outfit in MivoData with what hangs in the dress-up holders. SetUp opens the scene, and the
// helpers look the live view up again at each call, so they still work after a test reopens the
// scene. A tapped icon changes the record at once, but its item is drawn when the flight lands, so
// the waits between taps and checks are part of what is tested.
class DressViewTest : public DressTest {
protected:
    void SetUp() override {
        DressTest::SetUp();
        open(SCENE_DRESS);
        // A fatal failure here keeps the test body from running, which matters because bar, list
        // and holder dereference wardrobe without a null check.
        ASSERT_NE(wardrobe(), nullptr);
    }
    static DressView* wardrobe() { return current<DressView>(); }
    static DressToolView* bar() { return wardrobe()->getToolView(); }
    static DressListView* list() { return wardrobe()->getDressList(); }
    static MivoData& data() { return *MivoData::getInstance(); }
    static eng::Node* barPart(const char* name) { return bar()->getUINode()->getChildByName(name); }
    static eng::Node* page(int n) { return barPart("tool")->getChildByName("tool" + std::to_string(n)); }
    // Searches the direct children of the pages in order and returns the first match, or null when
    // no page holds the name. Parts beside the pages, such as the up button, need barPart.
    static eng::Node* button(const std::string& name) {
        for (eng::Node* p : barPart("tool")->getChildren()) {
            if (eng::Node* found = p->getChildByName(name)) return found;
        }
        return nullptr;
    }
    // The page number has to be set before onInitPage, which acts on it. The 0.6 s let the change
    // of figure finish.
    static void turnTo(int n) {
        bar()->setCurrentPage(n);
        bar()->onInitPage(true);
        advance(0.6);
    }
    /// Taps a category button, turning to its page first.
    void tapCategory(const std::string& name) {
        eng::Node* b = button(name);
        ASSERT_NE(b, nullptr) << name;
        // The page number is read from the parent's name after its first four letters: tool3 gives
        // 3. A name without digits there would make std::stoi throw.
        const int n = std::stoi(b->getParent()->getName().substr(4));
        if (bar()->getCurrentPage() != n) turnTo(n);
        tap(centreOf(b));
        advance(0.6);  // the list has slid in
    }
    /// Taps icon k of the open list and lets its flight land.
    void tapIcon(int k) {
        ASSERT_LT(size_t(k), list()->getIcons().size());
        tap(centreOf(list()->getIcons()[size_t(k)]));
        advance(0.7);
    }
    static eng::Node* holder(DressUpSlot slot) { return wardrobe()->getDressUpHolder(slot); }
    /// What a holder shows: the picture's file, "skeleton", or "" when it is empty.
    static std::string worn(DressUpSlot slot) {
        // The first child stands for the whole holder. A missing holder reads like an empty one,
        // and a child that is neither skeleton nor sprite gives a question mark, which matches no
        // expected value.
        eng::Node* h = holder(slot);
        if (!h || h->getChildren().empty()) return "";
        eng::Node* item = h->getChildren().front();
        if (dynamic_cast<DragonBonesView*>(item)) return "skeleton";
        auto* sprite = dynamic_cast<eng::Sprite*>(item);
        return sprite ? sprite->getTextureFile() : "?";
    }
};

TEST_F(DressViewTest, OpensOnTheHalfBodyWearingTheStoredOutfitButNoAccessories) {
    EXPECT_EQ(DressView::getInstance(), wardrobe());
    // The figures are swapped by scale, 0 for the hidden one and 1 for the shown one, so both stay
    // in the tree and can be looked up.
    EXPECT_FLOAT_EQ(wardrobe()->findFigure("role")->getScaleX(), 0.0f);
    EXPECT_FLOAT_EQ(wardrobe()->findFigure("banshen")->getScaleX(), 1.0f);
    EXPECT_FALSE(list()->isVisible());
    EXPECT_EQ(worn(DressUpSlot::HalfHair), "skeleton") << "hair 1 is skeletal";
    EXPECT_EQ(worn(DressUpSlot::Dress), "skeleton") << "dress 1 is skeletal";
    EXPECT_EQ(worn(DressUpSlot::Shoes), "3/1/xie1.png");
    EXPECT_EQ(worn(DressUpSlot::Top), "");
    EXPECT_NE(wardrobe()->findFigure("banshen")->getChildByName("face")->getChildByName("lian"), nullptr)
        << "without a makeup visit the studio face stays";

    // Earrings chosen on an earlier visit stay in the record but are not worn until picked again.
    data().setErHuan(3);
    open(SCENE_DRESS);
    EXPECT_EQ(worn(DressUpSlot::HalfEarrings), "");
    EXPECT_EQ(data().getErHuan(), 3);
}

TEST_F(DressViewTest, BothFiguresWearTheFaceMadeUpInTheSalon) {
    open(SCENE_MAKEUP);
    open(SCENE_DRESS);  // leaving the salon stores its face
    const SavedFaces& record = game().savedFaces();
    ASSERT_NE(record.getSaveFace(), nullptr);
    eng::Node* half = wardrobe()->findFigure("banshen")->getChildByName("face");
    eng::Node* full = wardrobe()->findFigure("quanshen")->getChildByName("face");
    // One child means the capture replaced the studio face instead of lying on top of it. Each
    // figure wears a capture node of its own.
    ASSERT_EQ(half->getChildrenCount(), 1u);
    ASSERT_EQ(full->getChildrenCount(), 1u);
    EXPECT_EQ(half->getChildren().front(), static_cast<eng::Node*>(record.getSaveFace()));
    EXPECT_EQ(full->getChildren().front(), static_cast<eng::Node*>(record.getSaveFace2()));
    EXPECT_EQ(half->getChildByName("lian"), nullptr) << "the studio face made way";
}

TEST_F(DressViewTest, EachCategoryButtonOpensItsDraggableListWithItsItemCount) {
    // The item count includes icon 0, so the 9 hair icons are numbered 0 to 8 and the last one
    // must report 8.
    struct Case { const char* button; int kind; size_t items; const char* firstIcon; };
    for (const Case& c : {Case{"toufa", DRESS_LIST_TOUFA, 9, "3/2/toufa_ui0.png"},
                          Case{"lianyiqun", DRESS_LIST_LIANYIQUN, 11, "3/2/quanshen_ui0.png"},
                          Case{"shangyi", DRESS_LIST_SHANGYI, 11, "3/2/shangyi_ui0.png"},
                          Case{"yanjing", DRESS_LIST_YANJING, 9, "3/2/yanjing_ui0.png"},
                          Case{"wazi", DRESS_LIST_WAZI, 9, "3/2/wazi_ui0.png"}}) {
        audio().clearCalls();
        tapCategory(c.button);
        ASSERT_TRUE(list()->isVisible()) << c.button;
        ASSERT_EQ(list()->getIcons().size(), c.items) << c.button;
        EXPECT_TRUE(list()->getIsDroped());
        const MivoListIconView* last = list()->getIcons().back();
        EXPECT_EQ(last->getIconNum(), int(c.items) - 1);
        EXPECT_EQ(last->getIconStyle(), c.kind);
        EXPECT_EQ(list()->getIcons().front()->getFileName(), c.firstIcon);
        EXPECT_GE(audio().countEffectsPlayed("click_btn.mp3"), 2) << "the bar's click and the category's";
    }
    for (int kind : {2, 6, 99}) {  // kinds no button opens
        // The first call follows the socks list with its 9 icons, so an unknown kind must empty
        // the list, not merely add nothing.
        wardrobe()->onAddList(kind);
        EXPECT_TRUE(list()->getIcons().empty()) << kind;
        EXPECT_FALSE(list()->getIsDroped()) << kind;
    }
}

TEST_F(DressViewTest, ATopFliesInTakesTheDressOffAndPutsBottomOneOnAndDressIconZeroPutsDressOneBack) {
    turnTo(2);
    tapCategory("shangyi");
    // Tapped directly instead of through tapIcon, whose 0.7 s wait would already let the flight
    // land. After two frames the record has changed while the holder is still empty.
    tap(centreOf(list()->getIcons()[3]));
    frames(2);
    EXPECT_EQ(data().getShangYi(), 3) << "written at once";
    EXPECT_EQ(worn(DressUpSlot::Top), "") << "drawn when the flight lands";
    advance(0.7);
    EXPECT_EQ(worn(DressUpSlot::Top), "3/1/shangyi3.png");
    // Top 3 takes dress 1 off and, with no bottom chosen, sets the bottom to 1. Bottom 1 is
    // skeletal, so no picture file is expected for it.
    EXPECT_EQ(data().getLianYiQun(), 0);
    EXPECT_EQ(worn(DressUpSlot::Dress), "");
    EXPECT_EQ(data().getXiaYi(), 1);
    EXPECT_EQ(worn(DressUpSlot::Bottom), "skeleton");

    tapCategory("lianyiqun");
    tapIcon(0);
    EXPECT_EQ(data().getLianYiQun(), 1) << "icon 0 dresses her in dress 1, it never undresses her";
    EXPECT_EQ(worn(DressUpSlot::Dress), "skeleton");
    EXPECT_EQ(data().getShangYi(), 0);
    EXPECT_EQ(data().getXiaYi(), 0);
}

TEST_F(DressViewTest, EarringsIconZeroTakesThemOffAndHeadItemsReachTheFullFigureAtTheNextPageChange) {
    tapCategory("erhuan");
    tapIcon(2);
    EXPECT_EQ(data().getErHuan(), 0) << "earrings 2 are locked: the unlock is offered instead";
    EXPECT_EQ(worn(DressUpSlot::HalfEarrings), "");
    ASSERT_FALSE(MivoUiLayer::getInstance()->getChildren().empty()) << "the unlock dialog";
    MivoUiLayer::getInstance()->removeAllChildren();
    tapIcon(3);
    EXPECT_EQ(worn(DressUpSlot::HalfEarrings), "3/1/b_erhuan3.png");
    EXPECT_EQ(worn(DressUpSlot::FullEarrings), "") << "the full figure waits for the page change";

    turnTo(2);
    EXPECT_FLOAT_EQ(wardrobe()->findFigure("role")->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(wardrobe()->findFigure("banshen")->getScaleX(), 0.0f);
    EXPECT_FALSE(list()->isVisible()) << "a page change hides the list";
    EXPECT_EQ(worn(DressUpSlot::FullEarrings), "3/1/erhuan3.png");
    EXPECT_EQ(worn(DressUpSlot::FullHair), "skeleton");

    // From page 2 to 3 the full figure is already shown: nothing is redrawn.
    eng::Node* earrings = holder(DressUpSlot::FullEarrings)->getChildren().front();
    turnTo(3);
    EXPECT_EQ(holder(DressUpSlot::FullEarrings)->getChildren().front(), earrings);

    turnTo(1);
    EXPECT_FLOAT_EQ(wardrobe()->findFigure("banshen")->getScaleX(), 1.0f);
    tapCategory("erhuan");
    // For earrings 0 means none, unlike dresses, where icon 0 stores dress 1.
    tapIcon(0);
    EXPECT_EQ(data().getErHuan(), 0);
    EXPECT_EQ(worn(DressUpSlot::HalfEarrings), "");
}

TEST_F(DressViewTest, AnIconPulledOutOfTheListAndDroppedOnTheGirlDressesHer) {
    turnTo(2);
    tapCategory("shouchi");
    const eng::Vec2 at = centreOf(list()->getIcons()[3]);
    press(at);
    // The pull is made in two moves to the left, ending 40 and then 120 points from the icon's
    // centre; after the second the copy must exist.
    moveTo(at - eng::Vec2(40, 0));
    moveTo(at - eng::Vec2(120, 0));  // past the pull
    frames(1);
    ASSERT_NE(list()->getDropingView(), nullptr) << "the copy follows the finger";
    moveTo({300, 500});
    release();
    advance(0.7);
    EXPECT_EQ(data().getShouChi(), 3);
    EXPECT_EQ(worn(DressUpSlot::HandItem), "3/1/shouchi3.png");
    advance(0.3);
    EXPECT_TRUE(list()->getIcons()[3]->isVisible()) << "the copy flew back and the icon shows again";
}

TEST_F(DressViewTest, ShoesLowerTheBarOnceAndUpBringsItBack) {
    tapCategory("xie");
    EXPECT_TRUE(list()->isVisible()) << "the shoe list opens as usual";
    EXPECT_TRUE(bar()->getIsLowered());
    EXPECT_FLOAT_EQ(page(3)->getPositionY(), -500.0f);
    EXPECT_FLOAT_EQ(barPart("bg")->getPositionY(), -500.0f);
    eng::Node* up = barPart("up");
    EXPECT_EQ(up->getOpacity(), 255);
    const float rest = 1.0f;  // the file's scale: the pulse breathes between 0.9 and 1 of it

    // Shoes again while lowered: the bar stays where it is and "up" keeps one pulse.
    for (int i = 0; i < 3; ++i) {
        // onToolClick works on the node given to setClickNode, so that node must be set first and
        // the sender can be null.
        bar()->setClickNode(button("xie"));
        bar()->onToolClick(nullptr);
        advance(0.73);
    }
    EXPECT_FLOAT_EQ(page(3)->getPositionY(), -500.0f);
    float smallest = 10, largest = 0;
    // The scale is sampled frame by frame, because a single reading would hit an arbitrary point
    // of the pulse. Pulses piled on each other could push the range away from 0.9 to 1.
    for (int frame = 0; frame < 90; ++frame) {
        frames(1);
        smallest = std::min(smallest, up->getScaleX());
        largest = std::max(largest, up->getScaleX());
    }
    EXPECT_NEAR(smallest, 0.9f * rest, 0.01f);
    EXPECT_NEAR(largest, rest, 0.01f);

    bar()->setClickNode(up);
    bar()->onToolClick(nullptr);
    advance(0.6);
    EXPECT_FALSE(bar()->getIsLowered());
    EXPECT_EQ(up->getOpacity(), 1);
    EXPECT_NEAR(page(3)->getPositionY(), 0.0f, 0.01f);
    // The background rests at its own height, not at 0 like the page, so each part has to return
    // to its own starting place.
    EXPECT_NEAR(barPart("bg")->getPositionY(), 96.74f, 0.01f);
}

TEST_F(DressViewTest, AQuickTurnBackAndForthEndsOnTheFigureOfTheLastPage) {
    turnTo(2);
    // turnTo is not used for this step, as its 0.6 s would let the animation end. The next turn
    // meets a half-shrunk figure, and the earlier shrinking must not go on and leave it at 0.
    bar()->setCurrentPage(1);
    bar()->onInitPage(true);
    advance(0.2);  // the full figure is still shrinking
    turnTo(2);
    EXPECT_FLOAT_EQ(wardrobe()->findFigure("role")->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(wardrobe()->findFigure("banshen")->getScaleX(), 0.0f);
}

TEST_F(DressViewTest, NextHidesTheListAndTheWardrobeLeavesWithTheStep) {
    winEveryTrophy();  // no trophy to announce: next leads straight to the map
    tapCategory("toufa");
    MivoButtonLayer::getInstance()->onNext(nullptr);
    // The list is checked after 0.8 s, while the wardrobe is still there. Once the scene has
    // changed, list() would dereference a null view.
    advance(0.8);
    EXPECT_FALSE(list()->isVisible());
    advance(3.5);
    EXPECT_EQ(MivoScreenManager::getInstance()->getCurrentScene(), SCENE_MAP);
    EXPECT_EQ(DressView::getInstance(), nullptr);
}

}  // namespace
}  // namespace dress::testing
