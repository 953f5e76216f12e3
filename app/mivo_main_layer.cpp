/*
 * Holds scene views and remembers the latest without owning it.
 */
#include "app/mivo_main_layer.h"

MivoMainLayer* MivoMainLayer::getInstance() { return current(); }

void MivoMainLayer::addUINode(eng::Node* view) {
    if (!view) return;
    addChild(view, 0);
    setUINode(view);
}
