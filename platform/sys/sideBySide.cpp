// Running the pieces of a batch on a few threads.
#include "platform/sys/sideBySide.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace zth::sys {

namespace {

// The pieces on up to `threads` threads, one of them this one.
void runOnThreads(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    const auto takePieces = [&] {
        for (std::size_t piece = next++; piece < count; piece = next++)
            work(piece);
    };
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t) {
        // Without another thread the ones there (this one at least) do the rest.
        try {
            helpers.emplace_back(takePieces);
        } catch (const std::system_error&) {
            break;
        }
    }
    takePieces();
    for (std::thread& helper : helpers)
        helper.join();
}

std::size_t threadsFor(std::size_t count, std::size_t perThread, std::size_t maxThreads) {
    return std::min(maxThreads, count / std::max<std::size_t>(perThread, 1));
}

}  // namespace

void runSideBySide(std::size_t count, std::size_t perThread, std::size_t maxThreads,
                   const std::function<void(std::size_t)>& work) {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    runOnThreads(count, std::min(cores, threadsFor(count, perThread, maxThreads)), work);
}

void runWaitingSideBySide(std::size_t count, std::size_t perThread, std::size_t maxThreads,
                          const std::function<void(std::size_t)>& work) {
    runOnThreads(count, threadsFor(count, perThread, maxThreads), work);
}

}  // namespace zth::sys
