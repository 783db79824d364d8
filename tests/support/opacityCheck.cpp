// The opacity check over the pixels the headless backend composed of each window's parts.
#include "support/opacityCheck.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <map>

#include "platform/sys/utf.h"
#include "platform/win/gdi.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"

namespace zth::test {

namespace {

using win::HWND;
using win::LONG;
using win::POINT;
using win::RECT;

// The deepest shown child window of `top` at the point (client coordinates of `top`); `top`
// itself where no child lies.
HWND windowAt(HWND top, POINT client) {
    // Window rectangles come back in screen coordinates, so the point is converted once here and
    // compared as it stands at every depth.
    POINT screen = client;
    win::ClientToScreen(top, &screen);
    HWND found = top;
    // A hit moves down into that child's own children and drops its remaining siblings; a miss
    // tries the next sibling. GW_CHILD gives the topmost child and GW_HWNDNEXT goes down the Z
    // order, so where siblings overlap the upper one is named.
    for (HWND child = win::GetWindow(found, win::GW_CHILD); child != nullptr;) {
        RECT r;
        if (win::IsWindowVisible(child) && win::GetWindowRect(child, &r) && screen.x >= r.left && screen.x < r.right &&
            screen.y >= r.top && screen.y < r.bottom) {
            found = child;
            child = win::GetWindow(found, win::GW_CHILD);
        } else {
            child = win::GetWindow(child, win::GW_HWNDNEXT);
        }
    }
    return found;
}

// A finding's name for a window: its class, then up to 24 characters of its text in quotes, left
// out when the window has no text.
std::string describe(HWND hwnd) {
    wchar_t name[64] = {};
    win::GetClassNameW(hwnd, name, 64);
    std::string text = sys::wideToUtf8(win::GetWindowTextString(hwnd).substr(0, 24));
    return sys::wideToUtf8(name) + (text.empty() ? "" : " \"" + text + "\"");
}

std::string show(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

}  // namespace

std::vector<std::string> CheckOpaque(win::HeadlessBackend& backend, const std::set<std::wstring>& standIns) {
    std::vector<std::string> findings;
    for (const auto& [top, area] : backend.takePaintedAreas()) {
        cairo_surface_t* pixels = backend.shownPixels(top);
        wchar_t className[64] = {};
        win::GetClassNameW(top, className, 64);
        RECT client;
        // These tests come before the region is created, so skipping a window leaks nothing. The
        // width test also keeps the division that finds the scale below from dividing by zero.
        if (pixels == nullptr || !win::IsWindowVisible(top) || standIns.count(className) != 0 ||
            (win::GetWindowLongPtrW(top, win::GWL_EXSTYLE) & win::WS_EX_LAYERED) != 0 ||
            !win::GetClientRect(top, &client) || client.right <= 0)
            continue;
        // The shape lies in window coordinates, the pixels in client coordinates.
        const win::HRGN shape = win::CreateRectRgn(0, 0, 0, 0);
        // GetWindowRgn returns 0 when the window has no region, and then the whole client area
        // counts as inside. A region that is empty still returns nonzero, so such a window has no
        // pixel to check.
        const bool shaped = win::GetWindowRgn(top, shape) != 0;
        RECT window;
        win::GetWindowRect(top, &window);
        POINT origin{0, 0};
        win::ClientToScreen(top, &origin);
        const auto inShape = [&](LONG x, LONG y) {
            return !shaped || win::PtInRegion(shape, x + origin.x - window.left, y + origin.y - window.top);
        };

        // Cairo requires a flush before a surface's memory is read directly, or pending drawing
        // may be missing from it.
        cairo_surface_flush(pixels);
        // Surface pixels per client pixel: a surface 1600 wide for a client area 800 wide gives 2.
        const int scale = std::max(cairo_image_surface_get_width(pixels) / client.right, 1);
        const int stride = cairo_image_surface_get_stride(pixels);
        const unsigned char* data = cairo_image_surface_get_data(pixels);
        // One client pixel covers a block of scale by scale surface pixels, and a single one with
        // alpha 0 in its top byte makes the whole client pixel count.
        const auto seeThrough = [&](LONG x, LONG y) {
            for (int dy = 0; dy < scale; ++dy) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(data + (y * scale + dy) * stride);
                for (int dx = 0; dx < scale; ++dx)
                    if ((row[x * scale + dx] >> 24) == 0)
                        return true;
            }
            return false;
        };
        // The pixels of alpha 0 found under each window, by their bounds.
        std::map<HWND, RECT> bare;
        const LONG right = std::min(area.right, client.right);
        const LONG bottom = std::min(area.bottom, client.bottom);
        for (LONG y = std::max(area.top, LONG{0}); y < bottom; ++y) {
            // A shape is cut at the ends of its rows only (rounded corners).
            LONG from = std::max(area.left, LONG{0});
            // The range is half open and shrinks from both ends; a row wholly outside the shape
            // ends with from equal to to and is skipped.
            LONG to = right;
            while (from < to && !inShape(from, y))
                ++from;
            while (to > from && !inShape(to - 1, y))
                --to;
            for (LONG x = from; x < to; ++x) {
                if (!seeThrough(x, y))
                    continue;
                const HWND under = windowAt(top, {x, y});
                // The first bare pixel under a window starts a one-pixel rectangle and later ones
                // stretch it. Pixels (5,7) and (9,8) give (5,7,10,9), right and bottom being
                // exclusive.
                const auto [it, first] = bare.try_emplace(under, RECT{x, y, x + 1, y + 1});
                if (!first)
                    it->second = {std::min(it->second.left, x), std::min(it->second.top, y),
                                  std::max(it->second.right, x + 1), std::max(it->second.bottom, y + 1)};
            }
        }
        win::DeleteObject(shape);
        for (const auto& [under, bounds] : bare)
            findings.push_back(describe(under) + (under == top ? "" : " in " + describe(top)) +
                               ": pixels of alpha 0 in " + show(bounds));
    }
    // The map is ordered by window handle, so sorting the texts gives a list that does not depend
    // on handle values.
    std::sort(findings.begin(), findings.end());
    return findings;
}

}  // namespace zth::test
