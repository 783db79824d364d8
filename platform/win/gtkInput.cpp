// GTK events and the input method, turned into the layer's input.
#include "platform/win/gtkInput.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/sys/utf.h"
#include "platform/win/focusCapture.h"
#include "platform/win/input.h"
#include "platform/win/uriList.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowState.h"

namespace zth::win {

namespace {

// One row of kKeyCodes, which VirtualKeyFromKeyval searches from the top when none of its ranges
// fits.
struct KeyCode {
    unsigned keyval;
    WPARAM virtualKey;
};

// Keys outside the letter, digit, keypad digit and function-key ranges. The punctuation keys
// give their key whether Shift is held or not (",<" gives VK_OEM_COMMA for both), as on a US
// keyboard, which a Chinese keyboard shares.
constexpr KeyCode kKeyCodes[] = {
    {GDK_KEY_BackSpace, VK_BACK},
    {GDK_KEY_Tab, VK_TAB},
    {GDK_KEY_ISO_Left_Tab, VK_TAB},
    {GDK_KEY_Clear, VK_CLEAR},
    {GDK_KEY_KP_Begin, VK_CLEAR},
    {GDK_KEY_Return, VK_RETURN},
    {GDK_KEY_KP_Enter, VK_RETURN},
    {GDK_KEY_Shift_L, VK_SHIFT},
    {GDK_KEY_Shift_R, VK_SHIFT},
    {GDK_KEY_Control_L, VK_CONTROL},
    {GDK_KEY_Control_R, VK_CONTROL},
    {GDK_KEY_Alt_L, VK_MENU},
    {GDK_KEY_Alt_R, VK_MENU},
    {GDK_KEY_ISO_Level3_Shift, VK_MENU},
    {GDK_KEY_Pause, VK_PAUSE},
    {GDK_KEY_Caps_Lock, VK_CAPITAL},
    {GDK_KEY_Escape, VK_ESCAPE},
    {GDK_KEY_space, VK_SPACE},
    {GDK_KEY_KP_Space, VK_SPACE},
    {GDK_KEY_Page_Up, VK_PRIOR},
    {GDK_KEY_KP_Page_Up, VK_PRIOR},
    {GDK_KEY_Page_Down, VK_NEXT},
    {GDK_KEY_KP_Page_Down, VK_NEXT},
    {GDK_KEY_End, VK_END},
    {GDK_KEY_KP_End, VK_END},
    {GDK_KEY_Home, VK_HOME},
    {GDK_KEY_KP_Home, VK_HOME},
    {GDK_KEY_Left, VK_LEFT},
    {GDK_KEY_KP_Left, VK_LEFT},
    {GDK_KEY_Up, VK_UP},
    {GDK_KEY_KP_Up, VK_UP},
    {GDK_KEY_Right, VK_RIGHT},
    {GDK_KEY_KP_Right, VK_RIGHT},
    {GDK_KEY_Down, VK_DOWN},
    {GDK_KEY_KP_Down, VK_DOWN},
    {GDK_KEY_Print, VK_SNAPSHOT},
    {GDK_KEY_Insert, VK_INSERT},
    {GDK_KEY_KP_Insert, VK_INSERT},
    {GDK_KEY_Delete, VK_DELETE},
    {GDK_KEY_KP_Delete, VK_DELETE},
    {GDK_KEY_Super_L, VK_LWIN},
    {GDK_KEY_Super_R, VK_RWIN},
    {GDK_KEY_Menu, VK_APPS},
    {GDK_KEY_KP_Multiply, VK_MULTIPLY},
    {GDK_KEY_KP_Add, VK_ADD},
    {GDK_KEY_KP_Subtract, VK_SUBTRACT},
    {GDK_KEY_KP_Decimal, VK_DECIMAL},
    {GDK_KEY_KP_Separator, VK_DECIMAL},
    {GDK_KEY_KP_Divide, VK_DIVIDE},
    {GDK_KEY_KP_Equal, VK_OEM_PLUS},
    {GDK_KEY_Num_Lock, VK_NUMLOCK},
    {GDK_KEY_Scroll_Lock, VK_SCROLL},
    {GDK_KEY_semicolon, VK_OEM_1},
    {GDK_KEY_colon, VK_OEM_1},
    {GDK_KEY_equal, VK_OEM_PLUS},
    {GDK_KEY_plus, VK_OEM_PLUS},
    {GDK_KEY_comma, VK_OEM_COMMA},
    {GDK_KEY_less, VK_OEM_COMMA},
    {GDK_KEY_minus, VK_OEM_MINUS},
    {GDK_KEY_underscore, VK_OEM_MINUS},
    {GDK_KEY_period, VK_OEM_PERIOD},
    {GDK_KEY_greater, VK_OEM_PERIOD},
    {GDK_KEY_slash, VK_OEM_2},
    {GDK_KEY_question, VK_OEM_2},
    {GDK_KEY_grave, VK_OEM_3},
    {GDK_KEY_asciitilde, VK_OEM_3},
    {GDK_KEY_dead_grave, VK_OEM_3},
    {GDK_KEY_bracketleft, VK_OEM_4},
    {GDK_KEY_braceleft, VK_OEM_4},
    {GDK_KEY_backslash, VK_OEM_5},
    {GDK_KEY_bar, VK_OEM_5},
    {GDK_KEY_bracketright, VK_OEM_6},
    {GDK_KEY_braceright, VK_OEM_6},
    {GDK_KEY_apostrophe, VK_OEM_7},
    {GDK_KEY_quotedbl, VK_OEM_7},
    // Shift with a digit key.
    {GDK_KEY_exclam, '1'},
    {GDK_KEY_at, '2'},
    {GDK_KEY_numbersign, '3'},
    {GDK_KEY_dollar, '4'},
    {GDK_KEY_percent, '5'},
    {GDK_KEY_asciicircum, '6'},
    {GDK_KEY_ampersand, '7'},
    {GDK_KEY_asterisk, '8'},
    {GDK_KEY_parenleft, '9'},
    {GDK_KEY_parenright, '0'},
};

// The X key code (evdev code + 8) of the extra key beside the left Shift of 102-key keyboards; its
// key values ("<" and ">") are those of the comma and period keys with Shift.
constexpr unsigned kIso102Keycode = 94;

// Rounds to the nearest pixel, also left of or above the origin: -0.6 gives -1, where a plain cast
// would give 0.
POINT screenPoint(double xRoot, double yRoot) {
    return {static_cast<LONG>(std::lround(xRoot)), static_cast<LONG>(std::lround(yRoot))};
}

// Carries over the left and right buttons, Shift and Control. GDK numbers the right button 3; the
// middle one, 2, is left out, as in onButton.
WPARAM keysOf(guint state) {
    WPARAM keys = 0;
    if ((state & GDK_BUTTON1_MASK) != 0)
        keys |= MK_LBUTTON;
    if ((state & GDK_BUTTON3_MASK) != 0)
        keys |= MK_RBUTTON;
    if ((state & GDK_SHIFT_MASK) != 0)
        keys |= MK_SHIFT;
    if ((state & GDK_CONTROL_MASK) != 0)
        keys |= MK_CONTROL;
    return keys;
}

// Whether any window of the program (ours or a GTK dialog of ours) has the keyboard focus;
// when none has, the program lost the user's attention.
gboolean checkAppFocus(gpointer data) {
    auto& shared = *static_cast<GtkInputShared*>(data);
    // The source removes itself on return, so its id is cleared for a later focus-out to queue a
    // new check.
    shared.focusCheck = 0;
    GList* windows = gtk_window_list_toplevels();
    bool focused = false;
    for (GList* item = windows; item != nullptr && !focused; item = item->next)
        focused = gtk_window_is_active(GTK_WINDOW(item->data));
    g_list_free(windows);
    // Reports the loss once: appActive stays false until onFocus sees a window of the program gain
    // the focus again.
    if (!focused && shared.appActive && detail::running()) {
        shared.appActive = false;
        DeliverAppActivation(false);
    }
    return G_SOURCE_REMOVE;
}

}  // namespace

WPARAM VirtualKeyFromKeyval(unsigned keyval, unsigned hardwareKeycode) {
    // Tested before the key value, because the table would turn this key's '<' or '>' into
    // VK_OEM_COMMA or VK_OEM_PERIOD.
    if (hardwareKeycode == kIso102Keycode)
        return VK_OEM_102;
    // 'a' and 'A' both give 'A', so a release still matches its press when Shift changed in
    // between.
    if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z)
        return 'A' + (keyval - GDK_KEY_a);
    if (keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z)
        return 'A' + (keyval - GDK_KEY_A);
    if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9)
        return '0' + (keyval - GDK_KEY_0);
    // With Num Lock off the keypad sends other values, such as GDK_KEY_KP_End, which the table
    // maps to navigation keys.
    if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9)
        return VK_NUMPAD0 + (keyval - GDK_KEY_KP_0);
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F24)
        return VK_F1 + (keyval - GDK_KEY_F1);
    for (const KeyCode& code : kKeyCodes)
        if (code.keyval == keyval)
            return code.virtualKey;
    // No virtual key: key() then delivers no key message, but text from the input method still
    // goes out.
    return 0;
}

wchar_t ControlCharacterOf(WPARAM virtualKey) {
    switch (virtualKey) {
        case VK_BACK:
            return L'\b';
        case VK_TAB:
            return L'\t';
        case VK_RETURN:
            return L'\r';
        case VK_ESCAPE:
            return L'\x1B';
        default:
            return 0;
    }
}

bool DoubleClickDetector::press(int button, std::uint32_t timeMs, POINT point, std::uint32_t maxTimeMs,
                                int maxDistance) {
    // Unsigned subtraction keeps the interval right when the 32-bit event time wraps: 5 -
    // 0xFFFFFFF0 is 21 ms. Values equal to a limit still count as a double click.
    const bool isDouble = _last && _last->button == button && timeMs - _last->timeMs <= maxTimeMs &&
                          std::abs(point.x - _last->point.x) <= maxDistance &&
                          std::abs(point.y - _last->point.y) <= maxDistance;
    // A double click uses up both presses, so a third quick press starts a new pair. A press that
    // does not fit becomes the new first one.
    if (isDouble)
        _last.reset();
    else
        _last = Press{button, timeMs, point};
    return isDouble;
}

std::optional<POINT> CaptionMoveStart::moved(POINT point, bool held, int threshold) {
    if (!_press)
        return std::nullopt;
    // Coming up before the threshold makes it a plain click, so the wait ends without a move.
    if (!held) {
        _press.reset();
        return std::nullopt;
    }
    // Each axis counts by itself: with a press at (100, 50) and a threshold of 8, (108, 58) still
    // waits and (109, 50) starts the move.
    if (std::abs(point.x - _press->x) <= threshold && std::abs(point.y - _press->y) <= threshold)
        return std::nullopt;
    // Gives the press point rather than the current one, so the window is moved from where it was
    // grabbed, and clears it, so one press starts at most one move.
    return std::exchange(_press, std::nullopt);
}

std::vector<WheelNotch> WheelNotches::scroll(GdkScrollDirection direction, double deltaX, double deltaY) {
    // The four plain directions are one whole notch each, whatever the deltas; smooth scrolling
    // leaves the switch to be summed below.
    switch (direction) {
    case GDK_SCROLL_UP: return {{WHEEL_DELTA, false}};
    case GDK_SCROLL_DOWN: return {{-WHEEL_DELTA, false}};
    case GDK_SCROLL_LEFT: return {{-WHEEL_DELTA, true}};
    case GDK_SCROLL_RIGHT: return {{WHEEL_DELTA, true}};
    case GDK_SCROLL_SMOOTH: break;
    }
    // A smooth delta is positive down and to the right; a notch up is positive.
    std::vector<WheelNotch> notches;
    // Adds a delta to a running sum and takes whole notches out, keeping the rest for the next
    // event. Vertical deltas of 0.4, 0.4 and 0.4 reach 1.2: the third gives one notch of
    // -WHEEL_DELTA and leaves 0.2. One large delta can give several notches.
    const auto take = [&notches](double& sum, double delta, int sign, bool sideways) {
        sum += delta;
        for (; sum >= 1; sum -= 1)
            notches.push_back({sign * WHEEL_DELTA, sideways});
        for (; sum <= -1; sum += 1)
            notches.push_back({-sign * WHEEL_DELTA, sideways});
    };
    take(_y, deltaY, -1, false);
    take(_x, deltaX, 1, true);
    return notches;
}

// The handlers connected here get this object as their data, so it must stay at its address until
// the destructor disconnects them.
GtkWindowInput::GtkWindowInput(HWND hwnd, GtkWidget* window, GtkInputShared& shared)
    : _hwnd(hwnd), _window(window), _shared(shared), _im(gtk_im_multicontext_new()) {
    // Leaves showing the text being composed to the input method; here onPreeditChanged just notes
    // whether there is any.
    gtk_im_context_set_use_preedit(_im, false);
    g_signal_connect(_im, "commit", G_CALLBACK(onCommit), this);
    g_signal_connect(_im, "preedit-changed", G_CALLBACK(onPreeditChanged), this);

    gtk_widget_add_events(window, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                      GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK | GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK |
                                      GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK | GDK_FOCUS_CHANGE_MASK);
    g_signal_connect(window, "button-press-event", G_CALLBACK(onButton), this);
    g_signal_connect(window, "button-release-event", G_CALLBACK(onButton), this);
    g_signal_connect(window, "motion-notify-event", G_CALLBACK(onMotion), this);
    g_signal_connect(window, "scroll-event", G_CALLBACK(onScroll), this);
    g_signal_connect(window, "key-press-event", G_CALLBACK(onKey), this);
    g_signal_connect(window, "key-release-event", G_CALLBACK(onKey), this);
    g_signal_connect(window, "enter-notify-event", G_CALLBACK(onCrossing), this);
    g_signal_connect(window, "leave-notify-event", G_CALLBACK(onCrossing), this);
    g_signal_connect(window, "focus-in-event", G_CALLBACK(onFocus), this);
    g_signal_connect(window, "focus-out-event", G_CALLBACK(onFocus), this);
    g_signal_connect(window, "realize", G_CALLBACK(onRealize), this);
    // A window already realized does not emit the signal for it again, so the handler is called
    // directly.
    if (gtk_widget_get_realized(window))
        onRealize(window, this);

    // With just the default drop handling, GTK fetches the data and finishes the drag after a
    // drop, but each motion has to be answered by onDragMotion.
    static GtkTargetEntry uriList = {const_cast<gchar*>("text/uri-list"), 0, 0};
    // The drag's cursor says at each point whether a window there accepts files (onDragMotion).
    gtk_drag_dest_set(window, GTK_DEST_DEFAULT_DROP, &uriList, 1, GDK_ACTION_COPY);
    g_signal_connect(window, "drag-motion", G_CALLBACK(onDragMotion), this);
    g_signal_connect(window, "drag-data-received", G_CALLBACK(onDropData), this);
}

GtkWindowInput::~GtkWindowInput() {
    // Handlers go first, so that changing and releasing the context below cannot call back into a
    // half-destroyed object. The window must still exist here.
    g_signal_handlers_disconnect_by_data(_window, this);
    g_signal_handlers_disconnect_by_data(_im, this);
    gtk_im_context_set_client_window(_im, nullptr);
    g_object_unref(_im);
}

void GtkWindowInput::setCaret(const RECT& rect) {
    // A caret without width or height is passed as 1 pixel. LONG{1} gives both arguments of
    // std::max the same type.
    const GdkRectangle area{rect.left, rect.top, std::max(rect.right - rect.left, LONG{1}),
                            std::max(rect.bottom - rect.top, LONG{1})};
    gtk_im_context_set_cursor_location(_im, &area);
}

void GtkWindowInput::endDragIfReleased(GtkInputShared& shared, GdkModifierType state) {
    if (shared.dragging == nullptr || (state & (GDK_BUTTON1_MASK | GDK_BUTTON3_MASK)) != 0)
        return;
    // Cleared before the message is sent, so input handled while the window processes it finds the
    // drag over and does not end it twice. forget() drops a press that never passed the threshold.
    const HWND dragged = shared.dragging;
    shared.dragging = nullptr;
    shared.moveStart.forget();
    detail::send(dragged, WM_EXITSIZEMOVE, 0, 0);
}

void GtkWindowInput::followCaptionPress(POINT point, bool held, std::uint32_t time) {
    // Applies to the dragged window until its move begins: once moved() has given out or dropped
    // the press, nothing waits any more.
    if (_shared.dragging != _hwnd || !_shared.moveStart.waiting())
        return;
    gint threshold = 8;
    g_object_get(gtk_settings_get_default(), "gtk-dnd-drag-threshold", &threshold, nullptr);
    const std::optional<POINT> from = _shared.moveStart.moved(point, held, threshold);
    if (!from)
        return;
    // The button may have come up since the event that says so (its release waits behind it): a
    // move begun without it would follow the pointer until the next click.
    GdkWindow* gdkWindow = gtk_widget_get_window(_window);
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(gdkWindow)));
    GdkModifierType state = static_cast<GdkModifierType>(0);
    gdk_device_get_state(pointer, gdkWindow, nullptr, &state);
    if ((state & GDK_BUTTON1_MASK) != 0)
        gtk_window_begin_move_drag(GTK_WINDOW(_window), 1, from->x, from->y, time);
}

gboolean GtkWindowInput::onButton(GtkWidget*, GdkEventButton* event, gpointer data) {
    auto* self = static_cast<GtkWindowInput*>(data);
    // A double-click event is neither press nor release, so down is false for it and the test
    // below drops it.
    const bool down = event->type == GDK_BUTTON_PRESS;
    // GDK's own double-click events come on top of the second press; the detector decides.
    if ((!down && event->type != GDK_BUTTON_RELEASE) || (event->button != 1 && event->button != 3))
        return true;
    const MouseButton which = event->button == 1 ? MouseButton::Left : MouseButton::Right;
    const WPARAM bit = which == MouseButton::Left ? MK_LBUTTON : MK_RBUTTON;
    const POINT screen = screenPoint(event->x_root, event->y_root);
    // The release event's own state still holds the button that came up and would keep the drag
    // going, so a state without buttons is passed.
    if (!down && self->_shared.dragging != nullptr) {
        // The release ends the drag; the window never sees the button.
        endDragIfReleased(self->_shared, static_cast<GdkModifierType>(0));
        return true;
    }
    bool doubleClick = false;
    if (down) {
        self->_shared.lastPressTime = event->time;
        // A press on a window that takes no input (the owner of a modal window) brings the active
        // window forward with the keyboard, whatever the desktop made of the press.
        if (IsWindow(self->_hwnd) && !IsWindowEnabled(self->_hwnd))
            self->_shared.focusRefused = true;
        gint maxTime = 400;
        gint maxDistance = 5;
        g_object_get(gtk_settings_get_default(), "gtk-double-click-time", &maxTime, "gtk-double-click-distance",
                     &maxDistance, nullptr);
        // The detector is in the shared state and gets screen points, so presses on different
        // windows are compared in one coordinate space.
        doubleClick = self->_shared.clicks.press(static_cast<int>(event->button), event->time, screen,
                                                 static_cast<std::uint32_t>(maxTime), maxDistance);
    }
    // GDK's state is from just before the event: a press lacks its own button and a release still
    // has it. Setting or clearing the bit gives the state after it: a left press with Shift gives
    // MK_SHIFT | MK_LBUTTON.
    const WPARAM keys = down ? keysOf(event->state) | bit : keysOf(event->state) & ~bit;
    DeliverMouseButton(self->_hwnd, screen, which, down, doubleClick, keys);
    return true;
}

gboolean GtkWindowInput::onMotion(GtkWidget*, GdkEventMotion* event, gpointer data) {
    auto* self = static_cast<GtkWindowInput*>(data);
    // While the window manager moves the window, the release may not arrive here; the first motion
    // without a held button then ends the drag and is delivered as a plain move.
    endDragIfReleased(self->_shared, static_cast<GdkModifierType>(event->state));
    const POINT point = screenPoint(event->x_root, event->y_root);
    if (self->_shared.dragging == nullptr)
        DeliverMouseMove(self->_hwnd, point, keysOf(event->state));
    else
        self->followCaptionPress(point, (event->state & GDK_BUTTON1_MASK) != 0, event->time);
    return true;
}

gboolean GtkWindowInput::onScroll(GtkWidget*, GdkEventScroll* event, gpointer data) {
    auto* self = static_cast<GtkWindowInput*>(data);
    // One smooth event may give no notch or several; each is delivered by itself with the same
    // point and keys.
    for (const WheelNotch notch : self->_wheel.scroll(event->direction, event->delta_x, event->delta_y))
        DeliverMouseWheel(self->_hwnd, screenPoint(event->x_root, event->y_root), notch.delta, keysOf(event->state),
                          notch.sideways);
    return true;
}

// Returning true keeps GTK's own key handling, such as moving the focus with Tab, from running as
// well.
gboolean GtkWindowInput::onKey(GtkWidget*, GdkEventKey* event, gpointer data) {
    static_cast<GtkWindowInput*>(data)->key(event);
    return true;
}

void GtkWindowInput::key(GdkEventKey* event) {
    const bool down = event->type == GDK_KEY_PRESS;
    const WPARAM virtualKey = VirtualKeyFromKeyval(event->keyval, event->hardware_keycode);
    const bool wasComposing = _preediting;
    // While _committed holds a string, onCommit collects text there. Delivered at once, the text
    // would reach the window before the key press that made it.
    _committed = std::wstring();
    const bool filtered = gtk_im_context_filter_keypress(_im, event);
    // Taken out and reset before any delivery, so a commit that arrives during one goes straight
    // to the window.
    const std::wstring committed = std::move(*_committed);
    _committed.reset();
    if (!down) {
        // A release goes out if the press did: for a key the input method kept, erase finds
        // nothing and the window gets no lone key-up.
        if (virtualKey != 0 && _down.erase(virtualKey) != 0)
            DeliverKey(_hwnd, virtualKey, false);
        text(committed);
        return;
    }
    // A key that composes text, or that ends a composition, is the input method's alone.
    const bool ownKey = virtualKey != 0 && !wasComposing && !_preediting && (!filtered || !committed.empty());
    // An input method may filter a plain letter and commit it at once: with "a" committed and no
    // composition, the window gets the press of 'A' and then the text. A key filtered without a
    // commit, such as a dead key, gives no press.
    if (ownKey) {
        DeliverKey(_hwnd, virtualKey, true);
        _down.insert(virtualKey);
    }
    // An unfiltered Enter or Tab brings no text from the input method, so its character is made
    // here. For a filtered key the method's own commit is used alone, so the character does not
    // come twice.
    if (!filtered && ownKey) {
        if (const wchar_t c = ControlCharacterOf(virtualKey))
            text(std::wstring(1, c));
    }
    text(committed);
}

void GtkWindowInput::text(const std::wstring& text) {
    if (!text.empty())
        DeliverText(_hwnd, text);
}

gboolean GtkWindowInput::onCrossing(GtkWidget*, GdkEventCrossing* event, gpointer data) {
    auto* self = static_cast<GtkWindowInput*>(data);
    endDragIfReleased(self->_shared, static_cast<GdkModifierType>(event->state));
    // Crossings caused by a grab, or by entering a child window of this one, do not mean the
    // pointer has left.
    if (event->type == GDK_LEAVE_NOTIFY && event->mode == GDK_CROSSING_NORMAL && event->detail != GDK_NOTIFY_INFERIOR)
        DeliverMouseLeave();
    return false;
}

gboolean GtkWindowInput::onFocus(GtkWidget*, GdkEventFocus* event, gpointer data) {
    auto* self = static_cast<GtkWindowInput*>(data);
    GtkInputShared& shared = self->_shared;
    if (event->in == 0) {
        gtk_im_context_focus_out(self->_im);
        // Focus leaves one window before the next gets it, so the check waits until the loop is
        // idle; the stored id keeps a second one from being queued.
        if (shared.focusCheck == 0)
            shared.focusCheck = g_idle_add(checkAppFocus, &shared);
        return false;
    }
    gtk_im_context_focus_in(self->_im);
    if (!shared.appActive) {
        shared.appActive = true;
        DeliverAppActivation(true);
    }
    // The user brought the window forward; a disabled one (the owner of a modal window) refuses,
    // and the keyboard goes back to the window that stays active.
    if (IsWindow(self->_hwnd) && GetActiveWindow() != self->_hwnd) {
        SetActiveWindow(self->_hwnd);
        if (GetActiveWindow() != self->_hwnd)
            shared.focusRefused = true;
    }
    return false;
}

// The context needs the GDK window it takes input for, which exists once the widget is realized.
void GtkWindowInput::onRealize(GtkWidget* widget, gpointer data) {
    gtk_im_context_set_client_window(static_cast<GtkWindowInput*>(data)->_im, gtk_widget_get_window(widget));
}

void GtkWindowInput::onCommit(GtkIMContext*, const char* text, gpointer data) {
    auto* self = static_cast<GtkWindowInput*>(data);
    const std::wstring wide = sys::utf8ToWide(text ? text : "");
    // Outside key(), as when a candidate is picked with the mouse, no key press has to go first,
    // so the text is delivered at once.
    if (self->_committed)
        *self->_committed += wide;
    else
        self->text(wide);
}

void GtkWindowInput::onPreeditChanged(GtkIMContext* im, gpointer data) {
    gchar* preedit = nullptr;
    gtk_im_context_get_preedit_string(im, &preedit, nullptr, nullptr);
    // An empty string means the composition is over. key() reads the flag before and after
    // filtering, which is how it recognizes a key that ends a composition.
    static_cast<GtkWindowInput*>(data)->_preediting = preedit != nullptr && preedit[0] != '\0';
    g_free(preedit);
}

gboolean GtkWindowInput::onDragMotion(GtkWidget*, GdkDragContext* context, gint x, gint y, guint time,
                                      gpointer self) {
    auto* input = static_cast<GtkWindowInput*>(self);
    RECT rect;
    // The drag point is relative to the window, so its screen origin is added: (30, 40) in a
    // window at (200, 100) is (230, 140).
    const bool accepted =
        GetWindowRect(input->_hwnd, &rect) && DropTargetAt(input->_hwnd, {rect.left + x, rect.top + y}) != nullptr;
    // An action of 0 tells the source that a drop here is refused. The handler returns true even
    // then, as it has answered for this point.
    gdk_drag_status(context, accepted ? GDK_ACTION_COPY : static_cast<GdkDragAction>(0), time);
    return true;
}

void GtkWindowInput::onDropData(GtkWidget*, GdkDragContext*, gint x, gint y, GtkSelectionData* data, guint, guint,
                                gpointer self) {
    auto* input = static_cast<GtkWindowInput*>(self);
    const gint length = gtk_selection_data_get_length(data);
    const guchar* bytes = gtk_selection_data_get_data(data);
    // A failed transfer has a negative length, which must not reach the cast to size_t below.
    if (length <= 0 || bytes == nullptr)
        return;
    const std::vector<std::wstring> paths =
        PathsFromUriList(std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length)));
    RECT rect;
    // Without a path, or when the window is gone, nothing is delivered; GTK finishes the drag
    // either way.
    if (paths.empty() || !GetWindowRect(input->_hwnd, &rect))
        return;
    DeliverDrop(input->_hwnd, paths, {rect.left + x, rect.top + y});
}

}  // namespace zth::win
