// The style switches set from the theme's active lock-screen style.
#include "lockscreen/host/unlockStyleMirror.h"

#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "ui/notifyTypes.h"

namespace {

// Turns the theme's style value into an index and sets the switches by it, then tells the
// wallpaper module which page fits. The switch names and kUnlockStyles share one order, so an
// index found in one is used directly in the other.
constexpr const wchar_t* kOnImage = L"file='png\\sysp-on.png' dest='0,0,34,19'";
constexpr const wchar_t* kOffImage = L"file='png\\sysp-off.png' dest='0,0,34,19'";
constexpr const wchar_t* kStyleChecks[kUnlockStyleCount] = {
    L"UserItSelfUnlockSlide_Check", L"UserItSelfUnlockMagazine_Check", L"UserItSelfUnlockChangeCheck",
    L"UserItSelfUnlockVideo_Check"};
// Must stay the index of "video" in kUnlockStyles, as it decides which message is sent.
constexpr int kVideoStyle = 3;

}  // namespace

int UnlockStyleIndex(const std::string& style) {
    for (int i = 0; i < kUnlockStyleCount; ++i)
        if (style == kUnlockStyles[i])
            return i;
    return 0;
}

int MirrorUnlockStyle(CPaintManagerUI* manager, const std::string& style) {
    COptionUI* checks[kUnlockStyleCount];
    for (int i = 0; i < kUnlockStyleCount; ++i)
        checks[i] = dynamic_cast<COptionUI*>(manager->FindControl(kStyleChecks[i]));
    // Tested before any switch is touched, so a failed call leaves no half-set group. A missing
    // video switch is allowed and skipped below.
    if (checks[0] == nullptr || checks[1] == nullptr || checks[2] == nullptr)
        return -1;
    const int active = UnlockStyleIndex(style);
    for (int i = 0; i < kUnlockStyleCount; ++i) {
        if (checks[i] == nullptr)
            continue;
        checks[i]->Selected(i == active);
        checks[i]->SetBkImage(i == active ? kOnImage : kOffImage);
    }
    manager->SendNotify(nullptr, active == kVideoStyle ? kNotifyUnlockToWallpaperMsg : kNotifyUnlockToWallpaperSecMsg);
    return active;
}
