// Next ends a step: its list slides away and, under the balloons, nothing of the step answers;
// a new trophy announced because home or map was pressed under the balloons plays its whole
// pop-up and leads to the shelf, whatever the balloons' own way to the map wanted.
#include <gtest/gtest.h>

#include "app/mivo_button_layer.h"
#include "steps/dress/dress_view.h"
#include "steps/makeup/make_up_view.h"
#include "tests/touch-order/step_touch_fixture.h"
#include "toolkit/mivo_effect_layer.h"

namespace touch_order::testing {
namespace {

class StepEndTest : public StepTouchTest, public ::testing::WithParamInterface<Step> {};

TEST_P(StepEndTest, NextPutsTheListAwayAndNothingUnderTheBalloonsAnswers) {
    winEveryTrophy();
    openStep(GetParam());
    std::vector<eng::Vec2> spots;
    for (MivoListIconView* icon : iconsOnShow()) spots.push_back(centreOf(icon));
    for (eng::Node* t : toolsOnShow()) spots.push_back(centreOf(t));
    ASSERT_FALSE(spots.empty());

    MivoButtonLayer::getInstance()->onNext(nullptr);
    frames(1);
    // The list is on its way out; a touch that answered would bring it back (checked below).
    auto choices = [this] {
        Beneath b = beneath();
        b.shownList = 0;
        return b;
    };
    const Beneath before = choices();
    for (eng::Vec2 at : spots) {
        tapAt(at);
        pullAt(at);
        EXPECT_EQ(choices(), before) << "a touch at " << at.x << ", " << at.y;
        release(at + eng::Vec2(-90, 90));
        frames(2);
    }
    advance(0.7);
    if (MivoListView* items = list()) {
        EXPECT_FALSE(items->isVisible()) << "the list has slid away";
    }
    if (MakeUpView* salon = MakeUpView::getInstance()) {
        EXPECT_EQ(salon->getCurrentList(), -1);
    }
    advance(2.5);
    EXPECT_EQ(MivoScreenManager::getInstance()->getCurrentScene(), SCENE_MAP);
}

std::string stepName(const ::testing::TestParamInfo<Step>& info) {
    const char* names[] = {"Spa", "Salon", "Wardrobe"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryStepWithTools, StepEndTest, ::testing::Values(Step::Spa, Step::MakeUp, Step::DressUp),
                         stepName);

using TrophyUnderBalloonsTest = StepTouchTest;

TEST_F(TrophyUnderBalloonsTest, HomeUnderTheBalloonsAnnouncesTheTrophyWhichPlaysItsWholeTimeAndLeadsToTheShelf) {
    for (auto press : {&MivoButtonLayer::onHome, &MivoButtonLayer::onMap}) {
        winEveryTrophy();
        for (TROPHY_TYPE& trophy : TrophyManager::getInstance()->getTrophies()) trophy.open = trophy.type != 1;
        openStep(Step::Spa);
        TrophyManager::getInstance()->onOpenTrophy(1);
        MivoButtonLayer::getInstance()->onNext(nullptr);
        advance(1.0);
        (MivoButtonLayer::getInstance()->*press)(nullptr);
        frames(1);
        ASSERT_NE(MivoEffectLayer::getInstance()->getChildByName("TrophyOpenView"), nullptr) << "the pop-up is shown";
        advance(3.8);  // the balloons' switch to the map came and went meanwhile
        EXPECT_NE(MivoEffectLayer::getInstance()->getChildByName("TrophyOpenView"), nullptr) << "it plays its 4 s";
        EXPECT_EQ(MivoScreenManager::getInstance()->getCurrentScene(), SCENE_MASK);
        advance(0.3);
        EXPECT_EQ(MivoScreenManager::getInstance()->getCurrentScene(), SCENE_TROPHY) << "and leads to the shelf";
        advance(1.5);
        EXPECT_EQ(MivoScreenManager::getInstance()->getCurrentScene(), SCENE_TROPHY) << "and the shelf stays";
        EXPECT_NE(MivoMainLayer::getInstance()->getChildByName("TrophyView"), nullptr);
    }
}

}  // namespace
}  // namespace touch_order::testing
