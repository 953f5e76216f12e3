// The base view moved down to the toolkit, so the toolkit's views can derive from it; this
// header keeps views that still name the old path building. New code includes
// "toolkit/mivo_base_view.h".
#pragma once

#include "toolkit/mivo_base_view.h"
