/*
 * Runs what lives in one hole through its cycle. popUp() picks a mole or a bomb and starts a rise,
 * stay and sink on the picture, which ends in onDied(false) unless a strike stops it first. A
 * strike waits on the view itself, then onStruck() settles it. Both ways finish in leave(), which
 * takes the view off the game's list and detaches the picture; IsDied and the absent picture
 * together make hasLeft() true. Pictures and sequences are kept and rerun, so the callbacks reach
 * the view through a NodeRef that may read null.
 */
#include "minigames/di_shu_view.h"

#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "minigames/da_di_shu_view.h"
#include "toolkit/mivo_effect_layer.h"

namespace {
constexpr float kRise = 80;
constexpr float kMoveSeconds = 0.2f;
constexpr float kStaySeconds = 1.2f;
constexpr float kStruckWait = 0.3f;
constexpr float kJumpHeight = 10;
}  // namespace

void DiShuView::onRun() { popUp(); }

eng::Sprite* DiShuView::pictureFor(bool bomb) {
    eng::RefPtr<eng::Sprite>& picture = bomb ? bomb_ : mole_;
    if (!picture) picture = eng::Sprite::create(bomb ? "minigame/dishu/zhadan.png" : "minigame/dishu/dishu1.png");
    // Mole and bomb share this name because getSprite() finds whichever is up by it.
    if (picture) picture->setName("dishu");
    return picture.get();
}

eng::Action* DiShuView::kept(eng::RefPtr<eng::Action>& action, eng::Action* (*make)(DiShuView*)) {
    // A make that fails leaves the slot null, so the next call tries again.
    if (!action) action = make(this);
    return action.get();
}

void DiShuView::popUp() {
    IsDied = false;
    // Remainder 0 is a bomb, 1 to 3 a mole: 8 gives a bomb, 9 a mole.
    IsZhaDan = director().getRandom().next() % 4 < 1;
    eng::Sprite* sprite = pictureFor(IsZhaDan);
    if (!sprite) return;
    sprite->stopAllActions();
    // MoveTo starts from wherever the sprite is, so a reused picture must be put back first.
    sprite->setPosition(0, 0);
    addChild(sprite);
    // Left alone, it is up at 0.2 s, starts down at 1.4 s and reports onDied(false) at 1.6 s.
    eng::Action* rise = kept(rise_, [](DiShuView* mole) -> eng::Action* {
        eng::NodeRef<DiShuView> self(mole);
        return eng::Sequence::create({
            eng::MoveTo::create(kMoveSeconds, {0, kRise}),
            eng::DelayTime::create(kStaySeconds),
            eng::MoveTo::create(kMoveSeconds, {0, 0}),
            eng::CallFunc::create([self] { if (self) self->onDied(false); }),
        });
    });
    if (rise) sprite->runAction(rise);
}

void DiShuView::leave() {
    eng::RefPtr<DiShuView> keep(this);  // the list may hold the last handle the game uses
    if (DaDiShuView* game = GameView.get()) game->removeDiShu(this);
    // mole_ or bomb_ still owns the picture, so it survives for the next popUp().
    removeAllChildren();
}

void DiShuView::onDied(bool hit) {
    IsDied = true;
    if (!hit) {
        leave();
        return;
    }
    // Without this the sink could finish during the freeze and call onDied(false) as well.
    if (eng::Node* sprite = getSprite()) sprite->stopAllActions();
    eng::Action* freeze = kept(struck_, [](DiShuView* mole) -> eng::Action* {
        eng::NodeRef<DiShuView> self(mole);
        return eng::Sequence::create({
            eng::DelayTime::create(kStruckWait),
            eng::CallFunc::create([self] { if (self) self->onStruck(); }),
        });
    });
    if (freeze) runAction(freeze);
}

void DiShuView::onStruck() {
    eng::Node* sprite = getSprite();
    MivoSoundManager* sound = game().sound;
    if (IsZhaDan) {
        sound->onPlayEffect("minigame/dishu/zhadan.mp3");
        if (sprite) game().effectLayer->addParticle("minigame/dishu/baozha.plist", sprite);
        leave();
        return;
    }
    sound->onPlayEffect("minigame/dishu/dadishu.mp3");
    if (sprite) game().effectLayer->addParticle("minigame/dishu/jida.plist", sprite);
    // A point still in the air when the game ended is not counted: the game-over dialog has
    // already paid the score, and the field's own label must not show more than that.
    if (DaDiShuView* game = GameView.get(); game && !game->getIsOver()) {
        game->setScore(game->getScore() + 1);
        game->onChangeScore();
    }
    // With no picture there is no jump to end in leave(), so the hole is freed here.
    if (!sprite) {
        leave();
        return;
    }
    eng::Action* jump = kept(jumpHome_, [](DiShuView* mole) -> eng::Action* {
        eng::NodeRef<DiShuView> self(mole);
        return eng::Sequence::create({
            eng::JumpTo::create(kMoveSeconds, {0, 0}, kJumpHeight, 1),
            eng::CallFunc::create([self] { if (self) self->leave(); }),
        });
    });
    if (jump) sprite->runAction(jump);
}
