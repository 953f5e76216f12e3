// Intrusive reference counting. An object starts with one reference held by its creator;
// autorelease() hands that reference to the pool, which drops it at the end of the frame.
// Parents retain their children, so the node tree owns what is attached to it.
// NodeRef is the checked, non-owning handle: it reads null once its object is gone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace eng {

/// Shared by an object and the NodeRefs naming it; outlives the object while handles exist.
struct RefLiveness {
    bool alive = true;
    uint32_t handles = 0;
};

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    /// Takes one more reference.
    void retain() { ++refCount_; }
    /// Drops one reference; the object is deleted when none is left.
    void release();
    /// Hands the creator's reference to the engine's autorelease pool.
    Ref* autorelease();
    /// Number of references held.
    uint32_t getReferenceCount() const { return refCount_; }

    virtual ~Ref();

protected:
    Ref() = default;

private:
    template <class T>
    friend class NodeRef;
    /// The liveness record handles share, created by the first handle.
    RefLiveness* liveness();
    void markDead();

    uint32_t refCount_ = 1;
    RefLiveness* liveness_ = nullptr;
};

/// Objects autoreleased since the last drain; each engine has one (Engine::autoreleasePool),
/// which its director drains once per frame.
class AutoreleasePool {
public:
    /// The pool of the engine being run, or null when there is none.
    static AutoreleasePool* current();
    /// Queues one release of obj for the next drain.
    void add(Ref* obj) { objects_.push_back(obj); }
    /// Releases every queued object (objects queued while draining wait for the next drain).
    void drain();
    /// Number of queued releases.
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;
};

namespace detail {
/// False, with a log line, when no engine runs to take made objects.
bool canMake();
}  // namespace detail

/// Creation convention: allocate without throwing, run init() when the type has one, then
/// autorelease. A failed allocation or init yields null (and the object is destroyed), and so
/// does making anything with no engine to own its autorelease pool (a programmer error).
template <class T, class... Args>
T* make(Args&&... args) {
    if (!detail::canMake()) return nullptr;
    T* obj = new (std::nothrow) T(std::forward<Args>(args)...);
    if (!obj) return nullptr;
    if constexpr (requires { obj->init(); }) {
        if (!obj->init()) {
            delete obj;
            return nullptr;
        }
    }
    obj->autorelease();
    return obj;
}

/// Owning handle for a Ref: retains on copy, releases on destruction.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }  // NOLINT(google-explicit-constructor)
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() { if (p_) p_->release(); }
    RefPtr& operator=(RefPtr o) noexcept { std::swap(p_, o.p_); return *this; }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }

private:
    T* p_ = nullptr;
};

/// Checked non-owning handle. Fields and captured callbacks that name a node they do not own
/// hold one of these: get() answers null from the moment the object starts being destroyed,
/// so a handle to a node freed by a scene switch can never be used to touch freed memory.
/// Copying a handle never changes the object's lifetime.
template <class T>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(T* p) { attach(p); }  // NOLINT(google-explicit-constructor)
    NodeRef(const NodeRef& o) { attach(o.get()); }
    template <class U>
    NodeRef(const NodeRef<U>& o) { attach(o.get()); }  // NOLINT(google-explicit-constructor)
    ~NodeRef() { detach(); }
    NodeRef& operator=(const NodeRef& o) { if (this != &o) reset(o.get()); return *this; }
    NodeRef& operator=(T* p) { reset(p); return *this; }

    /// The object, or null when none was set or it is gone.
    T* get() const { return live_ && live_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    /// Points the handle at p (null clears it).
    void reset(T* p = nullptr) { if (p != get()) { detach(); attach(p); } }
    bool operator==(const T* p) const { return get() == p; }

private:
    void attach(T* p) {
        if (!p) return;
        object_ = p;
        live_ = static_cast<Ref*>(p)->liveness();
        ++live_->handles;
    }
    void detach() {
        if (live_ && --live_->handles == 0 && !live_->alive) delete live_;
        live_ = nullptr;
        object_ = nullptr;
    }

    T* object_ = nullptr;
    RefLiveness* live_ = nullptr;
};

}  // namespace eng
