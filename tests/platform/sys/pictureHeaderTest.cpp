// The header walk that gates decoding: what it reads from whole pictures, and that no cut-off
// picture passes as whole. The quick PNG and JPEG size reads, including truncated and corrupt
// headers.
#include "platform/sys/pictureHeader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/pictureFixtures.h"
#include "support/pictureHeaderBytes.h"
#include "support/tempDir.h"

using namespace zth::sys;
using namespace zth::test;

namespace {

// A fixed seed makes the picture the same in each run. The shift leaves 24 bits for the colour, so
// the alpha stays 0xFF. Noise compresses badly, which gives the encoded pictures a long body to be
// cut in.
std::unique_ptr<zth::gdiplus::Bitmap> noise(int width, int height) {
    std::uint32_t state = 7;
    return zth::test::makeBitmap(width, height, [&state](int, int) {
        state = state * 1664525u + 1013904223u;
        return 0xFF000000u | state >> 8;
    });
}

// A width and height of 0 x 0 are the expected answer where no size can be read.
struct SizeCase {
    const char* label;
    std::string bytes;
    uint32_t width;
    uint32_t height;
};

// Takes the reader as a function pointer, so PNG and JPEG share the checks. The readers want a
// path, so each case is written over the same file before it is read.
void expectSizes(PixelSize (*reader)(const std::string&), const std::vector<SizeCase>& cases) {
    TempDir dir;
    for (const SizeCase& c : cases) {
        const std::string path = dir.write("picture", c.bytes);
        const PixelSize size = reader(path);
        EXPECT_EQ(size.width, c.width) << c.label;
        EXPECT_EQ(size.height, c.height) << c.label;
    }
}

}  // namespace

TEST(PictureHeader, ReadsFormatSizeAndFramesOfWholePictures) {
    auto bitmap = noise(37, 21);
    struct Case {
        const char* name;
        std::string bytes;
        PictureFormat format;
        std::uint32_t width;
        std::uint32_t height;
        unsigned frames;
    };
    // Width and height differ in each entry, so a swap would be noticed. The second GIF frame is
    // only 1 x 1: the size expected is that of the whole picture, while the frame still counts.
    const Case cases[] = {
        {"png", zth::test::encodedBytes(*bitmap, L"image/png"), PictureFormat::Png, 37, 21, 1},
        {"jpeg", zth::test::encodedBytes(*bitmap, L"image/jpeg", 100), PictureFormat::Jpeg, 37, 21, 1},
        {"bmp", zth::test::bmpBytes(5, 3, std::vector<std::uint32_t>(15, 0xFF000000), true), PictureFormat::Bmp, 5,
         3, 1},
        {"gif", zth::test::gifBytes(4, 2, {{0, 0, 4, 2, 7, std::vector<std::uint8_t>(8, 1)}, {0, 0, 1, 1, 0, {2}}}),
         PictureFormat::Gif, 4, 2, 2},
    };
    for (const Case& c : cases) {
        const PictureHeader header = readPictureHeader(c.bytes);
        EXPECT_EQ(header.format, c.format) << c.name;
        EXPECT_EQ(header.width, c.width) << c.name;
        EXPECT_EQ(header.height, c.height) << c.name;
        EXPECT_EQ(header.frameCount, c.frames) << c.name;
        EXPECT_TRUE(header.complete) << c.name;
        EXPECT_TRUE(header.withinBounds()) << c.name;
    }
}

TEST(PictureHeader, NoCutOffPictureCountsAsWhole) {
    auto bitmap = noise(40, 30);
    const std::string pictures[] = {
        zth::test::encodedBytes(*bitmap, L"image/png"),
        zth::test::encodedBytes(*bitmap, L"image/jpeg", 90),
        zth::test::bmpBytes(5, 3, std::vector<std::uint32_t>(15, 0xFF000000), false),
    };
    for (const std::string& picture : pictures) {
        // Checked first, because a picture never seen as complete would pass the loop below
        // without proving anything.
        ASSERT_TRUE(readPictureHeader(picture).complete);
        // Tries each cut from no bytes at all to one byte short. GIF is left out here because it
        // still counts as whole without its last byte; it has its own test below.
        for (std::size_t length = 0; length < picture.size(); ++length)
            ASSERT_FALSE(readPictureHeader(std::string_view(picture).substr(0, length)).complete)
                << "format " << static_cast<int>(readPictureHeader(picture).format) << ", " << length << " of "
                << picture.size() << " bytes";
    }
}

TEST(PictureHeader, GifCutInsideAFrameIsNotWhole) {
    const std::string gif =
        zth::test::gifBytes(2, 2, {{0, 0, 2, 2, 10, {0, 1, 2, 3}}, {0, 0, 2, 2, 10, {3, 2, 1, 0}}});
    // Without its trailer the GIF is still whole; any shorter cut ends inside the second frame's
    // blocks or earlier, where at most the first frame can be whole.
    const PictureHeader withoutTrailer = readPictureHeader(std::string_view(gif).substr(0, gif.size() - 1));
    EXPECT_TRUE(withoutTrailer.complete);
    EXPECT_EQ(withoutTrailer.frameCount, 2u);
    // Starts at nothing and stops two bytes short of the whole, since the cut by one byte was
    // checked above. Adding to length instead of subtracting from the size avoids an unsigned
    // wrap.
    for (std::size_t length = 0; length + 1 < gif.size(); ++length) {
        const PictureHeader header = readPictureHeader(std::string_view(gif).substr(0, length));
        EXPECT_LE(header.frameCount, 1u) << length;
    }
}

TEST(ImageHeader, ReadsPngSizes) {
    const std::string header = pngHeader(1080, 2160);
    // Eight bytes of signature, eight of numbers and eight zeros make 24 bytes. The numbers stand
    // where a length and the type IHDR would be, and the zeros where the size is normally read, so
    // 192 x 256 can come only from bytes 8 to 15.
    std::string noIhdr = kPngSignature + bigEndian32(192) + bigEndian32(256) + std::string(8, '\0');
    std::string badSignature = header;
    // Changes just the case of one letter, so the signature has to be compared exactly.
    badSignature[1] = 'p';
    // With IHDR first, the width lies in bytes 16 to 19 and the height in 20 to 23, so 24 bytes
    // are enough and 23 are not. The width 0x80000001 has its top bit set and must come back
    // unsigned.
    expectSizes(readPngSize, {
                                 {"IHDR first", header, 1080, 2160},
                                 {"large values", pngHeader(0x80000001u, 7), 0x80000001u, 7},
                                 {"exactly 24 bytes", header.substr(0, 24), 1080, 2160},
                                 {"23 bytes", header.substr(0, 23), 0, 0},
                                 {"signature only", kPngSignature, 0, 0},
                                 {"no IHDR: size from bytes 8-15", noIhdr, 192, 256},
                                 {"wrong signature", badSignature, 0, 0},
                                 {"empty file", "", 0, 0},
                                 {"a JPEG", jpegHeader(10, 20), 0, 0},
                             });
}

TEST(ImageHeader, ReadsJpegSizesFromTheFirstFrame) {
    // In the fill byte case below, substr(1) drops this segment's own 0xFF and three are put
    // before the rest, so two of them are fill.
    const std::string comment = jpegSegment(0xFE, "made by a test");
    // Codes 0xC4, 0xC8 and 0xCC lie among the frame codes but start no frame, and their contents
    // repeat real frame codes, so segments must be stepped over by length. That length includes
    // its own two bytes: an empty segment has length 2, while 0 and 1 are invalid and end the
    // search without a size.
    expectSizes(readJpegSize,
                {
                    {"baseline", jpegHeader(1080, 1920), 1080, 1920},
                    {"progressive", jpegHeader(640, 640, 0xC2), 640, 640},
                    {"lossless", jpegHeader(3, 5, 0xC3), 3, 5},
                    {"arithmetic", jpegHeader(510, 345, 0xC9), 510, 345},
                    {"tables and reserved markers are skipped",
                     jpegFile({jpegSegment(0xC4, std::string(20, '\xC0')), jpegSegment(0xC8, "x"),
                               jpegSegment(0xCC, std::string(4, '\xC2')), jpegFrame(0xC1, 300, 200)}),
                     300, 200},
                    {"fill bytes before a marker",
                     jpegFile({std::string("\xFF\xFF\xFF", 3) + comment.substr(1), jpegFrame(0xC0, 7, 9)}), 7, 9},
                    {"empty segments", jpegFile({jpegSegment(0xE1, ""), jpegFrame(0xC0, 12, 34)}), 12, 34},
                    {"first frame wins", jpegFile({jpegFrame(0xC2, 1, 2), jpegFrame(0xC0, 3, 4)}), 1, 2},
                    {"no start of image", jpegHeader(1080, 1920).substr(2), 0, 0},
                    {"a PNG", pngHeader(10, 20), 0, 0},
                    {"only the start of image", "\xFF\xD8", 0, 0},
                    {"end of image before any frame", jpegFile({"\xFF\xD9"}), 0, 0},
                    {"frame cut inside its size", jpegHeader(1080, 1920).substr(0, jpegHeader(1080, 1920).size() - 6),
                     0, 0},
                    {"segment longer than the file", jpegFile({jpegSegment(0xE0, "abc").substr(0, 5)}), 0, 0},
                    {"file ends in fill bytes", jpegFile({comment, std::string(40, '\xFF')}), 0, 0},
                    {"segment length 0", jpegFile({std::string("\xFF\xE0\x00\x00", 4), jpegFrame(0xC0, 5, 5)}), 0,
                     0},
                    {"segment length 1", jpegFile({std::string("\xFF\xE0\x00\x01", 4), jpegFrame(0xC0, 5, 5)}), 0,
                     0},
                });
}

TEST(ImageHeader, MissingFileHasNoSize) {
    TempDir dir;
    // Both readers have the same signature, so one loop covers them.
    for (auto reader : {readPngSize, readJpegSize}) {
        const PixelSize size = reader(dir / "missing");
        EXPECT_EQ(size.width, 0u);
        EXPECT_EQ(size.height, 0u);
    }
}

// The reads through an open descriptor agree with those by path, also for a frame behind a segment
// that fills more than one block of the file, and leave the descriptor where it was.
TEST(ImageHeader, ReadsSizesThroughADescriptor) {
    TempDir dir;
    // Two of these put the frame more than 18,000 bytes into the file, so a reader that looks only
    // at the first block would not find it.
    const std::string thumbnail = jpegSegment(0xE1, std::string(9000, '\x5A'));
    const std::string jpeg = dir.write("far.jpg", jpegFile({thumbnail, thumbnail, jpegFrame(0xC0, 640, 480)}));
    const std::string png = dir.write("icon.png", pngHeader(192, 96));
    const int jpegFd = ::open(jpeg.c_str(), O_RDONLY);
    const int pngFd = ::open(png.c_str(), O_RDONLY);
    ASSERT_GE(jpegFd, 0);
    ASSERT_GE(pngFd, 0);
    EXPECT_EQ(readJpegSizeFrom(jpegFd).width, 640u);
    EXPECT_EQ(readJpegSizeFrom(jpegFd).height, 480u);
    EXPECT_EQ(readJpegSize(jpeg).height, 480u);
    EXPECT_EQ(readPngSizeFrom(pngFd).width, 192u);
    EXPECT_EQ(readPngSizeFrom(pngFd).height, 96u);
    // Moving by 0 from the current place returns the position without changing it. It is still 0
    // after two reads through this descriptor.
    EXPECT_EQ(::lseek(jpegFd, 0, SEEK_CUR), 0);
    // A PNG is no JPEG, and a closed descriptor gives nothing.
    EXPECT_EQ(readJpegSizeFrom(pngFd).width, 0u);
    ::close(jpegFd);
    ::close(pngFd);
    // No file is opened after the close, so the number does not refer to another file by now.
    EXPECT_EQ(readPngSizeFrom(pngFd).width, 0u);
}
