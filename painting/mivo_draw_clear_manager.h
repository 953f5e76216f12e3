// The clear rule: every pass moves each canvas channel 40 % of the remaining way towards the
// target, c := trunc(0.6 c + 0.4 t), so overlapping footprints clean a pixel further.
#pragma once

#include "painting/mivo_draw_image_manager.h"

class MivoDrawClearManager : public MivoDrawImageManager {
public:
    /// Applies the clear rule to every footprint in drawRects, in order, each in full.
    void drawClearData();
    /// Applies the clear rule to the pixel at sprite-space (x, y), if it lies in the canvas buffer.
    void drawClearImage(int x, int y);

protected:
    MivoDrawClearManager() = default;
    ~MivoDrawClearManager() = default;
};
