// A view that shows one skeletal animation. It owns its own skeleton factory, so every view
// parses its files afresh and no two views share skeletal data.
#pragma once

#include <string>

#include "toolkit/mivo_base_view.h"
#include "engine/skeleton/skeleton_factory.h"

namespace eng {
class ArmatureDisplay;
}

class DragonBonesView : public MivoBaseView {
public:
    /// An empty view; addDragonBonesAnimate fills it.
    static DragonBonesView* create() { return eng::make<DragonBonesView>(); }

    /// Loads the skeleton and atlas files and plays the first armature's first animation at
    /// the view's origin; `playTimes` goes to the runtime unchanged (-1: the stored count).
    /// A skeleton that does not load leaves the view empty.
    void addDragonBonesAnimate(const std::string& skeletonFile, const std::string& atlasFile, int playTimes);
    /// The display built by addDragonBonesAnimate, or null.
    eng::ArmatureDisplay* getArmatureDisplay() const { return display_.get(); }

private:
    eng::SkeletonFactory factory_{engine()};
    eng::NodeRef<eng::ArmatureDisplay> display_;  // child, not owned
};
