// The amazing page's captures: the preview as the theme's lock-screen preview picture and the
// cover rendered on a canvas of its own, through the flow the lock-screen pages share.
#include <vector>

#include "editkit/canvas/drawPreview.h"
#include "editkit/pictures/pictureItemInfo.h"
#include "lockscreen/host/resEditChangeUnlock.h"
#include "lockscreen/pendants/lockPreviewScreen.h"
#include "lockscreen/shared/lockScreenCapture.h"
#include "lockscreen/shared/unlockPageTabs.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "ui/notifyTypes.h"
#include "ui/wallpaperBrightness.h"

namespace {

// The phone fills the owner text in itself: the preview picture leaves it out.
constexpr const char* kOwnerText = "system.ownerinfo.text";
constexpr const char* kCoverItem = "changeUnlockItem_second1920";
// The picture kind of the amazing style's brightness rule.
constexpr int kAmazingShowType = 3;
constexpr int kNoPreviewItems = -1;

// The preview items of the elements the sub-page tab shows, which the cover shows with the date and
// time: the pendants on the wallpaper and the text tabs, the swipe-up and charging texts on the
// reminders', the music buttons on the music tab, none on the actions'.
int coverItemsOfTab(int tab) {
    switch (tab) {
    case CResEditChangeUnlock::kWallpaperTab:
    case CResEditChangeUnlock::kTextTab:
        return kPreviewPendants;
    case CResEditChangeUnlock::kReminderTab:
        return kPreviewSwipeUp;
    case CResEditChangeUnlock::kMusicTab:
        return kPreviewMusic;
    default:
        return kNoPreviewItems;
    }
}

}  // namespace

bool CResEditChangeUnlock::captureAllowed() {
    return LockCaptureAllowed(paintManager(), _styleCheck != nullptr, UnlockPageTabs::kAmazingTab,
                              _amazingActive);
}

void CResEditChangeUnlock::requestCapture(int kind) {
    if (_preview == nullptr)
        return;
    _captureKind = kind;
    BeginLockCapture(*_preview, kind, {kOwnerText});
}

void CResEditChangeUnlock::onCaptureReady(int kind) {
    // Only the answer to a capture this page asked for.
    if (_preview == nullptr || _captureKind == 0)
        return;
    _captureKind = 0;
    if (g_currentTheme != nullptr) {
        if (kind == kCaptureCover)
            captureCover();
        else
            StoreLockPreviewCapture(*_preview);
    }
    EndLockCapture(*_preview, true, LockScreenIsTall());
    // The sub-pages put the owner text and the first wallpaper back.
    paintManager()->SendNotify(nullptr, kNotifyCreateOwnInfo, 0, 0, true);
    paintManager()->SendNotify(nullptr, kNotifyResetMultiWallpaper, 0, 0, true);
    _preview->setExactBackground(false);
    _preview->Invalidate();
}

void CResEditChangeUnlock::captureCover() {
    relabel();
    reloadWallpaper();
    LockCoverCapture cover(_wallpaperPath);
    if (_pendantSet != nullptr) {
        std::vector<LockPreviewItem> shown;
        _pendantSet->BuildPreviewItems(shown,
                                       coverItemsOfTab(_subPages != nullptr ? _subPages->GetCurSel() : kWallpaperTab));
        cover.addItems(shown, false);
        std::vector<LockPreviewItem> dateTime;
        _pendantSet->BuildPreviewItems(dateTime, kPreviewDateTime);
        cover.addItems(dateTime, true);
    }
    bool light = false;
    const std::wstring picture = GetResourcePicturePath(L"change_deep_1920_9new.png", L"change_tint_1920_9new.png",
                                                        L"", L"", light, false, false, kAmazingShowType);
    cover.store(kCoverItem, picture);
}
