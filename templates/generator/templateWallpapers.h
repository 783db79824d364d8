// The template's wallpapers, one look per version: the lock-screen wallpaper a soft vertical
// gradient, dark at the top where the clock stands, with blurred lights; the home-screen wallpaper
// a diagonal gradient of the same colours with soft waves. The previews draw on them too.
#pragma once

#include <cairo.h>

#include <cstdint>

struct VersionPalette {
    std::uint32_t top;
    std::uint32_t middle;
    std::uint32_t bottom;
    // The colour of the lights and waves.
    std::uint32_t light;
};

// The colours of a version index (0 VEXO5.0, 1 VEXO8.0, 2 VEXO9.1).
const VersionPalette& paletteOf(int version);

void drawLockWallpaper(cairo_t* cairo, int version, double width, double height);
void drawHomeWallpaper(cairo_t* cairo, int version, double width, double height);
