/*
 * Asks glibc to trim its heap, keeping no spare padding on top.
 */
#include "engine/platform/heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace eng
