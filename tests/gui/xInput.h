// Real input for the end-to-end tests, as if a user moved the mouse and typed: pointer and key
// events made by the X server itself (XTest), or, with ZTH_GUI_INPUT=mutter, by the virtual
// devices of mutter's remote-desktop session (the desktop's own seat under mutter on Wayland).
#pragma once

#include <string_view>

#include "platform/win/winTypes.h"

namespace zth::win::test {

// A point of the window layer's screen (logical pixels on a scaled display).
void xMoveTo(POINT screen);
void xButton(unsigned button, bool down);
void xClick(POINT screen, unsigned button = 1);
// Presses and releases the key of an X key symbol, with the given modifier keys held, and Shift
// too where the symbol lies on the key's shifted level (XK_A, XK_colon).
void xKey(unsigned long keysym, bool shift = false, bool control = false);
// Types ASCII text key by key, capitals and shifted signs with Shift held.
void xType(std::string_view text);
// The X server's screen in device pixels.
SIZE xScreenSize();
// Waits until the X server (and mutter, when its seat gives the input) has handled every request
// sent so far.
void xSync();

}  // namespace zth::win::test
