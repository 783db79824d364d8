// What the canvas tests share: a fixed text measurer, single-colour pictures written to files,
// items painted onto an image surface, a memory device context to paint a control into, and the
// box of the pixels of a colour there.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "editkit/canvas/drawItemText.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/imageEncoders.h"
#include "platform/win/gdi.h"
#include "ui/duiNames.h"

namespace zth::test::canvas {

constexpr gdiplus::ARGB kRed = 0xFFFF0000;
constexpr gdiplus::ARGB kGreen = 0xFF00FF00;
constexpr gdiplus::ARGB kBlue = 0xFF0000FF;

// Every text measures 100 x 40 at the layout box's top-left, an empty one 0 x 0; put back on
// destruction.
class FixedTextMeasurer {
public:
    FixedTextMeasurer() {
        SetItemTextMeasurer([](const std::wstring& text, const gdiplus::Font&, const gdiplus::RectF& layout) {
            return text.empty() ? gdiplus::RectF{layout.X, layout.Y, 0, 0} : gdiplus::RectF{layout.X, layout.Y, 100, 40};
        });
    }
    ~FixedTextMeasurer() { SetItemTextMeasurer(nullptr); }
};

// A PNG of one colour, its folder created.
inline void writeSolidPng(const std::string& path, int width, int height, gdiplus::ARGB colour) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    gdiplus::Bitmap picture(width, height);
    {
        gdiplus::Graphics graphics(&picture);
        graphics.Clear(gdiplus::Color(colour));
    }
    ASSERT_EQ(picture.Save(path, gdiplus::makeEncoderClassId(5)), gdiplus::Ok) << path;
}

inline gdiplus::ARGB pixelOf(const gdiplus::Bitmap& picture, int x, int y) {
    gdiplus::Color colour;
    picture.GetPixel(x, y, &colour);
    return colour.GetValue();
}

// The smallest box around the pixels of the colour (alpha ignored: half covered edge pixels of a
// scaled picture count when they are at least half opaque); empty when there are none.
inline RECT boxOf(const gdiplus::Bitmap& picture, gdiplus::ARGB colour) {
    const int width = static_cast<int>(picture.GetWidth());
    const int height = static_cast<int>(picture.GetHeight());
    RECT box{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const gdiplus::ARGB value = pixelOf(picture, x, y);
            if ((value >> 24) < 0x80 || (value & 0xFFFFFF) != (colour & 0xFFFFFF))
                continue;
            box.left = std::min<LONG>(box.left, x);
            box.top = std::min<LONG>(box.top, y);
            box.right = std::max<LONG>(box.right, x + 1);
            box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    return box.right > box.left ? box : RECT{0, 0, 0, 0};
}

// A memory device context with a bitmap of the size, as a page's window would be.
class RenderTarget {
public:
    RenderTarget(int width, int height)
        : _dc(win::CreateCompatibleDC(nullptr)), _bitmap(win::CreateCompatibleBitmap(_dc, width, height)) {
        win::SelectObject(_dc, _bitmap);
    }
    ~RenderTarget() {
        win::DeleteDC(_dc);
        win::DeleteObject(_bitmap);
    }
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    HDC dc() const { return _dc; }
    std::unique_ptr<gdiplus::Bitmap> picture() const {
        return std::make_unique<gdiplus::Bitmap>(win::GetBitmapSurface(_bitmap));
    }

private:
    HDC _dc;
    HBITMAP _bitmap;
};

inline std::string show(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

}  // namespace zth::test::canvas
