// Descriptors handed over are closed by the closing thread.
#include "platform/sys/backgroundClose.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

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
