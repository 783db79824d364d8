// The lock-screen style switches of the main window: slide, magazine, amazing and video. A switch
// shows its box on, writes the style into the open theme's lock-screen configuration and tells the
// lock-screen pages to show the page of that style.
#include "app/mainFrameWnd.h"

#include <string>

#include "model/theme/themeResource.h"
#include "platform/duilib/optionUI.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"

namespace {

constexpr const wchar_t* kStyleOnImage = L"file='png\\sysp-on.png' dest='0,0,34,19'";
constexpr const wchar_t* kStyleOffImage = L"file='png\\sysp-off.png' dest='0,0,34,19'";

// The lock-screen pages' index of the amazing style's page; every other style shows page 0.
constexpr WPARAM kAmazingPage = 1;

void findOption(CPaintManagerUI& manager, COptionUI*& field, const wchar_t* name) {
    if (field == nullptr)
        field = dynamic_cast<COptionUI*>(manager.FindControl(name));
}

}  // namespace

void CMainFrameWnd::updateUnlockWayChecks() {
    findOption(_paintManager, _slideCheck, L"UserItSelfUnlockSlide_Check");
    findOption(_paintManager, _magazineCheck, L"UserItSelfUnlockMagazine_Check");
    findOption(_paintManager, _amazingCheck, L"UserItSelfUnlockChangeCheck");
    findOption(_paintManager, _videoCheck, L"UserItSelfUnlockVideo_Check");
}

void CMainFrameWnd::selectSlideUnlock() {
    showUnlockStyle(_slideCheck);
    writeUnlockStyle("slide", 0, kNotifyUnlockToWallpaperSecMsg);
}

void CMainFrameWnd::selectMagazineUnlock() {
    showUnlockStyle(_magazineCheck);
    writeUnlockStyle("magazine", 0, kNotifyUnlockToWallpaperSecMsg);
}

void CMainFrameWnd::selectVideoUnlock() {
    if (!_videoUnlockAvailable) {
        WarnByKey(L"kWarn_upload_must_correct_unlock_video_first");
        // The box toggles itself after the click; the toggle is undone when it comes.
        _videoClickRefused = true;
        return;
    }
    showUnlockStyle(_videoCheck);
    writeUnlockStyle("video", 0, kNotifyUnlockToWallpaperMsg);
}

void CMainFrameWnd::selectAmazingUnlock() {
    // The click arrives before the box toggles: its state is the one before the click.
    const bool wasSelected = _amazingCheck->IsSelected();
    showUnlockStyle(_amazingCheck);
    if (wasSelected)
        WarnByKey(L"kWarn_unlock_ways_last_notice");
    writeUnlockStyle("amazing", kAmazingPage, kNotifyUnlockToWallpaperSecMsg);
}

void CMainFrameWnd::showUnlockStyle(COptionUI* chosen) {
    for (COptionUI* box : {_slideCheck, _magazineCheck, _amazingCheck, _videoCheck}) {
        if (box == nullptr)
            continue;
        box->Selected(box == chosen);
        box->SetAttribute(L"bkimage", box == chosen ? kStyleOnImage : kStyleOffImage);
    }
}

void CMainFrameWnd::restoreUnlockStyle() {
    _videoClickRefused = false;
    for (COptionUI* box : {_slideCheck, _magazineCheck, _amazingCheck}) {
        if (box != nullptr && std::wstring(box->GetBkImage()) == kStyleOnImage)
            box->Selected(true);
    }
    _videoCheck->Selected(false);
}

void CMainFrameWnd::writeUnlockStyle(const char* style, WPARAM pageIndex, LPCTSTR wallpaperNotice) {
    if (g_currentTheme != nullptr) {
        // The pages show the style whatever the model made of it; its codes are not shown.
        g_currentTheme->setValue({}, "unlock", style);
        g_currentTheme->commit({"unlock", "config"});
    }
    _paintManager.SendNotify(nullptr, kNotifySelectChangeUnlockButton, pageIndex, 0);
    _paintManager.SendNotify(nullptr, wallpaperNotice);
}
