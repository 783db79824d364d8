// The program's example phone screens at the sizes the previews show them. A skin picture of a
// whole phone screen (1080 x 2160, or 1080 x 1920 for the older screens) is laid over the theme's
// pictures on the preview canvases, which show it a few hundred pixels high; a capture draws the
// picture itself at its own size. The skin's build also writes each such picture scaled to the
// size of the preview that shows it, for a display scale of 1 and of 2, under "shown1x/" and
// "shown2x/" of the skin folder with the same relative path ("CN/icon_title_tint_9.png" ->
// "skin/ZRThemeDesign/shown2x/CN/icon_title_tint_9.png"). A canvas draws from the smallest of them
// that it shows at its own size or shrinks by area averaging (as it would shrink the picture
// itself, so that nothing shows softer).
#pragma once

#include <cstdint>
#include <string>

#include "platform/sys/pictureHeader.h"

inline constexpr const char* kScreenPictureFolder = "skin/ZRThemeDesign/";

// The previews' fixed sizes (logical pixels) for the two phone screens: a 1080 x 2160 screen shows
// in 252 x 506, a 1080 x 1920 one in 285 x 506.
struct ShownScreen {
    int width;
    int height;
    int previewWidth;
    int previewHeight;
};
inline constexpr ShownScreen kShownScreens[] = {{1080, 2160, 252, 506}, {1080, 1920, 285, 506}};

// The display scales the shown versions are made for, smallest first.
inline constexpr int kShownScreenScales[] = {1, 2};

// The folder of the versions shown at the scale: "skin/ZRThemeDesign/shown2x/".
inline std::string ShownScreenFolder(int scale) {
    return std::string(kScreenPictureFolder) + "shown" + std::to_string(scale) + "x/";
}

// The size of the version of a width x height picture shown at the scale: the preview's size in
// device pixels for a phone screen; 0 x 0 for any other picture, which has no versions.
inline zth::sys::PixelSize ShownScreenSize(int width, int height, int scale) {
    for (const ShownScreen& screen : kShownScreens)
        if (width == screen.width && height == screen.height)
            return {static_cast<std::uint32_t>(screen.previewWidth * scale),
                    static_cast<std::uint32_t>(screen.previewHeight * scale)};
    return {};
}

// The file a canvas draws from for `file` (a picture of `size`) shown at drawnWidth x drawnHeight
// device pixels: the smallest shown version that is that size or shrinks to it by area averaging
// and lies on disk, else the file itself.
std::string ShownScreenVersion(const std::string& file, zth::sys::PixelSize size, int drawnWidth, int drawnHeight);
