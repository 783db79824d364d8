// Screenshots of windows on the desktop and their comparison with rendered pictures.
#include "tests/gui/screenPictures.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/win/messages.h"
#include "platform/win/screen.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowSystem.h"
#include "tests/gui/xInput.h"

namespace zth::win::test {

// Compares what the desktop shows of a window with what the program believes or renders. Window
// rectangles come from the program's own window layer, while pixels, stacking and the pointer come
// from GDK and Xlib. screenshotOf reads the root window, or under Xwayland has a picture composed
// window by window; expectAlike then holds such a picture against a rendered one. The desktop's
// screenshot has to be taken before StartHeadlessAtDesktopScale, which stops the window system
// that the window belongs to.
std::string outputFolder() {
    const char* folder = std::getenv("ZTH_GUI_OUTPUT");
    const std::string path = folder && folder[0] ? folder : "gui-smoke";
    std::filesystem::create_directories(path);
    return path + "/";
}

POINT screenOf(HWND hwnd, POINT client) {
    ClientToScreen(hwnd, &client);
    return client;
}

POINT centre(const RECT& r) {
    // Integer halves of the edge sums: {20, 120, 140, 156} gives (80, 138).
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

RECT windowRect(HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    return rect;
}

POINT captionPoint(HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    // The search runs 10 pixels below the top edge, from the middle to the right in steps of 4: a
    // client 300 wide is tried at 150, 154, 158 and on.
    POINT point{client.right / 2, 10};
    for (; point.x < client.right; point.x += 4) {
        const POINT screen = screenOf(hwnd, point);
        // The window's own hit test decides, and it takes screen coordinates, so each try is
        // converted while `point` itself stays in client coordinates.
        if (SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) == HTCAPTION)
            break;
    }
    return point;
}

bool shownInPlace(HWND hwnd, GtkWidget* widget) {
    GdkWindow* shown = gtk_widget_get_window(widget);
    // A widget has no GdkWindow until it is realized, so this must come before the Xlib call that
    // uses one.
    if (shown == nullptr || !gtk_widget_get_mapped(widget))
        return false;
    // GTK's mapped flag tells only the program's side. The X server reports IsViewable only when
    // the window and all its ancestors are mapped, which takes in a window manager's frame.
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(GDK_WINDOW_XDISPLAY(shown), GDK_WINDOW_XID(shown), &attributes) == 0 ||
        attributes.map_state != IsViewable)
        return false;
    int x = 0;
    int y = 0;
    gdk_window_get_origin(shown, &x, &y);
    const RECT rect = windowRect(hwnd);
    // Only the top-left corner is compared; a wrong size goes unnoticed here.
    return rect.left == x && rect.top == y;
}

namespace {

// Whether the display is Xwayland's (which names its monitors XWAYLAND0 and on), whose root window
// holds none of the windows' pixels: the Wayland compositor shows each window's own.
bool rootless() {
    GdkMonitor* monitor = gdk_display_get_monitor(gdk_display_get_default(), 0);
    const char* model = monitor != nullptr ? gdk_monitor_get_model(monitor) : nullptr;
    return model != nullptr && g_str_has_prefix(model, "XWAYLAND");
}

// The program's shown windows, bottom first: those the window manager stacks, then the pop-ups
// that lie above them all.
std::vector<GdkWindow*> ownWindowsStacked() {
    std::vector<GdkWindow*> windows;
    GList* stack = gdk_screen_get_window_stack(gdk_screen_get_default());
    GList* own = gtk_window_list_toplevels();
    // The stack is the outer loop so that the result keeps its bottom-to-top order; windows of
    // other programs match no toplevel and drop out.
    for (GList* item = stack; item != nullptr; item = item->next)
        for (GList* mine = own; mine != nullptr; mine = mine->next)
            if (gtk_widget_get_window(GTK_WIDGET(mine->data)) == item->data &&
                gtk_widget_get_mapped(GTK_WIDGET(mine->data)))
                windows.push_back(GDK_WINDOW(item->data));
    // Pop-ups bypass the window manager, so its stack does not list them and they are added from
    // GTK's own list.
    for (GList* mine = own; mine != nullptr; mine = mine->next)
        if (gtk_window_get_window_type(GTK_WINDOW(mine->data)) == GTK_WINDOW_POPUP &&
            gtk_widget_get_mapped(GTK_WIDGET(mine->data)))
            windows.push_back(gtk_widget_get_window(GTK_WIDGET(mine->data)));
    // The toplevel list owns only its links, while the stack list also holds a reference on each
    // window. The returned pointers are borrowed from the widgets.
    g_list_free(own);
    g_list_free_full(stack, g_object_unref);
    return windows;
}

// The screen's rectangle made of the program's own windows over black, each window's pixels
// read from the window itself.
GdkPixbuf* composedOf(const GdkRectangle& area) {
    // GDK's coordinates are in application pixels, the picture in device pixels: an area of
    // 300x200 at scale 2 makes a picture of 600x400.
    const int scale = gdk_window_get_scale_factor(gdk_get_default_root_window());
    GdkPixbuf* picture = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, area.width * scale, area.height * scale);
    // A new pixbuf's memory is not cleared, so places that no window covers need this fill.
    gdk_pixbuf_fill(picture, 0x000000FF);
    for (GdkWindow* window : ownWindowsStacked()) {
        GdkRectangle shown{0, 0, gdk_window_get_width(window), gdk_window_get_height(window)};
        gdk_window_get_origin(window, &shown.x, &shown.y);
        GdkRectangle part;
        // With the area at (100, 60) sized 200x100 and a window at (120, 40) sized 100x80, the
        // part is (120, 60) sized 100x60. It is read from (0, 20) in the window and, at scale 2,
        // lands at (40, 0) in the picture.
        if (!gdk_rectangle_intersect(&shown, &area, &part))
            continue;
        GdkPixbuf* pixels =
            gdk_pixbuf_get_from_window(window, part.x - shown.x, part.y - shown.y, part.width, part.height);
        if (pixels == nullptr)
            continue;
        const int x = (part.x - area.x) * scale;
        const int y = (part.y - area.y) * scale;
        // The position is passed twice: first as the target rectangle's corner, then as the offset
        // that puts the source's first pixel there. Later windows cover earlier ones, hence the
        // bottom-first order.
        gdk_pixbuf_composite(pixels, picture, x, y, gdk_pixbuf_get_width(pixels), gdk_pixbuf_get_height(pixels), x, y,
                             1, 1, GDK_INTERP_NEAREST, 255);
        g_object_unref(pixels);
    }
    return picture;
}

}  // namespace

GdkPixbuf* screenshotOf(HWND hwnd) {
    RECT rect;
    GetWindowRect(hwnd, &rect);
    const GdkRectangle area{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
    if (rootless())
        return composedOf(area);
    return gdk_pixbuf_get_from_window(gdk_get_default_root_window(), area.x, area.y, area.width, area.height);
}

// Meant to be polled: the answer describes the pointer before any move made here, so a call that
// has to move it returns false and a later one confirms the place.
bool pointerRestsOn(GtkWidget* widget, POINT screen) {
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
    gint x = 0;
    gint y = 0;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    GdkWindow* under = gdk_device_get_window_at_position(pointer, nullptr, nullptr);
    // The pointer may be over a child GdkWindow, so the toplevels are compared. `under` is null
    // when the window there is not this program's.
    const bool over = under != nullptr && gdk_window_get_toplevel(under) == gtk_widget_get_window(widget);
    // Moved again while it is not over the window, even where it already is: under Wayland the X
    // server learns which window lies under a pointer at rest from its next motion only.
    if (!over || x != screen.x || y != screen.y)
        xMoveTo(screen);
    return over && x == screen.x && y == screen.y;
}

HeadlessBackend* StartHeadlessAtDesktopScale() {
    // The scale is read while the desktop's window system still runs, since it is stopped on the
    // next line.
    const int scale = GetDisplayScale();
    StopWindowSystem();
    auto owned = std::make_unique<HeadlessBackend>();
    // Ownership moves into StartWindowSystem, so a plain pointer is kept for the caller, who must
    // not delete it.
    HeadlessBackend* headless = owned.get();
    if (!StartWindowSystem(std::move(owned)))
        return nullptr;
    headless->setScale(scale);
    return headless;
}

void expectAlike(GdkPixbuf* shot, GdkPixbuf* rendered) {
    // A failed ASSERT leaves this function at once, which keeps the loops below from reading past
    // the smaller picture.
    ASSERT_EQ(gdk_pixbuf_get_width(shot), gdk_pixbuf_get_width(rendered));
    ASSERT_EQ(gdk_pixbuf_get_height(shot), gdk_pixbuf_get_height(rendered));
    const int width = gdk_pixbuf_get_width(shot);
    const int height = gdk_pixbuf_get_height(shot);
    long different = 0;
    for (int y = 0; y < height; ++y) {
        // Rows may be padded, so each starts at a multiple of the rowstride, not of width times
        // channels.
        const guchar* a = gdk_pixbuf_get_pixels(shot) + y * gdk_pixbuf_get_rowstride(shot);
        const guchar* b = gdk_pixbuf_get_pixels(rendered) + y * gdk_pixbuf_get_rowstride(rendered);
        for (int x = 0; x < width; ++x) {
            const guchar* p = a + x * gdk_pixbuf_get_n_channels(shot);
            const guchar* q = b + x * gdk_pixbuf_get_n_channels(rendered);
            int worst = 0;
            // Only red, green and blue count, so a picture with an alpha channel can be compared
            // with one without.
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(p[c] - q[c]));
            // The worst channel decides: (200, 100, 50) against (210, 130, 50) differs by 30 and
            // counts, while a difference of exactly 24 passes.
            if (worst > 24)
                ++different;
        }
    }
    // One pixel in a hundred may differ, rounded down: 600 of the 60000 in a 300x200 picture.
    EXPECT_LE(different, width * height / 100) << different << " of " << width * height << " pixels differ";
}

gboolean countDraw(GSignalInvocationHint*, guint, const GValue* values, gpointer data) {
    auto* counter = static_cast<DrawCounter*>(data);
    // The hook runs for the signal on any widget; values[0] is the emitting one, so the others are
    // filtered out here.
    if (g_value_get_object(&values[0]) == counter->widget)
        ++counter->draws;
    // Returning false would remove the hook after its first call.
    return true;
}

void expectInsideWorkArea(GdkWindow* window, const std::string& what) {
    GdkRectangle frame{};
    gdk_window_get_frame_extents(window, &frame);
    GdkRectangle work{};
    gdk_monitor_get_workarea(gdk_display_get_monitor_at_window(gdk_window_get_display(window), window), &work);
    const auto show = [](const GdkRectangle& r) {
        return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
               std::to_string(r.height);
    };
    // Touching edges pass: in a work area at y 27 and 1053 high, a frame may end at 1080 but not
    // at 1081.
    EXPECT_TRUE(frame.x >= work.x && frame.y >= work.y && frame.x + frame.width <= work.x + work.width &&
                frame.y + frame.height <= work.y + work.height)
        << what << " at " << show(frame) << " outside the work area " << show(work);
}

}  // namespace zth::win::test
