// Hover and tooltips through the paint manager: the control under a resting pointer gets its
// hover event and shows its tooltip after the hover time, until the pointer leaves it, a button
// is pressed or a key goes down.
#include <gtest/gtest.h>

#include <functional>

#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/win/focusCapture.h"
#include "platform/win/toolTip.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "support/duiFixture.h"

namespace zth::duilib::test {
namespace {

// The tests drive a simulated pointer and clock and then look for a tooltip window by its class,
// so no real time passes. openTwoProbes must run first, because hoverLeft sends its moves to the
// hwnd that it sets. Each probe counts the events it hears, which lets a test tell a missing hover
// from a hover without a tip.
class ToolTipTest : public DuiTest {
protected:
    // A 300 x 200 window: "left" (0-100) has a tooltip, "right" has none.
    void openTwoProbes() {
        auto* root = new CHorizontalLayoutUI;
        left = new ProbeUI(L"ProbeUI", L"left");
        // Just the left probe has a fixed width and the right one takes the other 200 pixels, so x
        // = 40 falls on left and x = 150 on right.
        left->SetFixedWidth(100);
        left->SetToolTip(L"Accent colour");
        right = new ProbeUI(L"ProbeUI", L"right");
        root->Add(left);
        root->Add(right);
        hwnd = open(window, root, 300, 200);
        ASSERT_NE(hwnd, nullptr);
    }

    // The visible tooltip window, or null.
    static HWND shownTip() {
        // The title is left open, so a tip is found whatever its text. A tooltip window that
        // exists but is hidden counts as none.
        const HWND tip = win::FindWindowW(win::TOOLTIPS_CLASS, nullptr);
        return tip != nullptr && win::IsWindowVisible(tip) ? tip : nullptr;
    }

    void hoverLeft() {
        backend->mouseMove(hwnd, 40, 50);
        // Steps exactly the hover time, the shortest wait that brings up the tip.
        backend->advanceClock(win::MOUSE_HOVER_TIME);
    }

    HostWindow window;
    ProbeUI* left = nullptr;
    ProbeUI* right = nullptr;
    HWND hwnd = nullptr;
};

TEST_F(ToolTipTest, AppearsAtThePointerOnceItHasRestedForTheHoverTime) {
    openTwoProbes();
    backend->mouseMove(hwnd, 40, 50);
    backend->advanceClock(win::MOUSE_HOVER_TIME - 1);
    EXPECT_EQ(shownTip(), nullptr);
    EXPECT_EQ(left->count(UIEVENT_MOUSEHOVER), 0);
    // A move starts the wait anew.
    backend->mouseMove(hwnd, 41, 50);
    // By now nearly twice the hover time has passed since the first move, so a wait counted from
    // there would have ended. No tip shows that the second move restarted it.
    backend->advanceClock(win::MOUSE_HOVER_TIME - 1);
    EXPECT_EQ(shownTip(), nullptr);
    // Completes the wait counted from the move to x = 41. A count of exactly 1 also shows that the
    // interrupted rest gave no event.
    backend->advanceClock(1);
    EXPECT_EQ(left->count(UIEVENT_MOUSEHOVER), 1);
    const HWND tip = shownTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(win::GetWindowTextString(tip), L"Accent colour");
    RECT rect;
    win::GetWindowRect(tip, &rect);
    POINT pointer{41, 50};
    // GetWindowRect answers in screen coordinates, so the pointer's client point has to be
    // converted before the two are compared.
    win::ClientToScreen(hwnd, &pointer);
    EXPECT_EQ(rect.left, pointer.x);
    EXPECT_GT(rect.top, pointer.y);
    EXPECT_LT(rect.top, pointer.y + 32);
    // Transparent to the mouse: the window beneath is still the one under the tip.
    const POINT onTip{rect.left + 2, rect.top + 2};
    EXPECT_EQ(win::WindowFromPoint(onTip), hwnd);
}

// The default monitor is 1920 x 1080 with a work area ending at 1040 above the panel.
TEST_F(ToolTipTest, StaysInsideTheWorkAreaLeftOfOrAboveAPointerNearItsEdges) {
    openTwoProbes();
    // "after" means the tip extends right of or below the pointer, "before" that it ends at the
    // pointer and lies left of or above it.
    enum class Side { after, before };
    struct Case {
        const char* name;
        POINT window;
        Side horizontal;
        Side vertical;
    };
    // The pointer rests at (40, 50) in the window. With the window at x = 1860 it stands at 1900,
    // 20 pixels from the edge, so the tip has to end there instead of starting. With the window at
    // y = 970 it stands at 1020, 20 pixels above the end of the work area, so the tip's bottom
    // goes to 1020.
    const Case cases[] = {
        {"in the middle", {100, 100}, Side::after, Side::after},
        {"near the right edge", {1920 - 60, 100}, Side::before, Side::after},
        {"near the bottom above the panel", {100, 1040 - 70}, Side::after, Side::before},
        {"in the bottom right corner", {1920 - 60, 1040 - 70}, Side::before, Side::before},
    };
    for (const Case& c : cases) {
        win::SetWindowPos(hwnd, nullptr, c.window.x, c.window.y, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER);
        backend->pumpUntilIdle();
        // Going over the right probe first ends the tip of the previous case and makes the next
        // move a new entry into left.
        backend->mouseMove(hwnd, 150, 50);
        hoverLeft();
        const HWND tip = shownTip();
        ASSERT_NE(tip, nullptr) << c.name;
        RECT rect;
        win::GetWindowRect(tip, &rect);
        const POINT pointer{c.window.x + 40, c.window.y + 50};
        if (c.horizontal == Side::after)
            EXPECT_EQ(rect.left, pointer.x) << c.name;
        else
            EXPECT_EQ(rect.right, pointer.x) << c.name;
        if (c.vertical == Side::after)
            EXPECT_GT(rect.top, pointer.y) << c.name;
        else
            EXPECT_EQ(rect.bottom, pointer.y) << c.name;
        EXPECT_LE(rect.right, 1920) << c.name;
        // The limit is 1040, not 1080: a tip over the panel would still be on the screen but fails
        // here.
        EXPECT_LE(rect.bottom, 1040) << c.name;
    }
}

TEST_F(ToolTipTest, AControlWithoutTooltipShowsNone) {
    openTwoProbes();
    backend->mouseMove(hwnd, 150, 50);
    backend->advanceClock(win::MOUSE_HOVER_TIME);
    // The hover does arrive, so the missing tip comes from the missing text and not from a missing
    // event.
    EXPECT_EQ(right->count(UIEVENT_MOUSEHOVER), 1);
    EXPECT_EQ(shownTip(), nullptr);
}

TEST_F(ToolTipTest, HidesOnLeaveClickKeyAndOnMovingToAnotherControl) {
    struct Case {
        const char* what;
        std::function<void(win::HeadlessBackend&, HWND)> action;
        bool stillShown;
    };
    // The first row does nothing and proves that the tip would otherwise stay. A move within the
    // control keeps a tip that is already up, whereas before it is up a move restarts the wait.
    const Case cases[] = {
        {"nothing", [](win::HeadlessBackend&, HWND) {}, true},
        {"a move within the control", [](win::HeadlessBackend& b, HWND h) { b.mouseMove(h, 60, 70); }, true},
        {"leaving the window", [](win::HeadlessBackend& b, HWND) { b.mouseLeave(); }, false},
        {"a click", [](win::HeadlessBackend& b, HWND h) { b.click(h, 40, 50); }, false},
        {"a right press", [](win::HeadlessBackend& b, HWND h) { b.mouseDown(h, 40, 50, win::MouseButton::Right); },
         false},
        {"a key", [](win::HeadlessBackend& b, HWND h) { b.key(h, win::VK_RETURN); }, false},
        {"moving to another control", [](win::HeadlessBackend& b, HWND h) { b.mouseMove(h, 150, 50); }, false},
    };
    openTwoProbes();
    for (const Case& c : cases) {
        backend->mouseMove(hwnd, 150, 50);
        hoverLeft();
        ASSERT_NE(shownTip(), nullptr) << c.what;
        c.action(*backend, hwnd);
        EXPECT_EQ(shownTip() != nullptr, c.stillShown) << c.what;
        // Releases the button that the right press row leaves down, so that it is not still held
        // in the next row.
        backend->mouseUp(hwnd, 40, 50, win::MouseButton::Right);
    }
}

// As when a modal dialog (the close question) comes up over the control: the window takes no
// input, and its tip neither stays nor comes up from the pointer resting there.
TEST_F(ToolTipTest, AWindowTakingNoInputHidesItsTipAndShowsNoNewOne) {
    openTwoProbes();
    hoverLeft();
    ASSERT_NE(shownTip(), nullptr);
    win::EnableWindow(hwnd, false);
    backend->pumpUntilIdle();
    EXPECT_EQ(shownTip(), nullptr);
    win::EnableWindow(hwnd, true);
    // Leaving left and coming back starts a new wait while the window still takes input. The
    // window is disabled before that wait ends, so this checks a hover already under way, not just
    // a tip already shown.
    backend->mouseMove(hwnd, 150, 50);
    backend->mouseMove(hwnd, 40, 50);
    win::EnableWindow(hwnd, false);
    backend->advanceClock(win::MOUSE_HOVER_TIME);
    EXPECT_EQ(shownTip(), nullptr);
    win::EnableWindow(hwnd, true);
}

TEST_F(ToolTipTest, LongTextWrapsAtTheControlsTooltipWidth) {
    openTwoProbes();
    left->SetToolTip(L"A tooltip text long enough to need several lines at a narrow width");
    left->SetToolTipWidth(120);
    hoverLeft();
    const HWND tip = shownTip();
    ASSERT_NE(tip, nullptr);
    RECT narrow;
    win::GetClientRect(tip, &narrow);
    EXPECT_LE(narrow.right, 120 + 8);
    // Hides the tip, so that the next hover shows it anew with the changed width.
    backend->mouseLeave();
    // A width of 0 lifts the limit of 120: the same text then takes fewer lines, which makes the
    // tip wider and lower.
    left->SetToolTipWidth(0);
    hoverLeft();
    RECT wide;
    // Reads the handle from the first hover again, which relies on one tooltip window serving both
    // hovers.
    win::GetClientRect(tip, &wide);
    EXPECT_GT(wide.right, narrow.right);
    EXPECT_LT(wide.bottom, narrow.bottom);
}

}  // namespace
}  // namespace zth::duilib::test
