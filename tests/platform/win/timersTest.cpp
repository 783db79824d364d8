// Window timers on the headless clock: when they fire, in which order, and when they stop.
#include "platform/win/timers.h"

#include <gtest/gtest.h>

#include "platform/win/messages.h"
#include "support/headlessFixture.h"

namespace zth::win::test {
namespace {

using TimersTest = HeadlessTest;

// Runs window timers on the backend's virtual clock and compares when and in which order they
// fire. A handler on the test window records WM_TIMER messages while advanceClock moves the time,
// so no test waits for real time. Times are compared with the clock's reading at the start,
// because the clock is not assumed to stand at zero.
struct Fired {
    UINT_PTR id;
    DWORD at;
    bool operator==(const Fired&) const = default;
};

TEST_F(TimersTest, TimersFireAtTheirVirtualTimesInOrder) {
    struct Timer { UINT_PTR id; UINT period; };
    struct Case {
        const char* name;
        std::vector<Timer> timers;
        std::uint64_t advance;
        std::vector<Fired> expected;
    };
    // With equal due times the timer started first fires first: at 200 both 9 and 3 are due and 9
    // comes before 3, although 3 has the lower id. A period of 0 is raised to 10, so 30 ms give
    // ticks at 10, 20 and 30.
    const Case cases[] = {
        {"two periods", {{1, 300}, {2, 500}}, 1000, {{1, 300}, {2, 500}, {1, 600}, {1, 900}, {2, 1000}}},
        {"same due time: start order", {{9, 200}, {3, 100}}, 200, {{3, 100}, {9, 200}, {3, 200}}},
        {"not yet due", {{1, 1500}}, 1499, {}},
        {"auto-close box", {{235, 1500}}, 1500, {{235, 1500}}},
        {"below the minimum period", {{4, 0}}, 30, {{4, 10}, {4, 20}, {4, 30}}},
    };
    for (const Case& c : cases) {
        TestWindow window(journal);
        const HWND hwnd = window.create(L"timers", WS_POPUP, {0, 0, 10, 10});
        backend->pumpUntilIdle();
        const std::uint64_t start = backend->clock().tickCount();
        std::vector<Fired> times;
        window.setHandler([&](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
            if (m == WM_TIMER)
                times.push_back({w, static_cast<DWORD>(backend->clock().tickCount() - start)});
            return std::nullopt;
        });
        for (const Timer& t : c.timers)
            ASSERT_EQ(SetTimer(hwnd, t.id, t.period, nullptr), t.id) << c.name;
        backend->advanceClock(c.advance);
        EXPECT_EQ(times, c.expected) << c.name;
        // The clock ends exactly at the requested time, also where no timer fires there, as with
        // 1499.
        EXPECT_EQ(backend->clock().tickCount() - start, c.advance) << c.name;
    }
}

TEST_F(TimersTest, KillTimerStopsItEvenFromItsOwnHandler) {
    std::vector<UINT_PTR> fired;
    TestWindow window(journal);
    const HWND hwnd = window.create(L"timers", WS_POPUP, {0, 0, 10, 10});
    window.setHandler([&](HWND h, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_TIMER) {
            fired.push_back(w);
            // Killed during its second tick at 200 ms, so the remaining 4800 ms must add nothing.
            if (w == 1 && fired.size() == 2) {
                EXPECT_TRUE(KillTimer(h, 1));
            }
        }
        return std::nullopt;
    });
    SetTimer(hwnd, 1, 100, nullptr);
    SetTimer(hwnd, 2, 1000, nullptr);
    EXPECT_TRUE(KillTimer(hwnd, 2));
    EXPECT_FALSE(KillTimer(hwnd, 2));
    backend->advanceClock(5000);
    EXPECT_EQ(fired, (std::vector<UINT_PTR>{1, 1}));
}

TEST_F(TimersTest, SettingATimerAgainRestartsItsPeriod) {
    std::vector<std::uint64_t> at;
    TestWindow window(journal);
    const HWND hwnd = window.create(L"timers", WS_POPUP, {0, 0, 10, 10});
    window.setHandler([&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_TIMER)
            at.push_back(backend->clock().tickCount());
        return std::nullopt;
    });
    const std::uint64_t start = backend->clock().tickCount();
    SetTimer(hwnd, 15, 100, nullptr);
    backend->advanceClock(80);
    SetTimer(hwnd, 15, 100, nullptr);
    backend->advanceClock(150);
    // Set again at 80, the timer is due at 180; the first setting would have fired at 100. The
    // clock stops at 230, before the next tick at 280.
    EXPECT_EQ(at, (std::vector<std::uint64_t>{start + 180}));
}

TEST_F(TimersTest, ADestroyedWindowsTimersAreGone) {
    TestWindow window(journal);
    const HWND hwnd = window.create(L"timers", WS_POPUP, {0, 0, 10, 10});
    SetTimer(hwnd, 1, 100, nullptr);
    DestroyWindow(hwnd);
    EXPECT_FALSE(NextTimerDue().has_value());
    // A timer can't be set on a destroyed window: 0 means failure.
    EXPECT_EQ(SetTimer(hwnd, 1, 100, nullptr), 0u);
}

TEST_F(TimersTest, TheClockIsTheProgramsTickCount) {
    const DWORD before = GetTickCount();
    backend->advanceClock(120000);
    // The subtraction is unsigned, so it holds even if the tick count wraps in between.
    EXPECT_EQ(GetTickCount() - before, 120000u);
}

}  // namespace
}  // namespace zth::win::test
