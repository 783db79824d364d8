// The kinds of template picture, in the order they are told apart.
#include "templates/generator/templatePictures.h"

#include <cairo.h>

#include <algorithm>
#include <utility>

#include "platform/gdiplus/pixelBuffer.h"
#include "templates/generator/appIcons.h"
#include "templates/generator/clockPictures.h"
#include "templates/generator/iconFolderPictures.h"
#include "templates/generator/ninePatchPictures.h"
#include "templates/generator/templateWallpapers.h"

namespace {

// Fallback sizes, in pixels, for a picture whose resource gives no size range.
constexpr int kIconSide = 192;
constexpr int kClockHeight = 200;
constexpr const char* kWallpaperFolder = "wallpaper/";
constexpr const char* kPreviewFolder = "preview/";
constexpr const char* kIconsFolder = "icons/";
constexpr const char* kHomeWallpaper = "home_wallpaper_0.jpg";

bool isNinePatch(const std::string& name) { return name.ends_with(".9.png"); }

}  // namespace

PictureSize templatePictureSize(const std::string& folder, const std::string& name,
                                const std::vector<SizeRange>& ranges) {
    // A given range wins over the kind: its low bounds become the size, even for a 9-patch or a
    // clock picture.
    if (!ranges.empty())
        return {static_cast<int>(ranges.front().wLo), static_cast<int>(ranges.front().hLo)};
    if (isNinePatch(name))
        return ninePatchSize(name);
    // Tested before the folder, so a clock name keeps its clock size even under icons/.
    // Multiplying before dividing keeps the integers exact: a digit is 200 * 10 / 20 = 100 wide
    // and the colon 200 * 3 / 20 = 30.
    if (const char glyph = clockGlyphOf(name))
        return {kClockHeight * (glyph == ':' ? 3 : 10) / 20, kClockHeight};
    if (folder.starts_with(kIconsFolder))
        return {kIconSide, kIconSide};
    return modulePictureSize(name);
}

bool drawnPerVersion(const std::string& folder, const std::string& name) {
    return folder == kWallpaperFolder || (folder == kPreviewFolder && isPreviewPicture(name));
}

bool shownInPreviews(const std::string& folder) { return folder == kWallpaperFolder; }

void keepForPreviews(PreviewScene& scene, const std::string& name, std::shared_ptr<zth::gdiplus::PixelBuffer> pixels) {
    (name == kHomeWallpaper ? scene.homeWallpaper : scene.lockWallpaper) = std::move(pixels);
}

void drawTemplatePicture(zth::gdiplus::PixelBuffer& pixels, const std::string& folder, const std::string& name,
                         const PreviewScene& scene) {
    // The 9-patch and glow painters take the pixel buffer itself, so they return before a cairo
    // context exists that would need destroying.
    if (isNinePatch(name)) {
        drawNinePatch(pixels, name);
        return;
    }
    if (isGlowPicture(name)) {
        drawGlow(pixels);
        return;
    }
    const double width = pixels.width();
    const double height = pixels.height();
    cairo_t* cairo = cairo_create(pixels.surfaceForDrawing());
    if (folder == kWallpaperFolder) {
        if (name == kHomeWallpaper)
            drawHomeWallpaper(cairo, scene.version, width, height);
        else
            drawLockWallpaper(cairo, scene.version, width, height);
    } else if (folder == kPreviewFolder && isPreviewPicture(name)) {
        drawPreviewPicture(cairo, name, scene, width, height);
    } else if (const char glyph = clockGlyphOf(name)) {
        drawClockGlyph(cairo, glyph, 0, 0, width, height);
    } else if (!drawIconFolderPicture(cairo, name, std::min(width, height))) {
        if (folder.starts_with(kIconsFolder))
            drawAppIcon(cairo, name, 0, 0, std::min(width, height));
        else
            drawModulePicture(cairo, name, width, height);
    }
    cairo_destroy(cairo);
}
