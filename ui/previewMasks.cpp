// Mask and charging items of the wallpaper previews.
#include "ui/previewMasks.h"

#include "model/theme/themeResource.h"
#include "ui/duiNames.h"
#include "ui/previewCanvas.h"
#include "ui/wallpaperBrightness.h"

namespace {

// Chooses and places the pictures laid over a wallpaper preview. AddMaskPreviewItems derives two
// item names from the style, then lets the brightness of the wallpaper's top strip decide on a
// mask. The canvas keeps items between calls, so these names are the only link to what an earlier
// call added.
constexpr PictureRegion kStatusStrip = {0, 0, 1080, 60};
constexpr RECT kHomeMaskRect = {0, 0, 1080, 100};
constexpr RECT kLockMaskRect = {0, 0, 1080, 350};
constexpr RECT kChargingRect = {0, 0, 1080, 60};
constexpr const wchar_t* kHomeMaskPicture = L"./skin/ZRThemeDesign/launcher.png";
constexpr const wchar_t* kLockMaskPicture = L"./skin/ZRThemeDesign/unlock.png";
constexpr const wchar_t* kChargingPicture = L"./skin/ZRThemeDesign/charnging.png";

// Without an open theme there is no wallpaper, so no strip is light.
bool isStatusStripLight(bool home) {
    if (g_currentTheme == nullptr)
        return false;
    return IsPictureRegionLight(GetBrightnessWallpaperPath(*g_currentTheme, home, false), kStatusStrip);
}

}  // namespace

std::string GetShowTypeItemName(bool video, int showType) {
    if (video)
        return "Video_Unlock_Type";
    switch (showType) {
    case 1:
        return "Slide_Unlock_Type";
    case 2:
        return "Magazine_Unlock_Type";
    case 3:
        return "Change_Unlock_Type";
    default:
        return "Unknow_Show_Type";
    }
}

// Style 2 gives "Magazine_Unlock_Type_MaskType", so a style's mask can be removed without touching
// its charging item.
std::string GetShowTypeMaskName(bool video, int showType) { return GetShowTypeItemName(video, showType) + "_MaskType"; }

void AddMaskPreviewItems(PreviewCanvas* canvas, bool home, bool video, int showType, bool noHomeMask) {
    if (canvas == nullptr || video)
        return;
    const std::string itemName = GetShowTypeItemName(video, showType);
    const std::string maskName = GetShowTypeMaskName(video, showType);
    // Removed before the brightness test, so an earlier mask also goes when the wallpaper is now
    // dark or noHomeMask is set.
    canvas->removeItem(maskName);
    const bool light = isStatusStripLight(home);
    if (home && light && !noHomeMask)
        canvas->addFixedPicture(maskName, kHomeMaskRect, kHomeMaskPicture);
    else if (!home && light)
        canvas->addFixedPicture(maskName, kLockMaskRect, kLockMaskPicture);
    // Added after the mask, so the hint lies on top of it; other styles can get a mask but no
    // hint.
    if (showType >= 1 && showType <= 3) {
        canvas->removeItem(itemName);
        canvas->addFixedPicture(itemName, kChargingRect, kChargingPicture);
    }
}
