// Counts that grow past their room shrink to fit it and come back to their size when short again.
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "tests/support/engine_fixture.h"
#include "toolkit/label_fit.h"

namespace {

class LabelFitTest : public eng::testing::EngineTest {};

TEST_F(LabelFitTest, ALabelWiderThanItsRoomShrinksToItAndANarrowOneKeepsItsRestScale) {
    struct Case {
        const char* what;
        float contentWidth;  // the text's width at scale 1
        float expectedScale;
    };
    // Rest scale 0.6 with 110 units of room: up to 183.3 units of text fit at rest.
    const Case cases[] = {
        {"short count", 100, 0.6f},
        {"exactly the room", 110 / 0.6f, 0.6f},
        {"twice the room", 2 * 110 / 0.6f, 0.3f},
        {"no text", 0, 0.6f},
    };
    for (const Case& c : cases) {
        eng::Node* label = eng::Node::create();
        label->setContentSize({c.contentWidth, 40});
        label->setScale(0.1f);  // whatever the last fit left
        fitLabelWidth(label, {0.6f, 0.6f}, 110);
        EXPECT_NEAR(label->getScaleX(), c.expectedScale, 1e-5) << c.what;
        EXPECT_NEAR(label->getScaleY(), c.expectedScale, 1e-5) << c.what << ": the height shrinks alike";
        EXPECT_LE(label->getContentSize().width * label->getScaleX(), 110 + 1e-3) << c.what;
    }
    fitLabelWidth(nullptr, {1, 1}, 10);  // nothing to fit: no harm
}

}  // namespace
