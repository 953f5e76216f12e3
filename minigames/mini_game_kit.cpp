/*
 * Gives the mini-games their common helpers as free functions without state: what they change lies
 * in the node, pool or context passed in. plusOnes() and flyPlusOne() form a pair, the first
 * supplying an action that moves, fades and detaches the sprite, the second undoing what the last
 * run left on it.
 */
#include "minigames/mini_game_kit.h"

#include <cstdio>
#include <utility>

#include "app/mivo_button_layer.h"
#include "engine/core/node.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/media/label.h"
#include "engine/media/sprite.h"
#include "engine/platform/assert.h"
#include "engine/platform/log.h"
#include "engine/ui/menu.h"
#include "state/mivo_data.h"
#include "state/mivo_local_manager.h"
#include "toolkit/mivo_screen_scale.h"
#include "toolkit/view_context.h"

namespace minigame {

namespace {
constexpr float kPauseButtonDrop = 160;  // design points from the window's top edge
constexpr float kPlusRise = 100;
constexpr float kPlusSeconds = 0.5f;
}  // namespace

std::string formatClock(int seconds) {
    char text[16];
    // 75 seconds give "01:15"; text too long for the buffer would be cut, not written past its
    // end.
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void setLabelText(eng::Node* node, const std::string& text) {
    // The cast turns a null node or one that is not a label into null, so both are ignored.
    if (auto* label = dynamic_cast<eng::Label*>(node)) label->setString(text);
}

eng::Menu* addPauseButton(eng::Node* game, const std::string& picture, int z, std::function<void()> onPause) {
    auto* item = eng::MenuItemImage::create(picture, picture, picture, [onPause](eng::Node*) { onPause(); });
    eng::Menu* menu = eng::Menu::create();
    if (!item || !menu) return nullptr;
    const MivoScreenScale screen(game->engine());
    const eng::Size win = game->director().getWinSize();
    item->setScale(screen.getScreenSmallScale());
    // Reads the scale set just above. In a window 680 wide, a picture 100 wide at scale 0.5 gets x
    // = 680 - 25 = 655, so centred there it touches the right edge.
    item->setPosition(win.width - 0.5f * item->getContentSize().width * item->getScale(),
                      win.height - kPauseButtonDrop * screen.getScreenBigScale());
    item->setName("pause");
    menu->addChild(item);
    menu->setPosition(0, 0);
    game->addChild(menu, z);
    return menu;
}

void hideButtonBar(ViewContext& game) {
    MivoButtonLayer* bar = game.buttonLayer.get();
    if (!bar) return;
    bar->setVisible(false);
    if (eng::Node* map = bar->getMapButton()) map->setVisible(false);
}

void showButtonBar(ViewContext& game) {
    if (MivoButtonLayer* bar = game.buttonLayer.get()) bar->setVisible(true);
}

FlourishPool plusOnes(std::string picture) {
    return FlourishPool(std::move(picture), [] {
        return eng::Sequence::create({
            eng::Spawn::create({eng::MoveBy::create(kPlusSeconds, {0, kPlusRise}), eng::FadeOut::create(kPlusSeconds)}),
            eng::RemoveSelf::create(),
        });
    });
}

void flyPlusOne(FlourishPool& plusOnes, eng::Node* into, eng::Vec2 world) {
    if (!into) return;
    FlourishPool::Flourish* plus = plusOnes.take();
    if (!plus) return;
    // The last run faded the sprite to 0, so without this a reused one would stay invisible.
    plus->sprite->setOpacity(255);
    // MoveBy is relative, so each flight needs its starting point set again.
    plus->sprite->setPosition(into->convertToNodeSpace(world));
    FlourishPool::show(*plus, into);
}

bool hasNodes(eng::Node* ui, const std::string& file, std::initializer_list<std::string> names) {
    for (const std::string& name : names) {
        // A null ui fails at the first name, so callers need no check of their own.
        if (!ui || !ui->getChildByName(name)) {
            ENG_LOG_ERROR("minigame", "\"%s\" has no node \"%s\"; the view is not set up", file.c_str(), name.c_str());
            return false;
        }
    }
    return true;
}

void payCoins(ViewContext& game, int coins) {
    game.data->setCoinNum(game.data->getCoinNum() + coins);
    game.local->onWriteLocal();
}

void keepUntilFrameEnd(eng::Node* node) {
    ENG_FAIL_IF(!node, "keepUntilFrameEnd needs the node a handler is about to remove");
    // The autorelease pool gives this extra reference back later, so the node outlives its removal
    // by the running handler.
    node->retain();
    node->autorelease();
}

int randomInt(const eng::Node& node) { return node.director().getRandom().next(); }

}  // namespace minigame
