// Every test program runs with strict checks: a programmer error stops the test where it
// happens instead of being logged and stepped over.
#include "engine/platform/assert.h"

namespace {
const bool kStrict = (eng::setAssertMode(eng::AssertMode::Strict), true);
}  // namespace
