// The show: the girl dressed from the game record on the full figure, and both figures dragged
// and turned round, a tap being a touch that ends within 10 whole units of its start.
#include <gtest/gtest.h>

#include "app/dragon_bones_view.h"
#include "tests/dress/dress_fixture.h"
#include "engine/media/sprite.h"
#include "state/mivo_data.h"
#include "steps/dress/show_view.h"

namespace dress::testing {
namespace {

// Each test starts with the show step open, drives touches at the girl and the boy, and compares
// their position and horizontal scale before and after. The accessors look the current view up on
// every call, so a test can change the game record or move a figure, open the step again and go on
// with the new view. Pointers and baselines taken before such a reopening must be read again.
class ShowViewTest : public DressTest {
protected:
    void SetUp() override {
        DressTest::SetUp();
        open(SCENE_SHOW);
        // A fatal failure in SetUp keeps gtest from running the test body, which is why girl() and
        // boy() can use show() unchecked.
        ASSERT_NE(show(), nullptr);
    }
    static ShowView* show() { return current<ShowView>(); }
    static eng::Node* girl() { return show()->getGirl(); }
    static eng::Node* boy() { return show()->getBoy(); }
    /// A touch from `from` through `via` to `to`.
    void touchPath(eng::Vec2 from, eng::Vec2 via, eng::Vec2 to) {
        press(from);
        moveTo(via);
        moveTo(to);
        release();
    }
    static std::string firstPicture(const char* holder) {
        // A missing holder and an empty one both give "", while a first child that is not a sprite
        // gives "skeleton".
        eng::Node* h = show()->findFigure("quanshen")->getChildByName(holder);
        if (!h || h->getChildren().empty()) return "";
        auto* sprite = dynamic_cast<eng::Sprite*>(h->getChildren().front());
        return sprite ? sprite->getTextureFile() : "skeleton";
    }
};

TEST_F(ShowViewTest, TheGirlWearsTheRecordedOutfitWithHeadItemsOnTheFullFigure) {
    MivoData& data = *MivoData::getInstance();
    data.setLianYiQun(0);
    data.setShangYi(5);
    data.setXiaYi(2);
    data.setErHuan(3);
    data.setDressYanJing(1);
    data.setShouChi(7);
    data.setWaZi(1);
    // SetUp has already opened the show, so the step is opened again to dress her from the values
    // just set.
    open(SCENE_SHOW);
    EXPECT_EQ(firstPicture("shangyi"), "3/1/shangyi5.png");
    EXPECT_EQ(firstPicture("xiayi"), "3/1/xiayi2.png");
    EXPECT_EQ(firstPicture("lianyi"), "");
    EXPECT_EQ(firstPicture("erhuan"), "3/1/erhuan3.png");
    EXPECT_EQ(firstPicture("yanjing"), "3/1/yanjing1.png");
    EXPECT_EQ(firstPicture("shouchi"), "3/1/shouchi7.png");
    EXPECT_EQ(firstPicture("wazi"), "3/1/wazi1.png");
    // No shoe or hair choice is set above, so these lines check what she wears without one.
    EXPECT_EQ(firstPicture("xie"), "3/1/xie1.png");
    EXPECT_EQ(firstPicture("toufa_qian"), "skeleton");
    EXPECT_EQ(firstPicture("toufa_hou"), "3/1/toufa_hou1.png");
    EXPECT_NE(show()->findFigure("quanshen")->getChildByName("face")->getChildByName("lian"), nullptr)
        << "without a makeup visit she keeps the studio face";
}

TEST_F(ShowViewTest, ATapTurnsAFigureRoundWithinTenWholeUnitsAndALongerTouchDragsIt) {
    struct Case { const char* what; eng::Vec2 end; eng::Vec2 via; bool turns; };
    // Offsets are from the start, end before via. Only the end decides: 200 out and back still
    // turns her. Each axis counts by itself and loses its fraction: 10.9 on both is over 15 in a
    // straight line, yet each counts as 10.
    const Case cases[] = {
        {"still", {0, 0}, {0, 0}, true},
        {"10 out and back", {0, 0}, {10, 0}, true},
        {"far out and back", {0, 0}, {200, 150}, true},
        {"10.9 across", {10.9f, -10.9f}, {5, -5}, true},
        {"11 across", {11, 0}, {5, 0}, false},
        {"11 down", {0, -11}, {0, -5}, false},
    };
    for (const Case& c : cases) {
        open(SCENE_SHOW);
        const eng::Vec2 start = centreOf(girl()) + eng::Vec2(0, 100);
        const eng::Vec2 home = girl()->getPosition();
        const float scale = girl()->getScaleX();
        touchPath(start, start + c.via, start + c.end);
        EXPECT_FLOAT_EQ(girl()->getScaleX(), c.turns ? -scale : scale) << c.what;
        // Holds for taps too: the 10.9 case both turns her and leaves her 10.9 further on.
        EXPECT_NEAR(girl()->getPositionX(), home.x + c.end.x, 0.01) << c.what << ": she follows the finger";
        EXPECT_NEAR(girl()->getPositionY(), home.y + c.end.y, 0.01) << c.what;
    }
    // Two taps turn the boy back.
    const float scale = boy()->getScaleX();
    tap(centreOf(boy()));
    EXPECT_FLOAT_EQ(boy()->getScaleX(), -scale);
    tap(centreOf(boy()));
    EXPECT_FLOAT_EQ(boy()->getScaleX(), scale);
}

TEST_F(ShowViewTest, TheGirlWinsWhereTheyOverlapAndATouchBesideBothIsNotTaken) {
    boy()->setPosition(girl()->getPosition());
    const float girlScale = girl()->getScaleX(), boyScale = boy()->getScaleX();
    tap(centreOf(girl()));
    EXPECT_FLOAT_EQ(girl()->getScaleX(), -girlScale);
    EXPECT_FLOAT_EQ(boy()->getScaleX(), boyScale);

    open(SCENE_SHOW);
    const eng::Vec2 girlAt = girl()->getPosition(), boyAt = boy()->getPosition();
    eng::Touch finger;
    finger.begin(1, {760, 1010});
    // Called directly because the return value, which touchPath does not show, tells whether the
    // touch was taken.
    EXPECT_FALSE(show()->onTouchBegan(&finger, nullptr));
    touchPath({760, 1010}, {600, 700}, {500, 600});
    EXPECT_EQ(girl()->getPosition(), girlAt);
    EXPECT_EQ(boy()->getPosition(), boyAt);
}

}  // namespace
}  // namespace dress::testing
