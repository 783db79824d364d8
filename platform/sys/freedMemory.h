// Handing memory the program has freed back to the system, once a large part of it is done with
// (the editing pages left for the theme list): the allocator otherwise keeps it for reuse.
#pragma once

namespace zth::sys {

void ReturnFreedMemory();

}  // namespace zth::sys
