// How a picture's colours are changed while it is drawn: a 5 x 5 colour matrix over the
// straight channels scaled to 0..1, as a row vector (r, g, b, a, 1) times the matrix, so that
// m[3][3] scales alpha and row 4 adds offsets.
#pragma once

namespace zth::gdiplus {

struct ColorMatrix {
    float m[5][5] = {};
};

class ImageAttributes {
public:
    void SetColorMatrix(const ColorMatrix* matrix) {
        _hasMatrix = matrix != nullptr;
        if (matrix != nullptr)
            _matrix = *matrix;
    }
    void ClearColorMatrix() { _hasMatrix = false; }

    // The matrix set, or null when colours are drawn unchanged.
    const ColorMatrix* colorMatrix() const { return _hasMatrix ? &_matrix : nullptr; }

private:
    ColorMatrix _matrix;
    bool _hasMatrix = false;
};

}  // namespace zth::gdiplus
