// The lock wallpaper of the amazing lock screen: its switch, its change period and its two
// picture lists, with the element created on first use and dropped with its last picture.
#include <algorithm>

#include "model/amazing/amazingUnlockNode.h"
#include "model/utils/fileUtils.h"
#include "model/amazing/lockWallPaper.h"
#include "model/amazing/srcPictureNames.h"
#include "model/utils/resultCodes.h"

void AmazingUnlockNode::createLockWallpaper() {
    if (lockWallpaper != nullptr)
        return;
    auto wallpaper = std::make_shared<LockWallPaper>("image");
    lockWallpaper = wallpaper.get();
    elements.insert(elements.begin(), std::move(wallpaper));
    for (int32_t& entry : pendantOrder)
        ++entry;
}

void AmazingUnlockNode::removeLockWallpaperElement() {
    const auto found = std::find_if(elements.begin(), elements.end(),
                                    [this](const ElementPtr& element) { return element.get() == lockWallpaper; });
    lockWallpaper = nullptr;
    if (found == elements.end())
        return;
    // A wallpaper read from a layout need not stand first: only the entries behind it move.
    const auto index = static_cast<int32_t>(found - elements.begin());
    elements.erase(found);
    shiftOrderDown(index);
}

void AmazingUnlockNode::setLockWallpaperEnabled(bool enabled) {
    lockWallpaperEnabled = enabled;
    if (enabled)
        createLockWallpaper();
}

int32_t AmazingUnlockNode::wallpaperChangePeriod() const {
    return lockWallpaper != nullptr ? lockWallpaper->changePeriod() : kResultNotDone;
}

int32_t AmazingUnlockNode::setWallpaperChangePeriod(int32_t minutes) {
    return lockWallpaper != nullptr ? lockWallpaper->setChangePeriod(minutes) : kResultNotDone;
}

void AmazingUnlockNode::wallpaperImages(std::vector<std::string>& list1920, std::vector<std::string>& list2160) const {
    if (lockWallpaper == nullptr)
        return;
    const auto toPaths = [this](const std::vector<std::string>& names) {
        std::vector<std::string> paths;
        for (const std::string& name : names)
            paths.push_back(imagePath(name));
        return paths;
    };
    const auto [names1920, names2160] = lockWallpaper->pictureLists();
    list1920 = toPaths(names1920);
    list2160 = toPaths(names2160);
}

std::string AmazingUnlockNode::wallpaperImagePath(int32_t n, const std::string& source, bool list1920) {
    createLockWallpaper();
    const std::string name = lockWallpaper->pictureName(n, list1920);
    if (name.empty())
        return {};
    const std::string path = imagePath(name);
    return copyFile(source, path) ? path : std::string();
}

void AmazingUnlockNode::removeLockWallpaperPicture(bool list1920) {
    if (lockWallpaper == nullptr)
        return;
    // The name comes from the layout: only a bare name is a file of the picture folder.
    const std::string name = lockWallpaper->removeLastPicture(list1920);
    if (isBarePictureName(name) && fileExists(imagePath(name)))
        removeFile(imagePath(name));
    const std::vector<std::string> pictures = lockWallpaper->imageFiles();
    const bool anyLeft = std::any_of(pictures.begin(), pictures.end(), [this](const std::string& picture) {
        return isBarePictureName(picture) && fileExists(imagePath(picture));
    });
    if (!anyLeft)
        removeLockWallpaperElement();
}
