// The default handling of window messages.
#include "platform/win/defWindowProc.h"

#include <algorithm>

#include "platform/win/cursors.h"
#include "platform/win/gdi.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowState.h"

namespace zth::win {

namespace {

// Gives messages their default effect, often by turning one into another. A press or double click
// outside the client area is sent back to the window as WM_SYSCOMMAND, so its own procedure sees
// the command before systemCommand carries it out through ShowWindow or a backend drag. Hit tests
// and cursor shapes are worked out from the window's record, which DefWindowProcW looks up first.
LRESULT systemCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    // The low four bits carry the hit code or edge, not the command: SC_MOVE | HTCAPTION is 0xF012
    // and must compare as 0xF010.
    const WPARAM command = wParam & 0xFFF0;
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (command) {
    case SC_CLOSE: detail::send(hwnd, WM_CLOSE, 0, 0); break;
    case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(hwnd, SW_MAXIMIZE); break;
    case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
    // A maximised window keeps its place and size: a drag of its caption or an edge does nothing.
    case SC_MOVE:
        if (!IsZoomed(hwnd))
            detail::backend().beginMoveDrag(hwnd, HTCAPTION, point);
        break;
    // The low bits number the edges from 1, in the order of the hit codes: 8 gives HTLEFT + 8 - 1
    // = 17, which is HTBOTTOMRIGHT.
    case SC_SIZE:
        if (!IsZoomed(hwnd))
            detail::backend().beginMoveDrag(hwnd, HTLEFT + static_cast<LRESULT>(wParam & 0xF) - 1, point);
        break;
    default: break;
    }
    return 0;
}

// The shape for a hit-test code: the class cursor over the client area, the size arrows over
// the borders, the arrow elsewhere.
HCURSOR cursorFor(const detail::Window& window, LRESULT hit) {
    switch (hit) {
    case HTCLIENT: return window.classCursor;
    case HTLEFT:
    case HTRIGHT: return LoadCursorW(nullptr, IDC_SIZEWE);
    case HTTOP:
    case HTBOTTOM: return LoadCursorW(nullptr, IDC_SIZENS);
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return LoadCursorW(nullptr, IDC_SIZENWSE);
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return LoadCursorW(nullptr, IDC_SIZENESW);
    default: return LoadCursorW(nullptr, IDC_ARROW);
    }
}

// A child's parent may pick the shape (answering true); otherwise the window's own is shown.
LRESULT setCursor(const detail::Window& window, WPARAM wParam, LPARAM lParam) {
    if (window.parent != nullptr && detail::send(window.parent, WM_SETCURSOR, wParam, lParam) != 0)
        return 1;
    // wParam may name a child whose message was passed up to this window; the child's class cursor
    // then counts, not this window's.
    const detail::Window* target = detail::find(reinterpret_cast<HWND>(wParam));
    // The cast to 16 signed bits keeps negative hit codes negative. A null class cursor leaves the
    // present shape alone.
    if (const HCURSOR cursor = cursorFor(target ? *target : window, static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam)))))
        SetCursor(cursor);
    return 0;
}

LRESULT hitTest(HWND hwnd, LPARAM lParam) {
    const detail::Window* window = detail::find(hwnd);
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const RECT rect = detail::screenRect(*window);
    if (point.x < rect.left || point.x >= rect.right || point.y < rect.top || point.y >= rect.bottom)
        return HTNOWHERE;
    // The client rectangle is relative to the window's top left corner, so the screen point is
    // moved there first: 130 in a window starting at 100 is 30.
    const LONG x = point.x - rect.left;
    const LONG y = point.y - rect.top;
    const RECT& client = window->client;
    const bool inClient = x >= client.left && x < client.right && y >= client.top && y < client.bottom;
    // Borders also count as caption here, so a window that wants its edges to resize it must
    // answer WM_NCHITTEST itself.
    return inClient ? HTCLIENT : HTCAPTION;
}

}  // namespace

LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    detail::Window* window = detail::find(hwnd);
    if (window == nullptr)
        return 0;
    switch (message) {
    case WM_NCCREATE:
    case WM_NCACTIVATE: return 1;
    case WM_SETTEXT: {
        const auto* text = reinterpret_cast<const wchar_t*>(lParam);
        window->title = text ? text : L"";
        // The title is stored before the directory and the backend hear of it; a null text has
        // become an empty title by then.
        detail::setDirectoryTitle(hwnd, window->title);
        detail::backend().windowChanged(hwnd, ChangeTitle);
        return 1;
    }
    case WM_GETTEXT: return GetWindowTextW(hwnd, reinterpret_cast<wchar_t*>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(window->title.size());
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SYSCOMMAND: return systemCommand(hwnd, wParam, lParam);
    // The edge is packed as systemCommand unpacks it: HTBOTTOMRIGHT, 17, becomes SC_SIZE | 8.
    // Change both together.
    case WM_NCLBUTTONDOWN:
        if (wParam == HTCAPTION)
            detail::send(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
        else if (static_cast<LRESULT>(wParam) >= HTLEFT && static_cast<LRESULT>(wParam) <= HTBOTTOMRIGHT)
            detail::send(hwnd, WM_SYSCOMMAND, SC_SIZE | (wParam - HTLEFT + 1), lParam);
        return 0;
    case WM_NCLBUTTONDBLCLK:
        if (wParam == HTCAPTION && (window->style & WS_MAXIMIZEBOX) != 0)
            detail::send(hwnd, WM_SYSCOMMAND, IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE, lParam);
        return 0;
    case WM_NCHITTEST: return hitTest(hwnd, lParam);
    case WM_SETCURSOR: return setCursor(*window, wParam, lParam);
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(hwnd, &paint);
        EndPaint(hwnd, &paint);
        return 0;
    }
    default: return 0;
    }
}

}  // namespace zth::win
