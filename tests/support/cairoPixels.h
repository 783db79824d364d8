// For tests that compare drawings pixel by pixel on cairo image surfaces: a picture to draw, a
// backdrop to draw over, and the largest difference between two drawings.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace zth::test {

// A premultiplied ARGB32 picture whose neighbouring pixels all differ, with a soft alpha and,
// every `holeEvery` pixels along the diagonals (0: none), fully transparent ones.
inline cairo_surface_t* softPicture(int width, int height, int holeEvery = 0) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool hole = holeEvery > 0 && (x + y) % holeEvery == 0;
            const std::uint32_t alpha = hole ? 0 : 255 - static_cast<std::uint32_t>((x * 29 + y * 13) % 160);
            const auto channel = [alpha](int value) { return static_cast<std::uint32_t>(value % 256) * alpha / 255; };
            data[y * stride + x] =
                alpha << 24 | channel(x * 37 + 20) << 16 | channel(y * 53 + 90) << 8 | channel(x * y * 11 + 200);
        }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// A side x side surface of the format filled with a gradient, half transparent in ARGB32, so
// that what is drawn over it shows in every channel.
inline cairo_surface_t* gradientBackdrop(cairo_format_t format, int side) {
    cairo_surface_t* surface = cairo_image_surface_create(format, side, side);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const std::uint32_t alpha =
                format == CAIRO_FORMAT_RGB24 ? 255 : 96 + static_cast<std::uint32_t>((x + y) % 150);
            data[y * stride + x] = alpha << 24 | static_cast<std::uint32_t>(x * 7 % (alpha + 1)) << 16 |
                                   static_cast<std::uint32_t>(y * 3 % (alpha + 1)) << 8 | alpha / 2;
        }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// The largest difference of a channel between two surfaces of one size and format (the top
// byte of RGB24 pixels, which is no part of them, left out) and where it is.
struct PixelDifference {
    int worst = 0;
    std::string where;
};

inline PixelDifference largestDifference(cairo_surface_t* a, cairo_surface_t* b) {
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int stride = cairo_image_surface_get_stride(a) / 4;
    const auto* pa = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(a));
    const auto* pb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(b));
    const int channels = cairo_image_surface_get_format(a) == CAIRO_FORMAT_RGB24 ? 3 : 4;
    PixelDifference result;
    for (int y = 0; y < cairo_image_surface_get_height(a); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(a); ++x) {
            const std::uint32_t first = pa[y * stride + x];
            const std::uint32_t second = pb[y * stride + x];
            for (int c = 0; c < channels; ++c) {
                const int difference =
                    std::abs(static_cast<int>(first >> (8 * c) & 0xFF) - static_cast<int>(second >> (8 * c) & 0xFF));
                if (difference > result.worst) {
                    std::ostringstream where;
                    where << "at " << x << "," << y << std::hex << ": " << first << " against " << second;
                    result = {difference, where.str()};
                }
            }
        }
    return result;
}

}  // namespace zth::test
