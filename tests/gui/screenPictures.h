// What the end-to-end tests need to look at windows on the desktop: screen points of a window,
// screenshots saved in the output folder, their comparison with a rendered picture, the switch
// to the test backend that renders it, and a count of a widget's draws to know when the desktop
// shows its latest pixels.
#pragma once

#include <gtk/gtk.h>

#include <string>

#include "platform/win/headlessBackend.h"
#include "platform/win/winTypes.h"

namespace zth::win::test {

// The folder for screenshots (ZTH_GUI_OUTPUT, else "gui-smoke" here), made if missing, with a
// trailing '/'.
std::string outputFolder();

POINT screenOf(HWND hwnd, POINT client);
POINT centre(const RECT& r);
// The window's rectangle on the screen as the program knows it.
RECT windowRect(HWND hwnd);
// A point of the window's title strip that drags the window (the first from the middle on that it
// calls its caption), in client coordinates; x is the client's width when there is none.
POINT captionPoint(HWND hwnd);

// Whether the desktop shows the window's widget (a window manager's frame mapped too) where the
// program knows the window to be. A window manager may frame a window at the screen's corner
// and map the window there before it places the frame and maps it.
bool shownInPlace(HWND hwnd, GtkWidget* widget);

// Brings the pointer to a point on the screen and says whether it rests over the window's
// widget there: a window manager may lay a window of its own over a window it has just made full
// screen or maximised, for a moment, and a press then would go to that one.
bool pointerRestsOn(GtkWidget* widget, POINT screen);

// The pixels of a window as the desktop shows them, at the display's scale, with the program's
// windows that lie over it; the caller unrefs the picture. On Xwayland, whose root window shows
// nothing, the picture is made of the program's own windows alone.
GdkPixbuf* screenshotOf(HWND hwnd);

// Stops the desktop's window system (the caller's windows must be gone) and starts one on the
// test backend at the desktop's scale, so that it renders the same pixels; null on failure.
HeadlessBackend* StartHeadlessAtDesktopScale();

// Fails unless two pictures of the same size match but for a few pixels: text may be
// antialiased differently on the way to the screen; anything else must match.
void expectAlike(GdkPixbuf* shot, GdkPixbuf* rendered);

// Fails the test unless the window, with the frame its window manager gave it, lies within the
// work area of its monitor.
void expectInsideWorkArea(GdkWindow* window, const std::string& what);

// Counts the draws of one widget; an emission hook sees them even when a handler ends the
// emission.
struct DrawCounter {
    GtkWidget* widget = nullptr;
    int draws = 0;
};

// The emission hook of the "draw" signal for a DrawCounter passed as its data.
gboolean countDraw(GSignalInvocationHint*, guint, const GValue* values, gpointer data);

}  // namespace zth::win::test
