// Conversion between straight and premultiplied ARGB, done lazily in whole-picture passes.
#include "platform/gdiplus/pixelBuffer.h"

#include "platform/gdiplus/sharedPixels.h"

namespace zth::gdiplus {


// No surface is made yet: _fresh starts as Pixels, and syncedSurface() creates and fills one at
// the first request.
PixelBuffer::PixelBuffer(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, 0u) {}

// The pointer must not be null, as the size is read from it. _width and _height are declared
// before _shared, so they are set before the pointer is moved away.
PixelBuffer::PixelBuffer(std::shared_ptr<const SharedPixels> shared)
    : _width(shared->width()), _height(shared->height()), _shared(std::move(shared)), _fresh(Fresh::Both) {}

PixelBuffer::~PixelBuffer() {
    if (_surface != nullptr)
        cairo_surface_destroy(_surface);
}

const std::uint32_t* PixelBuffer::readPixels() const {
    if (_shared)
        return _shared->straight();
    syncPixels();
    return _pixels.data();
}

std::uint32_t* PixelBuffer::writePixels() {
    unshare();
    syncPixels();
    // The next syncedSurface() converts every pixel again and sets the state to Both. Writes
    // through a pointer kept past that point would go unnoticed, so ask for it anew before each
    // round of writing.
    _fresh = Fresh::Pixels;
    return _pixels.data();
}

cairo_surface_t* PixelBuffer::surfaceForDrawing() {
    // Comes first, because a surface made over shared pixels would let the drawing change them for
    // every picture that uses them.
    unshare();
    cairo_surface_t* surface = syncedSurface();
    // Without a surface the state stays as it was, so the straight pixels remain the valid form.
    if (surface != nullptr)
        _fresh = Fresh::Surface;
    return surface;
}

cairo_surface_t* PixelBuffer::surfaceForReading() { return syncedSurface(); }

cairo_surface_t* PixelBuffer::syncedSurface() {
    if (_shared) {
        // Drawn from in place: cairo only reads a source surface. A picture handed to another
        // thread takes that thread's surface.
        if (_surface != nullptr && _surfaceThread != std::this_thread::get_id()) {
            // Gives up only this buffer's reference to the surface.
            cairo_surface_destroy(_surface);
            _surface = nullptr;
        }
        if (_surface == nullptr) {
            _surface = _shared->surfaceForThisThread();
            _surfaceThread = std::this_thread::get_id();
        }
        return _surface;
    }
    if (_surface == nullptr) {
        _surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _width, _height);
        if (cairo_surface_status(_surface) != CAIRO_STATUS_SUCCESS) {
            // The error surface is not kept, so a later call tries again.
            cairo_surface_destroy(_surface);
            _surface = nullptr;
            return nullptr;
        }
        _fresh = Fresh::Pixels;
    }
    if (_fresh == Fresh::Pixels) {
        // Writing to the surface's memory directly needs a flush before and mark_dirty after, or
        // cairo may work from an outdated state. Rows are found by the stride, which cairo
        // chooses.
        cairo_surface_flush(_surface);
        unsigned char* data = cairo_image_surface_get_data(_surface);
        const int stride = cairo_image_surface_get_stride(_surface);
        for (int y = 0; y < _height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            const std::uint32_t* source = _pixels.data() + static_cast<std::size_t>(y) * _width;
            for (int x = 0; x < _width; ++x)
                row[x] = Premultiply(source[x]);
        }
        cairo_surface_mark_dirty(_surface);
        _fresh = Fresh::Both;
    }
    return _surface;
}

void PixelBuffer::syncPixels() const {
    // Surface is set only by surfaceForDrawing() once a surface exists, so _surface is not null
    // past this check.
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
            // With alpha 1, red 200 premultiplies to (200 + 127) / 255 = 1, and converting that
            // back gives 255. The comparison keeps the 200.
            if (Premultiply(target[x]) != row[x])
                target[x] = Unpremultiply(row[x]);
        }
    }
    _fresh = Fresh::Both;
}

void PixelBuffer::unshare() {
    if (!_shared)
        return;
    // The order matters: the pixels are copied while the shared ones are held, and the surface
    // that points into them is released before they are let go. A surface of the buffer's own is
    // made at the next request.
    _pixels.assign(_shared->straight(), _shared->straight() + static_cast<std::size_t>(_width) * _height);
    if (_surface != nullptr)
        cairo_surface_destroy(_surface);
    _surface = nullptr;
    _shared.reset();
    _fresh = Fresh::Pixels;
}

}  // namespace zth::gdiplus
