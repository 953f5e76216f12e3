#include "state/mivo_data.h"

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
