/*
 * Builds the title screen from two studio files, plays its entrance as timed action chains and
 * answers touches on three named buttons. onRun must come first: it stores the scale of "start"
 * before onTitleStart shrinks that button to 0, and the pop, the pulse and the press all return to
 * the stored value. The entrance chains run side by side on the title, the two buttons and the
 * view itself. A touch picks a button in onTouchBegan, and onTouchEnded acts on it by name.
 */
#include "scenes/home_view.h"

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "app/mivo_screen_manager.h"
#include "app/mivo_view_factory.h"
#include "app/more_games_view.h"
#include "app/yin_si_zheng_ce_shu_ping_view.h"
#include "bridge/mivo_sdk_manager.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/ref.h"
#include "toolkit/mivo_effect_layer.h"

namespace {
constexpr float kStartRaise = 30;         // "start" sits this much above its file position
constexpr float kStartX = 384;            // and in the middle of the canvas
constexpr float kTitleRaise = 320;        // the title starts this far above its file position
constexpr float kTitleDrop = 300;         // and falls this far, to 20 above it
constexpr float kTitleDropSeconds = 0.5f;
constexpr float kSquashSeconds = 0.1f;
constexpr float kBob = 10;                // the title bobs this far above and below its rest
// Time for one leg of the bob; a leg from 10 above to 10 below covers 20 units, the very first
// only 10.
constexpr float kBobSeconds = 0.5f;
constexpr float kButtonsAppear = 2.0f;    // "common" and the start pulse begin after 2 s
constexpr float kButtonGrowSeconds = 0.5f;
constexpr float kStartPopDelay = 0.8f;    // start pops up 0.8 s after the others
constexpr float kPulse = 1.1f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPressSeconds = 0.1f;

eng::ActionInterval* backOutScaleTo(float seconds, float scale) {
    return eng::EaseBackOut::create(eng::ScaleTo::create(seconds, scale));
}
}  // namespace

void HomeView::registerView(MivoViewFactory& factory) {
    factory.setBuilder("HomeView", [] { return static_cast<MivoBaseView*>(HomeView::create()); });
}

void HomeView::onRun() {
    if (eng::Node* bg = MivoReaderManager::getNodeFromStudio("kaichang_bj.csb", ALIGN_CENTER, SCALE_BIG)) {
        setUIBgNode(bg);
        addChild(bg);
    }
    if (eng::Node* ui = MivoReaderManager::getNodeFromStudio("kaichang.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL)) {
        setUINode(ui);
        addChild(ui);
    }
    if (MoreGamesView* moreGames = MoreGamesView::create()) addChild(moreGames);
    if (YinSiZhengCeShuPingView* privacy = YinSiZhengCeShuPingView::create()) addChild(privacy);

    if (eng::Node* start = part("start")) {
        start->setPositionY(start->getPositionY() + kStartRaise);
        startScale = start->getScale();
    }
    onTitleStart();
}

eng::Node* HomeView::part(const char* name) const { return getUIPart(name); }

void HomeView::onTitleStart() {
    if (eng::Node* title = part("title")) dropTitle(title);
    // Unlike start, this button grows to scale 1 whatever scale the studio file gives it. It is
    // full size at 2 + 0.5 = 2.5 s, and isButtonHit refuses it while its scale is 0.
    if (eng::Node* common = part("common")) {
        common->setScale(0);
        common->runAction(eng::Sequence::create({
            eng::DelayTime::create(kButtonsAppear),
            eng::ScaleTo::create(kButtonGrowSeconds, 1.0f),
        }));
    }
    if (eng::Node* start = part("start")) {
        start->setScale(0);
        start->setPositionX(kStartX);
        start->runAction(eng::Sequence::create({
            eng::DelayTime::create(kButtonsAppear),
            eng::CallFunc::create([button = eng::NodeRef<eng::Node>(start)] { if (button) button->setScale(0); }),
            eng::DelayTime::create(kStartPopDelay),
            backOutScaleTo(kButtonGrowSeconds, startScale),
        }));
    }
    runAction(eng::Sequence::create({
        eng::DelayTime::create(kButtonsAppear),
        eng::CallFunc::create([this] { Action(); }),
    }));
}

// The rest point is worked out before the title is moved, since both come from its file position.
// With a file y of 800 the title starts at 1120, lands at 820 and then bobs between 830 and 810.
void HomeView::dropTitle(eng::Node* title) {
    const eng::Vec2 rest = {title->getPositionX(), title->getPositionY() + kTitleRaise - kTitleDrop};
    title->setPositionY(title->getPositionY() + kTitleRaise);
    title->runAction(eng::Sequence::create({
        eng::EaseBackOut::create(eng::MoveTo::create(kTitleDropSeconds, rest)),
        eng::ScaleTo::create(kSquashSeconds, 1.1f, 0.8f),
        eng::ScaleTo::create(kSquashSeconds, 0.9f, 1.1f),
        eng::ScaleTo::create(kSquashSeconds, 0.85f),
        eng::CallFunc::create([title = eng::NodeRef<eng::Node>(title), rest] {
            // The bob is a separate action because an endless one cannot be a step of a finite
            // sequence. Its targets are absolute points around rest, so the title does not drift
            // however long it runs.
            if (!title) return;
            title->runAction(eng::RepeatForever::create(eng::Sequence::create({
                eng::MoveTo::create(kBobSeconds, rest + eng::Vec2(0, kBob)),
                eng::MoveTo::create(kBobSeconds, rest - eng::Vec2(0, kBob)),
            })));
        }),
    }));
}

// One pulse takes 1 s: with a startScale of 0.8 the button grows to 0.88 and returns. It repeats
// until onStart stops it.
void HomeView::Action() {
    eng::Node* start = part("start");
    if (!start) return;
    start->runAction(eng::RepeatForever::create(eng::Sequence::create({
        backOutScaleTo(kPulseSeconds, kPulse * startScale),
        backOutScaleTo(kPulseSeconds, startScale),
    })));
}

void HomeView::onStart() {
    eng::Node* start = part("start");
    if (!start) return;
    game().sound->onPlayEffect("click_btn.mp3");
    game().effectLayer->addParticle("xiaoxing.plist", start);
    // The endless pulse would go on setting the scale against the press animation, so it is
    // stopped, and the next line undoes whatever size it had reached.
    start->stopAllActions();
    start->setScale(startScale);
    start->runAction(eng::Sequence::create({
        backOutScaleTo(kPressSeconds, kPulse * startScale),
        backOutScaleTo(kPressSeconds, startScale),
        eng::CallFunc::create([screens = game().screens] { screens->changeScene(SCENE_MAP, true); }),
    }));
}

bool HomeView::isButtonHit(eng::Node* button, eng::Vec2 touchPoint) const {
    // A button shrunk to nothing has a box of one point; a tap exactly there must not find it.
    if (!button || button->getScaleX() == 0 || button->getScaleY() == 0) return false;
    return getIsClickNode(button, touchPoint);
}

bool HomeView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // Once start is pressed the screen is on its way out: nothing else can be pressed.
    if (ClickNode && ClickNode->getName() == "start") return false;
    // Drops the pick left from an earlier press of "common" or "moregame", so these can be pressed
    // again.
    setClickNode(nullptr);
    for (const char* name : {"start", "common", "moregame"}) {
        eng::Node* button = part(name);
        if (isButtonHit(button, touch->getLocation())) {
            setClickNode(button);
            return true;
        }
    }
    return false;
}

// The release point is not looked at: what was picked at touch down acts wherever the finger
// lifts.
void HomeView::onTouchEnded(eng::Touch*, eng::Event*) {
    if (!ClickNode) return;
    // The pressed button stays picked: start must keep refusing later touches.
    const std::string& name = ClickNode->getName();
    if (name == "start") {
        onStart();
    } else if (name == "common") {
        MivoSDKManager::onCommon();
    } else if (name == "moregame") {
        MivoSDKManager::onMore();
    }
}
