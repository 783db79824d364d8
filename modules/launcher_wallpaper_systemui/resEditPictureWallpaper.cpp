// Uploading the home wallpaper picture and showing it on the phone preview.
#include "modules/launcher_wallpaper_systemui/resEditPictureWallpaper.h"

#include "editkit/canvas/drawPreview.h"
#include "editkit/pictures/fileDialogs.h"
#include "editkit/pictures/pictureUploadReport.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "ui/checkThemePictureUpload.h"
#include "ui/checkUploadImage.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"

namespace {

// Lets the user replace the theme's home wallpaper and shows the stored one on a phone preview
// sized for the theme's version. initControls builds the preview once; each reload then refreshes
// texts and picture, fits the preview and updates the size hint. An upload is checked for file
// size, content and exact dimensions, then stored in the theme, and only after that shown. The
// version tests go through themeIsVersion, so having no theme open gives the sizes used before
// VEXO9.1.
const NodePath kWallpaperPath{"wallpaper", "image"};
constexpr const char* kHomeWallpaper = "home_wallpaper_0.jpg";
constexpr int kMaxWallpaperKB = 1024;
constexpr int kWallpaperWidth = 2160;
constexpr int kWallpaperHeight = 1920;
constexpr int kWallpaperHeightNine = 2160;
// The literal's own terminator follows the last written \0, which gives the double null that ends
// a Windows file filter.
constexpr wchar_t kJpgFilter[] = L"jpg文件(*.jpg)\0*.jpg\0";

// The preview's size and place: the VEXO9.1 screen is taller, so its preview is narrower and
// moves right to stay centred where the wider one stands.
constexpr int kPreviewHeight = 506;
// The width follows from the height and the screen's proportions: 506 * 1080 / 1920 is about 285.
// For a screen of 1080 by 2160 it would be 253, close to the 252 below.
constexpr int kPreviewWidth = 285;
constexpr int kPreviewWidthNine = 252;
constexpr RECT kPreviewPadding{100, 7, 0, 0};
// The left padding keeps the middle in place: 100 + 285 / 2 is 242.5 and 116 + 252 / 2 is 242.
// Changing a width means changing its padding too.
constexpr RECT kPreviewPaddingNine{116, 7, 0, 0};

// False for each version when no theme is open, so callers fall to their other branch instead of
// reading a null theme.
bool themeIsVersion(int version) { return g_currentTheme != nullptr && g_currentTheme->getVersion() == version; }

const wchar_t* sizeDisplayKey() {
    return themeIsVersion(kVersionVexo91) ? L"kWallpaper_picture_wallpaper_size_display_nine"
                                          : L"kWallpaper_picture_wallpaper_size_display";
}

}  // namespace

CResEditPictureWallpaper::CResEditPictureWallpaper(CPaintManagerUI* manager)
    : ZLayoutPage(manager, L"res_edit_wallpaper_picture_page.xml") {}

// Without the container no preview is made, and the methods that fit or update it test for null.
// The preview starts with the 1080 by 1920 screen; a reload fits it to the theme's version.
void CResEditPictureWallpaper::initControls() {
    CPaintManagerUI* manager = paintManager();
    _uploadButton = manager->FindControl(L"ResEditWallpaperPictureUploadPicBtn");
    _previewContainer = dynamic_cast<CContainerUI*>(manager->FindControl(L"ResEditWallpaperPicturePreviewPic"));
    _uploadLabel = manager->FindControl(L"ResEditWallpaperPictureUploadPicLab");
    if (_previewContainer == nullptr)
        return;
    _preview = new CDrawPreview(1080, 1920, true);
    _preview->SetFixedWidth(kPreviewWidth);
    _preview->SetFixedHeight(kPreviewHeight);
    _preview->SetName(L"WallPaperDrawPreview");
    // Has to come after the preview is created, because it puts the stored wallpaper on it.
    refresh();
    // By DuiLib's default a container deletes its items, so the preview belongs to the container
    // from here on and _preview only refers to it.
    _previewContainer->Add(_preview);
}

void CResEditPictureWallpaper::onNotify(TNotifyUI& msg) {
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg) {
            refresh();
            if (_previewContainer != nullptr)
                fitPreviewToVersion();
            updateSizeHint();
        }
        return;
    }
    if (msg.sType == DUI_MSGTYPE_CLICK)
        uploadWallpaper(msg);
}

void CResEditPictureWallpaper::refresh() {
    applyLanguage();
    showStoredWallpaper();
}

void CResEditPictureWallpaper::applyLanguage() {
    for (const wchar_t* key :
         {L"kWallpaper_picture_wallpap_hint_wallpaperPictureUseDescription",
          L"kWallpaper_picture_wallpaper_upload_wallpaper_picture", sizeDisplayKey(),
          L"kWallpaper_picture_wallpaper_use_this_lock_way", L"kWallpaper_picture_wallpaper_preview",
          L"kWallpaper_picture_wallpaper_format_display"})
        ApplyLanguageTextForKey(key);
}

void CResEditPictureWallpaper::showStoredWallpaper() {
    // Without a theme, or without a stored picture, the path is empty and only the template call
    // below runs.
    const std::string path = g_currentTheme != nullptr ? g_currentTheme->getValue(kWallpaperPath, kHomeWallpaper) : "";
    // The template first: a stored picture the check refuses must not leave another theme's
    // wallpaper on the preview.
    CheckThemePictureUpload(L"", _preview, kThemePictureHomeWallpaper);
    if (!path.empty())
        CheckThemePictureUpload(zth::sys::pathToWide(path), _preview, kThemePictureHomeWallpaper);
}

// Screen height and control width have to change together, or the picture's proportions no longer
// fit the frame. Both branches set both values, so switching between themes of different versions
// works in either direction.
void CResEditPictureWallpaper::fitPreviewToVersion() {
    if (_preview == nullptr)
        return;
    if (themeIsVersion(kVersionVexo91)) {
        _preview->setScreenHeight2160();
        _preview->SetFixedWidth(kPreviewWidthNine);
    } else {
        _preview->setScreenHeight1920();
        _preview->SetFixedWidth(kPreviewWidth);
    }
    _preview->SetFixedHeight(kPreviewHeight);
}

void CResEditPictureWallpaper::updateSizeHint() {
    const bool nine = themeIsVersion(kVersionVexo91);
    if (_previewContainer != nullptr) {
        // The container's limit uses the same widths as fitPreviewToVersion gives the preview, 252
        // or 285, so the two must be kept equal.
        _previewContainer->SetMaxWidth(nine ? kPreviewWidthNine : kPreviewWidth);
        _previewContainer->SetPadding(nine ? kPreviewPaddingNine : kPreviewPadding);
    }
    ApplyLanguageTextForKey(sizeDisplayKey());
    if (CControlUI* description = paintManager()->FindControl(L"ResEditWallpaperPicturePreviewDesc"))
        description->SetVisible(!themeIsVersion(kVersionVexo50));
}

// Any click on the page arrives here, so the sender is compared with the upload button first. Each
// check ends the upload before the theme is touched.
void CResEditPictureWallpaper::uploadWallpaper(TNotifyUI& msg) {
    if (msg.pSender == nullptr || msg.pSender != _uploadButton)
        return;
    wchar_t file[kDialogPathCapacity] = {};
    if (!OpenFileDialog(file, kDialogPathCapacity, kJpgFilter, sizeof(kJpgFilter)))
        return;
    int width = 0;
    int height = 0;
    // The first check also fills width and height, which the comparison below relies on. The
    // content check runs only if the first one passes.
    if (!CheckUploadImage(file, width, height, true, kMaxWallpaperKB, L"kWarn_upload_lessthenoneM_pic") ||
        !CheckPictureContent(file, PictureKinds::PngOrJpeg))
        return;
    const bool nine = themeIsVersion(kVersionVexo91);
    // The match is exact, with no scaling: 2160 by 2160 on a VEXO9.1 theme, 2160 by 1920
    // otherwise. A 2160 by 1920 picture is therefore refused on VEXO9.1, with the warning for that
    // version.
    if (width != kWallpaperWidth || height != (nine ? kWallpaperHeightNine : kWallpaperHeight)) {
        WarnByKey(nine ? L"kWarn_upload_correct_wallpaper_pic_nine" : L"kWarn_upload_correct_wallpaper_pic_2160");
        return;
    }
    const int result = storeWallpaper(zth::sys::wideToUtf8(file));
    // Only a picture the theme took is shown; the preview keeps the stored one otherwise.
    if (result != 0) {
        WarnByKey(PictureUploadWarningKey(result));
        return;
    }
    if (_preview != nullptr) {
        _preview->setBackgroundPicture(file);
        _preview->Invalidate();
    }
}

// Returns the model's result, where 0 means the picture was taken. Without an open theme it
// returns -1, which the caller treats like any other failure: it warns and leaves the preview
// alone.
int CResEditPictureWallpaper::storeWallpaper(const std::string& file) {
    if (g_currentTheme == nullptr)
        return -1;
    return g_currentTheme->setValue(kWallpaperPath, kHomeWallpaper, file);
}
