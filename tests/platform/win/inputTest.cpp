// Injected input: hit testing, caption drags, capture, keys and text, dropped files, leaving and
// deactivation.
#include "platform/win/input.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/sys/utf.h"
#include "platform/win/cursors.h"
#include "platform/win/focusCapture.h"
#include "platform/win/messages.h"
#include "platform/win/shellDrop.h"
#include "platform/win/windowPlacement.h"
#include "support/headlessFixture.h"

namespace zth::win::test {
namespace {

using InputTest = HeadlessTest;

// A frameless window whose top 32 pixels drag it, except over a button at x 200 to 260.
std::optional<LRESULT> captionHitTest(HWND hwnd, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_NCHITTEST)
        return std::nullopt;
    // The signed extraction matters because a point left of or above the primary screen is
    // negative; a plain LOWORD would turn -5 into 65531.
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // WM_NCHITTEST carries a screen point, so it is converted before it is compared with the band.
    // For a window at (100, 100), screen point (150, 131) becomes (50, 31), still inside the band.
    ScreenToClient(hwnd, &point);
    // The button's range is half open: x 200 belongs to it, x 260 drags again.
    const bool overButton = point.x >= 200 && point.x < 260;
    return point.y < 32 && !overButton ? HTCAPTION : HTCLIENT;
}

// Each case makes the same press, move by (50, 20) and release, so the starting point alone
// decides between a drag and an ordinary client click.
TEST_F(InputTest, TheTopBandDragsTheWindowExceptOverAButton) {
    struct Case {
        const char* name;
        int x;
        int y;
        bool drags;
    };
    const Case cases[] = {
        {"y 31", 50, 31, true},
        {"y 32", 50, 32, false},
        {"button at y 10", 210, 10, false},
    };
    for (const Case& c : cases) {
        // A fresh window for each case, because a drag leaves the window moved and the next case
        // expects it at its starting place.
        TestWindow windows(journal, captionHitTest);
        const HWND hwnd = windows.create(L"main", WS_POPUP | WS_VISIBLE, {100, 100, 500, 400});
        // Drops the messages of creation, so that the counts below cover the gesture alone.
        journal.clear();
        backend->mouseDown(hwnd, c.x, c.y);
        backend->mouseMove(hwnd, c.x + 50, c.y + 20);
        backend->mouseUp(hwnd, c.x + 50, c.y + 20);
        RECT rect;
        GetWindowRect(hwnd, &rect);
        // A drag shifts both corners by (50, 20) and keeps the size: {100, 100, 500, 400} becomes
        // {150, 120, 550, 420}, still 400 by 300.
        const RECT expected = c.drags ? RECT{150, 120, 550, 420} : RECT{100, 100, 500, 400};
        EXPECT_EQ(rect, expected) << c.name;
        // A press on the caption is a non-client press, so the window must see no WM_LBUTTONDOWN
        // for it. The end of the move loop stands in its place.
        EXPECT_EQ(entries(WM_LBUTTONDOWN).size(), c.drags ? 0u : 1u) << c.name;
        EXPECT_EQ(entries(WM_EXITSIZEMOVE).size(), c.drags ? 1u : 0u) << c.name;
    }
}

// A maximised window fills the work area: a drag of its caption leaves it where it is, and so
// does a drag of an edge, which a hit test may report at its border.
TEST_F(InputTest, ADragOnAMaximisedWindowsCaptionOrEdgeLeavesItInPlace) {
    // One code that would move the window, one that would size a single side and one that would
    // size two sides at once.
    const LRESULT hits[] = {HTCAPTION, HTLEFT, HTBOTTOMRIGHT};
    for (const LRESULT hit : hits) {
        // The handler gives the same code for every point, so the place of the press has no
        // influence on the result.
        TestWindow windows(journal, [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            return m == WM_NCHITTEST ? std::optional<LRESULT>(hit) : std::nullopt;
        });
        const HWND hwnd = windows.create(L"main", WS_POPUP | WS_VISIBLE | WS_MAXIMIZEBOX, {100, 100, 500, 400});
        ShowWindow(hwnd, SW_MAXIMIZE);
        RECT maximised;
        // The rectangle is read back instead of written out, which keeps this test independent of
        // the size of the work area.
        GetWindowRect(hwnd, &maximised);
        journal.clear();
        backend->mouseDown(hwnd, 50, 10);
        // On a restored window this move of (-10, -6) would shift or resize the frame, so an
        // unchanged rectangle shows that the drag was ignored.
        backend->mouseMove(hwnd, 40, 4);
        backend->mouseUp(hwnd, 40, 4);
        RECT rect;
        GetWindowRect(hwnd, &rect);
        EXPECT_EQ(rect, maximised) << "hit " << hit;
        EXPECT_TRUE(IsZoomed(hwnd)) << "hit " << hit;
        // The move loop must not even begin: a window told WM_ENTERSIZEMOVE could prepare for a
        // change that never comes.
        EXPECT_TRUE(entries(WM_ENTERSIZEMOVE).empty()) << "hit " << hit;
    }
}

// The double click reaches the window as a WM_SYSCOMMAND asking for SC_MAXIMIZE. A procedure that
// answers it keeps the default handling from maximising, and without WS_MAXIMIZEBOX the window
// stays as it is anyway.
TEST_F(InputTest, ADoubleClickOnTheCaptionMaximisesUnlessTheWindowRefuses) {
    struct Case {
        const char* name;
        DWORD style;
        bool refuseMaximize;
        bool maximized;
    };
    const Case cases[] = {
        {"main window", WS_POPUP | WS_VISIBLE | WS_MAXIMIZEBOX, false, true},
        {"dialog swallowing SC_MAXIMIZE", WS_POPUP | WS_VISIBLE | WS_MAXIMIZEBOX, true, false},
        {"no maximise box", WS_POPUP | WS_VISIBLE, false, false},
    };
    for (const Case& c : cases) {
        TestWindow windows(journal, [&](HWND h, UINT m, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
            // The low four bits of a WM_SYSCOMMAND wParam are for the system's own use and must be
            // masked off before comparing. A double click on a caption can arrive as 0xF032, which
            // the mask turns into SC_MAXIMIZE, 0xF030.
            if (m == WM_SYSCOMMAND && (w & 0xFFF0) == SC_MAXIMIZE && c.refuseMaximize)
                return 0;
            // Other messages still need the hit test, since without HTCAPTION at (50, 10) the
            // double click would be a client one and no case could maximise.
            return captionHitTest(h, m, w, l);
        });
        const HWND hwnd = windows.create(L"main", c.style, {100, 100, 500, 400});
        backend->doubleClick(hwnd, 50, 10);
        EXPECT_EQ(IsZoomed(hwnd), c.maximized) << c.name;
        RECT rect;
        GetWindowRect(hwnd, &rect);
        // Maximising fills the work area of 1920 by 1040; a refusal must leave the frame exactly
        // as created.
        const RECT expected = c.maximized ? RECT{0, 0, 1920, 1040} : RECT{100, 100, 500, 400};
        EXPECT_EQ(rect, expected) << c.name;
    }
}

TEST_F(InputTest, TheCaptureHolderGetsPressesAnywhere) {
    TestWindow windows(journal);
    const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {0, 0, 800, 600});
    const HWND menu = windows.create(L"menu", WS_POPUP | WS_VISIBLE, {100, 100, 200, 207}, main, WS_EX_TOPMOST);
    // From here on the menu holds the capture, so both presses below reach it although they are
    // aimed at the main window.
    SetCapture(menu);
    // The main window sits at the screen's origin, so this is screen point (10, 20). Seen from the
    // menu at (100, 100) it is (-90, -80), outside the menu and negative.
    backend->mouseDown(main, 10, 20, MouseButton::Right);
    backend->click(main, 150, 150);
    // An assertion that stops the test, because the lines after it index the first entry.
    ASSERT_EQ(entries(WM_RBUTTONDOWN).size(), 1u);
    EXPECT_EQ(entries(WM_RBUTTONDOWN)[0].hwnd, menu);
    EXPECT_EQ(GET_X_LPARAM(entries(WM_RBUTTONDOWN)[0].lParam), -90);
    EXPECT_EQ(GET_Y_LPARAM(entries(WM_RBUTTONDOWN)[0].lParam), -80);
    ASSERT_EQ(entries(WM_LBUTTONDOWN).size(), 1u);
    EXPECT_EQ(entries(WM_LBUTTONDOWN)[0].hwnd, menu);
    // Screen x 150 less the menu's left edge at 100 gives 50.
    EXPECT_EQ(GET_X_LPARAM(entries(WM_LBUTTONDOWN)[0].lParam), 50);

    // Giving up the capture tells the window that held it once, and from then on the position of
    // the pointer decides again who gets a press.
    ReleaseCapture();
    ASSERT_EQ(entries(WM_CAPTURECHANGED).size(), 1u);
    backend->click(main, 10, 20);
    // The journal was not cleared and still holds the press that went to the menu, so the last
    // entry is the one to look at.
    EXPECT_EQ(entries(WM_LBUTTONDOWN).back().hwnd, main);
}

TEST_F(InputTest, ClicksGoToTheTopmostWindowAndChildrenUnderThePoint) {
    TestWindow windows(journal);
    const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {0, 0, 800, 600});
    const HWND child = windows.create(L"", WS_CHILD | WS_VISIBLE, {10, 10, 110, 60}, main, 0, 3);
    // A disabled child is passed over in the hit test, so the press at (250, 20) inside it goes to
    // its parent, in the parent's own coordinates.
    const HWND disabled = windows.create(L"", WS_CHILD | WS_VISIBLE | WS_DISABLED, {200, 10, 300, 60}, main, 0, 4);
    // An owned window lies above its owner, so it wins where the two overlap.
    const HWND popup = windows.create(L"popup", WS_POPUP | WS_VISIBLE, {400, 400, 500, 500}, main);
    struct Case {
        int x;
        int y;
        HWND expected;
        POINT client;
    };
    // Client points are the screen point less the window's origin: (20, 20) is (10, 10) in the
    // child at (10, 10), and (450, 450) is (50, 50) in the popup at (400, 400).
    const Case cases[] = {
        {20, 20, child, {10, 10}},
        {250, 20, main, {250, 20}},
        {450, 450, popup, {50, 50}},
        {700, 20, main, {700, 20}},
    };
    for (const Case& c : cases) {
        journal.clear();
        // The click names the main window each time; that only fixes the coordinates, while the
        // hit test chooses the receiver.
        backend->click(main, c.x, c.y);
        const auto downs = entries(WM_LBUTTONDOWN);
        ASSERT_EQ(downs.size(), 1u) << c.x << "," << c.y;
        EXPECT_EQ(downs[0].hwnd, c.expected) << c.x << "," << c.y;
        EXPECT_EQ(GET_X_LPARAM(downs[0].lParam), c.client.x);
        EXPECT_EQ(GET_Y_LPARAM(downs[0].lParam), c.client.y);
    }
    // Shows that the press at (250, 20) went past a window that was still there, not one that had
    // gone.
    EXPECT_TRUE(IsWindow(disabled));
}

TEST_F(InputTest, KeysAndCommittedTextReachTheFocusWindow) {
    TestWindow windows(journal);
    const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {0, 0, 800, 600});
    const HWND field = windows.create(L"", WS_CHILD | WS_VISIBLE, {10, 10, 110, 40}, main, 0, 9);
    // Typing and keys below are addressed to the main window, but the focus decides who receives
    // them, so they must arrive at this child.
    SetFocus(field);
    backend->typeText(main, L"主题A");
    backend->key(main, VK_RETURN);
    std::wstring typed;
    // Each WM_CHAR carries one wchar_t, so appending them in journal order rebuilds the text and
    // would show a lost, doubled or swapped character.
    for (const JournalEntry& e : entries(WM_CHAR)) {
        EXPECT_EQ(e.hwnd, field);
        typed.push_back(static_cast<wchar_t>(e.wParam));
    }
    EXPECT_EQ(typed, L"主题A");
    // The one WM_KEYDOWN is Return's: committed text arrives as characters without key messages,
    // as it does from an input method.
    ASSERT_EQ(entries(WM_KEYDOWN).size(), 1u);
    EXPECT_EQ(entries(WM_KEYDOWN)[0].hwnd, field);
    EXPECT_EQ(entries(WM_KEYDOWN)[0].wParam, VK_RETURN);
    EXPECT_EQ(entries(WM_KEYUP).size(), 1u);
}

TEST_F(InputTest, KeysAreHeldFromTheirDownToTheirUpAndAllGoWhenTheProgramLosesTheUser) {
    TestWindow windows(journal);
    const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {0, 0, 800, 600});
    SetFocus(main);
    backend->keyDown(main, VK_SHIFT);
    backend->keyDown(main, VK_CONTROL);
    EXPECT_TRUE(IsKeyDown(VK_SHIFT));
    EXPECT_TRUE(IsKeyDown(VK_CONTROL));
    // Letting go of one key must leave the others held, so the state is kept for each key and not
    // as a whole.
    backend->keyUp(main, VK_SHIFT);
    EXPECT_FALSE(IsKeyDown(VK_SHIFT));
    EXPECT_TRUE(IsKeyDown(VK_CONTROL));
    // Control gets no key up of its own here. Its release would go to another program, so the
    // state has to be cleared now or the key would seem held on return.
    backend->deactivateApp();
    EXPECT_FALSE(IsKeyDown(VK_CONTROL));

    // A chord presses its keys in order and lets them go in reverse.
    backend->activateApp();
    // Removes the single key messages from above, so that the two lists hold the chord's keys
    // alone.
    journal.clear();
    backend->chord(main, {VK_CONTROL, VK_SHIFT, VK_END});
    std::vector<WPARAM> downs;
    for (const JournalEntry& e : entries(WM_KEYDOWN))
        downs.push_back(e.wParam);
    std::vector<WPARAM> ups;
    for (const JournalEntry& e : entries(WM_KEYUP))
        ups.push_back(e.wParam);
    EXPECT_EQ(downs, (std::vector<WPARAM>{VK_CONTROL, VK_SHIFT, VK_END}));
    EXPECT_EQ(ups, (std::vector<WPARAM>{VK_END, VK_SHIFT, VK_CONTROL}));
    // Control is the last key let go, so a chord that ended early would leave it held.
    EXPECT_FALSE(IsKeyDown(VK_CONTROL));
}

TEST_F(InputTest, TheCaretTellsTheInputMethodWhereTextIsTyped) {
    TestWindow windows(journal);
    const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {0, 0, 800, 600});
    const HWND field = windows.create(L"", WS_CHILD | WS_VISIBLE, {10, 10, 110, 40}, main, 0, 9);
    // The caret is 1 wide and 16 high; the size is given once here and the position separately.
    ASSERT_TRUE(CreateCaret(field, nullptr, 1, 16));
    ASSERT_TRUE(SetCaretPos(30, 4));
    EXPECT_EQ(backend->caretOwner(), field);
    // Position (30, 4) plus the size 1 by 16 gives right edge 31 and bottom edge 20, in the client
    // coordinates of the owner.
    EXPECT_EQ(backend->caretRect(), (RECT{30, 4, 31, 20}));
    POINT caret;
    ASSERT_TRUE(GetCaretPos(&caret));
    EXPECT_EQ(caret, (POINT{30, 4}));
    // The caret goes with the window that owns it, after which there is nothing to position and
    // SetCaretPos fails.
    DestroyWindow(field);
    EXPECT_EQ(backend->caretOwner(), nullptr);
    EXPECT_FALSE(SetCaretPos(1, 1));
}

TEST_F(InputTest, TheWheelCarriesItsDeltaAndScreenPoint) {
    TestWindow windows(journal);
    const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {100, 100, 800, 600});
    backend->wheel(main, 10, 20, -WHEEL_DELTA);
    const auto wheels = entries(WM_MOUSEWHEEL);
    ASSERT_EQ(wheels.size(), 1u);
    // The delta is a signed value in the high word of wParam: -120 is stored as 0xFF88, and the
    // macro restores the sign.
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheels[0].wParam), -WHEEL_DELTA);
    // Unlike button messages, WM_MOUSEWHEEL carries a screen point: (10, 20) in a window at (100,
    // 100) is (110, 120).
    EXPECT_EQ(GET_X_LPARAM(wheels[0].lParam), 110);
    EXPECT_EQ(GET_Y_LPARAM(wheels[0].lParam), 120);
}

TEST_F(InputTest, ADroppedFileListReachesWmDropFilesWithItsPoint) {
    std::vector<std::vector<std::wstring>> reads;
    std::vector<POINT> points;
    // Several handlers of one broadcast read the same drop, and each releases it.
    const auto readDrop = [&](HDROP drop) {
        std::vector<std::wstring> files;
        // The index 0xFFFFFFFF asks for the number of files instead of a name.
        const UINT count = DragQueryFileW(drop, 0xFFFFFFFFu, nullptr, 0);
        for (UINT i = 0; i < count; ++i) {
            // With no buffer the call returns the length of the name without its terminator, which
            // is exactly the length the string needs.
            std::wstring path(DragQueryFileW(drop, i, nullptr, 0), L'\0');
            // The size handed over counts the terminator, hence the extra one; with size() alone
            // the last character would be cut off. The terminator lands on the null that a
            // std::wstring keeps behind its text.
            DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size() + 1));
            files.push_back(path);
        }
        POINT point;
        DragQueryPoint(drop, &point);
        // Released after each reading. Since the handler below reads twice, the drop must survive
        // this call until the message has been handled.
        DragFinish(drop);
        reads.push_back(files);
        points.push_back(point);
    };
    HDROP seen = nullptr;
    TestWindow windows(journal, [&](HWND, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_DROPFILES) {
            // Keeps the handle beyond the message, so that the test can ask afterwards whether the
            // drop still exists.
            seen = reinterpret_cast<HDROP>(w);
            readDrop(seen);
            readDrop(seen);
            return 0;
        }
        return std::nullopt;
    });
    const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {100, 100, 800, 600}, nullptr, WS_EX_ACCEPTFILES);
    // The child does not accept files itself, so a drop on it goes up to its parent, which does.
    const HWND child = windows.create(L"", WS_CHILD | WS_VISIBLE, {10, 10, 110, 60}, main, 0, 1);
    const HWND other = windows.create(L"other", WS_POPUP | WS_VISIBLE, {900, 100, 1000, 200});
    const std::vector<std::wstring> paths{L"/tmp/壁纸.jpg", L"/tmp/b.png"};

    EXPECT_TRUE(backend->dropFiles(child, paths, 5, 6));
    ASSERT_EQ(entries(WM_DROPFILES).size(), 1u);
    EXPECT_EQ(entries(WM_DROPFILES)[0].hwnd, main);
    EXPECT_EQ(reads, (std::vector<std::vector<std::wstring>>{paths, paths}));
    ASSERT_EQ(points.size(), 2u);
    // The point is given in the receiving window's coordinates: (5, 6) in the child at (10, 10) is
    // (15, 16) in the main window.
    EXPECT_EQ(points[1], (POINT{15, 16}));
    // Once the message has been handled the drop is gone.
    EXPECT_EQ(DragQueryFileW(seen, 0xFFFFFFFFu, nullptr, 0), 0u);

    // Neither this window nor a parent accepts files, so the drop is refused and the count of
    // messages stays at one.
    EXPECT_FALSE(backend->dropFiles(other, paths, 5, 5));
    EXPECT_EQ(entries(WM_DROPFILES).size(), 1u);
}

// TME_HOVER: one WM_MOUSEHOVER at the resting pointer once the hover time has passed since the
// last move over the window; none after leaving it or withdrawing the request.
TEST_F(InputTest, AHoverRequestIsAnsweredOnceAfterThePointerRests) {
    struct Case {
        const char* name;
        // Runs after the request, with the pointer at (10, 10) of `main`.
        std::function<void(HeadlessBackend&, HWND main, HWND other)> meanwhile;
        // Milliseconds to advance the clock once the step in between is done.
        std::uint64_t wait;
        std::size_t hovers;
        // After waiting much longer still.
        std::size_t eventually;
    };
    const Case cases[] = {
        {"resting for the hover time", [](HeadlessBackend&, HWND, HWND) {}, MOUSE_HOVER_TIME, 1, 1},
        {"one millisecond short", [](HeadlessBackend&, HWND, HWND) {}, MOUSE_HOVER_TIME - 1, 0, 1},
        {"a move starts the wait anew",
         [](HeadlessBackend& b, HWND main, HWND) {
             // The 300 ms before the move must not count. Together with the wait they exceed the
             // hover time, yet no hover may come, because the time since the move is one
             // millisecond short.
             b.advanceClock(300);
             b.mouseMove(main, 12, 14);
         },
         MOUSE_HOVER_TIME - 1, 0, 1},
        {"left for another window", [](HeadlessBackend& b, HWND, HWND other) { b.mouseMove(other, 5, 5); },
         MOUSE_HOVER_TIME, 0, 0},
        {"left the program", [](HeadlessBackend& b, HWND, HWND) { b.mouseLeave(); }, MOUSE_HOVER_TIME, 0, 0},
        {"withdrawn",
         [](HeadlessBackend&, HWND main, HWND) {
             TRACKMOUSEEVENT cancel;
             // TME_CANCEL together with the flag and window of the request withdraws it.
             cancel.dwFlags = TME_HOVER | TME_CANCEL;
             cancel.hwndTrack = main;
             TrackMouseEvent(&cancel);
         },
         MOUSE_HOVER_TIME, 0, 0},
    };
    for (const Case& c : cases) {
        TestWindow windows(journal);
        const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {100, 100, 500, 400});
        const HWND other = windows.create(L"other", WS_POPUP | WS_VISIBLE, {600, 100, 700, 200});
        // Puts the pointer where the hover message is later expected to report it.
        backend->mouseMove(main, 10, 10);
        TRACKMOUSEEVENT track;
        track.dwFlags = TME_HOVER;
        track.hwndTrack = main;
        ASSERT_TRUE(TrackMouseEvent(&track)) << c.name;
        c.meanwhile(*backend, main, other);
        // Cleared after the step in between, so that only messages from the waiting are counted.
        journal.clear();
        // Time moves only as the test tells it to, which makes a wait that is one millisecond
        // short exact and costs no real delay.
        backend->advanceClock(c.wait);
        const std::vector<JournalEntry> hovers = entries(WM_MOUSEHOVER);
        ASSERT_EQ(hovers.size(), c.hovers) << c.name;
        if (!hovers.empty()) {
            EXPECT_EQ(hovers[0].hwnd, main) << c.name;
            EXPECT_EQ(hovers[0].lParam, MAKELPARAM(10, 10)) << c.name;
        }
        // Answered at most once: the request is used up.
        backend->advanceClock(2 * MOUSE_HOVER_TIME);
        // The journal is not cleared between the two waits, so this is the total: a request
        // answered early stays at 1, one that was a millisecond short rises from 0 to 1, and one
        // that was dropped stays at 0.
        EXPECT_EQ(entries(WM_MOUSEHOVER).size(), c.eventually) << c.name;
    }
}

// WM_SETCURSOR carries the hit-test code, and the default procedure picks the shape from it.
TEST_F(InputTest, TheDefaultProcedureSetsTheCursorForTheHitTestCode) {
    struct Case {
        LRESULT hit;
        const wchar_t* cursor;
    };
    const Case cases[] = {
        {HTLEFT, IDC_SIZEWE},         {HTRIGHT, IDC_SIZEWE},         {HTTOP, IDC_SIZENS},
        {HTBOTTOM, IDC_SIZENS},       {HTTOPLEFT, IDC_SIZENWSE},     {HTBOTTOMRIGHT, IDC_SIZENWSE},
        {HTTOPRIGHT, IDC_SIZENESW},   {HTBOTTOMLEFT, IDC_SIZENESW},  {HTCAPTION, IDC_ARROW},
    };
    // The handler reads this variable by reference, so one window can serve all the cases, each
    // setting its own code.
    LRESULT hit = HTCLIENT;
    TestWindow windows(journal, [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        return m == WM_NCHITTEST ? std::optional<LRESULT>(hit) : std::nullopt;
    });
    const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {100, 100, 500, 400});
    for (const Case& c : cases) {
        hit = c.hit;
        // Takes away the shape of the case before. HTLEFT and HTRIGHT expect the same cursor, so a
        // leftover could otherwise pass for a fresh one.
        SetCursor(nullptr);
        journal.clear();
        backend->mouseMove(main, 10, 10);
        const std::vector<JournalEntry> asked = entries(WM_SETCURSOR);
        ASSERT_EQ(asked.size(), 1u) << "hit " << c.hit;
        EXPECT_EQ(asked[0].wParam, reinterpret_cast<WPARAM>(main)) << "hit " << c.hit;
        // The low word holds the hit-test code and the high word the mouse message: for HTLEFT,
        // 10, and WM_MOUSEMOVE, 0x0200, lParam is 0x0200000A.
        EXPECT_EQ(asked[0].lParam, MAKELPARAM(static_cast<int>(c.hit), WM_MOUSEMOVE)) << "hit " << c.hit;
        // Handles can be compared because loading a system cursor again yields the same shared
        // one.
        EXPECT_EQ(backend->shownCursor(), LoadCursorW(nullptr, c.cursor)) << "hit " << c.hit;
    }
}

// Presses ask for the shape too, naming the press in the high word; a window holding the capture
// is not asked.
TEST_F(InputTest, APressSendsSetCursorWithItsMessageUnlessTheCaptureIsHeld) {
    enum class Press { left, right, doubleLeft };
    struct Case {
        const char* name;
        LRESULT hit;
        Press press;
        bool captured;
        // The high words of the WM_SETCURSOR that the press brought, in order.
        std::vector<UINT> messages;
        // The shape the default procedure shows for the code; null: the window class's (none).
        const wchar_t* cursor;
    };
    const Case cases[] = {
        {"left in the client area", HTCLIENT, Press::left, false, {WM_LBUTTONDOWN}, nullptr},
        {"right in the client area", HTCLIENT, Press::right, false, {WM_RBUTTONDOWN}, nullptr},
        {"left on the caption", HTCAPTION, Press::left, false, {WM_LBUTTONDOWN}, IDC_ARROW},
        {"left on the left border", HTLEFT, Press::left, false, {WM_LBUTTONDOWN}, IDC_SIZEWE},
        {"double click in the client area", HTCLIENT, Press::doubleLeft, false, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK},
         nullptr},
        {"double click on the caption", HTCAPTION, Press::doubleLeft, false, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK},
         IDC_ARROW},
        {"left while captured", HTCLIENT, Press::left, true, {}, nullptr},
    };
    LRESULT hit = HTCLIENT;
    TestWindow windows(journal, [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        return m == WM_NCHITTEST ? std::optional<LRESULT>(hit) : std::nullopt;
    });
    const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {100, 100, 500, 400});
    for (const Case& c : cases) {
        hit = c.hit;
        // Brings the pointer to the place of the press beforehand, under the code of this case.
        backend->mouseMove(main, 10, 10);
        if (c.captured)
            SetCapture(main);
        // Starts from no cursor, so that a shape seen at the end was set by the press and not by
        // the move above.
        SetCursor(nullptr);
        journal.clear();
        switch (c.press) {
        case Press::left: backend->click(main, 10, 10); break;
        case Press::right: backend->click(main, 10, 10, MouseButton::Right); break;
        // The second press of a double click arrives as WM_LBUTTONDBLCLK, so two different
        // messages are expected in the high words.
        case Press::doubleLeft: backend->doubleClick(main, 10, 10); break;
        }
        std::vector<UINT> messages;
        for (const JournalEntry& asked : entries(WM_SETCURSOR)) {
            // Requests that stem from pointer movement are left out, as only those that name a
            // press are under test.
            if (HIWORD(asked.lParam) == WM_MOUSEMOVE)
                continue;
            EXPECT_EQ(asked.wParam, reinterpret_cast<WPARAM>(main)) << c.name;
            EXPECT_EQ(LOWORD(asked.lParam), static_cast<WORD>(c.hit)) << c.name;
            messages.push_back(HIWORD(asked.lParam));
        }
        EXPECT_EQ(messages, c.messages) << c.name;
        // In the client area the class's cursor applies, and that is none, so null is the right
        // outcome there and not a missing answer.
        EXPECT_EQ(backend->shownCursor(), c.cursor != nullptr ? LoadCursorW(nullptr, c.cursor) : nullptr) << c.name;
        // Ends the capture of the case that took it, so that a case placed after it would start
        // without one.
        ReleaseCapture();
    }
}

TEST_F(InputTest, AWindowThatDoesNotAcceptFilesRefusesADrop) {
    TestWindow windows(journal);
    const HWND accepting =
        windows.create(L"accepting", WS_POPUP | WS_VISIBLE, {100, 100, 300, 300}, nullptr, WS_EX_ACCEPTFILES);
    const HWND refusing = windows.create(L"refusing", WS_POPUP | WS_VISIBLE, {400, 100, 600, 300});
    const std::vector<std::wstring> paths{L"/tmp/a.png"};

    // Asking during the drag gives the same answer as the drop itself, and the cursor tells the
    // user before the button is let go.
    EXPECT_FALSE(backend->dragFilesOver(refusing, 10, 10));
    EXPECT_EQ(backend->shownCursor(), LoadCursorW(nullptr, IDC_NO));
    EXPECT_FALSE(backend->dropFiles(refusing, paths, 10, 10));
    EXPECT_TRUE(entries(WM_DROPFILES).empty());

    EXPECT_TRUE(backend->dragFilesOver(accepting, 10, 10));
    // The refusing shape must not linger once the drag moves on to a window that accepts.
    EXPECT_NE(backend->shownCursor(), LoadCursorW(nullptr, IDC_NO));
    EXPECT_TRUE(backend->dropFiles(accepting, paths, 10, 10));
    // One message in all, which also confirms that the refused drop left none behind.
    ASSERT_EQ(entries(WM_DROPFILES).size(), 1u);
    EXPECT_EQ(entries(WM_DROPFILES)[0].hwnd, accepting);
}

TEST_F(InputTest, FindWindowMatchesClassAndTitleOfTopLevelWindows) {
    TestWindow windows(journal);
    // Neither this window nor the next is visible; the search finds hidden windows as well.
    const HWND page = windows.create(L"ApkPackPage", WS_POPUP, {0, 0, 10, 10});
    // An owned popup is still a top-level window and can be found, while the WS_CHILD window below
    // cannot.
    const HWND loading = windows.create(L"ApkPackLoading", WS_POPUP, {0, 0, 10, 10}, page);
    windows.create(L"ChildTitle", WS_CHILD, {0, 0, 5, 5}, page, 0, 1);
    struct Case {
        const wchar_t* className;
        const wchar_t* title;
        HWND expected;
    };
    // A null class or title matches anything. Titles are compared whole and without regard to
    // case, so "apkpackpage" matches and the mere beginning "ApkPack" does not.
    const Case cases[] = {
        {nullptr, L"ApkPackPage", page},
        {nullptr, L"apkpackpage", page},
        {TestWindow::kClass, L"ApkPackLoading", loading},
        {L"OtherClass", L"ApkPackPage", nullptr},
        {nullptr, L"ChildTitle", nullptr},
        {nullptr, L"ApkPack", nullptr},
        {TestWindow::kClass, nullptr, page},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindWindowW(c.className, c.title), c.expected) << sys::wideToUtf8(c.title ? c.title : L"(any)");
    // Destroying the owner destroys its owned window too, so neither title is found afterwards.
    DestroyWindow(page);
    EXPECT_EQ(FindWindowW(nullptr, L"ApkPackPage"), nullptr);
    EXPECT_EQ(FindWindowW(nullptr, L"ApkPackLoading"), nullptr);
}

TEST_F(InputTest, LeavingAndDeactivationAreReported) {
    TestWindow windows(journal);
    const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {0, 0, 400, 400});
    const HWND menu = windows.create(L"menu", WS_POPUP | WS_VISIBLE, {500, 0, 600, 100}, main);
    backend->mouseMove(main, 10, 10);
    TRACKMOUSEEVENT track;
    // A leave request is good for one WM_MOUSELEAVE; a window that wants another has to ask again.
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = main;
    ASSERT_TRUE(TrackMouseEvent(&track));
    // Moving about inside the window is not leaving it, so the request stays open.
    backend->mouseMove(main, 20, 20);
    EXPECT_TRUE(entries(WM_MOUSELEAVE).empty());
    backend->mouseLeave();
    backend->mouseMove(main, 30, 30);
    // The pointer leaves a second time without a new request, so the count below must still be
    // one.
    backend->mouseLeave();
    EXPECT_EQ(entries(WM_MOUSELEAVE).size(), 1u);

    journal.clear();
    backend->deactivateApp();
    std::vector<HWND> told;
    for (const JournalEntry& e : entries(WM_ACTIVATEAPP)) {
        // A wParam of zero means that the program is being deactivated.
        EXPECT_EQ(e.wParam, 0u);
        told.push_back(e.hwnd);
    }
    // The order in which the windows are told does not matter here, so both lists are sorted. A
    // window told twice or left out still makes them differ.
    std::sort(told.begin(), told.end());
    std::vector<HWND> expected{main, menu};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(told, expected);
    EXPECT_EQ(GetActiveWindow(), nullptr);
}

}  // namespace
}  // namespace zth::win::test
