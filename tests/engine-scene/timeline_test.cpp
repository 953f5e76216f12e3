/*
 * Writes small scene files as JSON, has the scene reader build a node tree and a timeline from
 * them, and checks what the nodes show as the clock moves on in whole frames. The tree and the
 * timeline come from separate calls and meet only when a node runs the timeline, which then looks
 * for the nodes its tracks belong to. Most tests share one sprite scene whose 60 frames last one
 * second, so the value at a frame can be worked out by hand from the keys around it.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/media/sprite.h"
#include "engine/scene/scene_reader.h"
#include "tests/engine-scene/scene_fixture.h"

namespace eng {
namespace {

// One sprite with every kind of track, over 60 frames.
constexpr const char* kStarScene = R"({"format": "tessaluna-scene", "version": 1, "duration": 60,
  "root": {"name": "root", "size": [768, 1024], "children": [
    {"type": "sprite", "name": "star", "picture": "a.png", "timeline": {
      "position": [{"frame": 0, "value": [0, 0]}, {"frame": 30, "value": [300, 600]}],
      "scale":    [{"frame": 0, "value": 0}, {"frame": 20, "value": [2, 4]}],
      "rotation": [{"frame": 10, "value": 90, "tween": "step"}, {"frame": 40, "value": 180}],
      "opacity":  [{"frame": 0, "value": 0}, {"frame": 60, "value": 255}],
      "visible":  [{"frame": 0, "value": false}, {"frame": 45, "value": true}],
      "picture":  [{"frame": 0, "value": "a.png"}, {"frame": 50, "value": "b.png"}]}}]}})";

class TimelineTest : public testing::AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        writePicture("a.png", 10, 10);
        // Its size differs from the 10 x 10 of a.png, so a switch of picture also shows in the
        // sprite's content size.
        writePicture("b.png", 30, 20);
        writeFile("star.csb", kStarScene);
    }
    /// Builds the file's tree on stage with its timeline running.
    Node* play(const std::string& file, bool loop) {
        Node* root = Engine::current()->sceneReader().createNode(file);
        stage()->addChild(root);
        timeline = Engine::current()->sceneReader().createTimeline(file, loop);
        root->runAction(timeline.get());
        return root;
    }
    RefPtr<TimelineAction> timeline;  // kept to read it after it has finished
};

TEST_F(TimelineTest, ReportsItsDurationInSeconds) {
    TimelineAction* t = Engine::current()->sceneReader().createTimeline("star.csb", false);
    ASSERT_NE(t, nullptr);
    // 60 frames make 1 second, so the file's frame numbers are counted at 60 a second.
    EXPECT_FLOAT_EQ(t->getDuration(), 1.0f);
    EXPECT_EQ(t->getDurationInFrames(), 60);
    // A file without a duration counts as lasting 0 frames, and asking for a loop does not change
    // the answer: the caller has to expect null.
    writeFile("still.csb", R"({"format": "tessaluna-scene", "version": 1, "root": {}})");
    EXPECT_EQ(Engine::current()->sceneReader().createTimeline("still.csb", true), nullptr) << "duration 0: no timeline";
}

TEST_F(TimelineTest, ShowsTheKeyedValuesAtEachFrame) {
    struct Expect {
        int frame;
        Vec2 position, scale;
        float rotation;
        int opacity;
        bool visible;
        const char* picture;
    };
    // Opacity is 255 * frame / 60 rounded to the nearest whole number: frame 10 gives 42.5 and so
    // 43, frame 45 gives 191.25 and so 191. Frames 39 and 40 stand on either side of the rotation
    // step from 90 to 180.
    const Expect table[] = {
        {0, {0, 0}, {0, 0}, 90, 0, false, "a.png"},           // before a track's first key: its first value
        {10, {100, 200}, {1, 2}, 90, 43, false, "a.png"},     // linear thirds and halves
        {15, {150, 300}, {1.5f, 3}, 90, 64, false, "a.png"},
        {30, {300, 600}, {2, 4}, 90, 128, false, "a.png"},    // a step key holds until the next key
        {39, {300, 600}, {2, 4}, 90, 166, false, "a.png"},
        {40, {300, 600}, {2, 4}, 180, 170, false, "a.png"},
        {45, {300, 600}, {2, 4}, 180, 191, true, "a.png"},
        {50, {300, 600}, {2, 4}, 180, 213, true, "b.png"},
        {60, {300, 600}, {2, 4}, 180, 255, true, "b.png"},    // the last frame
    };
    Node* root = play("star.csb", false);
    auto* star = dynamic_cast<Sprite*>(root->getChildByName("star"));
    ASSERT_NE(star, nullptr);
    int frame = 0;
    for (const Expect& e : table) {
        SCOPED_TRACE("frame " + std::to_string(e.frame));
        // Rows hold absolute frames but the clock is moved by a difference, so they must stay in
        // ascending order: from 15 to 30 it moves 15. The first row moves it by 0, so frame 0 must
        // show without any time passing.
        frames(e.frame - frame);
        frame = e.frame;
        EXPECT_EQ(timeline->getCurrentFrame(), e.frame);
        EXPECT_NEAR(star->getPositionX(), e.position.x, 1e-3);
        EXPECT_NEAR(star->getPositionY(), e.position.y, 1e-3);
        EXPECT_NEAR(star->getScaleX(), e.scale.x, 1e-5);
        EXPECT_NEAR(star->getScaleY(), e.scale.y, 1e-5);
        // Compared exactly, unlike position and scale: the step key and the last key give their
        // stored values with no arithmetic between them.
        EXPECT_EQ(star->getRotation(), e.rotation);
        EXPECT_EQ(star->getOpacity(), e.opacity);
        EXPECT_EQ(star->isVisible(), e.visible);
        EXPECT_EQ(star->getTextureFile(), e.picture);
    }
    EXPECT_EQ(star->getContentSize(), Size(30, 20)) << "the new picture's size";
}

TEST_F(TimelineTest, AOneShotTimelineEndsOnItsLastFrameAndHoldsIt) {
    Node* root = play("star.csb", false);
    Node* star = root->getChildByName("star");
    frames(59);
    // After 59 of 60 frames the action still counts as running; the next one ends it.
    EXPECT_EQ(root->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(root->getNumberOfRunningActions(), 0u) << "done after its duration";
    // With no action left on the root, the end values stay because nothing puts the sprite back.
    frames(30);
    EXPECT_EQ(star->getPosition(), Vec2(300, 600));
    EXPECT_EQ(star->getOpacity(), 255);
}

TEST_F(TimelineTest, ALoopStartsAgainAtFrameZero) {
    Node* root = play("star.csb", true);
    auto* star = dynamic_cast<Sprite*>(root->getChildByName("star"));
    ASSERT_NE(star, nullptr);
    frames(59);
    EXPECT_EQ(timeline->getCurrentFrame(), 59);
    EXPECT_TRUE(star->isVisible());
    // A loop shows frames 0 to 59: the step that would reach 60 shows frame 0 instead, so hidden
    // and a.png are back at once.
    frames(1);
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    EXPECT_EQ(star->getPosition(), Vec2(0, 0));
    EXPECT_FALSE(star->isVisible());
    EXPECT_EQ(star->getTextureFile(), "a.png");
    // 195 steps from frame 0 are three whole loops and 15 frames, where x is 300 * 15 / 30 = 150.
    frames(15 + 60 * 3);
    EXPECT_EQ(timeline->getCurrentFrame(), 15);
    EXPECT_NEAR(star->getPositionX(), 150, 1e-3);
    EXPECT_EQ(root->getNumberOfRunningActions(), 1u) << "a loop never ends";
}

TEST_F(TimelineTest, AOneShotNodeRemovesItselfOnTheFrameItsTimelineEnds) {
    // Played the way the game plays one-shot animations: the timeline, and beside it a wait of
    // the timeline's length followed by removal.
    RefPtr<Node> root = play("star.csb", false);  // kept to look at it once removed
    // The wait is 1 second, which is 60 steps, so the removal falls in the same step as the
    // timeline's end and not one frame later.
    root->runAction(Sequence::create({DelayTime::create(timeline->getDuration()), RemoveSelf::create()}));
    frames(59);
    EXPECT_EQ(root->getParent(), stage());
    frames(1);
    EXPECT_EQ(root->getParent(), nullptr);
}

TEST_F(TimelineTest, FindsItsNodesByPlaceAndNameEvenWhenTheTreeGrew) {
    writeFile("pair.csb", R"({"format": "tessaluna-scene", "version": 1, "duration": 10, "root": {"children": [
        {"name": "front", "z": 3, "timeline": {"rotation": [{"frame": 0, "value": 30}]}},
        {"name": "twin", "children": [{"name": "inner", "timeline": {"opacity": [{"frame": 0, "value": 10}]}}]},
        {"name": "twin", "timeline": {"position": [{"frame": 0, "value": [5, 5]}]}}]}})");
    Node* root = Engine::current()->sceneReader().createNode("pair.csb");
    stage()->addChild(root);
    // The game adds parts of its own in front of and between the file's nodes.
    Node* extra = Node::create();
    // Children are kept in z order, giving extra (-1), the two twins (0), hint (1) and front (3).
    // The file's first node is now the last child, so a plain child index would find the wrong
    // nodes.
    root->addChild(extra, -1);
    Node* hint = Node::create();
    hint->setName("hint");
    root->addChild(hint, 1);
    ASSERT_EQ(root->getChildrenCount(), 5u);
    Node* firstTwin = root->getChildren()[1];
    Node* secondTwin = root->getChildren()[2];

    TimelineAction* t = Engine::current()->sceneReader().createTimeline("pair.csb", false);
    root->runAction(t);
    // Only nodes with tracks count: front, inner and the second twin. The first twin is merely
    // passed through to reach inner.
    EXPECT_EQ(t->getBoundNodeCount(), 3u);
    // No frame has run since runAction, so starting the action both finds the nodes and applies
    // frame 0.
    EXPECT_EQ(root->getChildByName("front")->getRotation(), 30);
    EXPECT_EQ(firstTwin->getChildByName("inner")->getOpacity(), 10);
    EXPECT_EQ(secondTwin->getPosition(), Vec2(5, 5));
    // Both twins answer to the same name; only their place among the twins keeps the second one's
    // position track off the first.
    EXPECT_EQ(firstTwin->getPosition(), Vec2(0, 0));
    EXPECT_EQ(extra->getPosition(), Vec2(0, 0));
}

TEST_F(TimelineTest, RunOnAnotherTreeItAnimatesOnlyWhatItFinds) {
    Node* stranger = Node::create();
    stage()->addChild(stranger);
    RefPtr<TimelineAction> t = Engine::current()->sceneReader().createTimeline("star.csb", false);
    // This node has no child called star, so the tracks find nothing. The action still runs its 60
    // frames and ends normally.
    stranger->runAction(t.get());
    frames(60);
    EXPECT_EQ(t->getBoundNodeCount(), 0u);
    EXPECT_EQ(stranger->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace eng
