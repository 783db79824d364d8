// The open theme's lock-screen size.
#include "lockscreen/pendants/lockPreviewScreen.h"

#include "model/theme/themeResource.h"

bool LockScreenIsTall() {
    return g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91;
}

int LockScreenHeight() {
    return LockScreenIsTall() ? kLockScreenHeightTall : kLockScreenHeight;
}
