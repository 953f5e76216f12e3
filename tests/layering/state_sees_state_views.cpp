// Must not compile: the model includes the views that show it.
#include "state_views/lock_view.h"
