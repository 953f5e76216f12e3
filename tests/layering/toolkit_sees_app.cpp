// Must not compile: the toolkit includes the app layer above it.
#include "app/mivo_ui_layer.h"
