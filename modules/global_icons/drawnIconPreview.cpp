// What an icon preview screen shows, kept as text.
#include "modules/global_icons/drawnIconPreview.h"

#include <sys/stat.h>

#include "editkit/drawPreview.h"
#include "model/theme/themeResource.h"
#include "platform/sys/utf.h"
#include "ui/languageTables.h"
#include "ui/themePicturePaths.h"
#include "ui/wallpaperBrightness.h"

namespace {

// What tells one state of a file from another without reading it: size, modification time and inode;
// "-" for no file. A picture stored anew is written to a new file renamed over the old one.
std::string fileStamp(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return "-";
    return std::to_string(info.st_size) + ':' + std::to_string(info.st_mtim.tv_sec) + '.' +
           std::to_string(info.st_mtim.tv_nsec) + ':' + std::to_string(info.st_ino);
}

}  // namespace

std::string DrawnIconPreview::keyOf(CPaintManagerUI* manager,
                                    const std::vector<std::pair<std::string, std::string>>& pictures) {
    const bool video = IsVideoUnlockChecked(manager);
    std::string key = std::to_string(g_currentTheme->getVersion()) + '|' + std::to_string(GetUiLanguage()) + '|' +
                      (video ? "video" : "");
    for (const bool side : {true, false}) {
        const std::string wallpaper = zth::sys::wideToUtf8(GetBrightnessWallpaperPath(*g_currentTheme, true, side));
        key += '|' + wallpaper + '=' + fileStamp(wallpaper);
    }
    for (const auto& [name, path] : pictures)
        key += '|' + name + '=' + path + '=' + fileStamp(path);
    return key;
}

bool DrawnIconPreview::holds(const std::string& key, const CDrawPreview* canvas) const {
    return _recorded && canvas != nullptr && key == _key && canvas->contentVersion() == _version;
}

void DrawnIconPreview::record(std::string key, const CDrawPreview* canvas) {
    _key = std::move(key);
    _version = canvas != nullptr ? canvas->contentVersion() : 0;
    _recorded = canvas != nullptr;
}
