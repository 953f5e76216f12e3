/*
 * Checks the table view's layout, scrolling, touches and drawing against coordinates worked out by
 * hand. Cells is both data source and delegate: the table asks it for sizes and cells, and it
 * records what it created and what the table reported back. Probe nodes inside the cells note
 * their draws, and a recording renderer keeps the corners that reach it. With the table at (100,
 * 100), world height is 100 plus the content offset plus the height in the content, so at offset
 * -100 the two heights are equal.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/renderer.h"
#include "engine/ui/table_view.h"
#include "tests/engine-ui/ui_fixture.h"

namespace eng {
namespace {

/// Records which cells draw.
class DrawProbe : public Node {
public:
    static DrawProbe* create(std::vector<int>* drawn, int idx) { return make<DrawProbe>(drawn, idx); }
    DrawProbe(std::vector<int>* drawn, int idx) : drawn_(drawn), idx_(idx) {}
    void draw(Renderer&, const DrawState&) override { drawn_->push_back(idx_); }

private:
    // A bare pointer to the test's vector, which must still exist whenever a scene holding this
    // probe is drawn.
    std::vector<int>* drawn_;
    int idx_;
};

/// Draws one white quad over its content size, as a sprite does.
class QuadProbe : public Node {
public:
    static QuadProbe* create(Size size) { return make<QuadProbe>(size); }
    explicit QuadProbe(Size size) { setContentSize(size); }
    // The corners are transformed here, before the renderer sees them, so a recording renderer
    // receives positions it can compare with world coordinates.
    void draw(Renderer& renderer, const DrawState& state) override {
        const Size s = getContentSize();
        const Vec2 corners[4] = {{0, 0}, {s.width, 0}, {0, s.height}, {s.width, s.height}};
        Vertex quad[4];
        for (int i = 0; i < 4; ++i) quad[i] = {state.transform.apply(corners[i]), {255, 255, 255, 255}, {0, 0}};
        renderer.drawQuad(nullptr, quad, BlendFunc::alpha());
    }
};

/// Keeps the corners of every triangle drawn.
class CornerRecorder final : public Renderer {
public:
    void beginFrame(Size, Color4B, bool) override {}
    void drawTriangles(const Texture2D*, const Vertex* vertices, size_t, const uint16_t* indices, size_t indexCount,
                       BlendFunc) override {
        // Corners are read through the indices, so one shared by two triangles is kept twice. That
        // does not matter to the lowest and highest values taken from them.
        for (size_t i = 0; i < indexCount; ++i) corners.push_back(vertices[indices[i]].position);
    }
    void endFrame() override {}
    std::vector<Vec2> corners;
};

/// Cells of given sizes; records what the table reports.
class Cells : public TableViewDataSource, public TableViewDelegate {
public:
    explicit Cells(std::vector<Size> cellSizes) : sizes(std::move(cellSizes)) {}

    int numberOfCellsInTableView(TableView*) override { return int(sizes.size()); }
    // The index is not checked, so it must stay below the count reported above.
    Size tableCellSizeForIndex(TableView*, int idx) override { return sizes[size_t(idx)]; }
    TableViewCell* tableCellAtIndex(TableView* table, int idx) override {
        // A cell the table still holds is handed back and not counted, so created rises only when
        // the table has none at that index.
        if (TableViewCell* live = table->cellAtIndex(idx)) return live;
        ++created;
        TableViewCell* cell = TableViewCell::create();
        cell->addChild(DrawProbe::create(&drawn, idx));
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }

    std::vector<Size> sizes;
    int created = 0;
    int scrolls = 0;
    std::vector<int> touched;
    std::vector<int> drawn;
};

class TableViewTest : public testing::UiTest {
protected:
    /// A table on stage with its view's bottom-left corner at (100, 100).
    TableView* makeTable(Cells& cells, Size view, ScrollView::Direction direction = ScrollView::Direction::Vertical) {
        TableView* table = TableView::create(&cells, view);
        table->setDelegate(&cells);
        table->setDirection(direction);
        table->setPosition(100, 100);
        stage()->addChild(table);
        return table;
    }
    // A cell's origin is its bottom-left corner, so its top-left is one cell height up.
    static Vec2 worldTopOf(TableViewCell* cell) { return cell->convertToWorldSpace({0, cell->getContentSize().height}); }
};

// Five cells 60 high in a view 200 high: the content is 300 high.
std::vector<Size> fiveRows() { return std::vector<Size>(5, Size{100, 60}); }

TEST_F(TableViewTest, AVerticalTableFillsFromTheTop) {
    Cells cells(fiveRows());
    TableView* table = makeTable(cells, {100, 200});
    EXPECT_EQ(table->numberOfCells(), 5);
    // Rows are stacked downwards from the content's top: index 0 starts at 300 - 60 = 240 and
    // index 4 at 0.
    EXPECT_EQ(table->cellRect(0), Rect(0, 240, 100, 60));
    EXPECT_EQ(table->cellRect(4), Rect(0, 0, 100, 60));
    // The lowest offset is view height minus content height, 200 - 300 = -100; there the content's
    // top meets the view's top.
    EXPECT_EQ(table->minContainerOffset(), Vec2(0, -100));
    EXPECT_EQ(table->maxContainerOffset(), Vec2(0, 0));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -100)) << "it starts showing index 0";
    EXPECT_EQ(worldTopOf(table->cellAtIndex(0)), Vec2(100, 300)) << "index 0 at the view's top";
    EXPECT_EQ(table->cellAtIndex(0)->getContentSize(), Size(100, 60));
    EXPECT_EQ(table->cellAtIndex(5), nullptr);

    table->setContentOffset(table->maxContainerOffset());
    EXPECT_EQ(table->cellAtIndex(4)->convertToWorldSpace({0, 0}), Vec2(100, 100)) << "the last cell at the bottom";
}

TEST_F(TableViewTest, AShortVerticalTableStillStartsAtTheTop) {
    Cells cells({{100, 60}, {100, 60}});
    TableView* table = makeTable(cells, {100, 200});
    // The two rows are only 120 high in a view of 200, which leaves nothing to scroll. Index 0
    // must still touch the view's top at 100 + 200 = 300 and not sit at the bottom.
    EXPECT_EQ(table->minContainerOffset(), Vec2(0, 0));
    EXPECT_EQ(worldTopOf(table->cellAtIndex(0)), Vec2(100, 300));
}

TEST_F(TableViewTest, AHorizontalTableRunsFromTheLeft) {
    Cells cells({{50, 80}, {120, 80}, {80, 80}});
    TableView* table = makeTable(cells, {100, 80}, ScrollView::Direction::Horizontal);
    EXPECT_EQ(table->cellRect(0), Rect(0, 0, 50, 80));
    EXPECT_EQ(table->cellRect(1), Rect(50, 0, 120, 80));
    EXPECT_EQ(table->cellRect(2), Rect(170, 0, 80, 80));
    // The widths add up to 50 + 120 + 80 = 250, so a view 100 wide can scroll to 100 - 250 = -150.
    EXPECT_EQ(table->minContainerOffset(), Vec2(-150, 0));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(table->cellAtIndex(1)->convertToWorldSpace({0, 0}), Vec2(150, 100));
}

TEST_F(TableViewTest, MovesToAnOffsetOverTheGivenTime) {
    Cells cells(fiveRows());
    TableView* table = makeTable(cells, {100, 200});
    // Set back to zero so that only the steps of the timed move are counted.
    cells.scrolls = 0;
    table->setContentOffsetInDuration({0, 0}, 0.5f);
    // Half a second takes 30 frames, so 15 frames cover half the way from -100 to 0.
    frames(15);
    EXPECT_NEAR(table->getContentOffset().y, -50, 1e-3);
    EXPECT_TRUE(table->isMoving());
    frames(15);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
    EXPECT_FALSE(table->isMoving());
    EXPECT_EQ(cells.scrolls, 30) << "the delegate hears every step";
}

TEST_F(TableViewTest, ATapReportsTheCellAndADragDoesNot) {
    Cells cells(fiveRows());
    TableView* table = makeTable(cells, {100, 200});
    // Cell 1 shows at world y 180..240.
    tap({150, 210});
    EXPECT_EQ(cells.touched, std::vector<int>{1});

    press({150, 210});
    move({153, 213});  // a trembling finger is still a tap
    EXPECT_EQ(table->getTouchedCell(), table->cellAtIndex(1));
    lift();
    EXPECT_EQ(cells.touched, (std::vector<int>{1, 1}));

    press({150, 210});
    move({150, 225});
    EXPECT_EQ(table->getTouchedCell(), nullptr) << "cleared once the touch scrolls";
    move({150, 245});
    // The 15 points that turned the touch into a scroll do not move the content; only the next 20
    // do, from -100 to -80.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -80)) << "the content follows the finger";
    frames(10);  // the finger rests, so it does not fling
    lift();
    EXPECT_EQ(cells.touched.size(), 2u);
}

TEST_F(TableViewTest, AnOwnerCanEndATouchWithoutATap) {
    // The way a list with its own listener drives the table.
    Cells cells(fiveRows());
    TableView* table = makeTable(cells, {100, 200});
    Touch touch;
    touch.begin(7, {150, 270});
    EXPECT_TRUE(table->onTouchBegan(&touch, nullptr));
    ASSERT_EQ(table->getTouchedCell(), table->cellAtIndex(0));
    // Clearing the touched cell before the touch ends is what suppresses the report: the finger
    // has not moved, so this would otherwise be a tap on cell 0.
    table->setTouchedCell(nullptr);
    table->onTouchEnded(&touch, nullptr);
    EXPECT_TRUE(cells.touched.empty());
    EXPECT_FALSE(table->isDragging());

    Touch outside;
    outside.begin(8, {150, 320});
    EXPECT_FALSE(table->onTouchBegan(&outside, nullptr)) << "a touch outside the view is refused";
    table->setVisible(false);
    // The same touch was accepted at the start, so the refusal comes from the table being hidden.
    EXPECT_FALSE(table->onTouchBegan(&touch, nullptr)) << "a hidden table takes no touch";
}

TEST_F(TableViewTest, ContentDraggedPastTheEndIsPulledBack) {
    Cells cells(fiveRows());
    TableView* table = makeTable(cells, {100, 200});
    press({150, 150});
    move({150, 160});
    move({150, 300});  // 140 points down: 40 past the top end
    // The first 10 points only start the scroll; the next 140 take the offset from -100 to 40,
    // beyond its maximum of 0.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 40));
    // Resting before the lift keeps a glide out of the test, leaving only the pull back.
    frames(10);
    lift();
    frames(8);
    // Eight frames are one short of the whole bounce, so some of the overshoot must remain.
    EXPECT_GT(table->getContentOffset().y, 0);
    frames(1);  // kBounceDuration is 9 frames
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
    EXPECT_FALSE(table->isMoving());
}

TEST_F(TableViewTest, AFlickGlidesAndComesToRestWithinRange) {
    Cells cells(fiveRows());
    TableView* table = makeTable(cells, {100, 200});
    press({150, 150});
    move({150, 160});
    move({150, 190});
    lift();  // at once: 30 points a frame
    frames(1);
    const float afterOne = table->getContentOffset().y;
    // The drag itself ended at -100 + 30 = -70, so anything above that was covered after the lift.
    EXPECT_GT(afterOne, -70) << "it keeps moving after the finger lifted";
    frames(180);
    EXPECT_FALSE(table->isMoving());
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0)) << "it overshot the end and was pulled back";
}

TEST_F(TableViewTest, CellsAreKeptUntilTheDataIsReloaded) {
    Cells cells(fiveRows());
    TableView* table = makeTable(cells, {100, 200});
    EXPECT_EQ(cells.created, 5) << "every cell at once";
    TableViewCell* first = table->cellAtIndex(0);
    // Scrolling to one end and back must neither drop cells nor ask for new ones.
    table->setContentOffset(table->maxContainerOffset());
    table->setContentOffset(table->minContainerOffset());
    EXPECT_EQ(cells.created, 5);
    EXPECT_EQ(table->cellAtIndex(0), first);

    cells.sizes.pop_back();
    table->reloadData();
    // Five cells from the start plus four new ones. The data source returns live cells uncounted,
    // so nine means the old ones were gone before it was asked.
    EXPECT_EQ(cells.created, 9);
    EXPECT_EQ(table->numberOfCells(), 4);
    EXPECT_NE(table->cellAtIndex(0), first);
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 4u);
    // Four rows are 240 high, so the minimum is now 200 - 240 = -40 and the old offset of -100 is
    // raised to it.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -40)) << "the kept offset, brought into the shorter range";
}

TEST_F(TableViewTest, CellsWhollyOutsideTheViewAreNotDrawn) {
    Cells cells(fiveRows());
    TableView* table = makeTable(cells, {100, 200});
    NullRenderer screen;
    director().drawScene(screen);
    EXPECT_EQ(cells.drawn, (std::vector<int>{0, 1, 2, 3})) << "cell 3 straddles the bottom edge; cell 4 lies below";
    cells.drawn.clear();
    // Cell 0 now spans world y 330 to 390, above the view's top at 300, while cell 1 (270 to 330)
    // and cell 4 (90 to 150) each cross an edge.
    table->setContentOffset({0, -10});
    director().drawScene(screen);
    EXPECT_EQ(cells.drawn, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(TableViewTest, ACellAcrossTheViewsEdgeDrawsOnlyItsPartInsideTheView) {
    Cells cells(fiveRows());
    TableView* table = makeTable(cells, {100, 200});
    table->cellAtIndex(3)->addChild(QuadProbe::create({100, 60}));  // from 20 above to 40 below the bottom edge
    table->cellAtIndex(2)->addChild(QuadProbe::create({100, 60}));  // wholly inside
    CornerRecorder screen;
    director().drawScene(screen);
    // Without any recorded corner, lowest would stay at its starting value and say nothing about
    // the cut.
    ASSERT_FALSE(screen.corners.empty());
    float lowest = 1e9f;
    for (Vec2 p : screen.corners) lowest = std::min(lowest, p.y);
    EXPECT_FLOAT_EQ(lowest, 100) << "cut at the view's bottom edge, not drawn down to y 60";

    // Scrolled to the end, the same cell lies wholly inside and draws whole.
    screen.corners.clear();
    // At offset 0 cell 3 spans world y 160 to 220 and cell 2 spans 220 to 280, which gives the two
    // limits expected below.
    table->setContentOffset(table->maxContainerOffset());
    director().drawScene(screen);
    lowest = 1e9f;
    float highest = -1e9f;
    for (Vec2 p : screen.corners) lowest = std::min(lowest, p.y), highest = std::max(highest, p.y);
    EXPECT_FLOAT_EQ(lowest, 160);
    EXPECT_FLOAT_EQ(highest, 280);
}

}  // namespace
}  // namespace eng
