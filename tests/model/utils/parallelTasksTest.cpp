// Spreading a batch over threads: every piece runs once, whatever the batch's size.
#include "model/utils/parallelTasks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

TEST(ParallelTasks, RunsEveryIndexExactlyOnce) {
    for (const std::size_t count : {0u, 1u, 63u, 64u, 127u, 128u, 1000u}) {
        const auto calls = std::make_unique<std::atomic<int>[]>(count + 1);
        runInParallel(count, [&](std::size_t i) { calls[i].fetch_add(1); });
        for (std::size_t i = 0; i < count; ++i)
            EXPECT_EQ(calls[i].load(), 1) << "index " << i << " of " << count;
        EXPECT_EQ(calls[count].load(), 0) << count;
    }
}
