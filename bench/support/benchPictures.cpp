// Soft round PNGs and pre-decoded surfaces for the drawing benchmarks.
#include "bench/support/benchPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/imageEncoders.h"

namespace zth::bench {

namespace {

// The list is searched by MIME type, and a type that is not in it gives an empty class id. Callers
// hand the result straight to Save, so `mime` has to be spelled exactly as in kImageEncoders.
zth::gdiplus::ClassId encoder(const wchar_t* mime) {
    for (const zth::gdiplus::ImageEncoderInfo& info : zth::gdiplus::kImageEncoders)
        if (std::wstring(info.mimeType) == mime)
            return info.classId;
    return {};
}

}  // namespace

void WriteRoundPng(const std::string& path, int width, int height, int seed) {
    zth::gdiplus::Bitmap picture(width, height);
    // Half the shorter side, so the disc fits into a picture that is not square.
    const double r = std::min(width, height) / 2.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Alpha rises by 8 for each pixel inward from the rim: 10 pixels inside gives 80,
            // about 32 pixels inside reaches 255, and outside the disc the negative value is
            // clamped to 0.
            const double edge = std::clamp((r - std::hypot(x - width / 2.0, y - height / 2.0)) * 8, 0.0, 255.0);
            // The casts wrap modulo 256: seed 43 gives red 258, stored as 2, and green and blue
            // start again every 256 pixels.
            picture.SetPixel(x, y,
                             zth::gdiplus::Color(static_cast<std::uint8_t>(edge), static_cast<std::uint8_t>(seed * 6),
                                                 static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)));
        }
    picture.Save(path, encoder(L"image/png"));
}

void WritePhotoLikePicture(const std::string& path, int width, int height, unsigned seed, const wchar_t* mime,
                           int quality) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-12, 12);
    // Grain can push the green ramp out of range, to -12 in the top row for example, and
    // converting a negative double to an unsigned byte is undefined, so the clamp comes before the
    // cast.
    const auto level = [](double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); };
    zth::gdiplus::Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, zth::gdiplus::Color(255, level(120 + 90 * std::sin(x / 97.0) + noise(random)),
                                                       level(y * 255.0 / height + noise(random)),
                                                       level(140 + 80 * std::cos((x + y) / 151.0) + noise(random))));
    picture.Save(path, encoder(mime), quality);
}

cairo_surface_t* DecodedSurface(const std::string& path, int width, int height) {
    const zth::gdiplus::Bitmap picture(path, width, height);
    // Sized from the decoded picture rather than from the parameters, so the copy loop below stays
    // within both.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(picture.GetWidth()),
                                                          static_cast<int>(picture.GetHeight()));
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    // Cairo gives the stride in bytes and may pad rows; divided by 4 it counts the 32-bit pixels
    // that `data` is indexed by.
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    for (int y = 0; y < static_cast<int>(picture.GetHeight()); ++y)
        for (int x = 0; x < static_cast<int>(picture.GetWidth()); ++x) {
            zth::gdiplus::Color colour;
            picture.GetPixel(x, y, &colour);
            const std::uint32_t a = colour.GetA();
            // Premultiplies with rounding: 200 at alpha 128 gives 25727 / 255 = 100. The result
            // never exceeds `a`, as cairo's premultiplied format requires.
            const auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            data[y * stride + x] = a << 24 | pre(colour.GetR()) << 16 | pre(colour.GetG()) << 8 | pre(colour.GetB());
        }
    // Cairo has to be told that the pixels were written directly, or it may draw from what it had
    // cached.
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace zth::bench
