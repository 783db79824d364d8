// The dial pad's key slots and their pictures.
#include "editkit/simple/dialPadHotspots.h"

#include "model/utils/pathUtils.h"
#include "platform/sys/utf.h"
#include "ui/themePicturePaths.h"
#include "ui/uiHelpers.h"

// Turns the key table into preview slots, choosing each key's picture by a disk check made while
// its slot is built.
std::wstring dialKeyPicturePath(const std::string& pictureName) {
    const std::wstring path = GetThemeResourceFilePath({"contacts", "image"}, pictureName);
    if (IsRegularFile(path))
        return path;
    // Joined without a separator, so the module folder must end in one.
    return GetModuleDir() + zth::sys::utf8ToWide(kDialKeyPlaceholder);
}

void BuildDialPadHotspots(std::vector<SimplePreviewHotspot>& hotspots) {
    // The slot keeps the theme's picture name even when its path is the placeholder's.
    for (const DialPadKey& key : kDialPadKeys)
        hotspots.emplace_back(key.normalPicture, dialKeyPicturePath(key.normalPicture), key.x, key.y, kDialKeyWidth,
                              kDialKeyHeight, true);
}
