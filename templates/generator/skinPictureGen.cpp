// Writes the skin pictures that are no PNG into the program folder at build time: the spinner of
// the wait window, "skin/ZRThemeDesign/loading.gif". Usage: zth_skin_picture_gen <program folder>.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "templates/generator/gifWriter.h"

namespace {

// The spinner: a ring of dots whose bright dot moves on by one each frame, with a fading tail.
constexpr int kSide = 40;
constexpr int kDots = 8;
constexpr double kRingRadius = 14.0;
constexpr double kDotRadius = 3.6;
constexpr int kFrameDelayHundredths = 10;
// White background, then the dots from faint to bright.
const std::vector<std::uint32_t> kPalette = {0xFFFFFFFF, 0xFFD6E6FF, 0xFF80B8FF, 0xFF007DFF};

std::vector<std::uint8_t> spinnerFrame(int bright) {
    std::vector<std::uint8_t> pixels(kSide * kSide, 0);
    for (int dot = 0; dot < kDots; ++dot) {
        const double angle = 2.0 * std::numbers::pi * dot / kDots - std::numbers::pi / 2;
        const double cx = kSide / 2.0 + kRingRadius * std::cos(angle);
        const double cy = kSide / 2.0 + kRingRadius * std::sin(angle);
        const int behind = (bright - dot + kDots) % kDots;
        const std::uint8_t colour = behind == 0 ? 3 : behind == 1 ? 2 : 1;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= kDotRadius)
                    pixels[y * kSide + x] = colour;
    }
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    std::vector<GifFrame> frames;
    for (int bright = 0; bright < kDots; ++bright)
        frames.push_back({0, 0, kSide, kSide, kFrameDelayHundredths, spinnerFrame(bright), 1, true});
    const std::string path = std::string(argv[1]) + "/skin/ZRThemeDesign/loading.gif";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = encodeGif(kSide, kSide, kPalette, frames);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
