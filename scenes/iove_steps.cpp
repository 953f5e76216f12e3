// What each step of the gift story does: the boy kneels, the gift reaches the girl, the box
// opens close up, the scissors cut the four ribbons, the lid flies off, the letter is swiped
// out and slit open, the heart card reaches the girl, and her beating heart ends in a kiss.
// Timed chains run as action sequences on the scene's own parts, so they end with the scene.
#include "scenes/iove_view.h"

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/ref.h"
#include "engine/media/sprite.h"
#include "state/station_goals.h"
#include "toolkit/mivo_effect_layer.h"

namespace {
using PartRef = eng::NodeRef<eng::Node>;

// Opacity 1 of 255: practically unseen, but not zero. On ren2/liwu1 it is also a state mark:
// onGiftDragged sets it and onHeartDragged goes on only while it still holds.
constexpr uint8_t kTouchable = 1;
constexpr uint8_t kOpaque = 255;
// One tag serves both animations, so a lookup by tag finds whichever is up, and each must be
// removed before the next is added.
constexpr int kAnimationTag = 2;  // the envelope and letter-cutting animations
constexpr int kAnimationZ = 1;
constexpr float kCutLineSide = 20;
constexpr float kBladeInset = 20;  // the blade tips sit this far inside the scissors' corner
const char* const kScissorsOpen = "4/2/jianzi2.png";
const char* const kScissorsClosed = "4/2/jianzi3.png";
const char* const kSparkle = "chupengxin.plist";
const eng::Vec2 kScissorsWorkAt{580, 382.41f};
const eng::Vec2 kScissorsAwayAt{980, 382.41f};
const eng::Vec2 kKnifeWorkAt{654.6f, 457.74f};
constexpr float kAwayX = 1000;  // right of the canvas: where the used letter and card go

/// The path of a part of the gift box in the close-up.
std::string inBox(const char* part) { return std::string("liwukuang/liwu/") + part; }

/// The cut line, the intact ribbon part it cuts and the loose ends that then show (paths in
/// the close-up, spelt out so the scissors' every move looks them up without building strings).
struct Ribbon {
    const char* line;
    const char* intact;
    const char* cutEnds;
};
// The story keeps its progress in the visibility of these parts: onOpenCloseUp hides the cut ends,
// a snip hides the line and the intact part and shows the ends, and onScissorsReleased takes a
// ribbon as cut once its intact part is hidden.
const Ribbon kRibbons[] = {
    {"liwukuang/liwu/tishixian4", "liwukuang/liwu/sidai2_", "liwukuang/liwu/sidai2"},
    {"liwukuang/liwu/tishixian3", "liwukuang/liwu/sidai9_", "liwukuang/liwu/sidai9"},
    {"liwukuang/liwu/tishixian2", "liwukuang/liwu/sidai10_", "liwukuang/liwu/sidai10"},
    {"liwukuang/liwu/tishixian1", "liwukuang/liwu/sidai1_", "liwukuang/liwu/sidai1"},
};

eng::FiniteTimeAction* call(std::function<void()> fn) { return eng::CallFunc::create(std::move(fn)); }
eng::FiniteTimeAction* wait(float seconds) { return eng::DelayTime::create(seconds); }

// Null is accepted here and in run below, so a part that is not found skips its own effect and the
// rest of the step goes on.
void show(eng::Node* node, bool visible = true) {
    if (node) node->setVisible(visible);
}
void hide(eng::Node* node) { show(node, false); }
void run(eng::Node* node, eng::Action* action) {
    if (node) node->runAction(action);
}

/// The endless blush: it fades nearly away and comes back.
eng::Action* blush() {
    // One round takes 1.5 + 1.5 + 0.5 = 3.5 s. It never ends by itself, so onHeartBeats stops the
    // one on ren2 when that pose is hidden.
    return eng::RepeatForever::create(eng::Sequence::create({
        eng::FadeTo::create(1.5f, kTouchable),
        eng::FadeTo::create(1.5f, kOpaque),
        wait(0.5f),
    }));
}

}  // namespace

// --- 1: the boy kneels ---------------------------------------------------------------------

void IoveView::onTapHint() {
    // Standing and kneeling are separate nodes, so the change of pose is a swap of visibility. The
    // new hint leads from the gift in his hands to fangshou/xin, the very part onGiftDragged tests
    // for a hit.
    eng::Node* hint = getPart("tishi");
    hint->stopAllActions();
    hide(hint);
    effects().removeClickHead();
    hide(getPart("nan_zhan"));
    show(getPart("nan_zuo"));
    effects().addMoveHead(getPart("nan_zuo/liwu"), getPart("fangshou/xin"));
    onEye();
}

// --- 2: the gift reaches the girl ----------------------------------------------------------

void IoveView::onGiftDragged(eng::Vec2 touchPoint) {
    // Works once: a hit hides this pose, and the visibility test then refuses further drags.
    eng::Node* girl = getPart("fangshou");
    if (!girl || !girl->isVisible() || !isHit(getPart("fangshou/xin"), touchPoint)) return;
    // The dragged gift leaves the scene for good, so the pick is cleared right after; otherwise
    // later touches would act on a removed node.
    getClickNode()->removeFromParent();
    setClickNode(nullptr);
    hide(girl);
    show(getPart("ren2"));
    if (eng::Node* heartInHands = getPart("ren2/liwu1")) heartInHands->setOpacity(kTouchable);
    effects().removeMoveHead();
    onPlayEffect("girl.mp3");
    effects().addClickHead(getPart("ren2/liwu6"), HEAD_CENTER);
}

// --- 3: the box close up -------------------------------------------------------------------

void IoveView::onOpenCloseUp() {
    hide(getPart("ren2/liwu6"));
    effects().removeClickHead();
    if (eng::Node* closeUp = getPart("liwukuang")) {
        closeUp->setScale(0);
        show(closeUp);
        // Puts the box into its uncut state. The hidden letter xin2 is also what lets onLidSwiped
        // run its step once.
        for (const char* part : {"xin2", "sidai1", "sidai2", "sidai3", "sidai9", "sidai10"}) {
            hide(getPart(inBox(part)));
        }
        closeUp->runAction(eng::ScaleTo::create(0.5f, 1));
    }
    addGreyOverlay();
    for (const Ribbon& ribbon : kRibbons) {
        run(getPart(ribbon.line),
            eng::RepeatForever::create(eng::Sequence::create({
                eng::ScaleTo::create(0.5f, 1),
                eng::ScaleTo::create(0.5f, 0.7f),
            })));
    }
    run(getPart("jiandao"), eng::EaseBackOut::create(eng::MoveTo::create(1, kScissorsWorkAt)));
}

void IoveView::addGreyOverlay() {
    eng::Node* holder = getPart("hui");
    eng::Sprite* grey = holder ? eng::Sprite::create("common/hui.png") : nullptr;
    if (!grey) return;
    // Placed and stretched in the holder's own space, so it covers the window whatever the
    // story file is scaled and moved by.
    const eng::Size win = director().getWinSize();
    const eng::Size size = grey->getContentSize();
    // The holder's own screen scale is divided out below. For a 768 wide window, a 100 wide
    // picture and a holder at scale 2 the factor is 768 / 100 / 2 = 3.84, which shows as 100 *
    // 3.84 * 2 = 768.
    const float sx = MivoScreenScale::getScreenNodeScaleX(holder), sy = MivoScreenScale::getScreenNodeScaleY(holder);
    grey->setPosition(holder->convertToNodeSpace({win.width / 2, win.height / 2}));
    // Each of these is a divisor; if one is zero the picture keeps its own size.
    if (size.width > 0 && size.height > 0 && sx != 0 && sy != 0) {
        grey->setScale(win.width / size.width / sx, win.height / size.height / sy);
    }
    holder->addChild(grey);
}

// --- 4: the scissors cut the ribbons -------------------------------------------------------

void IoveView::onScissorsDragged(eng::Vec2 touchPoint) {
    auto* scissors = dynamic_cast<eng::Sprite*>(getClickNode());
    if (!scissors) return;
    const eng::Size size = scissors->getContentSize();
    // The blades are taken to be at the upper left corner, with the finger holding the middle. For
    // a 200 by 120 picture at scale 1 the tip lies 100 - 20 = 80 left of the touch and 60 - 20 =
    // 40 above it.
    const eng::Vec2 tip{touchPoint.x - (size.width / 2 - kBladeInset) * MivoScreenScale::getScreenNodeScaleX(scissors),
                        touchPoint.y + (size.height / 2 - kBladeInset) * MivoScreenScale::getScreenNodeScaleY(scissors)};
    for (const Ribbon& ribbon : kRibbons) {
        eng::Node* cutLine = getPart(ribbon.line);
        if (!isHitWithin(cutLine, tip, kCutLineSide)) continue;
        // One snip at a time: the blades must open again before the next line.
        if (scissors->getNumberOfRunningActions() != 0) continue;
        game().sound->onPlayEffect("jiandao.mp3");
        // The callbacks run later, so the parts are held as references that are tested before use.
        // The closed blades show for 0.2 s, and until they reopen the running sequence keeps the
        // other ribbons from being cut.
        PartRef line(cutLine), intact(getPart(ribbon.intact)), ends(getPart(ribbon.cutEnds));
        eng::NodeRef<eng::Sprite> blades(scissors);
        scissors->runAction(eng::Sequence::create({
            call([blades, line, intact, ends] {
                if (blades) blades->setTexture(kScissorsClosed);
                hide(line.get());
                hide(intact.get());
                show(ends.get());
            }),
            wait(0.2f),
            call([blades] { if (blades) blades->setTexture(kScissorsOpen); }),
        }));
    }
}

void IoveView::onScissorsReleased() {
    // One intact ribbon still showing is enough to send the scissors back; a part that is not
    // found counts as cut.
    for (const Ribbon& ribbon : kRibbons) {
        eng::Node* intact = getPart(ribbon.intact);
        if (intact && intact->isVisible()) {
            snapBack();
            return;
        }
    }
    // Every ribbon is cut: the scissors fly off, and stay grabbed (touches wait) until gone.
    eng::NodeRef<IoveView> self(this);
    getClickNode()->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.5f, kScissorsAwayAt),
        call([self] {
            if (!self) return;
            self->setClickNode(nullptr);
            self->effects().addMoveHead(self->getPart("tishi1"), self->getPart("tishi2"));
            self->ribbonsCut = true;
        }),
    }));
}

// --- 5: the lid flies off ------------------------------------------------------------------

void IoveView::onLidSwiped(eng::Vec2 touchPoint) {
    eng::Node* lid = getClickNode();
    eng::Node* letter = getPart(inBox("xin2"));
    // An upward swipe: the touch, in the lid's parent space, must be above startY. Once the letter
    // is showing, the step has been done and further moves are ignored.
    if (inParentOf(lid, touchPoint).y <= startY || !letter || letter->isVisible()) return;
    effects().removeMoveHead();
    const struct {
        const char* part;
        eng::Vec2 to;
    } flights[] = {{"hezi1", {252.24f, 1200}}, {"hezi2", {854.13f, -91.39f}}, {"hezi3", {-236.68f, -53.37f}}};
    for (const auto& flight : flights) {
        run(getPart(inBox(flight.part)), eng::MoveTo::create(0.5f, flight.to));
    }
    for (const char* part : {"hezi4", "hezi5", "sidai4", "sidai1", "sidai2", "sidai9", "sidai10"}) {
        hide(getPart(inBox(part)));
    }
    // Shrunk before it is shown, so it does not flash up at full size; the hint for the next swipe
    // comes when it has grown, 0.2 s later.
    letter->setScale(0);
    show(letter);
    effects().addParticle(kSparkle, letter);
    onPlayEffect("lingling.mp3");
    eng::NodeRef<IoveView> self(this);
    letter->runAction(eng::Sequence::create({
        eng::ScaleTo::create(0.2f, 1),
        call([self] {
            if (self) self->effects().addMoveHead(self->getPart("tishi3"), self->getPart("tishi4"));
        }),
    }));
}

// --- 6: the letter comes out ---------------------------------------------------------------

void IoveView::onLetterSwiped(eng::Vec2 touchPoint) {
    eng::Node* letter = getPart("xin");
    // The swipe must go right, past startX. The letter's visibility is the once-only mark here as
    // well.
    if (inParentOf(getClickNode(), touchPoint).x <= startX || !letter || letter->isVisible()) return;
    onPlayEffect("xiu.mp3");
    effects().removeMoveHead();
    for (const char* part : {"hezi1", "hezi2", "hezi3"}) hide(getPart(inBox(part)));
    run(getPart("liwukuang"), eng::ScaleTo::create(0.5f, 0));
    // Two tests keep a second envelope out: the tag while one is up, the flag ever after.
    if (!getChildByTag(kAnimationTag) && !envelopeStarted) {
        envelopeStarted = true;
        if (eng::Node* envelope =
                MivoReaderManager::getActionNodeFromStudio("4_0.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL, false)) {
            addChild(envelope, kAnimationZ, kAnimationTag);
        }
        onPlayEffect("xinfeng.mp3");
    }
    // Shown at scale 0, the letter is still unseen but already counts as visible, which turns
    // further swipes away during the 1 + 0.2 = 1.2 s of the envelope.
    letter->setScale(0);
    hide(getPart("xin/xin6"));
    show(letter);
    eng::NodeRef<IoveView> self(this);
    runAction(eng::Sequence::create({
        wait(1.0f),
        wait(0.2f),
        call([self] {
            if (!self) return;
            // Taking the envelope away also opens the next step, as onKnifeDragged refuses while a
            // child with this tag is there.
            self->removeChildByTag(kAnimationTag);
            if (eng::Node* big = self->getPart("xin")) big->setScale(1);
            run(self->getPart("dao"), eng::EaseBackOut::create(eng::MoveTo::create(1, kKnifeWorkAt)));
        }),
    }));
}

// --- 7: the knife slits the letter ---------------------------------------------------------

void IoveView::onKnifeDragged(eng::Vec2 touchPoint) {
    if (getChildByTag(kAnimationTag) || knifeOnSeal || !isHit(getPart("xin/xin4"), touchPoint)) return;
    hide(getClickNode());  // it goes on following the finger, unseen
    knifeOnSeal = true;
}

void IoveView::onKnifeReleased() {
    // The cutting animation takes over from the dragged knife. The sound loop starts after 0.5 s
    // and onLetterOpened follows at 0.5 + 2.3 = 2.8 s, which ends both.
    getClickNode()->removeFromParent();
    setClickNode(nullptr);
    if (eng::Node* cutting =
            MivoReaderManager::getActionNodeFromStudio("action.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL, false)) {
        addChild(cutting, kAnimationZ, kAnimationTag);
    }
    eng::NodeRef<IoveView> self(this);
    runAction(eng::Sequence::create({
        wait(0.5f),
        call([self] { if (self) self->startLoop("qiezhi.mp3"); }),
        wait(2.3f),
        call([self] { if (self) self->onLetterOpened(); }),
    }));
}

void IoveView::onLetterOpened() {
    removeChildByTag(kAnimationTag);
    stopLoop("qiezhi.mp3");
    hide(getPart("xin/tishi3"));
    hide(getPart("xin/xin3"));
    show(getPart("xin/xin6"));
    show(getPart("liwu3"));
    show(getPart("liwu4"));
    // These two stay hidden until onHeartBeats shows them; the pose itself returns now as the
    // target for the heart card.
    hide(getPart("fangshou/xin"));
    hide(getPart("fangshou/haixiu"));
    show(getPart("fangshou"));
    hide(getPart("ren2"));

    // The page appears after 0.5 s, just as the letter starts to slide away; the heart card
    // follows when the slide ends, at 1 s.
    PartRef page(getPart("xin5"));
    runAction(eng::Sequence::create({wait(0.5f), call([page] { show(page.get()); })}));
    eng::Node* letter = getPart("xin");
    if (!letter) return;
    eng::NodeRef<IoveView> self(this);
    letter->runAction(eng::Sequence::create({
        wait(0.5f),
        eng::EaseBackIn::create(eng::MoveTo::create(0.5f, {kAwayX, letter->getPositionY()})),
        call([self] { if (self) self->onHeartCardOut(); }),
    }));
}

void IoveView::onHeartCardOut() {
    hide(getPart("xin5"));
    eng::Node* folded = getPart("xin6");
    eng::Node* card = getPart("xin_ui");
    show(folded);
    if (folded && card) {
        // This part shrinks into the card's place for 1 s, and the card waits that second before
        // it grows, so one seems to turn into the other. The card's position is used unconverted,
        // so both parts must share a coordinate space.
        folded->runAction(eng::Spawn::create({
            eng::ScaleTo::create(1, 0),
            eng::MoveTo::create(1, card->getPosition()),
        }));
    }
    if (card) {
        card->setScale(0);
        show(card);
        eng::NodeRef<IoveView> self(this);
        card->runAction(eng::Sequence::create({
            wait(1),
            eng::ScaleTo::create(0.5f, 1),
            call([self] {
                if (self) self->effects().addMoveHead(self->getPart("xin_ui"), self->getPart("ren2"));
            }),
        }));
    }
    run(getPart("hui"), eng::FadeTo::create(1.5f, kTouchable));
}

// --- 8: the heart reaches the girl ---------------------------------------------------------

void IoveView::onHeartDragged(eng::Vec2 touchPoint) {
    eng::Node* hands = getPart("ren2/liwu1");
    // Opacity 1 on the hands means the heart has not arrived; setting it to 255 below makes the
    // step run once.
    if (!isHit(getPart("fangshou"), touchPoint) || !hands || hands->getOpacity() != kTouchable) return;
    effects().removeMoveHead();
    onPlayEffect("girl.mp3");
    hide(getPart("xin_"));
    show(getPart("ren2"));
    hide(getPart("fangshou"));
    hands->setOpacity(kOpaque);
    if (eng::Node* box = getPart("ren2/liwu6")) box->setOpacity(kTouchable);
}

void IoveView::onHeartReleased() {
    eng::Node* girl = getPart("ren2");
    // onLetterOpened hid ren2 and onHeartDragged shows it again on a hit, so a card let go
    // elsewhere changes nothing here.
    if (!girl || !girl->isVisible()) return;
    run(getPart("ren2/haixiu"), blush());
    if (eng::Node* card = getPart("xin_ui")) {
        card->runAction(eng::EaseBackIn::create(eng::MoveTo::create(0.5f, {kAwayX, card->getPositionY()})));
    }
    eng::NodeRef<IoveView> self(this);
    runAction(eng::Sequence::create({wait(1.5f), call([self] { if (self) self->onHeartBeats(); })}));
}

void IoveView::onHeartBeats() {
    if (eng::Node* blushing = getPart("ren2/haixiu")) blushing->stopAllActions();
    hide(getPart("ren2"));
    show(getPart("fangshou"));
    // onLetterOpened hid this part, so it has to be shown again, at full opacity.
    if (eng::Node* chest = getPart("fangshou/xin")) {
        chest->setOpacity(kOpaque);
        show(chest);
    }
    eng::Node* cheeks = getPart("fangshou/haixiu");
    show(cheeks);
    run(cheeks, blush());
    eng::Node* heart = getPart("x_");
    show(heart);
    run(heart, eng::RepeatForever::create(eng::Sequence::create({
        eng::ScaleTo::create(0.5f, 1.5f),
        eng::ScaleTo::create(0.5f, 1),
    })));
    startLoop("heart.mp3");
}

// --- 9: the kiss ---------------------------------------------------------------------------

void IoveView::onTapBeatingHeart() {
    stopLoop("heart.mp3");
    eng::Node* heart = getPart("x_");
    // The heart is still needed as the place for the sparkle, so it is removed only afterwards.
    effects().addParticle(kSparkle, heart);
    onPlayEffect("lingling.mp3");
    heart->removeFromParent();
    // Relative moves: 30 each way brings the two 60 closer in 0.5 s, wherever they stand. The kiss
    // picture replaces them at 1 s, when both have stopped.
    run(getPart("fangshou"), eng::MoveBy::create(0.5f, {-30, 0}));
    run(getPart("nan_zuo"), eng::MoveBy::create(0.5f, {30, 0}));
    eng::NodeRef<IoveView> self(this);
    runAction(eng::Sequence::create({
        wait(1),
        call([self] {
            if (!self) return;
            hide(self->getPart("fangshou"));
            hide(self->getPart("nan_zuo"));
            show(self->getPart("qinwen"));
            show(self->getPart("Particle"));
            if (self->rewards_) self->rewards_->onGoalMet(STATION_GIFT);  // the story's end is its goal
        }),
    }));
}
