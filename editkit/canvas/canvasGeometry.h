// Geometry the preview canvas takes from a layout, kept within a range where its arithmetic cannot
// overflow: a hostile layout's coordinates (INT_MAX, INT_MIN) are clamped as they come in, so that
// sums of a few of them, and their products with the canvas's scales, stay well inside an int.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ui/duiNames.h"

// The phone screen is 1080 design pixels wide; a coordinate a thousand screens away is still
// shown (and moved back by the designer), while twice the limit, times the largest scale a
// render uses, stays far below both INT_MAX and cairo's coordinate range (2^23).
inline constexpr std::int64_t kCanvasCoordinateLimit = std::int64_t{1} << 21;

inline int ClampCanvasCoordinate(std::int64_t value) {
    return static_cast<int>(std::clamp(value, -kCanvasCoordinateLimit, kCanvasCoordinateLimit));
}

// A float offset (an animation's step) as a canvas coordinate; NaN counts as 0.
inline int ClampCanvasCoordinate(double value) {
    if (std::isnan(value))
        return 0;
    const double limit = static_cast<double>(kCanvasCoordinateLimit);
    return static_cast<int>(std::clamp(value, -limit, limit));
}

inline RECT CanvasRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    return {ClampCanvasCoordinate(left), ClampCanvasCoordinate(top), ClampCanvasCoordinate(right),
            ClampCanvasCoordinate(bottom)};
}

// The rectangle at (x, y) of the size, its corner clamped before the size is added.
inline RECT CanvasRectOfSize(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
    const int left = ClampCanvasCoordinate(x);
    const int top = ClampCanvasCoordinate(y);
    return CanvasRect(left, top, left + std::int64_t{ClampCanvasCoordinate(width)},
                      top + std::int64_t{ClampCanvasCoordinate(height)});
}

inline RECT CanvasRect(const RECT& r) { return CanvasRect(r.left, r.top, r.right, r.bottom); }
