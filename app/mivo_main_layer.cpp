#include "app/mivo_main_layer.h"

namespace {
MivoMainLayer* gMainLayer = nullptr;
}

MivoMainLayer* MivoMainLayer::getInstance() {
    if (!gMainLayer) {
        gMainLayer = eng::make<MivoMainLayer>();
        if (gMainLayer) gMainLayer->retain();
    }
    return gMainLayer;
}

void MivoMainLayer::destroyInstance() {
    if (gMainLayer) gMainLayer->release();
    gMainLayer = nullptr;
}

void MivoMainLayer::addUINode(eng::Node* view) {
    if (!view) return;
    addChild(view, 0);
    setUINode(view);
}
