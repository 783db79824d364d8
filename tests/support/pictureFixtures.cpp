// Byte-level writers of the test pictures.
#include "support/pictureFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/gdiplus/decodedPicture.h"
#include "platform/gdiplus/graphics.h"
#include "platform/sys/fileChanges.h"
#include "support/pictureHeaderBytes.h"
#include "support/tempDir.h"

#include <cwchar>
#include <iterator>

namespace zth::test {

namespace {

// Appends the low byte first, so 0x1234 becomes 34 12; bits above the lower sixteen are dropped.
void le16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8 & 0xFF);
}

void le32(std::string& out, std::uint32_t value) {
    le16(out, value & 0xFFFF);
    le16(out, value >> 16);
}

}  // namespace

std::string gifBytes(int screenWidth, int screenHeight, const std::vector<GifFrame>& frames) {
    return encodeGif(screenWidth, screenHeight, {std::begin(kGifPalette), std::end(kGifPalette)}, frames);
}

// Writes a 24-bit uncompressed bitmap. `pixels` must hold width times height ARGB values, top row
// first whichever way the file stores its rows; alpha is dropped.
std::string bmpBytes(int width, int height, const std::vector<std::uint32_t>& pixels, bool topDown) {
    // BMP rows are padded to a multiple of four bytes: a width of 3 needs 9 bytes and takes 12.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
    const std::uint32_t dataSize = rowBytes * static_cast<std::uint32_t>(height);
    std::string out = "BM";
    // The two headers take 14 and 40 bytes, so a 3 by 2 picture makes a file of 54 + 24 = 78
    // bytes.
    le32(out, 54 + dataSize);
    le32(out, 0);
    le32(out, 54);
    le32(out, 40);
    le32(out, static_cast<std::uint32_t>(width));
    // A negative height is how the format marks rows stored from the top down.
    le32(out, static_cast<std::uint32_t>(topDown ? -height : height));
    le16(out, 1);
    le16(out, 24);
    // Six zero fields, the first of them meaning no compression, bring the info header from 16
    // bytes to the 40 it declares.
    for (int i = 0; i < 6; ++i)
        le32(out, 0);
    for (int row = 0; row < height; ++row) {
        // In a bottom-up file of height 2, the first row written is y = 1.
        const int y = topDown ? row : height - 1 - row;
        std::string line;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = pixels[static_cast<std::size_t>(y) * width + x];
            line += static_cast<char>(argb & 0xFF);
            line += static_cast<char>(argb >> 8 & 0xFF);
            line += static_cast<char>(argb >> 16 & 0xFF);
        }
        line.resize(rowBytes, '\0');
        out += line;
    }
    return out;
}

// A PNG that declares a size but has no image data, for checks that read the size before decoding.
std::string pngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    // The IHDR payload length: width and height at 4 bytes each, then 5 single-byte fields.
    out += bigEndian32(13);
    out += "IHDR";
    out += bigEndian32(width);
    out += bigEndian32(height);
    // The explicit length is needed because the literal holds zero bytes, which would otherwise
    // end it early.
    out += std::string("\x08\x06\x00\x00\x00", 5);
    out += bigEndian32(0);  // CRC, never checked before the size is
    out += bigEndian32(0);
    out += "IEND";
    out += bigEndian32(0);
    return out;
}

std::string jpegHeaderOnly(std::uint32_t width, std::uint32_t height) {
    std::string out("\xFF\xD8\xFF\xC0", 4);
    // The segment length counts its own 2 bytes: 2 + 1 + 2 + 2 + 10 = 17.
    out += bigEndian16(17);
    out += '\x08';
    // JPEG frame headers store the height before the width.
    out += bigEndian16(height);
    out += bigEndian16(width);
    out += std::string("\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00", 10);
    out += std::string("\xFF\xD9", 2);
    return out;
}

// The size fields are written as given, so negative or huge values reach the reader unchanged; no
// pixel data follows the headers.
std::string bmpHeaderOnly(std::int32_t width, std::int32_t height) {
    std::string out = "BM";
    le32(out, 54);
    le32(out, 0);
    le32(out, 54);
    le32(out, 40);
    le32(out, static_cast<std::uint32_t>(width));
    le32(out, static_cast<std::uint32_t>(height));
    le16(out, 1);
    le16(out, 24);
    for (int i = 0; i < 6; ++i)
        le32(out, 0);
    return out;
}

bool decodes(const std::string& bytes) {
    gdiplus::Status status = gdiplus::Ok;
    return gdiplus::DecodedPicture::fromBytes(bytes, status) != nullptr;
}

// Only lengthens: bytes already at or beyond the size come back unchanged.
std::string paddedTo(std::string bytes, std::size_t size) {
    if (bytes.size() < size)
        bytes.resize(size, '\0');
    return bytes;
}

// The name must match exactly, case included; an unknown one gives a value-initialized id.
gdiplus::ClassId encoderFor(const wchar_t* mimeType) {
    for (const gdiplus::ImageEncoderInfo& info : gdiplus::kImageEncoders) {
        if (std::wcscmp(info.mimeType, mimeType) == 0)
            return info.classId;
    }
    return {};
}

// Encodes through a file in a temporary folder, read back before the folder goes. An empty string
// means that saving failed.
std::string encodedBytes(gdiplus::Bitmap& bitmap, const wchar_t* mimeType, int quality) {
    TempDir dir;
    const std::string path = dir / "encoded";
    if (bitmap.Save(path, encoderFor(mimeType), quality) != gdiplus::Ok)
        return {};
    return TempDir::read(path);
}

// Pixel (x, y) lands at y * width + x, the same order that bmpBytes takes.
std::vector<std::uint32_t> pixelsOf(const gdiplus::Bitmap& bitmap) {
    std::vector<std::uint32_t> pixels;
    for (unsigned y = 0; y < bitmap.GetHeight(); ++y) {
        for (unsigned x = 0; x < bitmap.GetWidth(); ++x) {
            gdiplus::Color color;
            bitmap.GetPixel(static_cast<int>(x), static_cast<int>(y), &color);
            pixels.push_back(color.GetValue());
        }
    }
    return pixels;
}

void writePictureAsProgram(const std::string& path, int width, int height, gdiplus::ARGB colour,
                           const wchar_t* mimeType) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    gdiplus::Bitmap picture(width, height);
    {
        // The inner block ends the Graphics object before the bitmap is saved.
        gdiplus::Graphics graphics(&picture);
        graphics.Clear(gdiplus::Color(colour));
    }
    ASSERT_EQ(picture.Save(path, encoderFor(mimeType)), gdiplus::Ok) << path;
    // Reached only after a successful save, since a failed ASSERT returns first.
    sys::noteFileChanged();
}

}  // namespace zth::test
