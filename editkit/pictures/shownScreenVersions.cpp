// Choosing the shown version of an example phone screen that a canvas draws from.
#include "editkit/pictures/shownScreenVersions.h"

#include <filesystem>

#include "model/utils/pathUtils.h"
#include "platform/gdiplus/pictureScale.h"
#include "platform/sys/utf.h"

std::string ShownScreenVersion(const std::string& file, zth::sys::PixelSize size, int drawnWidth, int drawnHeight) {
    const std::string program = zth::sys::wideToUtf8(GetModuleDir());
    const std::string screens = program + kScreenPictureFolder;
    // The path is compared as text, so a picture has versions only when its path begins with this
    // same program folder and skin folder.
    if (!file.starts_with(screens))
        return file;
    const std::string relative = file.substr(screens.size());
    for (const int scale : kShownScreenScales) {
        const zth::sys::PixelSize shown =
            ShownScreenSize(static_cast<int>(size.width), static_cast<int>(size.height), scale);
        const int width = static_cast<int>(shown.width);
        const int height = static_cast<int>(shown.height);
        // Width 0 means the picture is not a phone screen. A 1080 x 2160 picture drawn at 504 x
        // 1012 matches the scale 2 version exactly, while the 252 x 506 one would have to grow.
        if (width == 0 || ((width != drawnWidth || height != drawnHeight) &&
                           !zth::gdiplus::ScalesByArea(width, height, drawnWidth, drawnHeight)))
            continue;
        std::string version = program + ShownScreenFolder(scale) + relative;
        std::error_code error;
        // With an error code the test does not throw, and a version missing on disk just passes
        // the turn to the next scale.
        if (std::filesystem::is_regular_file(version, error))
            return version;
    }
    return file;
}
