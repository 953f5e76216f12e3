#include "engine/core/ref.h"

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
    AutoreleasePool::current().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::current() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    // Releasing may delete objects whose destructors autorelease again: those wait.
    draining_.swap(objects_);
    for (Ref* obj : draining_) obj->release();
    draining_.clear();
}

}  // namespace eng
