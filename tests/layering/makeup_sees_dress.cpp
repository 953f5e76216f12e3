// Must not compile: the makeup salon includes its sibling, the wardrobe (both build on the
// portrait composer below them).
#include "steps/dress/dress_view.h"
