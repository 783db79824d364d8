// XTest input on GDK's own X connection.
#include "tests/gui/xInput.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

namespace zth::win::test {

namespace {

Display* display() {
    return gdk_x11_display_get_xdisplay(gdk_display_get_default());
}

void key(KeySym keysym, bool down) {
    XTestFakeKeyEvent(display(), XKeysymToKeycode(display(), keysym), down ? True : False, CurrentTime);
}

}  // namespace

void xMoveTo(POINT screen) {
    XTestFakeMotionEvent(display(), -1, screen.x, screen.y, CurrentTime);
    XFlush(display());
}

void xButton(unsigned button, bool down) {
    XTestFakeButtonEvent(display(), button, down ? True : False, CurrentTime);
    XFlush(display());
}

void xClick(POINT screen, unsigned button) {
    xMoveTo(screen);
    xButton(button, true);
    xButton(button, false);
}

void xKey(unsigned long keysym, bool shift, bool control) {
    if (control)
        key(XK_Control_L, true);
    if (shift)
        key(XK_Shift_L, true);
    key(keysym, true);
    key(keysym, false);
    if (shift)
        key(XK_Shift_L, false);
    if (control)
        key(XK_Control_L, false);
    XFlush(display());
}

void xType(std::string_view text) {
    for (const char c : text)
        xKey(static_cast<unsigned char>(c));
}

void xSync() {
    XSync(display(), False);
}

}  // namespace zth::win::test
