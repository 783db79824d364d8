// Each target row adds up the source rows wholly inside it as whole numbers, then sums them across
// once; a row cut by the border of two target rows is summed across once and shared by both. A
// side of at most 32767 pixels keeps the sums down a column within 32 bits.
#include "platform/gdiplus/areaShrinker.h"

#include <algorithm>

namespace zth::gdiplus {

namespace {

// Each source pixel as alpha, and red, green and blue each times alpha: colours weighted by their
// alpha, so that transparent pixels lend none. Added to (or written over) four values per pixel.
template <bool Add>
void weighRow(const std::uint32_t* from, int width, std::uint32_t* values) {
    for (int s = 0; s < width; ++s, values += 4) {
        const std::uint32_t p = from[s];
        const std::uint32_t alpha = p >> 24;
        const std::uint32_t weighted[4] = {alpha, (p >> 16 & 0xFF) * alpha, (p >> 8 & 0xFF) * alpha,
                                           (p & 0xFF) * alpha};
        for (int c = 0; c < 4; ++c)
            values[c] = Add ? values[c] + weighted[c] : weighted[c];
    }
}

}  // namespace

// Computed in whole units of 1 / target source pixel, so the shares and the whole pixels' weight,
// target / source each, add up to exactly 1.
std::vector<AreaShrinker::Cover> AreaShrinker::coversOf(int source, int target) {
    std::vector<Cover> covers(static_cast<std::size_t>(target));
    const auto size = static_cast<float>(source);
    for (int t = 0; t < target; ++t) {
        const std::int64_t start = std::int64_t{t} * source;
        const std::int64_t stop = start + source;
        Cover& cover = covers[static_cast<std::size_t>(t)];
        cover.begin = static_cast<int>((start + target - 1) / target);
        cover.end = static_cast<int>(stop / target);
        cover.before = static_cast<float>(std::int64_t{cover.begin} * target - start) / size;
        cover.after = static_cast<float>(stop - std::int64_t{cover.end} * target) / size;
    }
    return covers;
}

AreaShrinker::AreaShrinker(int sourceWidth, int sourceHeight, int width, int height)
    : _sourceWidth(sourceWidth),
      _sourceHeight(sourceHeight),
      _width(width),
      _height(height),
      _across(coversOf(sourceWidth, width)),
      _down(coversOf(sourceHeight, height)),
      _acrossWeight(static_cast<float>(width) / static_cast<float>(sourceWidth)),
      _downWeight(static_cast<float>(height) / static_cast<float>(sourceHeight)),
      // Pixels with nothing of the source stay transparent.
      _pixels(static_cast<std::size_t>(width) * height, 0u),
      _columns(static_cast<std::size_t>(sourceWidth) * 4),
      _row(static_cast<std::size_t>(width) * 4),
      _border(_row.size()),
      _sums(_row.size()) {}

// The values wholly inside a target pixel all weigh the same, so they are summed as whole numbers
// first.
void AreaShrinker::sumAcross(float* sums) const {
    const std::uint32_t* values = _columns.data();
    for (const Cover& cover : _across) {
        std::uint64_t whole[4] = {};
        for (int s = cover.begin; s < cover.end; ++s)
            for (int c = 0; c < 4; ++c)
                whole[c] += values[static_cast<std::size_t>(s) * 4 + c];
        for (int c = 0; c < 4; ++c) {
            sums[c] = static_cast<float>(whole[c]) * _acrossWeight;
            if (cover.before > 0)
                sums[c] += static_cast<float>(values[static_cast<std::size_t>(cover.begin - 1) * 4 + c]) * cover.before;
            if (cover.after > 0)
                sums[c] += static_cast<float>(values[static_cast<std::size_t>(cover.end) * 4 + c]) * cover.after;
        }
        sums += 4;
    }
}

void AreaShrinker::addSums(const std::vector<float>& from, float weight) {
    for (std::size_t i = 0; i < _sums.size(); ++i)
        _sums[i] += from[i] * weight;
}

void AreaShrinker::addRow(const std::uint32_t* straight) {
    const int source = _sourceRow++;
    if (_targetRow >= _height || source >= _sourceHeight)
        return;
    const Cover& cover = _down[static_cast<std::size_t>(_targetRow)];
    if (source >= cover.begin && source < cover.end) {
        if (source == cover.begin)
            weighRow<false>(straight, _sourceWidth, _columns.data());
        else
            weighRow<true>(straight, _sourceWidth, _columns.data());
        if (source + 1 < cover.end)
            return;
        sumAcross(_row.data());
        addSums(_row, _downWeight);
        if (cover.after == 0)
            emitRow();
    } else if (source == cover.end && cover.after > 0) {
        // The row cut by the border: its share here, and the rest in the next target row.
        weighRow<false>(straight, _sourceWidth, _columns.data());
        sumAcross(_border.data());
        addSums(_border, cover.after);
        emitRow();
    }
}

void AreaShrinker::emitRow() {
    std::uint32_t* out = _pixels.data() + static_cast<std::size_t>(_targetRow) * _width;
    for (int x = 0; x < _width; ++x) {
        const float* sum = &_sums[static_cast<std::size_t>(x) * 4];
        // The sums are never negative: adding a half and cutting rounds them.
        const auto alpha = static_cast<std::uint32_t>(std::min(sum[0], 255.0f) + 0.5f);
        if (alpha == 0)
            continue;
        const auto channel = [&](float c) { return static_cast<std::uint32_t>(std::min(c / sum[0], 255.0f) + 0.5f); };
        out[x] = alpha << 24 | channel(sum[1]) << 16 | channel(sum[2]) << 8 | channel(sum[3]);
    }
    std::fill(_sums.begin(), _sums.end(), 0.0f);
    ++_targetRow;
    // The row before the next target row is the one this one ended on.
    if (_targetRow < _height && _down[static_cast<std::size_t>(_targetRow)].before > 0)
        addSums(_border, _down[static_cast<std::size_t>(_targetRow)].before);
}

std::shared_ptr<const SharedPixels> AreaShrinker::finish() {
    return std::make_shared<const SharedPixels>(_width, _height, std::move(_pixels));
}

}  // namespace zth::gdiplus
