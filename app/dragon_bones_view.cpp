#include "app/dragon_bones_view.h"

#include "engine/skeleton/armature_display.h"

void DragonBonesView::addDragonBonesAnimate(const std::string& skeletonFile, const std::string& atlasFile,
                                            int playTimes) {
    if (!factory_.loadSkeleton(skeletonFile)) return;
    // Without an atlas the armature still poses; its slots show nothing.
    factory_.loadAtlas(atlasFile);
    eng::ArmatureDisplay* display = factory_.buildArmatureDisplay(0);
    if (!display) return;
    display->setPosition(0, 0);
    display->play(0, playTimes);
    addChild(display);
    display_ = display;
}
