// Showing, placing and measuring windows.
#include "platform/win/windowPlacement.h"

#include <algorithm>

#include "platform/sys/zassert.h"
#include "platform/win/focusCapture.h"
#include "platform/win/gdi.h"
#include "platform/win/screen.h"
#include "platform/win/window.h"
#include "platform/win/windowState.h"

namespace zth::win {

namespace {

// Shows, places and measures windows by changing their records and telling the window procedure
// and the backend. A change of rectangle goes through place, which stores it, has the client area
// measured and then sends WM_SIZE and WM_MOVE. Handlers may destroy the window during a send, so
// records are looked up again by handle before further use. Style bits are set before place runs,
// because both the measuring and the WM_SIZE kind depend on them. The conversions and hit tests go
// through screenRect and clientOrigin, since a child's rectangle is relative to its parent's
// client area.
constexpr RECT kMinimizedRect = {-32000, -32000, -31840, -31972};

// The minimised bit is tested first and wins if both bits are set.
WPARAM sizeKind(const detail::Window& window) {
    if ((window.style & WS_MINIMIZE) != 0)
        return SIZE_MINIMIZED;
    if ((window.style & WS_MAXIMIZE) != 0)
        return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

LONG width(const RECT& r) { return r.right - r.left; }
LONG height(const RECT& r) { return r.bottom - r.top; }

// Moves and sizes the window, measuring a new size and telling the window what changed. The
// rectangle is a copy: a handler may destroy the window whose placement it came from.
void place(HWND hwnd, RECT rect, bool measureAlways) {
    detail::Window* window = detail::find(hwnd);
    if (window == nullptr)
        return;
    // Both old rectangles are copied now, because the record is overwritten before the comparisons
    // below.
    const RECT old = window->rect;
    const RECT oldClient = window->client;
    // Stored before measuring, since measureClient proposes the rectangle it finds in the record.
    window->rect = rect;
    // Only the extents count here: going from (0, 0, 100, 50) to (10, 10, 110, 60) is a move, not
    // a resize.
    const bool resized = width(old) != width(rect) || height(old) != height(rect);
    // A minimised window gets an empty client area without being asked through WM_NCCALCSIZE.
    if ((window->style & WS_MINIMIZE) != 0)
        window->client = {0, 0, 0, 0};
    else if (resized || measureAlways)
        detail::measureClient(hwnd);
    window = detail::find(hwnd);
    if (window == nullptr)
        return;
    // A changed frame can alter the client size while the outer size stays, and the window must
    // hear of that too.
    const bool clientResized = width(oldClient) != width(window->client) ||
                               height(oldClient) != height(window->client);
    const bool moved = old.left != rect.left || old.top != rect.top;
    // Collects the change bits so that the backend gets a single call after both messages.
    unsigned changes = 0;
    if (resized || clientResized) {
        changes |= ChangeSize;
        InvalidateRect(hwnd, nullptr, true);
        detail::send(hwnd, WM_SIZE, sizeKind(*window), MAKELPARAM(width(window->client), height(window->client)));
    }
    window = detail::find(hwnd);
    if (window == nullptr)
        return;
    if (moved) {
        changes |= ChangePosition;
        // WM_MOVE carries the client area's corner, for a child in the parent's client
        // coordinates: a child at left 10 whose client area starts at 2 reports x = 12. A
        // top-level window reports screen coordinates.
        const POINT origin = window->parent ? POINT{window->rect.left + window->client.left,
                                                    window->rect.top + window->client.top}
                                            : detail::clientOrigin(*window);
        detail::send(hwnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
    }
    if (changes != 0 && detail::find(hwnd) != nullptr)
        detail::backend().windowChanged(hwnd, changes);
}

// Starts from the work area of the monitor that holds normalRect, then lets the window adjust it.
// The current rectangle would not do, as a minimised window lies far off screen. Callers must have
// normalRect up to date and must look the window up again afterwards, because a message is sent.
RECT maximizedRect(HWND hwnd) {
    detail::Window* window = detail::find(hwnd);
    MONITORINFO info;
    GetMonitorInfoW(MonitorFromRect(&window->normalRect, MONITOR_DEFAULTTOPRIMARY), &info);
    MINMAXINFO limits;
    // The position is relative to the monitor's corner. With a monitor at left 1920 and a work
    // area at left 1980, x is 60, and adding the monitor's left below gives 1980 again.
    limits.ptMaxPosition = {info.rcWork.left - info.rcMonitor.left, info.rcWork.top - info.rcMonitor.top};
    limits.ptMaxSize = {width(info.rcWork), height(info.rcWork)};
    limits.ptMaxTrackSize = limits.ptMaxSize;
    // The handler edits limits in place; only ptMaxPosition and ptMaxSize are read back.
    detail::send(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    const LONG left = info.rcMonitor.left + limits.ptMaxPosition.x;
    const LONG top = info.rcMonitor.top + limits.ptMaxPosition.y;
    return {left, top, left + limits.ptMaxSize.x, top + limits.ptMaxSize.y};
}

void maximize(HWND hwnd) {
    detail::Window* window = detail::find(hwnd);
    // Returning here also keeps normalRect from being overwritten with the maximised rectangle.
    if ((window->style & WS_MAXIMIZE) != 0)
        return;
    // A minimised window's rect is the off-screen one, so the normalRect saved earlier is kept.
    if ((window->style & WS_MINIMIZE) == 0)
        window->normalRect = window->rect;
    const RECT target = maximizedRect(hwnd);
    window = detail::find(hwnd);
    if (window == nullptr)
        return;
    // Clearing WS_MINIMIZE before place lets the client area be measured instead of emptied.
    window->style = (window->style & ~WS_MINIMIZE) | WS_MAXIMIZE;
    place(hwnd, target, true);
}

void minimize(HWND hwnd) {
    detail::Window* window = detail::find(hwnd);
    if ((window->style & WS_MINIMIZE) != 0)
        return;
    // Remembered for restore. A maximised window already has its normal placement in normalRect,
    // so that is saved only in the other case.
    window->restoreToMaximized = (window->style & WS_MAXIMIZE) != 0;
    if (!window->restoreToMaximized)
        window->normalRect = window->rect;
    window->style = (window->style & ~WS_MAXIMIZE) | WS_MINIMIZE;
    place(hwnd, kMinimizedRect, true);
}

// Goes back one step: from minimised to maximised or normal, or from maximised to normal. A window
// in neither state is left alone.
void restore(HWND hwnd) {
    detail::Window* window = detail::find(hwnd);
    if ((window->style & WS_MINIMIZE) != 0) {
        window->style &= ~WS_MINIMIZE;
        if (window->restoreToMaximized) {
            // Computed afresh rather than remembered, so it follows the monitor's present work
            // area.
            const RECT target = maximizedRect(hwnd);
            if (detail::Window* again = detail::find(hwnd)) {
                again->style |= WS_MAXIMIZE;
                place(hwnd, target, true);
            }
            return;
        }
        // Measuring is forced because minimising emptied the client area.
        place(hwnd, window->normalRect, true);
        return;
    }
    if ((window->style & WS_MAXIMIZE) != 0) {
        window->style &= ~WS_MAXIMIZE;
        place(hwnd, window->normalRect, true);
    }
}

void setVisible(HWND hwnd, bool visible) {
    detail::Window* window = detail::find(hwnd);
    if (((window->style & WS_VISIBLE) != 0) == visible)
        return;
    // Sent before the style bit changes, so a handler that asks still sees the earlier visibility.
    detail::send(hwnd, WM_SHOWWINDOW, visible ? 1 : 0, 0);
    window = detail::find(hwnd);
    if (window == nullptr)
        return;
    if (visible)
        window->style |= WS_VISIBLE;
    else
        window->style &= ~WS_VISIBLE;
    detail::backend().windowChanged(hwnd, ChangeVisibility);
    // A newly shown window needs all of its client area painted; a hidden one that was active
    // hands activation to its owner.
    if (visible)
        InvalidateRect(hwnd, nullptr, true);
    else if (detail::state().active == hwnd)
        SetActiveWindow(window->owner);
}

// Moves a window within its band of siblings: topmost windows stay above the others.
void restack(HWND hwnd, HWND insertAfter) {
    detail::Window* window = detail::find(hwnd);
    detail::Window* parent = detail::find(window->parent);
    std::vector<HWND>& siblings = parent ? parent->children : detail::state().topLevelOrder;
    const DWORD oldExStyle = window->exStyle;
    // Only top-level windows gain or lose the topmost bit here; a child's extended style stays as
    // it was.
    if (parent == nullptr && insertAfter == HWND_TOPMOST)
        window->exStyle |= WS_EX_TOPMOST;
    else if (parent == nullptr && insertAfter == HWND_NOTOPMOST)
        window->exStyle &= ~WS_EX_TOPMOST;
    // Taken out before any position is sought, because erasing from the vector would invalidate
    // the iterator.
    std::erase(siblings, hwnd);
    const auto isTopmost = [](HWND other) { return (detail::find(other)->exStyle & WS_EX_TOPMOST) != 0; };
    const bool topmost = (window->exStyle & WS_EX_TOPMOST) != 0;
    auto position = siblings.begin();
    if (insertAfter == HWND_BOTTOM) {
        position = siblings.end();
    } else if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        // A topmost window goes to the very front, any other just below the topmost band: in the
        // order T1, T2, A, B with T1 and T2 topmost, it lands between T2 and A.
        if (!topmost)
            position = std::find_if_not(siblings.begin(), siblings.end(), isTopmost);
    } else {
        const auto after = std::find(siblings.begin(), siblings.end(), insertAfter);
        // The list runs from top to bottom, so one place further on is directly below the named
        // sibling. An unknown sibling puts the window at the front.
        position = after == siblings.end() ? siblings.begin() : after + 1;
    }
    siblings.insert(position, hwnd);
    const unsigned styleChange = oldExStyle != window->exStyle ? unsigned{ChangeStyle} : 0u;
    detail::backend().windowChanged(hwnd, ChangeZOrder | styleChange);
}

// The right and bottom edges are outside, so rectangles that share an edge do not both claim a
// point on it.
bool contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

}  // namespace

namespace detail {

HWND deepestChildAt(HWND hwnd, POINT screen) {
    const Window* window = find(hwnd);
    if (window == nullptr)
        return nullptr;
    // Children are kept topmost first, so the first visible hit is the one on top, and the search
    // goes on inside it.
    for (HWND child : window->children) {
        const Window* candidate = find(child);
        if ((candidate->style & WS_VISIBLE) != 0 && contains(screenRect(*candidate), screen))
            return deepestChildAt(child, screen);
    }
    return hwnd;
}

void measureClient(HWND hwnd) {
    Window* window = find(hwnd);
    if (window == nullptr)
        return;
    // The handler changes this copy in place, in the same coordinates as the window's rect; a
    // window that leaves it alone gets a client area as large as itself.
    RECT proposed = window->rect;
    send(hwnd, WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&proposed));
    window = find(hwnd);
    if (window == nullptr)
        return;
    const RECT& r = window->rect;
    // Made relative to the window's corner: a window at (100, 100, 500, 400) that answers (108,
    // 130, 492, 392) gets the client area (8, 30, 392, 292).
    RECT client{proposed.left - r.left, proposed.top - r.top, proposed.right - r.left, proposed.bottom - r.top};
    // Left and top are limited first, because they are the lower bounds for right and bottom. The
    // client area thus stays inside the window and its size cannot be negative. The window's own
    // extents must not be negative for these bounds to hold.
    client.left = std::clamp(client.left, LONG{0}, width(r));
    client.top = std::clamp(client.top, LONG{0}, height(r));
    client.right = std::clamp(client.right, client.left, width(r));
    client.bottom = std::clamp(client.bottom, client.top, height(r));
    window->client = client;
    fitSurface(*window);
}

// Sends both messages whether or not anything changed, and does not notify the backend.
void sendSizeAndMove(HWND hwnd) {
    Window* window = find(hwnd);
    if (window == nullptr)
        return;
    send(hwnd, WM_SIZE, sizeKind(*window), MAKELPARAM(width(window->client), height(window->client)));
    window = find(hwnd);
    if (window == nullptr)
        return;
    const POINT origin = window->parent
                             ? POINT{window->rect.left + window->client.left, window->rect.top + window->client.top}
                             : clientOrigin(*window);
    send(hwnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
}

}  // namespace detail

bool ShowWindow(HWND hwnd, int command) {
    if (!ZASSERT(detail::onUiThread()))
        return false;
    detail::Window* window = detail::find(hwnd);
    if (window == nullptr)
        return false;
    // Read before any change, as the result reports the earlier state.
    const bool wasVisible = (window->style & WS_VISIBLE) != 0;
    bool activate = window->parent == nullptr;
    switch (command) {
    case SW_HIDE:
        setVisible(hwnd, false);
        return wasVisible;
    case SW_MAXIMIZE:
        // Shown first and maximised after, so WM_SHOWWINDOW precedes WM_SIZE. The check is needed
        // because maximize uses the record without testing for null.
        setVisible(hwnd, true);
        if (IsWindow(hwnd))
            maximize(hwnd);
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        setVisible(hwnd, true);
        if (IsWindow(hwnd))
            minimize(hwnd);
        activate = false;
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        setVisible(hwnd, true);
        if (IsWindow(hwnd))
            restore(hwnd);
        break;
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
        activate = false;
        setVisible(hwnd, true);
        break;
    default:
        setVisible(hwnd, true);
        break;
    }
    if (activate && IsWindow(hwnd))
        SetActiveWindow(hwnd);
    return wasVisible;
}

bool IsWindowVisible(HWND hwnd) {
    const detail::Window* window = detail::find(hwnd);
    // Climbs to the top-level window; a single hidden ancestor, or one that no longer exists,
    // makes the answer false.
    while (window != nullptr) {
        if ((window->style & WS_VISIBLE) == 0)
            return false;
        if (window->parent == nullptr)
            return true;
        window = detail::find(window->parent);
    }
    return false;
}

bool IsZoomed(HWND hwnd) {
    const detail::Window* window = detail::find(hwnd);
    return window != nullptr && (window->style & WS_MAXIMIZE) != 0;
}

bool IsIconic(HWND hwnd) {
    const detail::Window* window = detail::find(hwnd);
    return window != nullptr && (window->style & WS_MINIMIZE) != 0;
}

bool SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    if (!ZASSERT(detail::onUiThread()))
        return false;
    detail::Window* window = detail::find(hwnd);
    if (window == nullptr)
        return false;
    if ((flags & SWP_NOZORDER) == 0)
        restack(hwnd, insertAfter);
    // Starts from the current rectangle so that each flag keeps its part: (10, 20, 110, 70) moved
    // to (0, 0) with SWP_NOSIZE becomes (0, 0, 100, 50).
    RECT target = window->rect;
    if ((flags & SWP_NOMOVE) == 0)
        target = {x, y, x + width(target), y + height(target)};
    // Negative sizes become zero, which keeps the bounds in measureClient in order.
    if ((flags & SWP_NOSIZE) == 0)
        target = {target.left, target.top, target.left + std::max(cx, 0), target.top + std::max(cy, 0)};
    place(hwnd, target, (flags & SWP_FRAMECHANGED) != 0);
    // A window destroyed by its own handler still counts as placed.
    if (!IsWindow(hwnd))
        return true;
    if ((flags & SWP_SHOWWINDOW) != 0)
        setVisible(hwnd, true);
    else if ((flags & SWP_HIDEWINDOW) != 0)
        setVisible(hwnd, false);
    window = detail::find(hwnd);
    if (window != nullptr && (flags & SWP_NOACTIVATE) == 0 && window->parent == nullptr &&
        (window->style & WS_VISIBLE) != 0)
        SetActiveWindow(hwnd);
    return true;
}

bool MoveWindow(HWND hwnd, int x, int y, int w, int h, bool repaint) {
    // The null insertAfter has no effect, because SWP_NOZORDER skips the restacking.
    return SetWindowPos(hwnd, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

bool GetWindowRect(HWND hwnd, RECT* rect) {
    const detail::Window* window = detail::find(hwnd);
    if (window == nullptr || rect == nullptr)
        return false;
    *rect = detail::screenRect(*window);
    return true;
}

bool GetClientRect(HWND hwnd, RECT* rect) {
    const detail::Window* window = detail::find(hwnd);
    if (window == nullptr || rect == nullptr)
        return false;
    *rect = {0, 0, width(window->client), height(window->client)};
    return true;
}

bool ClientToScreen(HWND hwnd, POINT* point) {
    const detail::Window* window = detail::find(hwnd);
    if (window == nullptr || point == nullptr)
        return false;
    // With the client area's corner at (108, 130), the client point (10, 5) becomes (118, 135);
    // ScreenToClient subtracts the same origin.
    const POINT origin = detail::clientOrigin(*window);
    point->x += origin.x;
    point->y += origin.y;
    return true;
}

bool ScreenToClient(HWND hwnd, POINT* point) {
    const detail::Window* window = detail::find(hwnd);
    if (window == nullptr || point == nullptr)
        return false;
    const POINT origin = detail::clientOrigin(*window);
    point->x -= origin.x;
    point->y -= origin.y;
    return true;
}

HWND WindowFromPoint(POINT point) {
    if (!detail::running())
        return nullptr;
    // Runs from the topmost window down, so the first one that accepts the point wins. Top-level
    // rectangles are already in screen coordinates.
    for (HWND hwnd : detail::state().topLevelOrder) {
        const detail::Window* window = detail::find(hwnd);
        if ((window->style & WS_VISIBLE) == 0 || (window->style & WS_MINIMIZE) != 0 ||
            !contains(window->rect, point))
            continue;
        // A layered window that is transparent to input lets the mouse through to what lies beneath.
        if ((window->exStyle & (WS_EX_LAYERED | WS_EX_TRANSPARENT)) == (WS_EX_LAYERED | WS_EX_TRANSPARENT))
            continue;
        // The region is tested relative to the window's corner; a point it cuts away falls through
        // to the windows below.
        if (window->region && !window->region->contains(point.x - window->rect.left, point.y - window->rect.top))
            continue;
        return detail::deepestChildAt(hwnd, point);
    }
    return nullptr;
}

}  // namespace zth::win
