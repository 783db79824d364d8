// The theme's default preview pictures, drawn from the template's own pictures: the cover and the
// lock-screen preview from the lock wallpaper and the clock, the icon, widget and small pictures
// from the home wallpaper and the app icons, the contacts preview with the dial keys, the
// messaging and notification-panel previews in their own looks. Each module's preview differs.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gdiplus/pixelBuffer.h"

struct PreviewScene {
    // Version index (0 VEXO5.0, 1 VEXO8.0, 2 VEXO9.1).
    int version;
    // The names of the app icons the template holds, e.g. "com.android.settings.png".
    std::vector<std::string> icons;
    // The template's wallpapers as drawn for it; a preview drawn without them shows none.
    std::shared_ptr<zth::gdiplus::PixelBuffer> homeWallpaper;
    std::shared_ptr<zth::gdiplus::PixelBuffer> lockWallpaper;
};

// Whether a preview picture of that name is drawn here ("cover.jpg", "icon_small.jpg",
// "icon_small_1.jpg", "preview_<module>_<n>.jpg").
bool isPreviewPicture(const std::string& name);

// Draws the preview picture of that name at width x height.
void drawPreviewPicture(cairo_t* cairo, const std::string& name, const PreviewScene& scene, double width,
                        double height);
