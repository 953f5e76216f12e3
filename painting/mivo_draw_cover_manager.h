// The cover rule: a cross-fade towards the target whose weight is 1 at the footprint's centre
// and falls linearly to 0 at the brush radius, c := trunc((1 - k) c + k t).
#pragma once

#include "painting/mivo_draw_clear_manager.h"

class MivoDrawCoverManager : public MivoDrawClearManager {
public:
    /// Applies the cover rule to every footprint in drawRects, in order, each in full.
    /// A radius of 0 or less gives no weight anywhere and paints nothing.
    void drawCoverData();
    /// Applies the cover rule of footprint rect to the pixel at sprite-space (x, y).
    void drawCoverImage(const DrawRect& rect, int x, int y);

protected:
    MivoDrawCoverManager() = default;
    ~MivoDrawCoverManager() = default;

    /// The target's weight k at (x, y) for a footprint centred at (rect.centerX, rect.centerY).
    float coverWeight(const DrawRect& rect, int x, int y) const;
};
