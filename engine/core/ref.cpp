#include "engine/core/ref.h"

#include "engine/core/engine.h"
#include "engine/platform/assert.h"

namespace eng {

void Ref::release() {
    if (--refCount_ == 0) {
        // Handles read null before any destructor runs, so a dying node's own teardown
        // (children leaving the stage, exit hooks) cannot reach it through one.
        markDead();
        delete this;
    }
}

Ref::~Ref() { markDead(); }

RefLiveness* Ref::liveness() {
    if (!liveness_) {
        liveness_ = new RefLiveness;
        liveness_->alive = refCount_ > 0;  // a handle taken during destruction is born dead
    }
    return liveness_;
}

void Ref::markDead() {
    if (!liveness_) return;
    liveness_->alive = false;
    if (liveness_->handles == 0) delete liveness_;
    liveness_ = nullptr;
}

Ref* Ref::autorelease() {
    AutoreleasePool* pool = AutoreleasePool::current();
    ENG_FAIL_IF(!pool, "autorelease with no engine: the host builds an eng::Engine before making objects", this);
    pool->add(this);
    return this;
}

AutoreleasePool* AutoreleasePool::current() {
    Engine* engine = Engine::current();
    return engine ? &engine->autoreleasePool() : nullptr;
}

bool detail::canMake() {
    ENG_FAIL_IF(!Engine::current(), "an object was made with no engine: the host builds an eng::Engine first", false);
    return true;
}

void AutoreleasePool::drain() {
    // Releasing may delete objects whose destructors autorelease again: those wait.
    draining_.swap(objects_);
    for (Ref* obj : draining_) obj->release();
    draining_.clear();
}

}  // namespace eng
