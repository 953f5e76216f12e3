/*
 * Creates an animation view, scales it with the studio reader's rules for the wide canvas, then
 * places it by its middle. A skeleton that fails to load still yields a scaled and placed, but
 * empty, view.
 */
#include "app/mivo_dragon_bones_manager.h"

#include "app/dragon_bones_view.h"
#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "engine/core/director.h"

namespace {
constexpr float kHalfCanvasHeight = 512;
}

DragonBonesView* MivoDragonBonesManager::getActionNodeFromDragonBones(const std::string& skeletonFile,
                                                                      const std::string& atlasFile, int align,
                                                                      int scale, int playTimes) {
    DragonBonesView* view = DragonBonesView::create();
    if (!view) return nullptr;
    view->addDragonBonesAnimate(skeletonFile, atlasFile, playTimes);
    MivoReaderManager::applyScale(view, scale, false);
    const eng::Size win = view->director().getWinSize();
    // Read after applyScale, since the offsets below need the final scale. In a window 1024 high
    // with a scale of 0.5, top alignment gives y = 1024 - 512 * 0.5 = 768, and bottom alignment
    // 256.
    const float sy = view->getScaleY();
    view->setPosition(0, 0);
    switch (align) {
        case ALIGN_CENTER: view->setPosition(win.width / 2, win.height / 2); break;
        case ALIGN_TOP_CENTER: view->setPosition(win.width / 2, win.height - kHalfCanvasHeight * sy); break;
        case ALIGN_BOTTOM_CENTER: view->setPosition(win.width / 2, kHalfCanvasHeight * sy); break;
        default: break;
    }
    return view;
}
