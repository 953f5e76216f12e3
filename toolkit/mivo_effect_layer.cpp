/*
 * Starts a 0.1 s tick and a touch listener when the layer enters the stage and takes both down
 * when it leaves. The tick feeds twinkling stars from a set of kept sprites, where having no
 * parent marks a star as free to run again. Hint hands are found and replaced by child name, so
 * showing one first clears the last of its kind. Hands and bursts start from world points, which
 * are converted to the layer's own space before anything is placed.
 */
#include "toolkit/mivo_effect_layer.h"

#include <algorithm>
#include <vector>

#include "toolkit/mivo_screen_scale.h"
#include "toolkit/touch_cover.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/media/animation.h"
#include "engine/media/particle_pool.h"
#include "engine/media/particle_system.h"
#include "engine/media/texture.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame.h"

namespace {
constexpr int kHintZOrder = 101;
constexpr float kUpdateInterval = 0.1f;
const char* const kUpdateKey = "effectUpdate";
constexpr int kStarsPerUpdate = 5;
constexpr float kHandFrameSeconds = 0.3f;

using screen = MivoScreenScale;
int randomInt(eng::Node& node) { return node.director().getRandom().next(); }
eng::Vec2 worldPositionOf(const eng::Node* node) { return screen::getScreenNodeWorldPosition(node); }
}  // namespace

MivoEffectLayer* MivoEffectLayer::getInstance() { return current(); }

// --- life on stage -------------------------------------------------------------------------

void MivoEffectLayer::onEnter() {
    eng::Layer::onEnter();
    schedule([this](float dt) { update(dt); }, kUpdateKey, kUpdateInterval);
    touchListener_ = eng::makeTouchForwarder(this);
    if (!touchListener_) return;
    // The top-most layer: asked after its own pop-ups, before every other view.
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void MivoEffectLayer::onExit() {
    if (touchListener_) director().getEventDispatcher().removeEventListener(touchListener_);
    // Cleared so that a second exit does not hand the dispatcher a listener it has already
    // dropped.
    touchListener_ = nullptr;
    unschedule(kUpdateKey);
    eng::Layer::onExit();
}

// Asked only when a finger goes down, so the drag that brought the copy up keeps its own touch
// while a second finger finds the views below blocked.
bool MivoEffectLayer::onTouchBegan(eng::Touch*, eng::Event*) {
    return getChildByName("drop_view") != nullptr || showsScreenCover(this);
}

void MivoEffectLayer::update(float) {
    if (isScreenStar) addScreenStar();
}

// --- stars ---------------------------------------------------------------------------------

void MivoEffectLayer::setIsScreenStar(bool on) {
    isScreenStar = on;
    if (on) return;
    // Stars still showing stay alive through their parent until they leave.
    stars_.clear();
}

// Reuses a kept star that has left the tree before making one. With five stars a tick and a 1.1 s
// twinkle (0.3 + 0.5 + 0.3), the set levels off at around 60. The pointer leads into the vector,
// so use it before the next call, whose push_back may move the stars.
MivoEffectLayer::Star* MivoEffectLayer::freeStar() {
    for (Star& star : stars_)
        if (!star.sprite->getParent()) return &star;
    Star star{eng::Sprite::create("xingxing.png"), eng::ScaleTo::create(0.3f, 0), nullptr};
    if (!star.sprite || !star.grow) return nullptr;
    // The sequence runs the very ScaleTo kept in star.grow, so an end scale set there counts for
    // the next run. RemoveSelf detaches the sprite, which makes the star free again.
    star.twinkle = eng::Sequence::create({
        star.grow.get(),
        eng::RotateTo::create(0.5f, 20),
        eng::FadeTo::create(0.3f, 0),
        eng::RemoveSelf::create(),
    });
    if (!star.twinkle) return nullptr;
    stars_.push_back(std::move(star));
    return &stars_.back();
}

void MivoEffectLayer::addScreenStar() {
    const eng::Size win = director().getWinSize();
    const int width = std::max(1, int(win.width)), height = std::max(1, int(win.height));
    const float big = MivoScreenScale(engine()).getScreenBigScale();
    for (int i = 0; i < kStarsPerUpdate; ++i) {
        Star* star = freeStar();
        if (!star) continue;
        eng::Sprite* sprite = star->sprite.get();
        // A star may come back finished (turned by 20 degrees, opacity 0) or taken off midway with
        // the layer's children, so its actions are stopped and its looks reset before the sequence
        // runs again.
        sprite->stopAllActions();
        sprite->setScale(0);
        sprite->setRotation(0);
        sprite->setOpacity(255);
        const int x = randomInt(*this) % width;
        const int y = randomInt(*this) % height;
        sprite->setPosition(float(x), float(y));
        // Ten sizes from 0.0 to 0.9: a draw of 37 gives 0.7, which at a big scale of 1.5 ends at
        // 1.05. A draw ending in 0 gives a star that never grows into view.
        const float k = float(randomInt(*this) % 10) / 10.0f;
        star->grow->setEndScale(k * big, k * big);
        sprite->runAction(star->twinkle.get());
        addChild(sprite);
    }
}

// --- hands ---------------------------------------------------------------------------------

void MivoEffectLayer::addClickHead(eng::Node* target, int where) {
    // Done before the null test, so a null target simply takes the present hand away.
    removeClickHead();
    if (!target) return;
    eng::Sprite* hand = eng::Sprite::create("tishi1_gongju.png");
    if (!hand) return;
    hand->setName("click_head");
    hand->setScale(MivoScreenScale(engine()).getScreenSmallScale());
    hand->setAnchorPoint({0.25f, 0.7f});

    eng::Vec2 at = toLayer(worldPositionOf(target));
    const eng::Size size = target->getContentSize();
    const eng::Vec2 anchor = target->getAnchorPoint();
    const float sx = screen::getScreenNodeScaleX(target), sy = screen::getScreenNodeScaleY(target);
    // The node's position lies at its anchor, so the offset is the part of the size beyond the
    // anchor, at on-screen scale. For a target 100 wide with anchor x 0.5 and scale 2, the right
    // edge is (100 - 50) * 2 = 100 away.
    if (where == HEAD_RIGHT) {
        at.x += (size.width - size.width * anchor.x) * sx;
    } else if (where == HEAD_CENTER) {
        at.x += (0.5f * size.width - size.width * anchor.x) * sx;
        at.y += (0.5f * size.height - size.height * anchor.y) * sy;
    }
    hand->setPosition(at);

    std::vector<eng::SpriteFrame*> frames;
    for (const char* picture : {"tishi1_gongju.png", "tishi2_gongju.png"}) {
        if (eng::SpriteFrame* frame = eng::SpriteFrame::createWithFile(engine(), picture)) frames.push_back(frame);
    }
    if (!frames.empty()) {
        hand->runAction(eng::RepeatForever::create(eng::Animate::create(eng::Animation::create(frames, kHandFrameSeconds))));
    }
    addChild(hand, kHintZOrder);
}

void MivoEffectLayer::removeClickHead() { removeChildByName("click_head"); }

void MivoEffectLayer::addMoveHead(eng::Node* from, eng::Node* to) {
    if (!from || !to) return;
    addMoveHead(worldPositionOf(from), worldPositionOf(to));
}

void MivoEffectLayer::addMoveHead(eng::Node* from, eng::Vec2 to) {
    if (!from) return;
    addMoveHead(worldPositionOf(from), to);
}

void MivoEffectLayer::addMoveHead(eng::Vec2 from, eng::Vec2 to) {
    removeMoveHead();
    eng::Sprite* hand = eng::Sprite::create("head.png");
    if (!hand) return;
    hand->setName("move_head");
    hand->setAnchorPoint({0.2f, 1.0f});
    hand->setScale(MivoScreenScale(engine()).getScreenSmallScale());
    const eng::Vec2 start = toLayer(from), end = toLayer(to);
    hand->setPosition(start);
    // Both moves go to fixed points, so repeats do not drift. The 0.01 s move is the jump back;
    // without it the hand would stay at the end after its first pass.
    hand->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::MoveTo::create(1.0f, end),
        eng::MoveTo::create(0.01f, start),
    })));
    addChild(hand, kHintZOrder);
}

void MivoEffectLayer::removeMoveHead() { removeChildByName("move_head"); }

void MivoEffectLayer::removeCricleHead() { removeChildByName("circle_head"); }

// --- particles -----------------------------------------------------------------------------

void MivoEffectLayer::addParticle(std::string_view file, eng::Vec2 at) {
    eng::ParticleSystem* particles = engine().particlePool().take(file);
    if (!particles) return;
    particles->setPosition(toLayer(at));
    particles->setScale(MivoScreenScale(engine()).getScreenSmallScale());
    addChild(particles);
}

void MivoEffectLayer::addParticle(std::string_view file, eng::Node* at) {
    if (at) addParticle(file, worldPositionOf(at));
}
