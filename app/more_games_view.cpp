/*
 * Shows a badge from a looping studio file, sets its picture and keeps a spark circling it. The
 * touch and spark code both reach the sprite through badge(), which looks it up in the node given
 * to setUINode, so that call has to come before addAction.
 */
#include "app/more_games_view.h"

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "bridge/mivo_sdk_manager.h"
#include "engine/core/actions_interval.h"
#include "engine/media/particle_system.h"
#include "engine/media/texture.h"
#include "engine/media/sprite.h"

namespace {
constexpr float kBadgeScale = 1.25f;
constexpr float kSecondsPerSide = 1.0f;
}  // namespace

void MoreGamesView::onRun() {
    eng::Node* ui =
        MivoReaderManager::getActionNodeFromStudio680_1024("moregames/moregames.csb", ALIGN_RIGHT_BOTTOM, SCALE_SMALL, true);
    if (!ui) return;
    setUINode(ui);
    addChild(ui);
    if (eng::Node* sprite = badge()) sprite->setScale(kBadgeScale);
    addAction();
}

eng::Node* MoreGamesView::badge() const { return getUIPart("moregames"); }

void MoreGamesView::addAction() {
    eng::Node* node = badge();
    if (!node) return;
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) sprite->setTexture("moregames/moregame_yingyu.png");
    eng::ParticleSystem* spark = eng::ParticleSystem::create("moregames/anniu_gen.plist");
    if (!spark) return;
    // The spark is a child of the badge, so its positions are in the badge's own coordinates and
    // it moves and scales along with it.
    spark->setPosition(0, 0);
    node->addChild(spark);
    const eng::Size size = node->getContentSize();
    // For a 100 x 60 badge the lap runs (100,0), (100,60), (0,60), (0,0) and takes 4 s. Ending
    // where it began lets the loop repeat without a jump.
    spark->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::MoveTo::create(kSecondsPerSide, {size.width, 0}),
        eng::MoveTo::create(kSecondsPerSide, {size.width, size.height}),
        eng::MoveTo::create(kSecondsPerSide, {0, size.height}),
        eng::MoveTo::create(kSecondsPerSide, {0, 0}),
    })));
}

bool MoreGamesView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    eng::Node* node = badge();
    if (!getIsClickNode(node, touch->getLocation())) return false;
    setClickNode(node);
    return true;
}

void MoreGamesView::onTouchEnded(eng::Touch*, eng::Event*) { MivoSDKManager::onMore(); }
