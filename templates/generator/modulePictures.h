// The plain (not 9-patch) pictures of the app modules: the dial pad's keys, knobs, badges, arrows,
// glows and small tool glyphs, each drawn by what its name says it shows, on transparency.
#pragma once

#include <cairo.h>

#include <string>

namespace zth::gdiplus {
class PixelBuffer;
}

// The size a module picture of any size is drawn at (the dial keys at the dial pad's key size).
struct PictureSize {
    int width;
    int height;
};
PictureSize modulePictureSize(const std::string& name);

// Draws the picture of that file name into width x height at the origin.
void drawModulePicture(cairo_t* cairo, const std::string& name, double width, double height);

// The voice recorder's glows: one colour whose opacity rises to a ring and fades both ways, in
// steps few enough for a palette picture of a few kilobytes at their large sizes.
bool isGlowPicture(const std::string& name);
void drawGlow(zth::gdiplus::PixelBuffer& pixels);
