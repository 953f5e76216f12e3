// The seven features of the makeup salon and their colour lists: the list's icons and lock
// name, where the chosen value lives in the game record, the face sprite it changes with its
// bare picture, and the bar tool that paints it (none for the lenses, which apply at once).
#pragma once

#include <span>
#include <string>

class MivoData;

/// The colour lists of the salon; any other value gives an empty list.
enum MAKE_UP_LIST : int {
    MAKEUP_LIST_LENS = 1,
    MAKEUP_LIST_BROW = 2,
    MAKEUP_LIST_SHADOW = 6,
    MAKEUP_LIST_LINER = 7,
    MAKEUP_LIST_LASH = 8,
    MAKEUP_LIST_BLUSH = 11,
    MAKEUP_LIST_LIP = 12,
};

struct MakeUpFeature {
    MAKE_UP_LIST list;
    const char* iconPrefix;  // icon n is iconPrefix + n + ".png", n = 0 (none) to 12
    const char* iconName;    // the icons' name in the lock table
    int (MivoData::*get)() const;
    void (MivoData::*set)(int);
    const char* faceSprite;   // below "ren"/"face"
    const char* barePicture;  // also the painting canvas of a painted feature
    const char* tool;         // the bar tool that paints it; null for the lenses
};

/// Number of icons in every list: 0 (none) to 12.
inline constexpr int kMakeUpIconCount = 13;

/// The feature of a list, or null for a value that names none.
const MakeUpFeature* findMakeUpFeature(int list);
/// The picture of value n of a feature: "2/1/" + face sprite + n + ".png".
std::string makeUpPicture(const MakeUpFeature& feature, int value);
/// The six features the bar paints, in list order.
std::span<const MakeUpFeature* const> paintedMakeUpFeatures();
