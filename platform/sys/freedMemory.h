// Handing memory the program has freed back to the system, once a large part of it is done with
// (the editing pages left for the theme list): the allocator otherwise keeps it for reuse.
#pragma once

namespace zth::sys {

void ReturnFreedMemory();

// Blocks of this size or more (decoded pictures and their copies) are taken from the system one
// by one and given back as soon as they are freed. The allocator would otherwise raise its
// threshold to the size of the first such block freed and serve the later ones from its heap,
// where a page's decoded pictures, freed between others kept, leave holes the system still counts.
inline constexpr unsigned long kLargeBlockBytes = 128 * 1024;
// Sets that for the process; called once at start.
void ReturnLargeBlocksWhenFreed();

}  // namespace zth::sys
