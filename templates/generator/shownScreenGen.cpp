// Writes the versions of an example phone screen of the skin that the previews draw from, at the
// size of the preview that shows the screen, for each display scale
// (editkit/pictures/shownScreenVersions.h).
// Usage: zth_shown_screen_gen <picture> <version for scale 1> <version for scale 2>.
#include <cstdio>
#include <iterator>
#include <string>

#include "editkit/pictures/shownScreenVersions.h"
#include "platform/gdiplus/bitmap.h"
#include "templates/generator/scaledPictureWriter.h"

int main(int argc, char** argv) {
    constexpr int kScales = static_cast<int>(std::size(kShownScreenScales));
    if (argc != 2 + kScales) {
        std::fprintf(stderr, "usage: %s <picture> <version for scale 1> <version for scale 2>\n", argv[0]);
        return 2;
    }
    zth::gdiplus::Bitmap picture{std::string(argv[1])};
    const int width = static_cast<int>(picture.GetWidth());
    const int height = static_cast<int>(picture.GetHeight());
    for (int index = 0; index < kScales; ++index) {
        const zth::sys::PixelSize size = ShownScreenSize(width, height, kShownScreenScales[index]);
        if (size.width == 0) {
            std::fprintf(stderr, "%s is no phone screen: %d x %d\n", argv[1], width, height);
            return 1;
        }
        if (!writeScaledPicture(picture, static_cast<int>(size.width), static_cast<int>(size.height), argv[2 + index]))
            return 1;
    }
    return 0;
}
