// The system icons sub-page's tabs, preview placement and wallpaper.
#include "modules/global_icons/resEditSystemIcon.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "editkit/canvas/drawPreview.h"
#include "model/theme/themeResource.h"
#include "modules/global_icons/resEditSystemIconDynamic.h"
#include "modules/global_icons/resEditSystemIconStatic.h"
#include "modules/global_icons/resEditSystemIconText.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/utf.h"
#include "platform/win/screen.h"
#include "ui/checkThemePictureUpload.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/themePicturePaths.h"
#include "ui/wallpaperBrightness.h"

namespace {

// These numbers index kTabButtonNames and _tabButtons and are also the pages' positions in the tab
// layout, so they must match the order in which initControls adds the pages.
constexpr int kStaticTab = 0;
constexpr int kDynamicTab = 1;
constexpr int kTextTab = 2;
constexpr const wchar_t* kTabButtonNames[] = {L"ResEditIconSystemStaticBtn", L"ResEditIconSystemDynamicBtn",
                                              L"ResEditIconSystemTextBtn"};

// The preview's size: the VEXO9.1 screen is taller, so its preview is narrower and moves right.
constexpr int kPreviewHeight = 506;
// The widths follow the screen's shape at a height of 506: 506 * 1080 / 1920 is about 285, and
// with a screen height of 2160 it is about 253, close to the 252 below.
constexpr int kPreviewWidth = 285;
constexpr int kPreviewWidthNine = 252;
constexpr RECT kHolderPadding{30, 14, 0, 0};
// The narrower preview is 33 smaller, so it moves right by 16, about half of that, and its centre
// stays at about 172.
constexpr RECT kHolderPaddingNine{46, 14, 0, 0};

// A maximised window wider than the layout's 1280 x 775 centres the preview and the tabs.
constexpr int kLayoutWidth = 1280;
constexpr int kLayoutHeight = 775;
constexpr int kTabAreaLeft = 50;
constexpr int kTabAreaTop = 17;

}  // namespace

CResEditSystemIcon::CResEditSystemIcon(CPaintManagerUI* manager)
    : ZLayoutPage(manager, L"res_edit_icon_system_page.xml") {}

CResEditSystemIcon::~CResEditSystemIcon() = default;

// Finds the layout's controls, creates the shared preview and then the three tab pages that draw
// on it. The preview comes first because each page takes its pointer, which is null if the holder
// was not found.
void CResEditSystemIcon::initControls() {
    CPaintManagerUI* manager = paintManager();
    _bigPreview = false;
    _screenWidth = zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN);
    _screenHeight = zth::win::GetSystemMetrics(zth::win::SM_CYFULLSCREEN);
    _previewArea = manager->FindControl(L"ResEditIconSystemPreview");
    _tabArea = manager->FindControl(L"Ver_icon_system_1");
    _previewHolder = dynamic_cast<CContainerUI*>(manager->FindControl(L"ResEditIconSystemPreviewPic"));
    if (_previewHolder != nullptr) {
        _preview = new CDrawPreview(1080, 1920, true);
        _preview->SetName(L"ResEditIconSystemDrawPreview");
        _preview->SetFixedWidth(kPreviewWidth);
        _preview->SetFixedHeight(kPreviewHeight);
        _preview->setBackgroundPicture(GetHomeWallpaperPath());
        _previewHolder->Add(_preview);
    }
    for (std::size_t i = 0; i < _tabButtons.size(); ++i)
        _tabButtons[i] = dynamic_cast<COptionUI*>(manager->FindControl(kTabButtonNames[i]));
    _tabs = dynamic_cast<CTabLayoutUI*>(manager->FindControl(L"ResEditIconSystemModule"));
    if (_tabButtons[kStaticTab] != nullptr)
        _tabButtons[kStaticTab]->Selected(true);
    // Without the tab layout no page is created and the page pointers stay null, which is why the
    // other methods check them.
    if (_tabs == nullptr)
        return;
    _staticPage = new CResEditSystemIconStatic(manager, _preview);
    _dynamicPage = new CResEditSystemIconDynamic(manager, _preview);
    _textPage = new CResEditSystemIconText(manager, _preview, this);
    // The static page needs the text page, so the link can be made only once both exist.
    _staticPage->setTextPage(_textPage);
    // The order of these calls gives each page its tab number.
    _tabs->Add(_staticPage);
    _tabs->Add(_dynamicPage);
    _tabs->Add(_textPage);
    _tabs->SelectItem(kStaticTab);
}

// The two preview size messages come first, as they need no sender. A message without a sender can
// then only be the data reload; everything below it may rely on a sender, which onClick uses
// unchecked.
void CResEditSystemIcon::onNotify(TNotifyUI& msg) {
    if (msg.sType == kNotifyIconDtnamicBigMsg) {
        // placeForBigPreview reads this flag, so it has to be set before the call.
        _bigPreview = true;
        placeForBigPreview();
        return;
    }
    if (msg.sType == kNotifyIconDtnamicSmaMsg) {
        _bigPreview = false;
        resetPreviewPadding();
        return;
    }
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg)
            sizeForVersion();
        return;
    }
    if (msg.sType == DUI_MSGTYPE_CLICK)
        onClick(msg);
    else if (msg.sType == kNotifyScreenCaptureMsg)
        screenCapture();
}

void CResEditSystemIcon::onClick(TNotifyUI& msg) {
    const CDuiString& name = msg.pSender->GetName();
    for (int tab = kStaticTab; tab <= kTextTab; ++tab)
        if (name == kTabButtonNames[tab]) {
            showTab(tab);
            return;
        }
    // This button reloads the current tab and the wallpaper, just as when the module is shown.
    if (name == L"ScreenCaptureBtn")
        onModuleShown();
}

// Selects the tab and redraws the preview for it. The dynamic page draws alone; for the other two
// tabs the static and the text page are both refreshed, whichever of them is chosen.
void CResEditSystemIcon::showTab(int tab) {
    if (_tabs != nullptr)
        _tabs->SelectItem(tab);
    if (tab == kDynamicTab) {
        if (_dynamicPage != nullptr)
            _dynamicPage->ReloadAll();
    } else {
        // The pages share one preview, so the dynamic page's content is cleared before the others
        // draw.
        if (_dynamicPage != nullptr)
            _dynamicPage->ClearPreview();
        if (_staticPage != nullptr)
            _staticPage->reload();
        if (_textPage != nullptr)
            _textPage->refresh();
    }
}

void CResEditSystemIcon::onModuleShown() {
    // The range check also covers a tab layout with nothing selected, where the index is negative.
    if (_tabs != nullptr && _tabs->GetCurSel() >= kStaticTab && _tabs->GetCurSel() <= kTextTab)
        showTab(_tabs->GetCurSel());
    refreshWallpaper();
}

// Centres only when the big preview is on and the screen is wider than 1280; a width of exactly
// 1280 keeps the normal place.
void CResEditSystemIcon::placeForBigPreview() {
    // Every tab sits in the same place, so that choosing a tab never moves the page.
    if (_bigPreview && _screenWidth > kLayoutWidth)
        centrePreview();
    else
        resetPreviewPadding();
}

// On a screen of 1920 x 1040 the top is (1040 - 775) / 2 = 132 and the preview's left is 640 - 50
// = 270. The 50 taken off here is given to the tab area as its left padding. On a screen 1300 wide
// the left would be -40, so it is held at 0.
void CResEditSystemIcon::centrePreview() {
    const int top = std::max(0, (_screenHeight - kLayoutHeight) / 2);
    if (_previewArea != nullptr)
        _previewArea->SetPadding(RECT{std::max(0, (_screenWidth - kLayoutWidth) / 2 - kTabAreaLeft), top, 0, 0});
    if (_tabArea != nullptr)
        _tabArea->SetPadding(RECT{kTabAreaLeft, top, 0, 0});
}

void CResEditSystemIcon::resetPreviewPadding() {
    if (_previewArea != nullptr)
        _previewArea->SetPadding(RECT{0, 0, 0, 0});
    if (_tabArea != nullptr)
        _tabArea->SetPadding(RECT{0, kTabAreaTop, 0, 0});
}

// Fits the preview to the open theme's version; with no theme the 1920 layout is used. The
// holder's maximum width and the preview's fixed width have to change together, or the preview
// would not match its holder.
void CResEditSystemIcon::sizeForVersion() {
    const bool nine = g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91;
    if (_previewHolder != nullptr) {
        _previewHolder->SetPadding(nine ? kHolderPaddingNine : kHolderPadding);
        _previewHolder->SetMaxWidth(nine ? kPreviewWidthNine : kPreviewWidth);
    }
    if (_preview == nullptr)
        return;
    if (nine)
        _preview->setScreenHeight2160();
    else
        _preview->setScreenHeight1920();
    _preview->SetFixedWidth(nine ? kPreviewWidthNine : kPreviewWidth);
}

// The flag is stored even without a preview, because refreshWallpaper later chooses between the
// two wallpapers by it.
void CResEditSystemIcon::setVideoUnlock(bool video) {
    _videoUnlock = video;
    if (_preview == nullptr)
        return;
    _preview->setBackgroundPicture(video ? videoWallpaperPath() : GetHomeWallpaperPath());
}

void CResEditSystemIcon::reloadTexts() {
    ApplyLanguageTextForKey(L"kIcon_systemIcon_preview");
    if (_staticPage != nullptr)
        _staticPage->reloadTexts();
    if (_dynamicPage != nullptr)
        _dynamicPage->ApplyVersionAndLanguage();
    if (_textPage != nullptr)
        _textPage->reloadTexts();
}

// The dynamic page is left out here; showTab reloads it when its tab is chosen or the module is
// shown again.
void CResEditSystemIcon::reloadData() {
    refreshWallpaper();
    if (_staticPage != nullptr)
        _staticPage->reload();
    if (_textPage != nullptr)
        _textPage->refresh();
}

void CResEditSystemIcon::refreshWallpaper() {
    if (_videoUnlock) {
        const std::wstring picture = videoWallpaperPath();
        // The video picture is accepted in any size, while the home wallpaper below is checked as
        // its own picture kind.
        CheckThemePictureUpload(picture, _preview, kThemePictureAnySize);
        return;
    }
    const std::string home =
        g_currentTheme != nullptr ? g_currentTheme->getValue({"wallpaper", "image"}, "home_wallpaper_0.jpg") : "";
    CheckThemePictureUpload(zth::sys::pathToWide(home), _preview, kThemePictureHomeWallpaper);
}

// More than a getter: it also switches the preview's iconWallpaperMode on. In setVideoUnlock that
// happens before the picture is set, as the path is worked out first. Call it only when the video
// wallpaper is about to be shown.
std::wstring CResEditSystemIcon::videoWallpaperPath() {
    if (_preview != nullptr)
        _preview->iconWallpaperMode = true;
    const std::string side = g_currentTheme != nullptr ? g_currentTheme->sideFilePath("wallpaper.jpg") : "";
    // Opening the file shows that it exists and can be read. If not, the template wallpaper of the
    // theme's version is used, or that of kVersionVexo80 when no theme is open.
    if (!side.empty() && std::ifstream(std::filesystem::u8path(side), std::ios::binary).is_open())
        return zth::sys::pathToWide(side);
    return GetTemplateWallpaperPath(g_currentTheme != nullptr ? g_currentTheme->getVersion() : kVersionVexo80, true);
}
