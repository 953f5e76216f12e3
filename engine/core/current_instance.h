// The one live instance of a class built once per run by an owner (the game's managers and root
// layers, owned by the Game): the object registers itself while it lives, so static
// getInstance() forwarders reach it without owning it, and read null before it is built and
// from the moment it starts being destroyed. Nothing is ever built behind the owner's back.
#pragma once

#include "engine/platform/assert.h"

namespace eng {

template <class T>
class CurrentInstance {
public:
    CurrentInstance(const CurrentInstance&) = delete;
    CurrentInstance& operator=(const CurrentInstance&) = delete;

    /// The live instance, or null.
    static T* current() { return static_cast<T*>(live_); }
    /// The live instance; asking when none lives is a programmer error.
    static T* instance() {
        ENG_ASSERT(live_ && "asked for a once-per-run object before its owner built it or after it went");
        return current();
    }

protected:
    /// Registers this object; a second live one is a programmer error and stays unregistered.
    CurrentInstance() {
        ENG_ASSERT(!live_ && "a second instance of a once-per-run class");
        if (!live_) live_ = this;
    }
    ~CurrentInstance() {
        if (live_ == this) live_ = nullptr;
    }

private:
    static inline CurrentInstance* live_ = nullptr;
};

}  // namespace eng
