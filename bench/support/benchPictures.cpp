// Photo-like pictures and pre-decoded surfaces for the benchmarks.
#include "bench/support/benchPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/imageEncoders.h"
#include "platform/sys/pictureHeader.h"

namespace zth::bench {

namespace {

// The lowest quality a designer's JPEG is saved at to fit its limit.
constexpr int kLowestJpegQuality = 40;
// How far the grain moves a channel either way.
constexpr int kGrain = 14;

zth::gdiplus::ClassId encoder(const wchar_t* mime) {
    for (const zth::gdiplus::ImageEncoderInfo& info : zth::gdiplus::kImageEncoders)
        if (std::wstring(info.mimeType) == mime)
            return info.classId;
    return {};
}

std::uint32_t level(double value) { return static_cast<std::uint32_t>(std::clamp(value, 0.0, 255.0)); }

// Fills the picture with colour fields that change across it, of a scale and phase that the seed
// picks, with independent grain on each channel; every pixel opaque.
void paintPhoto(zth::gdiplus::Bitmap& picture, int seed) {
    const int width = static_cast<int>(picture.GetWidth());
    const int height = static_cast<int>(picture.GetHeight());
    zth::gdiplus::ARGB* pixels = picture.WritablePixels();
    std::uint32_t state = 2463534242u ^ static_cast<std::uint32_t>(seed) * 2654435761u;
    const auto grain = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<int>(state % (2 * kGrain + 1)) - kGrain;
    };
    const double phase = seed * 0.7;
    const double across = 60.0 + seed % 47;
    const double diagonal = 110.0 + seed % 61;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t r = level(120 + 90 * std::sin(x / across + phase) + grain());
            const std::uint32_t g = level(40 + 180.0 * y / height + 30 * std::sin((x - y) / 83.0) + grain());
            const std::uint32_t b = level(140 + 80 * std::cos((x + y) / diagonal + phase) + grain());
            pixels[static_cast<std::size_t>(y) * width + x] = 0xFF000000u | r << 16 | g << 8 | b;
        }
}

}  // namespace

void WritePhotoJpeg(const std::string& path, int width, int height, int seed, int quality) {
    zth::gdiplus::Bitmap picture(width, height);
    paintPhoto(picture, seed);
    picture.Save(path, encoder(L"image/jpeg"), quality);
}

void WritePhotoPng(const std::string& path, int width, int height, int seed, bool opaque) {
    zth::gdiplus::Bitmap picture(width, height);
    paintPhoto(picture, seed);
    if (opaque) {
        picture.Save(path, encoder(L"image/png"));
        return;
    }
    zth::gdiplus::ARGB* pixels = picture.WritablePixels();
    const double r = std::min(width, height) / 2.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double edge = std::clamp((r - std::hypot(x + 0.5 - width / 2.0, y + 0.5 - height / 2.0)) * 8, 0.0,
                                           255.0);
            zth::gdiplus::ARGB& pixel = pixels[static_cast<std::size_t>(y) * width + x];
            pixel = (pixel & 0x00FFFFFFu) | level(edge) << 24;
        }
    picture.Save(path, encoder(L"image/png"));
}

void WriteDesignersPicture(const std::string& original, const std::string& target, int seed, std::uint64_t maxBytes) {
    namespace fs = std::filesystem;
    const bool jpeg = original.ends_with(".jpg") || original.ends_with(".jpeg");
    const zth::sys::PixelSize size = jpeg ? zth::sys::readJpegSize(original) : zth::sys::readPngSize(original);
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    if (!original.ends_with(".9.png") && width > 0 && height > 0) {
        // Written beside the target first, so that the original stays readable until it is replaced.
        const std::string made = target + ".photo";
        std::error_code error;
        for (int quality = 90; quality >= (jpeg ? kLowestJpegQuality : 90); quality -= 10) {
            if (jpeg)
                WritePhotoJpeg(made, width, height, seed, quality);
            else
                WritePhotoPng(made, width, height, seed);
            const std::uintmax_t bytes = fs::file_size(made, error);
            if (!error && bytes <= maxBytes) {
                fs::rename(made, target, error);
                return;
            }
        }
        fs::remove(made, error);
    }
    std::error_code error;
    if (target != original)
        fs::copy_file(original, target, fs::copy_options::overwrite_existing, error);
}

cairo_surface_t* DecodedSurface(const std::string& path, int width, int height) {
    const zth::gdiplus::Bitmap picture(path, width, height);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(picture.GetWidth()),
                                                          static_cast<int>(picture.GetHeight()));
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    for (int y = 0; y < static_cast<int>(picture.GetHeight()); ++y)
        for (int x = 0; x < static_cast<int>(picture.GetWidth()); ++x) {
            zth::gdiplus::Color colour;
            picture.GetPixel(x, y, &colour);
            const std::uint32_t a = colour.GetA();
            const auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            data[y * stride + x] = a << 24 | pre(colour.GetR()) << 16 | pre(colour.GetG()) << 8 | pre(colour.GetB());
        }
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace zth::bench
