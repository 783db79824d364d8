// The pixels of a dialog's drop shadow: a soft frame computed from the owner window's outline,
// as premultiplied ARGB, with the part under the owner left fully transparent.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/duiNames.h"

namespace OrbisLib {

// The pixels of one row that lie inside a shape: [left, right). Empty when left >= right.
struct ShadowSpan {
    int left = 0;
    int right = 0;
    bool empty() const { return left >= right; }
};

struct ShadowStyle {
    int size = 0;       // how far the shadow reaches beyond the owner on each side
    int sharpness = 5;  // how many pixels the shadow takes to fade out
    int darkness = 150; // alpha of the solid shadow
    COLORREF color = 0;
    int offsetX = 0;    // the shadow moved right and down against the owner
    int offsetY = 0;
};

// A shadow picture, rows from the top; one 0xAARRGGBB value per pixel, colour premultiplied.
struct ShadowPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A premultiplied pixel of `color` with `alpha`.
std::uint32_t shadowPixel(int alpha, COLORREF color);

// The square, (2K + 1) pixels on a side with K = max(size, sharpness), that is laid along the
// shadow's edges: full darkness near the centre, fading out over `sharpness` pixels.
std::vector<std::uint32_t> shadowKernel(const ShadowStyle& style);

// Each of the `height` rows of a `width`-wide owner: from its first pixel inside the outline to one
// past its last; (width, 0) for a row with none.
std::vector<ShadowSpan> ownerSpans(int width, int height, const std::function<bool(int x, int y)>& inside);

// The shadow of an owner of `ownerWidth` x `ownerHeight` with one span per owner row:
// (W + 2 size) x (H + 2 size) pixels. Empty (0 x 0) when that is no picture at all.
ShadowPixels drawShadow(int ownerWidth, int ownerHeight, const std::vector<ShadowSpan>& spans,
                        const ShadowStyle& style);

}  // namespace OrbisLib
