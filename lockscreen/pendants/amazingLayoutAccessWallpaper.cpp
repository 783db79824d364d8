// The amazing layout accessor's lock-wallpaper operations: the switch, the change period and the
// two picture lists.
#include "lockscreen/pendants/amazingLayoutAccess.h"

#include "model/amazing/amazingUnlockNode.h"
#include "model/utils/resultCodes.h"

// Without a layout the switch reads as off, because the null test ends the expression before the
// node is asked.
bool AmazingLayoutAccess::lockWallpaperEnabled() const {
    const AmazingUnlockNode* node = layout();
    return node != nullptr && node->isLockWallpaperEnabled();
}

// Returns nothing, so without a layout the change is dropped silently; reading the switch back
// then gives false.
void AmazingLayoutAccess::setLockWallpaperEnabled(bool enabled) {
    if (AmazingUnlockNode* node = layout())
        node->setLockWallpaperEnabled(enabled);
}

// kResultNotDone takes the place of the minutes when no layout is there. Test for it before
// showing the value or doing arithmetic with it.
std::int32_t AmazingLayoutAccess::wallpaperChangePeriod() const {
    const AmazingUnlockNode* node = layout();
    return node != nullptr ? node->wallpaperChangePeriod() : kResultNotDone;
}

void AmazingLayoutAccess::setWallpaperChangePeriod(std::int32_t minutes) {
    if (AmazingUnlockNode* node = layout())
        node->setWallpaperChangePeriod(minutes);
}

// Without a layout both lists stay as they were passed in, so hand over empty ones if old entries
// must not be mistaken for the theme's pictures.
void AmazingLayoutAccess::wallpaperPictures(std::vector<std::string>& list1920,
                                            std::vector<std::string>& list2160) const {
    if (const AmazingUnlockNode* node = layout())
        node->wallpaperImages(list1920, list2160);
}

std::string AmazingLayoutAccess::storeWallpaperPicture(std::int32_t n, const std::string& source, bool list1920) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->wallpaperImagePath(n, source, list1920) : std::string();
}

void AmazingLayoutAccess::removeLastWallpaperPicture(bool list1920) {
    if (AmazingUnlockNode* node = layout())
        node->removeLockWallpaperPicture(list1920);
}
