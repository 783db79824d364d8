// A remote-desktop session of mutter on the session bus, driven by blocking calls.
#include "tests/gui/mutterSeat.h"

#include <X11/keysym.h>
#include <linux/input-event-codes.h>

namespace zth::win::test {

namespace {

constexpr const char* kService = "org.gnome.Mutter.RemoteDesktop";
constexpr const char* kPath = "/org/gnome/Mutter/RemoteDesktop";
constexpr const char* kSessionInterface = "org.gnome.Mutter.RemoteDesktop.Session";
// Farther than any screen is wide or high: a move by it ends at the screen's edge.
constexpr double kPastTheEdge = 100000;

// The result of a blocking call, unreffed with the object; null after an error, kept in `error`.
GVariant* callSync(GDBusConnection* bus, const char* path, const char* interface, const char* method,
                   GVariant* parameters, const GVariantType* reply, std::string& error) {
    GError* failure = nullptr;
    GVariant* result = g_dbus_connection_call_sync(bus, kService, path, interface, method, parameters, reply,
                                                   G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &failure);
    if (result == nullptr) {
        error = std::string(method) + ": " + failure->message;
        g_error_free(failure);
    }
    return result;
}

}  // namespace

MutterSeat::MutterSeat() {
    GError* failure = nullptr;
    _bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &failure);
    if (_bus == nullptr) {
        _error = std::string("no session bus: ") + failure->message;
        g_error_free(failure);
        return;
    }
    // The session lives as long as this connection does: mutter ends it when its caller leaves.
    GVariant* created = callSync(_bus, kPath, kService, "CreateSession", nullptr, G_VARIANT_TYPE("(o)"), _error);
    if (created == nullptr)
        return;
    const gchar* path = nullptr;
    g_variant_get(created, "(&o)", &path);
    const std::string session = path;
    g_variant_unref(created);
    GVariant* start = callSync(_bus, session.c_str(), kSessionInterface, "Start", nullptr, nullptr, _error);
    if (start == nullptr)
        return;
    g_variant_unref(start);
    _session = session;
    call("NotifyPointerMotionRelative", g_variant_new("(dd)", -kPastTheEdge, -kPastTheEdge));
    // Xwayland drops the first key of a keyboard it has not seen yet (it takes the keyboard's
    // keymap then): a modifier alone goes first.
    keysym(XK_Shift_L, true);
    keysym(XK_Shift_L, false);
}

MutterSeat::~MutterSeat() {
    if (started())
        call("Stop", nullptr);
    if (_bus != nullptr)
        g_object_unref(_bus);
}

bool MutterSeat::call(const char* method, GVariant* parameters) {
    if (!started()) {
        if (parameters != nullptr)
            g_variant_unref(g_variant_ref_sink(parameters));
        return false;
    }
    _error.clear();
    GVariant* result = callSync(_bus, _session.c_str(), kSessionInterface, method, parameters, nullptr, _error);
    if (result == nullptr)
        return false;
    g_variant_unref(result);
    return true;
}

void MutterSeat::moveTo(int x, int y) {
    // A move to where the pointer is already goes a pixel aside and back: Xwayland learns which
    // window the pointer is over from motion only, and a window that moved or a move of mutter's
    // own that ended left the pointer over another.
    if (x == _x && y == _y) {
        const double aside = x > 0 ? -1 : 1;
        if (call("NotifyPointerMotionRelative", g_variant_new("(dd)", aside, 0.0)))
            call("NotifyPointerMotionRelative", g_variant_new("(dd)", -aside, 0.0));
        return;
    }
    if (call("NotifyPointerMotionRelative", g_variant_new("(dd)", double(x - _x), double(y - _y)))) {
        _x = x;
        _y = y;
    }
}

void MutterSeat::button(unsigned button, bool down) {
    // The wheel: a step up or down (4, 5), left or right (6, 7).
    if (button >= 4 && button <= 7) {
        if (down)
            call("NotifyPointerAxisDiscrete", g_variant_new("(ui)", button < 6 ? 0u : 1u, button % 2 == 0 ? -1 : 1));
        return;
    }
    const int codes[] = {BTN_LEFT, BTN_MIDDLE, BTN_RIGHT};
    if (button >= 1 && button <= 3)
        call("NotifyPointerButton", g_variant_new("(ib)", codes[button - 1], down));
}

void MutterSeat::keysym(unsigned long keysym, bool down) {
    call("NotifyKeyboardKeysym", g_variant_new("(ub)", static_cast<guint32>(keysym), down));
}

void MutterSeat::roundTrip() {
    if (!started())
        return;
    _error.clear();
    // A property read is answered on mutter's main loop, after the calls before it.
    GVariant* types = callSync(_bus, kPath, "org.freedesktop.DBus.Properties", "Get",
                               g_variant_new("(ss)", kService, "SupportedDeviceTypes"), nullptr, _error);
    if (types != nullptr)
        g_variant_unref(types);
}

}  // namespace zth::win::test
