#include "engine/core/engine.h"

#include "engine/core/director.h"
#include "engine/platform/assert.h"
#include "engine/platform/heap.h"

namespace eng {
namespace {
Engine* gCurrent = nullptr;
}  // namespace

Engine::Engine() {
    ENG_ASSERT(!gCurrent && "one engine at a time: destroy the current engine before building another");
    if (gCurrent) return;
    gCurrent = this;
    director_.reset(new Director(*this));
}

Engine::~Engine() {
    if (gCurrent != this) return;
    director_->leaveStage();
    destroyServices();
    pool_.drain();
    director_->dropListeners();
    // Whatever still dies with the services finds no engine to unregister from.
    gCurrent = nullptr;
    director_.reset();
}

Engine* Engine::current() { return gCurrent; }

void Engine::destroyServices() {
    while (!services_.empty()) {
        std::unique_ptr<Slot> dying = std::move(services_.back().second);
        services_.pop_back();
        dying.reset();  // a teardown asking for a service again gets one, destroyed in its turn
        pool_.drain();
    }
}

void Engine::purgeCachedData() {
    // Last built first, as they are destroyed: a cache holding another's entries (sprite frames
    // hold textures) builds that one first, so what it lets go is purged in the same pass.
    for (auto it = services_.rbegin(); it != services_.rend(); ++it) it->second->purge();
    returnFreedMemory();
}

}  // namespace eng
