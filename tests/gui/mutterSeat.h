// Real input through GNOME's compositor: the virtual pointer and keyboard of a remote-desktop session
// of mutter (its org.gnome.Mutter.RemoteDesktop interface on the session bus). Under mutter on
// Wayland this is how a real mouse reaches an X program through Xwayland: mutter sees each press,
// may take it (a move it runs holds the pointer), and hands the rest on; XTest, made inside
// Xwayland, goes around it.
#pragma once

#include <gio/gio.h>

#include <string>

namespace zth::win::test {

class MutterSeat {
public:
    // The session, started; `error()` says why when there is none. The pointer is parked at the
    // screen's top-left corner, so that relative moves from there land where they are meant to.
    MutterSeat();
    ~MutterSeat();
    MutterSeat(const MutterSeat&) = delete;
    MutterSeat& operator=(const MutterSeat&) = delete;

    bool started() const { return !_session.empty(); }
    // Why the last request failed, or the session did not start; empty after a request that went.
    const std::string& error() const { return _error; }

    // Moves the pointer to a point of the screen in device pixels. Only relative motion works
    // without a screen-cast stream, so the seat keeps where it left the pointer (mutter moves it
    // no other way in a test's run).
    void moveTo(int x, int y);
    // X's button numbers: 1 to 3 the buttons, 4 to 7 the wheel's steps (on the press only).
    void button(unsigned button, bool down);
    void keysym(unsigned long keysym, bool down);
    // Returns once mutter has handled every request sent so far.
    void roundTrip();

private:
    bool call(const char* method, GVariant* parameters);

    GDBusConnection* _bus = nullptr;
    std::string _session;
    std::string _error;
    int _x = 0;
    int _y = 0;
};

}  // namespace zth::win::test
