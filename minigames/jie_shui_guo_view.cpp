/*
 * Runs the catch game on two ticks: one puts items into play, the other tests the listed ones
 * against the basket and settles at most one. Items are children of the view and remain so when
 * spent, which lets onAddShuiGuo() send them down again; the fruits list only refers to them,
 * through handles that may read null. Touches move the basket's holder, and the basket with its
 * heap goes along. A bomb leads to onGameOver(), where markOver() lets just the first call
 * through, and the over flag then blocks dragging.
 */
#include "minigames/jie_shui_guo_view.h"

#include <algorithm>
#include <string>

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "minigames/mini_game_kit.h"
#include "minigames/shui_guo_view.h"
#include "toolkit/mivo_effect_layer.h"
#include "toolkit/mivo_screen_scale.h"

namespace {
const char* const kUiFile = "minigame/jieshuiguo/jieshuiguo.csb";
const char* const kShowKey = "updateShow";
const char* const kHitKey = "updateHit";
constexpr float kSpawnInterval = 2.0f;
constexpr float kHitInterval = 0.1f;

using minigame::randomInt;
eng::Vec2 worldPositionOf(const eng::Node* node) { return MivoScreenScale::getScreenNodeWorldPosition(node); }
}  // namespace

JieShuiGuoView::JieShuiGuoView()
    : TimedMiniGameView({"minigame/jieshuiguo", "JieShuiGuoPauseView", "JieShuiGuoGameOverView",
                         [] { return static_cast<MivoBaseView*>(JieShuiGuoView::create()); }}),
      plusOnes_(minigame::plusOnes("minigame/jieshuiguo/plus.png")) {
    setName("JieShuiGuoView");
}

void JieShuiGuoView::onRun() {
    if (eng::Node* bg = MivoReaderManager::getNodeFromStudio680_1024("minigame/jieshuiguo/jieshuiguo_bg.csb", ALIGN_CENTER, SCALE_BIG)) {
        setUIBgNode(bg);
        addChild(bg, 0);
    }
    if (eng::Node* ui = MivoReaderManager::getNodeFromStudio680_1024(kUiFile, ALIGN_CENTER, SCALE_SMALL)) {
        setUINode(ui);
        addChild(ui, 2);
    }
    // The second test runs only when the first has passed, so UINode is not null where it is
    // dereferenced.
    if (!minigame::hasNodes(UINode.get(), kUiFile, {"shijian", "score", "lanzi_hou"}) ||
        !minigame::hasNodes(UINode->getChildByName("lanzi_hou"), kUiFile, {"lanzi"})) {
        return;
    }
    // The early return above skips this, and create() then gives null.
    setComplete();
    onChangeTimer();
    onChangeScore();
    over = false;
    eng::NodeRef<JieShuiGuoView> self(this);
    minigame::addPauseButton(this, "minigame/jieshuiguo/A2.png", 3, [self] { if (self) self->onPause(); });
    // Puts the first items in play now, without waiting for the 2-s tick.
    updateShow(0);
}

void JieShuiGuoView::onEnter() {
    TimedMiniGameView::onEnter();
    // The keys let onGameOver() and onExit() stop each tick by name.
    schedule([this](float dt) { updateShow(dt); }, kShowKey, kSpawnInterval);
    schedule([this](float dt) { updateHit(dt); }, kHitKey, kHitInterval);
}

void JieShuiGuoView::onExit() {
    unschedule(kShowKey);
    unschedule(kHitKey);
    TimedMiniGameView::onExit();
}

eng::Node* JieShuiGuoView::getBasketHolder() const { return UINode ? UINode->getChildByName("lanzi_hou") : nullptr; }
eng::Node* JieShuiGuoView::getBasket() const {
    eng::Node* holder = getBasketHolder();
    return holder ? holder->getChildByName("lanzi") : nullptr;
}

std::vector<ShuiGuoView*> JieShuiGuoView::getShuiGuos() const {
    std::vector<ShuiGuoView*> out;
    for (const auto& item : fruits) {
        if (item) out.push_back(item.get());
    }
    return out;
}

void JieShuiGuoView::removeShuiGuo(ShuiGuoView* item) {
    // Handles that already read null are swept out along with the item.
    std::erase_if(fruits, [item](const eng::NodeRef<ShuiGuoView>& f) { return !f || f.get() == item; });
}

void JieShuiGuoView::updateShow(float) {
    onAddShuiGuo();
    // A second item comes one time in three: 9 adds it, 10 does not.
    if (randomInt(*this) % 3 == 0) onAddShuiGuo();
}

void JieShuiGuoView::onAddShuiGuo() {
    ShuiGuoView* item = spentItem();
    if (item) {
        item->fall();
        item->setLocalZOrder(1);  // drawn over the others, as a new child would be
    } else {
        item = ShuiGuoView::create(this);
        if (!item) return;
        addChild(item, 1);
    }
    // A reused item is listed anew at the end, so the hit test reaches it after those already
    // falling.
    fruits.emplace_back(item);
}

ShuiGuoView* JieShuiGuoView::spentItem() const {
    // Searches the children and not the list, since a spent item is still a child; the cast passes
    // over the background, the UI and the pause menu.
    for (eng::Node* child : getChildren())
        if (auto* item = dynamic_cast<ShuiGuoView*>(child); item && item->isSpent()) return item;
    return nullptr;
}

void JieShuiGuoView::updateHit(float) { onDecodeHit(); }

// A rough test around the basket comes first, then the exact limits: not below the basket's
// position, and between its left and right edges.
bool JieShuiGuoView::isOverBasket(ShuiGuoView* item) const {
    eng::Node* basket = getBasket();
    const eng::Vec2 p = worldPositionOf(item);
    const float side = item->getContentSize().height * item->getScaleY();
    if (!getIsClickNodeRect(basket, p, side)) return false;
    eng::Node* holder = basket->getParent();
    const eng::Vec2 b = basket->getPosition();
    const float halfWidth = basket->getContentSize().width / 2;  // the basket's own scale is left out
    if (p.y < holder->convertToWorldSpace(b).y) return false;
    // Edges are worked out in the holder's space, then converted: a basket at x 0 and 200 wide
    // spans -100 to 100 there, and the holder's place and scale are added by the conversion.
    return p.x >= holder->convertToWorldSpace({b.x - halfWidth, b.y}).x &&
           p.x <= holder->convertToWorldSpace({b.x + halfWidth, b.y}).x;
}

void JieShuiGuoView::onDecodeHit() {
    // Straight over the list (no copy every tick): it may change only on the hit, which ends the walk.
    for (const auto& ref : fruits) {
        ShuiGuoView* item = ref.get();
        if (!item || !item->getSprite() || !isOverBasket(item)) continue;
        const eng::Vec2 world = worldPositionOf(item);
        // The list's handles do not own the item, so this holds it until onDied() has returned.
        eng::RefPtr<ShuiGuoView> keep(item);
        if (item->getIsZhaDan()) {
            game().sound->onPlayEffect("minigame/jieshuiguo/zhadan.mp3");
            game().effectLayer->addParticle("minigame/jieshuiguo/baozha.plist", item);
            onGameOver();
        } else {
            catchFruit(item, world);
        }
        item->onDied();
        return;  // one item per tick
    }
}

// Called ahead of the item's onDied(), because the heap copies the texture of the picture it still
// shows. A picture that is not a Sprite still scores but adds nothing to the heap.
void JieShuiGuoView::catchFruit(ShuiGuoView* item, eng::Vec2 world) {
    game().sound->onPlayEffect("minigame/jieshuiguo/jieshuiguo.mp3");
    if (auto* picture = dynamic_cast<eng::Sprite*>(item->getSprite())) heap_.drop(getBasket(), picture->getTexture());
    ++score;
    onChangeScore();
    minigame::flyPlusOne(plusOnes_, UINode.get(), world);
}

bool JieShuiGuoView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    setClickNode(nullptr);
    if (!over) {
        eng::Node* holder = getBasketHolder();
        // Either hit selects the holder, as moving it carries the basket inside it.
        if (getIsClickNode(holder, touch->getLocation()) || getIsClickNode(getBasket(), touch->getLocation())) {
            setClickNode(holder);
        }
    }
    return true;
}

void JieShuiGuoView::onTouchMoved(eng::Touch* touch, eng::Event*) {
    eng::Node* holder = getClickNode();
    if (over || !holder || !holder->getParent()) return;
    // Only x changes, and no grab offset is kept: at the first move the holder's x becomes the
    // finger's.
    holder->setPositionX(holder->getParent()->convertToNodeSpace(touch->getLocation()).x);
}

void JieShuiGuoView::onGameOver() {
    if (!markOver()) return;  // a bomb and the end of time in the same moment pay once
    unschedule(kShowKey);
    unschedule(kHitKey);
    for (ShuiGuoView* item : getShuiGuos()) item->pause();
    showGameOverLater();
}

void JieShuiGuoView::holdGame() {
    pause();
    for (ShuiGuoView* item : getShuiGuos()) item->pause();
}

void JieShuiGuoView::resumeGame() {
    resume();
    for (ShuiGuoView* item : getShuiGuos()) {
        item->resume();
        if (eng::Node* sprite = item->getSprite()) sprite->resume();
    }
}
