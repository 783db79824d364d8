// The process-wide count of file changes.
#include "platform/sys/fileChanges.h"

#include <atomic>

namespace zth::sys {

namespace {

std::atomic<std::uint64_t> g_fileChanges{0};

}  // namespace

void noteFileChanged() { g_fileChanges.fetch_add(1, std::memory_order_release); }

std::uint64_t fileChangeCount() { return g_fileChanges.load(std::memory_order_acquire); }

}  // namespace zth::sys
