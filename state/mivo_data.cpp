#include "state/mivo_data.h"

#include "engine/render/render_texture.h"

namespace {
MivoData* gData = nullptr;
}

MivoData* MivoData::getInstance() {
    if (!gData) gData = new MivoData();
    return gData;
}

void MivoData::destroyInstance() {
    delete gData;
    gData = nullptr;
}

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
