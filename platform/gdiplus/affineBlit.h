// A picture drawn turned, scaled and moved straight into the pixels of a 32-bit image, smoothed
// bilinearly and blended over what is there at a fade: the draw of an animated pendant, which
// compositing through a generic transformed fetch makes several times dearer than a plain blit.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "platform/gdiplus/geometry.h"

namespace zth::gdiplus {

// Rows of 32-bit pixels in cairo's layout (premultiplied ARGB32, or RGB24 whose top byte is unused).
struct PixelRows {
    std::uint32_t* data = nullptr;
    int stride = 0;  // bytes from one row to the next
    int width = 0;
    int height = 0;
};

struct AffineDraw {
    // Target pixel space from the source's pixel space (the source pixel (i, j) spans
    // [i, i + 1) x [j, j + 1)).
    cairo_matrix_t toTarget{};
    // The colours of the source scaled by `colour` and all four channels then by `alpha`, both
    // in 0..1: a fade as a colour matrix gives it.
    double colour = 1;
    double alpha = 1;
    // The target holds RGB24: its pixels count as opaque and stay so.
    bool opaqueTarget = false;
};

// Draws the premultiplied ARGB32 source over the target pixels inside `clip` (and inside the
// target): each target pixel samples the source at its centre bilinearly between the four
// nearest source pixels, those outside the picture transparent, so the edges fade out over a
// pixel as a filled turned shape's would. Pixels whose sample is transparent are not touched.
// False, drawing nothing, for a transform it cannot draw: one that cannot be inverted, or that
// steps more than kMostAffineStep source pixels from one target pixel to the next.
inline constexpr double kMostAffineStep = 16384;
bool DrawAffineBilinear(const PixelRows& source, PixelRows target, const Rect& clip, const AffineDraw& draw);

}  // namespace zth::gdiplus
