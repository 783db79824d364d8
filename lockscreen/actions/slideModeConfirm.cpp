// The slide actions' OK rule for the unlock mode.
#include "lockscreen/actions/slideModeConfirm.h"

#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/shared/unlockModeSwitch.h"
#include "model/theme/themeResource.h"
#include "ui/messageBoxByKeys.h"
#include "ui/shellState.h"

namespace {

// The unlocker groups the theme checks.
constexpr int kClickGroup = 1;
constexpr int kSlideGroup = 2;

void warn(const wchar_t* key) {
    constexpr int kOkButtonOnly = 1;
    ShowMessageBoxByKeys(key, L"kDialog_Title_Waning_Info", g_mainWindowHandle, kOkButtonOnly, 0, L"", L"");
}

}  // namespace

bool ConfirmSlideUnlockMode(UnlockPendantSet* set, int mode) {
    if (g_currentTheme == nullptr)
        return true;
    // The theme drops every unlocker of a group it refuses: a mode is only set for a complete group.
    if (AmazingLayoutAccess().checkUnlockerGroup(kSlideGroup) == 0) {
        SwitchUnlockMode(set, mode);
        return true;
    }
    if (AmazingLayoutAccess().checkUnlockerGroup(kClickGroup) == 0) {
        SwitchUnlockMode(set, kUnlockModeClick);
        warn(L"kWarn_slide_unlock_click_kept");
        return true;
    }
    warn(L"kWarn_slide_unlock_incomplete");
    return false;
}
