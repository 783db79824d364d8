// The wallpapers: gradients of the version's palette with blurred lights (lock screen) or soft
// waves (home screen), placed by a small seeded sequence so that every build draws them alike.
#include "templates/generator/templateWallpapers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "templates/generator/drawingHelpers.h"

namespace {

// Dusk (VEXO5.0), ocean (VEXO8.0) and aurora (VEXO9.1).
constexpr VersionPalette kPalettes[] = {
    {0xFF1E1838, 0xFF5B3A73, 0xFFE39A7B, 0xFFFFD6C2},
    {0xFF0A2038, 0xFF1B5A7D, 0xFF63BDB9, 0xFFCFF5F2},
    {0xFF0F1B2A, 0xFF1D5650, 0xFF8FCB83, 0xFFDDF7C8},
};

// A fixed sequence of numbers in [0, 1).
class Sequence {
public:
    explicit Sequence(unsigned seed) : _state(seed * 2654435761u + 1) {}
    double next() {
        _state = _state * 1664525u + 1013904223u;
        return (_state >> 8) / 16777216.0;
    }
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    unsigned _state;
};

std::uint32_t withAlpha(std::uint32_t colour, double alpha) {
    return (colour & 0x00FFFFFF) | static_cast<std::uint32_t>(std::lround(alpha * 255)) << 24;
}

}  // namespace

const VersionPalette& paletteOf(int version) {
    return kPalettes[std::clamp(version, 0, static_cast<int>(std::size(kPalettes)) - 1)];
}

void drawLockWallpaper(cairo_t* cairo, int version, double width, double height) {
    const VersionPalette& palette = paletteOf(version);
    // Dark over the top third, where the clock and the date stand.
    cairo_rectangle(cairo, 0, 0, width, height);
    setLinearGradient(cairo, 0, 0, 0, height,
                      {{0, palette.top},
                       {0.3, mixColours(palette.top, palette.middle, 0.35)},
                       {0.7, palette.middle},
                       {1, palette.bottom}});
    cairo_fill(cairo);
    // A glow rising from the bottom, and blurred lights over the lower part.
    setRadialGradient(cairo, width / 2, height * 1.05, width * 0.9,
                      {{0, withAlpha(palette.light, 0.35)}, {1, withAlpha(palette.light, 0)}});
    cairo_paint(cairo);
    Sequence sequence(static_cast<unsigned>(version) + 11);
    for (int light = 0; light < 14; ++light) {
        const double x = sequence.between(0, width);
        const double y = sequence.between(height * 0.38, height * 1.02);
        const double radius = sequence.between(0.04, 0.17) * width;
        const double alpha = sequence.between(0.06, 0.18);
        circle(cairo, x, y, radius);
        setRadialGradient(cairo, x, y, radius,
                          {{0, withAlpha(palette.light, alpha)},
                           {0.8, withAlpha(palette.light, alpha * 0.7)},
                           {1, withAlpha(palette.light, 0)}});
        cairo_fill(cairo);
    }
}

void drawHomeWallpaper(cairo_t* cairo, int version, double width, double height) {
    const VersionPalette& palette = paletteOf(version);
    cairo_rectangle(cairo, 0, 0, width, height);
    setLinearGradient(cairo, 0, 0, width, height,
                      {{0, mixColours(palette.top, palette.middle, 0.25)},
                       {0.6, palette.middle},
                       {1, mixColours(palette.middle, palette.bottom, 0.55)}});
    cairo_fill(cairo);
    // Waves across the lower half, each a little lighter than the one behind it.
    Sequence sequence(static_cast<unsigned>(version) + 29);
    const double period = width / sequence.between(1.2, 2.2);
    for (int wave = 0; wave < 5; ++wave) {
        const double base = height * (0.5 + wave * 0.1);
        const double amplitude = height * sequence.between(0.025, 0.06);
        const double phase = sequence.between(0, 2 * std::numbers::pi);
        cairo_move_to(cairo, 0, height);
        for (double x = 0; x <= width; x += width / 96)
            cairo_line_to(cairo, x, base + amplitude * std::sin(2 * std::numbers::pi * x / period + phase));
        cairo_line_to(cairo, width, height);
        cairo_close_path(cairo);
        setLinearGradient(cairo, 0, base - amplitude, 0, height,
                          {{0, withAlpha(palette.light, 0.13)}, {1, withAlpha(palette.light, 0.03)}});
        cairo_fill(cairo);
    }
    // A soft light in the upper corner.
    setRadialGradient(cairo, width * 0.8, height * 0.12, width * 0.35,
                      {{0, withAlpha(palette.light, 0.22)}, {1, withAlpha(palette.light, 0)}});
    cairo_paint(cairo);
}
