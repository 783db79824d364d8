// The wallpaper module page's tab, its button marks and its reload.
#include "modules/launcher_wallpaper_systemui/resEditWallpaperPage.h"

#include "model/theme/themeResource.h"
#include "modules/launcher_wallpaper_systemui/resEditPictureWallpaper.h"
#include "modules/launcher_wallpaper_systemui/resEditVideoWallpaper.h"
#include "platform/duilib/paintManagerUI.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"

namespace {

// Hosts the picture and video wallpaper pages in one tab layout and switches between them on
// notifications that have no sender. initControls creates both pages; after that a style
// notification selects a tab, marks its button and renews that page, while a data reload renews
// both pages and leaves the selected tab alone. The control and page pointers may stay null, so
// they are tested before use.
constexpr int kPictureTab = 0;
constexpr int kVideoTab = 1;

// The button of the page shown is underlined and blue, the other one plain and grey.
void markTabButton(CControlUI* button, bool shown) {
    if (button == nullptr)
        return;
    button->SetAttribute(L"bkimage", shown ? L"file='png/l-line.png' dest='60,49,142,51'" : L"");
    button->SetAttribute(L"textcolor", shown ? L"#FF007DFF" : L"#FFA7A6AA");
}

}  // namespace

CResEditWallpaperPage::CResEditWallpaperPage(CPaintManagerUI* manager)
    : ZLayoutPage(manager, L"res_edit_wallpaper_page.xml") {}

void CResEditWallpaperPage::initControls() {
    CPaintManagerUI* manager = paintManager();
    _wallpaperTabs = dynamic_cast<CTabLayoutUI*>(manager->FindControl(L"WallpaperTab"));
    _pictureTabButton = manager->FindControl(L"ResEditWallpaperPictureBtn");
    _videoTabButton = manager->FindControl(L"ResEditWallpaperVideoBtn");
    // Without the tab layout no pages are made, and both page pointers stay null for the later
    // calls to test.
    if (_wallpaperTabs == nullptr)
        return;
    _picturePage = new CResEditPictureWallpaper(manager);
    _videoPage = new CResEditVideoWallpaper(manager);
    // The order of the two Add calls gives the pages their indices, so it must match kPictureTab
    // and kVideoTab.
    _wallpaperTabs->Add(_picturePage);
    _wallpaperTabs->Add(_videoPage);
    _wallpaperTabs->SelectItem(kPictureTab);
}

void CResEditWallpaperPage::onNotify(TNotifyUI& msg) {
    // A click carries the clicked control as its sender, so pressing a tab button ends here and
    // switches nothing.
    if (msg.pSender != nullptr)
        return;
    if (msg.sType == kNotifyReloadDataMsg)
        reload();
    else if (msg.sType == kNotifyUnlockToWallpaperMsg)
        showVideoWallpaper();
    else if (msg.sType == kNotifyUnlockToWallpaperSecMsg)
        showPictureWallpaper();
}

void CResEditWallpaperPage::showVideoWallpaper() {
    if (_wallpaperTabs != nullptr)
        _wallpaperTabs->SelectItem(kVideoTab);
    markTabButton(_videoTabButton, true);
    markTabButton(_pictureTabButton, false);
    if (_videoPage != nullptr)
        _videoPage->reload();
}

void CResEditWallpaperPage::showPictureWallpaper() {
    if (_wallpaperTabs != nullptr)
        _wallpaperTabs->SelectItem(kPictureTab);
    markTabButton(_pictureTabButton, true);
    markTabButton(_videoTabButton, false);
    if (_picturePage != nullptr)
        _picturePage->refresh();
}

void CResEditWallpaperPage::reload() {
    if (_picturePage != nullptr)
        _picturePage->applyLanguage();
    if (_videoPage != nullptr)
        _videoPage->relabel();
    ApplyLanguageTextForKey(L"kWallpaper_video_wallpaper");
    if (_picturePage != nullptr)
        _picturePage->refresh();
    if (_videoPage != nullptr)
        _videoPage->reload();
    // With no theme open the button keeps its last visibility. Hiding it on a VEXO5.0 theme does
    // not change the selected tab.
    if (g_currentTheme != nullptr && _videoTabButton != nullptr)
        _videoTabButton->SetVisible(g_currentTheme->getVersion() != kVersionVexo50);
}
