// Placement: maximising, minimising and restoring, z-order, regions, metrics and monitors.
#include "platform/win/windowPlacement.h"

#include <gtest/gtest.h>

#include "platform/win/focusCapture.h"
#include "platform/win/gdi.h"
#include "platform/win/messages.h"
#include "platform/win/screen.h"
#include "support/headlessFixture.h"

namespace zth::win::test {
namespace {

using WindowPlacementTest = HeadlessTest;

// Checks where windows stand and what they are told when they are maximised, minimised, moved,
// stacked, clipped, activated or placed on monitors. The tests change a window through the Windows
// calls and read the result back from queries such as GetWindowRect and WindowFromPoint, and from
// the messages in the journal. Creating a window is journaled too, so the journal is cleared where
// those messages would be counted. The screen comes from the backend, through setMonitors,
// setFullScreenClientSize and setDpi.
RECT windowRect(HWND hwnd) {
    RECT rect;
    GetWindowRect(hwnd, &rect);
    return rect;
}

// The wParam of WM_SIZE says what kind of sizing it was, such as SIZE_MAXIMIZED, and so tells the
// placements apart in order.
std::vector<WPARAM> sizeKinds(const std::vector<JournalEntry>& sizes) {
    std::vector<WPARAM> kinds;
    for (const JournalEntry& e : sizes)
        kinds.push_back(e.wParam);
    return kinds;
}

TEST_F(WindowPlacementTest, MaximiseMinimiseAndRestoreKeepTheirPlacements) {
    TestWindow windows(journal);
    const HWND main = windows.create(L"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 1380, 875});
    journal.clear();

    ShowWindow(main, SW_MAXIMIZE);
    EXPECT_TRUE(IsZoomed(main));
    EXPECT_EQ(windowRect(main), (RECT{0, 0, 1920, 1040}));
    ShowWindow(main, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(main));
    EXPECT_FALSE(IsZoomed(main));
    // A minimised window is parked off screen: its right and bottom edges lie left of and above
    // the origin.
    const RECT minimized = windowRect(main);
    EXPECT_LT(minimized.right, 0);
    EXPECT_LT(minimized.bottom, 0);
    // Restoring a minimised window brings back the maximised one it was.
    ShowWindow(main, SW_RESTORE);
    EXPECT_TRUE(IsZoomed(main));
    EXPECT_EQ(windowRect(main), (RECT{0, 0, 1920, 1040}));
    // The second restore leaves the maximised state for the rectangle from before it, so both
    // placements had to be remembered.
    ShowWindow(main, SW_RESTORE);
    EXPECT_FALSE(IsZoomed(main));
    EXPECT_EQ(windowRect(main), (RECT{100, 100, 1380, 875}));

    EXPECT_EQ(sizeKinds(entries(WM_SIZE)),
              (std::vector<WPARAM>{SIZE_MAXIMIZED, SIZE_MINIMIZED, SIZE_MAXIMIZED, SIZE_RESTORED}));
    // The lParam of WM_SIZE holds the client width in the low word and the height in the high
    // word; here they equal the whole window's 1920 by 1040.
    const auto maximizedSize = entries(WM_SIZE)[0].lParam;
    EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(maximizedSize)), 1920);
    EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(maximizedSize)), 1040);
}

TEST_F(WindowPlacementTest, TheMaximisedPlacementComesFromGetMinMaxInfo) {
    // The work area starts at y = 30, so the default offered to the window is 768 - 30 = 738 high.
    backend->setMonitors({{{0, 0, 1366, 768}, {0, 30, 1366, 768}, true}});
    TestWindow windows(journal, [](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_GETMINMAXINFO) {
            auto* info = reinterpret_cast<MINMAXINFO*>(l);
            EXPECT_EQ(info->ptMaxPosition, (POINT{0, 30}));
            EXPECT_EQ(info->ptMaxSize, (POINT{1366, 738}));
            info->ptMaxPosition = {10, 40};
            info->ptMaxSize = {1000, 700};
            // The structure is changed in place through lParam, and the 0 marks the message as
            // handled.
            return 0;
        }
        return std::nullopt;
    });
    const HWND main = windows.create(L"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 600, 500});
    ShowWindow(main, SW_MAXIMIZE);
    // The rectangle is the handler's position plus its size: 10 + 1000 = 1010 and 40 + 700 = 740.
    EXPECT_EQ(windowRect(main), (RECT{10, 40, 1010, 740}));
}

TEST_F(WindowPlacementTest, SystemCommandsAndCloseTakeTheirDefaultCourse) {
    TestWindow windows(journal);
    struct Case {
        WPARAM command;
        bool zoomed;
        bool iconic;
        bool exists;
    };
    // The rows are run in order on one window, each starting from the state the row before left;
    // SC_CLOSE comes last because it destroys the window.
    const Case cases[] = {
        {SC_MAXIMIZE, true, false, true},
        {SC_RESTORE, false, false, true},
        {SC_MINIMIZE, false, true, true},
        {SC_RESTORE, false, false, true},
        {SC_CLOSE, false, false, false},
    };
    const HWND main = windows.create(L"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 600, 500});
    for (const Case& c : cases) {
        SendMessageW(main, WM_SYSCOMMAND, c.command, 0);
        EXPECT_EQ(IsZoomed(main), c.zoomed) << c.command;
        EXPECT_EQ(IsIconic(main), c.iconic) << c.command;
        EXPECT_EQ(IsWindow(main), c.exists) << c.command;
    }
    // SC_CLOSE goes through WM_CLOSE, whose default handling destroys the window.
    EXPECT_EQ(entries(WM_CLOSE).size(), 1u);
}

TEST_F(WindowPlacementTest, MoveSizeAndFrameChangesAreReported) {
    TestWindow windows(journal, [](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_NCCALCSIZE) {
            // A two-pixel frame around the client area.
            auto* rect = reinterpret_cast<RECT*>(l);
            *rect = {rect->left + 2, rect->top + 2, rect->right - 2, rect->bottom - 2};
            return 0;
        }
        return std::nullopt;
    });
    const HWND hwnd = windows.create(L"framed", WS_POPUP | WS_VISIBLE, {100, 100, 300, 200});
    RECT client;
    GetClientRect(hwnd, &client);
    // Two pixels off each side of 200 by 100 leave 196 by 96.
    EXPECT_EQ(client, (RECT{0, 0, 196, 96}));
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    EXPECT_EQ(origin, (POINT{102, 102}));

    journal.clear();
    SetWindowPos(hwnd, nullptr, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_TRUE(entries(WM_SIZE).empty());
    ASSERT_EQ(entries(WM_MOVE).size(), 1u);
    // WM_MOVE reports the client origin, not the window's: 50 + 2 = 52.
    EXPECT_EQ(GET_X_LPARAM(entries(WM_MOVE)[0].lParam), 52);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    // Nothing moved or changed size here, yet SWP_FRAMECHANGED asks for the frame anew; the pure
    // move before it did not, or the count would be 2.
    EXPECT_EQ(entries(WM_NCCALCSIZE).size(), 1u);
    MoveWindow(hwnd, 50, 60, 400, 300, true);
    ASSERT_EQ(entries(WM_SIZE).size(), 1u);
    EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(entries(WM_SIZE)[0].lParam)), 396);
    // The drawing surface follows the client width, 400 - 4, rather than the window width.
    EXPECT_EQ(cairo_image_surface_get_width(GetWindowSurface(hwnd)), 396);
}

TEST_F(WindowPlacementTest, TopmostWindowsStayAboveTheOthers) {
    TestWindow windows(journal);
    const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {0, 0, 500, 500});
    const HWND menu = windows.create(L"menu", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100}, main);
    SetWindowPos(menu, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    const HWND later = windows.create(L"later", WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
    EXPECT_EQ(WindowFromPoint({50, 50}), menu);
    // This point lies outside the 100 by 100 menu but inside later, which is above main.
    EXPECT_EQ(WindowFromPoint({150, 150}), later);
    // The raise of a dialog: topmost, then not topmost, stays on top of the ordinary windows.
    SetWindowPos(menu, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(WindowFromPoint({50, 50}), menu);
    EXPECT_EQ(GetWindowLongPtrW(menu, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    SetWindowPos(menu, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(WindowFromPoint({50, 50}), later);
    ShowWindow(later, SW_HIDE);
    // With later hidden, main is found and not menu, so HWND_BOTTOM did put menu below its own
    // owner.
    EXPECT_EQ(WindowFromPoint({50, 50}), main);
}

TEST_F(WindowPlacementTest, TheMouseFallsThroughLayeredTransparentWindows) {
    TestWindow windows(journal);
    const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {0, 0, 500, 500});
    struct Case { DWORD exStyle; bool passesThrough; };
    const Case cases[] = {
        {WS_EX_LAYERED | WS_EX_TRANSPARENT, true},
        {WS_EX_LAYERED, false},
        {WS_EX_TRANSPARENT, false},
        {0, false},
    };
    for (const Case& c : cases) {
        const HWND over = windows.create(L"over", WS_POPUP | WS_VISIBLE, {0, 0, 200, 200}, main, c.exStyle);
        EXPECT_EQ(WindowFromPoint({50, 50}), c.passesThrough ? main : over) << c.exStyle;
        DestroyWindow(over);
    }
}

TEST_F(WindowPlacementTest, ARoundedRegionCutsTheCornersOffTheWindow) {
    TestWindow windows(journal);
    const HWND hwnd = windows.create(L"rounded", WS_POPUP | WS_VISIBLE, {100, 100, 300, 200});
    // As the main window builds it: the window rectangle at (0, 0), right and bottom plus 1.
    ASSERT_NE(SetWindowRgn(hwnd, CreateRoundRectRgn(0, 0, 201, 101, 20, 20), true), 0);
    struct Case {
        POINT screen;
        bool inside;
    };
    // The points are screen coordinates, and the window covers x 100 to 299 and y 100 to 199. The
    // corners are cut off while the middles of the edges remain, up to the last column, 299.
    const Case cases[] = {
        {{100, 100}, false}, {{299, 199}, false}, {{299, 100}, false},
        {{110, 110}, true},  {{200, 100}, true},  {{100, 150}, true},  {{299, 150}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowFromPoint(c.screen) == hwnd, c.inside) << c.screen.x << "," << c.screen.y;
    const HRGN copy = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetWindowRgn(hwnd, copy), COMPLEXREGION);
    EXPECT_TRUE(PtInRegion(copy, 100, 50));
    EXPECT_FALSE(PtInRegion(copy, 0, 0));
    // The copy belongs to the test and is deleted here; the region handed to SetWindowRgn belongs
    // to the system from then on.
    DeleteObject(copy);
}

TEST_F(WindowPlacementTest, MetricsAndMonitorsAreTheBackendsScreen) {
    struct Case {
        SIZE fullScreen;
    };
    const Case cases[] = {{{1366, 728}}, {{1024, 768}}, {{800, 600}}};
    for (const Case& c : cases) {
        backend->setFullScreenClientSize(c.fullScreen);
        EXPECT_EQ(GetSystemMetrics(SM_CXFULLSCREEN), c.fullScreen.cx);
        EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), c.fullScreen.cy);
    }
    backend->setMonitors({{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true},
                          {{1920, 0, 3200, 1024}, {1920, 24, 3200, 1024}, false}});
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
    TestWindow windows(journal);
    const HWND right = windows.create(L"right", WS_POPUP, {2000, 100, 2400, 400});
    const HWND straddling = windows.create(L"both", WS_POPUP, {1800, 100, 2300, 400});
    const HWND away = windows.create(L"away", WS_POPUP, {5000, 100, 5100, 200});
    MONITORINFO info;
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(right, MONITOR_DEFAULTTONEAREST), &info));
    EXPECT_EQ(info.rcWork, (RECT{1920, 24, 3200, 1024}));
    EXPECT_EQ(info.dwFlags, 0u);
    // From x 1800 to 2300 the window has 120 pixels on the first monitor and 380 on the second, so
    // the larger share decides.
    EXPECT_EQ(MonitorFromWindow(straddling, MONITOR_DEFAULTTONULL), MonitorFromWindow(right, MONITOR_DEFAULTTONULL));
    EXPECT_EQ(MonitorFromWindow(away, MONITOR_DEFAULTTONULL), nullptr);
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(away, MONITOR_DEFAULTTOPRIMARY), &info));
    EXPECT_EQ(info.dwFlags, MONITORINFOF_PRIMARY);
    // The window's left edge at 5000 is 1800 past the second monitor's right edge at 3200 and 3080
    // past the first one's at 1920.
    EXPECT_EQ(MonitorFromWindow(away, MONITOR_DEFAULTTONEAREST), MonitorFromWindow(right, MONITOR_DEFAULTTONULL));
    backend->setDpi(120);
    const HDC dc = GetDC(right);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 120);
    ReleaseDC(right, dc);
}

TEST_F(WindowPlacementTest, ActivationAndFocusMoveWithTheirMessages) {
    TestWindow windows(journal);
    const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {0, 0, 500, 500});
    const HWND field = windows.create(L"", WS_CHILD | WS_VISIBLE, {0, 0, 50, 20}, main, 0, 1);
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), main);
    const HWND dialog = windows.create(L"dialog", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100}, main);
    EXPECT_EQ(GetActiveWindow(), dialog);
    ASSERT_FALSE(entries(WM_NCACTIVATE).empty());
    journal.clear();
    // The focus goes to a child of main while dialog is active, so main has to be activated first;
    // the journal must show both steps in order.
    SetFocus(field);
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), field);
    std::vector<std::pair<HWND, UINT>> order;
    for (const JournalEntry& e : journal)
        if (e.message == WM_NCACTIVATE || e.message == WM_KILLFOCUS || e.message == WM_SETFOCUS)
            order.emplace_back(e.hwnd, e.message);
    const std::vector<std::pair<HWND, UINT>> expected{
        {dialog, WM_NCACTIVATE}, {main, WM_NCACTIVATE}, {dialog, WM_KILLFOCUS}, {field, WM_SETFOCUS}};
    EXPECT_EQ(order, expected);
    EnableWindow(main, false);
    EXPECT_EQ(GetFocus(), nullptr);
    // A null result could also mean that no window had the focus before, so the next line checks
    // that field did not get it.
    EXPECT_EQ(SetFocus(field), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
}

}  // namespace
}  // namespace zth::win::test
