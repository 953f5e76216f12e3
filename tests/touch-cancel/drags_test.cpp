// Drags and taps whose release makes a choice: a touch the system takes back drops no garment on
// the girl (the icon is back in the list at once), turns no show figure round and throws no
// bottle; the same gesture ended by the finger then does.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/touch-cancel/cancel_fixture.h"
#include "minigames/rong_ping_zi_data.h"
#include "minigames/rong_ping_zi_view.h"
#include "state/mivo_data.h"
#include "steps/dress/dress_list_view.h"
#include "steps/dress/dress_tool_view.h"
#include "steps/dress/dress_view.h"
#include "steps/dress/show_view.h"
#include "toolkit/mivo_effect_layer.h"

namespace touch_cancel::testing {
namespace {

/// A finger's way: where it goes down and where it moves, one frame a step; it ends at the last.
struct Gesture {
    eng::Vec2 from;
    std::vector<eng::Vec2> moves;
};

class DragsTest : public CancelTest {
protected:
    void run(const Gesture& g, Ending ending) {
        press(g.from);
        frames(1);
        for (eng::Vec2 to : g.moves) {
            moveTo(to);
            frames(1);
        }
        end(g.moves.empty() ? g.from : g.moves.back(), ending);
    }

    template <class View>
    static View* shown() {
        for (eng::Node* node : MivoMainLayer::getInstance()->getChildren()) {
            if (auto* view = dynamic_cast<View*>(node)) return view;
        }
        return nullptr;
    }
    /// The wardrobe with its hand-item list open; the gesture pulls icon 3 out onto the girl.
    Gesture handItemOntoTheGirl() {
        openScene(SCENE_DRESS, 1.1);
        DressToolView* bar = shown<DressView>()->getToolView();
        bar->setCurrentPage(2);
        bar->onInitPage(true);
        advance(0.6);
        eng::Node* category = bar->getUINode()->getChildByName("tool")->getChildByName("tool2")->getChildByName("shouchi");
        tap(centreOf(category));
        advance(0.6);  // the list has slid in
        const eng::Vec2 icon = centreOf(listIcon());
        return {icon, {icon - eng::Vec2(40, 0), icon - eng::Vec2(120, 0), {300, 500}}};
    }
    static MivoListIconView* listIcon() { return shown<DressView>()->getDressList()->getIcons()[3]; }
};

TEST_F(DragsTest, ACancelledGestureCommitsNothingAndTheSameGestureEndedByTheFingerDoes) {
    float girlFacing = 0;
    const struct {
        const char* what;
        std::function<Gesture()> setUp;
        std::function<bool()> acted;
    } drags[] = {
        {"a garment dragged onto the girl", [this] { return handItemOntoTheGirl(); },
         [] { return MivoData::getInstance()->getShouChi() == 3; }},
        {"a tap on a show figure",
         [&girlFacing] {
             openScene(SCENE_SHOW, 1.1);
             eng::Node* girl = shown<ShowView>()->getGirl();
             girlFacing = girl->getScaleX();
             return Gesture{centreOf(girl), {}};
         },
         [&girlFacing] { return shown<ShowView>()->getGirl()->getScaleX() == -girlFacing; }},
        {"a flick in the bottle game",
         [this] {
             openGame<RongPingZiView>("rongpingzi", "RongPingZiView");
             advance(0.5);  // the first scroll
             const eng::Vec2 at{director().getWinSize().width / 2, 300};
             return Gesture{at, {at + eng::Vec2(20, 0)}};
         },
         [] { return RongPingZiData::getInstance()->getIsStart(); }},
    };
    for (const auto& d : drags) {
        SCOPED_TRACE(d.what);
        restartOnMap();
        const Gesture g = d.setUp();
        run(g, Ending::Cancel);
        advance(1.0);
        EXPECT_FALSE(d.acted()) << "a gesture the system took back made its choice";
        EXPECT_EQ(MivoEffectLayer::getInstance()->getChildByName("drop_view"), nullptr) << "a dragged copy is left behind";
        run(g, Ending::Release);
        advance(1.0);
        EXPECT_TRUE(d.acted()) << "the finger's gesture made no choice";
    }
}

TEST_F(DragsTest, AGarmentDragTheSystemTakesBackLeavesTheIconInTheListAtOnce) {
    run(handItemOntoTheGirl(), Ending::Cancel);
    EXPECT_TRUE(listIcon()->isVisible());
    EXPECT_EQ(shown<DressView>()->getDressList()->getDropingView(), nullptr);
}

}  // namespace
}  // namespace touch_cancel::testing
