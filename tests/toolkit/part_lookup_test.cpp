// Parts found by name at any depth: the nearest one wins, so a part right under the parent is
// never shadowed by a namesake deeper down, whatever the order of the children.
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "tests/support/engine_fixture.h"
#include "toolkit/mivo_base_view.h"

namespace {

class PartLookupTest : public eng::testing::EngineTest {
protected:
    static eng::Node* add(eng::Node* parent, const char* name, int tag = -1) {
        eng::Node* node = eng::Node::create();
        node->setName(name);
        node->setTag(tag);
        parent->addChild(node);
        return node;
    }
};

TEST_F(PartLookupTest, TheNearestNamesakeWinsAndADeepOneIsFoundWhenThereIsNoNearerOne) {
    eng::Node* girl = eng::Node::create();
    eng::Node* hair = add(girl, "toufa");
    add(add(hair, "bone"), "yan", 3);  // deeper, and first in child order
    add(girl, "yan", 1);
    eng::Node* canvas = add(add(girl, "hufu"), "ximiannai");
    eng::Node* patches = add(girl, "lianshi", 2);
    add(patches, "lianshi");

    ASSERT_NE(findDescendant(girl, "yan"), nullptr);
    EXPECT_EQ(findDescendant(girl, "yan")->getTag(), 1);
    EXPECT_EQ(findDescendant(girl, "ximiannai"), canvas);
    EXPECT_EQ(findDescendant(girl, "lianshi"), patches) << "the group, not one of its children";
    EXPECT_EQ(findDescendant(girl, "shuiguo_left"), nullptr);
    EXPECT_EQ(findDescendant(nullptr, "yan"), nullptr);
    EXPECT_EQ(findDescendant(girl, "toufa"), hair);
}

}  // namespace
