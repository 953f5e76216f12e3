#include "engine/skeleton/skeleton_data.h"

#include <cmath>

namespace eng {

AffineTransform BoneTransform::toMatrix() const {
    // The x axis turns by skY and the y axis by skX, so a plain rotation has skX == skY.
    float ax = degreesToRadians(skY), ay = degreesToRadians(skX);
    return {std::cos(ax) * scX, std::sin(ax) * scX, -std::sin(ay) * scY, std::cos(ay) * scY, x, y};
}

namespace {
template <class Items>
int indexByName(const Items& items, const std::string& name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return -1;
}
}  // namespace

int Armature::findBone(const std::string& wanted) const { return indexByName(bones, wanted); }
int Armature::findSlot(const std::string& wanted) const { return indexByName(slots, wanted); }
int Armature::findAnimation(const std::string& wanted) const { return indexByName(animations, wanted); }

float Armature::durationSeconds(const SkeletonAnimation& animation) const {
    return frameRate > 0 ? animation.duration / frameRate : 0;
}

}  // namespace eng
