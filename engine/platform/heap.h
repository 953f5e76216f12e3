// Handing memory the program freed back to the system.
#pragma once

namespace eng {

/// Returns the free pages the allocator keeps to the system (glibc keeps freed memory for
/// reuse, so a scene's pictures would stay resident after they are gone). Does nothing where
/// the allocator offers no such call (the web build).
void returnFreedMemory();

}  // namespace eng
