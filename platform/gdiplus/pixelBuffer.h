// The pixels of one picture in two forms: straight (not premultiplied) ARGB values, which pixel
// reads and writes and the encoders use exactly as stored, and a premultiplied cairo surface for
// drawing. Each form is brought up to date from the other only when it is asked for. A buffer may
// start from pixels shared with other pictures (the picture cache's); it reads and draws them in
// place and takes a copy of its own before the first write.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace zth::gdiplus {

class SharedPixels;

class PixelBuffer {
public:
    // A buffer of the given size, every pixel 0 (transparent). Sizes must be within the picture
    // bounds (platform/sys/pictureHeader.h); the caller checks them.
    PixelBuffer(int width, int height);
    explicit PixelBuffer(std::shared_ptr<const SharedPixels> shared);
    ~PixelBuffer();
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }

    // Straight ARGB pixels, row after row, for reading.
    const std::uint32_t* readPixels() const;
    // The same, for writing: the surface is refreshed from them before its next use.
    std::uint32_t* writePixels();

    // The premultiplied surface, for drawing into: the pixels are refreshed from it before their
    // next use. Null when the surface cannot be made.
    cairo_surface_t* surfaceForDrawing();
    // The same surface, for use as a drawing source only.
    cairo_surface_t* surfaceForReading();

private:
    enum class Fresh { Both, Pixels, Surface };

    cairo_surface_t* syncedSurface();
    void syncPixels() const;
    // Makes the pixels the buffer's own before they change.
    void unshare();

    int _width;
    int _height;
    mutable std::vector<std::uint32_t> _pixels;
    // While set, the pixels are these and the surface (if made) draws from them.
    std::shared_ptr<const SharedPixels> _shared;
    std::thread::id _surfaceThread;
    cairo_surface_t* _surface = nullptr;
    mutable Fresh _fresh = Fresh::Pixels;
};

}  // namespace zth::gdiplus
