/*
 * Builds the button bar once and then drives it by folding, unfolding and showing or hiding its
 * buttons. The toggles and the row and column buttons are children of one menu, so their targets
 * are offsets from the toggle; the next button has a menu of its own, and the more-games button
 * hangs on the layer itself. onRun has to come before any tap handler, because the handlers use
 * the buttons it makes. Every fold and unfold goes through moveButton, and scene switches end in a
 * silent fold.
 */
#include "app/mivo_button_layer.h"

#include <string>

#include "toolkit/mivo_base_view.h"
#include "app/mivo_main_layer.h"
#include "app/mivo_screen_manager.h"
#include "app/mivo_ui_layer.h"
#include "app/more_games_btn_view.h"
#include "bridge/mivo_sdk_manager.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/ui/menu.h"
#include "toolkit/mivo_effect_manager.h"
#include "toolkit/mivo_screen_scale.h"
#include "toolkit/view_context.h"

namespace {
constexpr float kBarDropFromTop = 160;  // design points from the top edge to the bar
constexpr float kMoveSeconds = 0.3f;
constexpr float kSettleSeconds = 0.1f;
// The toggles swap after two of these, 0.3 s, the same time a button takes to move.
constexpr float kToggleHalfTurn = 0.15f;
constexpr float kRowAngle = 60, kColumnAngle = -60;
// Compared exactly in moveButton, where it means a move without a turn on the way.
constexpr float kNoAngle = 0;
constexpr float kStepEndSeconds = 3.0f;
}  // namespace

MivoButtonLayer* MivoButtonLayer::getInstance() { return current(); }

ViewContext& MivoButtonLayer::game() const { return ViewContext::of(engine()); }
MivoScreenScale MivoButtonLayer::scale() const { return MivoScreenScale(engine()); }
void MivoButtonLayer::playClick() const { game().sound->onPlayEffect("click_btn.mp3"); }

// --- building ------------------------------------------------------------------------------

eng::MenuItemImage* MivoButtonLayer::makeButton(const char* picture, Handler handler) {
    // The same picture serves the normal, pressed and disabled states. The callback holds a plain
    // pointer to this layer, so the item must not outlive it.
    eng::MenuItemImage* item =
        eng::MenuItemImage::create(picture, picture, picture, [this, handler](eng::Node* sender) { (this->*handler)(sender); });
    if (item) item->setScale(scale().getScreenSmallScale());
    return item;
}

void MivoButtonLayer::onRun() {
    collect_ = makeButton("mainbtn_collect.png", &MivoButtonLayer::onCollect);
    next_ = makeButton("mainbtn_next.png", &MivoButtonLayer::onNext);
    map_ = makeButton("mainbtn_map.png", &MivoButtonLayer::onMap);
    setOn_ = makeButton("mainbtn_set_on.png", &MivoButtonLayer::onSetOn);
    setOff_ = makeButton("mainbtn_set_off.png", &MivoButtonLayer::onSetOff);
    home_ = makeButton("mainbtn_home.png", &MivoButtonLayer::onHome);
    // The picture shows the present state and the handler changes it: the "on" button is the one
    // that turns the music off, and the other way round below.
    musicOn_ = makeButton("mainbtn_music_on.png", &MivoButtonLayer::onMusicOff);
    musicOff_ = makeButton("mainbtn_music_off.png", &MivoButtonLayer::onMusicOn);
    save_ = makeButton("mainbtn_save.png", &MivoButtonLayer::onSave);
    common_ = makeButton("mainbtn_common.png", &MivoButtonLayer::onCommon);
    mainMenu_ = eng::Menu::create();
    eng::Menu* nextMenu = eng::Menu::create();
    // All or nothing: nothing has been attached to the layer yet, so leaving here cannot show half
    // a bar.
    if (!collect_ || !next_ || !map_ || !setOn_ || !setOff_ || !home_ || !musicOn_ || !musicOff_ || !save_ ||
        !common_ || !mainMenu_ || !nextMenu) {
        return;  // out of memory: the bar stays empty
    }
    setOn_->setPosition(0, 0);
    setOff_->setPosition(0, 0);
    // The two toggles are added last, so they are drawn over the buttons that fold to the same
    // spot.
    for (eng::Node* item : {home_.get(), collect_.get(), musicOn_.get(), musicOff_.get(), save_.get(), common_.get(),
                            map_.get(), setOn_.get(), setOff_.get()}) {
        mainMenu_->addChild(item);
    }
    mainMenu_->setPosition(0, 0);
    addChild(mainMenu_.get());
    nextMenu->addChild(next_.get());
    nextMenu->setPosition(0, 0);
    addChild(nextMenu);

    const eng::Size win = director().getWinSize();
    const float top = win.height - kBarDropFromTop * scale().getScreenBigScale();
    // Half the width plus the margin, scaled, keeps the gap to the window edge in proportion. A
    // picture 100 wide at scale 0.5 sits (50 + 10) * 0.5 = 30 points in from the right edge; the
    // main menu below uses the same sum from the left.
    next_->setPosition(win.width - (next_->getContentSize().width / 2 + margin) * next_->getScaleX(), top);
    // Both ends are worked out once from the rest scale, so the pulse does not drift: a rest scale
    // of 0.5 swings between 0.4 and 0.6.
    next_->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::ScaleTo::create(1.5f, 0.8f * next_->getScaleX()),
        eng::ScaleTo::create(1.5f, 1.2f * next_->getScaleY()),
    })));
    mainMenu_->setPosition((setOn_->getContentSize().width / 2 + margin) * setOn_->getScaleX(), top);

    moreGames_ = MoreGamesBtnView::create();
    // The more-games button is optional; without it the rest of the bar works, as moveButton
    // ignores null.
    if (moreGames_.get()) addChild(moreGames_.get());
    // Brings the buttons to their folded places and hides the ones that fold under the toggle,
    // without a click sound.
    onSetOff(nullptr);
}

void MivoButtonLayer::onEnter() {
    // Set only after the listener was registered, so later entries add no second one and a failed
    // creation is retried.
    if (!touchWired_) {
        if (auto* listener = eng::EventListenerTouchOneByOne::create()) {
            listener->setSwallowTouches(true);
            // Unfolded, the bar takes every tap no button took, and folds when it ends.
            listener->onTouchBegan = [this](eng::Touch*, eng::Event*) { return setOff_ && setOff_->isVisible(); };
            listener->onTouchEnded = [this](eng::Touch*, eng::Event*) { onSetOff(nullptr); };
            listener->onTouchCancelled = [this](eng::Touch*, eng::Event*) { onSetOff(nullptr); };
            director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
            touchWired_ = true;
        }
    }
    eng::Layer::onEnter();
}

// --- fold and unfold -----------------------------------------------------------------------

float MivoButtonLayer::buttonStep() const {
    // The toggle's width stands for every button's, so the row and the column are evenly spaced.
    // With a width of 100 and a small scale of 0.5 a step is (100 + 10) * 0.5 = 55 points.
    return (setOn_->getContentSize().width + margin) * scale().getScreenSmallScale();
}

eng::Vec2 MivoButtonLayer::moreGamesTarget(int steps) const {
    // This button is a child of the layer, not of the menu, so the menu's position has to be
    // added; the other targets are menu offsets.
    return mainMenu_->getPosition() + eng::Vec2(0, -steps * buttonStep());
}

void MivoButtonLayer::moveButton(eng::Node* button, eng::Vec2 target, float angle, bool unfold, bool hideAtEnd) {
    if (!button) return;
    // Ends a move still under way, so two moves never pull at one button. It also drops a Hide
    // still waiting from a fold, which would otherwise make a button vanish after it was unfolded
    // again.
    button->stopAllActions();
    // Save and common pop when pressed; a pop cut short here would leave them larger for good.
    if (button == save_.get() || button == common_.get()) button->setScale(scale().getScreenSmallScale());
    eng::ActionInterval* move = eng::MoveTo::create(kMoveSeconds, target);
    // Unfolding overshoots the target and springs back; folding first pulls away from it and then
    // runs in.
    eng::ActionInterval* eased = unfold ? static_cast<eng::ActionInterval*>(eng::EaseBackOut::create(move))
                                        : static_cast<eng::ActionInterval*>(eng::EaseBackIn::create(move));
    std::vector<eng::FiniteTimeAction*> steps;
    if (angle != kNoAngle) {
        steps.push_back(eng::Spawn::create({eased, eng::RotateTo::create(kMoveSeconds, angle)}));
    } else {
        steps.push_back(eased);
    }
    // Runs for moves without a turn too, so a tilt left by an interrupted turn is straightened.
    steps.push_back(eng::RotateTo::create(kSettleSeconds, 0));
    if (hideAtEnd) steps.push_back(eng::Hide::create());
    button->runAction(eng::Sequence::create(steps));
}

void MivoButtonLayer::onSetOn(eng::Node*) {
    if (!mainMenu_ || !setOn_) return;
    playClick();
    setOn_->runAction(eng::Sequence::create({
        eng::RotateTo::create(kToggleHalfTurn, 60),
        eng::RotateTo::create(kToggleHalfTurn, 0),
        eng::Hide::create(),
    }));
    // Waits out the other toggle's two half turns, so one appears as the other hides. The layer's
    // touch listener looks at this button's visibility, so it starts taking stray taps only from
    // then on.
    setOff_->runAction(eng::Sequence::create({eng::DelayTime::create(2 * kToggleHalfTurn), eng::Show::create()}));

    // With a step of 55, home goes to x 55 and collection to 110, while music, save, common and
    // map go down to -55, -110, -165 and -220. Buttons hidden by the last fold are made visible
    // before they move.
    const float d = buttonStep();
    const bool musicOn = game().sound->getFlag();
    home_->setVisible(true);
    moveButton(home_.get(), {d, 0}, kRowAngle, true, false);
    moveButton(collect_.get(), {2 * d, 0}, kRowAngle, true, false);
    musicOn_->setVisible(musicOn);
    // Both music buttons travel to the same place although one is hidden, so showMusicButtons can
    // later swap them by visibility alone.
    moveButton(musicOn_.get(), {0, -d}, kColumnAngle, true, false);
    musicOff_->setVisible(!musicOn);
    moveButton(musicOff_.get(), {0, -d}, kColumnAngle, true, false);
    save_->setVisible(true);
    moveButton(save_.get(), {0, -2 * d}, kColumnAngle, true, false);
    common_->setVisible(true);
    moveButton(common_.get(), {0, -3 * d}, kColumnAngle, true, false);
    moveButton(map_.get(), {0, -4 * d}, kColumnAngle, true, false);
    // More games takes the fifth place below the toggle, or moves up to the map's fourth place
    // when the map button is hidden.
    moveButton(moreGames_.get(), moreGamesTarget(map_->isVisible() ? 5 : 4), kColumnAngle, true, false);
}

void MivoButtonLayer::onSetOff(eng::Node* sender) {
    // changeScene calls this whether or not the bar was built, hence the check.
    if (!mainMenu_ || !setOn_) return;
    // Only a tap on the toggle clicks; calls from code pass null and stay silent.
    if (sender) playClick();
    setOn_->runAction(eng::Sequence::create({eng::DelayTime::create(2 * kToggleHalfTurn), eng::Show::create()}));
    setOff_->runAction(eng::Sequence::create({
        eng::RotateTo::create(kToggleHalfTurn, 60),
        eng::RotateTo::create(kToggleHalfTurn, 0),
        eng::Hide::create(),
    }));

    const float d = buttonStep();
    moveButton(home_.get(), {0, 0}, kRowAngle, false, true);
    // Collection and map stay in view when folded, one step beside and one step below the toggle;
    // the buttons with hideAtEnd set end up under it.
    moveButton(collect_.get(), {d, 0}, kRowAngle, false, false);
    moveButton(musicOn_.get(), {0, 0}, kColumnAngle, false, true);
    moveButton(musicOff_.get(), {0, 0}, kColumnAngle, false, true);
    moveButton(save_.get(), {0, 0}, kColumnAngle, false, true);
    moveButton(common_.get(), {0, 0}, kColumnAngle, false, true);
    moveButton(map_.get(), {0, -d}, kNoAngle, false, false);
    // The folded column holds only the map and this button, so it rests two steps down, or one
    // without the map.
    moveButton(moreGames_.get(), moreGamesTarget(map_->isVisible() ? 2 : 1), kNoAngle, false, false);
}

// --- per scene -----------------------------------------------------------------------------

void MivoButtonLayer::changeScene() {
    const int scene = game().screens->getCurrentScene();
    setVisible(scene != SCENE_LOGO && scene != SCENE_HOME);
    // Must come before the fold below, which reads the map button's visibility to place the
    // more-games button.
    if (map_) map_->setVisible(scene != SCENE_MAP);
    if (next_) next_->setVisible(scene != SCENE_MAP);
    onSetOff(nullptr);
}

void MivoButtonLayer::showMapButton() {
    // Changes visibility only; the more-games button makes room at the next fold or unfold.
    if (map_) map_->setVisible(true);
}

// --- buttons -------------------------------------------------------------------------------

void MivoButtonLayer::onHome(eng::Node*) {
    // The fold is silent because the handler plays the click itself; with a sender the click would
    // sound twice.
    onSetOff(nullptr);
    game().screens->changeScene(SCENE_HOME, true);
    playClick();
}

void MivoButtonLayer::onMap(eng::Node*) {
    onSetOff(nullptr);
    game().screens->changeScene(SCENE_MAP, true);
    playClick();
}

void MivoButtonLayer::showMusicButtons() {
    // Read back from the sound manager after the change, so the buttons show its state and not
    // what the tap asked for.
    musicOn_->setVisible(game().sound->getFlag());
    musicOff_->setVisible(!musicOn_->isVisible());
}

void MivoButtonLayer::onMusicOff(eng::Node*) {
    playClick();
    game().sound->onStopSound();
    showMusicButtons();
}

void MivoButtonLayer::onMusicOn(eng::Node*) {
    playClick();
    game().sound->onPlaySound();
    showMusicButtons();
}

void MivoButtonLayer::onSave(eng::Node*) {
    // A factory that returns null only leaves out the dialog; the click and the pop still follow.
    if (MivoBaseView* dialog = game().screens->getViewFactory().create("PrintScreenView")) {
        game().uiLayer->addHideBannerUI(dialog);
    }
    playClick();
    // The pop grows from the button's scale of the moment, so it starts from the rest scale, as
    // common's does.
    save_->setScale(scale().getScreenSmallScale());
    game().effects->playBigToSmall(save_.get(), {});
}

void MivoButtonLayer::onCommon(eng::Node*) {
    MivoSDKManager::showCommon();
    playClick();
    common_->setScale(scale().getScreenSmallScale());
    game().effects->playBigToSmall(common_.get(), {});
}

void MivoButtonLayer::onCollect(eng::Node*) {
    if (MivoBaseView* album = game().screens->getViewFactory().create("CollectionView")) {
        // The album goes on the UI layer, while the balloons rise on this one. The bar is not
        // folded here.
        game().uiLayer->addChild(album);
    }
    playClick();
    releaseBalloons();
    game().sound->onPlayEffect("hecai.mp3");
}

void MivoButtonLayer::releaseBalloons() {
    game().effects->addBalloons(this, 2 * scale().getScreenSmallScale());
}

void MivoButtonLayer::onNext(eng::Node*) {
    onSetOff(nullptr);
    // Keeps the step from being ended twice during the wait; changeScene shows the button again in
    // scenes other than the map.
    next_->setVisible(false);
    playClick();
    MivoMainLayer* main = game().mainLayer.get();
    // The hooks run before the closing overlay is created, and get the current view, or null if it
    // is already gone.
    game().screens->getViewFactory().runHooks("stepEnd", main->getUINode());
    if (MivoBaseView* overlay = game().screens->getViewFactory().create("StepEndView")) main->addChild(overlay);
    game().sound->onPlayEffect("hecai.mp3");
    // The bar stays usable under the balloons: a player who leaves the step through it (home,
    // map, or the map and straight back into a step) is not taken on to the map a moment later.
    const int switchesSoFar = game().screens->getSwitchCount();
    // The wait runs on this layer and not on the step's view, so it does not depend on that view.
    // If the count was 7 at the tap and is 8 three seconds later, the callback does nothing.
    runAction(eng::Sequence::create({
        eng::DelayTime::create(kStepEndSeconds),
        eng::CallFunc::create([screens = game().screens, switchesSoFar] {
            if (screens->getSwitchCount() == switchesSoFar) screens->changeScene(SCENE_MAP, true);
        }),
    }));
}
