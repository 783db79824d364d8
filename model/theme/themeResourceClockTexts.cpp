// The theme manager's operations on the amazing lock screen's clock, texts, charge pictures, smart
// icon and lock wallpaper: each hands its arguments to the theme's amazing lock-screen node.
#include "model/amazing/amazingUnlockNode.h"
#include "model/theme/themeResource.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/zassert.h"

// Without an amazing node the list is empty, so an empty result alone does not tell a caller that
// the layout has no clock pictures.
std::vector<std::string> ThemeResource::getClockImageFiles() {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->clockImageFiles();
}

StringMap ThemeResource::getClockElement(uint32_t bit) const {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->clockElement(bit);
}

// kResultNoSuchNode means that the request never reached the layout; any other outcome is the
// node's own result, passed on unchanged. The setters below for texts, charge pictures and the
// smart icon follow the same rule.
int32_t ThemeResource::setClockElement(uint32_t bit, const StringMap& attrs) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->setClockElement(bit, attrs);
}

int32_t ThemeResource::setClockPicture(int32_t n, const std::string& source) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->setClockPicture(n, source);
}

// The element is looked up by its binding, the same key that setTextAttribute and
// setTextAttributes take, so a caller can read and change one text with one string.
StringMap ThemeResource::getTextElement(const std::string& binding) {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->textElementFor(binding);
}

int32_t ThemeResource::setTextAttribute(const std::string& binding, const std::string& name, const std::string& value) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->setTextAttribute(binding, name, value);
}

// Hands the whole map over in a single call, so how a partly unusable map is treated is decided by
// the node, not here.
int32_t ThemeResource::setTextAttributes(const std::string& binding, const StringMap& attrs) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->setTextAttributes(binding, attrs);
}

// The index goes through unchecked; its valid range is the node's matter, here and in
// setChargeImage.
StringMap ThemeResource::getChargeImageAt(int32_t n) const {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->chargeImageAt(n);
}

int32_t ThemeResource::setChargeImage(int32_t n, const StringMap& attrs) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->setChargeImage(n, attrs);
}

std::string ThemeResource::getSmartIconAttribute(const std::string& name) {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->smartIconAttribute(name);
}

int32_t ThemeResource::setSmartIconAttribute(const std::string& name, const std::string& value) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->setSmartIconAttribute(name, value);
}

// False is returned both for a switch that is off and for a theme without an amazing node.
bool ThemeResource::isLockWallpaperEnabled() const {
    if (!ZASSERT(amazingNode))
        return false;
    return amazingNode->isLockWallpaperEnabled();
}

void ThemeResource::setLockWallpaperEnabled(bool enabled) {
    if (!ZASSERT(amazingNode))
        return;
    amazingNode->setLockWallpaperEnabled(enabled);
}

// kResultNotDone takes the place of a period when there is no amazing node, so test for it before
// using the result as minutes.
int32_t ThemeResource::getWallpaperSequenceMode() const {
    if (!ZASSERT(amazingNode))
        return kResultNotDone;
    return amazingNode->wallpaperChangePeriod();
}

void ThemeResource::setWallpaperSequenceMode(int32_t minutes) {
    if (!ZASSERT(amazingNode))
        return;
    amazingNode->setWallpaperChangePeriod(minutes);
}

// Both lists are left untouched when there is no amazing node, so a caller that reuses vectors
// would still see their earlier contents. The two have the same type: swapping the arguments
// compiles but mixes up the lists.
void ThemeResource::getWallpaperImages(std::vector<std::string>& list1920, std::vector<std::string>& list2160) const {
    if (!ZASSERT(amazingNode))
        return;
    amazingNode->wallpaperImages(list1920, list2160);
}

std::string ThemeResource::getWallpaperImagePath(int32_t n, const std::string& source, bool list1920) {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->wallpaperImagePath(n, source, list1920);
}

// The flag picks which of the two picture lists is meant, as in getWallpaperImagePath; without an
// amazing node nothing is removed and the caller is not told.
void ThemeResource::removeLockWallpaperPictures(bool list1920) {
    if (!ZASSERT(amazingNode))
        return;
    amazingNode->removeLockWallpaperPicture(list1920);
}
