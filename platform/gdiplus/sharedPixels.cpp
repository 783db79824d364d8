// Shared picture pixels and the conversion of their alpha form.
#include "platform/gdiplus/sharedPixels.h"

#include <algorithm>

namespace zth::gdiplus {

std::uint32_t Premultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255)
        return argb;
    if (a == 0)
        return 0;
    auto channel = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | channel(argb >> 16 & 0xFF) << 16 | channel(argb >> 8 & 0xFF) << 8 | channel(argb & 0xFF);
}

std::uint32_t Unpremultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255 || a == 0)
        return argb;
    auto channel = [a](std::uint32_t c) {
        const std::uint32_t value = (c * 255 + a / 2) / a;
        return value > 255 ? 255u : value;
    };
    return a << 24 | channel(argb >> 16 & 0xFF) << 16 | channel(argb >> 8 & 0xFF) << 8 | channel(argb & 0xFF);
}

SharedPixels::SharedPixels(int width, int height, PixelVector straight)
    : _width(width), _height(height), _straight(std::move(straight)) {
    _straight.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    _opaque = std::all_of(_straight.begin(), _straight.end(), [](std::uint32_t p) { return p >> 24 == 0xFF; });
}

SharedPixels::~SharedPixels() {
    if (_surface != nullptr)
        cairo_surface_destroy(_surface);
}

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

const std::uint32_t* SharedPixels::premultiplied() const {
    if (_opaque)
        return _straight.data();
    std::call_once(_premultipliedOnce, [this] {
        _premultiplied.resize(_straight.size());
        std::transform(_straight.begin(), _straight.end(), _premultiplied.begin(), Premultiply);
    });
    return _premultiplied.data();
}

std::size_t SharedPixels::bytes() const {
    return (_straight.size() + (_opaque ? 0 : _straight.size())) * sizeof(std::uint32_t);
}

}  // namespace zth::gdiplus
