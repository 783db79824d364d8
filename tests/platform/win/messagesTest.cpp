// Sending and posting: order, the window each message reaches, workers' posts and calls.
#include "platform/win/messages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/win/modalLoop.h"
#include "platform/win/promisedPosts.h"
#include "support/expectAssert.h"
#include "support/headlessFixture.h"

namespace zth::win::test {
namespace {

using MessagesTest = HeadlessTest;

// The frame of the windows in these tests whose place does not matter, 300 by 200.
const RECT kRect{100, 100, 400, 300};

TEST_F(MessagesTest, CreationAndDestructionReachTheWindowInOrder) {
    TestWindow owner(journal);
    TestWindow owned(journal);
    TestWindow child(journal);
    const HWND main = owner.create(L"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, kRect);
    const HWND popup = owned.create(L"popup", WS_POPUP, kRect, main);
    const HWND inner = child.create(L"", WS_CHILD, {0, 0, 10, 10}, main, 0, 5);
    ASSERT_TRUE(main && popup && inner);

    const std::vector<UINT> created = owner.messagesOf(main);
    const std::vector<UINT> expectedStart{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW};
    // Guards the iterator arithmetic below, which would run past the end of a shorter list. Only
    // the beginning is compared, so further messages may follow.
    ASSERT_GE(created.size(), expectedStart.size());
    EXPECT_EQ(std::vector<UINT>(created.begin(), created.begin() + expectedStart.size()), expectedStart);

    journal.clear();
    // Destroying the main window alone must take the owned popup and the child with it.
    ASSERT_TRUE(DestroyWindow(main));
    std::vector<std::pair<HWND, UINT>> ends;
    for (const JournalEntry& e : journal)
        if (e.message == WM_DESTROY || e.message == WM_NCDESTROY)
            ends.emplace_back(e.hwnd, e.message);
    // The owned window goes first; a parent hears WM_DESTROY before its child and WM_NCDESTROY after it.
    const std::vector<std::pair<HWND, UINT>> expected{
        {popup, WM_DESTROY}, {popup, WM_NCDESTROY}, {main, WM_DESTROY},
        {inner, WM_DESTROY}, {inner, WM_NCDESTROY}, {main, WM_NCDESTROY}};
    EXPECT_EQ(ends, expected);
    EXPECT_FALSE(IsWindow(main) || IsWindow(popup) || IsWindow(inner));
}

TEST_F(MessagesTest, CreationFailsWhenTheProcedureRefuses) {
    struct Case { UINT message; LRESULT answer; };
    // The two messages refuse in different ways: WM_NCCREATE with 0, WM_CREATE with -1. A 0 from
    // WM_CREATE would let the creation go on.
    const Case cases[] = {{WM_NCCREATE, 0}, {WM_CREATE, -1}};
    for (const Case& c : cases) {
        TestWindow window(journal, [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m == c.message)
                return c.answer;
            return std::nullopt;
        });
        // Without this the WM_NCDESTROY of the first case would satisfy the check of the second.
        journal.clear();
        EXPECT_EQ(window.create(L"refused", WS_POPUP, kRect), nullptr) << c.message;
        EXPECT_EQ(FindWindowW(nullptr, L"refused"), nullptr) << c.message;
        // Even a refused window hears WM_NCDESTROY, so a procedure can release there what it set
        // up at WM_NCCREATE.
        EXPECT_FALSE(entries(WM_NCDESTROY).empty()) << c.message;
    }
}

TEST_F(MessagesTest, PostedMessagesReachTheirWindowsInPostingOrderAfterSentOnes) {
    TestWindow procs(journal, [](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        // A result derived from wParam shows that the sender receives this procedure's own answer:
        // 4 gives 40.
        if (m >= WM_USER)
            return static_cast<LRESULT>(w * 10);
        return std::nullopt;
    });
    const HWND a = procs.create(L"a", WS_POPUP, kRect);
    const HWND b = procs.create(L"b", WS_POPUP, kRect);
    // Delivers what creation left in the queue before the journal is cleared, because the final
    // check compares the whole journal.
    backend->pumpUntilIdle();
    journal.clear();

    ASSERT_TRUE(PostMessageW(a, WM_USER + 1, 1, 0));
    ASSERT_TRUE(PostMessageW(b, WM_USER + 2, 2, 0));
    ASSERT_TRUE(PostMessageW(a, WM_USER + 3, 3, 0));
    // A sent message runs the procedure at once, ahead of the three posts still waiting, so it
    // stands first in the expected order.
    EXPECT_EQ(SendMessageW(b, WM_USER + 4, 4, 0), 40);
    ASSERT_EQ(backend->messages(WM_USER + 4).size(), 1u);
    EXPECT_FALSE(backend->messages(WM_USER + 4)[0].posted);
    // The handle names no window, so the post fails and must add nothing to the sequence below.
    EXPECT_FALSE(PostMessageW(reinterpret_cast<HWND>(0x12345), WM_USER, 0, 0));
    backend->pumpUntilIdle();

    std::vector<std::pair<HWND, UINT>> seen;
    for (const JournalEntry& e : journal)
        seen.emplace_back(e.hwnd, e.message);
    const std::vector<std::pair<HWND, UINT>> expected{
        {b, WM_USER + 4}, {a, WM_USER + 1}, {b, WM_USER + 2}, {a, WM_USER + 3}};
    EXPECT_EQ(seen, expected);
}

TEST_F(MessagesTest, APostFromAnotherThreadArrivesOnceAndFindsTheWindowByTitle) {
    TestWindow page(journal);
    const HWND packing = page.create(L"ApkPackPage", WS_POPUP, kRect);
    backend->pumpUntilIdle();

    std::atomic<bool> found{false};
    std::thread worker([&] {
        const HWND target = FindWindowW(nullptr, L"ApkPackPage");
        found = target == packing;
        PostMessageW(target, WM_PACKING_FINISHED, 0, 0);
    });
    // The pump runs while the worker is still at work; the second run after the join would bring a
    // duplicate to light.
    backend->pumpUntil([&] { return !entries(WM_PACKING_FINISHED).empty(); });
    worker.join();
    backend->pumpUntilIdle();

    EXPECT_TRUE(found);
    const auto arrived = entries(WM_PACKING_FINISHED);
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived[0].hwnd, packing);
    const auto recorded = backend->messages(WM_PACKING_FINISHED);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_TRUE(recorded[0].posted);
}

TEST_F(MessagesTest, ManyWorkersPostEachMessageExactlyOnce) {
    TestWindow page(journal);
    const HWND target = page.create(L"target", WS_POPUP, kRect);
    backend->pumpUntilIdle();
    journal.clear();
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([=] {
            // The numbers are unique across the workers: worker 3 with i 49 posts 3 * 50 + 49 =
            // 199, the last of 200.
            for (int i = 0; i < kEach; ++i)
                PostMessageW(target, WM_USER, static_cast<WPARAM>(t * kEach + i), 0);
        });
    backend->pumpUntil([&] { return entries(WM_USER).size() == kThreads * kEach; });
    for (auto& w : workers)
        w.join();
    // The loop above stops at 200 messages, so anything posted twice would still be queued and is
    // fetched here.
    backend->pumpUntilIdle();

    std::vector<int> seen(kThreads * kEach, 0);
    // The checked access throws on a number outside 0 to 199 instead of writing beyond the vector.
    for (const JournalEntry& e : entries(WM_USER))
        ++seen.at(e.wParam);
    // A lost message leaves a 0 and a doubled one a 2; either lowers the number of ones below 200.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), kThreads * kEach);
}

// Workers that promised posts: the run until idle waits for every one of them, whatever the
// workers' pace, also when a post comes just as a promise is kept while the queue looked empty.
TEST_F(MessagesTest, TheRunUntilIdleHandlesThePostOfEveryPromise) {
    TestWindow page(journal);
    const HWND target = page.create(L"target", WS_POPUP, kRect);
    backend->pumpUntilIdle();
    for (const int pauseMs : {0, 1, 15}) {
        journal.clear();
        constexpr int kPosts = 24;
        std::vector<std::thread> workers;
        for (int i = 0; i < kPosts; ++i) {
            // Promised here, before the thread starts. Promised inside the worker, it could come
            // too late, with the pump finding an empty queue and no promise open.
            PromisePost();
            workers.emplace_back([=] {
                // Spreads the posts over three moments: at a pause of 15 they come after 0, 15 and
                // 30 ms.
                std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs * (i % 3)));
                PostMessageW(target, WM_USER, static_cast<WPARAM>(i), 0);
                // The promise is kept only after the post. The other way round, the count could
                // reach zero while the message was not yet queued.
                PostKept();
            });
        }
        backend->pumpUntilIdle();
        // Checked before the workers are joined, so it is the pump's own waiting that brought all
        // the posts.
        EXPECT_EQ(entries(WM_USER).size(), static_cast<std::size_t>(kPosts)) << "pause " << pauseMs;
        EXPECT_EQ(PromisedPosts(), 0u);
        for (auto& worker : workers)
            worker.join();
    }
}

TEST_F(MessagesTest, AWorkersCallOntoTheUiThreadReturnsItsAnswer) {
    TestWindow page(journal, [](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_USER + 7)
            return static_cast<LRESULT>(w + 1);
        return std::nullopt;
    });
    const HWND target = page.create(L"asked", WS_POPUP, kRect);
    const std::thread::id uiThread = std::this_thread::get_id();

    std::atomic<bool> done{false};
    bool ranOnUiThread = false;
    int answer = 0;
    LRESULT sent = 0;
    std::thread worker([&] {
        // The function writes to locals by reference, which requires that the call returns only
        // after it has run.
        RunOnUiThread([&] {
            ranOnUiThread = std::this_thread::get_id() == uiThread;
            answer = 42;
        });
        sent = SendMessageW(target, WM_USER + 7, 99, 0);
        done = true;
        // WM_NULL does nothing in the window; it only gives the pump something to wake for after
        // the flag is set.
        PostMessageW(target, WM_NULL, 0, 0);
    });
    // The pump must come before the join: this thread has to serve both calls, and joining first
    // would leave each thread waiting for the other.
    backend->pumpUntil([&] { return done.load(); });
    worker.join();

    EXPECT_TRUE(ranOnUiThread);
    EXPECT_EQ(answer, 42);
    EXPECT_EQ(sent, 100);
}

// A worker that ends without posting anything still ends the wait: the condition is watched.
TEST_F(MessagesTest, PumpUntilSeesAConditionThatAQuietWorkerFulfils) {
    std::atomic<bool> asked{false};
    std::atomic<bool> done{false};
    // The worker finishes only once the pump has looked at the condition and found it unmet.
    std::thread worker([&] {
        while (!asked.load())
            std::this_thread::yield();
        done = true;
    });
    // Looking at the condition is itself what lets the worker go on. Nothing is posted afterwards,
    // so a pump that slept until the next message would never return.
    backend->pumpUntil([&] {
        asked = true;
        return done.load();
    });
    worker.join();
    EXPECT_TRUE(done.load());
}

TEST_F(MessagesTest, QuitEndsTheMessageLoopAfterThePostedMessages) {
    TestWindow page(journal);
    const HWND target = page.create(L"loop", WS_POPUP, kRect);
    backend->pumpUntilIdle();
    journal.clear();
    // The quit is asked for first but handed out last: it waits until the queue is empty, so the
    // message posted after it is still dispatched.
    PostQuitMessage(3);
    PostMessageW(target, WM_USER, 1, 0);
    MSG message;
    int dispatched = 0;
    while (GetMessageW(&message, nullptr, 0, 0)) {
        DispatchMessageW(&message);
        ++dispatched;
    }
    // GetMessageW fills in the message even when it returns zero, so the WM_QUIT with its exit
    // code 3 can be read after the loop.
    EXPECT_EQ(message.message, WM_QUIT);
    EXPECT_EQ(message.wParam, 3u);
    EXPECT_EQ(dispatched, 1);
    EXPECT_EQ(entries(WM_USER).size(), 1u);
}

TEST_F(MessagesTest, AMessageLoopToldToWaitTakesWorkersPostsUntilTheirQuit) {
    TestWindow page(journal);
    const HWND target = page.create(L"loop", WS_POPUP, kRect);
    backend->pumpUntilIdle();
    // Otherwise an empty queue would end the loop, perhaps before the worker's first post.
    backend->setWaitWhenIdle(true);
    std::thread worker([target] {
        for (int i = 0; i < 3; ++i)
            PostMessageW(target, WM_USER, static_cast<WPARAM>(i), 0);
        // Called on the worker, yet it has to end the loop of the thread below, and only after the
        // three posts before it.
        PostQuitMessage(0);
    });
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0))
        DispatchMessageW(&message);
    worker.join();
    std::vector<WPARAM> arrived;
    for (const JournalEntry& e : entries(WM_USER))
        arrived.push_back(e.wParam);
    EXPECT_EQ(arrived, (std::vector<WPARAM>{0, 1, 2}));
}

TEST_F(MessagesTest, AnIdleLoopWithNothingToComeIsReportedAndEnds) {
    // Collects the assertion that the idle loop raises, so that the test can examine its text.
    zth::test::AssertCollector collector;
    MSG message;
    // Nothing is queued and waiting is not switched on, so the call reports this and returns zero
    // instead of blocking for good.
    EXPECT_FALSE(GetMessageW(&message, nullptr, 0, 0));
    ASSERT_EQ(collector.expressions().size(), 1u);
    EXPECT_NE(collector.expressions()[0].find("idle"), std::string::npos);
}

TEST_F(MessagesTest, MessagePosIsTheSignedPointerPositionOfTheMessage) {
    DWORD pos = 0;
    TestWindow page(journal, [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_LBUTTONDOWN)
            pos = GetMessagePos();
        return std::nullopt;
    });
    // A window reaching left of the screen, so the pointer's x is negative.
    const HWND target = page.create(L"left", WS_POPUP | WS_VISIBLE, {-300, 50, 100, 250});
    backend->click(target, 20, 30);
    // Window origin (-300, 50) plus (20, 30) gives (-280, 80). Read without its sign, the x would
    // come out as 65256.
    EXPECT_EQ(GET_X_LPARAM(static_cast<LPARAM>(pos)), -280);
    EXPECT_EQ(GET_Y_LPARAM(static_cast<LPARAM>(pos)), 80);
}

}  // namespace
}  // namespace zth::win::test
