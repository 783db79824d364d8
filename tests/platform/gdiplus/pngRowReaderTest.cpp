// PNG pictures decoded a row at a time: the rows are the pixels the whole-picture decoder gives,
// for every colour type, bit depth and transparency; a copy shrunk while it is decoded is the copy
// the scaler makes of the whole picture; corrupt and cut-off data fail with a status.
#include "platform/gdiplus/pngRowReader.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdiplus/decodedPicture.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/pictureScale.h"
#include "platform/gdiplus/sharedPixels.h"
#include "support/tempDir.h"

namespace zth::gdiplus::test {
namespace {

using zth::test::TempDir;

// How a generated PNG stores its pixels.
struct Coding {
    // Used only as the label in failure messages; the picture itself follows from the other
    // fields.
    const char* name;
    int colourType;
    int bitDepth;
    bool interlaced = false;
    // A colour of the picture marked transparent (tRNS), for colour types without alpha.
    bool transparentColour = false;
};

// A photo-like pixel: gradients under noise, with alpha that sweeps from clear to opaque and is
// clear in one corner. Grey types take the green channel, palettes index 16 levels of it.
std::uint32_t photoPixel(int x, int y, int width, int height) {
    // Unsigned arithmetic wraps, so this hash is well defined and gives the same pixel for the
    // same coordinates on each call. pngBytes relies on that when it asks for pixel (0, 0) apart
    // from the rows.
    std::uint32_t noise = static_cast<std::uint32_t>(x) * 2654435761u ^ static_cast<std::uint32_t>(y) * 40503u;
    noise ^= noise >> 13;
    noise *= 0x5bd1e995u;
    noise ^= noise >> 15;
    // Six bits of the noise, 0 to 63, move the base by -32 to +31, and the clamp keeps the sum in
    // a byte: base 250 with bits 63 gives 281, stored as 255. The shifts 0, 8 and 16 give each
    // colour its own bits.
    const auto channel = [&](int base, int shift) {
        return static_cast<std::uint32_t>(std::clamp(base + static_cast<int>(noise >> shift & 0x3F) - 32, 0, 255));
    };
    const std::uint32_t red = channel(x * 255 / width, 0);
    const std::uint32_t green = channel(y * 255 / height, 8);
    const std::uint32_t blue = channel((x + y) * 127 / (width + height) + 64, 16);
    // At 64 x 48 a pixel with x + y = 94 gets 214 + 40 = 254, and from x + y = 95 on the sum
    // reaches 255 and is opaque, so one picture holds both partly and fully opaque pixels.
    std::uint32_t alpha = static_cast<std::uint32_t>(std::clamp((x + y) * 255 / (width + height) + 40, 0, 255));
    // Only the alpha is cleared and the colour stays, so both decoders must also agree on what a
    // clear pixel with a colour becomes. At 37 x 23 the corner is 9 x 5 pixels.
    if (x < width / 4 && y < height / 4)
        alpha = 0;
    return alpha << 24 | red << 16 | green << 8 | blue;
}

// The io pointer is the string handed to png_set_write_fn. libpng calls this once for each piece
// of output, so the data is appended.
void writeToString(png_structp png, png_bytep data, std::size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
// The output is a string with nothing to flush. An own function is needed because libpng's default
// one would treat the io pointer as a FILE.
void flushNothing(png_structp) {}

// The bytes of a width x height PNG of photoPixel in the coding given, written with libpng.
std::string pngBytes(int width, int height, const Coding& coding) {
    // The string is declared ahead of the jump point and must outlive the libpng structures, which
    // keep its address from png_set_write_fn on.
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point. Both structures are created before
    // it, so the clean-up can still name them; an empty string then stands for failure.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &bytes, writeToString, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), coding.bitDepth,
                 coding.colourType, coding.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The number of grey levels or palette entries in use: 4 at 2 bits, 16 at 4 bits, and still 16
    // at 8 bits, where the palette is shorter than the index could address.
    const int levels = 1 << std::min(coding.bitDepth, 4);
    if (coding.colourType == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> palette(static_cast<std::size_t>(levels));
        std::vector<png_byte> alphas(palette.size());
        for (int i = 0; i < levels; ++i) {
            // Spreads the entries evenly from 0 to 255. With 16 levels, entry 3 gets red 51, green
            // 204 and blue 90, so swapped channels show up as a difference.
            const auto level = static_cast<png_byte>(i * 255 / (levels - 1));
            palette[static_cast<std::size_t>(i)] = {level, static_cast<png_byte>(255 - level), 90};
            // Entry 0 is opaque and each later one is 8 lower, down to 135 for entry 15, so a
            // decoder that knows only clear and opaque entries would differ.
            alphas[static_cast<std::size_t>(i)] = static_cast<png_byte>(255 - i * 8);
        }
        png_set_PLTE(png, info, palette.data(), levels);
        if (coding.transparentColour)
            png_set_tRNS(png, info, alphas.data(), levels, nullptr);
    } else if (coding.transparentColour) {
        // The colour of the first pixel, which its neighbours share now and then.
        const std::uint32_t first = photoPixel(0, 0, width, height);
        // The noise is zero at the origin, so the colour is red 0, green 0, blue 32. RGB pictures
        // are matched by the three colour fields, grey ones by the gray field alone.
        png_color_16 colour{};
        colour.red = static_cast<png_uint_16>(first >> 16 & 0xFF);
        colour.green = static_cast<png_uint_16>(first >> 8 & 0xFF);
        colour.blue = static_cast<png_uint_16>(first & 0xFF);
        // The transparent grey is given as a sample in the picture's own depth, so it is scaled by
        // the same formula as the rows below. At 2 bits a green of 170 becomes level 2; a
        // different rounding here would mark the wrong level.
        colour.gray = static_cast<png_uint_16>(colour.green * static_cast<unsigned>(levels - 1) / 255);
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    // Writes the chunks that come before the image data, so the palette and the transparency have
    // to be set by now.
    png_write_info(png, info);
    // Taken from libpng after the header is set: 1 for grey and palette, 2 for grey with alpha, 3
    // for RGB, 4 for RGBA. The sample loops below depend on it.
    const int channels = png_get_channels(png, info);
    const int sampleBytes = coding.bitDepth == 16 ? 2 : 1;
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    // Starts as zeros, which the packing of small samples needs because it only ORs bits in;
    // unused bits at the end of a row stay zero too. All rows are held at once for
    // png_write_image.
    std::vector<png_byte> packed(static_cast<std::size_t>(height) * rowBytes);
    for (int y = 0; y < height; ++y) {
        png_byte* row = packed.data() + static_cast<std::size_t>(y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = photoPixel(x, y, width, height);
            // The order is red, green, blue, alpha, as PNG stores samples, so index 1 is green and
            // index 3 is alpha. An RGB picture takes just the first three.
            const std::uint32_t argb[4] = {p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF, p >> 24};
            if (coding.bitDepth < 8) {
                // Grey or palette index of the green channel, packed from the high bits.
                const unsigned value = argb[1] * static_cast<unsigned>(levels - 1) / 255;
                // Example at 2 bits: pixel 5 starts at bit 10, which is byte 1, and its value is
                // shifted left by 8 - 2 - 2 = 4 places. Sample widths below 8 divide 8, so no
                // pixel straddles two bytes.
                const int bit = x * coding.bitDepth;
                row[bit / 8] |= static_cast<png_byte>(value << (8 - coding.bitDepth - bit % 8));
                continue;
            }
            std::uint32_t samples[4] = {};
            switch (coding.colourType) {
            case PNG_COLOR_TYPE_GRAY:
                samples[0] = argb[1];
                break;
            case PNG_COLOR_TYPE_GRAY_ALPHA:
                samples[0] = argb[1];
                samples[1] = argb[3];
                break;
            case PNG_COLOR_TYPE_PALETTE:
                // One byte for each index, but scaled to the 16 entries that exist: green 255
                // gives index 15, never one beyond the palette.
                samples[0] = argb[1] * static_cast<unsigned>(levels - 1) / 255;
                break;
            default:
                for (int c = 0; c < channels; ++c)
                    samples[c] = argb[c];
            }
            for (int c = 0; c < channels; ++c) {
                // The offset counts samples first and bytes second: in 16-bit RGBA, channel 1 of
                // pixel 2 lies at (2 * 4 + 1) * 2 = 18. PNG puts the high byte first, so the photo
                // value goes to sample[0].
                png_byte* sample = row + (static_cast<std::size_t>(x) * channels + c) * sampleBytes;
                if (sampleBytes == 2) {
                    // The low byte varies so that cutting 16 bits to 8 is seen.
                    sample[0] = static_cast<png_byte>(samples[c]);
                    sample[1] = static_cast<png_byte>(x * 37 + y);
                } else {
                    sample[0] = static_cast<png_byte>(samples[c]);
                }
            }
        }
    }
    // png_write_image takes one pointer per row and runs the interlace passes itself, so the same
    // packed rows serve for plain and interlaced pictures.
    std::vector<png_bytep> pointers(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        pointers[static_cast<std::size_t>(y)] = packed.data() + static_cast<std::size_t>(y) * rowBytes;
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// The picture as the whole-picture decoder gives it.
std::vector<std::uint32_t> wholePixels(const std::string& bytes) {
    Status status = GenericError;
    std::unique_ptr<DecodedPicture> decoded = DecodedPicture::fromBytes(bytes, status);
    if (decoded == nullptr)
        return {};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(decoded->width()) * decoded->height());
    // An empty vector stands for any failure, in decoding or in copying. The tests check the size
    // before they compare, so two failures cannot pass as equal pictures.
    return decoded->copyFrame(0, pixels.data()) ? pixels : std::vector<std::uint32_t>{};
}

std::string writeFile(const TempDir& dir, const std::string& name, const std::string& bytes) {
    const std::string path = dir / name;
    // The stream is a temporary that is destroyed at the end of this statement, so the bytes are
    // flushed and the file closed before the path is returned. An existing file of that name is
    // replaced.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Interlaced codings are kept out of this table because the row test expects status Ok for each
// entry; the scaling test adds its own. In an entry the fourth value is the interlacing and the
// fifth the transparency.
const Coding kCodings[] = {
    {"RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8},
    {"RGB", PNG_COLOR_TYPE_RGB, 8},
    {"RGB with a transparent colour", PNG_COLOR_TYPE_RGB, 8, false, true},
    {"RGBA of 16 bits", PNG_COLOR_TYPE_RGB_ALPHA, 16},
    {"RGB of 16 bits", PNG_COLOR_TYPE_RGB, 16},
    {"grey", PNG_COLOR_TYPE_GRAY, 8},
    {"grey of 2 bits with a transparent level", PNG_COLOR_TYPE_GRAY, 2, false, true},
    {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
    {"palette of 4 bits", PNG_COLOR_TYPE_PALETTE, 4},
    {"palette with alphas", PNG_COLOR_TYPE_PALETTE, 8, false, true},
};

TEST(PngRowReader, RowsAreThePixelsOfTheWholePictureDecoder) {
    for (const Coding& coding : kCodings) {
        // An odd width leaves padding in the last byte of packed rows: 37 pixels of 2 bits are 74
        // bits, stored in 10 bytes.
        const std::string bytes = pngBytes(37, 23, coding);
        const std::vector<std::uint32_t> expected = wholePixels(bytes);
        ASSERT_EQ(expected.size(), 37u * 23u) << coding.name;
        PngRowReader reader(bytes);
        ASSERT_EQ(reader.status(), Ok) << coding.name;
        ASSERT_EQ(reader.width(), 37) << coding.name;
        ASSERT_EQ(reader.height(), 23) << coding.name;
        std::vector<std::uint32_t> rows(expected.size());
        // Rows come in order from the top, each written straight to its place in the full picture,
        // so a skipped or repeated row shows in the comparison below.
        for (int y = 0; y < 23; ++y)
            ASSERT_TRUE(reader.readRow(rows.data() + static_cast<std::size_t>(y) * 37)) << coding.name << " row " << y;
        EXPECT_EQ(rows, expected) << coding.name;
        // Once the last row has been given, a further call must report false. The buffer still has
        // room for a whole row.
        std::uint32_t beyond[37];
        EXPECT_FALSE(reader.readRow(beyond)) << coding.name;
    }
}

// An interlaced picture comes in passes, not rows: the whole-picture decoder takes it.
TEST(PngRowReader, AnInterlacedPictureIsLeftToTheWholePictureDecoder) {
    const PngRowReader reader(pngBytes(9, 9, {"interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true}));
    // This status differs from the UnknownImageFormat of damaged data, so a caller can tell a
    // picture to be decoded another way from one that is broken.
    EXPECT_EQ(reader.status(), NotImplemented);
}

TEST(PngRowReader, CorruptOrCutShortDataFails) {
    const std::string bytes = pngBytes(64, 48, {"RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8});
    // Finds the type field of the first image data chunk. The compressed bytes start 4 further on,
    // so offset 40 changes byte 36 of them and a cut at 60 keeps 56.
    const std::size_t data = bytes.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    std::string corrupt = bytes;
    // Inside the compressed rows: their checksum no longer matches.
    corrupt[data + 40] = static_cast<char>(corrupt[data + 40] ^ 0x5A);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Twenty bytes hold the signature, the length and type of IHDR and the width, but not the
    // height, so this case fails before there is any row to read.
    const Case cases[] = {
        {"cut inside the rows", bytes.substr(0, data + 60)},
        {"cut inside the header", bytes.substr(0, 20)},
        {"corrupt rows", corrupt},
        {"no PNG", std::string(200, 'x')},
    };
    for (const Case& c : cases) {
        PngRowReader reader(c.bytes);
        std::vector<std::uint32_t> row(64);
        int rows = 0;
        // The loop ends at the first failure as well as at the end of a picture, so fewer than 48
        // rows means that reading broke off. The status is asked afterwards because damage may
        // show only while rows are read.
        while (reader.readRow(row.data()))
            ++rows;
        EXPECT_LT(rows, 48) << c.name;
        EXPECT_EQ(reader.status(), UnknownImageFormat) << c.name;
    }
}

// A copy shrunk while its PNG is decoded is the copy the scaler makes of the whole picture, for
// every coding, odd sizes, and interlaced pictures (which are decoded whole first).
TEST(PngRowReader, ACopyShrunkWhileDecodedIsTheScaledWholePicture) {
    struct Size {
        int width, height, toWidth, toHeight;
    };
    // The ratios are mostly not whole numbers, so source pixels are shared between target pixels.
    // 97 x 45 to 48 x 40 halves the width only, and 40 x 90 to 1 x 1 averages the whole picture
    // into one pixel.
    const Size sizes[] = {{101, 77, 33, 25}, {64, 200, 31, 66}, {97, 45, 48, 40}, {40, 90, 1, 1}};
    std::vector<Coding> codings(std::begin(kCodings), std::end(kCodings));
    codings.push_back({"interlaced RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, true});
    codings.push_back({"interlaced RGB", PNG_COLOR_TYPE_RGB, 8, true});
    const TempDir dir;
    for (const Coding& coding : codings)
        for (const Size& size : sizes) {
            const std::string label = std::string(coding.name) + ' ' + std::to_string(size.width) + 'x' +
                                      std::to_string(size.height) + " to " + std::to_string(size.toWidth) + 'x' +
                                      std::to_string(size.toHeight);
            // Guards the table: a size that is not scaled by area would take the bilinear way and
            // not test the averaging meant here.
            ASSERT_TRUE(ScalesByArea(size.width, size.height, size.toWidth, size.toHeight)) << label;
            const std::string bytes = pngBytes(size.width, size.height, coding);
            const std::vector<std::uint32_t> whole = wholePixels(bytes);
            ASSERT_FALSE(whole.empty()) << label;
            // The expected copy is put through forDrawing so that both sides can be compared by
            // their premultiplied pixels.
            const auto expected = SharedPixels::forDrawing(
                ScalePixels(whole.data(), size.width, size.height, size.toWidth, size.toHeight));
            // Every round writes to the same path, so a new cache keeps a picture of an earlier
            // round from answering for this one.
            PictureCache cache;
            // Starts as an error, so the Ok expected below must have been set by the call.
            Status status = GenericError;
            const auto shrunk = cache.scaled(writeFile(dir, "p.png", bytes), size.toWidth, size.toHeight, status);
            ASSERT_NE(shrunk, nullptr) << label;
            EXPECT_EQ(status, Ok) << label;
            // The sizes are asserted before the pixels are read, since the ranges below take their
            // length from the requested size.
            ASSERT_EQ(shrunk->width(), size.toWidth) << label;
            ASSERT_EQ(shrunk->height(), size.toHeight) << label;
            const std::size_t count = static_cast<std::size_t>(size.toWidth) * size.toHeight;
            const std::vector<std::uint32_t> got(shrunk->premultiplied(), shrunk->premultiplied() + count);
            const std::vector<std::uint32_t> want(expected->premultiplied(), expected->premultiplied() + count);
            EXPECT_EQ(got, want) << label;
        }
}

TEST(PngRowReader, ACorruptPngAskedForAtASizeGivesAStatus) {
    std::string bytes = pngBytes(64, 48, {"RGB", PNG_COLOR_TYPE_RGB, 8});
    const std::size_t data = bytes.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    bytes[data + 40] = static_cast<char>(bytes[data + 40] ^ 0x5A);
    const TempDir dir;
    PictureCache cache;
    // Starts as Ok, so the error expected below must come from the call and cannot be left over.
    Status status = Ok;
    EXPECT_EQ(cache.scaled(writeFile(dir, "corrupt.png", bytes), 16, 12, status), nullptr);
    EXPECT_EQ(status, UnknownImageFormat);
}

}  // namespace
}  // namespace zth::gdiplus::test
