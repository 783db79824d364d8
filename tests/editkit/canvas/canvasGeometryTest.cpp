// Geometry a hostile layout hands the preview canvas: INT_MAX and INT_MIN coordinates, sizes and
// timings, and pendants a hundred screens wide. The canvas clamps what comes in, then paints,
// drags, resizes and plays such items without an arithmetic overflow (the test build's sanitizers
// stop at one), and draws them without keeping a copy of a picture larger than the picture or the
// render.
#include "editkit/canvas/canvasGeometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "canvasFixtures.h"
#include "editkit/canvas/drawContainer.h"
#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPendant.h"
#include "editkit/canvas/drawPreview.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/utf.h"
#include "support/pageFixture.h"
#include "support/tempDir.h"

namespace {

using namespace zth::test::canvas;

constexpr int kLimit = static_cast<int>(kCanvasCoordinateLimit);

TEST(CanvasGeometry, ClampsWhatComesInBeforeAddingToIt) {
    struct Case {
        std::int64_t x, y, width, height;
        RECT expected;
    };
    const Case cases[] = {
        {10, 20, 30, 40, {10, 20, 40, 60}},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, {kLimit, kLimit, kLimit, kLimit}},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, {-kLimit, -kLimit, 0, 0}},
        {INT_MAX, 0, INT_MIN, 100, {kLimit, 0, 0, 100}},
        {0, 0, 100000, 130000, {0, 0, 100000, 130000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(show(CanvasRectOfSize(c.x, c.y, c.width, c.height)), show(c.expected))
            << c.x << "," << c.y << "," << c.width << "," << c.height;
    EXPECT_EQ(ClampCanvasCoordinate(3e38), kLimit);
    EXPECT_EQ(ClampCanvasCoordinate(-3e38), -kLimit);
    EXPECT_EQ(ClampCanvasCoordinate(std::nan("")), 0);
}

PendantAnimation hostileAnimation(PendantEffect type) {
    PendantAnimation a;
    a.type = type;
    a.fromX = a.fromY = a.fromValue = -3e38f;
    a.toX = a.toY = a.toValue = 3e38f;
    a.pivotX = a.pivotY = 3e38f;
    a.duration = INT_MAX;
    return a;
}

class HostileCanvas : public zth::test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        picture = dir / "green.png";
        writeSolidPng(picture, 64, 64, kGreen);
        canvas = new CDrawPreview(1080, 1920, false);
        canvas->setMouseEditing(true);
        canvas->setConstrainProportions(1);
        openWith(canvas, 540, 960);
        backend->pumpUntilIdle();
    }

    template <class Item>
    Item* add(Item* item) {
        item->setImagePath(zth::sys::utf8ToWide(picture));
        canvas->addChildItem(item);
        return item;
    }

    // Every item and every rectangle it keeps lies inside the canvas's range.
    void expectClamped(const CDrawItem& item, const std::string& what) {
        for (const RECT& r : {item.getBounds(), item.getPictureRect(), item.getTextRect()})
            for (const LONG v : {r.left, r.top, r.right, r.bottom})
                EXPECT_LE(std::abs(std::int64_t{v}), 4 * std::int64_t{kLimit}) << what << " " << show(r);
    }

    zth::test::TempDir dir;
    std::string picture;
    CDrawPreview* canvas = nullptr;
};

// Items of every kind at the extremes of an int, painted, played, dragged and resized by a corner.
TEST_F(HostileCanvas, ExtremeGeometryAndTimingPaintMoveResizeAndPlay) {
    const RECT extremes[] = {
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {INT_MAX, INT_MAX, INT_MIN, INT_MIN},
        {0, 0, INT_MAX, INT_MAX},
        {INT_MIN, 0, 0, 1},
    };
    std::vector<CDrawItem*> items;
    for (const RECT& r : extremes) {
        CDrawItem* item = add(new CDrawItem(r.left, r.top, r.right, r.bottom));
        item->setText(L"hostile");
        item->setAlign("center");
        item->setPictureRect(r.right, r.bottom, r.left, r.top);
        items.push_back(item);

        CDrawItem* fitted = add(new CDrawItem(0, 0, 10, 10));
        fitted->setPos(r.left, r.top, r.right, r.bottom, INT_MAX, INT_MIN);
        fitted->setKeepPictureAspect(true);
        items.push_back(fitted);

        auto* container = new CDrawContainer(0, 0, 100, 100);
        container->addChild(new CDrawItem(r.left, r.top, r.right, r.bottom));
        add(container)->setPos(r.left, r.top, r.right, r.bottom, 0, 0);
        items.push_back(container);

        auto* pendant = add(new CDrawPendant(PendantEffect::Scale, 0, 0, 0, 0));
        pendant->setGeometry(r.left, r.top, r.right, r.bottom);
        pendant->setAllTiming(INT_MAX, INT_MAX, INT_MIN, INT_MAX);
        for (PendantEffect type : {PendantEffect::Scale, PendantEffect::Translate, PendantEffect::Alpha,
                                   PendantEffect::Rotate, PendantEffect::Frames})
            pendant->addAnimation(hostileAnimation(type));
        PictureItemInfo frame;
        frame.filePath = zth::sys::utf8ToWide(picture);
        frame.value = UINT32_MAX;
        pendant->setFramePictures({frame, frame, frame});
        items.push_back(pendant);
    }
    // A record whose size ran past an int: kept, clamped.
    canvas->registerItemName("record");
    auto* recorded = new CDrawItem(0, 0, 1, 1);
    ASSERT_TRUE(canvas->addItem({CanvasRectOfSize(INT_MAX, INT_MAX, INT_MAX, INT_MAX), "record", recorded}));
    EXPECT_EQ(CDrawPreview::getEntryNumber({{"x", "99999999999999999999"}}, "x"), kLimit);

    for (int paint = 0; paint < 4; ++paint) {
        canvas->setPendantsPlaying(paint % 2 == 0);
        canvas->Invalidate();
        backend->pumpUntilIdle();
    }
    // A press on the top-left corner of the window takes the first item there; the drags move it
    // and resize it by the corner, keeping its proportions.
    for (const POINT to : {POINT{539, 959}, POINT{0, 0}, POINT{270, 480}}) {
        backend->mouseMove(hwnd, 1, 1);
        backend->mouseDown(hwnd, 1, 1);
        backend->mouseMove(hwnd, to.x, to.y);
        backend->mouseUp(hwnd, to.x, to.y);
        backend->pumpUntilIdle();
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        expectClamped(*items[i], "item " + std::to_string(i));
    expectClamped(*recorded, "record");
}

// A picture shown far above its own size, or the render's, is drawn from the picture itself (or
// recoloured at its own size): the cache keeps no copy larger than the picture or the render, and
// the item still covers what the render shows of it.
TEST(CanvasCopies, NoCopyIsKeptLargerThanThePictureOrTheRender) {
    zth::test::TempDir dir;
    const std::string picture = dir / "green.png";
    writeSolidPng(picture, 64, 64, kGreen);
    const std::wstring path = zth::sys::utf8ToWide(picture);
    struct Case {
        const char* what;
        std::function<CDrawItem*()> make;
        bool shown;
    };
    const Case cases[] = {
        {"an item 100,000 wide", [] { return new CDrawItem(0, 0, 100000, 1920); }, true},
        {"an item 5,000 square", [] { return new CDrawItem(0, 0, 5000, 5000); }, true},
        {"an item 130,000 wide and 40 high", [] { return new CDrawItem(0, 0, 130000, 40); }, false},
        {"a tinted icon 100,000 wide",
         [] {
             auto* item = new CDrawItem(0, 0, 100000, 1920);
             item->fillBounds = true;
             item->setAltStyle(false);
             item->setTintEnabled(true);
             item->setTintColor(kRed);
             return item;
         },
         false},
        {"a playing pendant 100,000 wide and 100 high",
         [] {
             auto* pendant = new CDrawPendant(PendantEffect::Scale, 0, 0, 0, 0);
             pendant->setGeometry(0, 0, 100000, 100);
             pendant->setPlaying(true);
             return static_cast<CDrawItem*>(pendant);
         },
         false},
    };
    constexpr int kRenderWidth = 405;
    constexpr int kRenderHeight = 720;
    for (const Case& c : cases) {
        zth::gdiplus::PictureCache::instance().clear();
        CDrawPreview canvas(1080, 1920, false);
        CDrawItem* item = c.make();
        item->setImagePath(path);
        canvas.addChildItem(item);
        RenderTarget target(kRenderWidth, kRenderHeight);
        canvas.paintBuffer(target.dc(), {0, 0, kRenderWidth, kRenderHeight});
        for (const auto& kept : zth::gdiplus::PictureCache::instance().keptPictures()) {
            EXPECT_LE(kept.size.width, 64u) << c.what;
            EXPECT_LE(kept.size.height, 64u) << c.what;
        }
        // The picture and a few copies of its size at most.
        EXPECT_LE(zth::gdiplus::PictureCache::instance().usedBytes(), std::size_t{64} * 64 * 4 * 4) << c.what;
        if (c.shown)
            EXPECT_EQ(pixelOf(*target.picture(), kRenderWidth / 2, kRenderHeight / 2), kGreen) << c.what;
        else
            EXPECT_NE(pixelOf(*target.picture(), 10, 5) >> 24, 0u) << c.what << ": drawn";
    }
}

}  // namespace
