#include "engine/core/ref.h"

namespace eng {

void Ref::release() {
    if (--refCount_ == 0) delete this;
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
