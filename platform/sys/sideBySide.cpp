// Running the pieces of a batch on a few threads.
#include "platform/sys/sideBySide.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace zth::sys {

void runSideBySide(std::size_t count, std::size_t perThread, std::size_t maxThreads,
                   const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    const auto takePieces = [&] {
        for (std::size_t piece = next++; piece < count; piece = next++)
            work(piece);
    };
    const std::size_t wanted = std::min<std::size_t>(
        {std::max(1u, std::thread::hardware_concurrency()), maxThreads, count / std::max<std::size_t>(perThread, 1)});
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < wanted; ++t) {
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

}  // namespace zth::sys
