// One animated paint of the preview canvas with 20 pendants, each scaled, rotated, faded and
// translated, against the plain paint of the same canvas with the pendants still, shown in a
// 360 x 640 control (goal: at most 2x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/ratioReporter.h"
#include "editkit/canvas/drawPendant.h"
#include "editkit/canvas/drawPreview.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/sys/utf.h"
#include "platform/win/gdi.h"
#include "support/tempDir.h"

namespace {

using zth::gdiplus::Bitmap;

constexpr int kDesignWidth = 1080;
constexpr int kDesignHeight = 1920;
constexpr int kControlWidth = 360;
constexpr int kControlHeight = 640;
constexpr int kPendants = 20;
constexpr int kSide = 160;
constexpr int kColumns = 4;
// Long enough that no animation finishes while the benchmark runs.
constexpr int kDuration = 1000000000;

zth::gdiplus::ClassId pngEncoder() {
    for (const zth::gdiplus::ImageEncoderInfo& info : zth::gdiplus::kImageEncoders)
        if (std::wstring(info.mimeType) == L"image/png")
            return info.classId;
    return {};
}

PendantAnimation animation(int type, float from, float to) {
    PendantAnimation a;
    a.type = static_cast<PendantEffect>(type);
    a.fromX = a.fromY = a.fromValue = from;
    a.toX = a.toY = a.toValue = to;
    a.pivotX = a.pivotY = kSide / 2.0f;
    a.duration = kDuration;
    return a;
}

struct Fixture {
    zth::test::TempDir dir;
    CDrawPreview canvas{kDesignWidth, kDesignHeight, false};
    std::vector<CDrawPendant*> pendants;
    HDC control = zth::win::CreateCompatibleDC(nullptr);
    HBITMAP controlBitmap = zth::win::CreateCompatibleBitmap(control, kControlWidth, kControlHeight);

    Fixture() {
        zth::win::SelectObject(control, controlBitmap);
        for (int i = 0; i < kPendants; ++i) {
            // Soft round pictures with alpha.
            Bitmap picture(kSide, kSide);
            const double r = kSide / 2.0;
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x) {
                    const double edge = std::clamp((r - std::hypot(x - r, y - r)) * 8, 0.0, 255.0);
                    picture.SetPixel(x, y, zth::gdiplus::Color(static_cast<std::uint8_t>(edge),
                                                               static_cast<std::uint8_t>(i * 12),
                                                               static_cast<std::uint8_t>(x),
                                                               static_cast<std::uint8_t>(y)));
                }
            const std::string path = dir / ("pendant" + std::to_string(i) + ".png");
            picture.Save(path, pngEncoder());
            const int left = (i % kColumns) * 260 + 20;
            const int top = (i / kColumns) * 360 + 40;
            auto* pendant = new CDrawPendant(PendantEffect::Scale, left, top, left + kSide, top + kSide);
            pendant->setGeometry(left, top, kSide, kSide);
            pendant->setImagePath(zth::sys::utf8ToWide(path));
            pendant->addAnimation(animation(1, 1.0f, 1.5f));
            pendant->addAnimation(animation(4, 0.0f, 360.0f));
            pendant->addAnimation(animation(3, 1.0f, 0.2f));
            pendant->addAnimation(animation(2, 0.0f, 80.0f));
            canvas.addChildItem(pendant);
            pendants.push_back(pendant);
        }
    }
    ~Fixture() {
        zth::win::DeleteDC(control);
        zth::win::DeleteObject(controlBitmap);
    }

    void paint(bool playing) {
        for (CDrawPendant* pendant : pendants)
            pendant->setPlaying(playing);
        canvas.paintBuffer(control, {0, 0, kControlWidth, kControlHeight});
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_plainPaint(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        f.paint(false);
}

void BM_animatedPaint(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        f.paint(true);
}

BENCHMARK(BM_plainPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_animatedPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatio(
        argc, argv, [] { fixture().paint(false); }, "BM_animatedPaint", "BM_plainPaint", [](double ratio) {
            std::printf("animated paint of %d pendants / plain paint of the same canvas: %.2fx (goal 2x)\n",
                        kPendants, ratio);
        });
}
