// Modal loops: codes, nesting, the owner's disabled state, and what keeps running inside them.
#include "platform/win/modalLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/win/focusCapture.h"
#include "platform/win/messages.h"
#include "platform/win/timers.h"
#include "support/expectAssert.h"
#include "support/headlessFixture.h"

namespace zth::win::test {
namespace {

using ModalLoopTest = HeadlessTest;

// Drives modal loops on a headless backend and checks the code each one returns, the state of its
// owner and the messages its windows get. A test first queues an action with expectModal and then
// calls RunModalLoop, which blocks while the action runs with the loop's window. The action has to
// end the loop, for example through EndModalLoop or a posted message, because a loop with no
// action, or one left running, is reported and returns -1. The windows share one journal, which
// entries() filters by message.
const RECT kRect{100, 100, 400, 300};

TEST_F(ModalLoopTest, TwoNestedLoopsEndInnermostFirstWithTheirCodes) {
    TestWindow windows(journal);
    const HWND main = windows.create(L"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, kRect);
    const HWND dialog = windows.create(L"dialog", WS_POPUP | WS_VISIBLE, kRect, main);
    const HWND box = windows.create(L"box", WS_POPUP | WS_VISIBLE, kRect, dialog);
    std::vector<std::pair<std::string, INT_PTR>> ended;

    // The action is queued before RunModalLoop(dialog) and runs inside that call, so the second
    // loop started in it is truly nested.
    backend->expectModal([&](HWND running) {
        EXPECT_EQ(running, dialog);
        EXPECT_FALSE(IsWindowEnabled(main));
        backend->expectModal([&](HWND inner) {
            EXPECT_EQ(inner, box);
            EXPECT_FALSE(IsWindowEnabled(dialog));
            // Ending the outer loop first leaves the inner one running until it ends itself.
            EXPECT_TRUE(EndModalLoop(dialog, 3));
            // Box runs the innermost loop and has not been told to end yet, although the loop
            // around it is already ending.
            EXPECT_FALSE(InnermostModalLoopEnding());
            PostMessageW(box, WM_USER, 1, 0);
            backend->pumpUntilIdle();
            EXPECT_EQ(entries(WM_USER).size(), 1u);
            EXPECT_TRUE(EndModalLoop(box, 7));
        });
        // This call returns before the outer action does, so box is recorded ahead of dialog even
        // though dialog was told to end first.
        ended.emplace_back("box", RunModalLoop(box));
        EXPECT_TRUE(IsWindowEnabled(dialog));
    });
    ended.emplace_back("dialog", RunModalLoop(dialog));

    const std::vector<std::pair<std::string, INT_PTR>> expected{{"box", 7}, {"dialog", 3}};
    EXPECT_EQ(ended, expected);
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_EQ(ModalLoopDepth(), 0);
    EXPECT_FALSE(EndModalLoop(dialog, 1));
    EXPECT_EQ(backend->pendingModalActions(), 0u);
}

TEST_F(ModalLoopTest, ALoopEndsWithTheCodeItsWindowWasClosedWith) {
    struct Case {
        const char* name;
        std::function<void(HWND)> close;
        INT_PTR expected;
    };
    // The quit case has to stay last: its WM_QUIT remains pending after the loop returns -1 and is
    // fetched only after the last case.
    const Case cases[] = {
        {"posted WM_CLOSE with a code", [](HWND h) { PostMessageW(h, WM_CLOSE, 2, 0); }, 2},
        {"destroyed without a code", [](HWND h) { DestroyWindow(h); }, 0},
        {"EndModalLoop", [](HWND h) { EndModalLoop(h, 1); }, 1},
        {"quit", [](HWND) { PostQuitMessage(5); }, -1},
    };
    for (const Case& c : cases) {
        TestWindow windows(journal);
        const HWND dialog = windows.create(L"dialog", WS_POPUP | WS_VISIBLE, kRect);
        backend->expectModal([&](HWND h) {
            c.close(h);
            // A posted WM_CLOSE only takes effect once it is dispatched, so the queue is run
            // before the action returns.
            backend->pumpUntilIdle();
        });
        EXPECT_EQ(RunModalLoop(dialog), c.expected) << c.name;
    }
    // The quit waits for the loop outside.
    MSG message;
    // GetMessageW returns 0 only for WM_QUIT, whose wParam is the code given to PostQuitMessage,
    // here 5.
    EXPECT_FALSE(GetMessageW(&message, nullptr, 0, 0));
    EXPECT_EQ(message.wParam, 5u);
}

TEST_F(ModalLoopTest, TimersAndWorkersPostsKeepRunningInsideALoop) {
    TestWindow windows(journal);
    const HWND main = windows.create(L"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, kRect);
    const HWND wait = windows.create(L"ApkPackLoading", WS_POPUP | WS_VISIBLE, kRect, main);
    int ticks = 0;
    windows.setHandler([&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_TIMER && h == wait)
            ++ticks;
        if (m == WM_PACKING_FINISHED && h == main)
            EndModalLoop(wait, 1);
        return std::nullopt;
    });
    SetTimer(wait, 1, 1000, nullptr);
    // The thread is started inside the action but joined after the loop, so it is declared out
    // here; a std::thread destroyed while still joinable ends the program.
    std::thread worker;
    backend->expectModal([&](HWND) {
        backend->advanceClock(3000);
        // The post goes to main, which the running loop has disabled: being disabled keeps input
        // away, not posted messages.
        worker = std::thread([main] { PostMessageW(main, WM_PACKING_FINISHED, 0, 0); });
        // The condition never becomes true, so the pump goes on until the handler of the worker's
        // message ends the loop with 1.
        backend->pumpUntil([] { return false; });
    });
    EXPECT_EQ(RunModalLoop(wait), 1);
    worker.join();
    EXPECT_EQ(ticks, 3);
}

TEST_F(ModalLoopTest, AClockRunInsideALoopStopsWhenTheLoopIsToldToEnd) {
    TestWindow windows(journal);
    const HWND box = windows.create(L"box", WS_POPUP | WS_VISIBLE, kRect);
    windows.setHandler([&](HWND h, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_TIMER && w == 235) {
            KillTimer(h, 235);
            EndModalLoop(h, 0);
        }
        return std::nullopt;
    });
    const std::uint64_t start = backend->clock().tickCount();
    SetTimer(box, 235, 1500, nullptr);
    // The advance asks for 60000 ms, but the timer ends the loop at 1500 ms and the clock must
    // stand there, not run on.
    backend->expectModal([&](HWND) { backend->advanceClock(60000); });
    EXPECT_EQ(RunModalLoop(box), 0);
    EXPECT_EQ(backend->clock().tickCount() - start, 1500u);
}

TEST_F(ModalLoopTest, UnscriptedOrUnfinishedLoopsAreReportedAndEnd) {
    struct Case {
        const char* name;
        bool script;
        const char* reported;
    };
    const Case cases[] = {
        {"no action", false, "no scripted action"},
        {"action leaves it running", true, "still running"},
    };
    for (const Case& c : cases) {
        TestWindow windows(journal);
        const HWND dialog = windows.create(L"dialog", WS_POPUP | WS_VISIBLE, kRect);
        if (c.script)
            backend->expectModal([](HWND) {});
        zth::test::AssertCollector collector;
        EXPECT_EQ(RunModalLoop(dialog), -1) << c.name;
        ASSERT_EQ(collector.expressions().size(), 1u) << c.name;
        EXPECT_NE(collector.expressions()[0].find(c.reported), std::string::npos) << c.name;
    }
}

TEST_F(ModalLoopTest, TheDisabledOwnerTakesNoClicksWhileTheLoopRuns) {
    TestWindow windows(journal);
    const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {0, 0, 800, 600});
    const HWND dialog = windows.create(L"dialog", WS_POPUP | WS_VISIBLE, {600, 500, 700, 560}, main);
    backend->expectModal([&](HWND h) {
        // The point (10, 10) is far from the dialog at (600, 500), so the click is missing because
        // main is disabled and not because something covers it.
        backend->click(main, 10, 10);
        EXPECT_TRUE(entries(WM_LBUTTONDOWN).empty());
        backend->click(h, 10, 10);
        EXPECT_EQ(entries(WM_LBUTTONDOWN).size(), 1u);
        EndModalLoop(h, 1);
    });
    EXPECT_EQ(RunModalLoop(dialog), 1);
    backend->click(main, 10, 10);
    // The journal was not cleared, so the two are the dialog's click and this one on main, which
    // is enabled again.
    EXPECT_EQ(entries(WM_LBUTTONDOWN).size(), 2u);
}

// Keys typed as a modal window comes up may still reach its disabled owner, which the desktop
// gave the keyboard last: they go to the focus window of the modal one (they used to reach none).
TEST_F(ModalLoopTest, KeysThatReachTheDisabledOwnerGoToTheModalWindowsFocus) {
    TestWindow windows(journal);
    const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {0, 0, 800, 600});
    const HWND dialog = windows.create(L"dialog", WS_POPUP | WS_VISIBLE, {200, 200, 500, 400}, main);
    const HWND field = windows.create(L"", WS_CHILD | WS_VISIBLE, {10, 10, 110, 40}, dialog, 0, 9);
    backend->expectModal([&](HWND h) {
        SetFocus(field);
        backend->typeText(main, L"ab");
        backend->key(main, VK_TAB);
        std::wstring typed;
        for (const JournalEntry& e : entries(WM_CHAR)) {
            EXPECT_EQ(e.hwnd, field);
            typed.push_back(static_cast<wchar_t>(e.wParam));
        }
        EXPECT_EQ(typed, L"ab");
        // Typed text arrives as WM_CHAR alone, so the Tab is the one WM_KEYDOWN.
        ASSERT_EQ(entries(WM_KEYDOWN).size(), 1u);
        EXPECT_EQ(entries(WM_KEYDOWN)[0].hwnd, field);
        EndModalLoop(h, 1);
    });
    EXPECT_EQ(RunModalLoop(dialog), 1);
}

// A box that comes up while a button is held over its owner (the owner holding the capture) gets
// the clicks: the disabled owner lets the capture go.
TEST_F(ModalLoopTest, AnOwnerThatHeldTheCaptureLetsItGoAndTheBoxTakesTheClicks) {
    TestWindow windows(journal);
    const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {0, 0, 800, 600});
    const HWND dialog = windows.create(L"dialog", WS_POPUP | WS_VISIBLE, {600, 500, 700, 560}, main);
    SetCapture(main);
    backend->expectModal([&](HWND h) {
        // SetCapture(main) came before the loop; by the time the action runs, disabling main has
        // already released it.
        EXPECT_EQ(GetCapture(), nullptr);
        backend->click(h, 10, 10);
        EXPECT_EQ(entries(WM_LBUTTONDOWN).size(), 1u);
        EXPECT_EQ(entries(WM_LBUTTONDOWN).front().hwnd, h);
        EndModalLoop(h, 1);
    });
    EXPECT_EQ(RunModalLoop(dialog), 1);
    EXPECT_EQ(entries(WM_CAPTURECHANGED).size(), 1u);
}

}  // namespace
}  // namespace zth::win::test
