#include "toolkit/move_tool_view.h"

#include <algorithm>
#include <string>

#include "toolkit/mivo_screen_scale.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/media/sprite.h"

namespace {
constexpr float kPageWidth = 768;  // design units
constexpr float kPageSlideSeconds = 0.2f;
constexpr float kSwipeDivisor = 7;  // a page turns on a swipe longer than 1/7 of the window width
constexpr float kDotSpacing = 1.5f;         // dot widths from one dot to the next
constexpr float kDotHeight = 0.75f;         // dot heights above the window's bottom
/// The picture of the current page's dot or another's, named once.
const std::string& dotPicture(bool current) {
    static const std::string currentDot = "common/page_c.png", otherDot = "common/page_n.png";
    return current ? currentDot : otherDot;
}
// The strip's slide to its page. A new slide or the finger takes over from the one under way:
// two slides at once would leave the strip wherever the longer one ends (the 1-s start-up slide
// outlasts a page turn), away from the page the dots show.
constexpr int kSlideActionTag = 0x511de;

/// Where the strip rests when it shows page n.
float restingX(int page) { return (1 - page) * kPageWidth; }
}  // namespace

bool MoveToolView::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    if (ToolView::onTouchBegan(touch, event)) return true;
    eng::Node* background = UINode ? UINode->getChildByName("bg") : nullptr;
    if (!getIsClickNode(background, touch->getLocation())) return false;
    setClickNode(background);
    return true;
}

float MoveToolView::followX(float dx) const {
    const float scaleX = UINode && UINode->getScaleX() != 0 ? UINode->getScaleX() : 1;
    eng::Node* container = getToolContainer();
    eng::Node* page = container ? container->getChildByName("tool" + std::to_string(currentPage)) : nullptr;
    const float pageX = page ? page->getPositionX() : -restingX(currentPage);
    return dx / scaleX - pageX;
}

void MoveToolView::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    const bool wasPicked = getClickNode() != nullptr;
    ToolView::onTouchMoved(touch, event);
    if (getClickNode()) {  // no drag: the strip follows the finger
        if (eng::Node* container = getToolContainer()) {
            container->stopActionByTag(kSlideActionTag);
            container->setPositionX(followX(touch->getLocation().x - touchStart.x));
        }
    } else if (wasPicked) {  // a drag has just started: the strip goes back to its page
        onInitPage(true);
    }
}

void MoveToolView::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    ToolView::onTouchEnded(touch, event);
    if (!getClickNode()) return;  // the touch was a drag
    const float dx = touch->getLocation().x - touchStart.x;
    const float threshold = director().getWinSize().width / kSwipeDivisor;
    if (currentPage > 1 && dx > 0 && dx > threshold) {
        --currentPage;
    } else if (currentPage < maxPage && dx < 0 && -dx > threshold) {
        ++currentPage;
    }
    onInitPage(true);
}

void MoveToolView::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    const bool stripFollowed = getClickNode() != nullptr;
    ToolView::onTouchCancelled(touch, event);
    if (stripFollowed) onInitPage(true);
}

void MoveToolView::slideStrip(bool animated) {
    eng::Node* container = getToolContainer();
    if (!container) return;
    const eng::Vec2 target(restingX(currentPage), 0);
    container->stopActionByTag(kSlideActionTag);
    float seconds = kPageSlideSeconds;
    if (!animated) {
        // Start-up: the bar opens by sliding from its last page to the current one.
        container->setPositionX(restingX(maxPage));
        seconds = maxPage * kPageSlideSeconds;
    }
    // The page turn's slide is kept, so a touch on the bar makes no new one; the start-up's is its own.
    eng::MoveTo* slide = animated ? pageSlide_.get() : nullptr;
    if (!slide) slide = eng::MoveTo::create(seconds, target);
    if (!slide) return;
    if (animated) pageSlide_ = slide;
    slide->setEndPosition(target);
    slide->setTag(kSlideActionTag);
    container->runAction(slide);
}

void MoveToolView::rebuildDots() {
    if (!pageDots) {
        pageDots = eng::Node::create();
        if (!pageDots) return;
        addChild(pageDots.get());
    }
    // The dots stay from touch to touch (only which one is current changes); a new page count,
    // or a dot whose picture was missing, makes them afresh.
    if (pageDots->getChildrenCount() != size_t(std::max(maxPage, 0))) {
        pageDots->removeAllChildren();
        for (int i = 1; i <= maxPage; ++i) {
            if (eng::Sprite* dot = eng::Sprite::create(dotPicture(i == currentPage))) pageDots->addChild(dot);
        }
    }
    const float winWidth = director().getWinSize().width;
    const float scale = screenScale().getScreenSmallScale();
    int i = 1;
    for (eng::Node* child : pageDots->getChildren()) {
        auto* dot = static_cast<eng::Sprite*>(child);
        dot->setTexture(dotPicture(i == currentPage));
        dot->setScale(scale);
        const eng::Size size = dot->getContentSize();
        const float step = kDotSpacing * size.width * dot->getScaleX();
        dot->setPosition(step * float(i - 1) + (winWidth - step * float(maxPage)) / 2,
                         kDotHeight * size.height * dot->getScaleY());
        ++i;
    }
}

void MoveToolView::onInitPage(bool animated) {
    slideStrip(animated);
    rebuildDots();
    if (lastPage == currentPage) return;
    lastPage = currentPage;
    onDecodePage();
}
