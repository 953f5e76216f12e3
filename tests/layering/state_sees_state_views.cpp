// Must not compile: the model includes the views that show it.
#include "state/views/lock_view.h"
