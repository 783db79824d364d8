// A running count of the files this program has written, replaced or removed, so that a cache of
// what files hold can tell at the cost of one atomic read whether it must look at its files again.
#pragma once

#include <cstdint>

namespace zth::sys {

// Called after the program changed a file on disk (any thread).
void noteFileChanged();

// The number of changes noted so far; a cache that remembers it when it last looked at its files
// has seen every change the program made while the number stays the same.
std::uint64_t fileChangeCount();

}  // namespace zth::sys
