// The action pages' unlock-mode switch.
#include "lockscreen/shared/unlockModeSwitch.h"

#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/unlockPendantSet.h"

bool SwitchUnlockMode(UnlockPendantSet* set, int mode) {
    AmazingLayoutAccess access;
    // Writing click or slide alone drops the other group without hiding its pendants.
    if (mode == kUnlockModeClick && !access.slideUnlockerName().empty())
        return set != nullptr && set->applyClickUnlockMode();
    if (mode == kUnlockModeSlide && access.clickUnlockerCount() > 0)
        return set != nullptr && set->applySlideUnlockMode();
    const bool taken = access.setUnlockMode(mode) == 0;
    return access.commit() && taken;
}
