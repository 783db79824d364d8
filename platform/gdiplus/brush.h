// What areas and text are filled with. Every brush of this layer fills with one colour;
// SolidBrush is the kind the callers make.
#pragma once

#include "platform/gdiplus/color.h"

namespace zth::gdiplus {

class Brush {
public:
    virtual ~Brush() = default;

    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

protected:
    explicit Brush(const Color& color) : _color(color) {}

private:
    Color _color;
};

class SolidBrush : public Brush {
public:
    explicit SolidBrush(const Color& color) : Brush(color) {}
};

}  // namespace zth::gdiplus
