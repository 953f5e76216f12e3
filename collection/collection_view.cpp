/*
 * Fills the card album and runs its cycle of enlarging a card and putting it back. In onRun,
 * showCards must come before addSparkles, which picks from the openCards_ it gathers. The touch
 * handlers share two pieces of state: ClickNode, the picked node, and the child named
 * "selectView", which exists while a card is enlarged and whose opacity tells whether it is
 * already going back. The pick outlives the first tap, so that the second one still knows the
 * slot.
 */
#include "collection/collection_view.h"

#include <string>

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "app/mivo_view_factory.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/media/label.h"
#include "engine/media/particle_system.h"
#include "engine/media/sprite.h"
#include "state/collection_manager.h"
#include "toolkit/view_context.h"

namespace {
constexpr float kCardMoveSeconds = 0.5f;
// Both places are in UINode's coordinates, since backdrop and copy become its children.
constexpr eng::Vec2 kBackdropAt{340, 512};
constexpr eng::Vec2 kEnlargedAt{340, 440};
constexpr float kEnlargedScale = 0.6f;
constexpr uint8_t kClosingOpacity = 254;  // the enlarged card is on its way back

// Accepts null, so ClickNode.get() can be passed when nothing is picked.
bool isCard(const eng::Node* node) { return node && node->getName() == "card"; }
bool isOpenCard(const eng::Node* node) {
    return isCard(node) && ViewContext::of(node->engine()).collection->getCollect(node->getTag()).open;
}
std::string cardPicture(int id) { return "collect/card_" + std::to_string(id) + ".png"; }
}  // namespace

void CollectionView::registerView(MivoViewFactory& factory) {
    factory.setBuilder("CollectionView", [] { return static_cast<MivoBaseView*>(CollectionView::create()); });
}

void CollectionView::onRun() {
    addGrayLayer();
    eng::Node* ui = MivoReaderManager::getNodeFromStudio680_1024("collect/collection.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL);
    if (!ui) return;
    setUINode(ui);
    addChild(ui);
    showCards();
    addSparkles();
    showOpenCount();
}

void CollectionView::showCards() {
    for (eng::Node* child : UINode->getChildren()) {
        auto* card = dynamic_cast<eng::Sprite*>(child);
        if (!card || !isCard(card)) continue;
        if (isOpenCard(card)) {
            // The slot's tag doubles as the card's number: tag 7 shows "collect/card_7.png".
            card->setTexture(cardPicture(card->getTag()));
            openCards_.emplace_back(card);
        } else {
            card->setTexture("collect/card_0.png");
        }
    }
}

void CollectionView::addSparkles() {
    std::vector<eng::Node*> picked;
    const int open = int(openCards_.size());
    if (open <= 2) {
        for (const auto& card : openCards_) picked.push_back(card.get());
    } else {
        eng::Random& random = director().getRandom();
        // At least three cards are open on this branch, so the remainder never divides by zero.
        for (int i = 0; i < 2; ++i) picked.push_back(openCards_[size_t(random.next() % open)].get());  // may coincide
    }
    for (eng::Node* card : picked) {
        eng::ParticleSystem* sparkle = eng::ParticleSystem::create("collect/kapian.plist");
        if (!sparkle) continue;
        const eng::Size size = card->getContentSize();
        // Set in the card's own unscaled coordinates: a picture of 200 by 300 gets its sparkle at
        // (100, 150), the middle.
        sparkle->setPosition(size.width / 2, size.height / 2);
        card->addChild(sparkle);
    }
}

void CollectionView::showOpenCount() {
    auto* count = dynamic_cast<eng::Label*>(getUIPart("count"));
    if (!count) return;
    count->setString(std::to_string(game().collection->getOpenCount()) + " / " +
                     std::to_string(CollectionManager::kCardCount));
}

bool CollectionView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!UINode) return true;
    // While a copy is shown the old pick is kept wherever the finger lands, even on "close", so
    // the album can't be closed until the card is back.
    if (isCard(ClickNode.get()) && UINode->getChildByName("selectView")) return true;  // the release puts it back
    setClickNode(nullptr);
    const eng::Vec2 at = touch->getLocation();
    eng::Node* close = getUIPart("close");
    if (close && getIsClickNode(close, at)) {
        setClickNode(close);
        return true;
    }
    for (eng::Node* child : UINode->getChildren()) {
        // Whether the card is open is asked last, only for a card under the finger; a closed one
        // is not picked and makes no sound.
        if (isCard(child) && getIsClickNode(child, at) && isOpenCard(child)) {
            setClickNode(child);
            game().sound->onPlayEffect("click_btn.mp3");
            break;
        }
    }
    return true;
}

void CollectionView::onTouchEnded(eng::Touch*, eng::Event*) {
    if (!ClickNode || !UINode) return;
    if (ClickNode->getName() == "close") {
        removeFromParentAndCleanup(true);
        // Nothing of the view is touched after its removal, which may have destroyed it.
        return;
    }
    if (!isCard(ClickNode.get())) return;
    eng::Node* copy = UINode->getChildByName("selectView");
    // No copy yet means enlarge. A copy at opacity 255 is put back, even if it is still growing;
    // one at 254 is already closing, and the tap does nothing.
    if (!copy) {
        enlargeCard(ClickNode.get());
    } else if (copy->getOpacity() == 255) {
        closeCard(ClickNode.get(), copy);
    }
}

void CollectionView::onTouchCancelled(eng::Touch*, eng::Event*) {
    // closeCard takes the slot from ClickNode, so dropping the pick here would lose the way back.
    if (UINode && UINode->getChildByName("selectView")) return;
    setClickNode(nullptr);
}

void CollectionView::enlargeCard(eng::Node* card) {
    auto* picture = dynamic_cast<eng::Sprite*>(card);
    if (!picture) return;
    if (eng::Sprite* backdrop = eng::Sprite::create("common/hui.png")) {
        const eng::Size win = director().getWinSize();
        const eng::Size size = backdrop->getContentSize();
        backdrop->setName("huiceng");
        backdrop->setPosition(kBackdropAt);
        if (size.width > 0 && size.height > 0) {
            // At a UINode scale of 1 the backdrop covers twice the window each way: a window 680
            // wide and a picture 100 wide give 13.6. A picture with no size is left unscaled, as
            // it can't be divided by.
            backdrop->setScale(2 * win.width / size.width * UINode->getScaleX(),
                               2 * win.height / size.height * UINode->getScaleY());
        }
        UINode->addChild(backdrop);
    }
    card->setVisible(false);
    eng::Sprite* copy = eng::Sprite::createWithTexture(picture->getTexture());
    if (!copy) return;
    copy->setName("selectView");
    // Starting with the slot's position and scale makes the copy look like the card itself lifting
    // off.
    copy->setPosition(card->getPosition());
    copy->setScale(card->getScaleX(), card->getScaleY());
    UINode->addChild(copy);
    copy->runAction(eng::Spawn::create({
        eng::MoveTo::create(kCardMoveSeconds, kEnlargedAt),
        eng::ScaleTo::create(kCardMoveSeconds, kEnlargedScale),
    }));
}

void CollectionView::closeCard(eng::Node* card, eng::Node* copy) {
    // One step below full opacity can't be seen, yet it fails the test for 255 in onTouchEnded, so
    // more taps during the way back don't start it again.
    copy->setOpacity(kClosingOpacity);
    // The copy may still be growing; that move would pull against the way back.
    copy->stopAllActions();
    copy->runAction(eng::Spawn::create({
        eng::MoveTo::create(kCardMoveSeconds, card->getPosition()),
        eng::ScaleTo::create(kCardMoveSeconds, card->getScaleX(), card->getScaleY()),
    }));
    eng::NodeRef<CollectionView> self(this);
    eng::NodeRef<eng::Node> slot(card);
    // The wait runs on the album and not on the copy, because its last step removes the copy.
    // Album and slot are held as NodeRefs and checked then, as either may be gone.
    runAction(eng::Sequence::create({
        eng::DelayTime::create(kCardMoveSeconds),
        eng::CallFunc::create([self, slot] {
            CollectionView* album = self.get();
            if (!album || !album->UINode) return;
            if (eng::Node* shown = slot.get()) shown->setVisible(true);
            // Frees the pick kept since the first tap, so the next touch can choose anew.
            album->setClickNode(nullptr);
            album->UINode->removeChildByName("selectView");
            album->UINode->removeChildByName("huiceng");
        }),
    }));
}
