// A picture whose pixels are read and written one by one: 32-bit ARGB, not premultiplied, so a
// pixel reads back exactly as it was written, transparent ones included.
#pragma once

#include "platform/gdiplus/color.h"
#include "platform/gdiplus/image.h"

#include <cairo.h>

#include <memory>
#include <utility>

namespace zth::gdiplus {

class Bitmap : public Image {
public:
    // A new picture of the given size with every pixel 0 (transparent black).
    Bitmap(int width, int height);
    explicit Bitmap(const std::string& path);
    explicit Bitmap(const std::wstring& path);
    // The file's picture scaled to width x height (its first frame), as the picture cache keeps
    // it for that size: a picture drawn at one size on every paint is scaled once.
    Bitmap(const std::string& path, int width, int height);
    Bitmap(const void* data, std::size_t size);
    // A picture of pixels made elsewhere (a picture cache item), copied only when it changes them;
    // InvalidParameter for null pixels.
    explicit Bitmap(std::shared_ptr<const SharedPixels> pixels);
    // A copy of what an image surface shows (an offscreen drawing); InvalidParameter for a
    // surface that is not an image surface.
    explicit Bitmap(cairo_surface_t* surface);

    // InvalidParameter outside the picture or for a null colour.
    Status GetPixel(int x, int y, Color* color) const;
    Status SetPixel(int x, int y, const Color& color);
    // Every pixel for reading and writing at once, straight ARGB row after row (GetWidth() a
    // row), where a pixel at a time costs too much: the picture takes its own copy first, as
    // SetPixel does. Valid until the picture is next drawn into or destroyed; null when nothing
    // was loaded.
    ARGB* WritablePixels();
    // The same for reading alone: pixels shared with the picture cache are read in place, not
    // copied. Valid as WritablePixels is.
    const ARGB* ReadablePixels() const;

private:
    explicit Bitmap(std::pair<std::shared_ptr<const SharedPixels>, Status> loaded);
    bool contains(int x, int y) const;
};

}  // namespace zth::gdiplus
