// The workers that the program's end waits for: asked to stop, joined, and still able to reach
// the UI thread while the UI thread waits for them.
#include "ui/shellWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/win/messages.h"
#include "support/headlessFixture.h"

namespace zth::test {
namespace {

using ShellWorkersTest = win::test::HeadlessTest;

TEST_F(ShellWorkersTest, TheJoinStopsEveryWorkerAndAnswersWhatTheyAskOfTheUiThread) {
    const std::thread::id uiThread = std::this_thread::get_id();
    std::atomic<int> stoppedAndAnswered = 0;
    std::atomic<int> started = 0;
    for (int i = 0; i < 3; ++i) {
        StartShellWorker([&](std::stop_token token) {
            ++started;
            while (!token.stop_requested())
                std::this_thread::yield();
            // After the stop request the worker still needs the UI thread once.
            std::thread::id ranOn;
            if (win::RunOnUiThread([&] { ranOn = std::this_thread::get_id(); }) && ranOn == uiThread)
                ++stoppedAndAnswered;
        });
    }
    while (started < 3)
        std::this_thread::yield();
    EXPECT_EQ(RunningShellWorkers(), 3u);

    JoinShellWorkers();

    EXPECT_EQ(stoppedAndAnswered, 3);
    EXPECT_EQ(RunningShellWorkers(), 0u);
}

TEST_F(ShellWorkersTest, AWorkerThatEndedOnItsOwnIsNoLongerCounted) {
    std::atomic<bool> finished = false;
    StartShellWorker([&](std::stop_token) { finished = true; });
    JoinShellWorkers();
    EXPECT_TRUE(finished);
    EXPECT_EQ(RunningShellWorkers(), 0u);
}

}  // namespace
}  // namespace zth::test
