// A picture shrunk by area averaging as its rows come in, top to bottom: each source row is taken
// once and let go, so a decoder can hand its rows over one at a time and no whole-size copy of
// the picture is ever made.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdiplus/sharedPixels.h"

namespace zth::gdiplus {

class AreaShrinker {
public:
    // From sourceWidth x sourceHeight to width x height, no side larger than the source's (all
    // above 0, sides of at most 32767 pixels).
    AreaShrinker(int sourceWidth, int sourceHeight, int width, int height);

    // The next source row: sourceWidth straight ARGB values. Rows beyond sourceHeight are ignored.
    void addRow(const std::uint32_t* straight);
    // Once every source row was added: each target pixel the average of the source area it
    // covers, its alpha the average alpha and its colour the alpha-weighted average colour.
    // Pixels of rows not reached yet stay transparent. The shrinker is spent.
    std::shared_ptr<const SharedPixels> finish();

private:
    // What one target pixel covers along one side: the source pixels wholly inside it,
    // [begin, end), and the shares it takes of the pixels cut by its borders, pixel begin - 1 and
    // pixel end (0 where a border falls between two pixels).
    struct Cover {
        int begin = 0;
        int end = 0;
        float before = 0;
        float after = 0;
    };
    static std::vector<Cover> coversOf(int source, int target);
    // A row of weighted values summed across into four sums per target pixel.
    void sumAcross(float* sums) const;
    void addSums(const std::vector<float>& from, float weight);
    // Writes the finished target row and starts the next one.
    void emitRow();

    int _sourceWidth;
    int _sourceHeight;
    int _width;
    int _height;
    std::vector<Cover> _across;
    std::vector<Cover> _down;
    float _acrossWeight;
    float _downWeight;
    // The next source row and the target row being summed.
    int _sourceRow = 0;
    int _targetRow = 0;
    PixelVector _pixels;
    // Alpha and alpha-weighted colours of the source rows wholly inside the target row, added up
    // down each column.
    std::vector<std::uint32_t> _columns;
    // Those rows summed across, the row cut by a border summed across, and the target row's sums.
    std::vector<float> _row;
    std::vector<float> _border;
    std::vector<float> _sums;
};

}  // namespace zth::gdiplus
