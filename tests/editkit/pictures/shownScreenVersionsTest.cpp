// An example phone screen of the skin drawn on a preview canvas: from the smallest of its shown
// versions that the canvas draws at its own size or shrinks by area averaging, so that only that
// many pixels are decoded; from the picture itself otherwise and in the render a capture reads.
#include "editkit/pictures/shownScreenVersions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "editkit/canvas/canvasFixtures.h"
#include "editkit/canvas/drawPreview.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/utf.h"
#include "platform/win/gdi.h"
#include "support/tempDir.h"

namespace {

using namespace zth::test::canvas;
using zth::gdiplus::ARGB;
using zth::gdiplus::Bitmap;

// The picture and its versions for scales 1 and 2, told apart by their colour.
constexpr ARGB kSourceColour[] = {kGreen, kBlue, kRed};
constexpr const char* kScreen = "CN/screen_9.png";

void writeScreen(const std::string& program) {
    writeSolidPng(program + kScreenPictureFolder + kScreen, 1080, 2160, kSourceColour[0]);
    for (int index = 0; index < 2; ++index) {
        const int scale = kShownScreenScales[index];
        const zth::sys::PixelSize size = ShownScreenSize(1080, 2160, scale);
        writeSolidPng(program + ShownScreenFolder(scale) + kScreen, static_cast<int>(size.width),
                      static_cast<int>(size.height), kSourceColour[index + 1]);
    }
}

TEST(ShownScreenVersions, AScreenIsDrawnFromTheSmallestVersionAsSharpAsItselfAndCapturedWhole) {
    zth::test::TempDir folder;
    const zth::test::ScopedProgramFolder programFolder(folder.path());
    writeScreen(folder.path());
    const std::wstring screen = zth::sys::utf8ToWide(folder / (std::string(kScreenPictureFolder) + kScreen));
    struct Case {
        int width;
        int height;
        int scale;
        bool versions;
        // The file drawn: 0 the picture, 1 and 2 its versions for scales 1 and 2.
        int source;
    };
    const Case cases[] = {
        {252, 506, 1, true, 1},   // the preview's size: the version for scale 1 as it is
        {126, 253, 1, true, 1},   // shrunk by half from it
        {200, 400, 1, true, 2},   // shrunk by area from the version for scale 2 only
        {252, 506, 2, true, 2},   // the preview at scale 2
        {126, 253, 2, true, 1},   // the version for scale 1 as it is: the smallest that serves
        {300, 600, 1, true, 0},   // larger than the version for scale 1, not half the other
        {540, 1080, 1, true, 0},  // larger than either
        {252, 506, 1, false, 0},  // no versions on disk
    };
    for (const Case& c : cases) {
        if (!c.versions)
            for (const int scale : kShownScreenScales)
                std::filesystem::remove_all(folder / ShownScreenFolder(scale));
        const std::string what = std::to_string(c.width) + " x " + std::to_string(c.height) + " at scale " +
                                 std::to_string(c.scale) + (c.versions ? "" : ", no versions");
        auto& cache = zth::gdiplus::PictureCache::instance();
        cache.clear();
        CDrawPreview canvas(1080, 2160, false);
        canvas.addFixedPicture("screen", RECT{0, 0, 1080, 2160}, screen);
        const int pixelsWide = c.width * c.scale;
        const int pixelsHigh = c.height * c.scale;
        const HDC dc = zth::win::CreateCompatibleDC(nullptr);
        const HBITMAP bitmap = zth::win::CreateCompatibleBitmap(dc, pixelsWide, pixelsHigh);
        zth::win::SelectObject(dc, bitmap);
        cairo_surface_set_device_scale(zth::win::GetBitmapSurface(bitmap), c.scale, c.scale);
        const std::uint64_t before = cache.decodedPixels();
        canvas.paintBuffer(dc, {0, 0, c.width, c.height});
        // Only the file drawn from is decoded.
        const zth::sys::PixelSize source = c.source == 0
                                               ? zth::sys::PixelSize{1080, 2160}
                                               : ShownScreenSize(1080, 2160, kShownScreenScales[c.source - 1]);
        EXPECT_EQ(cache.decodedPixels() - before, std::uint64_t{source.width} * source.height) << what;
        cairo_surface_set_device_scale(zth::win::GetBitmapSurface(bitmap), 1, 1);
        const Bitmap shown(zth::win::GetBitmapSurface(bitmap));
        EXPECT_EQ(pixelOf(shown, pixelsWide / 2, pixelsHigh / 2), kSourceColour[c.source]) << what;
        // The capture renders the picture itself at the design size.
        const std::string capture = folder / "capture.jpg";
        ASSERT_TRUE(canvas.captureToJpeg(zth::sys::utf8ToWide(capture), 95)) << what;
        const Bitmap captured(capture);
        ASSERT_EQ(captured.GetWidth(), 1080u) << what;
        const ARGB middle = pixelOf(captured, 540, 1080);
        EXPECT_TRUE((middle >> 8 & 0xFF) > 200 && (middle >> 16 & 0xFF) < 50 && (middle & 0xFF) < 50)
            << what << ": the capture shows " << std::hex << middle;
        zth::win::DeleteDC(dc);
        zth::win::DeleteObject(bitmap);
    }
}

// Only the skin's pictures of a phone screen's size have versions: a theme's picture, or a skin
// picture of another size, is drawn from itself even where a file lies at a version's path.
TEST(ShownScreenVersions, OnlyTheSkinsPhoneScreensHaveVersions) {
    zth::test::TempDir folder;
    const zth::test::ScopedProgramFolder programFolder(folder.path());
    writeScreen(folder.path());
    const std::string program = folder.path();
    const std::string square = program + kScreenPictureFolder + "CN/square.png";
    writeSolidPng(square, 1080, 1080, kGreen);
    writeSolidPng(program + ShownScreenFolder(1) + "CN/square.png", 252, 252, kBlue);
    const std::string theme = program + "res/Ocean/CN/screen_9.png";
    writeSolidPng(theme, 1080, 2160, kGreen);
    struct Case {
        std::string file;
        zth::sys::PixelSize size;
        std::string expected;
    };
    const Case cases[] = {
        {program + kScreenPictureFolder + kScreen, {1080, 2160}, program + ShownScreenFolder(1) + kScreen},
        {square, {1080, 1080}, square},
        {theme, {1080, 2160}, theme},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownScreenVersion(c.file, c.size, 252, 506), c.expected) << c.file;
}

}  // namespace
