// The narrow-screen width and the preview's status bar of the other apps' icons pages.
#include "modules/global_icons/otherIconShared.h"

#include <filesystem>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "model/theme/themeResource.h"
#include "platform/sys/utf.h"
#include "ui/messageBoxByKeys.h"
#include "ui/previewMasks.h"
#include "ui/themePicturePaths.h"
#include "ui/wallpaperBrightness.h"

namespace {

// The layouts are drawn for a screen this wide; at 1024 pixels and below they take their narrow width.
constexpr int kWideScreen = 1280;
constexpr int kNarrowScreen = 1024;

constexpr const char* kStatusBarItem = "systemIconItemTop";
// The video lock screen's picture shows the region of the home screen's icons.
constexpr int kVideoRegion = 4;

}  // namespace

int OtherIconAreaWidth(int layoutWidth, int screenWidth) {
    if (screenWidth >= kWideScreen)
        return 0;
    if (screenWidth <= kNarrowScreen)
        return layoutWidth;
    return layoutWidth * screenWidth / kNarrowScreen;
}

void AddOtherIconStatusBar(CDrawPreview* preview, CPaintManagerUI* manager) {
    if (preview == nullptr || g_currentTheme == nullptr)
        return;
    const bool nine = g_currentTheme->getVersion() == kVersionVexo91;
    const bool video = IsVideoUnlockChecked(manager);
    const int region = video ? kVideoRegion : 0;
    bool light = true;
    std::wstring picture =
        GetResourcePicturePath(L"change_deep_2160_9.png", L"change_tint_2160_9.png", L"icon_title_deep_5.png",
                               L"icon_title_tint_5.png", light, true, video, region);
    AddMaskPreviewItems(preview, true, video, region, light);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::path(zth::sys::wideToUtf8(picture)), error))
        picture = GetMissingPicturePath();
    preview->removeItem(kStatusBarItem);
    preview->addFixedPicture(kStatusBarItem, RECT{0, 0, 1080, nine ? 2160 : 75}, picture);
    if (CDrawItem* item = preview->findItem(kStatusBarItem))
        item->setTintEnabled(false);
}

void WarnIconUploadCode(int code) {
    const bool nine = g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91;
    WarnByKey(code == -23 ? L"KWarn_upload_JPGPNG"
              : nine      ? L"kWarn_upload_static_icon_9"
                          : L"kWarn_upload_static_icon");
}
