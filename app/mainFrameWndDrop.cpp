// Pictures dropped on the main window: after every page has seen the drop, one picture dropped on
// an upload area of the lock-screen or home wallpaper becomes that wallpaper of the open theme.
#include "app/mainFrameWnd.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "editkit/pictures/fileDialogs.h"
#include "model/theme/themeResource.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/utf.h"
#include "platform/win/shellDrop.h"
#include "ui/checkUploadImage.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/previewCanvas.h"

namespace win = zth::win;

namespace {

// DragQueryFileW's index that asks for the number of files.
constexpr UINT kFileCount = 0xFFFFFFFF;
// The largest picture an upload area takes.
constexpr int kMaxPictureKB = 1024;

// One upload area for one kind of screen: the tall screen of VEXO9.1 themes, or the other.
struct DropArea {
    const wchar_t* target;
    bool tallScreen;
    int width;
    int height;
    const char* resource;
    const wchar_t* preview;
    const wchar_t* sizeWarning;
    // Whether the lock-screen pages are told to take the new wallpaper's tint.
    bool deepTint;
};

constexpr DropArea kDropAreas[] = {
    {L"ResEditUnlockSlideUploadPicLab", true, 1080, 2160, "unlock_wallpaper_1.jpg", L"SlideUnlockDrawPreview",
     L"kWarn_upload_correct_unlock_pic_nine", true},
    {L"ResEditUnlockSlideUploadPicLab", false, 1080, 1920, "unlock_wallpaper_1.jpg", L"SlideUnlockDrawPreview",
     L"kWarn_upload_correct_unlock_pic", true},
    {L"ResEditUnlockMagazineUploadPicLab", true, 1080, 2160, "unlock_wallpaper_1.jpg", L"MagazineDrawPreview",
     L"kWarn_upload_correct_unlock_pic_nine", true},
    {L"ResEditUnlockMagazineUploadPicLab", false, 1080, 1920, "unlock_wallpaper_1.jpg", L"MagazineDrawPreview",
     L"kWarn_upload_correct_unlock_pic", true},
    {L"ResEditWallpaperPictureUploadPicLab", true, 2160, 2160, "home_wallpaper_0.jpg", L"WallPaperDrawPreview",
     L"kWarn_upload_correct_wallpaper_pic_nine", false},
    {L"ResEditWallpaperPictureUploadPicLab", false, 2160, 1920, "home_wallpaper_0.jpg", L"WallPaperDrawPreview",
     L"kWarn_upload_correct_wallpaper_pic_2160", false},
};

// The area of the control the picture was dropped on, or of the nearest control around it that is
// one: an area holds controls of its own (the thumbnail of the wallpaper and the room beside it).
const DropArea* dropAreaOf(const CControlUI* target) {
    // Without an open theme the areas take the pictures of the VEXO5.0 and VEXO8.0 screen.
    const bool tall = g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91;
    for (; target != nullptr; target = target->GetParent())
        for (const DropArea& area : kDropAreas)
            if (area.tallScreen == tall && target->GetName() == area.target)
                return &area;
    return nullptr;
}

// A folder is no picture; an empty file is told about once its area is known.
bool isFile(const std::wstring& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(zth::sys::wideToUtf8(path)), error);
}

bool isEmptyFile(const std::wstring& path) {
    std::error_code error;
    return std::filesystem::file_size(std::filesystem::path(zth::sys::wideToUtf8(path)), error) == 0 && !error;
}

}  // namespace

void CMainFrameWnd::onDropFiles(win::HDROP drop) {
    const UINT count = win::DragQueryFileW(drop, kFileCount, nullptr, 0);
    std::vector<std::wstring> paths;
    for (UINT index = 0; index < count; ++index) {
        wchar_t path[kDialogPathCapacity] = {};
        win::DragQueryFileW(drop, index, path, kDialogPathCapacity);
        paths.emplace_back(path);
    }
    std::wstring first;
    if (count > 0) {
        first.resize(win::DragQueryFileW(drop, 0, nullptr, 0) + 1);
        first.resize(win::DragQueryFileW(drop, 0, first.data(), static_cast<UINT>(first.size())));
    }
    POINT point{};
    win::DragQueryPoint(drop, &point);
    CControlUI* target = _paintManager.FindControl(point);
    win::DragFinish(drop);
    if (first.empty() || !isFile(first))
        return;
    // Anywhere in the path, as the areas have always tested it.
    const bool jpg = first.find(L".jpg") != std::wstring::npos;
    applyDroppedPicture(first, jpg, target, paths);
}

void CMainFrameWnd::applyDroppedPicture(const std::wstring& firstPath, bool jpg, CControlUI* target,
                                        const std::vector<std::wstring>& paths) {
    const DropArea* area = dropAreaOf(target);
    if (area == nullptr)
        return;
    if (paths.size() > 1) {
        WarnByKey(L"kWarn_upload_only_one_file");
        return;
    }
    // Left to the checks below, an empty file would be blamed for its pixel size.
    if (isEmptyFile(firstPath)) {
        WarnByKey(L"kWarn_upload_empty_file");
        return;
    }
    int width = 0;
    int height = 0;
    if (!CheckUploadImage(firstPath, width, height, true, kMaxPictureKB, L"kWarn_upload_lessthenoneM_pic"))
        return;
    if (!jpg) {
        WarnByKey(L"kWarn_upload_jpgorpng_pic");
        return;
    }
    if (width != area->width || height != area->height) {
        WarnByKey(area->sizeWarning);
        return;
    }
    if (g_currentTheme != nullptr) {
        const int32_t result =
            g_currentTheme->setValue({"wallpaper", "image"}, area->resource, zth::sys::wideToUtf8(firstPath));
        // A refused picture stays out of the preview too.
        if (result != kResultOk) {
            const std::string key = ResultCodeLanguageKey(result);
            WarnByKey(key.empty() ? std::wstring(area->sizeWarning) : zth::sys::utf8ToWide(key));
            return;
        }
    }
    if (auto* canvas = dynamic_cast<PreviewCanvas*>(_paintManager.FindControl(area->preview)))
        canvas->setBackgroundPicture(firstPath);
    if (area->deepTint)
        _paintManager.SendNotify(nullptr, kNotifyDeepTintMsg, 0, 0, true);
}
