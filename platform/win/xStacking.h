// A window kept directly below another in the X server's stacking order, whatever the window
// manager does with that other one: the X calls behind it. A managed window lies inside the
// window manager's frame, so the window to stack against is the frame, the child of the root
// window that holds it.
#pragma once

#include <X11/Xlib.h>
#include <gdk/gdk.h>

namespace zth::win {

// The child of the root window that holds `window` (its frame, or itself where no window
// manager frames it); None for a window without an X window or one that is gone.
::Window XTopFrameOf(GdkWindow* window);

// Asks the X server for the moves and restacks of `frame` (one of XTopFrameOf), which are
// otherwise only the window manager's to see.
void XWatchStacking(::Window frame);

// Puts the override-redirect `window` directly below `sibling`, a child of the root window.
void XStackDirectlyBelow(GdkWindow* window, ::Window sibling);

}  // namespace zth::win
