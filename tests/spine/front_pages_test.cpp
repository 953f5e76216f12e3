// The badges of the front pages and the skeletal-animation loader's placement.
#include <gtest/gtest.h>

#include "app/dragon_bones_view.h"
#include "app/mivo_dragon_bones_manager.h"
#include "app/mivo_layout.h"
#include "app/more_games_view.h"
#include "app/yin_si_zheng_ce_shu_ping_view.h"
#include "engine/media/particle_system.h"
#include "engine/media/texture.h"
#include "tests/spine/spine_helpers.h"

namespace tessaluna::testing {
namespace {

// Puts the two badge views on the running home screen and touches them through the director, then
// counts the calls that reach the host; the skeleton loader is called on its own with files that
// do not exist. The badge's picture and scene file are written before the launch, so they are
// there when the view is created. Points to touch are converted from the badge's parent to the
// world first, since the views place and scale their content to fit the window.
class FrontPagesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        writePicture("yinsizhengce/yinsi.png", 200, 60);
        writeAsset("yinsizhengce/yinsizhengce_shuping.csb", R"({"format": "tessaluna-scene", "version": 1,
            "root": {"type": "node", "name": "root", "size": [680, 1024], "children": [
              {"type": "node", "name": "yinsizhengce", "size": [680, 1024], "children": [
                {"type": "sprite", "name": "yinsi", "tag": 1, "picture": "yinsizhengce/yinsi.png", "position": [340, 200]},
                {"type": "sprite", "name": "yinsi", "tag": 2, "picture": "yinsizhengce/yinsi.png", "position": [340, 52], "visible": false},
                {"type": "sprite", "name": "yinsi", "tag": 3, "picture": "yinsizhengce/yinsi.png", "position": [340, 52]}]}]}})");
        usePlaceholderViews();
        launch();
        advance(3.0);  // home is up and stays
    }
    // Sends a whole touch with no time passing: press at the first point, one move, release at the
    // second. The same touch object goes through all three phases, and the release carries the
    // position of the move.
    static void touch(eng::Vec2 from, eng::Vec2 to) {
        eng::Touch t;
        t.begin(1, from);
        director().dispatchTouch(eng::TouchPhase::Began, &t);
        t.moveTo(to);
        director().dispatchTouch(eng::TouchPhase::Moved, &t);
        director().dispatchTouch(eng::TouchPhase::Ended, &t);
    }
};

TEST_F(FrontPagesTest, ThePrivacyBadgeShowsTagTwoAndOpensThePolicyOnlyWhenReleasedOnIt) {
    YinSiZhengCeShuPingView* badge = YinSiZhengCeShuPingView::create();
    MivoMainLayer::getInstance()->addChild(badge);
    eng::Node* badges = badge->getUINode()->getChildByName("yinsizhengce");
    // The scene file has tag 2 hidden and tags 1 and 3 shown, the reverse of what is expected
    // here. The loop can pass only if the view sets the flags itself.
    for (eng::Node* child : badges->getChildren()) EXPECT_EQ(child->isVisible(), child->getTag() == 2);

    const eng::Vec2 onBadge = badges->getChildByTag(2)->getParent()->convertToWorldSpace({340, 52});
    // The picture is 60 points high, so a release 300 points further up is well outside it.
    touch(onBadge, {onBadge.x, onBadge.y + 300});
    EXPECT_EQ(host().count("onYinSiZhengCe"), 0) << "released outside: nothing";
    EXPECT_EQ(audio().countEffectsPlayed("doudou.mp3"), 0);
    touch(onBadge, onBadge);
    // Tags 2 and 3 lie on the same spot, so this tap is over both. A count of exactly 1 shows that
    // the hidden one does not answer as well.
    EXPECT_EQ(host().count("onYinSiZhengCe"), 1);
    EXPECT_EQ(audio().countEffectsPlayed("doudou.mp3"), 1);
    // This is the place of tag 1, which the view has hidden. The count staying at 1 means that the
    // tap there had no effect.
    const eng::Vec2 hiddenBadge = badges->convertToWorldSpace({340, 200});
    touch(hiddenBadge, hiddenBadge);
    EXPECT_EQ(host().count("onYinSiZhengCe"), 1) << "hidden badges are never hit";
}

TEST_F(FrontPagesTest, TheMoreGamesSparkGoesRoundTheBadgeEveryFourSeconds) {
    MoreGamesView* view = MoreGamesView::create();
    MivoMainLayer::getInstance()->addChild(view);
    eng::Node* badge = view->getUINode()->getChildByName("moregames");
    ASSERT_NE(badge, nullptr);
    EXPECT_FLOAT_EQ(badge->getScale(), 1.25f);
    eng::ParticleSystem* spark = nullptr;
    for (eng::Node* child : badge->getChildren()) {
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(child)) spark = p;
    }
    ASSERT_NE(spark, nullptr);
    const eng::Size size = badge->getContentSize();
    advance(1.0);
    // Each side takes one second: along the bottom to x = width, up to y = height, and after four
    // seconds back at the corner (0, 0). The spark is a child of the badge, so its path is
    // measured in the badge's unscaled size, whatever the scale of 1.25 does on screen.
    EXPECT_NEAR(spark->getPositionX(), size.width, 0.5);
    advance(1.0);
    EXPECT_NEAR(spark->getPositionY(), size.height, 0.5);
    advance(2.0);
    EXPECT_NEAR(spark->getPositionX(), 0, 0.5);
    EXPECT_NEAR(spark->getPositionY(), 0, 0.5);

    const eng::Vec2 onBadge = badge->getParent()->convertToWorldSpace(badge->getPosition());
    touch(onBadge, onBadge);
    EXPECT_EQ(host().count("onMore"), 1);
}

TEST_F(FrontPagesTest, ASkeletonThatDoesNotLoadLeavesAnEmptyViewPlacedByItsAlignment) {
    setWindow(600, 800);
    ::testing::internal::CaptureStderr();
    struct Case { int align; eng::Vec2 at; };
    // The factor is 0.78125, so half the design height, 512, becomes 400. At this window the top
    // place, 800 - 400, and the bottom place, 400, both meet the centre: content that is scaled to
    // the full height fills it, however it is aligned.
    const float sy = 800.0f / 1024;  // SCALE_FULL_Y
    for (const Case& c : {Case{ALIGN_CENTER, {300, 400}}, Case{ALIGN_TOP_CENTER, {300, 800 - 512 * sy}},
                          Case{ALIGN_BOTTOM_CENTER, {300, 512 * sy}}, Case{ALIGN_LEFT_TOP, {0, 0}}}) {
        DragonBonesView* view =
            MivoDragonBonesManager::getActionNodeFromDragonBones("none_ske.json", "none_tex.json", c.align, SCALE_FULL_Y, -1);
        // A failed load still returns a view, so callers can place and add it without a null
        // check. It has no children and its armature is null, which code that starts an animation
        // has to allow for.
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getChildrenCount(), 0u);
        EXPECT_EQ(view->getArmatureDisplay(), nullptr);
        EXPECT_NEAR(view->getPositionX(), c.at.x, 0.01) << "align " << c.align;
        EXPECT_NEAR(view->getPositionY(), c.at.y, 0.01) << "align " << c.align;
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("none_ske.json"), std::string::npos) << "the missing file is named: " << log;
}

}  // namespace
}  // namespace tessaluna::testing
