// The whole-picture check: encoded pictures and byte-built ones pass, every kind of cut or
// corruption fails, and the PNG row sizes it expects are the ones the decoder agrees with.
#include "platform/sys/pictureWhole.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

// jpeglib.h needs the standard definitions in front of it.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <string>
#include <vector>

#include "support/pictureFixtures.h"
#include "support/pictureHeaderBytes.h"
#include "support/tempDir.h"

using namespace zth::test;

namespace {

struct Case {
    const char* label;
    std::string bytes;
    bool whole;
};

// A colour JPEG of that size with its chroma halved both ways, every pixel different, coded in one
// scan or progressively in several.
std::string colourJpeg(int width, int height, bool progressive) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 3);
    while (info.next_scanline < info.image_height) {
        const auto y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = static_cast<JSAMPLE>(x * 7 + y);
            row[3 * x + 1] = static_cast<JSAMPLE>(y * 11);
            row[3 * x + 2] = static_cast<JSAMPLE>(x * y);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

// The JPEG with `count` bytes taken out just before its end marker.
std::string cutBeforeEnd(const std::string& jpeg, std::size_t count) {
    return jpeg.substr(0, jpeg.size() - 2 - count) + "\xFF\xD9";
}

TEST(PictureWhole, TellsWholePicturesFromDamagedOnes) {
    // Half transparent, every pixel different, so that both encoders write real image data.
    const auto bitmap = makeBitmap(37, 23, [](int x, int y) {
        return 0x80000000u | static_cast<std::uint32_t>(x * 7) << 16 | static_cast<std::uint32_t>(y * 11) << 8 |
               static_cast<std::uint32_t>((x * y) & 0xFF);
    });
    const std::string png = encodedBytes(*bitmap, L"image/png");
    const std::string jpeg = encodedBytes(*bitmap, L"image/jpeg");
    std::string badFilter = pngFromRaw(2, 2, 0, 8, false, std::string("\0ab\5cd", 6));
    const std::string grey = wholeJpeg(1080, 1920);
    // One-code tables: a 1 bit where a code starts is no code at all.
    std::string badCode = grey;
    badCode[badCode.size() / 2] = '\x80';
    const std::string sequential = colourJpeg(100, 70, false);
    const std::string progressive = colourJpeg(100, 70, true);
    std::vector<Case> cases = {
        {"encoded PNG", png, true},
        {"encoded JPEG", jpeg, true},
        {"grey PNG", wholePng(192, 192), true},
        {"grey JPEG", grey, true},
        {"colour JPEG", sequential, true},
        {"progressive colour JPEG", progressive, true},
        // The data of the last row of blocks is what a check that passes over rows could miss.
        {"grey JPEG cut in its last row of blocks, end marker appended", cutBeforeEnd(grey, 4), false},
        {"colour JPEG cut in its last row of blocks, end marker appended", cutBeforeEnd(sequential, 8), false},
        {"grey JPEG with a bad code in its scan", badCode, false},
        {"progressive JPEG cut in its last scan, end marker appended", cutBeforeEnd(progressive, 40), false},
        {"progressive JPEG cut in an early scan, end marker appended",
         progressive.substr(0, progressive.size() / 3) + "\xFF\xD9", false},
        {"encoded PNG with bytes after IEND", png + "trailing", true},
        {"PNG cut before IEND", png.substr(0, png.size() - 12), false},
        {"PNG cut inside IDAT", png.substr(0, png.size() / 2), false},
        {"encoded JPEG cut, end marker appended", jpeg.substr(0, jpeg.size() / 2) + "\xFF\xD9", false},
        {"encoded JPEG cut", jpeg.substr(0, jpeg.size() - 40), false},
        // A decoder shows it with a warning, but the picture cannot be measured: not taken.
        {"encoded JPEG with stray bytes after its start", jpeg.substr(0, 2) + "\x04" + jpeg.substr(2), false},
        {"PNG row with filter type 5", badFilter, false},
        {"PNG with one row too few", pngFromRaw(3, 2, 0, 8, false, std::string(4, '\0')), false},
        {"PNG with one byte too many", pngFromRaw(3, 2, 0, 8, false, std::string(9, '\0')), false},
        {"PNG of 0 x 2", pngFromRaw(0, 2, 0, 8, false, std::string(2, '\0')), false},
        {"grey-alpha PNG of 4-bit depth", pngFromRaw(1, 1, 4, 4, false, std::string(2, '\0')), false},
        {"header only", pngHeader(16, 16), false},
        {"JPEG header only", jpegHeader(16, 16), false},
        {"neither PNG nor JPEG", "GIF89a", false},
        {"nothing", "", false},
    };
    for (const Damage damage : {Damage::PngCutInImageData, Damage::PngBadCrc, Damage::JpegCutWithEndMarker, Damage::Empty})
        cases.push_back({damageName(damage), damagedPicture(damage, 64, 48), false});
    for (const Case& c : cases)
        EXPECT_EQ(zth::sys::isWholePicture(c.bytes), c.whole) << c.label;
}

// The image data holds, per row, a filter byte and the row's bytes; an interlaced picture has its
// seven passes one after the other, each with the rows and columns it samples. Each size here is
// worked out by hand, and the decoder takes the picture too.
TEST(PictureWhole, ExpectsTheImageDataSizeOfEachLayout) {
    struct Layout {
        const char* label;
        uint32_t width;
        uint32_t height;
        uint8_t colourType;
        uint8_t bitDepth;
        bool interlaced;
        std::size_t rawSize;
    };
    const Layout layouts[] = {
        {"1-bit grey 13 x 2", 13, 2, 0, 1, false, 2 * (1 + 2)},
        {"16-bit RGB 3 x 2", 3, 2, 2, 16, false, 2 * (1 + 18)},
        {"4-bit palette 5 x 1", 5, 1, 3, 4, false, 1 + 3},
        // Passes 1, 2, 4, 5, 6, 7 sample it (pass 3 starts at row 4): 5 + 5 + 5 + 13 + 18 + 21.
        {"interlaced RGBA 5 x 3", 5, 3, 6, 8, true, 67},
        // Only passes 1 and 7 sample a 1 x 2 picture.
        {"interlaced grey 1 x 2", 1, 2, 0, 8, true, 2 + 2},
        // Every pass samples an 8 x 8 picture: 1, 1, 2, 4, 8, 16, 32 pixels in 1, 1, 1, 2, 2, 4, 4 rows.
        {"interlaced grey 8 x 8", 8, 8, 0, 8, true, 2 + 2 + 3 + 2 * 3 + 2 * 5 + 4 * 5 + 4 * 9},
    };
    for (const Layout& l : layouts) {
        std::string palette;
        if (l.colourType == 3)
            palette = pngChunk("PLTE", std::string(3 * 16, '\x7F'));
        const auto make = [&](std::size_t size) {
            std::string png = pngFromRaw(l.width, l.height, l.colourType, l.bitDepth, l.interlaced, std::string(size, '\0'));
            // The palette goes between IHDR and IDAT.
            return png.insert(8 + 25, palette);
        };
        EXPECT_TRUE(zth::sys::isWholePicture(make(l.rawSize))) << l.label;
        EXPECT_FALSE(zth::sys::isWholePicture(make(l.rawSize - 1))) << l.label << ", a byte short";
        EXPECT_FALSE(zth::sys::isWholePicture(make(l.rawSize + 1))) << l.label << ", a byte over";
        EXPECT_TRUE(decodes(make(l.rawSize))) << l.label;
    }
}

TEST(PictureWhole, ReadsAFileThroughItsDescriptor) {
    TempDir dir;
    const std::string whole = wholePng(20, 10);
    const std::string damaged = damagedPicture(Damage::PngCutInImageData, 20, 10);
    for (const auto& [bytes, expected] : {std::pair{whole, true}, std::pair{damaged, false}}) {
        const int fd = ::open(dir.write("p.png", bytes).c_str(), O_RDONLY);
        EXPECT_EQ(zth::sys::isWholePictureFile(fd, bytes.size()), expected);
        // A size larger than the file reads past its end.
        EXPECT_FALSE(zth::sys::isWholePictureFile(fd, bytes.size() + 1));
        ::close(fd);
    }
    EXPECT_FALSE(zth::sys::isWholePictureFile(-1, whole.size()));
}

}  // namespace
