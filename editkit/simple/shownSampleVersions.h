// The simple pages' sample pictures at the sizes their previews show them. A sample picture is laid
// out in units of the 1080 x 2160 screen, one unit a pixel of its file under
// "skin/ZRThemeDesign/simplepic/" (a capture draws them so); a preview shows that screen at most
// 180 x 400 logical pixels. The skin's generator also writes each picture scaled by that much, for
// a display scale of 1 and of 2, under "simplepic_shown1x/" and "simplepic_shown2x/" with the same
// relative path. A preview draws from the smallest of them that it shows at its own size or shrinks
// by area averaging (as it would shrink the picture itself, so that nothing shows softer).
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

inline constexpr const char* kSampleFolder = "skin/ZRThemeDesign/simplepic/";

// The screen the samples are laid out on, and the largest view a preview shows it in.
inline constexpr int kSampleScreenWidth = 1080;
inline constexpr int kSampleScreenHeight = 2160;
inline constexpr int kWidestPreviewWidth = 180;
inline constexpr int kWidestPreviewHeight = 400;

// The display scales the shown versions are made for, smallest first.
inline constexpr int kShownSampleScales[] = {1, 2};

// The folder of the versions shown at the scale, beside kSampleFolder: "skin/ZRThemeDesign/simplepic_shown2x/".
inline std::string ShownSampleFolder(int scale) {
    return "skin/ZRThemeDesign/simplepic_shown" + std::to_string(scale) + "x/";
}

// A side of `side` units in the version shown at the scale: as many pixels as the widest preview
// shows it with (rounded as the preview rounds), at least 1.
inline int ShownSampleWidth(int side, int scale) {
    const double pixelScale = static_cast<double>(kWidestPreviewWidth * scale) / kSampleScreenWidth;
    return std::max(1, static_cast<int>(std::lround(side * pixelScale)));
}
inline int ShownSampleHeight(int side, int scale) {
    const double pixelScale = static_cast<double>(kWidestPreviewHeight * scale) / kSampleScreenHeight;
    return std::max(1, static_cast<int>(std::lround(side * pixelScale)));
}
