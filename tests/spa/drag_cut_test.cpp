// A drag cut short by a scene change: the finger still holds a tool when the screen switches,
// the copy it drags leaves the effect layer (its bar keeps it until the bar goes), and the
// finger lifts afterwards.
// Nothing may touch the freed copy; the switch abandons the drag, and the old finger's last
// moves and its release reach nobody.
#include <gtest/gtest.h>

#include "tests/spa/spa_fixture.h"
#include "toolkit/mivo_effect_layer.h"

namespace spa::testing {
namespace {

class DragCutTest : public SpaTest {
protected:
    static eng::Node* copyOnStage() { return MivoEffectLayer::getInstance()->getChildByName("drop_view"); }
};

TEST_F(DragCutTest, ASceneSwitchAbandonsTheDragAndTheReleaseTouchesNothing) {
    pickUp("ximiannai");
    eng::NodeRef<eng::Node> copy = copyOnStage();
    eng::NodeRef<MaskToolView> oldBar = bar();
    ASSERT_TRUE(copy);
    const int clicks = audio().countEffectsPlayed("click_btn.mp3");

    MivoScreenManager::getInstance()->changeScene(SCENE_HOME, true);
    ASSERT_TRUE(copy) << "the bar keeps its copy for a later drag";
    EXPECT_EQ(copy->getParent(), nullptr) << "the copy left the effect layer";
    ASSERT_TRUE(oldBar) << "the old screen stays 0.3 s under the cover";
    EXPECT_EQ(oldBar->getDropingView(), nullptr);
    EXPECT_EQ(oldBar->getDropNode(), nullptr) << "the drag was abandoned";
    EXPECT_TRUE(tool("ximiannai")->isVisible()) << "the tool shows in its bar again, undropped";

    moveTo(centreOf(face("ximiannai")));
    release();
    EXPECT_EQ(audio().countEffectsPlayed("click_btn.mp3"), clicks) << "the release reached no one";
    advance(2.0);
    EXPECT_FALSE(oldBar) << "the old bar died with the old screen";
    EXPECT_FALSE(copy) << "and its kept copy with it";
    EXPECT_EQ(MivoScreenManager::getInstance()->getCurrentScene(), SCENE_HOME);
    EXPECT_EQ(copyOnStage(), nullptr);
}

TEST_F(DragCutTest, ACopyFreedUnderAHeldDragReadsNullAndTheDragEndsSafely) {
    // Whatever frees the copy while the finger is down (here: the effect layer emptied without
    // a switch), the bar only ever sees it through its handle.
    pickUp("ximiannai");
    MivoEffectLayer::getInstance()->removeAllChildren();
    frames(1);
    EXPECT_EQ(bar()->getDropingView(), nullptr);
    moveTo(centreOf(face("ximiannai")));
    release();
    advance(0.5);
    EXPECT_EQ(copyOnStage(), nullptr);
    EXPECT_EQ(bar()->getDropNode(), nullptr) << "the ended drag forgot its source";
}

}  // namespace
}  // namespace spa::testing
