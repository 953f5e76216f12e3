// The salon's tool bar through real touches: taps hop and open lists, each painting tool lifts
// its copy and paints its colour onto its feature, the lens box only opens its list, the list
// steps aside for the brush, and every visit starts with a bare face.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/log.h"
#include "tests/makeup/makeup_fixture.h"
#include "toolkit/mivo_effect_layer.h"

namespace makeup::testing {
namespace {

using MakeUpToolViewTest = MakeUpTest;

/// The pixel of a canvas at a window point over its sprite.
const uint8_t* canvasPixelAt(eng::Sprite* sprite, const std::string& canvas, eng::Vec2 at) {
    const eng::Image* image = MivoDrawManager::getInstance()->getInitImageIcon(canvas);
    if (!image) return nullptr;
    // Node space counts y up from the bottom while image rows count down from the top, hence the
    // flip: in an image 100 high, a local y of 0 reads row 99. The point must lie over the sprite.
    const eng::Vec2 local = sprite->convertToNodeSpace(at);
    return image->at(int(local.x), image->height - 1 - int(local.y));
}

TEST_F(MakeUpToolViewTest, EachPaintingToolLiftsItsCopyAndPaintsItsColourOnItsFeature) {
    // The feature names both the face part and the stem of the target picture, while the canvas
    // names the image that is painted on. For the lipstick, "zui" with value 3 means colours from
    // "2/1/zui3.png" landing on "2/1/zui1.png".
    struct Case { const char* tool; int list; const char* copy; float rotation; const char* feature; const char* canvas; int value; };
    const Case cases[] = {  // unlocked values among the icons the list shows without scrolling
        {"meibi", MAKEUP_LIST_BROW, "2/3/gongju3.png", 45, "meimao", "2/1/meimao1.png", 5},
        {"yanxianbi", MAKEUP_LIST_LINER, "2/3/gongju1.png", 45, "yanxian", "2/1/yanxian1.png", 5},
        {"jiemaoshua", MAKEUP_LIST_LASH, "2/3/gongju12.png", -45, "yanjiemao", "2/1/yanjiemao0.png", 3},
        {"yanyingshua", MAKEUP_LIST_SHADOW, "2/3/gongju7.png", 0, "yanying", "2/1/yanying0.png", 5},
        {"saihongshua", MAKEUP_LIST_BLUSH, "2/3/gongju17.png", 0, "saihong", "2/1/saihong0.png", 5},
        {"kouhong", MAKEUP_LIST_LIP, "2/3/gongju15.png", -45, "zui", "2/1/zui1.png", 3},
    };
    openEveryCard();  // the uses would earn a card, whose pop-up holds every touch
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        choose(c.tool, c.value);
        // The feature found by its list id carries a pointer to the data's getter, so one line can
        // check the stored value for all six tools.
        ASSERT_EQ((data()->*findMakeUpFeature(c.list)->get)(), c.value);
        pickUp(c.tool);
        eng::Sprite* copy = bar()->getDropingView();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getTextureFile(), c.copy);
        EXPECT_FLOAT_EQ(copy->getRotation(), c.rotation);
        ASSERT_EQ(copy->getChildrenCount(), 1u);
        // The copy's only child shows the chosen colour, and its file name carries the value:
        // "_j5.png" for value 5.
        const std::string flag = dynamic_cast<eng::Sprite*>(copy->getChildren()[0])->getTextureFile();
        EXPECT_NE(flag.find("_j" + std::to_string(c.value) + ".png"), std::string::npos) << flag;
        EXPECT_FALSE(tool(c.tool)->isVisible()) << "the tool leaves the bar while its copy is out";

        eng::Sprite* feature = face(c.feature);
        const eng::Vec2 target = centreOf(feature);
        // A straight stroke through the feature's centre in 31 stops, from 90 left to 90 right, 6
        // apart.
        for (float dx = -90; dx <= 90; dx += 6) tipTo(c.tool, target + eng::Vec2(dx, 0));
        release();
        advance(0.4);
        EXPECT_TRUE(tool(c.tool)->isVisible()) << "the tool is back";
        // Along the stroke the canvas now holds the target colour's pixels.
        const eng::Image wanted = eng::loadImage(std::string("2/1/") + c.feature + std::to_string(c.value) + ".png");
        const eng::Image* painted = MivoDrawManager::getInstance()->getInitImageIcon(c.canvas);
        ASSERT_NE(painted, nullptr);
        // The stroke ran level through the centre, so the middle row is where the paint must show.
        const int row = wanted.height / 2;
        int same = 0, coloured = 0;
        for (int x = std::max(0, wanted.width / 2 - 90); x < std::min(wanted.width, wanted.width / 2 + 90); ++x) {
            // Pixels that are fully transparent in the target are left out, as they carry no
            // colour to compare.
            if (wanted.at(x, row)[3] == 0) continue;
            ++coloured;
            // A pixel counts only if all four of its bytes match the target exactly.
            same += std::equal(wanted.at(x, row), wanted.at(x, row) + 4, painted->at(x, row));
        }
        // Without this, a row with no coloured pixels would pass the next check as 0 >= 0.
        EXPECT_GT(coloured, 0);
        // Three quarters is enough, so the stroke's ends may fall short: of 180 coloured pixels,
        // 135 must match.
        EXPECT_GE(same, coloured * 3 / 4) << same << " of " << coloured;
    }
}

TEST_F(MakeUpToolViewTest, TheLipstickHopsAtEveryTapButOpensItsListOnce) {
    tapTool("kouhong");
    EXPECT_EQ(salon()->getCurrentList(), MAKEUP_LIST_LIP);
    // Kept to compare by address later: the same icon object after the second tap means the list
    // was not filled anew.
    const MivoListIconView* first = icon(0);
    showPageOf("kouhong");
    tap(centreOf(tool("kouhong")));
    // Exactly one action, so a second tap does not stack another hop on one still running.
    EXPECT_EQ(tool("kouhong")->getNumberOfRunningActions(), 1u) << "a second hop";
    advance(0.6);
    EXPECT_EQ(icon(0), first);
    EXPECT_EQ(tool("kouhong")->getNumberOfRunningActions(), 0u) << "one hop, not for ever";
}

TEST_F(MakeUpToolViewTest, TappingTheLensBoxOpensItsListAndCallsThePencilsHintOff) {
    choose("meibi", 3);
    // The hint has to be running here, or the zero after the lens box is tapped would prove
    // nothing.
    ASSERT_GT(tool("meibi")->getNumberOfRunningActions(), 0u);
    tapTool("meitong");
    EXPECT_EQ(salon()->getCurrentList(), MAKEUP_LIST_LENS);
    EXPECT_EQ(tool("meibi")->getNumberOfRunningActions(), 0u);
}

TEST_F(MakeUpToolViewTest, PullingTheLensBoxOpensTheLensListAndLiftsNothing) {
    // Counted before the pull, so that a copy added to the effect layer would show as a
    // difference.
    const size_t effects = MivoEffectLayer::getInstance()->getChildrenCount();
    pickUp("meitong");
    EXPECT_EQ(salon()->getCurrentList(), MAKEUP_LIST_LENS);
    EXPECT_EQ(bar()->getDropNode(), nullptr);
    EXPECT_EQ(bar()->getDropingView(), nullptr);
    EXPECT_EQ(MivoEffectLayer::getInstance()->getChildrenCount(), effects);
    EXPECT_TRUE(tool("meitong")->isVisible());
    // The touch stays down through the checks above, so a lifted copy would still be out when they
    // look for it.
    release();
}

TEST_F(MakeUpToolViewTest, ATipOverTheListFramePutsTheListAwayUntilAToolOpensOneAgain) {
    tapTool("kouhong");
    ASSERT_TRUE(list()->isVisible());
    eng::Node* frame = list()->getUINode()->getChildByName("bg");
    pickUp("kouhong");
    tipTo("kouhong", centreOf(frame));
    tipTo("kouhong", centreOf(frame) + eng::Vec2(0, 10));
    // The current list is given up as soon as the tip is over the frame; whether the frame is
    // still visible is checked only after 0.8 s.
    EXPECT_EQ(salon()->getCurrentList(), -1);
    release();
    advance(0.8);
    EXPECT_FALSE(list()->isVisible());

    // The same tool must open its list again, although a repeated tap with the list still open
    // leaves it alone.
    tapTool("kouhong");
    EXPECT_EQ(salon()->getCurrentList(), MAKEUP_LIST_LIP);
    EXPECT_TRUE(list()->isVisible());
}

TEST_F(MakeUpToolViewTest, PaintingPlaysTheToolsSoundOnlyOverItsFeature) {
    pickUp("kouhong");
    advance(0.6);  // past the sound throttle's start
    // A point away from the lips goes first: the count staying at 0 here and reaching 1 at the
    // next move ties the sound to the feature.
    tipTo("kouhong", {60, 700});
    EXPECT_EQ(played("tumo.mp3"), 0);
    tipTo("kouhong", centreOf(face("zui")));
    EXPECT_EQ(played("tumo.mp3"), 1);
    release();
}

TEST_F(MakeUpToolViewTest, ReenteringStartsWithBareCanvases) {
    choose("kouhong", 3);
    const eng::Vec2 lips = centreOf(face("zui"));
    paint("kouhong", lips - eng::Vec2(30, 0), 5);
    // Makes sure the first visit left paint behind; otherwise a bare canvas after re-entering
    // would show nothing.
    ASSERT_FALSE(canvasIsPristine("2/1/zui1.png"));
    leaveTo(SCENE_MAP);
    openSalon();
    EXPECT_EQ(face("zui")->getTextureFile(), "2/1/zui1.png");
    EXPECT_TRUE(canvasIsPristine("2/1/zui1.png"));
    // The first stroke of the new visit paints only where it passes.
    paint("kouhong", lips + eng::Vec2(30, 0), 0);
    // The second visit's stroke is centred 60 to the right of the first one's, so the old spot
    // must match the untouched picture byte for byte. Paint surviving from the first visit would
    // come back here.
    const eng::Image bare = eng::loadImage("2/1/zui1.png");
    const uint8_t* left = canvasPixelAt(face("zui"), "2/1/zui1.png", lips - eng::Vec2(30, 0));
    const eng::Vec2 local = face("zui")->convertToNodeSpace(lips - eng::Vec2(30, 0));
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(std::equal(left, left + 4, bare.at(int(local.x), bare.height - 1 - int(local.y))));
    // Shows that the second stroke did paint, without which the comparison above would pass on an
    // untouched canvas.
    EXPECT_FALSE(canvasIsPristine("2/1/zui1.png"));
}

/// A package with pictures missing or of the wrong size.
class DamagedMakeUpTest : public MakeUpTest {
protected:
    // prepareCopy deletes and overwrites files under assetsDir(), so these tests ask for a copy of
    // the package.
    bool usePackageCopy() const override { return true; }
    void prepareCopy() override {
        // This is the lip target for value 3, the next is the icon at index 5 of the lip list, and
        // the small picture is the brow target for value 4.
        std::filesystem::remove(assetsDir() / "2/1/zui3.png");
        std::filesystem::remove(assetsDir() / "2/2/kouhong_ui5.png");
        writePicture("2/1/meimao4.png", 20, 10);  // far smaller than its canvas
    }
};

TEST_F(DamagedMakeUpTest, MissingOrMisfitPicturesLeaveTheFeatureBareAndNothingBreaks) {
    tapTool("kouhong");
    ASSERT_NE(icon(5), nullptr) << "the list keeps its place for the missing icon";
    EXPECT_EQ(list()->getIcons().size(), 13u);
    // The value is set straight on the data, so the stroke has a colour whose target picture
    // cannot be loaded.
    data()->setKouHong(3);
    paint("kouhong", centreOf(face("zui")));
    EXPECT_TRUE(canvasIsPristine("2/1/zui1.png")) << "no target picture, nothing painted";
    data()->setMeiMao1(4);
    paint("meibi", centreOf(face("meimao")));
    EXPECT_TRUE(canvasIsPristine("2/1/meimao1.png")) << "a target of another size is never read";
}

/// A package without the salon's girl and without the list frame.
class SalonWithoutItsFilesTest : public MakeUpTest {
protected:
    bool usePackageCopy() const override { return true; }
    void prepareCopy() override {
        // The first layout holds the girl and her face parts, the second the list's frame; the
        // salon has to open without either.
        std::filesystem::remove(assetsDir() / "2.csb");
        std::filesystem::remove(assetsDir() / "frame_list.csb");
    }
};

TEST_F(SalonWithoutItsFilesTest, TheSalonStillRunsBareAndLeavingKeepsTheStoredFace) {
    ASSERT_NE(salon(), nullptr);
    EXPECT_EQ(salon()->getFacePart("zui"), nullptr);
    tapTool("kouhong");
    // The current list is recorded even though its frame could not be loaded.
    EXPECT_EQ(salon()->getCurrentList(), MAKEUP_LIST_LIP);
    pickUp("kouhong");
    // A fixed window point, since there is no face part whose centre could be taken.
    tipTo("kouhong", {384, 430});
    release();
    advance(0.4);
    leaveTo(SCENE_MAP);
    // Leaving with no face must not store an empty one, so the saved face is still null.
    EXPECT_EQ(game().savedFaces().getSaveFace(), nullptr) << "no face, nothing stored";
}

}  // namespace
}  // namespace makeup::testing
