// The amazing lock screen's clock pictures: the digits 0-9 and the colon set in a font, in a light
// colour with a soft dark shadow, so that the clock reads on the template's lock wallpaper. The
// previews set their clocks with them too.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

// The light colour of the clock's strokes.
inline constexpr std::uint32_t kClockInk = 0xFFF6F8FB;

// The clock picture a file name stands for ("number_7.png" -> '7', "colon.png" -> ':'); 0 for
// another name.
char clockGlyphOf(const std::string& name);

// One digit or the colon filling the box at (x, y).
void drawClockGlyph(cairo_t* cairo, char glyph, double x, double y, double width, double height);

// A time such as "10:08" set with the clock pictures in boxes of the default layout's proportions
// (digits 1/2, colon 3/20 of the height wide), starting at (x, y); returns the width it took.
double drawClockTime(cairo_t* cairo, const std::string& time, double x, double y, double height);
