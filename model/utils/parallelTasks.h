// Spreading the independent pieces of one batch over several threads: taking hundreds of files
// into a theme is bound by system calls, which the kernel serves on several cores at once.
#pragma once

#include <cstddef>
#include <functional>

// Calls work(i) once for every i below count, on the calling thread and up to a few more, and
// returns when every call has returned. Calls may run at the same time, so they must not change
// anything another call reads or changes; a small batch runs on the calling thread alone.
void runInParallel(std::size_t count, const std::function<void(std::size_t)>& work);
