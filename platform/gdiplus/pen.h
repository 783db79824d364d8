// What outlines are drawn with: a colour, a width in pixels and an optional dash pattern.
#pragma once

#include "platform/gdiplus/color.h"

#include <vector>

namespace zth::gdiplus {

class Pen {
public:
    explicit Pen(const Color& color, float width = 1.0f) : _color(color), _width(width) {}

    Color GetColor() const { return _color; }
    float GetWidth() const { return _width; }

    // Dash and gap lengths, alternating, in multiples of the pen width (a pattern 10, 3 of a
    // 4-pixel pen draws 40 pixels and leaves 12). An empty pattern draws a solid line.
    void SetDashPattern(const float* dashes, int count) {
        _dashes.assign(dashes, dashes + (dashes != nullptr && count > 0 ? count : 0));
    }
    const std::vector<float>& GetDashPattern() const { return _dashes; }

private:
    Color _color;
    float _width;
    std::vector<float> _dashes;
};

}  // namespace zth::gdiplus
