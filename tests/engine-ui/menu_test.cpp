/*
 * Drives a menu holding one image item with simulated touches and checks when the item looks
 * pressed and when its callback fires. The fixture puts the menu on the stage, and the item's
 * callback appends its sender to a list, so a test reads activations off that list. A press
 * selects the item, a lift over it activates it, and a touch the menu refuses has to reach the
 * listener behind it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/media/sprite.h"
#include "engine/ui/menu.h"
#include "tests/engine-ui/ui_fixture.h"

namespace eng {
namespace {

class MenuTest : public testing::UiTest {
protected:
    // The base set-up must run first, as it makes the asset root that writePicture saves into.
    // Both pictures are written before the item is created from their names.
    void SetUp() override {
        UiTest::SetUp();
        writePicture("normal.png", 40, 20);
        writePicture("pressed.png", 40, 20);
        menu = Menu::create();
        stage()->addChild(menu);
        // At (100, 100) in the menu, twice its size: it covers (60, 80)-(140, 120).
        item = MenuItemImage::create("normal.png", "pressed.png", "", [this](Node* sender) { senders.push_back(sender); });
        item->setPosition(100, 100);
        item->setScale(2);
        menu->addChild(item);
    }
    Menu* menu = nullptr;
    MenuItemImage* item = nullptr;
    // Grows by one per activation and is not cleared between taps, so its size counts the whole
    // test so far.
    std::vector<Node*> senders;
};

TEST_F(MenuTest, ATapOnAnItemActivatesIt) {
    EXPECT_STREQ(menu->getTypeName(), "menu");
    EXPECT_STREQ(item->getTypeName(), "menu-item");
    EXPECT_EQ(item->getContentSize(), Size(40, 20));
    // Unscaled, the item would reach only to (120, 110).
    press({135, 115});  // inside only because the item is scaled
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    EXPECT_TRUE(senders.empty()) << "nothing happens before the finger lifts";
    lift();
    EXPECT_EQ(senders, std::vector<Node*>{item});
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

TEST_F(MenuTest, ItemsArePlacedInTheMenusSpace) {
    menu->setPosition(200, 300);
    tap({100, 100});
    EXPECT_TRUE(senders.empty());
    // The item's centre is now at (200 + 100, 300 + 100), so the spot it used to cover is empty.
    tap({300, 400});
    EXPECT_EQ(senders.size(), 1u);
}

TEST_F(MenuTest, DraggingOffAnItemUnselectsItAndLiftingThereDoesNothing) {
    press({100, 100});
    move({200, 200});
    EXPECT_FALSE(item->isSelected());
    lift();
    EXPECT_TRUE(senders.empty());

    press({100, 100});
    move({200, 200});
    move({110, 105});  // back on it
    EXPECT_TRUE(item->isSelected());
    lift();
    // One entry in all: the first drag added none, and coming back before the lift counts as a
    // tap.
    EXPECT_EQ(senders.size(), 1u);
}

TEST_F(MenuTest, AHiddenOrDisabledMenuTakesNoTouch) {
    Node* holder = Node::create();
    stage()->addChild(holder);
    // The menu moves under a holder so that one case can hide an ancestor of it.
    menu->removeFromParent();
    holder->addChild(menu);
    int below = 0;
    auto* fallback = EventListenerTouchOneByOne::create();
    fallback->onTouchBegan = [&](Touch*, Event*) { ++below; return true; };
    director().getEventDispatcher().addEventListenerWithFixedPriority(fallback, 1);

    struct Case {
        const char* what;
        std::function<void(bool)> set;  // true: make it refuse
    };
    const Case cases[] = {
        {"hidden menu", [&](bool on) { menu->setVisible(!on); }},
        {"hidden ancestor", [&](bool on) { holder->setVisible(!on); }},
        {"hidden item", [&](bool on) { item->setVisible(!on); }},
        {"disabled item", [&](bool on) { item->setEnabled(!on); }},
        {"disabled menu", [&](bool on) { menu->setEnabled(!on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        below = 0;
        c.set(true);
        tap({100, 100});
        EXPECT_TRUE(senders.empty());
        EXPECT_EQ(below, 1) << "the touch goes on to the listeners below";
        // Undone before the next case, so that each has a single cause of refusal and the last tap
        // meets a working menu.
        c.set(false);
    }
    below = 0;
    tap({100, 100});
    EXPECT_EQ(senders.size(), 1u);
    EXPECT_EQ(below, 0) << "a taken touch is swallowed";
}

TEST_F(MenuTest, ADisabledItemShowsItsDisabledPicture) {
    writePicture("off.png", 40, 20);
    auto* button = MenuItemImage::create("normal.png", "pressed.png", "off.png", nullptr);
    button->setEnabled(false);
    EXPECT_TRUE(button->getDisabledImage()->isVisible());
    EXPECT_FALSE(button->getNormalImage()->isVisible());
    button->activate();  // no callback, no crash
    button->setEnabled(true);
    EXPECT_TRUE(button->getNormalImage()->isVisible());
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenu) {
    item->setCallback([this](Node*) { menu->removeFromParent(); });
    // The menu leaves the stage from inside its own touch; the frame run afterwards must cope with
    // it gone.
    tap({100, 100});
    EXPECT_EQ(stage()->getChildrenCount(), 0u);
    frames(1);
}

}  // namespace
}  // namespace eng
