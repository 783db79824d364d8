// A window picture that a test saved as PNG, read back pixel by pixel to check what was drawn.
#pragma once

#include <cstdint>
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

private:
    gdiplus::Bitmap _bitmap;
};

}  // namespace zth::test
