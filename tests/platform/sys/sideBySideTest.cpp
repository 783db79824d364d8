// The pieces of a batch run once each, on no more threads than asked, a small batch on the caller's;
// pieces that wait may run on more threads than the machine has cores.
#include "platform/sys/sideBySide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

using Runner = void (*)(std::size_t, std::size_t, std::size_t, const std::function<void(std::size_t)>&);

TEST(SideBySide, RunsEveryPieceOnceOnAtMostTheThreadsAsked) {
    struct Case {
        std::size_t count;
        std::size_t perThread;
        std::size_t maxThreads;
        bool callerAlone;
    };
    const Case cases[] = {
        {0, 2, 4, true}, {1, 2, 4, true}, {3, 2, 4, true}, {4, 2, 4, false},
        {100, 2, 4, false}, {100, 2, 1, true}, {31, 16, 4, true}, {64, 0, 3, false},
    };
    for (const Runner run : {Runner{zth::sys::runSideBySide}, Runner{zth::sys::runWaitingSideBySide}}) {
        for (const Case& c : cases) {
            std::vector<int> runs(c.count, 0);
            std::set<std::thread::id> threads;
            std::mutex lock;
            run(c.count, c.perThread, c.maxThreads, [&](std::size_t piece) {
                const std::lock_guard<std::mutex> hold(lock);
                ++runs[piece];
                threads.insert(std::this_thread::get_id());
            });
            EXPECT_EQ(runs, std::vector<int>(c.count, 1)) << c.count << " pieces";
            EXPECT_LE(threads.size(), c.maxThreads) << c.count << " pieces";
            if (c.callerAlone && c.count > 0) {
                EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()}) << c.count << " pieces";
            }
        }
    }
}

// Pieces that wait for the disk are not held to the cores: more of them wait at once than the
// machine has cores. Each piece here waits until all of them run.
TEST(SideBySide, WaitingPiecesRunBeyondTheCores) {
    const std::size_t wanted = std::max(1u, std::thread::hardware_concurrency()) + 2;
    std::mutex lock;
    std::condition_variable arrived;
    std::size_t running = 0;
    std::size_t most = 0;
    zth::sys::runWaitingSideBySide(wanted, 1, wanted, [&](std::size_t) {
        std::unique_lock<std::mutex> hold(lock);
        most = std::max(most, ++running);
        arrived.notify_all();
        arrived.wait_for(hold, std::chrono::seconds(10), [&] { return running == wanted; });
    });
    EXPECT_EQ(most, wanted);
}

}  // namespace
