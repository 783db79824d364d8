// Waiting out a window manager's placement: a window manager may place, maximise or frame a
// window some time after it maps it, and a request made before its last word may be undone.
#pragma once

#include <gdk/gdk.h>

#include <chrono>

namespace zth::win::test {

inline bool same(const GdkRectangle& a, const GdkRectangle& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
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
