// Whack-a-mole: the clock shows 01:00 first and 00:00 last and time runs out one tick later;
// a bomb ends the game 0.3 s after the strike without the time-up sound and pays the score so
// far; ten moles out block a spawn; the spawn pace quickens by 0.05 s down to 0.8 s; one touch
// strikes only the earliest listed mole under it, which scores 0.3 s later and keeps its hole
// until it is back in; each strike swings the hammer and flies a "+1" from the start, the gone
// ones coming back; pausing freezes everything and "goon" goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/media/sprite.h"
#include "tests/minigames/minigame_fixture.h"
#include "minigames/da_di_shu_view.h"
#include "minigames/di_shu_view.h"

namespace minigames::testing {
namespace {

class DaDiShuTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        game_ = openGame<DaDiShuView>("dadishu", "DaDiShuView");
        ASSERT_NE(game_.get(), nullptr);
    }
    DaDiShuView* game() const { return game_.get(); }
    std::string clock() const { return text(part(game(), "shijian")); }
    MivoBaseView* overDialog() const { return dialogOf(game(), "DaDiShuGameOverView"); }
    /// The first listed mole (or bomb, as asked), fully up.
    DiShuView* risenMole(bool bomb) {
        for (int i = 0; i < 600; ++i) {
            for (DiShuView* m : game()->getDiShus()) {
                if (m->getIsZhaDan() == bomb && !m->getIsDied() && m->getSprite()->getPositionY() >= 80) return m;
            }
            frames(1);
        }
        return nullptr;
    }

    eng::NodeRef<DaDiShuView> game_;
};

TEST_F(DaDiShuTest, TheClockShowsOneMinuteDownToZeroAndTimeRunsOutOneTickLater) {
    EXPECT_EQ(clock(), "01:00");
    EXPECT_FALSE(game()->getDiShus().empty()) << "the first mole comes out at once";
    advance(1.0);
    EXPECT_EQ(clock(), "00:59");
    advance(59.0);
    EXPECT_EQ(clock(), "00:00");
    EXPECT_FALSE(game()->getIsOver());
    game()->setScore(4);
    advance(1.0);
    EXPECT_TRUE(game()->getIsOver());
    EXPECT_EQ(played("minigame/dishu/guoguan.mp3"), 1);
    EXPECT_EQ(overDialog(), nullptr) << "the dialog follows 0.1 s later";
    advance(0.1);
    ASSERT_NE(overDialog(), nullptr);
    EXPECT_EQ(text(part(overDialog(), "score")), "4");
    EXPECT_EQ(text(part(overDialog(), "coin")), "4");
    EXPECT_EQ(coins(), 4);
    EXPECT_EQ(storedCoins(), 4) << "the payout is saved at once";
    advance(5.0);
    EXPECT_EQ(coins(), 4) << "paid once";
}

TEST_F(DaDiShuTest, ABombEndsTheGame0Point3SecondsLaterAndPaysTheScoreSoFar) {
    DiShuView* bomb = risenMole(false);
    ASSERT_NE(bomb, nullptr);
    bomb->setIsZhaDan(true);
    game()->setScore(3);
    tap(bomb->getSprite());
    advance(0.25);
    EXPECT_FALSE(game()->getIsOver());
    advance(0.1);
    EXPECT_TRUE(game()->getIsOver());
    EXPECT_EQ(played("minigame/dishu/zhadan.mp3"), 1);
    EXPECT_EQ(played("minigame/dishu/guoguan.mp3"), 0);
    advance(0.1);
    ASSERT_NE(overDialog(), nullptr);
    EXPECT_EQ(coins(), 3);
    EXPECT_EQ(storedCoins(), 3);
    // Touches on the field do nothing once the game is over.
    const int moles = int(game()->getDiShus().size());
    game()->onTouchBegan(&finger_, nullptr);
    EXPECT_EQ(int(game()->getDiShus().size()), moles);
}

TEST_F(DaDiShuTest, TenMolesOutLeaveNoHoleForASpawn) {
    while (game()->getDiShus().size() < 10) game()->onAddDiShu();
    game()->onAddDiShu();
    EXPECT_EQ(game()->getDiShus().size(), 10u);
    std::vector<int> holes;
    for (DiShuView* m : game()->getDiShus()) holes.push_back(m->getDiShuPos());
    std::sort(holes.begin(), holes.end());
    EXPECT_EQ(holes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(DaDiShuTest, TheSpawnPaceQuickensBy0Point05DownTo0Point8Seconds) {
    // A spawn is seen as a new last entry in the list of moles out, or as the last one back in
    // the list after it had gone (a hole's view comes up again as its next mole).
    eng::NodeRef<DiShuView> last = game()->getDiShus().back();
    bool lastGone = false;
    std::vector<int> spawnFrames;
    for (int frame = 0; frame < 55 * 60; ++frame) {
        frames(1);
        const std::vector<DiShuView*> moles = game()->getDiShus();
        if (last && last->hasLeft()) lastGone = true;
        if (!moles.empty() && (moles.back() != last.get() || lastGone)) {
            spawnFrames.push_back(frame);
            last = moles.back();
            lastGone = false;
        }
    }
    ASSERT_GT(spawnFrames.size(), 30u);
    EXPECT_NEAR(spawnFrames[0], 120, 2) << "2 s after entering";
    EXPECT_NEAR(spawnFrames[1] - spawnFrames[0], 117, 2) << "then 1.95 s";
    EXPECT_NEAR(spawnFrames[2] - spawnFrames[1], 114, 2);
    for (size_t i = 2; i < spawnFrames.size(); ++i) {
        const int gap = spawnFrames[i] - spawnFrames[i - 1];
        EXPECT_GE(gap, 47) << "spawn " << i;  // never under 0.8 s
        EXPECT_LE(gap, spawnFrames[i - 1] - spawnFrames[i - 2] + 1) << "spawn " << i;
    }
    EXPECT_NEAR(spawnFrames.back() - spawnFrames[spawnFrames.size() - 2], 48, 1);
}

// A hole's mole, once gone, comes up again as the next one: not struck, its picture rising from
// the hole, and a bomb or a mole by a fresh draw.
TEST_F(DaDiShuTest, AGoneMoleComesUpAgainAsAFreshOne) {
    eng::NodeRef<DiShuView> mole = game()->getDiShus().front();
    mole->onDied(false);
    ASSERT_TRUE(mole->hasLeft());
    mole->popUp();
    EXPECT_FALSE(mole->getIsDied());
    ASSERT_NE(mole->getSprite(), nullptr);
    EXPECT_EQ(mole->getSprite()->getPositionY(), 0);
    advance(0.2);
    EXPECT_NEAR(mole->getSprite()->getPositionY(), 80, 0.01);
    advance(1.4);
    EXPECT_TRUE(mole->hasLeft()) << "down again after 1.6 s";
}

TEST_F(DaDiShuTest, OneTouchStrikesOnlyTheEarliestListedMoleUnderIt) {
    while (game()->getDiShus().size() < 2) game()->onAddDiShu();
    DiShuView* first = game()->getDiShus()[0];
    DiShuView* second = game()->getDiShus()[1];
    first->setIsZhaDan(false);
    second->setIsZhaDan(false);
    advance(0.3);
    // The second mole's hole moves onto the first one's.
    eng::Node* hole2 = game()->getHole(second->getDiShuPos());
    hole2->setPosition(game()->getHole(first->getDiShuPos())->getPosition());
    ASSERT_FALSE(first->getIsDied());
    tap(first->getSprite());
    EXPECT_TRUE(first->getIsDied());
    EXPECT_FALSE(second->getIsDied());
}

TEST_F(DaDiShuTest, AStruckMoleScores0Point3SecondsLaterAndKeepsItsHoleUntilItIsBackIn) {
    DiShuView* mole = risenMole(false);
    ASSERT_NE(mole, nullptr);
    eng::NodeRef<DiShuView> struck = mole;
    const float height = mole->getSprite()->getPositionY();
    tap(mole->getSprite());
    advance(0.25);
    EXPECT_EQ(game()->getScore(), 0);
    EXPECT_FLOAT_EQ(mole->getSprite()->getPositionY(), height) << "it freezes where it was hit";
    tap(mole->getSprite());  // a second strike on a struck mole does nothing
    advance(0.1);
    EXPECT_EQ(game()->getScore(), 1);
    EXPECT_EQ(text(part(game(), "score")), "1");
    EXPECT_EQ(played("minigame/dishu/dadishu.mp3"), 1);
    auto listed = [&] {
        for (DiShuView* m : game()->getDiShus()) {
            if (m == struck.get()) return true;
        }
        return false;
    };
    EXPECT_TRUE(listed()) << "the hole stays taken while it jumps back";
    advance(0.25);
    EXPECT_FALSE(listed());
}

TEST_F(DaDiShuTest, EachStrikeSwingsTheHammerAndFliesTheOneFromTheStartAgain) {
    eng::Node* ui = game()->getUINode();
    ASSERT_NE(ui, nullptr);
    std::vector<eng::Sprite*> firstPair;
    for (int strike = 0; strike < 2; ++strike) {
        SCOPED_TRACE(strike);
        DiShuView* mole = risenMole(false);
        ASSERT_NE(mole, nullptr);
        const size_t before = ui->getChildrenCount();
        tap(mole->getSprite());
        ASSERT_EQ(ui->getChildrenCount(), before + 2) << "a \"+1\" and the hammer";
        auto* plus = dynamic_cast<eng::Sprite*>(ui->getChildren()[before]);
        auto* hammer = dynamic_cast<eng::Sprite*>(ui->getChildren()[before + 1]);
        ASSERT_NE(plus, nullptr);
        ASSERT_NE(hammer, nullptr);
        const eng::Vec2 start = plus->getPosition();
        EXPECT_GT(plus->getOpacity(), 240);
        EXPECT_GT(hammer->getRotation(), 50);
        advance(0.25);
        EXPECT_NEAR(plus->getPositionY() - start.y, 50, 6) << "rises by 100 in 0.5 s";
        EXPECT_NEAR(plus->getOpacity(), 128, 16);
        EXPECT_LT(hammer->getRotation(), -10) << "swings from 60 to -35 degrees in 0.3 s";
        advance(0.3);
        EXPECT_EQ(plus->getParent(), nullptr);
        EXPECT_EQ(hammer->getParent(), nullptr);
        if (strike == 0) firstPair = {plus, hammer};
        else EXPECT_EQ(firstPair, (std::vector<eng::Sprite*>{plus, hammer})) << "the gone ones come back";
    }
}

TEST_F(DaDiShuTest, AStrikeStillInTheAirWhenTheGameEndsScoresNothingBeyondWhatWasPaid) {
    DiShuView* mole = risenMole(false);
    ASSERT_NE(mole, nullptr);
    game()->setScore(2);
    game()->onChangeScore();
    tap(mole->getSprite());
    game()->onGameOver();  // time runs out (or a bomb goes off) before the point lands
    advance(0.5);
    ASSERT_NE(overDialog(), nullptr);
    EXPECT_EQ(text(part(overDialog(), "score")), "2");
    EXPECT_EQ(coins(), 2);
    EXPECT_EQ(game()->getScore(), 2) << "the game's own score shows what was paid";
    EXPECT_EQ(text(part(game(), "score")), "2");
}

TEST_F(DaDiShuTest, PausingFreezesClockSpawnsAndMolesAndGoOnGoesOn) {
    advance(2.5);
    tap(pauseButton(game()));
    frames(1);
    ASSERT_NE(dialogOf(game(), "DaDiShuPauseView"), nullptr);
    const std::string shown = clock();
    std::vector<DiShuView*> moles = game()->getDiShus();
    std::vector<float> heights;
    heights.reserve(moles.size());
    for (DiShuView* m : moles) heights.push_back(m->getSprite()->getPositionY());
    advance(5.0);
    EXPECT_EQ(clock(), shown);
    EXPECT_EQ(game()->getDiShus(), moles);
    for (size_t i = 0; i < moles.size(); ++i) EXPECT_FLOAT_EQ(moles[i]->getSprite()->getPositionY(), heights[i]);
    tap(part(dialogOf(game(), "DaDiShuPauseView"), "goon"));
    frames(1);
    EXPECT_EQ(dialogOf(game(), "DaDiShuPauseView"), nullptr);
    advance(1.0);
    EXPECT_NE(clock(), shown);
}

}  // namespace
}  // namespace minigames::testing
