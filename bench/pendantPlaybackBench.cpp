// One animated paint of the preview canvas with 20 pendants (photo-like PNGs with alpha), each
// scaled by 1.1, turned by 0.3 rad, faded to 0.8 and moved, against the plain paint of the same
// canvas with the pendants still, shown in a 360 x 640 control (goal: at most 2x). Each animation
// runs from a value to the same value, so every animated paint draws those transforms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/support/benchPictures.h"
#include "bench/support/ratioReporter.h"
#include "editkit/canvas/drawPendant.h"
#include "editkit/canvas/drawPreview.h"
#include "platform/sys/utf.h"
#include "platform/win/gdi.h"
#include "support/tempDir.h"

namespace {

constexpr int kDesignWidth = 1080;
constexpr int kDesignHeight = 1920;
constexpr int kControlWidth = 360;
constexpr int kControlHeight = 640;
constexpr int kPendants = 20;
constexpr int kSide = 160;
constexpr int kColumns = 4;
// Long enough that no animation finishes while the benchmark runs.
constexpr int kDuration = 1000000000;

// An animation that holds one value from its start to its end.
PendantAnimation animation(PendantEffect type, float value) {
    PendantAnimation a;
    a.type = type;
    a.fromX = a.fromY = a.fromValue = value;
    a.toX = a.toY = a.toValue = value;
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
            const std::string path = dir / ("pendant" + std::to_string(i) + ".png");
            zth::bench::WritePhotoPng(path, kSide, kSide, i);
            const int left = (i % kColumns) * 260 + 20;
            const int top = (i / kColumns) * 360 + 40;
            auto* pendant = new CDrawPendant(PendantEffect::Scale, left, top, left + kSide, top + kSide);
            pendant->setGeometry(left, top, kSide, kSide);
            pendant->setImagePath(zth::sys::utf8ToWide(path));
            pendant->addAnimation(animation(PendantEffect::Scale, 1.1f));
            pendant->addAnimation(animation(PendantEffect::Rotate, static_cast<float>(0.3 * 180 / M_PI)));
            pendant->addAnimation(animation(PendantEffect::Alpha, 0.8f));
            pendant->addAnimation(animation(PendantEffect::Translate, 4.0f));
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
    return zth::bench::runWithRatios(argc, argv, [] { fixture().paint(false); },
                                     {{"BM_animatedPaint", "BM_plainPaint",
                                       "animated paint of 20 pendants scaled, turned, faded and moved",
                                       "the plain paint of the same canvas", 2.0}});
}
