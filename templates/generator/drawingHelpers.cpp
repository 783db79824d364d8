// Shapes, colours and centred text of the generated pictures.
#include "templates/generator/drawingHelpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/font.h"
#include "platform/gdiplus/graphics.h"
#include "platform/sys/utf.h"

namespace {

// Builds paths, sets colours and gradients, and places text on a cairo context. The shape
// functions only add a closed subpath, and the colour functions only set the source, so the caller
// fills or strokes afterwards. Colours are 0xAARRGGBB without premultiplied alpha, split here into
// the fractions from 0 to 1 that cairo takes. Both gradient functions go through one helper that
// owns the pattern, and both text functions share one routine that measures before it draws.
double channel(std::uint32_t argb, int shift) { return ((argb >> shift) & 0xFF) / 255.0; }

// The pattern with its stops as the source; the context keeps its own reference.
void setGradient(cairo_t* cairo, cairo_pattern_t* pattern, std::initializer_list<GradientStop> stops) {
    for (const GradientStop& stop : stops)
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, channel(stop.colour, 16), channel(stop.colour, 8),
                                          channel(stop.colour, 0), channel(stop.colour, 24));
    cairo_set_source(cairo, pattern);
    cairo_pattern_destroy(pattern);
}

// The laid-out box of the text in the style.
zth::gdiplus::RectF measure(zth::gdiplus::Graphics& graphics, const std::wstring& text,
                            const zth::gdiplus::Font& font) {
    zth::gdiplus::RectF box;
    graphics.MeasureString(text, &font, {0, 0, 0, 0}, &box);
    return box;
}

// Centred text uses the horizontal centre and ignores the left edge; otherwise it is the other way
// round, and callers pass 0 for the unused one. The vertical centre applies to both.
void drawText(cairo_t* cairo, const std::string& text, const TextStyle& style, double left, double centreX,
              double centreY, bool centred) {
    using namespace zth::gdiplus;
    const std::wstring wide = zth::sys::utf8ToWide(text);
    const Font font(style.face, static_cast<float>(style.pixelSize), style.bold ? FontStyleBold : FontStyleRegular,
                    UnitPixel);
    Graphics graphics(cairo);
    const RectF box = measure(graphics, wide, font);
    // The measured box may start away from the origin, so its own offset is taken off too: with a
    // width of 40 and an X of 3, centring on 100 draws at 77 and the box covers 80 to 120.
    const double x = centred ? centreX - box.Width / 2 - box.X : left;
    const double y = centreY - box.Height / 2 - box.Y;
    const SolidBrush brush{Color(style.colour)};
    graphics.DrawString(wide, &font, PointF{static_cast<float>(x), static_cast<float>(y)}, &brush);
}

}  // namespace

// The 32-bit FNV-1a hash, relying on unsigned wrap-around. App icons take their hue and shape from
// it, so another hash would change the look of the icons.
unsigned hashOf(const std::string& text) {
    unsigned hash = 2166136261u;
    for (const unsigned char c : text)
        hash = (hash ^ c) * 16777619u;
    return hash;
}

void roundedRectangle(cairo_t* cairo, double x, double y, double width, double height, double radius) {
    // Larger radii would make the corner arcs overlap: a 40 by 20 box asked for 15 gets 10, and
    // its short sides become half circles.
    radius = std::min({radius, width / 2, height / 2});
    // Without a new subpath, the first arc would be joined by a line to whatever point the path
    // had reached. The straight edges below rely on that same joining between arcs.
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, x + width - radius, y + radius, radius, -std::numbers::pi / 2, 0);
    cairo_arc(cairo, x + width - radius, y + height - radius, radius, 0, std::numbers::pi / 2);
    cairo_arc(cairo, x + radius, y + height - radius, radius, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cairo, x + radius, y + radius, radius, std::numbers::pi, 3 * std::numbers::pi / 2);
    cairo_close_path(cairo);
}

void squircle(cairo_t* cairo, double x, double y, double width, double height) {
    // |x|^4 + |y|^4 = 1, traced in enough steps to look smooth at any icon size.
    constexpr int kSteps = 96;
    // The exponent is 2 / 4: the fourth power of a square root of the cosine is the cosine
    // squared, and the two squares add up to 1. At 45 degrees a point lies 0.84 of the half side
    // out on each axis, against 0.71 for a circle.
    constexpr double kExponent = 0.5;
    const double cx = x + width / 2;
    const double cy = y + height / 2;
    cairo_new_sub_path(cairo);
    for (int step = 0; step < kSteps; ++step) {
        const double angle = 2 * std::numbers::pi * step / kSteps;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        // The root needs a non-negative number, so the sign is put back afterwards to reach all
        // four quadrants.
        const double px = cx + width / 2 * std::copysign(std::pow(std::abs(c), kExponent), c);
        const double py = cy + height / 2 * std::copysign(std::pow(std::abs(s), kExponent), s);
        if (step == 0)
            cairo_move_to(cairo, px, py);
        else
            cairo_line_to(cairo, px, py);
    }
    cairo_close_path(cairo);
}

void circle(cairo_t* cairo, double centreX, double centreY, double radius) {
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, centreX, centreY, radius, 0, 2 * std::numbers::pi);
    cairo_close_path(cairo);
}

void setColour(cairo_t* cairo, std::uint32_t argb) {
    cairo_set_source_rgba(cairo, channel(argb, 16), channel(argb, 8), channel(argb, 0), channel(argb, 24));
}

std::uint32_t colourOfHue(double hue, double saturation, double value) {
    // fmod keeps the sign, hence the added turn and the second fmod: -12 becomes 348, and 377
    // becomes 17. The icons do pass hues just outside the circle.
    hue = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0);
    const double chroma = value * saturation;
    // The second strongest channel rises and falls within each pair of 60-degree sectors. Hue 30
    // at saturation 0.8 and value 1 has chroma 0.8, second 0.4 and base 0.2, which gives red 255,
    // green 153 and blue 51.
    const double second = chroma * (1 - std::abs(std::fmod(hue / 60.0, 2.0) - 1));
    const double base = value - chroma;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60.0)) {
    case 0: r = chroma, g = second; break;
    case 1: r = second, g = chroma; break;
    case 2: g = chroma, b = second; break;
    case 3: g = second, b = chroma; break;
    case 4: r = second, b = chroma; break;
    default: r = chroma, b = second; break;
    }
    const auto byte = [base](double c) { return static_cast<std::uint32_t>(std::lround((c + base) * 255.0)); };
    return 0xFF000000u | byte(r) << 16 | byte(g) << 8 | byte(b);
}

// The fraction must lie between 0 and 1; beyond that a channel could leave its 8 bits and spill
// into its neighbours.
std::uint32_t mixColours(std::uint32_t from, std::uint32_t to, double fraction) {
    std::uint32_t result = 0;
    for (int shift = 0; shift <= 24; shift += 8) {
        const double a = (from >> shift) & 0xFF;
        const double b = (to >> shift) & 0xFF;
        // Alpha is mixed like the other channels. From 0x10 to 0x30 at 0.25 gives 0x18.
        result |= static_cast<std::uint32_t>(std::lround(a + (b - a) * fraction)) << shift;
    }
    return result;
}

void setLinearGradient(cairo_t* cairo, double x0, double y0, double x1, double y1,
                       std::initializer_list<GradientStop> stops) {
    setGradient(cairo, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void setRadialGradient(cairo_t* cairo, double centreX, double centreY, double radius,
                       std::initializer_list<GradientStop> stops) {
    // The inner circle has radius 0, so offset 0 is the centre and 1 the rim; past the rim cairo
    // carries on the last stop's colour.
    setGradient(cairo, cairo_pattern_create_radial(centreX, centreY, 0, centreX, centreY, radius), stops);
}

void drawCentredText(cairo_t* cairo, const std::string& text, const TextStyle& style, double centreX,
                     double centreY) {
    drawText(cairo, text, style, 0, centreX, centreY, true);
}

void drawTextFrom(cairo_t* cairo, const std::string& text, const TextStyle& style, double x, double centreY) {
    drawText(cairo, text, style, x, 0, centreY, false);
}
