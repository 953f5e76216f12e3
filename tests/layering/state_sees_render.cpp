// Must not compile: the model (state) holds plain values and sees no render textures.
#include "engine/render/render_texture.h"
