// Stacking against a window manager's frames.
#include "platform/win/xStacking.h"

#include <gdk/gdkx.h>

namespace zth::win {

::Window XTopFrameOf(GdkWindow* window) {
    if (window == nullptr || !GDK_IS_X11_WINDOW(window))
        return None;
    GdkDisplay* display = gdk_window_get_display(window);
    Display* xdisplay = GDK_DISPLAY_XDISPLAY(display);
    ::Window current = GDK_WINDOW_XID(window);
    // The window can vanish between any two requests; without the trap, GDK's handler would end
    // the process on the X error.
    gdk_x11_display_error_trap_push(display);
    for (;;) {
        ::Window root = None;
        ::Window parent = None;
        ::Window* children = nullptr;
        unsigned count = 0;
        // Leaves the loop instead of returning, so that the trap is still popped.
        if (XQueryTree(xdisplay, current, &root, &parent, &children, &count) == 0) {
            current = None;
            break;
        }
        if (children != nullptr)
            XFree(children);
        // A parent of None means that the current window is the root itself.
        if (parent == root || parent == None)
            break;
        current = parent;
    }
    if (gdk_x11_display_error_trap_pop(display) != 0)
        return None;
    return current;
}

void XWatchStacking(::Window frame) {
    GdkDisplay* display = gdk_display_get_default();
    if (frame == None || display == nullptr || !GDK_IS_X11_DISPLAY(display))
        return;
    gdk_x11_display_error_trap_push(display);
    // This replaces the event mask this client had on the frame; masks of other clients, such as
    // the window manager, stay.
    XSelectInput(GDK_DISPLAY_XDISPLAY(display), frame, StructureNotifyMask);
    gdk_x11_display_error_trap_pop_ignored(display);
}

void XStackDirectlyBelow(GdkWindow* window, ::Window sibling) {
    if (window == nullptr || sibling == None || !GDK_IS_X11_WINDOW(window))
        return;
    GdkDisplay* display = gdk_window_get_display(window);
    XWindowChanges changes{};
    changes.sibling = sibling;
    changes.stack_mode = Below;
    gdk_x11_display_error_trap_push(display);
    // Only the fields named in the mask are applied, so the zeroed position and size in the
    // changes do not move or shrink the window.
    XConfigureWindow(GDK_DISPLAY_XDISPLAY(display), GDK_WINDOW_XID(window), CWSibling | CWStackMode, &changes);
    gdk_x11_display_error_trap_pop_ignored(display);
}

}  // namespace zth::win
