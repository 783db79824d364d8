// Monitors, metrics and the cursor, from the backend.
#include "platform/win/screen.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/win/windowPlacement.h"
#include "platform/win/windowState.h"
#include "platform/win/windowSystem.h"

namespace zth::win {

namespace {

// Answers questions about monitors, screen size and the cursor from what the backend currently
// reports. A monitor handle is the index in the backend's list plus one, so null stays free for no
// monitor, and GetMonitorInfoW turns it back. The point and window lookups reduce their input to a
// rectangle for MonitorFromRect, which picks by overlap and then by the caller's flags. The list
// is fetched anew on each call, so a handle means a position in the list rather than a lasting
// object.
HMONITOR monitorHandle(std::size_t index) { return reinterpret_cast<HMONITOR>(index + 1); }

std::int64_t overlap(const RECT& a, const RECT& b) {
    const std::int64_t w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const std::int64_t h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    // Rectangles that merely share an edge have a width or height of 0 and do not overlap. The
    // product is taken in 64 bits.
    return w > 0 && h > 0 ? w * h : 0;
}

// Squared distance between two rectangles (0 when they touch or overlap).
std::int64_t distance(const RECT& a, const RECT& b) {
    // The gap along one axis, 0 where the ranges meet: a right edge at 100 and a left edge at 150
    // give 50. Widening before the subtraction avoids overflow with far-off coordinates.
    const std::int64_t dx = std::max<std::int64_t>({0, std::int64_t{b.left} - a.right, std::int64_t{a.left} - b.right});
    const std::int64_t dy = std::max<std::int64_t>({0, std::int64_t{b.top} - a.bottom, std::int64_t{a.top} - b.bottom});
    return dx * dx + dy * dy;
}

}  // namespace

int GetSystemMetrics(int index) {
    const ScreenMetrics metrics = detail::backend().screenMetrics();
    // The first monitor in the list stands for the primary one, as in MonitorFromRect; without
    // monitors the sizes are 0.
    const RECT primary = metrics.monitors.empty() ? RECT{} : metrics.monitors.front().monitor;
    switch (index) {
    case SM_CXSCREEN: return primary.right - primary.left;
    case SM_CYSCREEN: return primary.bottom - primary.top;
    case SM_CXFULLSCREEN: return metrics.fullScreenClient.cx;
    case SM_CYFULLSCREEN: return metrics.fullScreenClient.cy;
    default: return 0;
    }
}

int GetDisplayScale() {
    Backend* backend = CurrentBackend();
    // Also answers while there is no backend, with a scale of 1.
    return backend != nullptr ? backend->displayScale() : 1;
}

HMONITOR MonitorFromRect(const RECT* rect, DWORD flags) {
    const ScreenMetrics metrics = detail::backend().screenMetrics();
    if (rect == nullptr || metrics.monitors.empty())
        return nullptr;
    std::size_t best = 0;
    std::int64_t bestOverlap = 0;
    for (std::size_t i = 0; i < metrics.monitors.size(); ++i) {
        const std::int64_t area = overlap(*rect, metrics.monitors[i].monitor);
        // The strict comparison gives a tie to the earlier monitor. For a rectangle from 1800 to
        // 2100, 100 high, over two monitors that meet at 1920, the areas are 12000 and 18000, so
        // the second wins.
        if (area > bestOverlap) {
            best = i;
            bestOverlap = area;
        }
    }
    if (bestOverlap > 0)
        return monitorHandle(best);
    // Reached only when the rectangle lies on no monitor; the flags play no part before this.
    if (flags == MONITOR_DEFAULTTOPRIMARY)
        return monitorHandle(0);
    if (flags != MONITOR_DEFAULTTONEAREST)
        return nullptr;
    std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < metrics.monitors.size(); ++i) {
        const std::int64_t d = distance(*rect, metrics.monitors[i].monitor);
        if (d < nearest) {
            best = i;
            nearest = d;
        }
    }
    return monitorHandle(best);
}

HMONITOR MonitorFromPoint(POINT point, DWORD flags) {
    // One pixel in size, because an empty rectangle would overlap nothing even in the middle of a
    // monitor.
    const RECT rect{point.x, point.y, point.x + 1, point.y + 1};
    return MonitorFromRect(&rect, flags);
}

HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags) {
    RECT rect;
    if (!GetWindowRect(hwnd, &rect))
        return flags == MONITOR_DEFAULTTONULL ? nullptr : monitorHandle(0);
    // A window without area is treated as the pixel at its top-left corner, for the same reason.
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        rect = {rect.left, rect.top, rect.left + 1, rect.top + 1};
    return MonitorFromRect(&rect, flags);
}

bool GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info) {
    const ScreenMetrics metrics = detail::backend().screenMetrics();
    const auto index = reinterpret_cast<std::uintptr_t>(monitor);
    // Refuses null and a handle past the end of the current list, such as one kept from when there
    // were more monitors.
    if (info == nullptr || index == 0 || index > metrics.monitors.size())
        return false;
    const MonitorDesc& desc = metrics.monitors[index - 1];
    info->rcMonitor = desc.monitor;
    info->rcWork = desc.work;
    info->dwFlags = desc.primary ? MONITORINFOF_PRIMARY : 0;
    return true;
}

bool GetCursorPos(POINT* point) {
    if (point == nullptr)
        return false;
    *point = detail::backend().cursorPos();
    return true;
}

bool SetCursorPos(int x, int y) {
    detail::backend().setCursorPos({x, y});
    // Posted and synthesized messages take their position from lastCursor, so they carry the new
    // place without waiting for a mouse move.
    detail::state().lastCursor.store(detail::packPoint({x, y}));
    return true;
}

}  // namespace zth::win
