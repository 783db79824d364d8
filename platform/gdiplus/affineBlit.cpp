// The turned picture drawn pixel by pixel: sample positions in 16.16 fixed point stepped along
// each target row, each row limited to the pixels whose sample reaches the picture, and the run
// of pixels whose four texels all lie inside it drawn without checks.
#include "platform/gdiplus/affineBlit.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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

// The factors the sampled colours (blue, green, red) and alpha are multiplied by, out of 255.
struct Factors {
    std::uint32_t colour;
    std::uint32_t alpha;
    bool any() const { return colour != 255 || alpha != 255; }
};

Factors factorsOf(const AffineDraw& draw) {
    const auto byte = [](double value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
    };
    return {byte(draw.colour * draw.alpha), byte(draw.alpha)};
}

// A sample position in 16.16 fixed point, half a texel back from the source point under a target
// pixel's centre, so that whole values fall on texel centres.
struct Position {
    std::int64_t u;
    std::int64_t v;
    std::int64_t column() const { return u >> kFixedShift; }
    std::int64_t row() const { return v >> kFixedShift; }
    // The weights toward the right texels and the lower ones.
    int xWeight() const { return static_cast<int>(u >> (kFixedShift - kWeightBits)) & (kWeightOne - 1); }
    int yWeight() const { return static_cast<int>(v >> (kFixedShift - kWeightBits)) & (kWeightOne - 1); }
};

// Reading the source: rows of premultiplied pixels.
class Texels {
public:
    explicit Texels(const PixelRows& rows)
        : _data(reinterpret_cast<const unsigned char*>(rows.data)),
          _stride(rows.stride),
          _width(rows.width),
          _height(rows.height) {}

    // The left texel of the pair at the position's row, for a position whose four texels lie inside.
    const std::uint32_t* pairAt(const Position& p) const {
        return reinterpret_cast<const std::uint32_t*>(_data + p.row() * _stride) + p.column();
    }
    // The pair below it.
    const std::uint32_t* below(const std::uint32_t* pair) const {
        return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(pair) + _stride);
    }
    bool inside(const Position& p) const {
        return p.u >= 0 && p.v >= 0 && p.column() < _width - 1 && p.row() < _height - 1;
    }
    // The texel, transparent outside the picture.
    std::uint32_t at(std::int64_t x, std::int64_t y) const {
        if (x < 0 || y < 0 || x >= _width || y >= _height)
            return 0;
        return reinterpret_cast<const std::uint32_t*>(_data + y * _stride)[x];
    }

private:
    const unsigned char* _data;
    std::ptrdiff_t _stride;
    std::int64_t _width;
    std::int64_t _height;
};

#if defined(__SSE2__)
// Samples in 16-bit lanes, faded and blended over the target two pixels at a time; the weights of
// four pixels are made together.
class Blender {
public:
    Blender(const Factors& factors, bool opaqueTarget)
        : _factors(_mm_set_epi16(static_cast<short>(factors.alpha), static_cast<short>(factors.colour),
                                 static_cast<short>(factors.colour), static_cast<short>(factors.colour),
                                 static_cast<short>(factors.alpha), static_cast<short>(factors.colour),
                                 static_cast<short>(factors.colour), static_cast<short>(factors.colour))),
          _fade(factors.any()),
          _opaque(_mm_set1_epi32(opaqueTarget ? static_cast<int>(0xFF000000u) : 0)) {}

    // One pixel from the texel pairs upper[0..1] and lower[0..1].
    void blendOne(const std::uint32_t* upper, const std::uint32_t* lower, int xWeight, int yWeight,
                  std::uint32_t* target) const {
        const int column = (kWeightOne - yWeight) | yWeight << 16;
        const __m128i pixel =
            sample(upper, lower, _mm_set1_epi32((kWeightOne - xWeight) * column), _mm_set1_epi32(xWeight * column));
        const __m128i under = _mm_cvtsi32_si128(static_cast<int>(*target));
        *target =
            static_cast<std::uint32_t>(_mm_cvtsi128_si32(blended(_mm_packs_epi32(pixel, _mm_setzero_si128()), under)));
    }

    // `count` pixels from `p` on, stepping by (stepU, stepV), all of whose texels lie inside.
    void blendRun(const Texels& texels, Position p, std::int64_t stepU, std::int64_t stepV, int count,
                  std::uint32_t* target) const {
        // The positions of four pixels side by side; the weights need their low 16 bits only.
        const auto lanes = [](std::int64_t start, std::int64_t step) {
            return _mm_set_epi32(static_cast<int>(start + 3 * step), static_cast<int>(start + 2 * step),
                                 static_cast<int>(start + step), static_cast<int>(start));
        };
        __m128i u = lanes(p.u, stepU);
        __m128i v = lanes(p.v, stepV);
        const __m128i stepU4 = _mm_set1_epi32(static_cast<int>(4 * stepU));
        const __m128i stepV4 = _mm_set1_epi32(static_cast<int>(4 * stepV));
        const __m128i weightMask = _mm_set1_epi32(kWeightOne - 1);
        const __m128i one = _mm_set1_epi32(kWeightOne);
        for (; count >= 4; count -= 4, target += 4) {
            const __m128i x = _mm_and_si128(_mm_srli_epi32(u, kFixedShift - kWeightBits), weightMask);
            const __m128i y = _mm_and_si128(_mm_srli_epi32(v, kFixedShift - kWeightBits), weightMask);
            // Per pixel, in 16-bit halves: the column weights (1 - y, y), times 1 - x for the
            // left texels and x for the right ones.
            const __m128i column = _mm_or_si128(_mm_sub_epi32(one, y), _mm_slli_epi32(y, 16));
            const __m128i leftX = _mm_sub_epi32(one, x);
            const __m128i left = _mm_mullo_epi16(column, _mm_or_si128(leftX, _mm_slli_epi32(leftX, 16)));
            const __m128i right = _mm_mullo_epi16(column, _mm_or_si128(x, _mm_slli_epi32(x, 16)));
            const std::uint32_t* pairs[4];
            for (const std::uint32_t*& pair : pairs) {
                pair = texels.pairAt(p);
                p.u += stepU;
                p.v += stepV;
            }
            const __m128i first = _mm_packs_epi32(
                sample(pairs[0], texels.below(pairs[0]), _mm_shuffle_epi32(left, 0x00), _mm_shuffle_epi32(right, 0x00)),
                sample(pairs[1], texels.below(pairs[1]), _mm_shuffle_epi32(left, 0x55),
                       _mm_shuffle_epi32(right, 0x55)));
            const __m128i second = _mm_packs_epi32(
                sample(pairs[2], texels.below(pairs[2]), _mm_shuffle_epi32(left, 0xAA), _mm_shuffle_epi32(right, 0xAA)),
                sample(pairs[3], texels.below(pairs[3]), _mm_shuffle_epi32(left, 0xFF),
                       _mm_shuffle_epi32(right, 0xFF)));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(target),
                             blended(first, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(target))));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(target + 2),
                             blended(second, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(target + 2))));
            u = _mm_add_epi32(u, stepU4);
            v = _mm_add_epi32(v, stepV4);
        }
        for (; count > 0; --count, ++target, p.u += stepU, p.v += stepV) {
            const std::uint32_t* pair = texels.pairAt(p);
            blendOne(pair, texels.below(pair), p.xWeight(), p.yWeight(), target);
        }
    }

private:
    // The sample in four 32-bit lanes (blue, green, red, alpha). Each channel of a texel stands
    // beside the same channel of the texel below it, so that one multiply-add weighs a column:
    // `left` holds the weights of the left column in its two 16-bit halves, `right` the right's.
    static __m128i sample(const std::uint32_t* upper, const std::uint32_t* lower, __m128i left, __m128i right) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i rows = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper)),
                                               _mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower)));
        const __m128i sum = _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(rows, zero), left),
                                          _mm_madd_epi16(_mm_unpackhi_epi8(rows, zero), right));
        return _mm_srli_epi32(sum, kProductShift);
    }

    // Two samples in 16-bit lanes faded and blended over the target pixels in the low half of `under`.
    __m128i blended(__m128i samples, __m128i under) const {
        const __m128i zero = _mm_setzero_si128();
        if (_fade)
            samples = multiply255(samples, _factors);
        const __m128i alphas =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(samples, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i kept = multiply255(_mm_unpacklo_epi8(under, zero), _mm_sub_epi16(_mm_set1_epi16(255), alphas));
        return _mm_or_si128(_mm_packus_epi16(_mm_add_epi16(samples, kept), zero), _opaque);
    }

    // a * b / 255, rounded, lane by lane for a and b in 0..255: (t + (t >> 8)) >> 8 of
    // t = a * b + 128, which is t * 257 >> 16.
    static __m128i multiply255(__m128i a, __m128i b) {
        return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128)), _mm_set1_epi16(257));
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

    void blendOne(const std::uint32_t* upper, const std::uint32_t* lower, int xWeight, int yWeight,
                  std::uint32_t* target) const {
        const std::uint32_t left = static_cast<std::uint32_t>(kWeightOne - xWeight);
        const std::uint32_t right = static_cast<std::uint32_t>(xWeight);
        const std::uint32_t top = static_cast<std::uint32_t>(kWeightOne - yWeight);
        const std::uint32_t bottom = static_cast<std::uint32_t>(yWeight);
        std::uint32_t channels[4];
        for (int c = 0; c < 4; ++c) {
            const auto at = [c](const std::uint32_t* pair, int i) { return pair[i] >> (8 * c) & 0xFF; };
            const std::uint32_t sum = (at(upper, 0) * top + at(lower, 0) * bottom) * left +
                                      (at(upper, 1) * top + at(lower, 1) * bottom) * right;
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

    void blendRun(const Texels& texels, Position p, std::int64_t stepU, std::int64_t stepV, int count,
                  std::uint32_t* target) const {
        for (; count > 0; --count, ++target, p.u += stepU, p.v += stepV) {
            const std::uint32_t* pair = texels.pairAt(p);
            blendOne(pair, texels.below(pair), p.xWeight(), p.yWeight(), target);
        }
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

// Where along a target row a sample coordinate (start + step x at pixel x, as reals) lies
// within (low, high): narrows [from, to) to that run of x. `reciprocal` is 1 / step.
struct Line {
    double step;
    double reciprocal;

    explicit Line(double step) : step(step), reciprocal(step != 0 ? 1 / step : 0) {}

    void narrow(double start, double low, double high, double& from, double& to) const {
        if (step == 0) {
            if (!(start > low && start < high))
                to = from;
            return;
        }
        double a = (low - start) * reciprocal;
        double b = (high - start) * reciprocal;
        if (a > b)
            std::swap(a, b);
        from = std::max(from, a);
        to = std::min(to, b);
    }
};

std::uint32_t* rowOf(PixelRows& rows, int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(rows.data) +
                                            static_cast<std::ptrdiff_t>(y) * rows.stride);
}

}  // namespace

bool DrawAffineBilinear(const PixelRows& source, PixelRows target, const Rect& clip, const AffineDraw& draw) {
    cairo_matrix_t toSource = draw.toTarget;
    if (cairo_matrix_invert(&toSource) != CAIRO_STATUS_SUCCESS)
        return false;
    // The steps in 16.16 fixed point, and the positions within a row, stay far inside 64 bits.
    const double steps[] = {toSource.xx, toSource.yx, toSource.xy, toSource.yy};
    if (!std::all_of(std::begin(steps), std::end(steps), [](double step) { return std::abs(step) <= kMostAffineStep; }))
        return false;
    const Factors factors = factorsOf(draw);
    if (source.data == nullptr || target.data == nullptr || source.width <= 0 || source.height <= 0 ||
        factors.alpha == 0)
        return true;
    const Blender blender(factors, draw.opaqueTarget);
    const Texels texels(source);
    const int left = std::max(clip.X, 0);
    const int right = static_cast<int>(std::min<std::int64_t>(std::int64_t{clip.X} + clip.Width, target.width));
    const int top = std::max(clip.Y, 0);
    const int bottom = static_cast<int>(std::min<std::int64_t>(std::int64_t{clip.Y} + clip.Height, target.height));
    const double width = source.width;
    const double height = source.height;
    const Line alongU(toSource.xx);
    const Line alongV(toSource.yx);
    // Fixed-point positions step along a row by (stepU, stepV).
    const std::int64_t stepU = std::llround(toSource.xx * kFixedOne);
    const std::int64_t stepV = std::llround(toSource.yx * kFixedOne);
    const auto fixed = [](double value) { return static_cast<std::int64_t>(std::floor(value * kFixedOne + 0.5)); };
    // The sample position of pixel x in row y, as reals: rowU + xx x, rowV + yx x.
    const auto rowUOf = [&toSource](int y) { return toSource.xy * (y + 0.5) + toSource.x0 + toSource.xx * 0.5 - 0.5; };
    const auto rowVOf = [&toSource](int y) { return toSource.yy * (y + 0.5) + toSource.y0 + toSource.yx * 0.5 - 0.5; };
    for (int y = top; y < bottom; ++y) {
        const double rowU = rowUOf(y);
        const double rowV = rowVOf(y);
        // The pixels whose sample has a texel inside the picture. Each one is checked again in
        // fixed point; one that the reals leave out lies within the rounding of the fixed point
        // from the edge, where the texel inside weighs at most 1 / kWeightOne.
        double from = left;
        double to = right;
        alongU.narrow(rowU, -1, width, from, to);
        alongV.narrow(rowV, -1, height, from, to);
        if (!(to > from))
            continue;
        const int first = static_cast<int>(std::floor(from));
        const int end = static_cast<int>(std::ceil(to));
        const Position rowStart{fixed(rowU + toSource.xx * first), fixed(rowV + toSource.yx * first)};
        const auto at = [&](int x) {
            return Position{rowStart.u + (x - first) * stepU, rowStart.v + (x - first) * stepV};
        };
        // Within them the pixels whose four texels all lie inside, found first from the row's
        // line and then settled on the fixed-point positions themselves: along a row they form
        // one run.
        double innerFrom = first;
        double innerTo = end;
        alongU.narrow(rowU, 0, width - 1, innerFrom, innerTo);
        alongV.narrow(rowV, 0, height - 1, innerFrom, innerTo);
        int innerFirst = end;
        int innerEnd = end;
        if (innerTo > innerFrom) {
            innerFirst = static_cast<int>(std::ceil(innerFrom));
            innerEnd = std::min(end, static_cast<int>(std::floor(innerTo)) + 1);
        }
        while (innerFirst < innerEnd && !texels.inside(at(innerFirst)))
            ++innerFirst;
        while (innerEnd > innerFirst && !texels.inside(at(innerEnd - 1)))
            --innerEnd;
        if (innerEnd <= innerFirst)
            innerFirst = innerEnd = end;
        std::uint32_t* out = rowOf(target, y);
        // A pixel by the picture's edges, some of whose texels lie outside.
        const auto blendEdge = [&](int x) {
            const Position p = at(x);
            const std::uint32_t upper[2] = {texels.at(p.column(), p.row()), texels.at(p.column() + 1, p.row())};
            const std::uint32_t lower[2] = {texels.at(p.column(), p.row() + 1), texels.at(p.column() + 1, p.row() + 1)};
            if ((upper[0] | upper[1] | lower[0] | lower[1]) != 0)
                blender.blendOne(upper, lower, p.xWeight(), p.yWeight(), out + x);
        };
        for (int x = first; x < innerFirst; ++x)
            blendEdge(x);
        if (innerFirst < innerEnd)
            blender.blendRun(texels, at(innerFirst), stepU, stepV, innerEnd - innerFirst, out + innerFirst);
        for (int x = innerEnd; x < end; ++x)
            blendEdge(x);
    }
    return true;
}

}  // namespace zth::gdiplus
