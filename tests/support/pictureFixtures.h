// Pictures written byte by byte for the imaging tests: GIF animations, BMP files and bare headers
// that declare any size, plus PNG and JPEG files made with the layer's own encoders.
#pragma once

#include "platform/gdiplus/bitmap.h"
#include "templates/generator/gifWriter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zth::test {

// Palette of the generated GIFs: index 0 red, 1 green, 2 blue, 3 white.
inline constexpr std::uint32_t kGifPalette[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};

using GifFrame = ::GifFrame;

// A GIF89a with the four-colour palette, looping for ever, with a graphic control block (the
// delay) before each frame that asks for one.
std::string gifBytes(int screenWidth, int screenHeight, const std::vector<GifFrame>& frames);

// An uncompressed 24-bit BMP of the given ARGB pixels (alpha dropped), rows bottom-up, or
// top-down when topDown is set.
std::string bmpBytes(int width, int height, const std::vector<std::uint32_t>& pixels, bool topDown);

// Headers alone, declaring a size: the picture's end mark follows at once.
std::string pngHeaderOnly(std::uint32_t width, std::uint32_t height);
std::string jpegHeaderOnly(std::uint32_t width, std::uint32_t height);
std::string bmpHeaderOnly(std::int32_t width, std::int32_t height);

// The picture's bytes followed by zero bytes up to `size` (a file of an exact size whose header
// declares the picture's size); bytes already as long or longer are returned as they are.
std::string paddedTo(std::string bytes, std::size_t size);

// A bitmap of the given size filled from a function of (x, y) giving ARGB values.
template <typename Fn>
std::unique_ptr<gdiplus::Bitmap> makeBitmap(int width, int height, Fn pixel) {
    auto bitmap = std::make_unique<gdiplus::Bitmap>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap->SetPixel(x, y, gdiplus::Color(static_cast<gdiplus::ARGB>(pixel(x, y))));
    return bitmap;
}

// The encoder identifier of the table for a MIME type.
gdiplus::ClassId encoderFor(const wchar_t* mimeType);

// The bytes of a bitmap saved with an encoder (saved to a file in a fresh folder and read back).
std::string encodedBytes(gdiplus::Bitmap& bitmap, const wchar_t* mimeType, int quality = gdiplus::kDefaultQuality);

// Whether the imaging layer decodes the bytes as a picture.
bool decodes(const std::string& bytes);

// Every pixel of the picture's active frame, row after row.
std::vector<std::uint32_t> pixelsOf(const gdiplus::Bitmap& bitmap);

// A picture of one colour written to the path (its folders made) as the program writes its
// files, so that the picture cache looks at it again at once.
void writePictureAsProgram(const std::string& path, int width, int height, gdiplus::ARGB colour,
                           const wchar_t* mimeType);

}  // namespace zth::test
