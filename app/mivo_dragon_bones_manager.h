// Builds a skeletal animation fitted to the window like a studio file on the 768 x 1024
// canvas. The skeleton's origin is the middle of its design canvas, so only three alignments
// place it: ALIGN_CENTER, ALIGN_TOP_CENTER and ALIGN_BOTTOM_CENTER.
#pragma once

#include <string>

class DragonBonesView;

class MivoDragonBonesManager {
public:
    /// A view playing the files' first animation, scaled by `scale` (SCALETYPE) and placed by
    /// `align` (ALIGNTYPE); other alignments leave it at (0, 0).
    static DragonBonesView* getActionNodeFromDragonBones(const std::string& skeletonFile, const std::string& atlasFile,
                                                         int align, int scale, int playTimes);

    MivoDragonBonesManager() = delete;
};
