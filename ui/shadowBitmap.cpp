/*
 * Computes a drop shadow purely in memory, without touching a window. ownerSpans reduces the
 * owner's outline to one span per row, and drawShadow moves those spans into a picture that is
 * larger by the shadow's size on each side. It then lays the kernel from shadowKernel along the
 * edge of the shape to make the fade, fills the solid rest and clears the owner's own area. The
 * order matters: the fade also spills inwards, and the later fills overwrite it there.
 */
#include "ui/shadowBitmap.h"

#include <algorithm>
#include <cmath>

namespace OrbisLib {

namespace {

// Lays the kernel centred on (cx, cy) where it is darker than what is there. Pixels beyond the
// picture are left out.
void stamp(ShadowPixels& picture, const std::vector<std::uint32_t>& kernel, int radius, int cx, int cy) {
    // The kernel is stored row by row with this side. Where the picture cuts it off, reading
    // starts further in: with radius 5 and cx 2, x0 is 0 and the first kernel column used is 3.
    // Taking the larger of two whole pixels works because alpha is the top byte and all pixels
    // share one colour, so the larger number is the darker one and overlapping stamps do not add
    // up.
    const int side = 2 * radius + 1;
    const int x0 = std::max(cx - radius, 0);
    const int x1 = std::min(cx + radius + 1, picture.width);
    const int y0 = std::max(cy - radius, 0);
    const int y1 = std::min(cy + radius + 1, picture.height);
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* from = &kernel[static_cast<std::size_t>(y - cy + radius) * side + (x0 - cx + radius)];
        std::uint32_t* to = &picture.pixels[static_cast<std::size_t>(y) * picture.width];
        for (int x = x0; x < x1; ++x, ++from)
            to[x] = std::max(to[x], *from);
    }
}

// Sets [from, to) of row y, cut to the picture.
void fillRow(ShadowPixels& picture, int y, int from, int to, std::uint32_t value) {
    // Callers may pass a reversed or outlying range, which ends up as nothing to do. The row
    // itself is not checked and must lie in the picture.
    from = std::max(from, 0);
    to = std::min(to, picture.width);
    if (from >= to)
        return;
    std::uint32_t* row = &picture.pixels[static_cast<std::size_t>(y) * picture.width];
    std::fill(row + from, row + to, value);
}

}  // namespace

// alpha must be 0 to 255, as it is shifted into the top byte unmasked. Division rounds down: red
// 200 at alpha 150 becomes 117.
std::uint32_t shadowPixel(int alpha, COLORREF color) {
    const auto a = static_cast<std::uint32_t>(alpha);
    const auto red = static_cast<std::uint32_t>(zth::win::GetRValue(color)) * a / 255;
    const auto green = static_cast<std::uint32_t>(zth::win::GetGValue(color)) * a / 255;
    const auto blue = static_cast<std::uint32_t>(zth::win::GetBValue(color)) * a / 255;
    return (a << 24) | (red << 16) | (green << 8) | blue;
}

std::vector<std::uint32_t> shadowKernel(const ShadowStyle& style) {
    const int radius = std::max(style.size, style.sharpness);
    // With size 10 and sharpness 5 the radius is 10 and the solid centre 5. At darkness 150 a
    // pixel at distance 8 gets (1 - 3/6) * 150 = 75. A sharpness of at least the size leaves no
    // solid centre, and the fade starts at the middle.
    const int centre = style.size > style.sharpness ? style.size - style.sharpness : 0;
    const int side = 2 * radius + 1;
    std::vector<std::uint32_t> kernel(static_cast<std::size_t>(side) * side, 0);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const double dy = row - radius;
            const double dx = column - radius;
            const double t = std::sqrt(dx * dx + dy * dy);
            int alpha = 0;
            // Distances beyond the radius keep alpha 0, which makes the square's corners
            // transparent and the stamp round. The + 1 avoids a division by zero at sharpness 0.
            if (t < centre)
                alpha = style.darkness;
            else if (t <= radius)
                alpha = static_cast<int>((1.0 - (t - centre) / (style.sharpness + 1)) * style.darkness);
            if (alpha > 0)
                kernel[static_cast<std::size_t>(row) * side + column] = shadowPixel(alpha, style.color);
        }
    }
    return kernel;
}

// Only the outermost pixels of a row count, so a gap between them becomes part of the span. The
// second scan stops at first at the latest, so a row with a single pixel gives {first, first + 1}.
std::vector<ShadowSpan> ownerSpans(int width, int height, const std::function<bool(int x, int y)>& inside) {
    std::vector<ShadowSpan> spans(static_cast<std::size_t>(std::max(height, 0)), ShadowSpan{width, 0});
    for (int y = 0; y < height; ++y) {
        int first = 0;
        while (first < width && !inside(first, y))
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
        while (last > first && !inside(last, y))
            --last;
        spans[y] = {first, last + 1};
    }
    return spans;
}

ShadowPixels drawShadow(int ownerWidth, int ownerHeight, const std::vector<ShadowSpan>& spans,
                        const ShadowStyle& style) {
    const int s = style.size;
    const int p = style.sharpness;
    const int W = ownerWidth;
    const int H = ownerHeight;
    ShadowPixels picture;
    // A negative size makes the picture smaller than the owner and can use it up entirely, hence
    // the tests on W + 2 * s and H + 2 * s.
    if (W <= 0 || H <= 0 || W + 2 * s <= 0 || H + 2 * s <= 0 || spans.size() != static_cast<std::size_t>(H))
        return picture;
    picture.width = W + 2 * s;
    picture.height = H + 2 * s;
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0);
    const int Hs = picture.height;
    const ShadowSpan none{W, 0};

    // One span per shadow row with an empty one above and below, so that every row has two neighbours.
    std::vector<ShadowSpan> table(static_cast<std::size_t>(Hs) + 2, none);
    // Picture row y is kept in table[y + 1], so its neighbours are table[y] and table[y + 2]. The
    // owner's outline is moved by s in both directions.
    for (int y = 0; y < Hs; ++y) {
        const int r = y - s;
        if (r >= 0 && r < H)
            table[y + 1] = {spans[r].left + s, spans[r].right + s};
    }
    // A sharpness beyond the size draws the fade inside the outline: shrink the shape first.
    std::vector<ShadowSpan> previous;
    // Each round takes one pixel off every side, reading from a copy so that a row already shrunk
    // does not affect the next. With W 100, size 3 and sharpness 5, [3, 103) becomes [5, 101)
    // after two rounds, and a kernel of radius 5 then just reaches columns 0 and 105.
    for (int round = 0; round < p - s; ++round) {
        previous = table;
        for (int y = 1; y <= Hs; ++y) {
            const ShadowSpan& above = previous[y - 1];
            const ShadowSpan& here = previous[y];
            const ShadowSpan& below = previous[y + 1];
            table[y] = {std::max({above.left, here.left, below.left}) + 1,
                        std::min({above.right, here.right, below.right}) - 1};
        }
    }

    const int K = std::max(s, p);
    const std::vector<std::uint32_t> kernel = shadowKernel(style);
    // Only where a row reaches beyond its neighbours does the fade show; the rest is filled below.
    for (int y = K; y < Hs - K; ++y) {
        const ShadowSpan& span = table[y + 1];
        if (span.empty())
            continue;
        const ShadowSpan& above = table[y];
        const ShadowSpan& below = table[y + 2];
        int x = span.left;
        // Between equal rows this stamps one pixel at each end: for [5, 105) only columns 5 and
        // 104. Beside an empty row, whose left is W or more and whose right is 0 or less, the two
        // loops together stamp the whole span, which draws the top and bottom edges.
        const int leftEnd = std::min(std::max(above.left, below.left) + 1, span.right);
        for (; x < leftEnd; ++x)
            stamp(picture, kernel, K, x, y);
        for (x = std::max(x, std::min(above.right, below.right) - 1); x < span.right; ++x)
            stamp(picture, kernel, K, x, y);
    }

    const std::uint32_t full = shadowPixel(style.darkness, style.color);
    // The shadow window is shifted by the offset, so the owner lies the other way in the picture:
    // with size 5 and offsetX 2 its column 0 is picture column 3. Rows follow the same rule in r
    // below.
    const int e = s - style.offsetX;
    // The rows must cover both the solid shape and the owner's place, which an offset can push
    // outside the shape's rows; otherwise some fade would remain under the owner.
    const int firstRow = std::min(K, std::max(0, s - style.offsetY));
    const int endRow = std::max(Hs - K, std::min(H + s - style.offsetY, Hs));
    for (int y = firstRow; y < endRow; ++y) {
        const ShadowSpan& span = table[y + 1];
        const int r = y - s + style.offsetY;
        if (r >= 0 && r < H) {
            const ShadowSpan& owner = spans[r];
            // Solid left of the owner, transparent under it, solid right of it. An owner row
            // without pixels is (W, 0): its clearing range is reversed and does nothing, while the
            // other two calls fill the span between them.
            fillRow(picture, y, span.left, std::min(owner.left + e, span.right), full);
            fillRow(picture, y, owner.left + e, owner.right + e, 0);
            fillRow(picture, y, std::max(owner.right + e, span.left), span.right, full);
        } else {
            fillRow(picture, y, span.left, span.right, full);
        }
    }
    return picture;
}

}  // namespace OrbisLib
