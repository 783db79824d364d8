// Work run under the wait window on the headless backend: on a worker of its own while the window
// answers, Cancel and a quit of the program stopping it, and the call returning only once the work
// has.
#include "editkit/device/runWithWaitWindow.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "editkit/device/resApkPackLoading.h"
#include "platform/win/focusCapture.h"
#include "platform/win/gdi.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "support/pageFixture.h"
#include "support/waitWindowScript.h"
#include "ui/languageTables.h"
#include "ui/shellWorkers.h"

namespace zth::test {
namespace {

class RunWithWaitWindowTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        useLanguage(1);
        openLayout(L"<VerticalLayout bkcolor=\"#FFEEEEEE\" />", 900, 700);
    }

    // Work that says it started and then runs until it is released or asked to stop.
    std::function<void(std::stop_token)> heldWork() {
        return [this](std::stop_token stop) {
            workThread = std::this_thread::get_id();
            started = true;
            while (!released && !stop.stop_requested())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            sawStop = stop.stop_requested();
        };
    }

    std::atomic<bool> started{false};
    std::atomic<bool> released{false};
    std::atomic<bool> sawStop{false};
    std::thread::id workThread;
};

TEST_F(RunWithWaitWindowTest, TheWorkRunsOnAWorkerWhileTheWindowShowsAndAnswers) {
    backend->expectModal([&](HWND wait) {
        CResApkPackLoading* window = waitWindowOf(wait);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(win::GetWindow(wait, win::GW_OWNER), hwnd);
        EXPECT_EQ(window->paintManager().FindControl(L"Apkloading_Text")->GetText().str(), L"Working");
        EXPECT_TRUE(window->paintManager().FindControl(L"Apkloading_Cancel")->IsVisible());
        // The UI thread handles its messages while the work runs.
        backend->pumpUntil([&] { return started.load(); });
        EXPECT_FALSE(win::IsWindowEnabled(hwnd)) << "the rest of the program waits";
        win::InvalidateRect(wait, nullptr, false);
        backend->pumpUntilIdle();
        EXPECT_TRUE(win::IsWindow(wait));
        released = true;
        // The work's end closes the window.
        runWaitWindowOut(*backend);
    });
    EXPECT_TRUE(RunWithWaitWindow(hwnd, L"Working", heldWork()));
    EXPECT_NE(workThread, std::this_thread::get_id());
    EXPECT_FALSE(sawStop.load());
    EXPECT_EQ(RunningShellWorkers(), 0u) << "returned with the work";
    EXPECT_TRUE(win::IsWindowEnabled(hwnd));
}

// Cancel asks the work to stop and says so; the window stays until the work has returned. A quit of
// the program while the window shows does the same.
TEST_F(RunWithWaitWindowTest, CancelOrTheProgramsQuitStopsTheWorkAndWaitsForIt) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "Cancel");
        started = false;
        sawStop = false;
        backend->expectModal([&](HWND wait) {
            backend->pumpUntil([&] { return started.load(); });
            if (quit) {
                win::PostQuitMessage(0);
                return;
            }
            CResApkPackLoading* window = waitWindowOf(wait);
            ASSERT_NE(window, nullptr);
            CControlUI* cancel = window->paintManager().FindControl(L"Apkloading_Cancel");
            const RECT button = cancel->GetPos();
            backend->click(wait, (button.left + button.right) / 2, (button.top + button.bottom) / 2);
            EXPECT_EQ(window->paintManager().FindControl(L"Apkloading_Text")->GetText().str(),
                      GetLanguageText(L"kWait_cancelling"));
            EXPECT_FALSE(cancel->IsEnabled()) << "one Cancel";
            runWaitWindowOut(*backend);
        });
        EXPECT_FALSE(RunWithWaitWindow(hwnd, L"Working", heldWork()));
        EXPECT_TRUE(sawStop.load());
        EXPECT_EQ(RunningShellWorkers(), 0u);
        if (quit) {
            win::MSG message;
            EXPECT_TRUE(win::PeekMessageW(&message, nullptr, win::WM_QUIT, win::WM_QUIT, win::PM_REMOVE))
                << "the quit stays for the program's loop";
        }
    }
}

}  // namespace
}  // namespace zth::test
