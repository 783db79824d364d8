// The tooltip window class.
#include "platform/win/toolTip.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <map>

#include "platform/sys/utf.h"
#include "platform/win/defWindowProc.h"
#include "platform/win/gdi.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"

namespace zth::win {

namespace {

// Room between the text and the window's edge, in pixels.
constexpr int kMargin = 4;

// The greatest text width of each tooltip window; none for no limit. UI thread only.
std::map<HWND, int> g_maxWidths;

// Used both to measure and to paint, so that lines break in the same places and the text fits the
// window sized for it. The caller owns the layout and must release it with g_object_unref.
PangoLayout* layoutFor(cairo_t* cr, HWND hwnd) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("sans-serif");
    // An absolute size is in device units and does not depend on the font resolution; Pango counts
    // in units of 1 / PANGO_SCALE, hence the factor.
    pango_font_description_set_absolute_size(font, 12 * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    const std::string text = sys::wideToDisplayUtf8(GetWindowTextString(hwnd));
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    if (const auto it = g_maxWidths.find(hwnd); it != g_maxWidths.end()) {
        // Without an entry no width is set, and lines break only where the text itself has a
        // break.
        pango_layout_set_width(layout, it->second * PANGO_SCALE);
        // Breaks between words where it can, and inside a word that alone is wider than the limit.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    return layout;
}

void fitToText(HWND hwnd) {
    // Measuring needs a cairo context but draws nothing, so a surface of one pixel will do.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = layoutFor(cr, hwnd);
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    // A text of 100 x 15 makes a window of 108 x 23. The flags leave place, stacking order and
    // activation alone, so the null and the two zeros are not used.
    SetWindowPos(hwnd, nullptr, 0, 0, width + 2 * kMargin, height + 2 * kMargin,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void paint(HWND hwnd) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    RECT box;
    GetClientRect(hwnd, &box);
    if (cairo_t* cr = GetDcCairo(dc)) {
        cairo_set_source_rgb(cr, 1, 1, 0.88);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0.46, 0.46, 0.46);
        cairo_set_line_width(cr, 1);
        // The half pixel keeps the line of width 1 on whole pixels along the window's edge.
        cairo_rectangle(cr, 0.5, 0.5, box.right - 1, box.bottom - 1);
        cairo_stroke(cr);
        PangoLayout* layout = layoutFor(cr, hwnd);
        cairo_set_source_rgb(cr, 0, 0, 0);
        // The same margin that fitToText adds on each side; the two must stay equal or the text
        // moves off centre.
        cairo_move_to(cr, kMargin, kMargin);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
    }
    EndPaint(hwnd, &ps);
}

LRESULT toolTipProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETTEXT: {
        // The text has to be stored first, because fitToText reads it back from the window.
        const LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
        fitToText(hwnd);
        // Asked for explicitly, since a new text may come out at the same size as the old one.
        InvalidateRect(hwnd, nullptr, false);
        return result;
    }
    case TTM_SETMAXTIPWIDTH: {
        const auto it = g_maxWidths.find(hwnd);
        // Looked up before the map is changed; -1 stands for no limit.
        const LRESULT previous = it == g_maxWidths.end() ? -1 : it->second;
        const int width = static_cast<int>(lParam);
        if (width > 0)
            g_maxWidths[hwnd] = width;
        else
            g_maxWidths.erase(hwnd);
        fitToText(hwnd);
        InvalidateRect(hwnd, nullptr, false);
        return previous;
    }
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_PAINT: paint(hwnd); return 0;
    case WM_NCDESTROY: g_maxWidths.erase(hwnd); return 0;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace

// With the pointer at (1900, 1030), a tip of 100 x 20, `below` 20 and a work area of 1920 x 1040,
// x would reach 2000 and turns into 1800, and y would reach 1070 and turns into 1010. Each
// direction is decided on its own.
POINT ToolTipPosition(POINT pointer, SIZE size, int below, const RECT& workArea) {
    POINT at{pointer.x, pointer.y + below};
    if (at.x + size.cx > workArea.right)
        at.x = pointer.x - size.cx;
    if (at.y + size.cy > workArea.bottom)
        at.y = pointer.y - size.cy;
    // Done last, so that a tip larger than the work area keeps its left and top edge in view and
    // runs over on the right or at the bottom.
    at.x = std::max(at.x, workArea.left);
    at.y = std::max(at.y, workArea.top);
    return at;
}

void RegisterToolTipClass() {
    WNDCLASSEXW windowClass;
    windowClass.lpszClassName = TOOLTIPS_CLASS;
    windowClass.lpfnWndProc = toolTipProc;
    RegisterClassExW(&windowClass);
}

}  // namespace zth::win
