// Points and rectangles of the drawing calls: integer ones in pixels, float ones for text layout
// and world-transform arithmetic. A rectangle is its top-left corner and its size.
#pragma once

namespace zth::gdiplus {

struct PointF {
    float X = 0;
    float Y = 0;
};

struct Rect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const Rect&) const = default;
};

struct RectF {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    bool operator==(const RectF&) const = default;
};

}  // namespace zth::gdiplus
