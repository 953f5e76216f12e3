// Must not compile: the model (state) includes the app layer above it.
#include "app/mivo_screen_manager.h"
