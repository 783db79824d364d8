// Drawing the interpolator GIFs pixel by pixel into palette indexes.
#include "templates/generator/interpolatorGifs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

#include "lockscreen/pendants/transformPageSheet.h"
#include "templates/generator/gifWriter.h"

namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 60;
// 24 frames of 6 hundredths of a second make one run last 1.44 seconds.
constexpr int kFrames = 24;
constexpr int kFrameDelayHundredths = 6;
// The graph on the left: time to the right, the value upwards, with room above and below for
// the curves that overshoot.
constexpr int kGraphLeft = 6;
constexpr int kGraphWidth = 48;
// Row 46 stands for the value 0 and row 14 for 1. The 14 rows above show values up to about 1.4,
// the 13 rows below down to about -0.4.
constexpr int kGraphBottom = 46;
constexpr int kGraphHeight = 32;
// The square on the right.
constexpr int kStageLeft = 64;
constexpr int kStageWidth = 50;
constexpr int kSquare = 14;

// The enumerators are indexes into kPalette and are stored as pixels, so the two lists must keep
// the same order and length.
enum Colour : std::uint8_t { kBackground, kAxis, kCurve, kDot, kShade1, kShade2, kShade3, kShade4 };
const std::vector<std::uint32_t> kPalette = {0xFFFFFFFF, 0xFFD5D9E0, 0xFF9CC8FF, 0xFF007DFF,
                                             0xFFCCE5FF, 0xFF99CBFF, 0xFF4DA4FF, 0xFF007DFF};

// The interpolators as the phone computes them, by the combo boxes' order.
double interpolate(int kind, double t) {
    // The time runs from 0 to 1, but the result may leave that range. The kind is also the index
    // into kInterpolators that names the file, so the cases must follow that table's order. In the
    // two curves below, `s` sets how far they swing past their ends.
    const auto anticipate = [](double x, double s) { return x * x * ((s + 1) * x - s); };
    const auto overshoot = [](double x, double s) { return x * x * ((s + 1) * x + s); };
    const auto bounce = [](double x) { return x * x * 8.0; };
    switch (kind) {
    case 0: return std::cos((t + 1) * std::numbers::pi) / 2.0 + 0.5;
    case 1: return t * t;
    case 2: return anticipate(t, 2.0);
    // Two half curves joined at the middle: at t = 0.5 the first gives 0.5 * 1 and the second 0.5
    // * (-1 + 2), so both meet at 0.5.
    case 3: return t < 0.5 ? 0.5 * anticipate(t * 2.0, 3.0) : 0.5 * (overshoot(t * 2.0 - 2.0, 3.0) + 2.0);
    case 4: {
        // Four parabolas, each starting at about the height where the last one ended. The factor
        // stretches time so that the run ends at 1: for t = 1, x - 1.0435 is 0.0791, and 8 times
        // its square plus 0.95 is 1.0.
        const double x = t * 1.1226;
        if (x < 0.3535)
            return bounce(x);
        if (x < 0.7408)
            return bounce(x - 0.54719) + 0.7;
        if (x < 0.9644)
            return bounce(x - 0.8526) + 0.9;
        return bounce(x - 1.0435) + 0.95;
    }
    // One whole sine wave: it peaks at 1, dips to -1 and ends at 0 again, so the square finishes
    // where it began.
    case 5: return std::sin(2.0 * std::numbers::pi * t);
    case 6: return 1.0 - (1.0 - t) * (1.0 - t);
    case 7: return t;
    // Any other kind, the ninth (8) included, shoots past 1 and settles back on it.
    default: return overshoot(t - 1.0, 2.0) + 1.0;
    }
}

// A frame's pixels as palette indexes, row after row, which is the layout GifFrame takes. Later
// shapes overwrite earlier ones.
class Canvas {
public:
    Canvas() : pixels(kWidth * kHeight, kBackground) {}
    void set(int x, int y, Colour colour) {
        // Points outside the picture are dropped, which the drawing relies on: the sine curve's
        // lowest value, -1, would land on row 78 of 60.
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight)
            pixels[static_cast<std::size_t>(y * kWidth + x)] = colour;
    }
    void disc(double cx, double cy, double radius, Colour colour) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius)
                    set(x, y, colour);
    }
    // A square of the side about the centre, turned by the angle.
    void square(double cx, double cy, double side, double degrees, Colour colour) {
        const double a = degrees * std::numbers::pi / 180.0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const double dx = x + 0.5 - cx;
                const double dy = y + 0.5 - cy;
                // Each pixel's centre is turned back by the angle into the square's own axes,
                // where the test is a plain comparison with half the side. Testing every pixel
                // leaves no holes, and since y grows downwards a positive angle turns clockwise.
                const double u = dx * std::cos(a) + dy * std::sin(a);
                const double v = -dx * std::sin(a) + dy * std::cos(a);
                if (std::abs(u) <= side / 2 && std::abs(v) <= side / 2)
                    set(x, y, colour);
            }
    }
    std::vector<std::uint8_t> pixels;
};

// The names are plain ASCII.
std::string ascii(const wchar_t* text) {
    std::string result;
    for (; *text != 0; ++text)
        result += static_cast<char>(*text);
    return result;
}

// Rows count downwards, so a larger value gives a smaller y: 0 is row 46, 1 is row 14.
double graphY(double value) { return kGraphBottom - value * kGraphHeight; }

std::vector<std::uint8_t> frame(int transform, int interpolator, double t) {
    Canvas canvas;
    for (int x = kGraphLeft; x <= kGraphLeft + kGraphWidth; ++x) {
        canvas.set(x, static_cast<int>(graphY(0)), kAxis);
        canvas.set(x, static_cast<int>(graphY(1)), kAxis);
    }
    // Four samples for each pixel of width narrow the gaps where the curve is steep.
    for (int step = 0; step <= kGraphWidth * 4; ++step) {
        const double s = step / (kGraphWidth * 4.0);
        const double value = interpolate(interpolator, s);
        canvas.set(static_cast<int>(kGraphLeft + s * kGraphWidth), static_cast<int>(graphY(value)), kCurve);
    }
    const double value = interpolate(interpolator, t);
    // The dot follows the curve and axes so that it stays on top of them.
    canvas.disc(kGraphLeft + t * kGraphWidth, graphY(value), 2.6, kDot);
    const double centreX = kStageLeft + kStageWidth / 2.0;
    const double centreY = kHeight / 2.0;
    if (transform == 3) {
        // The value 0 puts the square's centre at 71 and 1 puts it at 107, flush with the stage's
        // two ends. Values outside that range carry it past them, even over the graph: -1 gives
        // 35.
        const double moved = kStageLeft + kSquare / 2.0 + value * (kStageWidth - kSquare);
        canvas.square(moved, centreY, kSquare, 0, kDot);
    } else if (transform == 1) {
        // The side grows from 5.6 at value 0 to 28 at 1, and further on an overshoot. Negative
        // values count as 0, so the square never shrinks below 5.6.
        canvas.square(centreX, centreY, kSquare * (0.4 + 1.6 * std::max(0.0, value)), 0, kDot);
    } else if (transform == 2) {
        // The value 1 is half a turn, after which a square looks as it did at the start.
        canvas.square(centreX, centreY, kSquare * 1.6, value * 180.0, kDot);
    } else {
        // Fading: the square from full colour to the palette's lightest shade.
        const double shade = std::clamp(value, 0.0, 1.0);
        // The clamp above keeps the index within these five steps when the curve overshoots. A
        // value of 0.6 gives 2.4, rounded to 2, which is kShade2.
        const Colour colours[] = {kShade4, kShade3, kShade2, kShade1, kAxis};
        canvas.square(centreX, centreY, kSquare * 1.6, 0, colours[static_cast<int>(std::lround(shade * 4))]);
    }
    return canvas.pixels;
}

}  // namespace

bool WriteInterpolatorGifs(const std::string& programFolder) {
    // By the pages' prefixes: fade, scale, rotate, translate.
    const struct {
        // The numbers select the branches of frame(); 0, the fade, is its final else.
        const wchar_t* prefix;
        int transform;
    } kinds[] = {{L"Alp_", 0}, {L"Sca_", 1}, {L"Rot_", 2}, {L"Tra_", 3}};
    // The file name is appended without a separator, so kInterpolatorGifFolder has to end with a
    // slash. The folder is created if needed; a failure there throws instead of returning false.
    const std::string folder = programFolder + "/skin/ZRThemeDesign/" + ascii(kInterpolatorGifFolder);
    std::filesystem::create_directories(folder);
    for (const auto& kind : kinds) {
        for (int i = 0; i < static_cast<int>(std::size(kInterpolators)); ++i) {
            std::vector<GifFrame> frames;
            // Dividing by 23 rather than 24 makes the first frame show t = 0 and the last one
            // exactly t = 1.
            for (int n = 0; n < kFrames; ++n)
                frames.push_back({0, 0, kWidth, kHeight, kFrameDelayHundredths,
                                  frame(kind.transform, i, n / (kFrames - 1.0)), 1, true});
            const std::string path = folder + ascii(kind.prefix) + ascii(kInterpolators[i].name) + ".gif";
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            const std::string bytes = encodeGif(kWidth, kHeight, kPalette, frames);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            // A file that could not be opened also leaves the stream failed, so it is caught here.
            // The first failure ends the run, and the GIFs written before it stay.
            if (!out) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return false;
            }
        }
    }
    return true;
}
