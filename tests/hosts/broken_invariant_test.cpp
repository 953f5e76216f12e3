// Scripted runs and random play treat a failed programmer-error check as a broken invariant:
// release builds log it and go on, so the runs count the failures and fail with the count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/platform/assert.h"
#include "hosts/common/game_link.h"
#include "hosts/common/monkey.h"
#include "hosts/common/script.h"
#include "hosts/common/script_runner.h"
#include "tests/support/engine_fixture.h"

namespace hosts {
namespace {

// A world of one view on the "main" root, so random play sees a screen and taps at it.
class OneViewLink final : public GameLink {
public:
    explicit OneViewLink(eng::Node* stage) : engine_(stage->engine()) {
        main_ = eng::Node::create();
        main_->addChild(eng::Node::create());
        stage->addChild(main_);
    }
    eng::Engine& engine() const override { return engine_; }
    void launch() override {}
    std::vector<std::pair<std::string, eng::Node*>> roots() const override { return {{"main", main_}}; }

private:
    eng::Engine& engine_;
    eng::Node* main_;  // owned by the stage
};

class BrokenInvariantTest : public eng::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::setAssertMode(eng::AssertMode::Lenient);  // as a release build runs
    }
    void TearDown() override {
        eng::setAssertMode(eng::AssertMode::Strict);
        EngineTest::TearDown();
    }

    /// A frame step that, from frame `from` on, breaks a precondition once per frame.
    static std::function<void()> stepFailingFrom(uint64_t from) {
        return [from] {
            director().tick();
            if (director().getTotalFrames() >= from) director().queueTouch(eng::TouchPhase::Began, nullptr);
        };
    }
};

TEST_F(BrokenInvariantTest, AScriptFailsOnTheCommandDuringWhichACheckFailed) {
    OneViewLink link(stage());
    auto commands = parseScript("wait 0.5\nwait 0.5\nwait 0.5\n");
    ASSERT_TRUE(commands);
    ScriptRunner runner(link, stepFailingFrom(director().getTotalFrames() + 40), nullptr, "s.txt");

    testing::internal::CaptureStderr();
    const int status = runner.run(*commands);
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find("s.txt:2: wait 0.5: 21 assertion failures"), std::string::npos) << err;
}

TEST_F(BrokenInvariantTest, AScriptWithoutFailedChecksPasses) {
    OneViewLink link(stage());
    auto commands = parseScript("wait 0.5\n");
    ASSERT_TRUE(commands);
    ScriptRunner runner(link, [] { director().tick(); }, nullptr, "s.txt");
    EXPECT_EQ(runner.run(*commands), 0);
}

TEST_F(BrokenInvariantTest, RandomPlayStopsAtTheEventDuringWhichACheckFailed) {
    OneViewLink link(stage());
    Monkey monkey(link, stepFailingFrom(director().getTotalFrames() + 61), 7);

    testing::internal::CaptureStderr();
    const int status = monkey.run(50);
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find("assertion failure"), std::string::npos) << err;
    EXPECT_NE(err.find("after event 1 "), std::string::npos) << err;
    EXPECT_NE(err.find("--monkey 1 --seed 7"), std::string::npos) << err;
}

}  // namespace
}  // namespace hosts
