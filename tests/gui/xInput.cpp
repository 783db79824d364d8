// XTest input on GDK's own X connection, or mutter's seat when the run asks for it.
#include "tests/gui/xInput.h"

// Before X11's headers, whose macros (None, Bool) it cannot take.
#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

#include <cstdlib>
#include <string>

#include "tests/gui/mutterSeat.h"

namespace zth::win::test {

namespace {

Display* display() {
    return gdk_x11_display_get_xdisplay(gdk_display_get_default());
}

// The server's pointer moves in device pixels; the window layer's screen points are logical.
int displayScale() {
    return gdk_window_get_scale_factor(gdk_get_default_root_window());
}

// Mutter's seat, started at the first input; null when the input goes through XTest.
MutterSeat* mutterSeat() {
    static const bool wanted = [] {
        const char* input = std::getenv("ZTH_GUI_INPUT");
        return input != nullptr && std::string(input) == "mutter";
    }();
    if (!wanted)
        return nullptr;
    static MutterSeat seat;
    return &seat;
}

// Fails the test when mutter turned down a request (or never started the session): the input
// that the test meant did not happen.
void checkSeat(const MutterSeat& seat) {
    if (!seat.error().empty())
        ADD_FAILURE() << "mutter's seat: " << seat.error();
}

// Whether the symbol lies on the shifted level of its key (a capital letter, most signs), so that
// Shift must be held to type it.
bool shiftedLevel(KeySym keysym) {
    const KeyCode code = XKeysymToKeycode(display(), keysym);
    return code != 0 && XkbKeycodeToKeysym(display(), code, 0, 0) != keysym &&
           XkbKeycodeToKeysym(display(), code, 0, 1) == keysym;
}

void key(KeySym keysym, bool down) {
    if (MutterSeat* seat = mutterSeat()) {
        seat->keysym(keysym, down);
        checkSeat(*seat);
        return;
    }
    XTestFakeKeyEvent(display(), XKeysymToKeycode(display(), keysym), down ? True : False, CurrentTime);
}

}  // namespace

void xMoveTo(POINT screen) {
    const int scale = displayScale();
    if (MutterSeat* seat = mutterSeat()) {
        seat->moveTo(screen.x * scale, screen.y * scale);
        checkSeat(*seat);
        return;
    }
    XTestFakeMotionEvent(display(), -1, screen.x * scale, screen.y * scale, CurrentTime);
    XFlush(display());
}

void xButton(unsigned button, bool down) {
    if (MutterSeat* seat = mutterSeat()) {
        seat->button(button, down);
        checkSeat(*seat);
        return;
    }
    XTestFakeButtonEvent(display(), button, down ? True : False, CurrentTime);
    XFlush(display());
}

void xClick(POINT screen, unsigned button) {
    xMoveTo(screen);
    xButton(button, true);
    xButton(button, false);
}

void xKey(unsigned long keysym, bool shift, bool control) {
    shift = shift || shiftedLevel(keysym);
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

SIZE xScreenSize() {
    const int screen = DefaultScreen(display());
    return {DisplayWidth(display(), screen), DisplayHeight(display(), screen)};
}

void xSync() {
    if (MutterSeat* seat = mutterSeat())
        seat->roundTrip();
    XSync(display(), False);
}

}  // namespace zth::win::test
