// The uploaded wallpaper as a preview's background.
#include "ui/checkThemePictureUpload.h"

#include "model/theme/themeResource.h"
#include "ui/checkUploadImage.h"
#include "ui/previewCanvas.h"
#include "ui/wallpaperBrightness.h"

namespace {

// Compared with the size in whole KB, rounded down, so a file of 1024 KB and 1023 bytes still
// passes.
constexpr int kUploadLimitKB = 1024;

struct WallpaperSize {
    int width;
    int height;
};

// The size a wallpaper of the kind must have for the version.
WallpaperSize requiredSize(int version, bool lock) {
    const int height = version == kVersionVexo91 ? 2160 : 1920;
    return {lock ? 1080 : 2160, height};
}

void showBackground(PreviewCanvas* canvas, const std::wstring& picture) {
    if (canvas != nullptr)
        canvas->setBackgroundPicture(picture);
}

}  // namespace

void CheckThemePictureUpload(const std::wstring& path, PreviewCanvas* canvas, int mode) {
    if (g_currentTheme == nullptr)
        return;
    const int version = g_currentTheme->getVersion();
    // Any mode but 0 counts as home here: a mode of 2 gets the home template and needs a picture
    // 2160 wide.
    const bool lock = mode == kThemePictureLockWallpaper;
    const std::wstring templatePicture = GetTemplateWallpaperPath(version, !lock);
    if (path.empty()) {
        showBackground(canvas, templatePicture);
        return;
    }
    int width = 0;
    int height = 0;
    // A refusal leaves the canvas with the background it had; an unreadable file ends here without
    // a warning.
    if (!CheckUploadImage(path, width, height, true, kUploadLimitKB, L"kWarn_upload_lessthenoneM_pic",
                          FileLook::AsShown))
        return;
    if (mode == kThemePictureAnySize) {
        showBackground(canvas, path);
        return;
    }
    const WallpaperSize required = requiredSize(version, lock);
    // Both sides must match exactly. A picture that cannot be decoded passes the check above as 0
    // x 0, so it ends up here as the template.
    showBackground(canvas, width == required.width && height == required.height ? path : templatePicture);
}
