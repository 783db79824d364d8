// The paths, colours and text that the generated pictures share: rounded shapes, colours by hue,
// gradients and a line of text centred on a point, drawn on a cairo context (text through the
// picture layer's Graphics).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>

// A stable number for a name, to pick a picture's colours and shape from.
unsigned hashOf(const std::string& text);

void roundedRectangle(cairo_t* cairo, double x, double y, double width, double height, double radius);
// A superellipse ("squircle") filling the rectangle.
void squircle(cairo_t* cairo, double x, double y, double width, double height);
void circle(cairo_t* cairo, double centreX, double centreY, double radius);

// 0xAARRGGBB as the source.
void setColour(cairo_t* cairo, std::uint32_t argb);
// Opaque ARGB of a hue (degrees), saturation and value (0 to 1).
std::uint32_t colourOfHue(double hue, double saturation, double value);
// The colour a fraction of the way from `from` to `to`, alpha included.
std::uint32_t mixColours(std::uint32_t from, std::uint32_t to, double fraction);
struct GradientStop {
    double offset;
    std::uint32_t colour;
};
// A linear gradient from (x0, y0) to (x1, y1) as the source.
void setLinearGradient(cairo_t* cairo, double x0, double y0, double x1, double y1,
                       std::initializer_list<GradientStop> stops);
// A radial gradient from the centre out to the radius as the source.
void setRadialGradient(cairo_t* cairo, double centreX, double centreY, double radius,
                       std::initializer_list<GradientStop> stops);

struct TextStyle {
    double pixelSize;
    std::uint32_t colour;
    bool bold = false;
    // A face name; the picture layer falls back to sans-serif when it is not installed.
    const wchar_t* face = L"DejaVu Sans";
};

// One line of UTF-8 text whose laid-out box is centred on (centreX, centreY).
void drawCentredText(cairo_t* cairo, const std::string& text, const TextStyle& style, double centreX,
                     double centreY);
// One line of text with its box's left edge at x and its centre at centreY.
void drawTextFrom(cairo_t* cairo, const std::string& text, const TextStyle& style, double x, double centreY);
