// Descriptors handed over are closed by the closing thread.
#include "platform/sys/backgroundClose.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <vector>

// The read end of a pipe reaches its end once every write end is closed, so each descriptor handed
// over shows its closing there; a descriptor never closed would leave the read waiting.
TEST(BackgroundClose, ClosesWhatItIsHanded) {
    for (int round = 0; round < 3; ++round) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        zth::sys::closeInBackground(ends[1]);
        pollfd reader{ends[0], POLLIN, 0};
        ASSERT_EQ(::poll(&reader, 1, 10000), 1) << "round " << round;
        char byte = 0;
        EXPECT_EQ(::read(ends[0], &byte, 1), 0) << "round " << round;
        ::close(ends[0]);
    }
}

// A burst larger than the closing thread keeps queued: every descriptor is still closed, whether
// by the thread or by the caller.
TEST(BackgroundClose, ABurstIsClosedWhole) {
    std::vector<int> readEnds;
    for (int i = 0; i < 300; ++i) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        readEnds.push_back(ends[0]);
        zth::sys::closeInBackground(ends[1]);
    }
    for (int readEnd : readEnds) {
        pollfd reader{readEnd, POLLIN, 0};
        ASSERT_EQ(::poll(&reader, 1, 10000), 1);
        char byte = 0;
        EXPECT_EQ(::read(readEnd, &byte, 1), 0);
        ::close(readEnd);
    }
}
