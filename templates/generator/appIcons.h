// The template's app icons: each app a shape and colour of its own with a glyph for what the app
// does, so that a grid of them reads as a home screen; and the short label a preview writes under
// an icon.
#pragma once

#include <cairo.h>

#include <span>
#include <string>

namespace zth::gdiplus {
class Graphics;
}

// The icon of the app whose icon file is `name` (e.g. "com.android.settings.png"), filling the
// square at (x, y).
void drawAppIcon(cairo_t* cairo, const std::string& name, double x, double y, double side);

// A short English label for the app of the icon file.
std::string appLabel(const std::string& name);

// One glyph drawn in white with a faint shadow, centred in the square; used by the other pictures
// of the icons folder too.
void drawIconGlyph(cairo_t* cairo, const std::string& glyph, double x, double y, double side);

// The icon drawn through the picture layer, at (x, y) and side x side pixels, for the pictures
// drawn with Graphics.
void drawAppIcon(zth::gdiplus::Graphics& graphics, const std::string& name, int x, int y, int side);

// An app a home screen shows: its icon file, which every template holds, and its Chinese label
// (the English one is appLabel's).
struct HomeApp {
    const char* icon;
    const char* chinese;
};

// The apps a home screen shows first, in their order.
std::span<const HomeApp> homeApps();
