// The spa tools, driven by real touches on the bar: what each does to the face under its tip,
// the opacity rules that decide when a layer reacts, the slice clock, and clean canvases.
#include <gtest/gtest.h>

#include "bridge/mivo_sound_manager.h"
#include "tests/spa/spa_fixture.h"
#include "toolkit/mivo_effect_layer.h"

namespace spa::testing {
namespace {

using MaskToolViewTest = SpaTest;

TEST_F(MaskToolViewTest, TheTipIsTheDraggedPicturesUpperLeftCornerMovedInwards) {
    pickUp("ximiannai");
    const eng::Vec2 at = finger_.getLocation();
    // The tip lies up and to the left of the finger by half the 150-point picture less the inset:
    // 75 - 20 = 55, with y growing upwards. `fingerForTip` applies the same sum the other way
    // round, so if this offset changes, the tests that aim with `tipTo` miss their targets too.
    const eng::Vec2 tip = bar()->getToolTip(&finger_, 20);
    EXPECT_FLOAT_EQ(tip.x, at.x - 55);
    EXPECT_FLOAT_EQ(tip.y, at.y + 55);
    EXPECT_TRUE(tool("ximiannai")->isVisible()) << "the cleanser stays in the bar while its picture is dragged";
    release();
}

TEST_F(MaskToolViewTest, CleanserFoamsTheFaceWithTheEyesShutAndTheSprayerWashesItOff) {
    const eng::Vec2 middle = centreOf(face("ximiannai"));
    pickUp("ximiannai");
    tipTo(middle, 20);
    frames(1);
    EXPECT_TRUE(spa()->getEyesClosed());
    EXPECT_FALSE(canvasIsPristine("1/2/lian0.png"));
    EXPECT_EQ(played("tumo.mp3"), 1);
    release();
    EXPECT_FALSE(spa()->getEyesClosed()) << "letting go opens the eyes";
    // The drag is ended by hand here, without `useTool`, so the test itself has to wait out the
    // picture's flight back. Until then the effect layer would take the press that picks up the
    // sprayer.
    advance(0.35);

    pickUp("pentou");
    EXPECT_EQ(looping("pentou.mp3"), 1);
    // The tip shifts by 0, 1 or 2 points, so no two passes in a row land on the same spot, yet the
    // foamed middle stays under the spray.
    for (int i = 0; i < 40; ++i) {
        tipTo(middle + eng::Vec2(float(i % 3), 0), 20);
        frames(1);
    }
    release();
    EXPECT_EQ(looping("pentou.mp3"), 0);
    // The painted canvas is compared with a fresh load of its file at the middle pixel alone,
    // alpha included. Each channel may be off by 2 levels, because washing is blended in many
    // passes; `canvasIsPristine` would demand an exact match over the whole picture.
    const eng::Image* canvas = MivoDrawManager::getInstance()->getInitImageIcon("1/2/lian0.png");
    const eng::Image bare = eng::loadImage("1/2/lian0.png");
    const int x = canvas->width / 2, y = canvas->height / 2;  // the face canvas's middle
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(canvas->at(x, y)[c], bare.at(x, y)[c], 2) << "channel " << c;
}

TEST_F(MaskToolViewTest, ADragTheSystemTakesBackStopsItsSoundOpensTheEyesAndPutsTheCapBack) {
    const eng::Vec2 middle = centreOf(face("ximiannai"));
    pickUp("pentou");
    tipTo(middle, 20);
    frames(1);
    ASSERT_EQ(looping("pentou.mp3"), 1);
    ASSERT_TRUE(spa()->getEyesClosed());
    // The cancel goes through the director in place of `release()`, so the clean-up has to come
    // from the cancelled phase itself. The sound and the eyes are checked before any more time is
    // advanced.
    director().dispatchTouch(eng::TouchPhase::Cancelled, &finger_);
    EXPECT_EQ(looping("pentou.mp3"), 0) << "the spray's hiss went on after the host took the touch back";
    EXPECT_FALSE(spa()->getEyesClosed());
    advance(0.35);

    pickUp("xiaoduping");
    eng::Node* cap = tool("xiaoduping")->getChildByName("flag");
    ASSERT_NE(cap, nullptr);
    ASSERT_FALSE(cap->isVisible()) << "the cap is what the player carries";
    director().dispatchTouch(eng::TouchPhase::Cancelled, &finger_);
    EXPECT_TRUE(cap->isVisible()) << "the bottle was left without its cap";
    EXPECT_TRUE(tool("xiaoduping")->isVisible());
}

TEST_F(MaskToolViewTest, FifteenSpraysClearTheDirtAndItNeverWrapsBelowZero) {
    eng::Node* dirt = face("hui1");
    ASSERT_EQ(dirt->getOpacity(), 255);
    pickUp("pentou");
    for (int spray = 1; spray <= 16; ++spray) {
        tipTo(centreOf(dirt) + eng::Vec2(float(spray % 2), 0), 20);
        // A move onto the dirt takes off 17. 255 is 15 x 17, so the fifteenth spray reaches
        // exactly 0, and a sixteenth would give -17, which an 8-bit opacity would wrap to 239. No
        // frames are run between the moves, so the loss comes from the touch itself.
        ASSERT_EQ(dirt->getOpacity(), std::max(0, 255 - 17 * spray)) << "spray " << spray;
    }
    release();
}

// A starting opacity and whether the tool under test acts on it. The next two tests share it with
// opposite answers: the sprayer reacts at 1, the towel at 255, and values in between belong to a
// fade under way.
struct PatchCase {
    uint8_t before;
    bool reacts;
};

TEST_F(MaskToolViewTest, APatchGetsWetOnlyFromOpacityOne) {
    for (PatchCase c : {PatchCase{1, true}, PatchCase{2, false}, PatchCase{128, false}, PatchCase{254, false},
                        PatchCase{255, false}}) {
        eng::Node* patch = nthChild("lianshi", "shui", 0);
        // The cases reuse one patch. The first case starts a half-second fade and only 0.35 s
        // passes before the next, so without this the old fade would overwrite the opacity set
        // below.
        patch->stopAllActions();
        patch->setScale(1);
        patch->setOpacity(c.before);
        pickUp("pentou");
        tipTo(centreOf(patch), 20);
        // A patch that reacts jumps to 2 and to half scale on the touch, before its fade has run.
        // Leaving 1 at once marks it as taken: the case starting from 2 shows that another spray
        // does not start it over.
        EXPECT_EQ(patch->getOpacity(), c.reacts ? 2 : c.before) << "from " << int(c.before);
        EXPECT_EQ(patch->getScale(), c.reacts ? 0.5f : 1.0f) << "from " << int(c.before);
        release();
        advance(0.35);
    }
    // A wet patch comes in over half a second.
    eng::Node* patch = nthChild("lianshi", "shui", 1);
    // A second patch is used, since the first was left with altered scale and opacity. The finger
    // lifts straight away, so the fade has to finish without the drag.
    pickUp("pentou");
    tipTo(centreOf(patch), 20);
    release();
    advance(0.55);
    EXPECT_EQ(patch->getOpacity(), 255);
}

TEST_F(MaskToolViewTest, APatchIsWipedOnlyAtFullOpacity) {
    for (PatchCase c : {PatchCase{255, true}, PatchCase{254, false}, PatchCase{2, false}, PatchCase{1, false}}) {
        eng::Node* patch = nthChild("lianshi", "shui", 0);
        patch->stopAllActions();
        patch->setOpacity(c.before);
        pickUp("maojin");
        // The finger goes 55 points below the patch, straight down with no sideways offset, unlike
        // the tools aimed with `tipTo`. For a patch at y = 500 the finger is at 445.
        moveTo(centreOf(patch) - eng::Vec2(0, 55));  // the towel works above the finger
        // The drop from 255 to 254 is immediate and works as a mark, as 2 does for the sprayer:
        // the patch no longer counts as full, so further moves of the towel leave it to its fade.
        EXPECT_EQ(patch->getOpacity(), c.reacts ? 254 : c.before) << "from " << int(c.before);
        release();
        advance(0.55);
        // The fade stops at 1 and not at 0, because 1 is the value the sprayer reacts to. A patch
        // left at 0 could not be wetted again.
        EXPECT_EQ(patch->getOpacity(), c.reacts ? 1 : c.before) << "from " << int(c.before);
    }
}

TEST_F(MaskToolViewTest, DrippingPatchesDripUntilTheTowelWipesThem) {
    eng::Node* patch = nthChild("lianshi", "lianshi", 0);
    pickUp("pentou");
    tipTo(centreOf(patch), 20);
    release();
    ASSERT_EQ(patch->getChildrenCount(), 1u);
    eng::Node* drop = patch->getChildren()[0];
    EXPECT_EQ(drop->getNumberOfRunningActions(), 1u);
    // The drop is a child of the patch, so its height is measured in the patch's own space, where
    // half the content height is the middle it starts from.
    const float startY = patch->getContentSize().height / 2;
    advance(0.6);
    EXPECT_LT(drop->getPositionY(), startY - 30) << "the drop runs down";
    EXPECT_LT(drop->getOpacity(), 255) << "and fades";

    pickUp("maojin");
    moveTo(centreOf(patch) - eng::Vec2(0, 55));
    EXPECT_EQ(patch->getChildrenCount(), 0u);
    release();
}

// A wiped drop is kept and drips again from the next patch sprayed, as a new one would.
TEST_F(MaskToolViewTest, AWipedDropDripsAgainFromTheNextPatchAsANewOne) {
    // The first pass records the new drop frame by frame and the second compares the reused one
    // with it. Both passes run the same number of frames between the same steps, which is why
    // exact equality can be asked for.
    std::vector<eng::Vec2> newDrop;
    std::vector<uint8_t> newOpacity;
    for (int n : {0, 1}) {
        eng::Node* patch = nthChild("lianshi", "lianshi", n);
        pickUp("pentou");
        tipTo(centreOf(patch), 20);
        release();
        ASSERT_EQ(patch->getChildrenCount(), 1u);
        auto* drop = dynamic_cast<eng::Sprite*>(patch->getChildren()[0]);
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->getTextureFile(), "1/2/lianshi.png");
        // Position and opacity would match even if the kept drop had lost its picture, so the
        // texture is checked apart from them.
        ASSERT_NE(drop->getTexture(), nullptr);
        for (int i = 0; i < 40; ++i) {
            const auto at = size_t(i);
            // The state is read before the frame is run, so index 0 is the drop as the spray left
            // it. This catches a reused drop that starts from its old place or faded opacity.
            if (n == 0) {
                newDrop.push_back(drop->getPosition());
                newOpacity.push_back(drop->getOpacity());
            } else {
                ASSERT_EQ(drop->getPosition(), newDrop[at]) << "frame " << i;
                ASSERT_EQ(drop->getOpacity(), newOpacity[at]) << "frame " << i;
            }
            frames(1);
        }
        // The towel acts only at 255. Forty frames are about 0.67 s, already past the half-second
        // fade, and this adds a margin.
        advance(0.1);  // the patch has come in whole
        pickUp("maojin");
        moveTo(centreOf(patch) - eng::Vec2(0, 55));
        EXPECT_EQ(patch->getChildrenCount(), 0u);
        release();
        advance(0.5);
    }
}

TEST_F(MaskToolViewTest, ThePimplePenLeavesThePairedMarkAndTheDisinfectantTakesOnlyFullMarks) {
    eng::Node* pimple = nthChild("dou", "dou1", 0);
    // A pimple and the mark it leaves are paired by tag, not by their order among the children.
    const int tag = pimple->getTag();
    useTool("qudoubi", centreOf(pimple), 5);
    EXPECT_FALSE(pimple->isVisible());
    for (eng::Node* spot : face("dou")->getChildren()) {
        if (spot->getName() != "dou2") continue;
        EXPECT_EQ(spot->getOpacity(), spot->getTag() == tag ? 255 : 1) << "mark " << spot->getTag();
    }
    EXPECT_EQ(played("qubanshuang.mp3"), 1);

    // A mark that was never left is not there to take away.
    eng::Node* otherMark = nthChild("dou", "dou2", 1);
    ASSERT_NE(otherMark->getTag(), tag);
    // This mark is still at 1, so the disinfectant must pass over it; it acts on marks at 255, the
    // value the pen gave the paired one.
    useTool("xiaoduping", centreOf(otherMark), 5);
    EXPECT_EQ(otherMark->getOpacity(), 1);
    EXPECT_TRUE(otherMark->isVisible());

    eng::Node* mark = nthChild("dou", "dou2", 0);
    ASSERT_EQ(mark->getTag(), tag);
    pickUp("xiaoduping");
    eng::Node* bottle = tool("xiaoduping");
    EXPECT_TRUE(bottle->isVisible()) << "the bottle stays in the bar";
    EXPECT_FALSE(bottle->getChildByName("flag")->isVisible()) << "its cap is what the player carries";
    tipTo(centreOf(mark), 5);
    release();
    EXPECT_TRUE(bottle->getChildByName("flag")->isVisible());
    EXPECT_EQ(MivoEffectLayer::getInstance()->getChildByName("drop_view"), nullptr) << "nothing flies back";
    EXPECT_EQ(bar()->getDropNode(), nullptr);
    advance(0.55);
    // A treated mark ends at 0 and hidden, unlike a wiped patch, which goes back to 1 to be used
    // again.
    EXPECT_EQ(mark->getOpacity(), 0);
    EXPECT_FALSE(mark->isVisible());
}

TEST_F(MaskToolViewTest, TweezersPluckOneHairPerFifthOfASecond) {
    pickUp("niezi");
    advance(0.15);  // the girl has come close
    EXPECT_FLOAT_EQ(spa()->getRen()->getScale(), 2);
    eng::Node* first = nthChild("zamei", "mao", 0);
    eng::Node* second = nthChild("zamei", "mao", 1);
    // The hair's position is in its parent's space, so the doubled scale of the girl does not
    // affect it. The touch targets are in window points and do depend on the zoom, so they are
    // computed after it has ended.
    const eng::Vec2 firstHome = first->getPosition();

    tipTo(centreOf(first), 10);
    EXPECT_EQ(played("jiandao.mp3"), 1);
    EXPECT_TRUE(spa()->getEyesClosed());
    frames(6);  // 0.1 s: the tweezers are still closed
    EXPECT_EQ(bar()->getDropingView()->getTextureFile(), "1/1/dh7.png");
    // Only 0.1 s has gone by since the first pluck, so this touch must do nothing. The 0.15 s that
    // follows brings the total to 0.25 s, past the 0.2 s limit, and the same hair can then be
    // plucked.
    tipTo(centreOf(second), 10);
    EXPECT_EQ(played("jiandao.mp3"), 1) << "a second pluck within 0.2 s";
    advance(0.15);
    EXPECT_EQ(bar()->getDropingView()->getTextureFile(), "1/1/dh6.png");
    tipTo(centreOf(second), 10);
    EXPECT_EQ(played("jiandao.mp3"), 2);
    release();

    advance(1.6);
    EXPECT_FLOAT_EQ(first->getPositionY(), firstHome.y - 1000) << "a plucked hair falls away";
    EXPECT_FLOAT_EQ(spa()->getRen()->getScale(), 1) << "the girl steps back when the tweezers go";
}

// The snap is kept from pluck to pluck: cut off by the drag's end, it plucks the next drag's
// hair as a new one.
TEST_F(MaskToolViewTest, ASnapCutOffByTheDragsEndPlucksTheNextDragsHairAsANewOne) {
    pickUp("niezi");
    eng::Node* first = nthChild("zamei", "mao", 0);
    eng::Node* second = nthChild("zamei", "mao", 1);
    const float firstY = first->getPositionY(), secondY = second->getPositionY();
    tipTo(centreOf(first), 10);
    // One frame is far less than the 0.2 s a snap takes, so the release catches it half done.
    frames(1);
    release();  // the tweezers fly back shut
    advance(0.5);

    pickUp("niezi");
    tipTo(centreOf(second), 10);
    // The second count shows that the interrupted snap did not leave plucking blocked.
    EXPECT_EQ(played("jiandao.mp3"), 2);
    // The new snap must run its full length: still closed after 0.1 s, open again after 0.25 s.
    // One that carried on from where it was cut off would open too early.
    frames(6);
    EXPECT_EQ(bar()->getDropingView()->getTextureFile(), "1/1/dh7.png");
    advance(0.15);
    EXPECT_EQ(bar()->getDropingView()->getTextureFile(), "1/1/dh6.png");
    release();
    advance(1.6);
    EXPECT_FLOAT_EQ(first->getPositionY(), firstY - 1000);
    EXPECT_FLOAT_EQ(second->getPositionY(), secondY - 1000);
}

TEST_F(MaskToolViewTest, EyeCreamFadesTheDarkCirclesAndItsCanvasStartsAgain) {
    auto* cream = dynamic_cast<eng::Sprite*>(face("yanshuang"));
    pickUp("yanshuang");
    for (int i = 0; i < 6; ++i) tipTo(centreOf(cream) + eng::Vec2(float(i) - 80, 0), 10);  // under the left eye
    EXPECT_TRUE(spa()->getEyesClosed());
    EXPECT_FALSE(canvasIsPristine("1/2/yanshuang0.png"));
    release();
    advance(0.25);
    EXPECT_LT(cream->getOpacity(), 255);
    EXPECT_LT(face("hei1")->getOpacity(), 255);
    advance(0.3);
    // The dark circles stop at 1, while the cream's own sprite must return to 255 with a clean
    // canvas. If it stayed faded, cream painted later would not show.
    EXPECT_EQ(face("hei1")->getOpacity(), 1);
    EXPECT_EQ(face("hei2")->getOpacity(), 1);
    EXPECT_EQ(cream->getOpacity(), 255);
    EXPECT_EQ(cream->getTextureFile(), "1/2/yanshuang0.png");
    EXPECT_TRUE(canvasIsPristine("1/2/yanshuang0.png"));
}

TEST_F(MaskToolViewTest, SkinCreamPaintsAndThenTheFaceComesBackBare) {
    auto* canvas = dynamic_cast<eng::Sprite*>(face("ximiannai"));
    pickUp("hufushuang");
    for (int i = 0; i < 6; ++i) tipTo(centreOf(canvas) + eng::Vec2(float(i), 0), 20);
    EXPECT_FALSE(canvasIsPristine("1/2/lian0.png"));
    release();
    advance(0.25);
    EXPECT_LT(face("hufu")->getOpacity(), 255);
    advance(0.3);
    EXPECT_EQ(face("hufu")->getOpacity(), 255);
    // Cream, foam and mask share this canvas, so leftover cream would show up under the next tool.
    EXPECT_EQ(canvas->getTextureFile(), "1/2/lian0.png");
    EXPECT_TRUE(canvasIsPristine("1/2/lian0.png"));
}

TEST_F(MaskToolViewTest, ASliceLiesOnlyOnAnEyeWithoutOne) {
    placeSlice("shuiguo1", "shuiguo_left");
    EXPECT_EQ(played("tuodongchenggong.mp3"), 1);
    EXPECT_TRUE(tool("shuiguo1")->isVisible()) << "the slice tool is back in the bar";
    // The slice lands while the finger is still moving and that ends the drag, so the release
    // inside `placeSlice` finds no drag to end and does not open the eyes.
    EXPECT_TRUE(spa()->getEyesClosed()) << "the drag ended early: the eyes stay shut";

    // A second slice over the same eye flies back to the bar.
    pickUp("shuiguo2");
    moveTo(centreOf(face("shuiguo_left")));
    // A source node that is still set means the drag goes on: the occupied eye did not take the
    // slice.
    EXPECT_NE(bar()->getDropNode(), nullptr);
    release();
    EXPECT_FALSE(bar()->getRightSlicePlaced());
    EXPECT_FALSE(spa()->getEyesClosed()) << "any later release opens the eyes";
    advance(0.35);
    EXPECT_TRUE(tool("shuiguo2")->isVisible());
}

TEST_F(MaskToolViewTest, TheClockStartsAgainOnEveryDragEndWhileItRuns) {
    placeSlice("shuiguo1", "shuiguo_left");
    placeSlice("shuiguo2", "shuiguo_right");  // the clock starts at this release
    eng::Node* clock = bar()->getUINode()->getChildByName("biao");
    advance(0.7);
    EXPECT_EQ(looping("shizhong.mp3"), 1);
    // Without the settling wait the pick-up costs a single frame, which keeps the timings below
    // valid; another 0.4 s would bring the first clock close to its end.
    pickUp("maojin", false);
    release();  // restarts the clock
    EXPECT_EQ(looping("shizhong.mp3"), 0) << "the interrupted tick stops with it";
    advance(0.9);  // 1.65 s after the first start
    EXPECT_FALSE(spa()->getSlicesRemovable());
    EXPECT_EQ(looping("shizhong.mp3"), 1);
    // This makes 1.6 s since the restart, enough for a whole run. The check before it came after
    // the first run would have ended, but only 0.9 s into the second.
    advance(0.7);
    EXPECT_TRUE(spa()->getSlicesRemovable());
    EXPECT_EQ(clock->getScale(), 0);
    EXPECT_EQ(looping("shizhong.mp3"), 0);

    // Once the slices may come off, drag ends leave the clock alone.
    const int ticks = played("shizhong.mp3");
    pickUp("maojin");
    release();
    advance(1.6);
    EXPECT_EQ(played("shizhong.mp3"), ticks);
}

TEST_F(MaskToolViewTest, TapsHopTheToolsAndTheDisinfectantHopsItsCap) {
    tap(centreOf(tool("pentou")));
    EXPECT_GT(tool("pentou")->getNumberOfRunningActions(), 0u);
    // Tapping does not turn the page as `pickUp` does, so the bottle's page has to be shown first.
    bar()->setCurrentPage(2);
    bar()->onInitPage(true);
    advance(0.3);
    eng::Node* bottle = tool("xiaoduping");
    tap(centreOf(bottle));
    EXPECT_EQ(bottle->getNumberOfRunningActions(), 0u);
    EXPECT_GT(bottle->getChildByName("flag")->getNumberOfRunningActions(), 0u);
}

TEST_F(MaskToolViewTest, TheNextVisitStartsFromCleanCanvases) {
    const eng::Vec2 middle = centreOf(face("ximiannai"));
    useTool("ximiannai", middle, 20, 8);
    ASSERT_FALSE(canvasIsPristine("1/2/lian0.png"));
    pickUp("yanshuang");
    // The finger is not lifted, so the clearing that follows the cream's release cannot run. The
    // canvases belong to the draw manager and outlast the view, so leaving the scene has to clean
    // them.
    tipTo(centreOf(face("yanshuang")) - eng::Vec2(80, 0), 10);  // under the left eye
    ASSERT_FALSE(canvasIsPristine("1/2/yanshuang0.png"));

    MivoScreenManager::getInstance()->changeScene(SCENE_MAP, false);
    EXPECT_EQ(MaskToolView::MaskToolViewInstance, nullptr);
    EXPECT_TRUE(canvasIsPristine("1/2/lian0.png"));
    EXPECT_TRUE(canvasIsPristine("1/2/yanshuang0.png"));

    openSpa();
    auto* canvas = dynamic_cast<eng::Sprite*>(face("ximiannai"));
    EXPECT_EQ(canvas->getTextureFile(), "1/2/lian0.png");
    EXPECT_EQ(face("hui1")->getOpacity(), 255) << "views keep nothing across visits";
}

}  // namespace
}  // namespace spa::testing
