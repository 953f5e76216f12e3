#include "toolkit/mivo_effect_manager.h"

#include <string>

#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "toolkit/mivo_effect_layer.h"

namespace {
MivoEffectManager* gEffectManager = nullptr;
constexpr float kHalfEffect = 0.2f;
constexpr int kBurstKinds = 3;
}  // namespace

MivoEffectManager* MivoEffectManager::getInstance() {
    if (!gEffectManager) gEffectManager = new MivoEffectManager();
    return gEffectManager;
}

void MivoEffectManager::destroyInstance() {
    delete gEffectManager;
    gEffectManager = nullptr;
}

void MivoEffectManager::playBigToSmall(eng::Node* node, std::function<void()> callback) {
    if (!node) return;
    const float sx = node->getScaleX(), sy = node->getScaleY();
    node->runAction(eng::Sequence::create({
        eng::EaseBackOut::create(eng::ScaleTo::create(kHalfEffect, 1.2f * sx, 1.2f * sy)),
        eng::EaseBackOut::create(eng::ScaleTo::create(kHalfEffect, sx, sy)),
    }));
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
    const int kind = eng::Director::getInstance()->getRandom().next() % kBurstKinds + 1;
    MivoEffectLayer::getInstance()->addParticle("sanhua" + std::to_string(kind) + ".plist", node);
    MivoSoundManager::getInstance()->onPlayEffect("lingling.mp3");
}
