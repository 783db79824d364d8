// A shared counter hands out the indexes, so that a thread slowed by the disk takes fewer.
#include "model/utils/parallelTasks.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Below this many pieces per thread the threads mostly wait for each other (on the lock of the
// folder their files go to): the 85 system icons of a theme went in no faster on four threads
// than on one, while a drop of 1,000 icons of other apps took two thirds of the time.
constexpr std::size_t kMinItemsPerThread = 64;
// Past four threads the calls queue on the locks of the one folder they write into.
constexpr unsigned kMaxThreads = 4;

}  // namespace

void runInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads =
        std::min<std::size_t>({std::min(cores, kMaxThreads), count / kMinItemsPerThread, count});
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i)
            work(i);
        return;
    }
    std::atomic<std::size_t> next{0};
    const auto drain = [&] {
        for (std::size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1))
            work(i);
    };
    std::vector<std::jthread> helpers;
    helpers.reserve(threads - 1);
    for (std::size_t t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(drain);
        } catch (const std::system_error&) {
            // No thread to be had: the ones that started, and this one, do the rest.
            break;
        }
    }
    drain();
}
