// A view that covers the screen takes every touch inside it: with the album, a pop-up, the
// mini-game chooser, a game or one of its dialogs, an unlock dialog, the video spinner or the
// picture dialog open over a play step, nothing drawn under it answers - not the open list's
// icons (a pick, or a locked item's unlock), not the tools of the bar (a tap, or a pull that
// lifts a copy). Every such view over every step and its lists and tools.
#include <gtest/gtest.h>

#include "app/mivo_button_layer.h"
#include "engine/core/engine.h"
#include "collection/collect_open_view.h"
#include "minigames/da_di_shu_view.h"
#include "minigames/jie_shui_guo_view.h"
#include "minigames/rong_ping_zi_view.h"
#include "minigames/select_game_view.h"
#include "state/trophy_manager.h"
#include "state_views/buy_confim_view.h"
#include "state_views/buy_fail_view.h"
#include "state_views/buy_view.h"
#include "state_views/video_loading_view.h"
#include "tests/support/touches.h"
#include "tests/touch-order/step_touch_fixture.h"
#include "toolkit/mivo_effect_layer.h"

namespace touch_order::testing {
namespace {

MivoButtonLayer& bar() { return *MivoButtonLayer::getInstance(); }
MivoUiLayer& uiLayer() { return *MivoUiLayer::getInstance(); }
MivoEffectLayer& effectLayer() { return *MivoEffectLayer::getInstance(); }

template <class Game>
void openGame() {
    uiLayer().addHideBannerUI(Game::create());
}

/// The whack-a-mole game with one of its dialogs open.
void openMoleDialog(bool over) {
    DaDiShuView* game = DaDiShuView::create();
    uiLayer().addHideBannerUI(game);
    if (over) {
        game->onGameOver();
        return;
    }
    eng::Node* pause = nullptr;
    for (eng::Node* child : game->getChildren()) {
        if (eng::Node* item = child->getChildByName("pause")) pause = item;
    }
    ASSERT_NE(pause, nullptr);
    // A finger of its own presses pause, so the test's finger is free for what follows.
    const eng::Vec2 at = pause->getParent()->convertToWorldSpace(pause->getPosition());
    tessaluna::testing::tapAtOnce(game->engine().director(), at, 7);
}

void openOnUi(MivoBaseView* view) { uiLayer().addChild(view); }

const Cover kCovers[] = {
    {"album", [] { bar().onCollect(nullptr); }},
    {"cardPopUp", [] { effectLayer().addChild(CollectOpenView::create(1)); }},
    {"trophyPopUp",
     [] {
         TrophyManager& trophies = *TrophyManager::getInstance();
         trophies.setNewOpenTrophy(2);
         trophies.getIsNewOpenTrophy();
     }},
    {"miniGameChooser", [] { openOnUi(SelectGameView::create()); }},
    {"whackAMole", [] { openGame<DaDiShuView>(); }},
    {"catchTheFruit", [] { openGame<JieShuiGuoView>(); }},
    {"bottleGame", [] { openGame<RongPingZiView>(); }},
    {"gamePaused", [] { openMoleDialog(false); }},
    {"gameOver", [] { openMoleDialog(true); }},
    {"buyDialog",
     [] {
         BuyView* buy = BuyView::create();
         buy->addCoinNum(10);
         openOnUi(buy);
     }},
    {"buyConfirmation", [] { openOnUi(BuyConfimView::create()); }},
    {"notEnoughCoins", [] { openOnUi(BuyFailView::create()); }},
    {"videoSpinner", [] { openOnUi(VideoLoadingView::create()); }},
    {"pictureDialog", [] { bar().onSave(nullptr); }},
};

class CoveringViewTest : public StepTouchTest, public ::testing::WithParamInterface<std::tuple<Cover, Step>> {};

TEST_P(CoveringViewTest, NothingUnderItAnswers) {
    const auto& [view, step] = GetParam();
    openStep(step);
    // Names and points first: a game or a dialog may rebuild what lies under it.
    std::vector<std::pair<std::string, eng::Vec2>> icons, tools;
    for (MivoListIconView* icon : iconsOnShow()) icons.emplace_back(std::to_string(icon->getIconNum()), centreOf(icon));
    for (eng::Node* t : toolsOnShow()) tools.emplace_back(t->getName(), centreOf(t));
    ASSERT_FALSE(tools.empty());
    if (step != Step::Spa) {
        ASSERT_GE(icons.size(), 3u) << "the list is open";
    }

    cover(view);
    const Beneath before = beneath();
    for (const auto& [what, at] : icons) {
        tapAt(at);
        EXPECT_EQ(beneath(), before) << "a tap on icon " << what;
        cover(view);
    }
    for (const auto& [what, at] : tools) {
        tapAt(at);
        EXPECT_EQ(beneath(), before) << "a tap on the tool " << what;
        cover(view);
        pullAt(at);
        EXPECT_EQ(beneath(), before) << "a pull on the tool " << what;
        release(at + eng::Vec2(-90, 90));
        frames(2);
        cover(view);
    }
}

/// The same touches with nothing over the step: each one answers, so the table above tests
/// what it says.
using UncoveredStepTest = StepTouchTest;

TEST_F(UncoveredStepTest, TheSameTouchesPickTheItemOfferTheUnlockAndLiftTheTool) {
    for (Step step : {Step::MakeUp, Step::DressUp}) {
        SCOPED_TRACE(int(step));
        openStep(step);
        MivoListIconView* open = nullptr;
        MivoListIconView* locked = nullptr;
        for (MivoListIconView* icon : iconsOnShow()) {
            if (!icon->getIsLock() && icon->getIconNum() >= 3 && !open) open = icon;
            if (icon->getIsLock() && !locked) locked = icon;
        }
        ASSERT_NE(open, nullptr);
        ASSERT_NE(locked, nullptr);
        const Beneath before = beneath();
        tapAt(centreOf(open));
        EXPECT_NE(beneath().record, before.record) << "the item is picked";
        tapAt(centreOf(locked));
        EXPECT_EQ(beneath().buyDialogs, 1) << "the unlock is offered";
        uiLayer().removeAllChildren();
    }
    openStep(Step::Spa);
    const eng::Node* first = toolsOnShow().front();
    SCOPED_TRACE(first->getName());
    pullAt(centreOf(first));
    EXPECT_TRUE(beneath().copyLifted);
    release(centreOf(first));
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Cover, Step>>& info) {
    const char* steps[] = {"OverTheSpa", "OverTheSalon", "OverTheWardrobe"};
    return std::string(std::get<0>(info.param).name) + steps[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryCoverOverEveryStep, CoveringViewTest,
                         ::testing::Combine(::testing::ValuesIn(kCovers),
                                            ::testing::Values(Step::Spa, Step::MakeUp, Step::DressUp)),
                         caseName);

}  // namespace
}  // namespace touch_order::testing
