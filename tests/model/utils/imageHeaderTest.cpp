// Pixel sizes read from PNG and JPEG headers, including truncated and corrupt ones.
#include "model/utils/imageHeader.h"

#include <gtest/gtest.h>

#include "model/pictureFixtures.h"
#include "support/tempDir.h"

using namespace zth::test;

namespace {

// Feeds crafted PNG and JPEG bytes to the two size readers through a temporary file and compares
// the pixel size that comes back, with 0 by 0 standing for no size. Both readers have the same
// signature, so one loop serves both tables and the label tells which row failed. The last test
// calls the readers on a path where no file was written.
struct SizeCase {
    const char* label;
    std::string bytes;
    uint32_t width;
    uint32_t height;
};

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

TEST(ImageHeader, ReadsPngSizes) {
    const std::string header = pngHeader(1080, 2160);
    // Eight signature bytes, two numbers and eight zeros make 24 bytes, the least the reader
    // accepts. Bytes 12 to 15, where a normal file has the name IHDR, hold the number 256 here, so
    // the reader must fall back to bytes 8 to 11 for the width and 12 to 15 for the height.
    std::string noIhdr = kPngSignature + bigEndian32(192) + bigEndian32(256) + std::string(8, '\0');
    std::string badSignature = header;
    // A change of case in one signature byte is enough for a refusal, though the size behind it is
    // intact.
    badSignature[1] = 'p';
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
    // The fill-byte row drops this segment's first byte and puts three 0xFF bytes in its place:
    // two are filling and the third belongs to the marker.
    const std::string comment = jpegSegment(0xFE, "made by a test");
    // Markers 0xC4, 0xC8 and 0xCC lie among the frame markers but carry no size, so they are
    // stepped over by their length. That length counts its own two bytes, which makes 0 and 1
    // impossible; such a file has no size even with a good frame behind it.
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
    for (auto reader : {readPngSize, readJpegSize}) {
        const PixelSize size = reader(dir / "missing");
        EXPECT_EQ(size.width, 0u);
        EXPECT_EQ(size.height, 0u);
    }
}
