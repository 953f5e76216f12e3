// Must compile: the app layer includes the model below it (the probes' control case).
#include "state/mivo_data.h"
#include "toolkit/mivo_base_view.h"
