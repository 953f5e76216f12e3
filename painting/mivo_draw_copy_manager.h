// The copy rule: the canvas takes the target's pixels, c := t.
#pragma once

#include "painting/mivo_draw_cover_manager.h"

class MivoDrawCopyManager : public MivoDrawCoverManager {
public:
    /// Applies the copy rule to every footprint in drawRects.
    void drawCopyData();
    /// Copies the target's pixel at sprite-space (x, y) onto the canvas.
    void drawCopyImage(int x, int y);

protected:
    MivoDrawCopyManager() = default;
    ~MivoDrawCopyManager() = default;
};
