/*
 * Steps the physics world and turns what happens in it into game events. Each tick moves the
 * bodies, copies their places to the nodes, retires planks that have sunk out of sight and ends
 * the game when the bottle leaves the screen. Contacts arrive through the world's listener: the
 * top plank starts a timed landing, while other contacts during a jump end the game. The derived
 * view supplies the pieces and answers onGameSuccess and onGameOver.
 */
#include "minigames/rong_ping_zi_world_view.h"

#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "minigames/rong_ping_zi_data.h"
#include "minigames/rong_ping_zi_pieces.h"

namespace {
const char* const kTickKey = "update";
constexpr float kTickInterval = 0.02f;
constexpr float kGravity = 30.0f;  // metres per second squared on a 1024-point-high window
constexpr int kIterations = 8;
constexpr float kLandingHold = 1.0f;
}  // namespace

RongPingZiData& RongPingZiWorldView::data() const { return *game().bottleGame; }

RongPingZiWorldView::~RongPingZiWorldView() = default;

void RongPingZiWorldView::addWorld() {
    const eng::Size win = director().getWinSize();
    // Gravity grows with the window's height, as the launch speed does, so a jump takes about the
    // same time on different screens: at 1536 points it is 30 * 1.5 = 45 metres per second
    // squared.
    world_ = std::make_unique<eng::PhysicsWorld>(eng::Vec2{0, -kGravity * win.height / 1024 * eng::kPixelsPerMetre});
    // Far beyond the screen a body can only be lost: it is destroyed rather than stepped for ever.
    world_->setBounds(eng::Rect(-win.width, -win.height, 3 * win.width, 4 * win.height));
    // The world belongs to this view, so the listener never outlives it.
    world_->setContactListener([this](eng::Node* first, eng::Node* second) { BeginContact(first, second); });
}

void RongPingZiWorldView::addBodyFor(eng::Node* piece, eng::BodyType type) {
    auto* sized = dynamic_cast<RongPingZiPiece*>(piece);
    if (!world_ || !sized) return;
    const eng::Size size = sized->getScaledSize();
    eng::BoxBodyDef def;
    def.type = type;
    def.position = piece->getPosition();
    def.rotation = piece->getRotation();
    def.halfExtents = {size.width / 2, size.height / 2};
    // The piece goes in with its box, which is how getNode and findBody later match the two.
    world_->addBox(def, piece);
}

void RongPingZiWorldView::addQiaoBody() {
    QiaoView* top = data().getTopQiao();
    // A plank that already has a body is left alone, so asking twice does no harm.
    if (top && world_ && !world_->findBody(top)) addBodyFor(top, eng::BodyType::Static);
}

void RongPingZiWorldView::addPingZiBody() { addBodyFor(bottle_.get(), eng::BodyType::Dynamic); }

void RongPingZiWorldView::onEnter() {
    MivoBaseView::onEnter();
    schedule([this](float dt) { update(dt); }, kTickKey, kTickInterval);
}

void RongPingZiWorldView::onExit() {
    unschedule(kTickKey);
    MivoBaseView::onExit();
}

// Makes the target solid once the bottle is above it and coming down. Until then the bottle must
// pass through, since a knock from below would reach BeginContact as a touch of the top plank.
void RongPingZiWorldView::checkFall() {
    PingZiView* bottle = bottle_.get();
    QiaoView* top = data().getTopQiao();
    const eng::BodyId body = world_->findBody(bottle);
    if (data().getIsFall() || !bottle || !top || !body) return;
    const eng::Vec2 now = world_->getPosition(body);
    // The node still holds the last tick's place, so this must run before moveNodeToBody. With the
    // node at 700, the body at 690 and a bottle 120 high, the base is at 630, which clears a plank
    // top at 620.
    const bool falling = now.y < bottle->getPositionY();
    const float bottom = now.y - bottle->getScaledSize().height / 2;
    const float plankTop = top->getPositionY() + top->getScaledSize().height / 2;
    if (falling && bottom >= plankTop) {
        data().setIsFall(true);
        addQiaoBody();
    }
}

void RongPingZiWorldView::update(float dt) {
    if (!world_ || data().getIsEnd() || data().getIsPause()) return;
    world_->step(dt, kIterations, kIterations);
    const eng::Size win = director().getWinSize();
    world_->getBodies(walk_);
    for (eng::BodyId body : walk_) {
        eng::Node* node = world_->getNode(body);
        if (!node) continue;
        if (node == bottle_.get()) checkFall();
        world_->moveNodeToBody(body);
        if (auto* plank = dynamic_cast<QiaoView*>(node); plank && data().isQiao(plank)) {
            // The plank's upper edge has reached the bottom of the window: one 40 high goes when
            // its centre is at -20 or lower.
            if (plank->getPositionY() <= -plank->getScaledSize().height / 2) {
                data().removeQiao(plank);
                world_->destroyBody(body);
                // The spare list takes hold of the plank before its parent lets go, so it survives
                // to be reshaped by addQiao.
                spareQiaos_.emplace_back(plank);
                plank->removeFromParent();
                return;  // the walk ends with the plank that went
            }
        } else if (node == bottle_.get()) {
            const eng::Vec2 p = node->getPosition();
            // The bottle's centre is what counts, and there is no upper limit, so a high flight is
            // allowed. Written as a negation, the test also ends the game on a position that is
            // not a number.
            if (!(p.x > 0 && p.x < win.width) || !(p.y > 0)) {
                onGameOver();
                return;
            }
        }
    }
}

void RongPingZiWorldView::BeginContact(eng::Node* first, eng::Node* second) {
    if (!data().getIsStart() || data().getIsEnd()) return;
    QiaoView* top = data().getTopQiao();
    for (eng::Node* node : {first, second}) {
        if (!data().isQiao(node)) continue;
        game().sound->onPlayEffect("minigame/rongpingzi/luodi.mp3");
        if (node == top) {
            onDecodeHit(node);
            return;
        }
    }
    // Reached when the bottle touched something other than the top plank, such as an older one.
    onGameOver();
}

void RongPingZiWorldView::onDecodeHit(eng::Node* plank) {
    PingZiView* bottle = bottle_.get();
    auto* piece = dynamic_cast<RongPingZiPiece*>(plank);
    if (!bottle || !piece) return;
    const float halfWidth = piece->getScaledSize().width / 2;
    const float x = bottle->getPositionX();
    // The bottle's centre must be over the plank: one 200 wide at x 320 accepts 220 to 420. A
    // touch outside that neither scores nor ends the game, and leaves a hold already running
    // untouched.
    if (x < plank->getPositionX() - halfWidth || x > plank->getPositionX() + halfWidth) return;
    // Each new touch restarts the hold, so a bounce 0.6 s after the first contact scores at 1.6 s,
    // and only once.
    stopActionByTag(kSuccessTag);
    eng::NodeRef<RongPingZiWorldView> self(this);
    eng::Action* landing = eng::Sequence::create({
        eng::DelayTime::create(kLandingHold),
        eng::CallFunc::create([self] { if (self) self->onGameSuccess(); }),
    });
    landing->setTag(kSuccessTag);
    runAction(landing);
}
