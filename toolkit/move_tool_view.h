// A tool bar of pages that the player swipes through, one page of tools at a time, with a row
// of dots at the bottom of the window showing the current page. The pages are the groups
// "tool1", "tool2", ... of the "tool" container, page n at x = (n - 1) x 768; the UI node's
// "bg" is the bar's background, which also takes swipes. A subclass loads its studio file as
// the UI node in onRun, sets the page count and calls onInitPage(false).
#pragma once

#include "engine/core/actions_interval.h"
#include "engine/core/ref.h"
#include "toolkit/tool_view.h"

class MoveToolView : public ToolView {
public:
    /// Picks what the bar picks, else the background "bg".
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Without a drag the strip follows the finger; when a drag starts it goes back to its page.
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    /// After a click or a swipe (not a drag) the strip slides to its page; a swipe longer than
    /// 1/7 of the window's width turns the page first.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    /// A touch the system took back turns no page: the strip slides back to the page it shows.
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    /// Called after the shown page has changed (never at start-up); the new page is
    /// getCurrentPage(). The default does nothing.
    virtual void onDecodePage() {}
    /// Number of pages.
    virtual int getMaxPage() const { return maxPage; }
    virtual void setMaxPage(int pages) { maxPage = pages; }
    /// The page shown, from 1.
    virtual int getCurrentPage() const { return currentPage; }
    virtual void setCurrentPage(int page) { currentPage = page; }
    /// The page onDecodePage was last called for.
    virtual int getLastPage() const { return lastPage; }
    virtual void setLastPage(int page) { lastPage = page; }

    /// Slides the strip to the current page (in 0.2 s; at start-up, not animated, from the
    /// last page in maxPage x 0.2 s), rebuilds the dots and reports a page change.
    void onInitPage(bool animated);

    /// The holder of the page dots (a child of the bar), null before the first onInitPage.
    eng::Node* getPageDots() const { return pageDots.get(); }

protected:
    eng::NodeRef<eng::Node> pageDots;
    int maxPage = 1;
    int currentPage = 1;
    int lastPage = 1;

private:
    /// The strip's x that shows the current page with the finger moved by dx (window units).
    float followX(float dx) const;
    void slideStrip(bool animated);
    void rebuildDots();

    eng::RefPtr<eng::MoveTo> pageSlide_;  // a page turn's slide, made at the first
};
