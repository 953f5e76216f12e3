// The icon list: taps select and apply, locked icons offer the unlock, icons are pulled out of
// a droppable list, and the list slides in and out of its side of the window.
#include <gtest/gtest.h>

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "state/mivo_data.h"
#include "state/mivo_lock_manager.h"
#include "toolkit/mivo_list_icon_view.h"
#include "toolkit/mivo_list_view.h"
#include "tests/support/row_names.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace tessaluna::testing {
namespace {

// A list icon that counts its onClick calls and tells from the tint of its "icon" child whether it
// is greyed.
class TestIcon : public MivoListIconView {
public:
    static TestIcon* create() { return eng::make<TestIcon>(); }
    void onClick() override { ++clicks; }
    bool isGrey() const { return getChildByName("icon")->getColor() == eng::Color3B{166, 166, 166}; }
    int clicks = 0;
};

// A list whose frame comes from frame_list.csb, which ListTest::SetUp writes, so it only works
// inside that fixture.
class TestList : public MivoListView {
public:
    static TestList* create() { return eng::make<TestList>(); }
    void onRun() override {
        setUINode(MivoReaderManager::getNodeFromStudio("frame_list.csb", ALIGN_RIGHT_CENTER, SCALE_SMALL));
        addChild(getUINode());
    }
};

// Writes the pictures and the scene the lists load, and builds a four-icon list that has finished
// sliding in, so tests can press icons at the places they read.
class ListTest : public ToolkitTest {
protected:
    static constexpr float kScale = 0.703125f;  // small scale of a 540 x 960 window
    static constexpr float kFrameWidth = 220;

    void SetUp() override {
        ToolkitTest::SetUp();
        setWindow(540, 960);
        writePicture("list/frame.png", int(kFrameWidth), 820);
        writePicture("list/small.png", 50, 50);
        for (int n = 0; n < 4; ++n) writePicture("list/toufa" + std::to_string(n) + ".png", 80, 80);
        writeScene("frame_list.csb", sprite("bg", -1, "list/frame.png", 650, 512) + "," +
                                         node("quyu", 560, 162, "", R"("size": [180, 700])"));
    }

    /// The list of the dress-up hair icons 0 to 3 (2 is locked), shown as a step shows it.
    TestList* showList(bool droped) {
        // The icons are added in the order of their numbers, so icon(list, n) finds icon n by its
        // index.
        TestList* list = show(TestList::create());
        std::vector<MivoListIconView*> made;
        for (int n = 0; n < 4; ++n) {
            TestIcon* icon = TestIcon::create();
            icon->retain();
            icon->setIconNum(n);
            icon->setIconStyle(1);
            icon->setListView(list);
            icon->setIconName("toufa");
            icon->addFile("list/toufa" + std::to_string(n) + ".png");
            made.push_back(icon);
        }
        list->addIconView(made, LIST_VERTICAL);
        list->setIsDroped(droped);
        list->onListVisible(true);
        list->onRunEndSlideStart();
        // Outlasts the slide in, which is over within 0.55 s; centres read earlier could belong to
        // a moving list.
        advance(0.6);
        return list;
    }
    // The cast holds because showList() puts nothing but TestIcons in the list.
    static TestIcon* icon(TestList* list, int n) { return static_cast<TestIcon*>(list->getIcons()[size_t(n)]); }
    static eng::Vec2 centreOf(eng::Node* node) {
        // Half the size in the node's own units; the conversion to world space then applies the
        // list's scale and position.
        const eng::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
};

TEST_F(ListTest, ATapSelectsGreysAndAppliesOnlyThatIcon) {
    TestList* list = showList(false);
    ASSERT_EQ(list->getIcons().size(), 4u);
    tap(centreOf(icon(list, 1)));
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(icon(list, n)->clicks, n == 1 ? 1 : 0) << n;
        EXPECT_EQ(icon(list, n)->isGrey(), n == 1) << n;
    }
    // A second tap shows that the selection moves: icon 1 gets its colour back and icon 3 turns
    // grey.
    tap(centreOf(icon(list, 3)));
    EXPECT_FALSE(icon(list, 1)->isGrey());
    EXPECT_TRUE(icon(list, 3)->isGrey());
    EXPECT_EQ(icon(list, 3)->clicks, 1);
}

TEST_F(ListTest, ALockedIconOffersTheUnlockAndChangesNoColour) {
    MivoData::getInstance()->setRewardVideoSuccess(true);
    TestList* list = showList(false);
    TestIcon* locked = icon(list, 2);
    ASSERT_TRUE(locked->getIsLock());
    EXPECT_NE(locked->getChildByName("lock_ad_buy"), nullptr);
    // Selects an ordinary icon first, so that the tap on the locked one has a selection it could
    // disturb; icon 1 must still be the only grey one at the end.
    tap(centreOf(icon(list, 1)));

    tap(centreOf(locked));
    EXPECT_EQ(MivoLockManager::getInstance()->getOpenLock(), locked);
    EXPECT_EQ(locked->clicks, 0);
    for (int n = 0; n < 4; ++n) EXPECT_EQ(icon(list, n)->isGrey(), n == 1) << n;
}

// One sideways pull: `dx` is the finger's whole horizontal travel, negative to the left, and
// `drags` says whether a copy must appear on the effect layer.
struct PullCase {
    const char* name;
    bool droped;
    int iconNum;
    float dx;
    bool drags;
};

class SidewaysPullTest : public ListTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(SidewaysPullTest, OfMoreThanSixtyDragsAnIconOutOfADroppableList) {
    const PullCase& c = GetParam();
    TestList* list = showList(c.droped);
    TestIcon* dragged = icon(list, c.iconNum);
    const eng::Vec2 start = centreOf(dragged);
    press(start);
    // The pull is made in two equal moves. For -61 each is 30.5, below the limit on its own, so
    // the case passes only if the distance is counted from the press and not from move to move.
    drag(start + eng::Vec2(c.dx / 2, 0));
    drag(start + eng::Vec2(c.dx, 0));
    EXPECT_EQ(dropViewOnLayer() != nullptr, c.drags);
    // These cases end here, with the finger lifted; the steps below need a copy on the layer.
    if (!c.drags) {
        lift();
        EXPECT_EQ(dragged->clicks, 0);  // the move was the table's: no tap either
        return;
    }
    EXPECT_FALSE(dragged->isVisible());
    drag(eng::Vec2(30, 30));
    EXPECT_EQ(dropViewOnLayer()->getPosition(), eng::Vec2(30, 30));
    // Far from where the icon was pulled out: the click counts wherever the finger lets go.
    lift(eng::Vec2(20, 900));  // anywhere
    EXPECT_EQ(dragged->clicks, 1);
    EXPECT_TRUE(dragged->isGrey());
    ASSERT_NE(dropViewOnLayer(), nullptr);
    EXPECT_FALSE(dropViewOnLayer()->isVisible());  // the copy flies back hidden
    advance(0.35);
    EXPECT_EQ(dropViewOnLayer(), nullptr);
    EXPECT_TRUE(dragged->isVisible());
}

// The first three rows sit on both sides of the limit: 61 drags either way, exactly 60 does not.
// The last two pull 200, far beyond it, so only the lock or the list's own setting can hold the
// icon back.
INSTANTIATE_TEST_SUITE_P(Pulls, SidewaysPullTest,
                         ::testing::Values(PullCase{"leftPast60", true, 1, -61, true},
                                           PullCase{"rightPast60", true, 3, 61, true},
                                           PullCase{"leftBy60", true, 1, -60, false},
                                           PullCase{"lockedIcon", true, 2, -200, false},
                                           PullCase{"listNotDroppable", false, 1, -200, false}),
                         tessaluna::testing::RowName());

// The first pull is a real drag of icon 1, so the list has had a dragged icon by the time the
// empty space is pulled. The second pull must not bring that icon out again or click it.
TEST_F(ListTest, APullFromEmptyListSpaceDragsNothingEvenAfterADrag) {
    TestList* list = showList(true);
    const eng::Vec2 start = centreOf(icon(list, 1));
    press(start);
    drag(start + eng::Vec2(-100, 0));
    lift();
    advance(0.35);
    ASSERT_EQ(icon(list, 1)->clicks, 1);

    // Below the last of the four icons the table is empty.
    const eng::Vec2 empty = centreOf(icon(list, 3)) - eng::Vec2(0, 150 * kScale);
    // 150 units at the window's scale are about 105 points, taken off y because y points up.
    press(empty);
    drag(empty + eng::Vec2(-100, 0));
    EXPECT_EQ(dropViewOnLayer(), nullptr);
    lift();
    EXPECT_EQ(icon(list, 1)->clicks, 1);
}

// The checks bracket the slide: at 0.1 s the frame has not moved, at 0.55 s the list is still
// visible, and at 0.62 s it is hidden with the frame at its far end.
TEST_F(ListTest, HidingSlidesTheListRightByTheFramesScaledWidthAfterATenthOfASecond) {
    TestList* list = showList(false);
    eng::Node* frame = list->getUINode();
    const eng::Vec2 home = frame->getPosition();

    list->onListVisible(false);
    advance(0.1);
    EXPECT_EQ(frame->getPosition(), home);
    advance(0.45);
    EXPECT_TRUE(list->isVisible());
    advance(0.07);
    // 220 * 0.703125 = 154.6875 points to the right of home.
    EXPECT_NEAR(frame->getPositionX(), home.x + kFrameWidth * kScale, 1e-3);
    EXPECT_FLOAT_EQ(frame->getPositionY(), home.y);
    EXPECT_FALSE(list->isVisible());

    // Showing makes the list visible at once, before the frame has slid back.
    list->onListVisible(true);
    EXPECT_TRUE(list->isVisible());
    advance(0.55);
    EXPECT_EQ(frame->getPosition(), home);
}

// The small icon is only 64 wide, so its cell is raised to 100. In a horizontal list the length is
// the width; the 700 equals the height of the scene's "quyu" node.
TEST_F(ListTest, CellsAreAtLeastAHundredUnitsLong) {
    TestList* list = show(TestList::create());
    TestIcon* small = TestIcon::create();
    small->retain();
    small->addFile("list/small.png");  // 64 x 64 with its margin
    list->addIconView({small}, LIST_HORIZONTAL);
    eng::TableView* table = list->getTableView();
    EXPECT_EQ(list->tableCellSizeForIndex(table, 0), eng::Size(100, 700));
    list->addIconView({}, LIST_VERTICAL);  // drops the icon
    // Asks for the table afresh, so the check does not rely on addIconView keeping the earlier
    // one.
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTableView()), 0);
}

}  // namespace
}  // namespace tessaluna::testing
