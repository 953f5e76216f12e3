// Must not compile: one step includes a sibling folder of the same layer.
#include "scenes/home_view.h"
