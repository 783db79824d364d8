// The action pages' unlock-mode switch.
#include "lockscreen/shared/unlockModeSwitch.h"

#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "model/theme/themeResource.h"

bool SwitchUnlockMode(UnlockPendantSet* set, int mode) {
    if (g_currentTheme == nullptr)
        return false;
    // Writing click or slide alone drops the other group without hiding its pendants.
    if (mode == kUnlockModeClick && !g_currentTheme->getUnlockerNameAt().empty())
        return set != nullptr && set->applyClickUnlockMode();
    if (mode == kUnlockModeSlide && g_currentTheme->getClickUnlockerCount() > 0)
        return set != nullptr && set->applySlideUnlockMode();
    const bool taken = g_currentTheme->setUnlockMode(mode) == 0;
    return AmazingLayoutAccess().commit() && taken;
}
