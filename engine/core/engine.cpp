#include "engine/core/engine.h"

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/platform/assert.h"

namespace eng {
namespace {
Engine* gCurrent = nullptr;
}  // namespace

Engine::Engine() : director_(new Director()) {
    ENG_ASSERT(!gCurrent && "one engine at a time: destroy the current engine before building another");
    if (gCurrent) return;
    // Node defaults are engine-wide settings: a fresh engine starts from the engine's own.
    Node::setDefaultCascade(false, false);
    gCurrent = this;
}

Engine::~Engine() {
    if (gCurrent != this) return;
    director_->shutdown();
    // Whatever still dies with the services finds no engine to unregister from.
    gCurrent = nullptr;
    director_.reset();
}

Engine* Engine::current() { return gCurrent; }

}  // namespace eng
