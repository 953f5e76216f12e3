// Must not compile: the engine's core includes the media module built on it.
#include "engine/media/sprite.h"
