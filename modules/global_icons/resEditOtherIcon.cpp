// The other apps' icons sub-page: its pages, the preview's size and wallpaper, and the capture.
#include "modules/global_icons/resEditOtherIcon.h"

#include <filesystem>
#include <fstream>

#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/previewCapture.h"
#include "model/theme/themeResource.h"
#include "modules/global_icons/otherIconShared.h"
#include "modules/global_icons/resEditOtherIconPicture.h"
#include "modules/global_icons/resEditOtherIconSample.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/programFolder.h"
#include "platform/sys/utf.h"
#include "platform/win/screen.h"
#include "ui/checkThemePictureUpload.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"
#include "ui/themePicturePaths.h"
#include "ui/wallpaperBrightness.h"
#include "ui/zMessageBoxDlg.h"

namespace {

// Builds one preview canvas and hands it to two tab pages that draw on it, then keeps its size and
// wallpaper in step with the open theme. initControls creates the preview before the pages because
// they take its pointer when constructed. The reload notice without a sender only resizes the
// preview, while reloadData, called from outside, loads wallpaper and pages and ends in onShown. A
// capture notice stores the preview in the theme.
constexpr int kSampleTab = 0;
constexpr int kPictureTab = 1;

// The area of the page buttons and pages is laid out this wide.
constexpr int kPagesWidth = 575;

// The preview's size: the VEXO9.1 screen is taller, so its preview is narrower and moves right.
constexpr int kPreviewHeight = 506;
// At 506 high, a canvas of 1080 by 1920 comes to 506 * 1080 / 1920 = 284.6 wide, hence 285.
constexpr int kPreviewWidth = 285;
constexpr int kPreviewWidthNine = 252;
constexpr RECT kHolderPadding{30, 14, 0, 0};
// The larger left padding makes up for the smaller width: 30 + 285 / 2 and 46 + 252 / 2 both come
// to about 172, so the middle stays in place.
constexpr RECT kHolderPaddingNine{46, 14, 0, 0};

constexpr const char* kCaptureFile = "preview_icons_1.jpg";
constexpr const char* kPreviewName = "preview_icons_0.jpg";

bool isSelectedOption(CPaintManagerUI* manager, const wchar_t* name) {
    auto* option = dynamic_cast<COptionUI*>(manager->FindControl(name));
    return option != nullptr && option->IsSelected();
}

// Gives an empty string when no theme is open.
std::string homeWallpaperValue() {
    return g_currentTheme != nullptr ? g_currentTheme->getValue({"wallpaper", "image"}, "home_wallpaper_0.jpg") : "";
}

// Takes a UTF-8 path and really opens the file, so a path that exists but cannot be read counts as
// unreadable too.
bool readable(const std::string& path) {
    return !path.empty() && std::ifstream(std::filesystem::u8path(path), std::ios::binary).is_open();
}

}  // namespace

CResEditOtherIcon::CResEditOtherIcon(CPaintManagerUI* manager)
    : ZLayoutPage(manager, L"res_edit_icon_other_page.xml") {}

void CResEditOtherIcon::initControls() {
    CPaintManagerUI* manager = paintManager();
    _previewHolder = dynamic_cast<CContainerUI*>(manager->FindControl(L"ResEditIconOtherPreviewPic"));
    if (CControlUI* area = manager->FindControl(L"Ver_icon_other")) {
        const int width = OtherIconAreaWidth(kPagesWidth, zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN));
        // 0 stands for no limit, and the area then keeps the maximum it already has.
        if (width > 0)
            area->SetMaxWidth(width);
    }
    if (_previewHolder != nullptr) {
        _preview = new CDrawPreview(1080, 1920, true);
        _preview->SetName(L"ResEditIconOtherDrawPreview");
        _preview->SetFixedWidth(kPreviewWidth);
        _preview->SetFixedHeight(kPreviewHeight);
        _preview->setBackgroundPicture(GetHomeWallpaperPath());
        _previewHolder->Add(_preview);
    }
    _sampleButton = dynamic_cast<COptionUI*>(manager->FindControl(L"ResEditIconOtherSampleBtn"));
    _pictureButton = dynamic_cast<COptionUI*>(manager->FindControl(L"ResEditIconOtherPictureBtn"));
    _tabs = dynamic_cast<CTabLayoutUI*>(manager->FindControl(L"ResEditIconOtherModule"));
    // From here on the pages exist exactly when _tabs does, so a test of a page pointer also
    // covers _tabs in the other methods.
    if (_tabs == nullptr)
        return;
    _samplePage = new CResEditOtherIconSample(manager, _preview);
    _picturePage = new CResEditOtherIconPicture(manager, _preview);
    // The order of adding must match kSampleTab and kPictureTab.
    _tabs->Add(_samplePage);
    _tabs->Add(_picturePage);
    _tabs->SelectItem(kSampleTab);
}

void CResEditOtherIcon::onNotify(TNotifyUI& msg) {
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg)
            sizeForVersion();
        return;
    }
    if (msg.sType == kNotifyReloadOtherIconMsg) {
        // The same notice sent for another control is ignored.
        if (msg.pSender == this)
            onShown();
    } else if (msg.sType == DUI_MSGTYPE_CLICK) {
        const CDuiString& name = msg.pSender->GetName();
        if (name == L"ResEditIconOtherSampleBtn" && _samplePage != nullptr) {
            paintManager()->SendNotify(_samplePage, kNofitySelectSamplePicture, 0, 0, true);
            _tabs->SelectItem(kSampleTab);
        } else if (name == L"ResEditIconOtherPictureBtn" && _picturePage != nullptr) {
            // The notice names the picture page itself as sender, because that page drops
            // selection notices from any other sender.
            paintManager()->SendNotify(_picturePage, kNofitySelectOtherPicture, 0, 0, true);
            _tabs->SelectItem(kPictureTab);
        }
    } else if (msg.sType == kNotifyScreenCaptureMsg) {
        // Both the module button and this tab's button must be selected; otherwise the capture is
        // left alone.
        if (isSelectedOption(paintManager(), L"ResEditIconOtherBtn") &&
            isSelectedOption(paintManager(), L"ResEditIconBtn"))
            screenCapture();
    }
}

void CResEditOtherIcon::sizeForVersion() {
    if (_preview == nullptr)
        return;
    // No open theme is treated like a version other than VEXO9.1.
    const bool nine = g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91;
    if (_previewHolder != nullptr)
        _previewHolder->SetPadding(nine ? kHolderPaddingNine : kHolderPadding);
    // The canvas height and the control's width change together, or the picture would be
    // distorted.
    if (nine)
        _preview->setScreenHeight2160();
    else
        _preview->setScreenHeight1920();
    _preview->SetFixedWidth(nine ? kPreviewWidthNine : kPreviewWidth);
    _preview->SetFixedHeight(kPreviewHeight);
}

void CResEditOtherIcon::reloadTexts() {
    ApplyLanguageTextForKey(L"kIcon_thirdIcon_style");
    ApplyLanguageTextForKey(L"kIcon_thirdIcon_picture_pic");
    ApplyLanguageTextForKey(L"kIcon_thirdIcon_yulan");
    if (_samplePage != nullptr)
        _samplePage->ApplyLanguage();
    if (_picturePage != nullptr)
        _picturePage->ApplyLanguage();
}

void CResEditOtherIcon::showHomeWallpaper() {
    const std::string home = homeWallpaperValue();
    CheckThemePictureUpload(zth::sys::pathToWide(home), _preview, kThemePictureHomeWallpaper);
}

void CResEditOtherIcon::reloadData() {
    showHomeWallpaper();
    if (_samplePage == nullptr)
        return;
    // The tab that is open stays open, and its option button is selected again to match it.
    if (_tabs->GetCurSel() == kSampleTab) {
        if (_sampleButton != nullptr)
            _sampleButton->Selected(true);
        _tabs->SelectItem(kSampleTab);
        _samplePage->ReloadFromTheme();
    } else {
        if (_pictureButton != nullptr)
            _pictureButton->Selected(true);
        _tabs->SelectItem(kPictureTab);
        _picturePage->ReloadFromTheme();
    }
    // Comes last so that, with the video style set, its wallpaper replaces the home wallpaper put
    // up at the start.
    onShown();
}

void CResEditOtherIcon::onShown() {
    if (g_currentTheme == nullptr)
        return;
    if (IsVideoUnlockChecked(paintManager())) {
        const std::string side = g_currentTheme->sideFilePath("wallpaper.jpg");
        // The video style's picture is a side file of the theme; if it cannot be opened, the home
        // wallpaper takes its place.
        const std::wstring picture = readable(side) ? zth::sys::pathToWide(side) : GetHomeWallpaperPath();
        CheckThemePictureUpload(picture, _preview, kThemePictureAnySize);
    } else {
        showHomeWallpaper();
    }
    // Reloaded whichever tab is open, whereas the picture page is only notified while its button
    // is selected.
    if (_samplePage != nullptr)
        _samplePage->ReloadFromTheme();
    if (_picturePage != nullptr && _pictureButton != nullptr && _pictureButton->IsSelected())
        paintManager()->SendNotify(_picturePage, kNofitySelectOtherPicture, 0, 0, true);
}

void CResEditOtherIcon::setVideoUnlock(bool video) {
    if (_preview == nullptr)
        return;
    if (!video) {
        _preview->setBackgroundPicture(GetHomeWallpaperPath());
        return;
    }
    _preview->iconWallpaperMode = true;
    // Without a theme the path is empty, which readable refuses, so the program's default picture
    // below is used.
    const std::string side = g_currentTheme != nullptr ? g_currentTheme->sideFilePath("wallpaper.jpg") : "";
    if (readable(side)) {
        _preview->setBackgroundPicture(zth::sys::pathToWide(side));
        return;
    }
    const bool nine = g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91;
    // Themes other than VEXO9.1, and no theme at all, take the 8.0 default. The parts are joined
    // as they are, so the program folder's path has to bring its own closing separator.
    _preview->setBackgroundPicture(
        zth::sys::pathToWide(zth::sys::programFolder()) +
        (nine ? L"default9.1/wallpaper/home_wallpaper_0.jpg" : L"default8.0/wallpaper/home_wallpaper_0.jpg"));
}

void CResEditOtherIcon::screenCapture() {
    if (_preview == nullptr)
        return;
    const bool stored = CapturePreviewToTheme(*_preview, kPreviewName, kCaptureFile);
    // The user gets one message either way, and only its text depends on whether the picture was
    // stored.
    ShowMessageBoxByKeys(stored ? L"kScreen_Capture_remind" : L"kWarn_error_screencapture_pic",
                         L"kDialog_Title_Waning_Info", g_mainWindowHandle, kMessageBoxOk, 0, L"", L"");
}
