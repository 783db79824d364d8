// Routing of backend input to windows.
#include "platform/win/input.h"

#include "platform/sys/zassert.h"
#include "platform/win/focusCapture.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowState.h"

namespace zth::win {

namespace {

void post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, POINT screen) {
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = static_cast<DWORD>(detail::now());
    msg.pt = screen;
    detail::enqueue(msg);
}

// The window under the point: within `top` when the backend names the window the event came
// from, else the topmost one there.
HWND windowAt(HWND top, POINT screen) {
    return top == nullptr ? WindowFromPoint(screen) : detail::deepestChildAt(top, screen);
}

// A disabled child passes its mouse input to its parent; a disabled top-level window takes none.
HWND enabledTarget(HWND hwnd) {
    while (hwnd != nullptr && !IsWindowEnabled(hwnd)) {
        const detail::Window* window = detail::find(hwnd);
        hwnd = window ? window->parent : nullptr;
    }
    return hwnd;
}

// The pointer is over `hwnd` now (null: over none of the program's windows).
void noteHover(HWND hwnd) {
    detail::State& s = detail::state();
    if (s.hoverRequest) {
        if (s.hoverRequest->hwnd == hwnd)
            s.hoverRequest->due = detail::now() + s.hoverRequest->time;
        else
            s.hoverRequest.reset();
    }
    if (s.hover == hwnd)
        return;
    if (detail::Window* previous = detail::find(s.hover); previous && previous->trackLeave) {
        previous->trackLeave = false;
        post(s.hover, WM_MOUSELEAVE, 0, 0, detail::unpackPoint(s.lastCursor.load()));
    }
    s.hover = hwnd;
}

LPARAM clientPoint(HWND hwnd, POINT screen) {
    ScreenToClient(hwnd, &screen);
    return MAKELPARAM(screen.x, screen.y);
}

// The client or non-client form of a mouse message for the window, or 0 to drop the input.
struct Routed {
    HWND hwnd = nullptr;
    LRESULT hit = HTCLIENT;
};

Routed route(HWND top, POINT screen) {
    detail::State& s = detail::state();
    s.lastCursor.store(detail::packPoint(screen));
    if (s.capture != nullptr)
        return {s.capture, HTCLIENT};
    const HWND target = enabledTarget(windowAt(top, screen));
    if (target == nullptr)
        return {};
    // A window that answers HTTRANSPARENT passes the input to the window beneath it: its parent.
    for (HWND hwnd = target; hwnd != nullptr;) {
        const LRESULT hit = detail::send(hwnd, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        const detail::Window* window = detail::find(hwnd);
        if (window == nullptr || hit == HTNOWHERE || hit == HTERROR)
            return {};
        if (hit != HTTRANSPARENT)
            return {hwnd, hit};
        hwnd = window->parent;
    }
    return {};
}

UINT buttonMessage(MouseButton button, bool down, bool doubleClick, bool client) {
    const bool left = button == MouseButton::Left;
    if (client) {
        if (!down)
            return left ? WM_LBUTTONUP : WM_RBUTTONUP;
        if (doubleClick)
            return left ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK;
        return left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    }
    if (!down)
        return left ? WM_NCLBUTTONUP : WM_NCRBUTTONUP;
    if (doubleClick && left)
        return WM_NCLBUTTONDBLCLK;
    return left ? WM_NCLBUTTONDOWN : WM_NCRBUTTONDOWN;
}

// The focus window within the top-level window the keys came to; a disabled one (the owner of a
// modal window, which the desktop may still give the keyboard while it brings the modal window
// forward) passes them to the focus window wherever it is.
HWND keyTarget(HWND top) {
    top = detail::topLevelOf(top);
    const HWND focus = GetFocus();
    if (focus != nullptr && (top == nullptr || detail::topLevelOf(focus) == top || !IsWindowEnabled(top)))
        return focus;
    return top;
}

}  // namespace

void DeliverMouseMove(HWND top, POINT screen, WPARAM keys) {
    if (!ZASSERT(detail::onUiThread()))
        return;
    const Routed routed = route(top, screen);
    noteHover(routed.hwnd);
    if (routed.hwnd == nullptr)
        return;
    // The window under the pointer picks its shape first; the capture holder keeps the one it has.
    if (detail::state().capture == nullptr)
        detail::send(routed.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(routed.hwnd),
                     MAKELPARAM(static_cast<int>(routed.hit), WM_MOUSEMOVE));
    if (!IsWindow(routed.hwnd))
        return;
    if (routed.hit == HTCLIENT)
        post(routed.hwnd, WM_MOUSEMOVE, keys, clientPoint(routed.hwnd, screen), screen);
    else
        post(routed.hwnd, WM_NCMOUSEMOVE, static_cast<WPARAM>(routed.hit), MAKELPARAM(screen.x, screen.y), screen);
}

void DeliverMouseButton(HWND top, POINT screen, MouseButton button, bool down, bool doubleClick, WPARAM keys) {
    if (!ZASSERT(detail::onUiThread()))
        return;
    const Routed routed = route(top, screen);
    if (routed.hwnd == nullptr)
        return;
    const bool client = routed.hit == HTCLIENT;
    const detail::Window* window = detail::find(routed.hwnd);
    const bool classDoubleClicks = (window->classStyle & CS_DBLCLKS) != 0;
    const UINT message = buttonMessage(button, down, doubleClick && (classDoubleClicks || !client), client);
    if (down && detail::state().capture == nullptr) {
        const HWND owner = detail::topLevelOf(routed.hwnd);
        if (GetActiveWindow() != owner)
            SetActiveWindow(owner);
        // The window picks its shape for the press too; the high word names the press as the
        // client area's message, wherever it lands.
        detail::send(routed.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(routed.hwnd),
                     MAKELPARAM(static_cast<int>(routed.hit),
                                buttonMessage(button, true, doubleClick && classDoubleClicks, true)));
        if (!IsWindow(routed.hwnd))
            return;
    }
    if (client)
        post(routed.hwnd, message, keys, clientPoint(routed.hwnd, screen), screen);
    else
        post(routed.hwnd, message, static_cast<WPARAM>(routed.hit), MAKELPARAM(screen.x, screen.y), screen);
}

void DeliverMouseWheel(HWND top, POINT screen, int delta, WPARAM keys, bool sideways) {
    if (!ZASSERT(detail::onUiThread()))
        return;
    detail::state().lastCursor.store(detail::packPoint(screen));
    HWND target = detail::state().capture;
    if (target == nullptr)
        target = enabledTarget(windowAt(top, screen));
    if (target != nullptr)
        post(target, sideways ? WM_MOUSEHWHEEL : WM_MOUSEWHEEL, MAKEWPARAM(static_cast<int>(keys), delta),
             MAKELPARAM(screen.x, screen.y), screen);
}

void DeliverMouseLeave() {
    if (ZASSERT(detail::onUiThread()))
        noteHover(nullptr);
}

void DeliverKey(HWND top, WPARAM virtualKey, bool down) {
    if (!ZASSERT(detail::onUiThread()))
        return;
    const HWND target = keyTarget(top);
    if (target == nullptr || !IsWindowEnabled(detail::topLevelOf(target)))
        return;
    if (down)
        detail::state().keysDown.insert(virtualKey);
    else
        detail::state().keysDown.erase(virtualKey);
    const LPARAM flags = down ? 1 : static_cast<LPARAM>(0xC0000001u);
    post(target, down ? WM_KEYDOWN : WM_KEYUP, virtualKey, flags, detail::unpackPoint(detail::state().lastCursor.load()));
}

void DeliverText(HWND top, std::wstring_view text) {
    if (!ZASSERT(detail::onUiThread()))
        return;
    const HWND target = keyTarget(top);
    if (target == nullptr || !IsWindowEnabled(detail::topLevelOf(target)))
        return;
    for (wchar_t c : text)
        post(target, WM_CHAR, static_cast<WPARAM>(c), 1, detail::unpackPoint(detail::state().lastCursor.load()));
}

HWND DropTargetAt(HWND top, POINT screen) {
    if (!ZASSERT(detail::onUiThread()))
        return nullptr;
    HWND target = windowAt(top, screen);
    while (target != nullptr) {
        const detail::Window* window = detail::find(target);
        if ((window->exStyle & WS_EX_ACCEPTFILES) != 0)
            break;
        target = window->parent;
    }
    return target != nullptr && IsWindowEnabled(detail::topLevelOf(target)) ? target : nullptr;
}

bool DeliverDrop(HWND top, const std::vector<std::wstring>& paths, POINT screen) {
    const HWND target = DropTargetAt(top, screen);
    if (target == nullptr)
        return false;
    detail::State& s = detail::state();
    const auto drop = reinterpret_cast<HDROP>(detail::newWindowHandle());
    POINT point = screen;
    ScreenToClient(target, &point);
    RECT client;
    GetClientRect(target, &client);
    const bool inClient = point.x >= 0 && point.y >= 0 && point.x < client.right && point.y < client.bottom;
    s.drops[drop] = detail::Drop{paths, point, inClient};
    post(target, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0, screen);
    return true;
}

bool IsKeyDown(WPARAM virtualKey) {
    return ZASSERT(detail::onUiThread()) && detail::state().keysDown.count(virtualKey) != 0;
}

void DeliverAppActivation(bool active) {
    if (!ZASSERT(detail::onUiThread()))
        return;
    if (!active) {
        // Keys released while another program has the keyboard never come back to us.
        detail::state().keysDown.clear();
        SetActiveWindow(nullptr);
    }
    const std::vector<HWND> windows = detail::state().topLevelOrder;
    for (HWND hwnd : windows)
        detail::send(hwnd, WM_ACTIVATEAPP, active ? 1 : 0, 0);
}

}  // namespace zth::win
