// The pieces of a batch run once each, on no more threads than asked, a small batch on the caller's.
#include "platform/sys/sideBySide.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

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
    for (const Case& c : cases) {
        std::vector<int> runs(c.count, 0);
        std::set<std::thread::id> threads;
        std::mutex lock;
        zth::sys::runSideBySide(c.count, c.perThread, c.maxThreads, [&](std::size_t piece) {
            const std::lock_guard<std::mutex> hold(lock);
            ++runs[piece];
            threads.insert(std::this_thread::get_id());
        });
        EXPECT_EQ(runs, std::vector<int>(c.count, 1)) << c.count << " pieces";
        EXPECT_LE(threads.size(), c.maxThreads) << c.count << " pieces";
        if (c.callerAlone && c.count > 0)
            EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()}) << c.count << " pieces";
    }
}

}  // namespace
