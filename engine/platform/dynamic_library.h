// A library opened with dlopen when first needed instead of linked: SDL and SDL_mixer bring
// dozens of libraries that a linked program loads and relocates before main, headless starts
// included. A library that is missing, or lacks a call, is one log line saying what the program
// goes on without; what was opened stays loaded for the life of the process, as a linked one is.
#pragma once

namespace eng {

/// Which library, and what the program goes without when it cannot have it.
struct DynamicLibraryDef {
    const char* file = nullptr;        // the soname, "libSDL2-2.0.so.0"
    const char* logTag = "platform";   // the log's tag for its lines
    const char* without = "";          // "no window or sound through SDL"
};

class DynamicLibrary {
public:
    /// Opens the library; without it, one log line and isOpen() false.
    explicit DynamicLibrary(const DynamicLibraryDef& def);
    /// Whether the library was found and opened.
    bool isOpen() const { return handle_ != nullptr; }
    /// Points `call` at the library's `symbol`; false, with a log line, when it has none.
    template <class Fn>
    bool resolve(const char* symbol, Fn& call) const {
        call = reinterpret_cast<Fn>(address(symbol));
        return call != nullptr;
    }

private:
    void* address(const char* symbol) const;

    DynamicLibraryDef def_;
    void* handle_ = nullptr;
};

}  // namespace eng
