// Waiting out a window manager's placement: a window manager may place, maximise or frame a
// window some time after it maps it, and a request made before its last word may be undone.
#pragma once

#include <gdk/gdk.h>

#include <chrono>
#include <cstdlib>

namespace zth::win::test {

inline bool same(const GdkRectangle& a, const GdkRectangle& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Whether a window came back to a rectangle it had: the same place, and the same size give or take
// the one pixel by which a desktop that works in device pixels may round a scaled window's size
// (mutter on X11 at GDK_SCALE=2 restored a 577-pixel-high window 576 high).
inline bool cameBackTo(const GdkRectangle& now, const GdkRectangle& before, int scale) {
    const int slack = scale > 1 ? 1 : 0;
    return now.x == before.x && now.y == before.y && std::abs(now.width - before.width) <= slack &&
           std::abs(now.height - before.height) <= slack;
}

// Whether a rectangle polled again and again has stayed the same for half a second.
class Steady {
public:
    bool operator()(const GdkRectangle& now) {
        const auto time = std::chrono::steady_clock::now();
        if (!_seen || !same(now, _last)) {
            _seen = true;
            _last = now;
            _since = time;
        }
        return time - _since >= kFor;
    }

private:
    static constexpr std::chrono::milliseconds kFor{500};
    bool _seen = false;
    GdkRectangle _last{};
    std::chrono::steady_clock::time_point _since;
};

}  // namespace zth::win::test
