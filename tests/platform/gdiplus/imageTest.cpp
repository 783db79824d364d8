// Decoding, encoding and refusing pictures, with every picture made by the test.
#include "platform/gdiplus/bitmap.h"
#include "platform/sys/utf.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "support/pictureFixtures.h"
#include "support/tempDir.h"

using namespace zth::gdiplus;
using zth::test::TempDir;

namespace {

// Pixels that a premultiplied store would change: transparent white, faint and half-transparent
// colours, next to opaque ones.
const std::uint32_t kStraightPixels[] = {0xFF102030, 0x00FFFFFF, 0x01FF8040, 0x80123456, 0xFFFFFFFF, 0x7F00FF00};

std::unique_ptr<Bitmap> straightPixelBitmap() {
    // The table is read row by row, so (2, 1) picks index 1 * 3 + 2 = 5, which is 0x7F00FF00. The
    // 3 x 2 size and the factor 3 must match the table's six entries.
    return zth::test::makeBitmap(3, 2, [](int x, int y) { return kStraightPixels[y * 3 + x]; });
}

// An opaque picture of coloured 8 x 8 blocks, which JPEG keeps close to the original.
std::unique_ptr<Bitmap> blockBitmap(int width, int height) {
    return zth::test::makeBitmap(width, height, [](int x, int y) {
        // Stepping one block right or down adds one to the sum, so blocks that share an edge
        // differ in colour. At (20, 12) the sum is 2 + 1 = 3, which gives remainder 0 and the
        // first colour.
        const int block = (x / 8 + y / 8) % 3;
        return block == 0 ? 0xFFC03020u : block == 1 ? 0xFF20A040u : 0xFF3050D0u;
    });
}

// Deterministic noise, which JPEG compresses worse the higher the quality.
std::unique_ptr<Bitmap> noiseBitmap(int side) {
    // The fixed seed gives the same picture on each run. The lambda captures it by reference so
    // that the state moves on from one pixel to the next.
    std::uint32_t state = 12345;
    return zth::test::makeBitmap(side, side, [&state](int, int) {
        // Unsigned arithmetic wraps on overflow by definition, which this generator relies on.
        state = state * 1103515245u + 12345u;
        // The low 8 bits are shifted out because they repeat after short periods in a generator of
        // this kind. The next 24 bits become the colour and the alpha stays opaque.
        return 0xFF000000u | (state >> 8 & 0xFFFFFF);
    });
}

// Returns the largest difference found in any one of the four channels, alpha included, not their
// sum. For 0xFF102030 and 0xFF10282C the channels differ by 0, 0, 8 and 4, so the result is 8.
int channelDistance(std::uint32_t a, std::uint32_t b) {
    int worst = 0;
    for (int shift = 0; shift <= 24; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
    return worst;
}

// Two frames on a 2 x 2 screen: a full first frame, then a one-pixel frame at (1, 1) that leaves
// the rest of the first in place.
std::string twoFrameGif() {
    // Each frame gives left, top, width, height, delay and palette indices. GIF counts delays in
    // hundredths of a second, so 10 and 25 are read back as 100 and 250 milliseconds.
    return zth::test::gifBytes(2, 2, {{0, 0, 2, 2, 10, {0, 1, 2, 3}}, {1, 1, 1, 1, 25, {0}}});
}

}  // namespace

TEST(ImageCodec, PngKeepsEveryStraightPixelExactly) {
    auto bitmap = straightPixelBitmap();
    const std::string png = zth::test::encodedBytes(*bitmap, L"image/png");
    ASSERT_FALSE(png.empty());
    Bitmap decoded(png.data(), png.size());
    ASSERT_EQ(decoded.GetLastStatus(), Ok);
    EXPECT_EQ(decoded.GetWidth(), 3u);
    EXPECT_EQ(decoded.GetHeight(), 2u);
    // PNG stores straight alpha without loss, so the comparison allows no tolerance. A trip
    // through premultiplied pixels would turn 0x00FFFFFF into 0x00000000 and fail here.
    EXPECT_EQ(zth::test::pixelsOf(decoded), zth::test::pixelsOf(*bitmap));
}

TEST(ImageCodec, JpegRoundTripKeepsSizeAndColours) {
    auto bitmap = blockBitmap(32, 24);
    TempDir dir;
    const std::string path = dir / "blocks.jpg";
    ASSERT_EQ(bitmap->Save(path, zth::test::encoderFor(L"image/jpeg"), 95), Ok);
    Bitmap decoded(path);
    ASSERT_EQ(decoded.GetLastStatus(), Ok);
    ASSERT_EQ(decoded.GetWidth(), 32u);
    ASSERT_EQ(decoded.GetHeight(), 24u);
    // Block centres, away from the edges where JPEG blurs colours together.
    for (int y = 4; y < 24; y += 8) {
        // The samples fall at x = 4, 12, 20, 28 and y = 4, 12, 20, one for each of the 12 blocks.
        for (int x = 4; x < 32; x += 8) {
            Color original;
            Color read;
            bitmap->GetPixel(x, y, &original);
            decoded.GetPixel(x, y, &read);
            EXPECT_LE(channelDistance(original.GetValue(), read.GetValue()), 8) << x << "," << y;
        }
    }
}

TEST(ImageCodec, JpegFlattensTransparencyOntoWhite) {
    // Both halves are black and differ only in alpha. If the encoder dropped the alpha instead of
    // blending, both would come out black.
    auto bitmap = zth::test::makeBitmap(16, 16, [](int x, int) { return x < 8 ? 0x00000000u : 0x80000000u; });
    const std::string jpeg = zth::test::encodedBytes(*bitmap, L"image/jpeg", 100);
    Bitmap decoded(jpeg.data(), jpeg.size());
    ASSERT_EQ(decoded.GetLastStatus(), Ok);
    Color transparent;
    Color halfBlack;
    // Columns 2 and 13 keep clear of the border at x = 8, where lossy coding may mix the two
    // halves.
    decoded.GetPixel(2, 8, &transparent);
    decoded.GetPixel(13, 8, &halfBlack);
    EXPECT_LE(channelDistance(transparent.GetValue(), 0xFFFFFFFF), 3);
    // Alpha 0x80 is 128 of 255, so black over white leaves 255 - 128 = 127, or 0x7F, in each
    // colour channel. The small tolerance covers JPEG rounding.
    EXPECT_LE(channelDistance(halfBlack.GetValue(), 0xFF7F7F7F), 4);
}

TEST(ImageCodec, JpegQualityChangesTheFileSize) {
    auto bitmap = noiseBitmap(64);
    std::size_t previous = 0;
    // The qualities must stay in rising order, since each size is compared with the one before it.
    for (int quality : {0, 20, 50, 80, 100}) {
        const std::size_t size = zth::test::encodedBytes(*bitmap, L"image/jpeg", quality).size();
        // Starting from a previous size of 0 also makes the first round fail if encoding gives no
        // bytes.
        EXPECT_GT(size, previous) << "quality " << quality;
        previous = size;
    }
}

TEST(ImageCodec, SaveRefusesWhatItCannotWrite) {
    auto bitmap = straightPixelBitmap();
    TempDir dir;
    struct Case {
        const char* name;
        ClassId encoder;
        int quality;
        Status expected;
    };
    // A known format that cannot be written gives NotImplemented, while an id that belongs to no
    // encoder or a quality out of range gives InvalidParameter. Callers can tell the two apart.
    const Case cases[] = {
        {"gif", zth::test::encoderFor(L"image/gif"), kDefaultQuality, NotImplemented},
        {"bmp", zth::test::encoderFor(L"image/bmp"), kDefaultQuality, NotImplemented},
        {"unknown", ClassId{}, kDefaultQuality, InvalidParameter},
        {"quality above 100", zth::test::encoderFor(L"image/jpeg"), 101, InvalidParameter},
        {"quality below 0", zth::test::encoderFor(L"image/jpeg"), -2, InvalidParameter},
    };
    for (const Case& c : cases) {
        // Each case has its own file name, so a file left by one case cannot be mistaken for the
        // output of another.
        const std::string path = dir / c.name;
        EXPECT_EQ(bitmap->Save(path, c.encoder, c.quality), c.expected) << c.name;
        struct stat info {};
        // stat fails when the path does not exist, so this holds only if the refusal leaves not
        // even an empty file behind.
        EXPECT_NE(::stat(path.c_str(), &info), 0) << c.name << ": nothing may be written";
    }
    EXPECT_NE(bitmap->Save(dir / "missing/folder/x.png", zth::test::encoderFor(L"image/png")), Ok);
    // An image that failed to load has no pixels to write, so saving is refused even though the
    // target path and the encoder are valid.
    Image failed(dir / "absent.png");
    EXPECT_EQ(failed.Save(dir / "copy.png", zth::test::encoderFor(L"image/png")), InvalidParameter);
}

TEST(ImageCodec, SaveReplacesAnExistingFileWhole) {
    TempDir dir;
    // The old content is no picture and far longer than a PNG of six pixels, so a successful
    // decode shows that the new bytes took its place from the start.
    const std::string path = dir.write("picture.png", std::string(100000, 'x'));
    auto bitmap = straightPixelBitmap();
    ASSERT_EQ(bitmap->Save(path, zth::test::encoderFor(L"image/png")), Ok);
    Bitmap decoded(path);
    ASSERT_EQ(decoded.GetLastStatus(), Ok);
    EXPECT_EQ(zth::test::pixelsOf(decoded), zth::test::pixelsOf(*bitmap));
}

TEST(ImageCodec, WidePathsReachTheSameFile) {
    TempDir dir;
    auto bitmap = straightPixelBitmap();
    // The name holds characters outside ASCII, so the wide path must be converted rather than
    // narrowed character by character, both when saving and when loading.
    const std::wstring path = zth::sys::utf8ToWide(dir / "图片.png");
    ASSERT_EQ(bitmap->Save(path, zth::test::encoderFor(L"image/png")), Ok);
    Image decoded(path);
    EXPECT_EQ(decoded.GetLastStatus(), Ok);
    EXPECT_EQ(decoded.GetWidth(), 3u);
}

TEST(ImageCodec, ReadsBmpInBothRowOrders) {
    // The pixels are listed from the top row down, whatever order the file stores them in. The two
    // rows differ, so a picture read upside down would not match.
    const std::vector<std::uint32_t> pixels = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                               0xFF102030, 0xFFFFFFFF, 0xFF000000};
    for (bool topDown : {false, true}) {
        const std::string bmp = zth::test::bmpBytes(3, 2, pixels, topDown);
        Bitmap decoded(bmp.data(), bmp.size());
        ASSERT_EQ(decoded.GetLastStatus(), Ok) << "top-down " << topDown;
        EXPECT_EQ(zth::test::pixelsOf(decoded), pixels) << "top-down " << topDown;
    }
}

TEST(ImageCodec, FileAndMemoryDecodeAlike) {
    TempDir dir;
    const std::string gif = twoFrameGif();
    const std::string path = dir.write("anim.gif", gif);
    Bitmap fromFile(path);
    Bitmap fromMemory(gif.data(), gif.size());
    ASSERT_EQ(fromFile.GetLastStatus(), Ok);
    ASSERT_EQ(fromMemory.GetLastStatus(), Ok);
    // Without a selected frame this compares the first frame of each; the frame count below covers
    // the rest of the animation.
    EXPECT_EQ(zth::test::pixelsOf(fromFile), zth::test::pixelsOf(fromMemory));
    EXPECT_EQ(fromFile.GetFrameCount(), fromMemory.GetFrameCount());
}

TEST(GifFrames, ReportsCountDelaysAndEachFramesPixels) {
    const std::string gif = twoFrameGif();
    Bitmap image(gif.data(), gif.size());
    ASSERT_EQ(image.GetLastStatus(), Ok);
    EXPECT_EQ(image.GetFrameCount(), 2u);
    EXPECT_TRUE(image.HasFrameDelay());
    EXPECT_EQ(image.GetFrameDelays(), (std::vector<int>{100, 250}));

    const auto& palette = zth::test::kGifPalette;
    const std::vector<std::uint32_t> first = {palette[0], palette[1], palette[2], palette[3]};
    // The second frame paints palette index 0 at (1, 1), which is position 3. The other three
    // pixels must carry over from the first frame.
    const std::vector<std::uint32_t> second = {palette[0], palette[1], palette[2], palette[0]};
    EXPECT_EQ(zth::test::pixelsOf(image), first);
    ASSERT_EQ(image.SelectActiveFrame(1), Ok);
    EXPECT_EQ(zth::test::pixelsOf(image), second);
    // Going back must give the first frame as it was, without the pixel that the second one
    // painted over it.
    ASSERT_EQ(image.SelectActiveFrame(0), Ok);
    EXPECT_EQ(zth::test::pixelsOf(image), first);
    // Valid indices run from 0 to the count minus one, so 2 is the first one out of range.
    EXPECT_EQ(image.SelectActiveFrame(2), InvalidParameter);
}

TEST(GifFrames, CountsLongAnimationsAndReachesTheLastFrame) {
    std::vector<zth::test::GifFrame> frames;
    for (int i = 0; i < 150; ++i)
        frames.push_back({0, 0, 1, 1, 2, {static_cast<std::uint8_t>(i % 4)}});
    const std::string gif = zth::test::gifBytes(1, 1, frames);
    Bitmap image(gif.data(), gif.size());
    ASSERT_EQ(image.GetLastStatus(), Ok);
    EXPECT_EQ(image.GetFrameCount(), 150u);
    // Two jumps forward and one far back show that frames can be reached in any order. The
    // expected palette entries are 99 % 4 = 3, 149 % 4 = 1 and 3 % 4 = 3.
    for (unsigned index : {99u, 149u, 3u}) {
        ASSERT_EQ(image.SelectActiveFrame(index), Ok);
        Color color;
        image.GetPixel(0, 0, &color);
        EXPECT_EQ(color.GetValue(), zth::test::kGifPalette[index % 4]) << "frame " << index;
    }
}

TEST(GifFrames, SavesTheActiveFrame) {
    const std::string gif = twoFrameGif();
    Bitmap image(gif.data(), gif.size());
    ASSERT_EQ(image.SelectActiveFrame(1), Ok);
    const std::string png = zth::test::encodedBytes(image, L"image/png");
    Bitmap saved(png.data(), png.size());
    // The image still has frame 1 selected, so the saved pixels must match the composed second
    // frame, not the first one or the small patch alone.
    EXPECT_EQ(zth::test::pixelsOf(saved), zth::test::pixelsOf(image));
}

TEST(GifFrames, StillPicturesHaveOneFrameAndNoDelay) {
    auto bitmap = straightPixelBitmap();
    const std::string png = zth::test::encodedBytes(*bitmap, L"image/png");
    Image image(png.data(), png.size());
    EXPECT_EQ(image.GetFrameCount(), 1u);
    EXPECT_FALSE(image.HasFrameDelay());
    // A still picture gives an empty list rather than a single zero delay.
    EXPECT_TRUE(image.GetFrameDelays().empty());
    EXPECT_EQ(image.SelectActiveFrame(0), Ok);
    EXPECT_EQ(image.SelectActiveFrame(1), InvalidParameter);
}

// Pictures that must be refused with an error, never decoded in part and never a crash.
TEST(ImageRefusal, RefusesBadOversizedAndCutOffPictures) {
    auto bitmap = blockBitmap(32, 32);
    const std::string png = zth::test::encodedBytes(*bitmap, L"image/png");
    const std::string jpeg = zth::test::encodedBytes(*bitmap, L"image/jpeg", 90);
    const std::string gif = twoFrameGif();
    const std::string bmp = zth::test::bmpBytes(3, 2, std::vector<std::uint32_t>(6, 0xFF808080), false);
    // XOR with a nonzero value is sure to change each of the 16 bytes, whatever they held, while
    // the length and the header stay intact.
    std::string corruptPng = png;
    for (std::size_t i = corruptPng.size() / 2; i < corruptPng.size() / 2 + 16; ++i)
        corruptPng[i] = static_cast<char>(corruptPng[i] ^ 0x5A);

    struct Case {
        const char* name;
        std::string bytes;
        Status expected;
    };
    // The header-only pictures hold no pixel data, so ValueOverflow shows that the size is judged
    // before the missing data is noticed; at 100 x 100 the same kind of JPEG is merely unreadable.
    // The 40000 x 1 picture has few pixels, so its width alone rules it out. The PNG end chunk
    // takes 12 bytes and the JPEG end mark 2, so those two cuts leave all the picture data in
    // place.
    const Case cases[] = {
        {"zero bytes", "", UnknownImageFormat},
        {"text", "this is not a picture", UnknownImageFormat},
        {"svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>", UnknownImageFormat},
        {"png cut in half", png.substr(0, png.size() / 2), UnknownImageFormat},
        {"png without its end chunk", png.substr(0, png.size() - 12), UnknownImageFormat},
        {"png with damaged data", corruptPng, UnknownImageFormat},
        {"jpeg cut short", jpeg.substr(0, jpeg.size() * 2 / 3), UnknownImageFormat},
        {"jpeg without its end mark", jpeg.substr(0, jpeg.size() - 2), UnknownImageFormat},
        {"jpeg header only", zth::test::jpegHeaderOnly(100, 100), UnknownImageFormat},
        {"gif cut inside a frame", gif.substr(0, gif.size() - 6), UnknownImageFormat},
        {"bmp cut in its pixels", bmp.substr(0, bmp.size() - 4), UnknownImageFormat},
        {"png of zero width", zth::test::pngHeaderOnly(0, 10), UnknownImageFormat},
        {"png 60000 x 60000", zth::test::pngHeaderOnly(60000, 60000), ValueOverflow},
        {"png 40000 x 1", zth::test::pngHeaderOnly(40000, 1), ValueOverflow},
        {"png 9000 x 9000", zth::test::pngHeaderOnly(9000, 9000), ValueOverflow},
        {"jpeg 60000 x 60000", zth::test::jpegHeaderOnly(60000, 60000), ValueOverflow},
        {"bmp 60000 x 60000", zth::test::bmpHeaderOnly(60000, 60000), ValueOverflow},
        {"bmp 60000 x -60000", zth::test::bmpHeaderOnly(60000, -60000), ValueOverflow},
        {"gif screen 60000 x 60000", zth::test::gifBytes(60000, 60000, {{0, 0, 1, 1, 0, {0}}}), ValueOverflow},
        // A frame placed past the screen's right edge and cleared after showing: the codec would
        // clear it with a negative length.
        {"gif frame starting outside the screen",
         zth::test::gifBytes(2, 2, {{0, 0, 2, 2, 10, {0, 1, 2, 3}}, {35209, 0, 2, 2, 1, {1, 1, 1, 1}, 2},
                                    {0, 0, 2, 2, 10, {0, 1, 2, 3}}}),
         UnknownImageFormat},
        {"gif frame 60000 x 60000", zth::test::gifBytes(1, 1, {{0, 0, 60000, 60000, 0, {0}}}), ValueOverflow},
    };
    TempDir dir;
    for (const Case& c : cases) {
        Image fromMemory(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(fromMemory.GetLastStatus(), c.expected) << c.name;
        // A refused picture reports no size and no frames, so nothing of a size read from its
        // header may show through.
        EXPECT_EQ(fromMemory.GetWidth(), 0u) << c.name;
        EXPECT_EQ(fromMemory.GetHeight(), 0u) << c.name;
        EXPECT_EQ(fromMemory.GetFrameCount(), 0u) << c.name;
        // The case name serves as the file name and has no extension, so the format has to be told
        // from the contents, with the same result as from memory.
        Image fromFile(dir.write(c.name, c.bytes));
        EXPECT_EQ(fromFile.GetLastStatus(), c.expected) << c.name << " (file)";
    }
}

TEST(ImageRefusal, RefusesPathsThatNameNoPicture) {
    TempDir dir;
    // Writing a file inside it creates the folder that the directory cases below refer to.
    dir.write("folder/inside.txt", "x");
    ::mkfifo((dir / "pipe").c_str(), 0600);
    struct Case {
        const char* name;
        std::string path;
    };
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
    // loader that opened it like a plain file would hang the test.
    const Case cases[] = {
        {"missing file", dir / "absent.png"},
        {"directory", dir / "folder"},
        {"directory with slash", dir / "folder/"},
        {"named pipe", dir / "pipe"},
        {"empty path", ""},
    };
    for (const Case& c : cases) {
        Bitmap image(c.path);
        EXPECT_EQ(image.GetLastStatus(), FileNotFound) << c.name;
        EXPECT_EQ(image.GetWidth(), 0u) << c.name;
        Color color;
        // Reading a pixel from a failed bitmap must return an error, even at (0, 0), because there
        // are no pixels behind it.
        EXPECT_EQ(image.GetPixel(0, 0, &color), InvalidParameter) << c.name;
    }
    // A null pointer with a length is a wrong argument, unlike the zero-byte picture above, which
    // counts as an unknown format.
    EXPECT_EQ(Image(nullptr, 10).GetLastStatus(), InvalidParameter);
}
