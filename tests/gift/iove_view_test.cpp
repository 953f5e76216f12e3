// The gift story: its opening, the whole story to the kiss, and the gestures that must not move
// it on - a second finger, drops away from a target, swipes the wrong way, the lid before the
// ribbons, a repeated letter swipe, the knife let go early, a drag the system takes back, and
// leaving in the middle.
#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "engine/media/sprite.h"
#include "tests/gift/gift_fixture.h"

namespace gift::testing {
namespace {

using IoveViewTest = GiftTest;

/// Whether a part stands at a point of its parent's space (to a hundredth of a unit).
bool standsAt(const eng::Node* node, eng::Vec2 at) { return node->getPosition().distance(at) < 0.01f; }

// SetUp has already run the scene for 1.1 s, so the first half looks at the parts after the boy's
// walk. The hint's timing has to be watched from zero, so the second half switches to the scene
// again and counts from there.
TEST_F(IoveViewTest, OpensWithTheBoyWalkingInAndTheHintSpinningUnderATappingHand) {
    for (const char* hidden : {"nan_zuo", "fangshou/haixiu", "ren2", "liwukuang", "xin", "xin5", "xin6", "xin_ui",
                               "liwu3", "liwu4", "x_", "qinwen", "Particle"}) {
        EXPECT_FALSE(part(hidden)->isVisible()) << hidden;
    }
    // Opacity 1 out of 255 is invisible to the eye, yet the node still counts as visible. The two
    // hearts wait in this state, so a test has to read the opacity, not isVisible(), to tell
    // whether one is shown.
    EXPECT_EQ(part("fangshou/xin")->getOpacity(), 1);
    EXPECT_EQ(part("xin_")->getOpacity(), 1);
    for (const char* sound : {"heart.mp3", "qiezhi.mp3", "xinfeng.mp3", "xiu.mp3", "girlxiao.mp3"}) {
        bool preloaded = false;
        for (const auto& call : audio().calls()) {
            preloaded |= call.kind == eng::AudioCall::Kind::PreloadEffect && call.path.find(sound) != std::string::npos;
        }
        EXPECT_TRUE(preloaded) << sound;
    }
    EXPECT_TRUE(standsAt(part("nan_zhan"), {203.64f, 419.91f}));

    // The hint shows one second in, spins a turn every half second and is pointed at.
    MivoScreenManager::getInstance()->changeScene(SCENE_IOVE, false);
    // The two waits straddle the one-second mark: at 0.95 s the hint must still be hidden, at 1.05
    // s it must be up.
    advance(0.95);
    EXPECT_FALSE(part("tishi")->isVisible());
    EXPECT_EQ(effect("click_head"), nullptr);
    advance(0.1);
    EXPECT_TRUE(part("tishi")->isVisible());
    EXPECT_NE(effect("click_head"), nullptr);
    advance(0.25);  // shown 0.3 s ago
    // A turn every 0.5 s is 720 degrees a second. The waits add up to 1.3 s and the hint appeared
    // at 1.0 s, so it has spun for 0.3 s: 0.3 * 720 = 216. fmod drops whole turns, and one degree
    // is left for frame rounding.
    EXPECT_NEAR(std::fmod(part("tishi")->getRotation(), 360.0f), 216, 1);
}

TEST_F(IoveViewTest, TheWholeStoryPlaysFromTheBoysOfferToTheKiss) {
    kneel();
    EXPECT_FALSE(part("tishi")->isVisible());
    EXPECT_EQ(effect("click_head"), nullptr);
    EXPECT_FALSE(part("nan_zhan")->isVisible());
    EXPECT_TRUE(part("nan_zuo")->isVisible());
    EXPECT_NE(effect("move_head"), nullptr);

    // The gift's girl.mp3 is counted a few lines on, so it must not fall into the throttled time.
    advance(0.6);  // past the sound throttle's first half second
    giveGift();
    EXPECT_EQ(part("nan_zuo/liwu"), nullptr) << "the gift left the boy's hands";
    EXPECT_FALSE(part("fangshou")->isVisible());
    EXPECT_TRUE(part("ren2")->isVisible());
    EXPECT_EQ(part("ren2/liwu1")->getOpacity(), 1);
    EXPECT_EQ(played("girl.mp3"), 1);
    EXPECT_EQ(effect("move_head"), nullptr);
    EXPECT_NE(effect("click_head"), nullptr);

    openCloseUp();
    EXPECT_FLOAT_EQ(part("liwukuang")->getScale(), 1);
    EXPECT_FALSE(box("xin2")->isVisible());
    EXPECT_EQ(part("hui")->getChildrenCount(), 1u);
    EXPECT_TRUE(standsAt(part("jiandao"), {580, 382.41f}));

    // cut() waits 0.3 s after each line, long enough for the blades to open again; hurried moves
    // would find them shut and the count of four sounds would fall short. Each cut swaps a whole
    // ribbon (trailing underscore) for its cut twin.
    cut({"tishixian4", "tishixian3", "tishixian2", "tishixian1"});
    EXPECT_EQ(played("jiandao.mp3"), 4);
    for (const char* gone : {"sidai1_", "sidai2_", "sidai9_", "sidai10_", "tishixian1", "tishixian4"}) {
        EXPECT_FALSE(box(gone)->isVisible()) << gone;
    }
    for (const char* shown : {"sidai1", "sidai2", "sidai9", "sidai10"}) EXPECT_TRUE(box(shown)->isVisible()) << shown;
    EXPECT_EQ(static_cast<eng::Sprite*>(part("jiandao"))->getTextureFile(), "4/2/jianzi2.png") << "the blades open again";
    // The scissors fly 400 units to the right, from x 580 to 980, once the last ribbon is cut.
    // They stay the grabbed node until they arrive, so the lid can be taken only after this wait.
    advance(0.55);
    EXPECT_TRUE(standsAt(part("jiandao"), {980, 382.41f}));
    EXPECT_TRUE(gift()->getRibbonsCut());
    EXPECT_EQ(gift()->getClickNode(), nullptr);

    liftLid();
    EXPECT_TRUE(box("xin2")->isVisible());
    EXPECT_FLOAT_EQ(box("xin2")->getScale(), 1);
    EXPECT_FALSE(box("sidai4")->isVisible());
    EXPECT_EQ(played("lingling.mp3"), 1);
    advance(0.5);
    EXPECT_TRUE(standsAt(box("hezi1"), {252.24f, 1200}));
    swipeLetter();
    EXPECT_TRUE(gift()->getEnvelopeStarted());
    // Tag 2 marks the flying envelope here and the letter being cut further down. The two do not
    // overlap: the first is gone before the knife is used, so the step of the story tells which
    // one is meant.
    EXPECT_NE(gift()->getChildByTag(2), nullptr) << "the envelope flies";
    EXPECT_TRUE(part("xin")->isVisible());
    advance(1.25);
    EXPECT_EQ(gift()->getChildByTag(2), nullptr);
    EXPECT_FLOAT_EQ(part("xin")->getScale(), 1);
    EXPECT_FLOAT_EQ(part("liwukuang")->getScale(), 0);
    advance(1.0);
    EXPECT_TRUE(standsAt(part("dao"), {654.6f, 457.74f}));

    // Same gesture as slitLetter(), but played by hand so that the state over the seal can be
    // checked before the release, which is what removes the knife and starts the cutting.
    press(centreOf(part("dao")));
    moveTo(centreOf(part("xin/xin4")));
    EXPECT_TRUE(gift()->getKnifeOnSeal());
    EXPECT_FALSE(part("dao")->isVisible()) << "the hidden knife still follows the finger";
    release();
    EXPECT_EQ(part("dao"), nullptr);
    EXPECT_NE(gift()->getChildByTag(2), nullptr) << "the letter is being cut";
    // The cutting loop starts a little after the release, so it is looked for at 0.55 s. By 0.55 +
    // 2.3 = 2.85 s it must have stopped and the opened letter must be showing.
    advance(0.55);
    EXPECT_EQ(looping("qiezhi.mp3"), 1);
    advance(2.3);
    EXPECT_EQ(looping("qiezhi.mp3"), 0);
    EXPECT_TRUE(part("xin/xin6")->isVisible());
    EXPECT_TRUE(part("fangshou")->isVisible());
    EXPECT_FALSE(part("ren2")->isVisible());
    EXPECT_TRUE(part("liwu3")->isVisible());
    advance(3.0);
    EXPECT_FLOAT_EQ(part("xin")->getPositionX(), 1000);
    EXPECT_FLOAT_EQ(part("xin_ui")->getScale(), 1);
    EXPECT_NE(effect("move_head"), nullptr);
    EXPECT_EQ(part("hui")->getOpacity(), 1);

    // No waiting here: the girl's return, her full opacity and the second girl.mp3 must come with
    // the gesture itself. The beating heart follows within the next 1.55 s.
    giveHeart();
    EXPECT_TRUE(part("ren2")->isVisible());
    EXPECT_EQ(part("ren2/liwu1")->getOpacity(), 255);
    EXPECT_EQ(played("girl.mp3"), 2);
    EXPECT_EQ(part("xin_")->getOpacity(), 1);
    advance(1.55);
    EXPECT_FALSE(part("ren2")->isVisible());
    EXPECT_TRUE(part("fangshou/xin")->isVisible());
    EXPECT_EQ(part("fangshou/xin")->getOpacity(), 255);
    EXPECT_TRUE(part("x_")->isVisible());
    EXPECT_EQ(looping("heart.mp3"), 1);

    // This tap ends the beating: it removes x_ from the tree, so a later part("x_") gives null,
    // and it stops the heart loop at once. The kiss is checked a second later, when no loop may be
    // left.
    tap(centreOf(part("x_")));
    EXPECT_EQ(part("x_"), nullptr);
    EXPECT_EQ(looping("heart.mp3"), 0);
    advance(1.05);
    EXPECT_TRUE(part("qinwen")->isVisible());
    EXPECT_TRUE(part("Particle")->isVisible());
    EXPECT_FALSE(part("fangshou")->isVisible());
    EXPECT_FALSE(part("nan_zuo")->isVisible());
    EXPECT_TRUE(gift()->getLoops().empty());
}

// The second touch is handed straight to the view's onTouchBegan, because its return value is what
// tells whether the view accepts the touch.
TEST_F(IoveViewTest, ASecondTouchIsRefusedWhileAPartIsGrabbedAndWhileTheScissorsFlyOff) {
    kneel();
    press(centreOf(part("nan_zuo/liwu")));
    eng::Touch second;
    second.begin(2, centreOf(part("nan_zuo/liwu")));
    EXPECT_FALSE(gift()->onTouchBegan(&second, nullptr));
    release();

    // The boy already kneels, so playThrough's first tap falls on the hidden hint and the story
    // moves on from the gift.
    playThrough(3);
    cut({"tishixian4", "tishixian3", "tishixian2", "tishixian1"});
    // At 0.25 s after the cut the scissors are still in flight and block the lid; at 0.25 + 0.3 =
    // 0.55 s they have arrived and the same touch on the lid is taken.
    advance(0.25);
    EXPECT_EQ(gift()->getClickNode(), part("jiandao")) << "the scissors stay grabbed while they fly";
    second.begin(2, lidHandle());
    EXPECT_FALSE(gift()->onTouchBegan(&second, nullptr));
    advance(0.3);
    EXPECT_TRUE(gift()->onTouchBegan(&second, nullptr));
}

TEST_F(IoveViewTest, AFingerThatTookATapNeitherMovesNorDropsWhatAnotherFingerGrabbed) {
    // The first finger taps the hint and stays down; the second one takes the gift.
    eng::Touch resting;
    resting.begin(2, centreOf(part("tishi")));
    director().dispatchTouch(eng::TouchPhase::Began, &resting);
    ASSERT_TRUE(part("nan_zuo")->isVisible());
    // This local hides the fixture's gift(), which is why the view is reached as
    // IoveViewTest::gift() below.
    eng::Node* gift = part("nan_zuo/liwu");
    press(centreOf(gift));
    moveTo({300, 300});
    const eng::Vec2 held = gift->getPosition();

    // The resting finger's events go through the director, as real ones do, so the test covers the
    // whole path from dispatch to the view and not just its handlers.
    resting.moveTo({600, 900});
    director().dispatchTouch(eng::TouchPhase::Moved, &resting);
    EXPECT_EQ(gift->getPosition(), held) << "only the finger holding the gift moves it";
    director().dispatchTouch(eng::TouchPhase::Ended, &resting);
    EXPECT_EQ(gift->getPosition(), held) << "lifting the other finger does not drop it";
    EXPECT_EQ(IoveViewTest::gift()->getClickNode(), gift);

    advance(0.6);
    moveTo(centreOf(part("fangshou/xin")));
    release();
    EXPECT_TRUE(part("ren2")->isVisible());
}

TEST_F(IoveViewTest, ReleasesAwayFromTheirTargetsPutThePartBackAtOnce) {
    // Each step is the last one played before its part can be dragged: the boy kneels (1), the
    // close-up is open (3), the heart's card is out (7). The checks after the loop look at the
    // scene the last row leaves behind.
    const struct {
        int step;
        const char* part;
    } cases[] = {{1, "nan_zuo/liwu"}, {3, "jiandao"}, {7, "xin_"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        openGift();
        playThrough(c.step);
        // Looked up after openGift(), which builds a new view in each round; a pointer from the
        // round before would belong to the old one.
        eng::Node* dragged = part(c.part);
        const eng::Vec2 home = dragged->getPosition();
        press(centreOf(dragged));
        moveTo({120, 300});
        EXPECT_NE(dragged->getPosition(), home) << "it follows the finger";
        // The heart lies at opacity 1 until it is grabbed, is fully shown while dragged, and must
        // fade back to 1 when dropped away from the hand.
        if (std::string(c.part) == "xin_") {
            EXPECT_EQ(dragged->getOpacity(), 255);
        }
        release();
        EXPECT_EQ(dragged->getPosition(), home);
        EXPECT_EQ(gift()->getClickNode(), nullptr);
        EXPECT_EQ(part("xin_")->getOpacity(), 1);
    }
    EXPECT_TRUE(part("fangshou")->isVisible()) << "the heart was not given";
    EXPECT_FALSE(part("ren2")->isVisible());
}

TEST_F(IoveViewTest, TwoCutLinesUnderTheBladesInOneMoveCutOnlyTheFirst) {
    playThrough(3);
    // Lay the third line over the fourth: one move event then finds both.
    box("tishixian2")->stopAllActions();
    box("tishixian2")->setPosition(box("tishixian4")->getPosition());
    // The blade tips lie up and left of the scissors' centre, so the finger must be down and right
    // of the target. With a sprite 200 wide at scale 1 the shift in x is 200 / 2 - 20 = 80 points.
    const eng::Vec2 both = fingerForBlades(centreOf(box("tishixian4")));
    press(centreOf(part("jiandao")));
    moveTo(both);
    frames(1);
    EXPECT_EQ(played("jiandao.mp3"), 1);
    EXPECT_FALSE(box("tishixian4")->isVisible());
    EXPECT_TRUE(box("tishixian2")->isVisible());
    EXPECT_TRUE(box("sidai10_")->isVisible());
    moveTo(both);  // the blades are still shut
    frames(1);
    EXPECT_EQ(played("jiandao.mp3"), 1);
    // Lines are looked for on a move, not while the finger rests, so after the blades have opened
    // the same point must be sent once more to cut the second line.
    advance(0.25);
    moveTo(both);
    frames(1);
    EXPECT_EQ(played("jiandao.mp3"), 2);
    EXPECT_FALSE(box("tishixian2")->isVisible());
    EXPECT_FALSE(box("sidai10_")->isVisible());
}

TEST_F(IoveViewTest, SwipesTheWrongWayChangeNothingAndLetGo) {
    playThrough(4);
    const eng::Vec2 lidHome = box("hezi1")->getPosition();
    press(lidHandle());
    EXPECT_EQ(gift()->getClickNode(), box("hezi1"));
    // The lid lets go during the downward move, before any release. The touch stays without a part
    // from then on, so even a correct upward move by the same finger opens nothing.
    moveTo(lidHandle() - eng::Vec2(0, 60));
    EXPECT_EQ(gift()->getClickNode(), nullptr);
    moveTo(lidHandle() + eng::Vec2(0, 60));  // too late: this touch has let go
    release();
    advance(0.6);
    EXPECT_EQ(box("hezi1")->getPosition(), lidHome);
    EXPECT_FALSE(box("xin2")->isVisible());

    liftLid();
    EXPECT_TRUE(box("xin2")->isVisible());
    // The lifted lid needs this half second to fly off before the letter is tried.
    advance(0.5);
    const eng::Vec2 handle = centreOf(box("xin2/xin1"));
    press(handle);
    moveTo(handle - eng::Vec2(60, 0));
    EXPECT_EQ(gift()->getClickNode(), nullptr);
    release();
    advance(1.5);
    EXPECT_FALSE(part("xin")->isVisible());
    EXPECT_EQ(gift()->getChildByTag(2), nullptr);
    // A refused swipe must not use the letter up: a new touch going right still sends the
    // envelope.
    swipeLetter();
    EXPECT_TRUE(part("xin")->isVisible());
}

TEST_F(IoveViewTest, TheLidCannotBeGrabbedBeforeAllFourRibbonsAreCut) {
    playThrough(3);
    cut({"tishixian4", "tishixian3", "tishixian2"});
    // With a ribbon left, the release brings the scissors home instead of sending them off to x
    // 980.
    advance(0.1);
    EXPECT_TRUE(standsAt(part("jiandao"), {580, 382.41f})) << "a ribbon is left: the scissors come back";
    press(lidHandle());
    EXPECT_EQ(gift()->getClickNode(), nullptr);
    moveTo(lidHandle() + eng::Vec2(0, 80));
    release();
    // Longer than the 0.55 s the scissors need to fly off and be let go, so a step started by
    // mistake would show by now.
    advance(0.6);
    EXPECT_FALSE(gift()->getRibbonsCut());
    EXPECT_FALSE(box("xin2")->isVisible());
    EXPECT_TRUE(box("sidai4")->isVisible());
}

TEST_F(IoveViewTest, TheEnvelopeFliesOnceAndTheShrunkCloseUpAnswersNoMore) {
    playThrough(5);
    advance(0.5);
    swipeLetter();
    swipeLetter();
    int envelopes = 0;
    // Counted by hand because getChildByTag returns a single child and could not reveal a second
    // envelope. Each comparison adds 0 or 1.
    for (eng::Node* child : gift()->getChildren()) envelopes += child->getTag() == 2;
    EXPECT_EQ(envelopes, 1);
    EXPECT_EQ(played("xiu.mp3"), 1);
    advance(1.3);
    EXPECT_EQ(gift()->getChildByTag(2), nullptr);
    // The close-up is shrunk to nothing: its letter handle, which answered touches far around
    // it, answers none - neither where it lay nor anywhere else.
    swipeLetter();
    // At scale 0 every point of the close-up maps to one spot in the window, so the swipe just
    // made touched that spot alone. The fixed points below try places that centreOf can no longer
    // give.
    EXPECT_EQ(gift()->getChildByTag(2), nullptr);
    for (eng::Vec2 at : {eng::Vec2(444, 426), eng::Vec2(150, 150), eng::Vec2(40, 60)}) {
        press(at);
        EXPECT_EQ(gift()->getClickNode(), nullptr) << at.x << ", " << at.y;
        release();
    }
}

// Unlike the gift, the scissors and the heart, the knife does not go back when dropped away from
// its target: any release uses it up and starts the cutting, whether or not it was over the seal.
TEST_F(IoveViewTest, TheKnifeFinishesTheStepWhereverItIsLetGo) {
    playThrough(6);
    drag(centreOf(part("dao")), {650, 200});
    EXPECT_FALSE(gift()->getKnifeOnSeal());
    EXPECT_EQ(part("dao"), nullptr);
    EXPECT_NE(gift()->getChildByTag(2), nullptr);
    advance(2.85);
    EXPECT_EQ(gift()->getChildByTag(2), nullptr);
    EXPECT_TRUE(part("xin/xin6")->isVisible());
    EXPECT_FALSE(part("xin/xin3")->isVisible());
}

TEST_F(IoveViewTest, ADragTheSystemTakesBackMakesNoStepItsReleaseWouldMake) {
    // The knife's step is made by its release: taken back over the seal, the knife lies where it
    // lay, shown again, and the letter stays shut until a finger lets it go.
    playThrough(6);
    // The reference is tested after the cancel; a bare pointer would stay non-null even if the
    // knife had been destroyed.
    const eng::NodeRef<eng::Node> knife(part("dao"));
    const eng::Vec2 home = knife->getPosition();
    press(centreOf(knife.get()));
    frames(1);
    moveTo(centreOf(part("xin/xin4")));
    ASSERT_FALSE(knife->isVisible()) << "over the seal";
    director().getEventDispatcher().cancelTouches();
    ASSERT_TRUE(knife) << "the knife was used up";
    EXPECT_TRUE(knife->isVisible());
    EXPECT_EQ(knife->getPosition(), home);
    EXPECT_EQ(gift()->getClickNode(), nullptr);
    // Cutting is over within 2.85 s and takes its tag 2 node with it, so after 3 s the closed
    // letter (xin3) still being visible is the lasting sign that none took place.
    advance(3.0);
    EXPECT_EQ(gift()->getChildByTag(2), nullptr) << "no cutting";
    EXPECT_TRUE(part("xin/xin3")->isVisible());
    slitLetter();
    EXPECT_EQ(part("dao"), nullptr) << "a later release still slits the letter";
    advance(5.5);

    // The heart is given while it is dragged: taken back after that, the story goes on as after a
    // release, or the hidden heart would leave it stalled.
    eng::Node* heart = part("xin_");
    // The heart's step is made by the move onto the hand, not by the release, so the cancel comes
    // too late to undo it and the beating heart must still appear, about 1.55 s on.
    press(centreOf(heart));
    frames(1);
    moveTo(centreOf(part("fangshou")));
    ASSERT_TRUE(part("ren2")->isVisible()) << "the girl has the heart";
    director().getEventDispatcher().cancelTouches();
    advance(1.6);
    EXPECT_TRUE(part("x_")->isVisible()) << "her heart beats, ready for the last tap";
}

TEST_F(IoveViewTest, TheHiddenHeartCannotBeTakenBeforeItsCardIsOut) {
    playThrough(3);  // the girl holds the box, the heart still lies unseen over its card
    const eng::Vec2 heart = centreOf(part("xin_"));
    press(heart);
    EXPECT_EQ(gift()->getClickNode(), nullptr);
    release();
    // A heart given by mistake would bring up x_ and its loop within 1.55 s, so two seconds are
    // enough to rule that out.
    advance(2.0);
    EXPECT_FALSE(part("x_")->isVisible());
    EXPECT_EQ(looping("heart.mp3"), 0);
    EXPECT_TRUE(part("ren2")->isVisible());
}

TEST_F(IoveViewTest, TheGreyOverlayCoversTheWholeWindowOnANarrowScreen) {
    // 540 x 960 is narrower (0.56 wide to 1 high) than the fixture's 768 x 1024 (0.75), so design
    // units no longer match window points. The scene is opened again to be laid out for the new
    // size.
    setWindow(540, 960);
    openGift();
    playThrough(3);
    eng::Node* grey = part("hui")->getChildren().at(0);
    const eng::Size size = grey->getContentSize();
    // Both corners are converted to window points, which takes in the scale of the overlay and its
    // parents; comparing the content size with the window would miss it.
    const eng::Vec2 low = grey->convertToWorldSpace({0, 0});
    const eng::Vec2 high = grey->convertToWorldSpace({size.width, size.height});
    EXPECT_NEAR(low.x, 0, 0.5);
    EXPECT_NEAR(low.y, 0, 0.5);
    EXPECT_NEAR(high.x, 540, 0.5);
    EXPECT_NEAR(high.y, 960, 0.5);
}

TEST_F(IoveViewTest, LeavingMidStoryStopsEveryLoopAndTimer) {
    const struct {
        int step;      // the story is played through this step,
        bool slit;     // then the letter is slit,
        double wait;   // and this long after, the player leaves
        const char* loop;
    } cases[] = {
        {6, true, 0.2, "qiezhi.mp3"},  // the cutting sound is about to start
        {6, true, 1.0, "qiezhi.mp3"},  // it runs
        {8, false, 0, "heart.mp3"},    // the heart beats
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.loop) + " after " + std::to_string(c.wait));
        openGift();
        playThrough(c.step);
        // The third row has no letter to slit: step 8 has given the heart, and playThrough's own
        // 1.6 s wait has let the beating start.
        if (c.slit) slitLetter();
        advance(c.wait);
        MivoScreenManager::getInstance()->changeScene(SCENE_MAP, true);
        advance(0.35);  // the old screen goes under the cover
        EXPECT_EQ(gift(), nullptr);
        // The sound manager's list and the audio engine's are separate records, so both are
        // checked: the manager must have forgotten the loop and the engine must not be playing it.
        EXPECT_TRUE(MivoSoundManager::getInstance()->getLoopEffects().empty());
        // Longer than the 5.5 s the slit letter takes to settle, so a timer that outlived the view
        // would have started its sound or hand by now.
        advance(8.0);
        EXPECT_EQ(looping(c.loop), 0);
        EXPECT_EQ(effect("move_head"), nullptr);
        EXPECT_TRUE(MivoSoundManager::getInstance()->getLoopEffects().empty());
    }
}

}  // namespace
}  // namespace gift::testing
