// Clock digits and colon from the sans face: two offset dark copies under the light one make a
// soft shadow that keeps the strokes apart from a light part of any wallpaper.
#include "templates/generator/clockPictures.h"

#include <cctype>

#include "templates/generator/drawingHelpers.h"

namespace {

// The digit's em as a share of the picture's height: a digit of the face then just fills the
// default picture's width of half its height.
constexpr double kEmShare = 0.75;
constexpr double kDigitWidthShare = 0.5;
constexpr double kColonWidthShare = 0.15;

struct ShadowLayer {
    double offsetX;
    double offsetY;
    std::uint32_t colour;
};

constexpr ShadowLayer kShadow[] = {{0.03, 0.045, 0x26000000}, {0.018, 0.028, 0x40000000}};

}  // namespace

char clockGlyphOf(const std::string& name) {
    if (name == "colon.png")
        return ':';
    if (name.size() == 12 && name.starts_with("number_") && name.ends_with(".png") &&
        std::isdigit(static_cast<unsigned char>(name[7])))
        return name[7];
    return 0;
}

void drawClockGlyph(cairo_t* cairo, char glyph, double x, double y, double width, double height) {
    const std::string text(1, glyph);
    const double size = height * kEmShare;
    const double cx = x + width / 2;
    const double cy = y + height / 2;
    for (const ShadowLayer& layer : kShadow)
        drawCentredText(cairo, text, {size, layer.colour}, cx + layer.offsetX * size, cy + layer.offsetY * size);
    drawCentredText(cairo, text, {size, kClockInk}, cx, cy);
}

double drawClockTime(cairo_t* cairo, const std::string& time, double x, double y, double height) {
    double left = x;
    for (const char glyph : time) {
        const double width = height * (glyph == ':' ? kColonWidthShare : kDigitWidthShare);
        drawClockGlyph(cairo, glyph, left, y, width, height);
        left += width;
    }
    return left - x;
}
