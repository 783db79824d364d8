// The dial pad's key slots and their pictures.
#include "editkit/simple/dialPadHotspots.h"

#include <filesystem>

#include "model/utils/pathUtils.h"
#include "platform/sys/utf.h"
#include "ui/themePicturePaths.h"

std::wstring dialKeyPicturePath(const std::string& pictureName) {
    const std::wstring path = GetThemeResourceFilePath({"contacts", "image"}, pictureName);
    std::error_code error;
    if (!path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), error))
        return path;
    return GetModuleDir() + zth::sys::utf8ToWide(kDialKeyPlaceholder);
}

void BuildDialPadHotspots(std::vector<SimplePreviewHotspot>& hotspots) {
    for (const DialPadKey& key : kDialPadKeys)
        hotspots.emplace_back(key.normalPicture, dialKeyPicturePath(key.normalPicture), key.x, key.y, kDialKeyWidth,
                              kDialKeyHeight, true);
}
