/*
 * Runs the new-card show in two timed steps: onRun builds the scene and waits out kShowSeconds,
 * then flyToCollectButton sends the parts off and removes the view after kFlightSeconds. The
 * flight finds its parts again by the names "card", "gensui" and "guang", so the name onRun gives
 * the trail must match. The looping sound begins with the flight and ends in onExit, whichever way
 * the pop-up leaves.
 */
#include "collection/collect_open_view.h"

#include <string>

#include "app/mivo_button_layer.h"
#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/ui/menu.h"
#include "engine/media/particle_system.h"
#include "engine/media/sprite.h"
#include "toolkit/mivo_effect_manager.h"

namespace {
constexpr float kPulseSeconds = 0.5f;
constexpr float kRayHalfTurnSeconds = 1.0f;
constexpr float kArrivalScale = 0.1f;
constexpr const char* kFlightLoop = "lizilingling.mp3";
}  // namespace

CollectOpenView* CollectOpenView::create(int id) { return eng::make<CollectOpenView>(id); }

void CollectOpenView::onRun() {
    addGrayLayer();
    eng::Node* ui = MivoReaderManager::getNodeFromStudio680_1024("collect/collect.csb", ALIGN_CENTER, SCALE_SMALL);
    if (!ui) return;
    setUINode(ui);
    addChild(ui);
    game().sound->onPlayEffect("hecai.mp3");
    if (eng::Node* rays = findPart(ui, "guang")) turnRays(rays);

    if (auto* card = dynamic_cast<eng::Sprite*>(findPart(ui, "card"))) {
        card->setTexture("collect/card_" + std::to_string(cardId_) + ".png");
        // The pulse is built on the layout's own scale: a card at 0.5 swings between 0.55 and
        // 0.45, one round a second.
        const float scale = card->getScale();
        card->runAction(eng::RepeatForever::create(eng::Sequence::create({
            eng::ScaleTo::create(kPulseSeconds, scale * 1.1f),
            eng::ScaleTo::create(kPulseSeconds, scale * 0.9f),
        })));
        if (eng::ParticleSystem* trail = eng::ParticleSystem::create("collect/gensui.plist")) {
            trail->setName("gensui");
            // The content size is unscaled, hence the factor: a card 200 wide at scale 0.5 puts
            // the trail 50 to its right.
            trail->setPosition(card->getPosition() + eng::Vec2{card->getContentSize().width * scale * 0.5f, 0});
            ui->addChild(trail);
        }
    }
    runAction(eng::Sequence::create({
        eng::DelayTime::create(kShowSeconds),
        eng::CallFunc::create([this] { flyToCollectButton(); }),
    }));
}

void CollectOpenView::turnRays(eng::Node* rays) {
    rays->runAction(eng::RepeatForever::create(makeFullTurn(rays, kRayHalfTurnSeconds)));
}

void CollectOpenView::flyToCollectButton() {
    if (eng::Node* rays = UINode->getChildByName("guang")) rays->setVisible(false);
    game().sound->onPlayLoopEffect(kFlightLoop);
    // Without a top bar or button the parts fly to the world origin. Either target is converted
    // into UINode's space, because MoveTo works in the parent's coordinates.
    eng::Vec2 target = UINode->convertToNodeSpace({0, 0});
    MivoButtonLayer* bar = game().buttonLayer.get();
    if (eng::Node* button = bar ? bar->getCollectButton() : nullptr) {
        target = UINode->convertToNodeSpace(button->convertToWorldSpaceAR({0, 0}));
    }
    for (const char* name : {"card", "gensui"}) {
        eng::Node* node = UINode->getChildByName(name);
        if (!node) continue;
        // The endless pulse would otherwise go on setting the scale against the flight's ScaleTo.
        node->stopAllActions();
        node->runAction(eng::Spawn::create({
            eng::MoveTo::create(kFlightSeconds, target),
            eng::ScaleTo::create(kFlightSeconds, node->getScale() * kArrivalScale),
        }));
    }
    // Timed on the view and not on the card, so the pop-up leaves even when neither part was
    // found.
    runAction(eng::Sequence::create({eng::DelayTime::create(kFlightSeconds), eng::RemoveSelf::create()}));
}

void CollectOpenView::onExit() {
    game().sound->onStopLoopEffect(kFlightLoop);
    MivoBaseView::onExit();
}
