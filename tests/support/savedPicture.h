// A window picture that a test saved as PNG, read back pixel by pixel to check what was drawn.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "platform/duilib/duiTypes.h"
#include "platform/gdiplus/bitmap.h"

namespace zth::test {

class SavedPicture {
public:
    explicit SavedPicture(const std::string& path) : _bitmap(path) {}

    unsigned width() const { return _bitmap.GetWidth(); }
    unsigned height() const { return _bitmap.GetHeight(); }
    // The pixel as ARGB.
    std::uint32_t color(int x, int y) const {
        gdiplus::Color pixel;
        _bitmap.GetPixel(x, y, &pixel);
        return pixel.GetValue();
    }
    // The pixels of the rectangle that differ from the colour behind it.
    int inkIn(const duilib::RECT& rc, std::uint32_t background) const {
        int ink = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                ink += color(x, y) != background ? 1 : 0;
        return ink;
    }

    // How many different colours the rectangle shows, read on a grid of `step` pixels: a blank
    // area (one fill and its frame) has a handful, a picture of a screen dozens.
    std::size_t coloursIn(const duilib::RECT& rc, int step) const {
        std::set<std::uint32_t> colours;
        for (int y = rc.top; y < rc.bottom; y += step)
            for (int x = rc.left; x < rc.right; x += step)
                colours.insert(color(x, y));
        return colours.size();
    }

    // The mean red, green and blue of the rectangle, read on a grid of `step` pixels: what a
    // person sees of an area at a glance (a black preview against a wallpaper).
    std::array<int, 3> meanRgbIn(const duilib::RECT& rc, int step) const {
        std::array<long long, 3> sums{};
        long long count = 0;
        for (int y = rc.top; y < rc.bottom; y += step)
            for (int x = rc.left; x < rc.right; x += step) {
                const std::uint32_t pixel = color(x, y);
                sums[0] += (pixel >> 16) & 0xFF;
                sums[1] += (pixel >> 8) & 0xFF;
                sums[2] += pixel & 0xFF;
                ++count;
            }
        std::array<int, 3> means{};
        for (std::size_t i = 0; i < means.size() && count > 0; ++i)
            means[i] = static_cast<int>(sums[i] / count);
        return means;
    }

private:
    gdiplus::Bitmap _bitmap;
};

}  // namespace zth::test
