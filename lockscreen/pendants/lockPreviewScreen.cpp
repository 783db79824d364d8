// The open theme's lock-screen size.
#include "lockscreen/pendants/lockPreviewScreen.h"

#include <cmath>

#include "editkit/canvas/drawPreview.h"
#include "model/theme/themeResource.h"
#include "platform/sys/utf.h"
#include "ui/wallpaperBrightness.h"

bool LockScreenIsTall() {
    return g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91;
}

int LockScreenHeight() {
    return LockScreenIsTall() ? kLockScreenHeightTall : kLockScreenHeight;
}

// The screen height is chosen first, then the control size is compared with the rounded target. At
// scale 1.25 the ordinary screen gives 285 * 1.25 = 356.25, so 356 wide, and 506 * 1.25 = 632.5,
// so 633 high, since lround rounds halves away from zero.
void FitLockPreview(CDrawPreview& canvas, double scale) {
    const bool tall = LockScreenIsTall();
    if (tall)
        canvas.setScreenHeight2160();
    else
        canvas.setScreenHeight1920();
    // A size set again lays the whole window out again.
    const int width = static_cast<int>(std::lround((tall ? kLockPreviewWidthTall : kLockPreviewWidth) * scale));
    const int height = static_cast<int>(std::lround(kLockPreviewHeight * scale));
    if (canvas.GetFixedWidth() != width)
        canvas.SetFixedWidth(width);
    if (canvas.GetFixedHeight() != height)
        canvas.SetFixedHeight(height);
}

// The parts are joined by '|', as in "2160|overlay|state". Without a theme the string starts with
// "1920|" and ends after the overlay path, so opening a theme always changes the signature.
std::string LockFrameSignature(const std::wstring& overlayPicture) {
    std::string signature = LockScreenIsTall() ? "2160|" : "1920|";
    signature += zth::sys::wideToUtf8(overlayPicture);
    if (g_currentTheme != nullptr)
        signature += '|' + GetBrightnessWallpaperState(*g_currentTheme, false, false);
    return signature;
}
