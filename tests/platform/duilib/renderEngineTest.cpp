// Drawing: image strings and where their files are found, pictures with source parts and 9-grid
// corners, the picture cache following changes on disk, colour fills, and text with its styles
// (CJK included).
#include "platform/duilib/renderEngine.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <functional>

#include "platform/duilib/paintManagerUI.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/imageEncoders.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/win/gdi.h"
#include "support/controlFixture.h"
#include "support/duiFixture.h"
#include "support/tempDir.h"

namespace zth::duilib::test {
namespace {

using ARGB = std::uint32_t;

// Writes a PNG whose pixels the function gives.
void writePng(const std::string& path, int width, int height, const std::function<ARGB(int, int)>& pixel) {
    gdiplus::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.SetPixel(x, y, gdiplus::Color(pixel(x, y)));
    // A failed save ends only this helper, since ASSERT_EQ returns from the function it stands in.
    // The calling test runs on without its picture and fails again at its first draw.
    ASSERT_EQ(bitmap.Save(path, gdiplus::makeEncoderClassId(5)), gdiplus::Ok) << path;
}

// Sets the process-wide resource path for one test. The destructor puts back an empty path, not
// the one set before, so guards cannot be nested. Declare the guard before the draws that look for
// files by relative name, and let it live as long as they do.
struct ResourcePathGuard {
    explicit ResourcePathGuard(const std::string& path) { CPaintManagerUI::SetResourcePath(sys::utf8ToWide(path).c_str()); }
    ~ResourcePathGuard() { CPaintManagerUI::SetResourcePath(L""); }
};

// A memory drawing surface with a device context on it, cleared to opaque white.
class Canvas {
public:
    // The context comes first because the bitmap is made from it, and the bitmap must be selected
    // before the fill, as drawing goes to the selected bitmap. White matters beyond looks: ink()
    // counts whatever is not opaque white as drawn.
    Canvas(int width, int height) : _dc(win::CreateCompatibleDC(nullptr)) {
        _bitmap = win::CreateCompatibleBitmap(_dc, width, height);
        _previous = win::SelectObject(_dc, _bitmap);
        CRenderEngine::DrawColor(_dc, RECT{0, 0, width, height}, 0xFFFFFFFF);
    }
    ~Canvas() {
        // The earlier bitmap goes back in before the delete, because GDI's rule is that a bitmap
        // must not be deleted while a device context has it selected. The context goes last.
        win::SelectObject(_dc, _previous);
        win::DeleteObject(_bitmap);
        win::DeleteDC(_dc);
    }
    HDC dc() const { return _dc; }
    ARGB pixel(int x, int y) const {
        cairo_surface_t* surface = win::GetBitmapSurface(_bitmap);
        // Cairo asks for a flush before its pixel memory is read directly; drawing still pending
        // might otherwise be missing from the data.
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // The stride is in bytes, so the row offset is added to the byte pointer before the cast,
        // and x then counts whole 32-bit pixels. With a stride of 240, pixel (5, 2) lies at byte 2
        // * 240 + 5 * 4 = 500. Coordinates are not checked against the surface's size.
        return reinterpret_cast<const ARGB*>(data + y * cairo_image_surface_get_stride(surface))[x];
    }
    // The smallest rectangle holding every pixel that is not white.
    RECT ink() const {
        cairo_surface_t* surface = win::GetBitmapSurface(_bitmap);
        const int width = cairo_image_surface_get_width(surface);
        const int height = cairo_image_surface_get_height(surface);
        // Starts inside out, so that the first drawn pixel sets all four sides. A lone pixel at
        // (3, 4) gives {3, 4, 4, 5}, right and bottom being exclusive. A blank canvas returns the
        // box as it starts, with left greater than right, which callers can test for.
        RECT box{width, height, 0, 0};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (pixel(x, y) != 0xFFFFFFFF)
                    box = RECT{std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                               std::max<LONG>(box.bottom, y + 1)};
        return box;
    }

private:
    HDC _dc;
    HBITMAP _bitmap = nullptr;
    win::HGDIOBJ _previous = nullptr;
};

// Turns a colour into eight hex digits, so that a failed comparison prints alpha, red, green and
// blue instead of a decimal number.
std::string hex(ARGB value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", value);
    return text;
}

TEST(RenderEngineTest, ImageStringsGiveFileAndParts) {
    struct Case {
        const wchar_t* text;
        bool valid;
        const wchar_t* file;
        RECT source;
        RECT dest;
        RECT corner;
        DWORD mask;
        int fade;
        bool hole;
    };
    // A bare string is a file name with its outer blanks trimmed and its inner ones kept. The
    // parser leaves doubled separators as they are; ResolveImagePath deals with those. A string
    // without a file is invalid, yet the parts it does give are still filled in, as the source of
    // the fifth case shows.
    const Case cases[] = {
        {L"png/a.png", true, L"png/a.png", {}, {}, {}, 0, 255, false},
        {L"  png/a b.png ", true, L"png/a b.png", {}, {}, {}, 0, 255, false},
        {L"file='png// gb.png' source='0, 0, 17, 17'", true, L"png// gb.png", {0, 0, 17, 17}, {}, {}, 0, 255, false},
        {L"file=\"x.png\" dest='1,2,3,4' corner='0, 10, 4, 10' mask='#FFFF00FF' fade='128' hole='true'", true,
         L"x.png", {}, {1, 2, 3, 4}, {0, 10, 4, 10}, 0xFFFF00FF, 128, true},
        {L"source='0,0,1,1'", false, L"", {0, 0, 1, 1}, {}, {}, 0, 255, false},
        {L"", false, L"", {}, {}, {}, 0, 255, false},
    };
    for (const Case& c : cases) {
        // A new TDrawInfo for each case, so that the expected 0 mask, 255 fade and empty
        // rectangles are its own defaults and not left over from the case before.
        TDrawInfo info;
        EXPECT_EQ(CRenderEngine::ParseImageString(c.text, info), c.valid) << narrow(c.text);
        EXPECT_EQ(info.sImageName, c.file) << narrow(c.text);
        EXPECT_EQ(info.rcSource, c.source) << narrow(c.text);
        EXPECT_EQ(info.rcDest, c.dest) << narrow(c.text);
        EXPECT_EQ(info.rcCorner, c.corner) << narrow(c.text);
        EXPECT_EQ(info.dwMask, c.mask) << narrow(c.text);
        EXPECT_EQ(info.uFade, c.fade) << narrow(c.text);
        EXPECT_EQ(info.bHole, c.hole) << narrow(c.text);
    }
}

TEST(RenderEngineTest, ImageFilesAreFoundWhateverTheSeparators) {
    zth::test::TempDir skin;
    // The contents are no picture at all: resolving a path depends on the file being there, not on
    // its being decodable.
    skin.write("png/gb.png", "x");
    skin.write("png/ lead.png", "x");
    ResourcePathGuard guard(skin.path());
    // Joined without a separator, so this relies on skin.path() ending in one.
    const std::wstring expected = sys::utf8ToWide(skin.path()) + L"png/gb.png";
    // The last two have a blank beside the separator. No file has such a name here, so the blank
    // is dropped to reach png/gb.png; the check on " lead.png" below is the opposite case, where
    // the name with the blank exists and wins.
    const std::wstring relativeCases[] = {L"png/gb.png", L"png\\gb.png", L"png\\\\gb.png", L"png//gb.png",
                                          L"png// gb.png", L"png /gb.png"};
    for (const std::wstring& file : relativeCases)
        EXPECT_EQ(CRenderEngine::ResolveImagePath(file.c_str()).str(), expected) << narrow(file);
    EXPECT_EQ(CRenderEngine::ResolveImagePath(expected.c_str()).str(), expected);
    // An absolute path has its separators tidied too, not just a relative one.
    EXPECT_EQ(CRenderEngine::ResolveImagePath((sys::utf8ToWide(skin.path()) + L"png\\\\gb.png").c_str()).str(),
              expected);
    // A blank that is part of an existing name stays.
    EXPECT_EQ(CRenderEngine::ResolveImagePath(L"png/ lead.png").str(),
              sys::utf8ToWide(skin.path()) + L"png/ lead.png");
}

using RenderEngineDrawTest = DuiTest;

// A 30 x 30 picture: red corners of 10 pixels, green edges, a blue middle.
ARGB gridPixel(int x, int y) {
    // An edge in both directions makes a corner: (5, 5) is red, (15, 5) is an edge in y alone and
    // so green, and (15, 15) is an edge in neither and so blue. The colour of a probe thus tells
    // which of the nine parts was drawn there.
    const bool edgeX = x < 10 || x >= 20;
    const bool edgeY = y < 10 || y >= 20;
    if (edgeX && edgeY)
        return 0xFFFF0000;
    return edgeX || edgeY ? 0xFF00FF00 : 0xFF0000FF;
}

TEST_F(RenderEngineDrawTest, PicturesAreDrawnStretchedByPartOrInNineParts) {
    zth::test::TempDir skin;
    writePng(skin / "grid.png", 30, 30, gridPixel);
    ResourcePathGuard guard(skin.path());
    struct Probe {
        int x;
        int y;
        ARGB color;
    };
    struct Case {
        const wchar_t* image;
        std::vector<Probe> probes;
    };
    // The probe at (15, 15) tells plain stretching from the 9-grid. Stretched by two it falls on
    // source pixel 7, still in the red corner; with corners kept at 10 pixels it is already in the
    // blue middle. With the destination 30,30,60,60 the picture keeps its size, so (45, 45) shows
    // source pixel (15, 15).
    const Case cases[] = {
        // Stretched to 60 x 60: a corner grows to 20 pixels.
        {L"grid.png", {{5, 5, 0xFFFF0000}, {15, 15, 0xFFFF0000}, {30, 30, 0xFF0000FF}, {55, 55, 0xFFFF0000}}},
        // 9-grid: corners stay 10 pixels, edges and middle stretch.
        {L"file='grid.png' corner='10,10,10,10'",
         {{5, 5, 0xFFFF0000}, {15, 5, 0xFF00FF00}, {45, 5, 0xFF00FF00}, {15, 15, 0xFF0000FF}, {45, 45, 0xFF0000FF},
          {55, 55, 0xFFFF0000}, {5, 30, 0xFF00FF00}}},
        // The middle part alone over everything.
        {L"file='grid.png' source='10, 10, 20, 20'", {{1, 1, 0xFF0000FF}, {58, 58, 0xFF0000FF}}},
        // A destination inside the control; the rest stays white.
        {L"file='grid.png' dest='30,30,60,60'", {{29, 29, 0xFFFFFFFF}, {31, 31, 0xFFFF0000}, {45, 45, 0xFF0000FF}}},
        // A hole leaves the middle as it was.
        {L"file='grid.png' corner='10,10,10,10' hole='true'", {{30, 30, 0xFFFFFFFF}, {5, 5, 0xFFFF0000}}},
        // The mask colour becomes transparent.
        {L"file='grid.png' mask='#FF0000FF'", {{30, 30, 0xFFFFFFFF}, {5, 5, 0xFFFF0000}}},
    };
    for (const Case& c : cases) {
        // A new white canvas for each case, as the hole and mask cases expect to see white where
        // nothing was drawn.
        Canvas canvas(60, 60);
        const RECT item{0, 0, 60, 60};
        ASSERT_TRUE(CRenderEngine::DrawImageString(canvas.dc(), nullptr, item, item, c.image)) << narrow(c.image);
        for (const Probe& p : c.probes)
            EXPECT_EQ(hex(canvas.pixel(p.x, p.y)), hex(p.color)) << narrow(c.image) << " at " << p.x << "," << p.y;
    }
    Canvas canvas(60, 60);
    // A file that cannot be found is reported by the return value. The same canvas then serves the
    // clipping check below, which needs it still white.
    EXPECT_FALSE(CRenderEngine::DrawImageString(canvas.dc(), nullptr, RECT{0, 0, 60, 60}, RECT{0, 0, 60, 60},
                                                L"missing.png"));
    // Only the paint area is touched.
    ASSERT_TRUE(CRenderEngine::DrawImageString(canvas.dc(), nullptr, RECT{0, 0, 60, 60}, RECT{0, 0, 30, 60},
                                               L"grid.png"));
    // The item reaches to x = 60 but the paint area ends at x = 30, so without clipping the
    // picture would cover this pixel.
    EXPECT_EQ(hex(canvas.pixel(40, 30)), hex(0xFFFFFFFF));
}

TEST_F(RenderEngineDrawTest, ADeclaredPictureIsDrawnByNameWithItsAttributesUnderTheStringsOwn) {
    zth::test::TempDir skin;
    writePng(skin / "grid.png", 30, 30, gridPixel);
    ResourcePathGuard guard(skin.path());
    CPaintManagerUI manager;
    // The declared source is the blue middle, while the picture's own top left corner is red. The
    // pixel at (2, 2) therefore shows which source rectangle was used.
    manager.AddImageString(L"gridbk", L"file='grid.png' source='10,10,20,20' ");
    struct Case {
        const wchar_t* image;
        ARGB corner;
    };
    const Case cases[] = {
        // The declared middle part alone.
        {L"gridbk", 0xFF0000FF},
        {L"file='gridbk'", 0xFF0000FF},
        // The string's own source wins over the declared one.
        {L"file='gridbk' source='0,0,10,10'", 0xFFFF0000},
        // A plain file is drawn as before.
        {L"grid.png", 0xFFFF0000},
    };
    for (const Case& c : cases) {
        Canvas canvas(60, 60);
        const RECT item{0, 0, 60, 60};
        ASSERT_TRUE(CRenderEngine::DrawImageString(canvas.dc(), &manager, item, item, c.image)) << narrow(c.image);
        EXPECT_EQ(hex(canvas.pixel(2, 2)), hex(c.corner)) << narrow(c.image);
    }
    // Another window does not know the name.
    CPaintManagerUI other;
    Canvas canvas(60, 60);
    // Declared names belong to the manager they were added to. To this one "gridbk" is just a file
    // name, and the skin has no such file.
    EXPECT_FALSE(CRenderEngine::DrawImageString(canvas.dc(), &other, RECT{0, 0, 60, 60}, RECT{0, 0, 60, 60}, L"gridbk"));
}

TEST_F(RenderEngineDrawTest, APictureReplacedOnDiskShowsAtTheNextDraw) {
    zth::test::TempDir skin;
    const std::string path = skin / "icon.png";
    writePng(path, 8, 8, [](int, int) { return 0xFFFF0000; });
    ResourcePathGuard guard(skin.path());
    HostWindow window;
    ASSERT_NE(open(window, new CControlUI, 10, 10), nullptr);
    const RECT item{0, 0, 8, 8};
    // Draws on a new canvas each time, so a draw that failed would show white and not the colour
    // of the draw before.
    const auto drawn = [&] {
        Canvas canvas(8, 8);
        CRenderEngine::DrawImageString(canvas.dc(), &window.manager(), item, item, L"icon.png");
        return hex(canvas.pixel(4, 4));
    };
    EXPECT_EQ(drawn(), hex(0xFFFF0000));
    // Same size and name, new contents and time.
    writePng(path, 8, 8, [](int, int) { return 0xFF0000FF; });
    struct stat info {};
    ::stat(path.c_str(), &info);
    // Name and size are the same as before, so the modification time has to tell the files apart.
    // Both writes may fall within one tick of the file system's clock; two seconds are added to
    // make the times differ for certain. The access time is passed back unchanged because
    // utimensat sets both.
    const timespec later[2] = {info.st_atim, {info.st_mtim.tv_sec + 2, info.st_mtim.tv_nsec}};
    ::utimensat(AT_FDCWD, path.c_str(), later, 0);
    // The picture cache looks at a file again once its recheck time has passed.
    backend->clock().advance(gdiplus::PictureCache::kRecheckMs);
    EXPECT_EQ(drawn(), hex(0xFF0000FF));
    std::remove(path.c_str());
    // Without this step the cache need not look at the file yet, and could still draw the picture
    // it holds.
    backend->clock().advance(gdiplus::PictureCache::kRecheckMs);
    Canvas canvas(8, 8);
    EXPECT_FALSE(CRenderEngine::DrawImageString(canvas.dc(), &window.manager(), item, item, L"icon.png"));
}

// A control's picture keeps only the surface it draws: one decode for each mask, none when drawn
// again, and no whole picture kept beside it (its straight pixels would double what it holds).
TEST_F(RenderEngineDrawTest, AControlPictureIsDecodedOnceAndKeepsNoWholePictureBesideItsSurface) {
    zth::test::TempDir skin;
    const std::string path = skin / "icon.png";
    // The left half is the opaque mask colour, the right half green at alpha 0x80, so one picture
    // checks both the mask and the blending.
    writePng(path, 8, 8, [](int x, int) { return x < 4 ? 0xFFFF00FF : 0x8000FF00; });
    ResourcePathGuard guard(skin.path());
    const RECT item{0, 0, 8, 8};
    gdiplus::PictureCache& cache = gdiplus::PictureCache::instance();
    // The cache is shared by the whole process and may have decoded for other tests, so only the
    // difference from this count means anything.
    const std::uint64_t before = cache.decodeCount();
    Canvas plain(8, 8);
    ASSERT_TRUE(CRenderEngine::DrawImageString(plain.dc(), nullptr, item, item, L"icon.png"));
    ASSERT_TRUE(CRenderEngine::DrawImageString(plain.dc(), nullptr, item, item, L"icon.png"));
    Canvas masked(8, 8);
    ASSERT_TRUE(CRenderEngine::DrawImageString(masked.dc(), nullptr, item, item, L"file='icon.png' mask='#FFFF00FF'"));
    // One decode for the plain picture, none for its second draw, and one for the masked picture,
    // whose pixels differ and so need a surface of their own.
    EXPECT_EQ(cache.decodeCount() - before, 2u);
    for (const gdiplus::PictureCache::KeptPicture& kept : cache.keptPictures())
        EXPECT_NE(kept.path, path);
    EXPECT_EQ(hex(plain.pixel(1, 1)), hex(0xFFFF00FF));
    EXPECT_EQ(hex(masked.pixel(1, 1)), hex(0xFFFFFFFF)) << "the mask colour is transparent over white";
    // Alpha 128 over white leaves 255 - 128 = 127, or 0x7F, in red and blue; green gets 128 + 127
    // = 255.
    EXPECT_EQ(hex(masked.pixel(6, 1)), hex(0xFF7FFF7F)) << "half green over white";
    // The cache outlives the test, so the test ends by taking its own path out of it.
    cache.remove(path);
}

// A whole picture shown smaller than it is comes from a copy at the size shown, made without
// keeping the picture; the copy follows the file when it changes on disk.
TEST_F(RenderEngineDrawTest, APictureShownSmallerIsDrawnFromACopyAtThatSizeThatFollowsTheFile) {
    zth::test::TempDir skin;
    const std::string path = skin / "screen.png";
    // The inner function captures the two colours by value because it is used after the outer
    // call, and its parameters, are gone.
    const auto halves = [](ARGB left, ARGB right) { return [=](int x, int) { return x < 40 ? left : right; }; };
    writePng(path, 80, 40, halves(0xFFFF0000, 0xFF0000FF));
    ResourcePathGuard guard(skin.path());
    HostWindow window;
    ASSERT_NE(open(window, new CControlUI, 10, 10), nullptr);
    // A quarter of the picture's 80 x 40. The probes at x = 2 and x = 17 come from around source
    // columns 8 and 68, far enough from the border at column 40 that scaling does not mix the two
    // colours.
    const RECT item{0, 0, 20, 10};
    const auto drawn = [&] {
        Canvas canvas(20, 10);
        CRenderEngine::DrawImageString(canvas.dc(), &window.manager(), item, item, L"screen.png");
        return hex(canvas.pixel(2, 5)) + ' ' + hex(canvas.pixel(17, 5));
    };
    gdiplus::PictureCache& cache = gdiplus::PictureCache::instance();
    EXPECT_EQ(drawn(), hex(0xFFFF0000) + ' ' + hex(0xFF0000FF));
    for (const gdiplus::PictureCache::KeptPicture& kept : cache.keptPictures())
        EXPECT_NE(kept.path, path) << "neither the whole picture nor a copy besides the control's is kept";
    // Taken after the first draw, so the next one must add nothing: it has to come from the copy
    // already made.
    const std::uint64_t before = cache.decodeCount();
    EXPECT_EQ(drawn(), hex(0xFFFF0000) + ' ' + hex(0xFF0000FF));
    EXPECT_EQ(cache.decodeCount(), before);

    // Both halves change colour, left from red to green and right from blue to red, so an old copy
    // would fail at either probe.
    writePng(path, 80, 40, halves(0xFF00FF00, 0xFFFF0000));
    struct stat info {};
    ::stat(path.c_str(), &info);
    const timespec later[2] = {info.st_atim, {info.st_mtim.tv_sec + 2, info.st_mtim.tv_nsec}};
    ::utimensat(AT_FDCWD, path.c_str(), later, 0);
    backend->clock().advance(gdiplus::PictureCache::kRecheckMs);
    EXPECT_EQ(drawn(), hex(0xFF00FF00) + ' ' + hex(0xFFFF0000));
    cache.remove(path);
}

// In a window: the control keeps its image string, and a plain repaint shows the new file.
TEST_F(RenderEngineDrawTest, APictureReplacedOnDiskShowsAtTheNextRepaintOfTheWindow) {
    zth::test::TempDir skin;
    const std::string path = skin / "bk.png";
    writePng(path, 4, 4, [](int, int) { return 0xFFFF0000; });
    ResourcePathGuard guard(skin.path());
    HostWindow window;
    auto* root = new CControlUI;
    // Set once and never again: the second colour has to come from the repaint alone.
    root->SetBkImage(L"bk.png");
    const HWND hwnd = open(window, root, 20, 20);
    const auto shown = [&] {
        win::InvalidateRect(hwnd, nullptr, false);
        const std::string png = backend->windowPng(hwnd);
        // Decodes the window's PNG from memory and reads the middle of the 20 x 20 window, which
        // the 4 x 4 picture covers only because a background is stretched.
        gdiplus::Bitmap shot(png.data(), png.size());
        gdiplus::Color color;
        shot.GetPixel(10, 10, &color);
        return hex(color.GetValue());
    };
    EXPECT_EQ(shown(), hex(0xFFFF0000));
    writePng(path, 4, 4, [](int, int) { return 0xFF00FF00; });
    struct stat info {};
    ::stat(path.c_str(), &info);
    const timespec later[2] = {info.st_atim, {info.st_mtim.tv_sec + 2, info.st_mtim.tv_nsec}};
    ::utimensat(AT_FDCWD, path.c_str(), later, 0);
    // Unlike the direct draws above, this test does not move the clock on itself between the two
    // shots.
    EXPECT_EQ(shown(), hex(0xFF00FF00));
}

TEST_F(RenderEngineDrawTest, ColoursAreArgbAndBlend) {
    struct Case {
        DWORD color;
        ARGB expected;
    };
    // Opaque colours replace, a zero alpha leaves the white as it was, and black at alpha 128
    // leaves 255 - 128 = 127, or 0x7F, in each channel.
    const Case cases[] = {
        {0xFF007DFF, 0xFF007DFF},
        {0x00000000, 0xFFFFFFFF},
        {0x80000000, 0xFF7F7F7F},
    };
    for (const Case& c : cases) {
        Canvas canvas(4, 4);
        CRenderEngine::DrawColor(canvas.dc(), RECT{0, 0, 4, 4}, c.color);
        EXPECT_EQ(hex(canvas.pixel(1, 1)), hex(c.expected)) << hex(c.color);
    }
    Canvas canvas(20, 20);
    // The border grows inwards: the ink ends exactly at the rectangle, columns 2 and 3 are black,
    // and column 4 is white again.
    CRenderEngine::DrawRect(canvas.dc(), RECT{2, 2, 18, 18}, 2, 0xFF000000);
    EXPECT_EQ(canvas.ink(), (RECT{2, 2, 18, 18}));
    EXPECT_EQ(hex(canvas.pixel(3, 10)), hex(0xFF000000));
    EXPECT_EQ(hex(canvas.pixel(4, 10)), hex(0xFFFFFFFF));
}

TEST_F(RenderEngineDrawTest, InstalledFontsCoverChineseText) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_from_string("sans-serif 12px");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, "主题设计 ABC", -1);
    // Depends on the fonts of the machine running the tests. A count above zero means that some
    // character has no glyph in them, which would also explain failures in the text tests below.
    EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout), 0);
    // The layout keeps its own copy of the description, so this one is freed here. The default
    // font map belongs to Pango and is not released.
    pango_font_description_free(font);
    g_object_unref(layout);
    g_object_unref(context);
}

TEST_F(RenderEngineDrawTest, TextIsPlacedByItsStyleInsideItsRectangle) {
    CPaintManagerUI manager;
    manager.AddFont(L"sans-serif", 14, false, false, false);
    // Leaves a margin of 10 pixels on the 200 x 60 canvas, so that ink outside the rectangle is
    // seen and not lost at the canvas's edge. Its centre is (100, 30), the point the centred case
    // expects.
    const RECT box{10, 10, 190, 50};
    struct Case {
        const char* name;
        const wchar_t* text;
        UINT style;
        std::function<void(const RECT&)> check;
    };
    const Case cases[] = {
        {"left and top", L"主题ABC", DT_LEFT | DT_TOP | DT_SINGLELINE,
         [&](const RECT& ink) {
             EXPECT_LT(ink.left, box.left + 4);
             EXPECT_LT(ink.top, box.top + 8);
         }},
        {"centred both ways", L"主题ABC", DT_CENTER | DT_VCENTER | DT_SINGLELINE,
         [&](const RECT& ink) {
             EXPECT_NEAR((ink.left + ink.right) / 2, 100, 3);
             EXPECT_NEAR((ink.top + ink.bottom) / 2, 30, 4);
         }},
        {"right and bottom", L"主题ABC", DT_RIGHT | DT_BOTTOM | DT_SINGLELINE,
         [&](const RECT& ink) {
             EXPECT_GT(ink.right, box.right - 4);
             EXPECT_GT(ink.bottom, box.bottom - 8);
         }},
        {"clipped to the rectangle", L"一段很长很长很长很长很长很长很长很长的文字", DT_LEFT | DT_SINGLELINE,
         [&](const RECT& ink) { EXPECT_LE(ink.right, box.right); }},
        {"end ellipsis stays inside", L"一段很长很长很长很长很长很长很长很长的文字", DT_END_ELLIPSIS | DT_SINGLELINE,
         [&](const RECT& ink) {
             EXPECT_LE(ink.right, box.right);
             // The ellipsis must come near the right edge, so text cut off far too early fails as
             // well.
             EXPECT_GT(ink.right, box.right - 30);
         }},
    };
    for (const Case& c : cases) {
        Canvas canvas(200, 60);
        // A copy, because DrawText takes a rectangle it may write to, as it does with DT_CALCRECT.
        RECT rc = box;
        CRenderEngine::DrawText(canvas.dc(), &manager, rc, c.text, 0xFF000000, 0, c.style);
        const RECT ink = canvas.ink();
        // A blank canvas gives left 200 and right 0. Stopping here keeps the checks below from
        // judging a box that stands for no ink.
        ASSERT_LT(ink.left, ink.right) << c.name << ": no ink";
        EXPECT_GE(ink.left, box.left) << c.name;
        EXPECT_GE(ink.top, box.top) << c.name;
        EXPECT_LE(ink.bottom, box.bottom) << c.name;
        c.check(ink);
    }
}

// A face's line may hold more room above and below its glyphs than the rectangle a window gives
// the text: the line then moves just far enough that the glyphs show whole (a Latin text as if it
// held the tallest and deepest letters, so that a label keeps its place whatever it shows), and
// stays where its style puts it in a rectangle as high as the line or higher.
TEST_F(RenderEngineDrawTest, ALineHigherThanItsRectangleMovesToShowItsGlyphsWhole) {
    CPaintManagerUI manager;
    manager.AddFont(L"sans-serif", 13, false, false, false);
    // The drawn pixels of a text in a rectangle of the height, top and left at 10.
    const auto drawn = [&manager](const std::wstring& text, int height, UINT style) {
        Canvas canvas(200, 80);
        RECT rc{10, 10, 190, 10 + height};
        CRenderEngine::DrawText(canvas.dc(), &manager, rc, text.c_str(), 0xFF000000, 0, style | DT_SINGLELINE);
        return canvas.ink();
    };
    const auto high = [](const RECT& rc) { return static_cast<int>(rc.bottom - rc.top); };
    int moved = 0;
    for (const std::wstring text : {L"errbig", L"theme1", L"格式：jpg"}) {
        const std::string name = sys::wideToUtf8(text);
        // The added letters reach as high and as deep as Latin letters commonly do, so their ink
        // gives the least height in which the text must show whole.
        const std::wstring tallAndDeep = text + L"bdfhklgjpqy";
        const int line = CRenderEngine::GetTextSize(nullptr, &manager, text.c_str(), 0, DT_SINGLELINE).cy;
        const RECT whole = drawn(text, 60, DT_TOP);
        // Tries the heights between the ink and the full line. With ink 13 pixels high and a line
        // of 18, these are 14 to 17, four in all.
        for (int height = high(drawn(tallAndDeep, 60, DT_TOP)) + 1; height < line; ++height, ++moved)
            for (const UINT style : {DT_TOP, DT_VCENTER, DT_BOTTOM}) {
                // Glyphs cut at the top or bottom would have fewer rows of ink than the same text
                // drawn in the roomy 60-pixel rectangle.
                EXPECT_EQ(high(drawn(text, height, style)), high(whole))
                    << name << " in " << height << ", style " << style;
                RECT ink{};
                EXPECT_TRUE(CRenderEngine::TextFits(&manager, RECT{10, 10, 190, 10 + height}, tallAndDeep.c_str(), 0,
                                                    style | DT_SINGLELINE, &ink))
                    << name << " in " << height << ", style " << style << ": " << show(ink);
            }
        // As high as the line or higher: where its style puts it.
        EXPECT_EQ(drawn(text, line, DT_VCENTER).top, whole.top) << name;
        // Six spare pixels below the line become six pixels of shift when the text is aligned to
        // the bottom.
        EXPECT_EQ(drawn(text, line + 6, DT_BOTTOM).top, whole.top + 6) << name;
    }
    // If the line were no higher than its letters, the loop over heights would never run and the
    // test would pass without checking anything.
    EXPECT_GT(moved, 0) << "the face's line has no room above and below its letters";
}

TEST_F(RenderEngineDrawTest, MeasuringGivesTheTextsSizeWithoutDrawing) {
    CPaintManagerUI manager;
    manager.AddFont(L"sans-serif", 12, false, false, false);
    // Fonts are then used by the order they were added in: 0 is the 12-pixel one, 1 the bold
    // 24-pixel one.
    manager.AddFont(L"sans-serif", 24, true, false, false);
    const SIZE small = CRenderEngine::GetTextSize(nullptr, &manager, L"主题", 0, DT_SINGLELINE);
    const SIZE large = CRenderEngine::GetTextSize(nullptr, &manager, L"主题", 1, DT_SINGLELINE);
    const SIZE longer = CRenderEngine::GetTextSize(nullptr, &manager, L"主题主题", 0, DT_SINGLELINE);
    EXPECT_NEAR(small.cx, 24, 4) << "two CJK characters of 12 pixels";
    EXPECT_GT(large.cx, small.cx * 3 / 2);
    EXPECT_GT(large.cy, small.cy);
    EXPECT_NEAR(longer.cx, 2 * small.cx, 2);
    // Word breaks wrap at the rectangle's width.
    RECT wrapped{0, 0, 40, 0};
    // With DT_CALCRECT the size is written back into the rectangle and no device context is
    // needed. Eight characters of about 12 pixels take 96; a width of 40 holds three of them, so
    // they wrap into three lines.
    CRenderEngine::DrawText(nullptr, &manager, wrapped, L"主题主题主题主题", 0, 0, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_LE(wrapped.right, 40);
    EXPECT_GE(wrapped.bottom, 3 * small.cy);
}

}  // namespace
}  // namespace zth::duilib::test
