// The fixture rig in data/: three bones in a chain (root -> arm -> hand), one slot each, and
// the animations "swing" (plays once), "spin" (loops for ever) and "thrice" (three loops).
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/file_utils.h"
#include "engine/skeleton/skeleton_json.h"

namespace eng {

inline std::string fixtureDir() { return TESSALUNA_SOURCE_DIR "/tests/engine-skeleton/data"; }

/// File lookup rooted at the fixture folder.
inline const FileUtils& fixtureFiles() {
    static FileUtils files = [] {
        FileUtils f;
        f.setAssetRoot(fixtureDir());
        return f;
    }();
    return files;
}

/// The fixture rig's first armature.
inline const Armature& rigArmature() {
    static SkeletonData data = loadSkeletonData(fixtureFiles(), "rig_ske.json").valueOr({});
    return data.armatures.at(0);
}

/// Number of error lines in captured log output.
inline int countErrorLines(const std::string& log) {
    std::istringstream lines(log);
    int count = 0;
    for (std::string line; std::getline(lines, line);) count += line.rfind("[error]", 0) == 0;
    return count;
}

inline void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void expectNear(const AffineTransform& actual, const AffineTransform& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.a, expected.a, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.c, expected.c, tolerance);
    EXPECT_NEAR(actual.d, expected.d, tolerance);
    EXPECT_NEAR(actual.tx, expected.tx, tolerance);
    EXPECT_NEAR(actual.ty, expected.ty, tolerance);
}

}  // namespace eng
