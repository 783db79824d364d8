// The turned picture drawn pixel by pixel: sample positions in 16.16 fixed point stepped along
// each target row, each row limited to the pixels whose sample reaches the picture.
#include "platform/gdiplus/affineBlit.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zth::gdiplus {

namespace {

constexpr int kFixedShift = 16;
constexpr std::int64_t kFixedOne = std::int64_t{1} << kFixedShift;
// Bits of the bilinear weights: the two weights of a pair sum to 1 << kWeightBits, and a sample
// (the sum of four texels times the products of their weights) is cut to 8 bits by the shift
// kProductShift, so the arithmetic stays within 16-bit lanes until the last step.
constexpr int kWeightBits = 7;
constexpr int kWeightOne = 1 << kWeightBits;
constexpr int kProductShift = 2 * kWeightBits;

// The weight of the far texel for a fixed-point position.
int weightOf(std::int64_t position) {
    return static_cast<int>(position >> (kFixedShift - kWeightBits)) & (kWeightOne - 1);
}

// The factors the sampled colours (blue, green, red) and alpha are multiplied by, out of 255.
struct Factors {
    std::uint32_t colour;
    std::uint32_t alpha;
    bool any() const { return colour != 255 || alpha != 255; }
};

Factors factorsOf(const AffineDraw& draw) {
    const auto byte = [](double value) { return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255)); };
    return {byte(draw.colour * draw.alpha), byte(draw.alpha)};
}

// A texel pair side by side (left, right) in a row of the source.
using TexelPair = const std::uint32_t*;

#if defined(__SSE2__)
// Samples in 16-bit lanes, faded and blended over the target one or two pixels at a time.
class Blender {
public:
    Blender(const Factors& factors, bool opaqueTarget)
        : _factors(_mm_set_epi16(static_cast<short>(factors.alpha), static_cast<short>(factors.colour),
                                 static_cast<short>(factors.colour), static_cast<short>(factors.colour),
                                 static_cast<short>(factors.alpha), static_cast<short>(factors.colour),
                                 static_cast<short>(factors.colour), static_cast<short>(factors.colour))),
          _fade(factors.any()),
          _opaque(_mm_set1_epi32(opaqueTarget ? static_cast<int>(0xFF000000u) : 0)) {}

    void blendOne(TexelPair top, TexelPair bottom, int xWeight, int yWeight, std::uint32_t* target) const {
        const __m128i under = _mm_cvtsi32_si128(static_cast<int>(*target));
        *target = static_cast<std::uint32_t>(
            _mm_cvtsi128_si32(blended(_mm_packs_epi32(sample(top, bottom, xWeight, yWeight), _mm_setzero_si128()), under)));
    }

    void blendTwo(TexelPair top, TexelPair bottom, int xWeight, int yWeight, TexelPair nextTop, TexelPair nextBottom,
                  int nextXWeight, int nextYWeight, std::uint32_t* target) const {
        const __m128i samples = _mm_packs_epi32(sample(top, bottom, xWeight, yWeight),
                                                sample(nextTop, nextBottom, nextXWeight, nextYWeight));
        const __m128i under = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(target));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(target), blended(samples, under));
    }

private:
    // The sample in four 32-bit lanes (blue, green, red, alpha), each channel of a texel beside
    // the same channel of the texel below it, so that one multiply-add weighs a column of two.
    static __m128i sample(TexelPair top, TexelPair bottom, int xWeight, int yWeight) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i rows = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)),
                                               _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)));
        // The two weights of a column in one 32-bit value, each below 1 << 16.
        const int column = (kWeightOne - yWeight) | yWeight << 16;
        const __m128i left = _mm_madd_epi16(_mm_unpacklo_epi8(rows, zero), _mm_set1_epi32((kWeightOne - xWeight) * column));
        const __m128i right = _mm_madd_epi16(_mm_unpackhi_epi8(rows, zero), _mm_set1_epi32(xWeight * column));
        return _mm_srli_epi32(_mm_add_epi32(left, right), kProductShift);
    }

    // Samples in 16-bit lanes faded and blended over the target pixels in the low lanes of `under`.
    __m128i blended(__m128i samples, __m128i under) const {
        const __m128i zero = _mm_setzero_si128();
        if (_fade)
            samples = multiply255(samples, _factors);
        const __m128i alphas = _mm_shufflehi_epi16(_mm_shufflelo_epi16(samples, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i kept = multiply255(_mm_unpacklo_epi8(under, zero), _mm_sub_epi16(_mm_set1_epi16(255), alphas));
        return _mm_or_si128(_mm_packus_epi16(_mm_add_epi16(samples, kept), zero), _opaque);
    }

    // a * b / 255, rounded, lane by lane for a and b in 0..255.
    static __m128i multiply255(__m128i a, __m128i b) {
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128));
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    }

    __m128i _factors;
    bool _fade;
    __m128i _opaque;
};
#else
// The same arithmetic channel by channel, where no vector unit is known.
class Blender {
public:
    Blender(const Factors& factors, bool opaqueTarget) : _factors(factors), _opaqueTarget(opaqueTarget) {}

    void blendOne(TexelPair top, TexelPair bottom, int xWeight, int yWeight, std::uint32_t* target) const {
        const std::uint32_t left = static_cast<std::uint32_t>(kWeightOne - xWeight);
        const std::uint32_t right = static_cast<std::uint32_t>(xWeight);
        const std::uint32_t upper = static_cast<std::uint32_t>(kWeightOne - yWeight);
        const std::uint32_t lower = static_cast<std::uint32_t>(yWeight);
        std::uint32_t channels[4];
        for (int c = 0; c < 4; ++c) {
            const auto at = [c](TexelPair pair, int i) { return pair[i] >> (8 * c) & 0xFF; };
            const std::uint32_t sum = (at(top, 0) * upper + at(bottom, 0) * lower) * left +
                                      (at(top, 1) * upper + at(bottom, 1) * lower) * right;
            channels[c] = sum >> kProductShift;
            if (_factors.any())
                channels[c] = multiply255(channels[c], c == 3 ? _factors.alpha : _factors.colour);
        }
        std::uint32_t result = _opaqueTarget ? 0xFF000000u : 0;
        for (int c = 0; c < 4; ++c) {
            const std::uint32_t value = channels[c] + multiply255(*target >> (8 * c) & 0xFF, 255 - channels[3]);
            result |= std::min<std::uint32_t>(value, 255) << (8 * c);
        }
        *target = result;
    }

    void blendTwo(TexelPair top, TexelPair bottom, int xWeight, int yWeight, TexelPair nextTop, TexelPair nextBottom,
                  int nextXWeight, int nextYWeight, std::uint32_t* target) const {
        blendOne(top, bottom, xWeight, yWeight, target);
        blendOne(nextTop, nextBottom, nextXWeight, nextYWeight, target + 1);
    }

private:
    // a * b / 255, rounded, for a and b in 0..255.
    static std::uint32_t multiply255(std::uint32_t a, std::uint32_t b) {
        const std::uint32_t t = a * b + 128;
        return (t + (t >> 8)) >> 8;
    }

    Factors _factors;
    bool _opaqueTarget;
};
#endif

// A sample position in 16.16 fixed point and what it reads: the texel pairs of the two rows
// about it and the weights toward the right and the lower pair.
struct Position {
    std::int64_t u;
    std::int64_t v;
    int column() const { return static_cast<int>(u >> kFixedShift); }
    int row() const { return static_cast<int>(v >> kFixedShift); }
    int xWeight() const { return weightOf(u); }
    int yWeight() const { return weightOf(v); }
};

const std::uint32_t* rowOf(const PixelRows& rows, int y) {
    return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(rows.data) +
                                                  static_cast<std::ptrdiff_t>(y) * rows.stride);
}

std::uint32_t* rowOf(PixelRows& rows, int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(rows.data) +
                                            static_cast<std::ptrdiff_t>(y) * rows.stride);
}

// The texel, transparent outside the picture.
std::uint32_t texel(const PixelRows& source, std::int64_t x, std::int64_t y) {
    if (x < 0 || y < 0 || x >= source.width || y >= source.height)
        return 0;
    return rowOf(source, static_cast<int>(y))[x];
}

// The open interval of x where start + step * x lies in (low, high), cut to [from, to).
void narrow(double start, double step, double low, double high, double& from, double& to) {
    if (step == 0) {
        if (!(start > low && start < high))
            to = from;
        return;
    }
    double a = (low - start) / step;
    double b = (high - start) / step;
    if (a > b)
        std::swap(a, b);
    from = std::max(from, a);
    to = std::min(to, b);
}

}  // namespace

void DrawAffineBilinear(const PixelRows& source, PixelRows target, const PixelBox& clip, const AffineDraw& draw) {
    if (source.data == nullptr || target.data == nullptr || source.width <= 0 || source.height <= 0)
        return;
    cairo_matrix_t toSource = draw.toTarget;
    if (cairo_matrix_invert(&toSource) != CAIRO_STATUS_SUCCESS)
        return;
    const Factors factors = factorsOf(draw);
    if (factors.alpha == 0)
        return;
    const Blender blender(factors, draw.opaqueTarget);
    const int left = std::max(clip.left, 0);
    const int right = std::min(clip.right, target.width);
    const int top = std::max(clip.top, 0);
    const int bottom = std::min(clip.bottom, target.height);
    const double width = source.width;
    const double height = source.height;
    const std::int64_t stepU = std::llround(toSource.xx * kFixedOne);
    const std::int64_t stepV = std::llround(toSource.yx * kFixedOne);
    // Whether the sample reads four texels inside the picture.
    const auto inside = [&source](const Position& p) {
        return p.u >= 0 && p.v >= 0 && p.u >> kFixedShift < source.width - 1 && p.v >> kFixedShift < source.height - 1;
    };
    const auto pairAt = [&source](const Position& p, int rowOffset) {
        return rowOf(source, p.row() + rowOffset) + p.column();
    };
    for (int y = top; y < bottom; ++y) {
        // The sample position of the row's pixel x: the source point under its centre, half a
        // texel back, so that whole values fall on texel centres.
        const double rowU = toSource.xy * (y + 0.5) + toSource.x0 + toSource.xx * 0.5 - 0.5;
        const double rowV = toSource.yy * (y + 0.5) + toSource.y0 + toSource.yx * 0.5 - 0.5;
        // The pixels whose sample has a texel inside the picture, a pixel wider on each side
        // for the rounding of the fixed-point steps; each one is checked again in fixed point.
        double from = left;
        double to = right;
        narrow(rowU, toSource.xx, -1, width, from, to);
        narrow(rowV, toSource.yx, -1, height, from, to);
        if (!(to > from))
            continue;
        const int first = static_cast<int>(std::max<double>(left, std::floor(from) - 1));
        const int end = static_cast<int>(std::min<double>(right, std::ceil(to) + 1));
        const Position start{std::llround((rowU + toSource.xx * first) * kFixedOne),
                             std::llround((rowV + toSource.yx * first) * kFixedOne)};
        const auto at = [&](int x) { return Position{start.u + (x - first) * stepU, start.v + (x - first) * stepV}; };
        // Within the pixels whose four texels all lie inside, found first from the row's
        // line and then settled on the positions themselves: along a row they form one run.
        double innerFrom = first;
        double innerTo = end;
        narrow(rowU, toSource.xx, 0, width - 1, innerFrom, innerTo);
        narrow(rowV, toSource.yx, 0, height - 1, innerFrom, innerTo);
        int innerFirst = innerTo > innerFrom ? static_cast<int>(std::ceil(innerFrom)) : end;
        int innerEnd = innerTo > innerFrom ? std::min(end, static_cast<int>(std::floor(innerTo)) + 1) : end;
        while (innerFirst < innerEnd && !inside(at(innerFirst)))
            ++innerFirst;
        while (innerEnd > innerFirst && !inside(at(innerEnd - 1)))
            --innerEnd;
        if (innerEnd <= innerFirst)
            innerFirst = innerEnd = end;
        std::uint32_t* out = rowOf(target, y);
        // The pixels by the picture's edges, some of whose texels lie outside.
        const auto blendEdge = [&](int x) {
            const Position p = at(x);
            const std::int64_t column = p.u >> kFixedShift;
            const std::int64_t row = p.v >> kFixedShift;
            const std::uint32_t upper[2] = {texel(source, column, row), texel(source, column + 1, row)};
            const std::uint32_t lower[2] = {texel(source, column, row + 1), texel(source, column + 1, row + 1)};
            if ((upper[0] | upper[1] | lower[0] | lower[1]) != 0)
                blender.blendOne(upper, lower, p.xWeight(), p.yWeight(), out + x);
        };
        for (int x = first; x < innerFirst; ++x)
            blendEdge(x);
        Position p = at(innerFirst);
        int x = innerFirst;
        for (; x + 2 <= innerEnd; x += 2) {
            const Position next{p.u + stepU, p.v + stepV};
            blender.blendTwo(pairAt(p, 0), pairAt(p, 1), p.xWeight(), p.yWeight(), pairAt(next, 0), pairAt(next, 1),
                             next.xWeight(), next.yWeight(), out + x);
            p = Position{next.u + stepU, next.v + stepV};
        }
        if (x < innerEnd)
            blender.blendOne(pairAt(p, 0), pairAt(p, 1), p.xWeight(), p.yWeight(), out + x);
        for (x = innerEnd; x < end; ++x)
            blendEdge(x);
    }
}

}  // namespace zth::gdiplus
