// Activation, keyboard focus, enabled state and mouse capture.
#include "platform/win/focusCapture.h"

#include "platform/sys/zassert.h"
#include "platform/win/window.h"
#include "platform/win/windowState.h"

namespace zth::win {

namespace {

// A null `hwnd`, such as an unset focus or capture, lies within nothing. The container is compared
// on its own because IsChild is false for a window and itself.
bool within(HWND container, HWND hwnd) { return hwnd != nullptr && (hwnd == container || IsChild(container, hwnd)); }

// The window and every parent of it are enabled.
bool enabledChain(HWND hwnd) {
    // Climbs through the parents until no record is found; one disabled link is enough to refuse.
    for (const detail::Window* window = detail::find(hwnd); window != nullptr; window = detail::find(window->parent))
        if ((window->style & WS_DISABLED) != 0)
            return false;
    // A handle that is no window never enters the loop, so it has to be told apart here.
    return IsWindow(hwnd);
}

// Switches the active top-level window; the focus follows into it when `moveFocus` is set.
HWND activate(HWND hwnd, bool moveFocus) {
    detail::State& s = detail::state();
    if (hwnd != nullptr) {
        // A child stands for its top-level window. A refusal comes before any state changes, so
        // the old window stays active.
        hwnd = detail::topLevelOf(hwnd);
        if (hwnd == nullptr || !IsWindowEnabled(hwnd))
            return nullptr;
    }
    const HWND old = s.active;
    // Nothing is sent when the window is active already, and the focus stays where it is even with
    // `moveFocus`.
    if (old == hwnd)
        return old;
    // Set before the messages go out, so a handler that asks for the active window, or activates
    // another, starts from the new state.
    s.active = hwnd;
    if (IsWindow(old)) {
        detail::send(old, WM_NCACTIVATE, 0, 0);
        detail::send(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hwnd));
    }
    // The old window's handlers may have destroyed this window or activated another, and then it
    // must not be told that it gained activation.
    if (IsWindow(hwnd) && s.active == hwnd) {
        detail::send(hwnd, WM_NCACTIVATE, 1, 0);
        detail::send(hwnd, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(old));
        // A WM_ACTIVATE handler may have put the focus on a child already; that choice is kept.
        if (moveFocus && IsWindow(hwnd) && !within(hwnd, s.focus))
            SetFocus(hwnd);
    }
    return old;
}

}  // namespace

namespace detail {

// Sends no window messages; only the backend hears of a lost capture or caret. Focus, capture and
// caret may sit on a child, while `active` holds top-level windows only, so equality is enough
// there.
void forgetFocusOf(HWND hwnd) {
    State& s = state();
    if (within(hwnd, s.focus))
        s.focus = nullptr;
    if (s.active == hwnd)
        s.active = nullptr;
    if (within(hwnd, s.capture)) {
        s.capture = nullptr;
        s.backend->captureChanged(nullptr);
    }
    if (within(hwnd, s.caretOwner)) {
        s.caretOwner = nullptr;
        s.backend->caretChanged(nullptr, {});
    }
}

}  // namespace detail

HWND SetActiveWindow(HWND hwnd) {
    if (!ZASSERT(detail::onUiThread()))
        return nullptr;
    return activate(hwnd, true);
}

HWND GetActiveWindow() { return detail::running() ? detail::state().active : nullptr; }

bool SetForegroundWindow(HWND hwnd) {
    if (!IsWindow(hwnd))
        return false;
    SetActiveWindow(hwnd);
    // The result of SetActiveWindow can't tell a refusal from no window having been active before,
    // as both are null, so the outcome is read back.
    return GetActiveWindow() == detail::topLevelOf(hwnd);
}

HWND SetFocus(HWND hwnd) {
    if (!ZASSERT(detail::onUiThread()))
        return nullptr;
    detail::State& s = detail::state();
    // Null skips the check and takes the focus from every window.
    if (hwnd != nullptr && !enabledChain(hwnd))
        return nullptr;
    // The focus is set below, so the activation is told not to move it; otherwise it would go to
    // the top-level window first.
    if (hwnd != nullptr && s.active != detail::topLevelOf(hwnd))
        activate(hwnd, false);
    // Read only after the activation, whose handlers may have moved the focus.
    const HWND old = s.focus;
    if (old == hwnd)
        return old;
    s.focus = hwnd;
    if (IsWindow(old))
        detail::send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    // A WM_KILLFOCUS handler may have destroyed the window or moved the focus on.
    if (IsWindow(hwnd) && s.focus == hwnd)
        detail::send(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND GetFocus() { return detail::running() ? detail::state().focus : nullptr; }

bool EnableWindow(HWND hwnd, bool enable) {
    detail::Window* window = detail::find(hwnd);
    if (window == nullptr)
        return false;
    const bool wasDisabled = (window->style & WS_DISABLED) != 0;
    // The flags are opposites, so unequal means no change: enabling an enabled window (false,
    // true) ends here, disabling it (false, false) goes on.
    if (wasDisabled != enable)
        return wasDisabled;
    if (enable)
        window->style &= ~WS_DISABLED;
    else
        window->style |= WS_DISABLED;
    // WS_DISABLED is set by now, so a WM_KILLFOCUS handler that tries to take the focus back is
    // refused.
    if (!enable && within(hwnd, detail::state().focus))
        SetFocus(nullptr);
    // A disabled window keeps no capture: a modal box that comes up while a button is held over
    // its owner would otherwise see none of the mouse.
    if (!enable && within(hwnd, detail::state().capture))
        ReleaseCapture();
    detail::send(hwnd, WM_ENABLE, enable ? 1 : 0, 0);
    // The WM_ENABLE handler may have destroyed the window.
    if (IsWindow(hwnd))
        detail::backend().windowChanged(hwnd, ChangeEnabled);
    return wasDisabled;
}

// Looks at the window's own style only; SetFocus checks the parents as well.
bool IsWindowEnabled(HWND hwnd) {
    const detail::Window* window = detail::find(hwnd);
    return window != nullptr && (window->style & WS_DISABLED) == 0;
}

HWND SetCapture(HWND hwnd) {
    if (!ZASSERT(detail::onUiThread()) || !IsWindow(hwnd))
        return nullptr;
    detail::State& s = detail::state();
    const HWND old = s.capture;
    if (old == hwnd)
        return old;
    s.capture = hwnd;
    if (IsWindow(old))
        detail::send(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    // Passes the current holder rather than `hwnd`, since the handler of WM_CAPTURECHANGED may
    // have changed it.
    s.backend->captureChanged(s.capture);
    return old;
}

bool ReleaseCapture() {
    if (!ZASSERT(detail::onUiThread()))
        return false;
    detail::State& s = detail::state();
    const HWND old = s.capture;
    // Releasing when nothing is captured counts as success and sends nothing.
    if (old == nullptr)
        return true;
    s.capture = nullptr;
    if (IsWindow(old))
        detail::send(old, WM_CAPTURECHANGED, 0, 0);
    s.backend->captureChanged(nullptr);
    return true;
}

HWND GetCapture() { return detail::running() ? detail::state().capture : nullptr; }

bool CreateCaret(HWND hwnd, HBITMAP, int width, int height) {
    if (!ZASSERT(detail::onUiThread()) || !IsWindow(hwnd))
        return false;
    detail::State& s = detail::state();
    // Replaces the caret of another window without a message to it; the new one starts at (0, 0).
    s.caretOwner = hwnd;
    s.caretRect = {0, 0, width, height};
    s.backend->caretChanged(hwnd, s.caretRect);
    return true;
}

bool SetCaretPos(int x, int y) {
    if (!ZASSERT(detail::onUiThread()))
        return false;
    detail::State& s = detail::state();
    if (s.caretOwner == nullptr)
        return false;
    // Moves the caret and keeps its size: one of 2 x 16 put at (30, 40) becomes {30, 40, 32, 56}.
    s.caretRect = {x, y, x + s.caretRect.right - s.caretRect.left, y + s.caretRect.bottom - s.caretRect.top};
    s.backend->caretChanged(s.caretOwner, s.caretRect);
    return true;
}

bool GetCaretPos(POINT* point) {
    const detail::State& s = detail::state();
    if (point == nullptr || s.caretOwner == nullptr)
        return false;
    *point = {s.caretRect.left, s.caretRect.top};
    return true;
}

bool DestroyCaret() {
    if (!ZASSERT(detail::onUiThread()))
        return false;
    detail::State& s = detail::state();
    if (s.caretOwner == nullptr)
        return false;
    s.caretOwner = nullptr;
    s.backend->caretChanged(nullptr, {});
    return true;
}

bool TrackMouseEvent(TRACKMOUSEEVENT* track) {
    if (track == nullptr)
        return false;
    detail::Window* window = detail::find(track->hwndTrack);
    if (window == nullptr)
        return false;
    const bool cancel = (track->dwFlags & TME_CANCEL) != 0;
    if ((track->dwFlags & TME_LEAVE) != 0)
        window->trackLeave = !cancel;
    if ((track->dwFlags & TME_HOVER) != 0) {
        detail::State& s = detail::state();
        const UINT time = track->dwHoverTime == HOVER_DEFAULT ? MOUSE_HOVER_TIME : track->dwHoverTime;
        // A new request replaces that of another window, but a cancel withdraws only this window's
        // own. With the default time, a request made at 1000 ms falls due at 1400.
        if (!cancel)
            s.hoverRequest = detail::HoverRequest{track->hwndTrack, time, detail::now() + time};
        else if (s.hoverRequest && s.hoverRequest->hwnd == track->hwndTrack)
            s.hoverRequest.reset();
        s.backend->wake();
    }
    return true;
}

}  // namespace zth::win
