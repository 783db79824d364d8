// Shared picture pixels and the conversion of their alpha form.
#include "platform/gdiplus/sharedPixels.h"

#include <algorithm>

namespace zth::gdiplus {

// Adding 127 rounds to the nearest value: 200 at alpha 128 becomes (25600 + 127) / 255 = 100. At
// alpha 0 the colour is lost, as the whole value becomes 0.
std::uint32_t Premultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255)
        return argb;
    if (a == 0)
        return 0;
    auto channel = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | channel(argb >> 16 & 0xFF) << 16 | channel(argb >> 8 & 0xFF) << 8 | channel(argb & 0xFF);
}

// Not an exact inverse: 100 at alpha 128 gives (25500 + 64) / 128 = 199, where Premultiply may
// have started from 200. Alpha 0 is returned as it is, which also avoids dividing by zero.
std::uint32_t Unpremultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255 || a == 0)
        return argb;
    auto channel = [a](std::uint32_t c) {
        const std::uint32_t value = (c * 255 + a / 2) / a;
        // A channel larger than its alpha would overflow into its neighbour: 130 at alpha 128
        // comes to 259 and is held at 255.
        return value > 255 ? 255u : value;
    };
    return a << 24 | channel(argb >> 16 & 0xFF) << 16 | channel(argb >> 8 & 0xFF) << 8 | channel(argb & 0xFF);
}

SharedPixels::SharedPixels(int width, int height, PixelVector straight)
    : _width(width), _height(height), _straight(std::move(straight)) {
    // Forces the size to width x height, so that row offsets stay in range. Values added here are
    // 0, and such a picture does not count as opaque.
    _straight.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    _opaque = std::all_of(_straight.begin(), _straight.end(), [](std::uint32_t p) { return p >> 24 == 0xFF; });
}

// The vector is taken as it is, so it must already hold width x height values. forDrawing() comes
// here only with pixels that are not opaque.
SharedPixels::SharedPixels(int width, int height, PixelVector premultiplied, Premultiplied)
    : _width(width), _height(height), _opaque(false), _premultipliedFirst(true),
      _premultiplied(std::move(premultiplied)) {}

// Gives back the same object when it can be drawn without a conversion, null included. Otherwise
// the new object holds the premultiplied form alone, and straight() derives the other if asked.
std::shared_ptr<const SharedPixels> SharedPixels::forDrawing(std::shared_ptr<const SharedPixels> pixels) {
    if (pixels == nullptr || pixels->_opaque || pixels->_premultipliedFirst)
        return pixels;
    // Unset: every value is written.
    PixelVector premultiplied(pixels->_straight.size());
    std::transform(pixels->_straight.begin(), pixels->_straight.end(), premultiplied.begin(), Premultiply);
    return std::shared_ptr<const SharedPixels>(
        new SharedPixels(pixels->_width, pixels->_height, std::move(premultiplied), Premultiplied{}));
}

SharedPixels::~SharedPixels() {
    if (_surface != nullptr)
        cairo_surface_destroy(_surface);
}

// The caller owns one reference to the result and must destroy it. The surface only borrows the
// pixels, so this object has to outlive it. The first thread's surface is kept and handed out
// again; another thread gets a new one at each call. Null when cairo cannot make one.
cairo_surface_t* SharedPixels::surfaceForThisThread() const {
    const auto make = [this] {
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(premultiplied())), CAIRO_FORMAT_ARGB32,
            _width, _height, _width * 4);
        if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS)
            return surface;
        cairo_surface_destroy(surface);
        return static_cast<cairo_surface_t*>(nullptr);
    };
    const std::lock_guard lock(_surfaceMutex);
    if (_surface == nullptr) {
        _surface = make();
        _surfaceThread = std::this_thread::get_id();
    }
    if (_surface != nullptr && _surfaceThread == std::this_thread::get_id())
        return cairo_surface_reference(_surface);
    return make();
}

const std::uint32_t* SharedPixels::straight() const {
    if (_premultipliedFirst)
        std::call_once(_otherFormOnce, [this] {
            _straight.resize(_premultiplied.size());
            std::transform(_premultiplied.begin(), _premultiplied.end(), _straight.begin(), Unpremultiply);
        });
    return _straight.data();
}

const std::uint32_t* SharedPixels::premultiplied() const {
    // At full alpha both forms are equal, so no second buffer is made.
    if (_opaque)
        return _straight.data();
    if (!_premultipliedFirst)
        std::call_once(_otherFormOnce, [this] {
            _premultiplied.resize(_straight.size());
            std::transform(_straight.begin(), _straight.end(), _premultiplied.begin(), Premultiply);
        });
    return _premultiplied.data();
}

// Converts just this row and leaves the whole-picture form unmade. y must lie within the height,
// and the target must have room for a full row.
void SharedPixels::copyPremultipliedRow(int y, std::uint32_t* into) const {
    const std::size_t start = static_cast<std::size_t>(y) * static_cast<std::size_t>(_width);
    if (_premultipliedFirst)
        std::copy_n(_premultiplied.begin() + static_cast<std::ptrdiff_t>(start), _width, into);
    else
        std::transform(_straight.begin() + static_cast<std::ptrdiff_t>(start),
                       _straight.begin() + static_cast<std::ptrdiff_t>(start) + _width, into, Premultiply);
}

std::size_t SharedPixels::bytes() const {
    const std::size_t count = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    // A picture with transparency counts twice from the start, even before premultiplied() has
    // made its second form. At 100 x 50 that is 40000 bytes, against 20000 for an opaque one.
    return (_opaque || _premultipliedFirst ? count : 2 * count) * sizeof(std::uint32_t);
}

}  // namespace zth::gdiplus
