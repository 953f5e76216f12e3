/*
 * Builds short action sequences and gives them to a node to run, so the calls return at once and
 * the effect plays out by itself. Pops and squashes take the node's scale at the call as the one
 * to come back to, so a node should be at rest when one starts. Bursts and their sound go through
 * the game's effect layer and sound manager, while balloons are new sprites that remove
 * themselves.
 */
#include "toolkit/mivo_effect_manager.h"

#include <string>
#include <vector>

#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/media/sprite.h"
#include "toolkit/mivo_effect_layer.h"
#include "toolkit/view_context.h"

namespace {
constexpr float kHalfEffect = 0.2f;
constexpr int kBurstKinds = 3;
constexpr int kBalloons = 8;
constexpr int kBalloonColumns = 4;      // two balloons per column
constexpr float kLateBalloonDelay = 0.8f;
constexpr int kRiseSpread = 20;         // rise times 1.0 s ... 2.9 s, in tenths
constexpr int kShortestRise = 10;
}  // namespace

MivoEffectManager* MivoEffectManager::getInstance() { return instance(); }

void MivoKeptPop::play(eng::Node* node) {
    if (!node) return;
    // A target means the kept pop is still playing, so a new set takes its place instead of
    // changing scales midway. The sequence runs the same two ScaleTo objects that are kept beside
    // it, which lets the lines below aim them afresh: a node at 0.5 grows to 0.6 and settles at
    // 0.5.
    if (!pop_ || pop_->getTarget()) {
        grow_ = eng::ScaleTo::create(kHalfEffect, 1);
        settle_ = eng::ScaleTo::create(kHalfEffect, 1);
        if (!grow_ || !settle_) return;
        pop_ = eng::Sequence::create({eng::EaseBackOut::create(grow_.get()), eng::EaseBackOut::create(settle_.get())});
        if (!pop_) return;
    }
    const float sx = node->getScaleX(), sy = node->getScaleY();
    grow_->setEndScale(1.2f * sx, 1.2f * sy);
    settle_->setEndScale(sx, sy);
    node->runAction(pop_.get());
}

void MivoEffectManager::playBigToSmall(eng::Node* node, std::function<void()> callback) {
    if (!node) return;
    const float sx = node->getScaleX(), sy = node->getScaleY();
    node->runAction(eng::Sequence::create({
        eng::EaseBackOut::create(eng::ScaleTo::create(kHalfEffect, 1.2f * sx, 1.2f * sy)),
        eng::EaseBackOut::create(eng::ScaleTo::create(kHalfEffect, sx, sy)),
    }));
    // The callback waits in an action of its own on the same node, so stopping the node's actions
    // during those 0.4 s drops it too.
    if (callback) {
        node->runAction(eng::Sequence::create({
            eng::DelayTime::create(2 * kHalfEffect),
            eng::CallFunc::create(std::move(callback)),
        }));
    }
}

void MivoEffectManager::playFineToWide(eng::Node* node) {
    if (!node) return;
    const float sx = node->getScaleX(), sy = node->getScaleY();
    node->runAction(eng::Sequence::create({
        eng::EaseBackOut::create(eng::ScaleTo::create(kHalfEffect, 0.8f * sx, sy)),
        eng::EaseBackOut::create(eng::ScaleTo::create(kHalfEffect, sx, sy)),
    }));
}

void MivoEffectManager::addDressUpPar(eng::Node* node) {
    if (!node) return;
    const int kind = node->director().getRandom().next() % kBurstKinds + 1;
    ViewContext& game = ViewContext::of(node->engine());
    if (game.effectLayer) game.effectLayer->addParticle("sanhua" + std::to_string(kind) + ".plist", node);
    if (game.sound) game.sound->onPlayEffect("lingling.mp3");
}

void MivoEffectManager::addBalloons(eng::Node* onto, float scale) {
    if (!onto) return;
    eng::Director& director = onto->director();
    const eng::Size win = director.getWinSize();
    for (int i = 0; i < kBalloons; ++i) {
        // Balloon 5 gives 5 % 4 + 1 = 2: it shares column 2, at 2/5 of the width, with balloon 1.
        const int column = i % kBalloonColumns + 1;
        eng::Sprite* balloon = eng::Sprite::create("common/qiu" + std::to_string(column) + ".png");
        if (!balloon) continue;
        balloon->setScale(scale);
        const float halfHeight = balloon->getContentSize().height * balloon->getScaleY() / 2;
        balloon->setPosition(win.width / 5 * float(column), -halfHeight);
        const float seconds = float(director.getRandom().next() % kRiseSpread + kShortestRise) / 10.0f;
        std::vector<eng::FiniteTimeAction*> flight;
        if (i >= kBalloonColumns) flight.push_back(eng::DelayTime::create(kLateBalloonDelay));
        // The climb is the window's height plus the half height it started below: in a window 800
        // high, a balloon with half height 60 goes from -60 by 860 to 800.
        flight.push_back(eng::MoveBy::create(seconds, {0, win.height + halfHeight}));
        flight.push_back(eng::RemoveSelf::create());
        balloon->runAction(eng::Sequence::create(flight));
        onto->addChild(balloon);
    }
}

// The closing call reaches the node through a handle that reads null once the node is gone, so the
// sequence does not keep the node alive.
eng::Sequence* makeFullTurn(eng::Node* node, float halfTurnSeconds) {
    return eng::Sequence::create({
        eng::RotateTo::create(halfTurnSeconds, 180),
        eng::RotateTo::create(halfTurnSeconds, 360),
        eng::CallFunc::create([ref = eng::NodeRef<eng::Node>(node)] {
            if (eng::Node* turned = ref.get()) turned->setRotation(0);
        }),
    });
}
