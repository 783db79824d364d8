// Independent pieces of one batch run side by side on a few threads: the copies of a batch upload,
// the whole-picture checks of a batch import, the flushes of an unpacked package. The caller waits
// for all of them.
#pragma once

#include <cstddef>
#include <functional>

namespace zth::sys {

// Calls work(i) once for every i below `count` and returns when every call has returned. The
// pieces are handed out in order, each to the next thread that is free, on one thread (this one
// included) for every `perThread` pieces, at most `maxThreads` and the machine's cores: a batch of
// fewer than 2 x `perThread` pieces runs on this thread alone. A thread the system cannot start
// leaves its share to the others. The pieces must not depend on each other.
void runSideBySide(std::size_t count, std::size_t perThread, std::size_t maxThreads,
                   const std::function<void(std::size_t)>& work);

// The same for pieces that mostly wait (for the disk) rather than compute, such as flushes: up to
// `maxThreads` threads, however many cores the machine has.
void runWaitingSideBySide(std::size_t count, std::size_t perThread, std::size_t maxThreads,
                          const std::function<void(std::size_t)>& work);

}  // namespace zth::sys
