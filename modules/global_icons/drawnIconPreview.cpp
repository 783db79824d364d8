// What an icon preview screen shows, kept as text.
#include "modules/global_icons/drawnIconPreview.h"

#include "editkit/canvas/drawPreview.h"
#include "model/theme/themeResource.h"
#include "platform/sys/fileStamp.h"
#include "platform/sys/utf.h"
#include "ui/languageTables.h"
#include "ui/themePicturePaths.h"
#include "ui/wallpaperBrightness.h"

// Decides whether a drawn icon screen can stay, by comparing a text key of its inputs and the
// canvas's content version with those last recorded. A page builds the key, asks holds, and calls
// record once drawing is finished, since a later change to the version makes holds fail.
std::string DrawnIconPreview::keyOf(CPaintManagerUI* manager,
                                    const std::vector<std::pair<std::string, std::string>>& pictures) {
    const bool video = IsVideoUnlockChecked(manager);
    std::string key = std::to_string(g_currentTheme->getVersion()) + '|' + std::to_string(GetUiLanguage()) + '|' +
                      (video ? "video" : "");
    // The file stamp joins the path, so a wallpaper replaced under the same name still changes the
    // key.
    for (const bool side : {true, false}) {
        const std::string wallpaper = zth::sys::wideToUtf8(GetBrightnessWallpaperPath(*g_currentTheme, true, side));
        key += '|' + wallpaper + '=' + zth::sys::StampText(wallpaper);
    }
    for (const auto& [name, path] : pictures)
        key += '|' + name + '=' + path + '=' + zth::sys::StampText(path);
    return key;
}

bool DrawnIconPreview::holds(const std::string& key, const CDrawPreview* canvas) const {
    return _recorded && canvas != nullptr && key == _key && canvas->contentVersion() == _version;
}

void DrawnIconPreview::record(std::string key, const CDrawPreview* canvas) {
    _key = std::move(key);
    _version = canvas != nullptr ? canvas->contentVersion() : 0;
    // A null canvas clears the record, so holds then refuses any key.
    _recorded = canvas != nullptr;
}
