#include "state/mivo_data.h"

#include "engine/render/render_texture.h"

MivoData* MivoData::getInstance() { return instance(); }

void MivoData::releaseSaveFaces() {
    if (eng::RenderTexture* face = getSaveFace()) {
        setSaveFace(nullptr);
        face->release();
    }
    if (eng::RenderTexture* face = getSaveFace2()) {
        setSaveFace2(nullptr);
        face->release();
    }
}
