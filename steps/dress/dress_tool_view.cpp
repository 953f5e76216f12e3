/*
 * Turns taps on the bar into work for the parent DressView: a button's name is looked up as a list
 * kind, the parent opens that list, and shoes and socks also slide the bar away. A page turn
 * closes the list and swaps the half body and the full figure by scaling one up and the other
 * down. Both the list and the figures are reached through the parent, so the bar has to be its
 * direct child.
 */
#include "steps/dress/dress_tool_view.h"

#include <string>

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/platform/assert.h"
#include "steps/dress/dress_lists.h"
#include "steps/dress/dress_view.h"

namespace {
constexpr int kPages = 3;
constexpr float kBarMoveSeconds = 0.5f;
constexpr float kLoweredY = -500;       // the bar's parts out of sight below the window
constexpr float kBackgroundUpY = 96.74f;  // where the file places the background strip
constexpr float kPageUpY = 0;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 0.9f;
constexpr float kFigureSeconds = 0.5f;
}  // namespace

void DressToolView::onRun() {
    if (eng::Node* bar = MivoReaderManager::getNodeFromStudio("3_ui.csb", ALIGN_BOTTOM_CENTER, SCALE_FULL_X)) {
        setUINode(bar);
        addChild(bar);
    }
    // Read before any pulse has run; in the middle of a pulse the scale could lie anywhere from
    // 0.9 times the resting size up to it.
    if (eng::Node* up = getBarPart("up")) upRestScale = up->getScaleX();
    setMaxPage(kPages);
    onInitPage(false);
}

// Null when the parent is missing or of another class; onToolClick tolerates that, while
// onDecodePage treats it as a failure.
DressView* DressToolView::getDressView() const { return dynamic_cast<DressView*>(getParent()); }

eng::Node* DressToolView::getBarPart(const char* name) const { return getUIPart(name); }

// Only this page slides away with the background, because the two kinds that lower the bar have
// their buttons on it.
eng::Node* DressToolView::getShoePage() const {
    eng::Node* pages = getToolContainer();
    return findPart(pages, "tool3");
}

void DressToolView::onToolClick(eng::Touch*) {
    eng::Node* clicked = getClickNode();
    if (!clicked) return;
    game().sound->onPlayEffect("click_btn.mp3");
    onToolClickJump();
    const std::string& name = clicked->getName();
    // "up" opens no list, so it is dealt with before the table lookup; any other name outside the
    // table ends after the sound and the jump.
    if (name == "up") {
        raiseBar();
        return;
    }
    const DressListKind* list = dressListOfButton(name);
    if (!list) return;
    if (DressView* view = getDressView()) view->onAddList(list->kind);
    if (list->kind == DRESS_LIST_XIE || list->kind == DRESS_LIST_WAZI) lowerBar();
}

// Background and page sink together, but "up" appears only once the page's half second is over, as
// the second step of its sequence. The lowered flag is set at the start, not when the parts have
// arrived.
void DressToolView::lowerBar() {
    eng::Node* background = getBarPart("bg");
    eng::Node* page = getShoePage();
    eng::Node* up = getBarPart("up");
    if (background) background->runAction(eng::MoveTo::create(kBarMoveSeconds, {background->getPositionX(), kLoweredY}));
    if (!page) return;
    lowered = true;
    // The callback runs half a second later, when the button may be gone, so it goes through a
    // NodeRef and tests it.
    eng::NodeRef<eng::Node> upRef = up;
    const float rest = upRestScale;
    page->runAction(eng::Sequence::create({
        eng::MoveTo::create(kBarMoveSeconds, {page->getPositionX(), kLoweredY}),
        eng::CallFunc::create([upRef, rest] {
            eng::Node* button = upRef.get();
            if (!button) return;
            // A second lowering restarts the one pulse from the resting size instead of stacking
            // another on it, which would shrink the button a little more each time.
            button->stopAllActions();
            // With a resting scale of 0.8 the pulse runs 0.8, 0.72, 0.8, one second a round. Full
            // opacity undoes the 1 that raiseBar leaves behind.
            button->setScale(rest);
            button->setOpacity(255);
            button->runAction(eng::RepeatForever::create(eng::Sequence::create({
                eng::ScaleTo::create(kPulseSeconds, kPulseScale * rest),
                eng::ScaleTo::create(kPulseSeconds, rest),
            })));
        }),
    }));
}

void DressToolView::raiseBar() {
    if (eng::Node* up = getBarPart("up")) {
        up->stopAllActions();
        up->setOpacity(1);  // out of sight, still where a tap finds it
    }
    lowered = false;
    if (eng::Node* background = getBarPart("bg")) {
        // The ease overshoots the target a little and settles back on it, so the strip still ends
        // exactly at its place in the file.
        background->runAction(
            eng::EaseBackOut::create(eng::MoveTo::create(kBarMoveSeconds, {background->getPositionX(), kBackgroundUpY})));
    }
    if (eng::Node* page = getShoePage()) {
        page->runAction(eng::EaseBackOut::create(eng::MoveTo::create(kBarMoveSeconds, {page->getPositionX(), kPageUpY})));
    }
}

void DressToolView::onDecodePage() {
    DressView* view = getDressView();
    ENG_FAIL_IF(!view, "the wardrobe bar turns pages only as the wardrobe's child");
    if (DressListView* list = view->getDressList()) list->onListVisible(false);
    if (getCurrentPage() == 1) {
        showFigure(false);
        return;
    }
    // Going from page 1 to 2 draws the head items on the full figure; going on to 3 stops here,
    // since head items are picked only on page 1.
    if (fullFigureShown) return;  // turning between pages 2 and 3
    showFigure(true);
    view->addDressUpTouFaQuan(false, nullptr, {0, 0});
    view->addDressUpXiangLianQuan(false, nullptr, {0, 0});
    view->addDressUpErHuanQuan(false, nullptr, {0, 0});
    view->addDressUpYanJingQuan(false, nullptr, {0, 0});
}

// Both figures scale at the same time: for page 1 the half body goes to 1 and the full figure to
// 0, otherwise the reverse. The flag records the request at once, so a quick next turn compares
// against it and not against a half-finished scaling.
void DressToolView::showFigure(bool fullFigure) {
    fullFigureShown = fullFigure;
    DressView* view = getDressView();
    eng::Node* half = view->findFigure("banshen");
    eng::Node* full = view->findFigure("role");
    // A quick turn back and forth must end on the figure of the last page: earlier scalings stop.
    for (auto [figure, scale] : {std::pair{half, fullFigure ? 0.0f : 1.0f}, std::pair{full, fullFigure ? 1.0f : 0.0f}}) {
        if (!figure) continue;
        figure->stopAllActions();
        figure->runAction(eng::ScaleTo::create(kFigureSeconds, scale));
    }
}
