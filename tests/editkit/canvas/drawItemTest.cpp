// Canvas items: text layout with a fixed measurer, and what an item or container paints onto an
// image surface.
#include "editkit/canvas/drawItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "canvasFixtures.h"
#include "editkit/canvas/drawContainer.h"
#include "editkit/canvas/drawItemText.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/utf.h"
#include "support/tempDir.h"
#include "ui/wallpaperFixtures.h"

namespace {

using namespace zth::test::canvas;
using zth::gdiplus::Bitmap;
using zth::gdiplus::Graphics;

// The tests set up an item or container, paint it through this helper onto a fresh surface and
// read single pixels, the box of a colour or a pixel-by-pixel difference. Pixels the item leaves
// alone stay 0, which is what the checks outside an item's bounds rely on. Painting also changes
// state that later checks read: it can lay the text out again, shorten a caption and add copies to
// the shared picture cache.
std::unique_ptr<Bitmap> paintedOnSurface(CDrawItem& item, int width, int height) {
    auto surface = std::make_unique<Bitmap>(width, height);
    Graphics graphics(surface.get());
    item.paint(graphics);
    return surface;
}

TEST(DrawItem, LaysItsTextOutByAlignmentAndAsCaption) {
    FixedTextMeasurer measurer;
    struct Case {
        const char* what;
        RECT bounds;
        bool withPicture;
        bool fixed;
        const wchar_t* text;
        const char* align;
        RECT expected;
    };
    // The measure is fixed at 100 x 40, so each place can be worked out. Centred in 300 x 100, the
    // text starts at (300 - 100) / 2 = 100 and (100 - 40) / 2 = 30. Right alignment ends 12 short
    // of the edge, at 288, and left alignment starts at 5. The 256-wide tile gives (192 - 100) / 2
    // = 46. Captions keep the right and bottom edges of the bounds.
    const Case cases[] = {
        {"right", {0, 0, 300, 100}, false, false, L"text", "right", {188, 30, 288, 70}},
        {"left", {0, 0, 300, 100}, false, false, L"text", "left", {5, 30, 105, 70}},
        {"center", {0, 0, 300, 100}, false, false, L"text", "center", {100, 30, 200, 70}},
        {"caption below the picture", {0, 0, 300, 100}, true, false, L"text", "", {100, 60, 300, 100}},
        {"a 256-wide tile centres as 192", {0, 0, 256, 100}, true, false, L"text", "", {46, 60, 256, 100}},
        {"icon caption moves its left edge only", {0, 0, 300, 100}, true, true, L"text", "right", {100, 0, 300, 100}},
        {"a long icon caption starts 16 further left", {0, 0, 300, 100}, true, true, L"abcdefghijk", "right",
         {-16, 0, 300, 100}},
        {"no text keeps the rectangle", {0, 0, 300, 100}, false, false, L"", "right", {0, 0, 300, 100}},
    };
    for (const Case& c : cases) {
        CDrawItem item(c.bounds.left, c.bounds.top, c.bounds.right, c.bounds.bottom);
        // The picture ends at y = 60, which is where the captions of the cases that are not fixed
        // begin.
        item.setPictureRect(c.bounds.left, c.bounds.top, c.bounds.right, 60);
        if (c.withPicture)
            item.setImagePath(L"picture.png");
        item.setFixed(c.fixed);
        item.setText(c.text);
        // Goes last because it lays the text out at once, from the bounds, picture, fixed flag and
        // text set before it. The rectangle is read without a paint, so the picture's file need
        // not exist.
        item.setAlign(c.align);
        EXPECT_EQ(show(item.getTextRect()), show(c.expected)) << c.what;
    }
}

// Each text is measured once and kept with the item: painting again measures nothing, while a
// new text, font size, bounds or measurer gives a new measure and, once laid out, a new place.
TEST(DrawItem, MeasuresItsTextOnceUntilWhatItMeasuresChanges) {
    // Replaced below; puts the fonts' own measurement back at the end, whatever fails.
    FixedTextMeasurer restoring;
    int measured = 0;
    // The width grows with the number of characters and the height is twice the font size, so a
    // change of text, font or measurer shows in the rectangle as well as in the count.
    const auto install = [&measured](float perCharacter) {
        SetItemTextMeasurer([&measured, perCharacter](const std::wstring& text, const zth::gdiplus::Font& font,
                                                      const zth::gdiplus::RectF& layout) {
            ++measured;
            return zth::gdiplus::RectF{layout.X, layout.Y, perCharacter * static_cast<float>(text.size()),
                                       2 * font.GetSize()};
        });
    };
    install(10);
    CDrawItem item(0, 0, 300, 100);
    item.setFontSize(10);
    item.setText(L"ab");
    item.setAlign("center");
    // Setting the font size, the text and the alignment costs one measure together.
    EXPECT_EQ(measured, 1);
    // Two characters of 10 at font size 10 measure 20 x 20, centred at (300 - 20) / 2 = 140 and
    // (100 - 20) / 2 = 40.
    EXPECT_EQ(show(item.getTextRect()), show({140, 40, 160, 60}));
    paintedOnSurface(item, 300, 100);
    paintedOnSurface(item, 300, 100);
    EXPECT_EQ(measured, 1) << "painting measures no second time";

    item.setText(L"abcd");
    item.setAlign("center");
    EXPECT_EQ(measured, 2);
    EXPECT_EQ(show(item.getTextRect()), show({130, 40, 170, 60})) << "a new text";

    item.setFontSize(20);
    // The new font size is not laid out until this paint, so the rectangle must not be read before
    // it.
    paintedOnSurface(item, 300, 100);
    EXPECT_EQ(measured, 3);
    EXPECT_EQ(show(item.getTextRect()), show({130, 30, 170, 70})) << "a new font size, laid out at the paint";

    // Unlike the font size, new bounds are measured and laid out at once, with no paint: the
    // 40-wide text now starts at (200 - 40) / 2 = 80.
    item.setPos(0, 0, 200, 100, 0, 0);
    EXPECT_EQ(measured, 4);
    EXPECT_EQ(show(item.getTextRect()), show({80, 30, 120, 70})) << "new bounds";

    install(20);
    // The alignment is the same as before, yet the text is measured again, because a measure kept
    // from the former measurer no longer counts. Four characters of 20 are 80 wide, hence 60 to
    // 140.
    item.setAlign("center");
    EXPECT_EQ(measured, 5);
    EXPECT_EQ(show(item.getTextRect()), show({60, 30, 140, 70})) << "another measurer";
}

TEST(DrawItem, MovingAContainerTranslatesItsChildren) {
    CDrawContainer container(0, 0, 100, 100);
    auto* child = new CDrawItem(5, 5, 15, 15);
    // The container takes the child over; the test keeps the pointer only to read its bounds and
    // never deletes it.
    container.addChild(child);
    container.setPos(10, 20, 200, 300, 0, 0);
    EXPECT_EQ(show(container.getBounds()), show({10, 20, 200, 300}));
    // The child moves by the container's shift of (10, 20) and keeps its 10 x 10 size, although
    // the container grew from 100 x 100 to 190 x 280.
    EXPECT_EQ(show(child->getBounds()), show({15, 25, 25, 35}));
}

// The background fill: never under a tinted or fixed item, always under a container.
TEST(DrawItem, FillsItsBackgroundUnlessTintedOrFixed) {
    struct Case {
        const char* what;
        bool container;
        bool tint;
        bool fixed;
        zth::gdiplus::ARGB fill;
        bool filled;
    };
    const Case cases[] = {
        {"plain item", false, false, false, kGreen, true},
        {"no fill colour", false, false, false, 0, false},
        {"tint-enabled item", false, true, false, kGreen, false},
        {"fixed item", false, false, true, kGreen, false},
        {"tint-enabled container", true, true, false, kGreen, true},
        {"fixed container", true, false, true, kGreen, true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CDrawItem> item =
            c.container ? std::make_unique<CDrawContainer>(10, 10, 50, 50) : std::make_unique<CDrawItem>(10, 10, 50, 50);
        item->setTintEnabled(c.tint);
        item->setFixed(c.fixed);
        item->setFillColor(c.fill);
        const auto surface = paintedOnSurface(*item, 60, 60);
        // Comparing with the expected flag lets one check serve both outcomes: filled cases must
        // be green here, the others must not.
        EXPECT_EQ(pixelOf(*surface, 30, 30) == kGreen, c.filled) << c.what;
        // The item starts at (10, 10), so a fill that cleared the whole surface would show at this
        // pixel.
        EXPECT_EQ(pixelOf(*surface, 5, 5), 0u) << c.what << ": outside the bounds";
    }
}

// A selected container (the clock, its digits filling its bounds) shows the frame and handles of
// a selected single item (a pendant), over its children.
TEST(DrawItem, SelectedContainerShowsTheFrameOfAnItemOverItsChildren) {
    zth::test::TempDir dir;
    const std::string digit = dir / "digit.png";
    writeSolidPng(digit, 100, 100, kBlue);
    // The item and the container get the same bounds, and the digit's 100 x 100 picture fills them
    // at its own size, so scaling cannot cause a difference.
    CDrawItem pendant(20, 20, 120, 120);
    pendant.setImagePath(zth::sys::utf8ToWide(digit));
    pendant.setSelected(true);
    CDrawContainer clock(20, 20, 120, 120);
    auto* part = new CDrawItem(20, 20, 120, 120);
    part->setImagePath(zth::sys::utf8ToWide(digit));
    clock.addChild(part);
    clock.setSelected(true);
    const auto framed = paintedOnSurface(pendant, 140, 140);
    const auto clockFramed = paintedOnSurface(clock, 140, 140);
    // The digits begin at x = 20, so this pixel lies 3 to the left of them, where only the frame
    // can have drawn.
    EXPECT_EQ(pixelOf(*clockFramed, 17, 70), clock.getFrameColor()) << "the frame outside the digits";
    // The first column of the digits: a frame painted before the children would be hidden here.
    EXPECT_EQ(pixelOf(*clockFramed, 20, 70), pixelOf(*framed, 20, 70)) << "the frame over the digits";
    int differing = 0;
    for (int y = 0; y < 140; ++y)
        for (int x = 0; x < 140; ++x)
            differing += pixelOf(*framed, x, y) != pixelOf(*clockFramed, x, y);
    // Every one of the 140 x 140 pixels is compared but reported as one count, so a mismatch gives
    // one failure instead of thousands.
    EXPECT_EQ(differing, 0);
}

TEST(DrawItem, FitsItsPictureByTheFlags) {
    zth::test::TempDir dir;
    struct Case {
        const char* what;
        int pictureWidth;
        int pictureHeight;
        bool centre;
        bool keepAspect;
        RECT drawn;
    };
    // Growing 100 x 50 into 400 x 400 takes the smaller factor, 4, giving 400 x 200 with 100 free
    // above and below. Shrinking 800 x 200 takes 0.5, giving 400 x 100 from y = 150. Centring
    // alone leaves the small picture at its size, from (400 - 100) / 2 = 150.
    const Case cases[] = {
        {"a small picture centred", 100, 50, true, false, {150, 175, 250, 225}},
        {"a small picture grown keeping its aspect", 100, 50, false, true, {0, 100, 400, 300}},
        {"a large picture shrunk to fit", 800, 200, true, false, {0, 150, 400, 250}},
        {"without flags stretched over the bounds", 100, 50, false, false, {0, 0, 400, 400}},
    };
    for (const Case& c : cases) {
        // The three cases 100 wide write the same file again with the same size and colour.
        const std::string path = dir / ("p" + std::to_string(c.pictureWidth) + ".png");
        writeSolidPng(path, c.pictureWidth, c.pictureHeight, kRed);
        CDrawItem item(0, 0, 400, 400);
        item.setImagePath(zth::sys::utf8ToWide(path));
        item.setCenterPicture(c.centre);
        item.setKeepPictureAspect(c.keepAspect);
        EXPECT_EQ(show(boxOf(*paintedOnSurface(item, 400, 400), kRed)), show(c.drawn)) << c.what;
    }
}

// A picture that cannot be loaded must not stop the paint: the fill still covers the whole bounds.
TEST(DrawItem, MissingPictureDrawsOnlyTheFill) {
    CDrawItem item(0, 0, 40, 40);
    item.setImagePath(L"/nonexistent/picture.png");
    item.setFillColor(kBlue);
    EXPECT_EQ(show(boxOf(*paintedOnSurface(item, 40, 40), kBlue)), show({0, 0, 40, 40}));
}

// An icon caption keeps 11 characters and a "."; the item's own text is shortened for good.
TEST(DrawItem, FixedItemShortensItsCaptionToElevenCharacters) {
    struct Case {
        const wchar_t* text;
        const wchar_t* shown;
    };
    // The two texts sit on either side of the limit: 12 characters are cut to 11 and a full stop,
    // while exactly 11 stay whole.
    const Case cases[] = {
        {L"ABCDEFGHIJKL", L"ABCDEFGHIJK."},
        {L"ABCDEFGHIJK", L"ABCDEFGHIJK"},
    };
    for (const Case& c : cases) {
        CDrawItem item(0, 0, 400, 40);
        item.setFixed(true);
        item.setFontSize(4);
        item.setText(c.text);
        const auto painted = paintedOnSurface(item, 400, 40);
        // Read after the paint, to show that the item's own text has changed and not just what was
        // drawn.
        EXPECT_EQ(item.getText(), c.shown);

        Bitmap expected(400, 40);
        {
            Graphics graphics(&expected);
            // Must be the same font and size the item uses, with black text at (0, 0), or the
            // pixel comparison below means nothing.
            const zth::gdiplus::Font font = MakeItemFont(0, 4);
            const zth::gdiplus::SolidBrush black{zth::gdiplus::Color(0xFF000000)};
            graphics.DrawString(c.shown, &font, {0, 0}, &black);
        }
        int differing = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 400; ++x)
                differing += pixelOf(*painted, x, y) != pixelOf(expected, x, y);
        EXPECT_EQ(differing, 0) << zth::sys::wideToUtf8(c.text);
        // Two blank pictures would also be equal, so this makes sure there was text to compare.
        EXPECT_NE(show(boxOf(*painted, 0xFF000000)), show({0, 0, 0, 0})) << "some text is drawn";
    }
}

// An icon tile: the underlay, the picture cut away where the mask is white or clear, the cover;
// a tinted fixed tile gets a bar of the tint across the underlay's foot, moved down 3 pixels.
TEST(DrawItem, ComposesALayeredTileThroughItsMask) {
    zth::test::TempDir dir;
    const std::string underlay = dir / "underlay.png";
    writeSolidPng(underlay, 192, 192, kBlue);
    const std::string picture = dir / "picture.png";
    writeSolidPng(picture, 192, 192, kRed);
    const std::string mask = dir / "mask.png";
    // The mask is white all over, with its left 96 columns painted black on top.
    zth::test::wallpaper::writePicture(mask, 192, 192, 0xFFFFFFFF, {{0, 0, 96, 192, 0xFF000000}});

    // The tile has the pictures' own size, so a pixel of the surface is the same pixel of each
    // layer.
    CDrawItem tile(0, 0, 192, 192);
    tile.setLayeredPicture(true);
    tile.setLayerPicture1(zth::sys::utf8ToWide(underlay));
    tile.setLayerPicture2(zth::sys::utf8ToWide(mask));
    tile.setImagePath(zth::sys::utf8ToWide(picture));
    const auto masked = paintedOnSurface(tile, 192, 192);
    EXPECT_EQ(pixelOf(*masked, 40, 100), kRed) << "under the black half of the mask";
    EXPECT_EQ(pixelOf(*masked, 150, 100), kBlue) << "under the white half of the mask";

    // This tile gets neither a picture nor a mask, so only the underlay and its bar can show.
    CDrawItem tinted(0, 0, 192, 192);
    tinted.setLayeredPicture(true);
    tinted.setLayerPicture1(zth::sys::utf8ToWide(underlay));
    tinted.setFixed(true);
    tinted.setTintEnabled(true);
    tinted.setTintColor(kGreen);
    const auto bar = paintedOnSurface(tinted, 192, 192);
    struct Probe {
        int x;
        int y;
        zth::gdiplus::ARGB colour;
    };
    // The points lie on both sides of each edge of the bar: green at y = 176 and 180 but blue at
    // 174 and 182, green at x = 31 and 160 but blue at 20 and 170. The clear pixel at y = 1 shows
    // the move, as the underlay now starts at y = 3.
    const Probe probes[] = {
        {96, 178, kGreen}, {31, 176, kGreen}, {160, 180, kGreen}, {96, 174, kBlue},
        {96, 182, kBlue},  {20, 178, kBlue},  {170, 178, kBlue},  {96, 1, 0},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(pixelOf(*bar, p.x, p.y), p.colour) << p.x << "," << p.y;

    // The barred underlay is made once per colour and kept.
    tinted.setTintColor(kRed);
    // Taken after the colour is set and before the paint, so the one copy counted below is made by
    // painting.
    const std::uint64_t madeBefore = zth::gdiplus::PictureCache::instance().makeCount();
    EXPECT_EQ(pixelOf(*paintedOnSurface(tinted, 192, 192), 96, 178), kRed) << "another colour";
    EXPECT_EQ(zth::gdiplus::PictureCache::instance().makeCount(), madeBefore + 1) << "a paint in another colour";
    EXPECT_EQ(pixelOf(*paintedOnSurface(tinted, 192, 192), 96, 178), kRed);
    EXPECT_EQ(zth::gdiplus::PictureCache::instance().makeCount(), madeBefore + 1) << "a repaint in the same colour";
}

// A tinted picture is recoloured once per colour and size: its repaints draw the copy the picture
// cache keeps, and paint what recolouring the whole picture and drawing it into the rectangle did.
TEST(DrawItem, ATintedPictureIsRecolouredOnceAndPaintsAsBefore) {
    zth::test::TempDir dir;
    // Blue with a black column at the left and two clear rows at the foot: the recolouring skips
    // both and stops after 3 rows' worth of pixels, here 4 rows of 35.
    const std::string picture = dir / "picture.png";
    zth::test::wallpaper::writePicture(picture, 40, 60, 0, {{0, 0, 40, 58, kBlue}, {0, 0, 5, 58, 0xFF000000}});
    // What the tint made of it, drawn before as the whole picture into the item's rectangle.
    const std::string recoloured = dir / "recoloured.png";
    // Three rows' worth is 3 x 40 = 120 pixels. Each row recolours 35, so three rows give 105 and
    // a fourth is needed. Counted up from the last row that is not clear, these are rows 57 to 54,
    // the green block here.
    zth::test::wallpaper::writePicture(recoloured, 40, 60, 0,
                                       {{0, 0, 40, 58, kBlue}, {0, 0, 5, 58, 0xFF000000}, {5, 54, 35, 4, kGreen}});
    struct Case {
        const char* what;
        RECT rect;
        bool fillBounds;
    };
    const Case cases[] = {
        {"a fixed item at the picture's size", {10, 20, 50, 80}, false},
        {"filling bounds at the picture's size", {0, 0, 40, 60}, true},
        {"filling bounds twice the picture's size", {0, 0, 80, 120}, true},
        {"filling bounds half the picture's size", {30, 40, 50, 70}, true},
    };
    for (const Case& c : cases) {
        // The cases share one picture path, so without clearing, a copy kept from an earlier case
        // could be counted in this one.
        zth::gdiplus::PictureCache::instance().clear();
        CDrawItem item(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom);
        item.setPictureRect(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom);
        item.setImagePath(zth::sys::utf8ToWide(picture));
        item.setAltStyle(false);
        item.fillBounds = c.fillBounds;
        // The two flags are opposites, so the cases cover both ways of placing a tinted picture.
        item.setFixed(!c.fillBounds);
        item.setTintEnabled(true);
        item.setTintColor(kGreen);
        const auto first = paintedOnSurface(item, 100, 140);
        // The number of copies the first paint makes is left open; what matters is that the second
        // paint adds none.
        const std::uint64_t madeAfterFirst = zth::gdiplus::PictureCache::instance().makeCount();
        const auto second = paintedOnSurface(item, 100, 140);
        EXPECT_EQ(zth::gdiplus::PictureCache::instance().makeCount(), madeAfterFirst) << c.what << ": a second paint";

        Bitmap expected(100, 140);
        Bitmap whole(recoloured);
        // The temporary Graphics is gone at the end of this statement, before the pixels are read.
        // Rect takes a width and a height, hence the subtractions.
        Graphics(&expected).DrawImage(&whole,
                                      zth::gdiplus::Rect{static_cast<int>(c.rect.left), static_cast<int>(c.rect.top),
                                                         static_cast<int>(c.rect.right - c.rect.left),
                                                         static_cast<int>(c.rect.bottom - c.rect.top)});
        int worst = 0;
        int repaintDiffers = 0;
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < 100; ++x) {
                repaintDiffers += pixelOf(*second, x, y) != pixelOf(*first, x, y);
                // The shifts 0, 8, 16 and 24 pick out blue, green, red and alpha in turn.
                for (int shift = 0; shift <= 24; shift += 8) {
                    const int a = static_cast<int>((pixelOf(*first, x, y) >> shift) & 0xFF);
                    const int b = static_cast<int>((pixelOf(expected, x, y) >> shift) & 0xFF);
                    worst = std::max(worst, std::abs(a - b));
                }
            }
        EXPECT_EQ(repaintDiffers, 0) << c.what;
        // One step per channel is allowed against the expected drawing, while the repaint above
        // has to equal the first paint exactly.
        EXPECT_LE(worst, 1) << c.what;

        // Another colour is one more copy, kept in turn.
        item.setTintColor(kRed);
        const std::uint64_t madeBefore = zth::gdiplus::PictureCache::instance().makeCount();
        // The surfaces are thrown away, as these two paints are run only for what they do to the
        // cache: the first adds the red copy and the second finds it.
        paintedOnSurface(item, 100, 140);
        paintedOnSurface(item, 100, 140);
        EXPECT_EQ(zth::gdiplus::PictureCache::instance().makeCount(), madeBefore + 1) << c.what << ": another colour";
    }
}

}  // namespace
