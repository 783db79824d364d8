// The sample-screen picture of the simple pages: a 1080 x 2160 sample of a photo-like background
// (an opaque PNG) and 30 recoloured items (one-colour rings with soft edges, as the glyphs the
// simple pages recolour are) shown in a 270 x 540 cell. A paint of the kept canvas against the
// first paint that draws it, cold: the picture cache emptied before it, as after the theme was
// opened (goal: at most 0.1x); and the colour points of the 30 pictures read from
// "ImageInfo.desc" against scanning the same pictures (goal: at most 0.5x, the file has to pay for
// itself).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/benchPictures.h"
#include "bench/support/ratioReporter.h"
#include "editkit/simple/drawPictrue.h"
#include "editkit/simple/imagePointTable.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/imageEncoders.h"
#include "platform/sys/utf.h"
#include "platform/win/gdi.h"
#include "support/tempDir.h"

namespace {

using zth::gdiplus::Bitmap;

constexpr int kCanvasWidth = 1080;
constexpr int kCanvasHeight = 2160;
constexpr int kCellWidth = 270;
constexpr int kCellHeight = 540;
constexpr int kItems = 30;
constexpr int kItemSide = 160;
constexpr int kColumns = 5;

zth::gdiplus::ClassId pngEncoder() {
    for (const zth::gdiplus::ImageEncoderInfo& info : zth::gdiplus::kImageEncoders)
        if (std::wstring(info.mimeType) == L"image/png")
            return info.classId;
    return {};
}

struct Fixture {
    zth::test::TempDir folder;
    zth::test::ScopedProgramFolder programFolder{folder.path()};
    std::vector<std::wstring> items;
    CDrawPictrue picture{kCanvasWidth, kCanvasHeight};
    HDC cell = zth::win::CreateCompatibleDC(nullptr);
    HBITMAP cellBitmap = zth::win::CreateCompatibleBitmap(cell, kCellWidth, kCellHeight);

    Fixture() {
        zth::win::SelectObject(cell, cellBitmap);
        const std::string samples = folder.path() + "skin/ZRThemeDesign/simplepic/";
        folder.write("skin/ZRThemeDesign/simplepic/.keep", "");
        zth::bench::WritePhotoPng(samples + "bg.png", kCanvasWidth, 1920, 0, true);
        DrawPictureInfo& info = picture.info();
        info.items.emplace_back("bg", zth::sys::utf8ToWide(samples + "bg.png"), 0, 0, kCanvasWidth, kCanvasHeight,
                                false, 0, false, true);
        // Glyph-like pictures: a ring with soft edges, transparent around it.
        const double r = kItemSide / 2.0;
        for (int i = 0; i < kItems; ++i) {
            Bitmap glyph(kItemSide, kItemSide);
            for (int y = 0; y < kItemSide; ++y)
                for (int x = 0; x < kItemSide; ++x) {
                    const double d = std::abs(std::hypot(x - r, y - r) - r * 0.6);
                    glyph.SetPixel(x, y, zth::gdiplus::Color(static_cast<std::uint8_t>(std::max(0.0, 255 - d * 16)),
                                                             0, 0, 0));
                }
            const std::string path = samples + "item" + std::to_string(i) + ".png";
            glyph.Save(path, pngEncoder());
            items.push_back(zth::sys::utf8ToWide(path));
            SimpleItem& item = info.items.emplace_back("item" + std::to_string(i), items.back(),
                                                       (i % kColumns) * 210 + 20, (i / kColumns) * 330 + 100,
                                                       kItemSide, kItemSide, true, 0xFF2D8CFF, false, false);
            item.hasColour = true;
        }
        // The first paint scans the pictures and writes their points into the file.
        picture.pointTableSlot() = &g_imagePointTable;
        paint();
        CloseLogFile();
    }
    ~Fixture() {
        zth::win::DeleteDC(cell);
        zth::win::DeleteObject(cellBitmap);
    }

    void paint() {
        picture.SetPos(RECT{0, 0, kCellWidth, kCellHeight}, false);
        picture.DoPaint(cell, RECT{0, 0, kCellWidth, kCellHeight});
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_firstPaint(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        zth::gdiplus::PictureCache::instance().clear();
        f.picture.drawnFlag() = false;
        state.ResumeTiming();
        f.paint();
    }
}

void BM_keptCanvasPaint(benchmark::State& state) {
    Fixture& f = fixture();
    f.paint();
    for (auto _ : state)
        f.paint();
}

void BM_pointsFromFile(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        LoadImageInfoDesc();
        benchmark::DoNotOptimize(g_imagePointTable.size());
    }
    if (g_imagePointTable.size() != kItems)
        state.SkipWithError("the file does not hold every picture");
}

// The same pictures scanned under keys outside the skin folder, which are not written to the file.
void BM_scanPictures(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        ImagePointTable table;
        for (std::size_t i = 0; i < f.items.size(); ++i) {
            Bitmap picture(f.items[i]);
            SetPictureColor(&table, L"/bench/" + std::to_wstring(i), &picture, 0xFF2D8CFF, kItemSide, kItemSide);
        }
        benchmark::DoNotOptimize(table.size());
    }
}

BENCHMARK(BM_firstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_keptCanvasPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_pointsFromFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_scanPictures)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(
        argc, argv, [] { fixture(); },
        {{"BM_keptCanvasPaint", "BM_firstPaint", "paint of the kept canvas of a 30-item sample",
          "its first paint (cold)", 0.1},
         {"BM_pointsFromFile", "BM_scanPictures", "colour points of 30 pictures read from the file",
          "scanning the same pictures", 0.5}});
}
