/*
 * Wraps dlopen and dlsym; the handle is never closed, so resolved pointers outlive the object.
 */
#include "engine/platform/dynamic_library.h"

#include <dlfcn.h>

#include "engine/platform/log.h"

namespace eng {

DynamicLibrary::DynamicLibrary(const DynamicLibraryDef& def) : def_(def), handle_(dlopen(def.file, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) ENG_LOG_ERROR(def_.logTag, "cannot load %s (%s); %s", def_.file, dlerror(), def_.without);
}

void* DynamicLibrary::address(const char* symbol) const {
    void* found = handle_ ? dlsym(handle_, symbol) : nullptr;
    // A failed open was already logged by the constructor, so a null handle stays silent here.
    if (handle_ && !found) ENG_LOG_ERROR(def_.logTag, "%s has no %s; %s", def_.file, symbol, def_.without);
    return found;
}

}  // namespace eng
