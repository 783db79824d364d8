// The theme manager's music-control operations: each hands its arguments to the theme's amazing
// lock-screen node; the pages get no result where the node's codes are of no use to them.
#include "model/amazing/amazingUnlockNode.h"
#include "model/theme/themeResource.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/zassert.h"

// The check's result is also the guard: with no amazing node the call does nothing, and the caller
// gets no sign of it.
void ThemeResource::ensureMusicHideButton() {
    if (ZASSERT(amazingNode))
        amazingNode->ensureMusicHideButton();
}

void ThemeResource::ensureMusicShowButton() {
    if (ZASSERT(amazingNode))
        amazingNode->ensureMusicShowButton();
}

// Without an amazing node, `attrs` stays as the caller passed it and kResultNoSuchNode comes back,
// so the code must be read before the map is used.
int32_t ThemeResource::getMusicHideButton(StringMap& attrs) const {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->getMusicHideButton(attrs);
}

int32_t ThemeResource::getMusicShowButton(StringMap& attrs) const {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    // The node's own code goes back unchanged; kResultNoSuchNode above is the only code added
    // here.
    return amazingNode->getMusicShowButton(attrs);
}

// `attrs` is a non-const reference handed straight on, so the node works on the caller's own map,
// not on a copy.
void ThemeResource::setMusicHideButton(StringMap& attrs) {
    if (ZASSERT(amazingNode))
        amazingNode->setMusicHideButton(attrs);
}

// Unlike the hide button's setter, this one passes a result back to the caller.
int32_t ThemeResource::setMusicShowButton(StringMap& attrs) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->setMusicShowButton(attrs);
}

void ThemeResource::setMusicImagePicture(const std::string& source, int32_t number) {
    if (ZASSERT(amazingNode))
        amazingNode->setMusicBackgroundPicture(source, number);
}

// An empty map stands for a missing amazing node, since there is no result code to tell it by.
StringMap ThemeResource::getMusicImage0Rect() const {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->musicBackground0Rect();
}

void ThemeResource::setMusicImage(int32_t number, StringMap& attrs) {
    if (ZASSERT(amazingNode))
        amazingNode->setMusicBackground(number, attrs);
}

// Both paths are outputs that keep their earlier contents when there is no amazing node, so a
// caller reusing its strings must clear them first.
void ThemeResource::getMusicImageFiles(std::string& path0, std::string& path1) {
    if (ZASSERT(amazingNode))
        amazingNode->musicBackgroundFiles(path0, path1);
}

std::vector<std::string> ThemeResource::getMusicImagePaths() {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->musicItemImagePaths();
}

// `n` is handed on without a range check here; an empty string comes back when the amazing node is
// missing.
std::string ThemeResource::getMusicButtonImagePath(int32_t n) {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->musicItemImagePath(n);
}

StringMap ThemeResource::getMusicButtonRect(int32_t n) const {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->musicButtonRect(n);
}

StringMap ThemeResource::getMusicButtonImageRect(int32_t n) const {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->musicItemImageRect(n);
}

int32_t ThemeResource::setMusicButton(int32_t n, const StringMap& attrs) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->setMusicButton(n, attrs);
}

void ThemeResource::setMusicButtonImage(int32_t n, const StringMap& attrs) {
    if (ZASSERT(amazingNode))
        amazingNode->setMusicItemImage(n, attrs);
}

void ThemeResource::setMusicButtonPicture(int32_t n, const std::string& source) {
    if (ZASSERT(amazingNode))
        amazingNode->setMusicItemPicture(n, source);
}

void ThemeResource::removeMusicControl() {
    if (ZASSERT(amazingNode))
        amazingNode->removeMusicControl();
}
