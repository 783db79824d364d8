// The popup menu window and its modal run.
#include "platform/win/popupMenu.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <map>

#include "platform/sys/utf.h"
#include "platform/win/defWindowProc.h"
#include "platform/win/focusCapture.h"
#include "platform/win/gdi.h"
#include "platform/win/modalLoop.h"
#include "platform/win/screen.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"

namespace zth::win {

namespace {

// Draws and runs a popup menu as a window of its own. ShowPopupMenu creates the window, stores its
// items in g_menus, places it, gives it activation, focus and capture, and then sits in
// RunModalLoop. The window procedure looks its state up by handle, tracks the highlight and ends
// the loop with the chosen id or 0. Drawing and hit testing share itemRect, so a row answers
// exactly where it is painted. The map entry goes with WM_NCDESTROY.
constexpr int kItemHeight = 26;
// Room around the items, inside the one-pixel border.
constexpr int kPadding = 3;
// Left of the text; menuSize leaves the same room on its right.
constexpr int kTextIndent = 20;
constexpr int kMinWidth = 120;
constexpr int kFontPixels = 12;

struct MenuState {
    std::vector<PopupMenuItem> items;
    // The highlighted item; -1 for none.
    int hot = -1;
};

// The shown menus. UI thread only.
std::map<HWND, MenuState> g_menus;

// The caller owns the returned layout and has to g_object_unref it. Measuring and painting both
// use this function, so that the text fits the width computed for it.
PangoLayout* textLayout(cairo_t* cr, const std::wstring& text) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("sans-serif");
    // An absolute size is in device units, so the text does not grow with the font resolution
    // while the rows stay fixed.
    pango_font_description_set_absolute_size(font, kFontPixels * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    // The layout has made its own copy of the description.
    pango_font_description_free(font);
    const std::string utf8 = sys::wideToDisplayUtf8(text);
    pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
    return layout;
}

SIZE menuSize(const std::vector<PopupMenuItem>& items) {
    // Nothing is drawn on it; Pango only needs a cairo context to measure with.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    int widest = 0;
    for (const PopupMenuItem& item : items) {
        PangoLayout* layout = textLayout(cr, item.text);
        int width = 0;
        int height = 0;
        pango_layout_get_pixel_size(layout, &width, &height);
        g_object_unref(layout);
        widest = std::max(widest, width);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    const int inner = static_cast<int>(items.size()) * kItemHeight;
    // Three items with a widest text of 60 pixels give a width of max(120, 60 + 40) + 8 = 128 and
    // a height of 3 * 26 + 8 = 86.
    return SIZE{std::max(kMinWidth, widest + 2 * kTextIndent) + 2 * (kPadding + 1), inner + 2 * (kPadding + 1)};
}

RECT itemRect(HWND hwnd, int index) {
    RECT client{};
    GetClientRect(hwnd, &client);
    // In a menu 128 pixels wide, item 1 starts at 1 + 3 + 26 = 30 and covers 4 to 124 across and
    // 30 to 56 down.
    const int top = 1 + kPadding + index * kItemHeight;
    return RECT{1 + kPadding, top, client.right - 1 - kPadding, top + kItemHeight};
}

// The item under a client point; -1 for none.
int itemAt(HWND hwnd, const MenuState& menu, POINT pt) {
    for (int i = 0; i < static_cast<int>(menu.items.size()); ++i) {
        const RECT rc = itemRect(hwnd, i);
        // Right and bottom edges are excluded, so neighbouring rows do not both claim a point; the
        // border and padding belong to no item.
        if (pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom)
            return i;
    }
    return -1;
}

void paint(HWND hwnd, const MenuState& menu) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    RECT box{};
    GetClientRect(hwnd, &box);
    if (cairo_t* cr = GetDcCairo(dc)) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
        cairo_set_line_width(cr, 1);
        // Cairo centres a line on its path, so the half-pixel offset makes the border fill whole
        // pixels instead of blurring over two.
        cairo_rectangle(cr, 0.5, 0.5, box.right - 1, box.bottom - 1);
        cairo_stroke(cr);
        for (int i = 0; i < static_cast<int>(menu.items.size()); ++i) {
            const PopupMenuItem& item = menu.items[static_cast<std::size_t>(i)];
            const RECT rc = itemRect(hwnd, i);
            if (i == menu.hot) {
                cairo_set_source_rgb(cr, 0.80, 0.91, 0.98);
                cairo_rectangle(cr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
                cairo_fill(cr);
            }
            PangoLayout* layout = textLayout(cr, item.text);
            int width = 0;
            int height = 0;
            pango_layout_get_pixel_size(layout, &width, &height);
            const double grey = item.enabled ? 0.0 : 0.6;
            cairo_set_source_rgb(cr, grey, grey, grey);
            // Centres the text in the row: a text 16 pixels high starts 5 pixels below the row's
            // top.
            cairo_move_to(cr, rc.left + kTextIndent, rc.top + (kItemHeight - height) / 2);
            pango_cairo_show_layout(cr, layout);
            g_object_unref(layout);
        }
    }
    EndPaint(hwnd, &ps);
}

void setHot(HWND hwnd, MenuState& menu, int index) {
    // A disabled item clears the highlight instead of leaving it on the item the pointer came
    // from.
    if (index >= 0 && !menu.items[static_cast<std::size_t>(index)].enabled)
        index = -1;
    // Mouse moves within one item stop here and cause no repaint.
    if (menu.hot == index)
        return;
    menu.hot = index;
    InvalidateRect(hwnd, nullptr, false);
}

// The next enabled item after (step 1) or before (step -1) the highlighted one, wrapping round.
void moveHot(HWND hwnd, MenuState& menu, int step) {
    const int count = static_cast<int>(menu.items.size());
    // With nothing highlighted the start lies just outside the list, so that Down lands on the
    // first item and Up on the last.
    int index = menu.hot < 0 ? (step > 0 ? -1 : count) : menu.hot;
    // At most one full round, so a menu with only disabled items ends the search with no
    // highlight.
    for (int tried = 0; tried < count; ++tried) {
        // Adding count keeps the remainder from going negative: with four items, Up from item 0
        // gives (0 - 1 + 4) % 4 = 3, and Down from item 3 gives 0.
        index = (index + step + count) % count;
        if (menu.items[static_cast<std::size_t>(index)].enabled) {
            setHot(hwnd, menu, index);
            return;
        }
    }
}

void choose(HWND hwnd, const MenuState& menu, int index) {
    // An index of -1, from a release off the items or Return without a highlight, does nothing and
    // the menu stays. The id travels as the loop's code, which is why it must not be 0.
    if (index >= 0 && menu.items[static_cast<std::size_t>(index)].enabled)
        EndModalLoop(hwnd, static_cast<INT_PTR>(menu.items[static_cast<std::size_t>(index)].id));
}

LRESULT popupMenuProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = g_menus.find(hwnd);
    // Messages sent while the window is being created arrive before ShowPopupMenu has stored its
    // state, and those after WM_NCDESTROY find none any more.
    if (found == g_menus.end())
        return DefWindowProcW(hwnd, message, wParam, lParam);
    MenuState& menu = found->second;
    // The coordinates are signed: with the capture, a press left of or above the menu has negative
    // ones. Only the mouse cases use the point.
    const POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_PAINT: paint(hwnd, menu); return 0;
    case WM_MOUSEMOVE: setHot(hwnd, menu, itemAt(hwnd, menu, pt)); return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        // With the capture, presses anywhere come here: outside the menu they dismiss it.
        if (itemAt(hwnd, menu, pt) < 0) {
            RECT client{};
            GetClientRect(hwnd, &client);
            // A press on the border or padding hits no item but is still inside the window, so the
            // menu stays open.
            if (pt.x < 0 || pt.y < 0 || pt.x >= client.right || pt.y >= client.bottom)
                EndModalLoop(hwnd, 0);
        }
        return 0;
    case WM_LBUTTONUP:
    // Items are chosen on release, not on press, so a button can be pressed on one item and let go
    // on another.
    case WM_RBUTTONUP: choose(hwnd, menu, itemAt(hwnd, menu, pt)); return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE)
            EndModalLoop(hwnd, 0);
        else if (wParam == VK_UP)
            moveHot(hwnd, menu, -1);
        else if (wParam == VK_DOWN)
            moveHot(hwnd, menu, 1);
        else if (wParam == VK_RETURN)
            choose(hwnd, menu, menu.hot);
        return 0;
    case WM_ACTIVATEAPP:
        if (wParam == 0)
            EndModalLoop(hwnd, 0);
        return 0;
    // `menu` refers into the erased entry, so it must not be used after this; the default handling
    // gets only the message's own values.
    case WM_NCDESTROY: g_menus.erase(found); return DefWindowProcW(hwnd, message, wParam, lParam);
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace

UINT ShowPopupMenu(const std::vector<PopupMenuItem>& items, POINT screen, HWND owner) {
    if (items.empty())
        return 0;
    const HWND menu = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, POPUPMENU_CLASS, L"", WS_POPUP, 0, 0, 0, 0,
                                      owner, nullptr, nullptr, nullptr);
    if (menu == nullptr)
        return 0;
    // Stored before the window is shown or activated, so that its first paint and input already
    // find the items.
    g_menus[menu] = MenuState{items, -1};
    const SIZE size = menuSize(items);
    POINT at = screen;
    MONITORINFO monitor;
    if (GetMonitorInfoW(MonitorFromPoint(screen, MONITOR_DEFAULTTONEAREST), &monitor)) {
        // With a work area from 0 to 1920 and a width of 128, a point at 1900 moves to 1792. The
        // left limit is applied last, so a menu wider than the area keeps its left edge visible.
        at.x = std::max(std::min(at.x, monitor.rcWork.right - size.cx), monitor.rcWork.left);
        at.y = std::max(std::min(at.y, monitor.rcWork.bottom - size.cy), monitor.rcWork.top);
    }
    // The menu becomes the active window so that the desktop hands it the keys, and gives the
    // activation and the focus back when it goes.
    const HWND active = GetActiveWindow();
    // Both are read before the menu is shown and activated, which would replace them.
    const HWND focus = GetFocus();
    SetWindowPos(menu, HWND_TOPMOST, at.x, at.y, size.cx, size.cy, SWP_SHOWWINDOW);
    SetActiveWindow(menu);
    SetFocus(menu);
    SetCapture(menu);
    // Returns with the owner enabled again, before the activation is handed back below.
    const INT_PTR code = RunModalLoop(menu);
    // Another window may have taken the capture while the loop ran; that one is left alone.
    if (GetCapture() == menu)
        ReleaseCapture();
    DestroyWindow(menu);
    // Either window may have been destroyed while the menu was up. The focus is restored last, so
    // that it has the final say over whatever the activation did to it.
    if (active != nullptr && IsWindow(active))
        SetActiveWindow(active);
    if (focus != nullptr && IsWindow(focus))
        SetFocus(focus);
    // Dismissal gives 0 and a loop stopped by WM_QUIT gives -1; both count as nothing chosen.
    return code > 0 ? static_cast<UINT>(code) : 0;
}

std::vector<PopupMenuItem> PopupMenuItems(HWND menu) {
    const auto found = g_menus.find(menu);
    return found == g_menus.end() ? std::vector<PopupMenuItem>{} : found->second.items;
}

// The index is not checked against the items: the rectangle follows from the number and the
// window's client width alone.
RECT PopupMenuItemRect(HWND menu, int index) { return itemRect(menu, index); }

// Has to run before the first ShowPopupMenu, whose window creation fails without the class and so
// returns 0.
void RegisterPopupMenuClass() {
    WNDCLASSEXW windowClass;
    windowClass.lpszClassName = POPUPMENU_CLASS;
    windowClass.lpfnWndProc = popupMenuProc;
    RegisterClassExW(&windowClass);
}

}  // namespace zth::win
