// The wardrobe's bar: three pages of category buttons along the bottom (head items on page 1,
// clothes and the hand-held item on page 2, shoes and socks on page 3). A button opens its item
// list; shoes and socks also lower the bar out of the way of the feet, and "up" brings it back.
// Page 1 shows the half-body girl, the other pages the full figure, which then puts on the head
// items chosen meanwhile.
#pragma once

#include "toolkit/move_tool_view.h"

class DressView;

class DressToolView : public MoveToolView {
public:
    /// A new bar on page 1; null when it cannot be built.
    static DressToolView* create() { return eng::make<DressToolView>(); }

    /// Loads "3_ui.csb" along the bottom and lays out page 1 of 3.
    void onRun() override;
    /// A category button opens its list (shoes and socks lower the bar); "up" raises the bar.
    void onToolClick(eng::Touch* touch) override;
    /// Hides the list and shows the figure of the new page.
    void onDecodePage() override;

    /// Whether the bar is lowered (after shoes or socks, until "up").
    bool getIsLowered() const { return lowered; }

private:
    DressView* getDressView() const;
    eng::Node* getBarPart(const char* name) const;
    eng::Node* getShoePage() const;
    /// Moves the background and the shoe page down out of sight and shows the pulsing "up".
    void lowerBar();
    void raiseBar();
    void showFigure(bool fullFigure);

    bool lowered = false;
    bool fullFigureShown = false;  // the figure the last page change asked for
    float upRestScale = 1;         // the "up" button's scale in the file, where its pulse starts
};
