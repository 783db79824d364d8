// Input from GTK for the window layer: the events of one GtkWindow and its input method turned
// into the calls of input.h (mouse, wheel, keys, double clicks, committed text, dropped files),
// with the translations they need (key codes, double clicks) as plain functions; the dropped URI
// list is read by uriList.h.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/win/winTypes.h"

namespace zth::win {

// The virtual key of a key press from its GDK key value and X key code, with the values of a US
// keyboard (letters give their capital, keypad digits their own keys, punctuation its VK_OEM_
// key with or without Shift); 0 for a key the layer has no code for.
WPARAM VirtualKeyFromKeyval(unsigned keyval, unsigned hardwareKeycode);

// The character that a key brings besides its key message, as the keyboard translation of a
// desktop does for keys that no input method commits: Backspace, Tab, Return and Escape. 0 for
// any other key.
wchar_t ControlCharacterOf(WPARAM virtualKey);

// Tells a double click from two clicks: the second press of the same button within the
// double-click time and distance of the first. The press after a double click starts afresh.
class DoubleClickDetector {
public:
    bool press(int button, std::uint32_t timeMs, POINT point, std::uint32_t maxTimeMs, int maxDistance);

private:
    struct Press {
        int button = 0;
        std::uint32_t timeMs = 0;
        POINT point;
    };
    std::optional<Press> _last;
};

// When the desktop's move of a window by its caption begins: only once the pointer has gone past
// the drag threshold (on either axis) with the button held since the press that asked for it. Till
// then the pointer stays the program's, so that the release of a click, and with it a double click
// on the caption, reaches the program rather than the desktop, which takes the pointer for a move.
class CaptionMoveStart {
public:
    // A press at `point` (screen coordinates) on the caption asks for the move.
    void press(POINT point) { _press = point; }
    // The pointer is at `point`, the button `held` or not. When the move is to begin now, the
    // press's point, where the desktop's move starts from; the press is used up then. A release
    // forgets the press.
    std::optional<POINT> moved(POINT point, bool held, int threshold);
    void forget() { _press.reset(); }
    bool waiting() const { return _press.has_value(); }

private:
    std::optional<POINT> _press;
};

// One notch of a wheel for the window layer: `delta` of WHEEL_DELTA, positive away from the user
// or, `sideways` (the horizontal wheel), to the right.
struct WheelNotch {
    int delta = 0;
    bool sideways = false;
};

// Turns GDK scroll events into wheel notches: up, down, left and right a notch each; the smooth
// deltas of a touchpad or a fine wheel add up on each axis until they make a whole notch (a delta
// of 1), the rest kept for the next event.
class WheelNotches {
public:
    std::vector<WheelNotch> scroll(GdkScrollDirection direction, double deltaX, double deltaY);

private:
    double _x = 0;
    double _y = 0;
};

// What every window's input shares: the double-click memory, the window that the desktop is
// moving or sizing (or is to move once the pointer leaves the press behind), and whether the
// program has the user's attention.
struct GtkInputShared {
    DoubleClickDetector clicks;
    // Time of the latest button press, for the desktop's move and resize drags.
    std::uint32_t lastPressTime = GDK_CURRENT_TIME;
    HWND dragging = nullptr;
    CaptionMoveStart moveStart;
    bool appActive = false;
    // A window that may not become active got the keyboard focus from the desktop, or a press:
    // the active window is to be given the focus again.
    bool focusRefused = false;
    guint focusCheck = 0;
};

// Feeds the layer from one top-level window's GTK events and its input method. The input method
// shows its own composition window at the caret, the way a desktop does for a program that does
// not draw the composition itself. UI thread only.
class GtkWindowInput {
public:
    GtkWindowInput(HWND hwnd, GtkWidget* window, GtkInputShared& shared);
    ~GtkWindowInput();
    GtkWindowInput(const GtkWindowInput&) = delete;
    GtkWindowInput& operator=(const GtkWindowInput&) = delete;

    // Where text is typed, in the GtkWindow's coordinates, for the input method's window.
    void setCaret(const RECT& rect);

    // Ends the desktop's move or size drag of a window (WM_EXITSIZEMOVE) once no button is held.
    static void endDragIfReleased(GtkInputShared& shared, GdkModifierType state);
    // The pointer is at `point` (screen coordinates) while this window waits to be moved by its
    // caption: the desktop's move begins once it has gone past the drag threshold with the left
    // button held. `time` is that of the event that says so.
    void followCaptionPress(POINT point, bool held, std::uint32_t time);

private:
    static gboolean onButton(GtkWidget*, GdkEventButton* event, gpointer self);
    static gboolean onMotion(GtkWidget*, GdkEventMotion* event, gpointer self);
    static gboolean onScroll(GtkWidget*, GdkEventScroll* event, gpointer self);
    static gboolean onKey(GtkWidget*, GdkEventKey* event, gpointer self);
    static gboolean onCrossing(GtkWidget*, GdkEventCrossing* event, gpointer self);
    static gboolean onFocus(GtkWidget*, GdkEventFocus* event, gpointer self);
    static void onRealize(GtkWidget*, gpointer self);
    static void onCommit(GtkIMContext*, const char* text, gpointer self);
    static void onPreeditChanged(GtkIMContext*, gpointer self);
    static gboolean onDragMotion(GtkWidget*, GdkDragContext* context, gint x, gint y, guint time, gpointer self);
    static void onDropData(GtkWidget*, GdkDragContext*, gint x, gint y, GtkSelectionData* data, guint, guint,
                           gpointer self);

    void key(GdkEventKey* event);
    void text(const std::wstring& text);

    HWND _hwnd;
    GtkWidget* _window;
    GtkInputShared& _shared;
    GtkIMContext* _im;
    bool _preediting = false;
    // Text committed while a key press is being filtered, sent after that key's message.
    std::optional<std::wstring> _committed;
    // Keys whose WM_KEYDOWN went out, so that only those get their WM_KEYUP.
    std::set<WPARAM> _down;
    WheelNotches _wheel;
};

}  // namespace zth::win
