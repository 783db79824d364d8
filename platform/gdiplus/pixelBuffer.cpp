// Conversion between straight and premultiplied ARGB, done lazily in whole-picture passes.
#include "platform/gdiplus/pixelBuffer.h"

namespace zth::gdiplus {

namespace {

std::uint32_t premultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255)
        return argb;
    if (a == 0)
        return 0;
    auto channel = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | channel(argb >> 16 & 0xFF) << 16 | channel(argb >> 8 & 0xFF) << 8 | channel(argb & 0xFF);
}

std::uint32_t unpremultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255 || a == 0)
        return argb;
    auto channel = [a](std::uint32_t c) {
        const std::uint32_t value = (c * 255 + a / 2) / a;
        return value > 255 ? 255u : value;
    };
    return a << 24 | channel(argb >> 16 & 0xFF) << 16 | channel(argb >> 8 & 0xFF) << 8 | channel(argb & 0xFF);
}

}  // namespace

PixelBuffer::PixelBuffer(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, 0u) {}

PixelBuffer::~PixelBuffer() {
    if (_surface != nullptr)
        cairo_surface_destroy(_surface);
}

const std::uint32_t* PixelBuffer::readPixels() const {
    syncPixels();
    return _pixels.data();
}

std::uint32_t* PixelBuffer::writePixels() {
    syncPixels();
    _fresh = Fresh::Pixels;
    return _pixels.data();
}

cairo_surface_t* PixelBuffer::surfaceForDrawing() {
    cairo_surface_t* surface = syncedSurface();
    if (surface != nullptr)
        _fresh = Fresh::Surface;
    return surface;
}

cairo_surface_t* PixelBuffer::surfaceForReading() { return syncedSurface(); }

cairo_surface_t* PixelBuffer::syncedSurface() {
    if (_surface == nullptr) {
        _surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _width, _height);
        if (cairo_surface_status(_surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(_surface);
            _surface = nullptr;
            return nullptr;
        }
        _fresh = Fresh::Pixels;
    }
    if (_fresh == Fresh::Pixels) {
        cairo_surface_flush(_surface);
        unsigned char* data = cairo_image_surface_get_data(_surface);
        const int stride = cairo_image_surface_get_stride(_surface);
        for (int y = 0; y < _height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            const std::uint32_t* source = _pixels.data() + static_cast<std::size_t>(y) * _width;
            for (int x = 0; x < _width; ++x)
                row[x] = premultiply(source[x]);
        }
        cairo_surface_mark_dirty(_surface);
        _fresh = Fresh::Both;
    }
    return _surface;
}

void PixelBuffer::syncPixels() const {
    if (_fresh != Fresh::Surface)
        return;
    cairo_surface_flush(_surface);
    const unsigned char* data = cairo_image_surface_get_data(_surface);
    const int stride = cairo_image_surface_get_stride(_surface);
    for (int y = 0; y < _height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint32_t* target = _pixels.data() + static_cast<std::size_t>(y) * _width;
        // A pixel whose premultiplied form did not change keeps its exact straight value, so
        // drawing elsewhere never rounds the colour of a faint pixel.
        for (int x = 0; x < _width; ++x) {
            if (premultiply(target[x]) != row[x])
                target[x] = unpremultiply(row[x]);
        }
    }
    _fresh = Fresh::Both;
}

}  // namespace zth::gdiplus
