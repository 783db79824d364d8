// Picture paths over the open theme.
#include "ui/themePicturePaths.h"

#include "model/utils/pathUtils.h"
#include "model/utils/textUtils.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"

namespace {

// Builds picture paths by looking up a value in the open theme and joining folders in front of it.
// Values stored in the theme go through underProgramFolder, while template pictures start from
// versionFolder, which picks the folder by the theme's version. Both lookups need an open theme,
// so the public functions test g_currentTheme before they use it.
const NodePath kWallpaperImages = {"wallpaper", "image"};

// Theme values are stored relative to the working folder with a leading "./".
std::wstring underProgramFolder(const std::string& value) {
    // "./a/b.png" becomes "a/b.png" here and then follows the program folder directly.
    std::wstring relative = zth::sys::pathToWide(value);
    ReplaceAllW(relative, L"./", L"");
    return GetModuleDir() + relative;
}

// Dereferences g_currentTheme unchecked, so callers test it first. The result is relative, and
// callers append to it without adding a slash.
std::wstring versionFolder() {
    return zth::sys::pathToWide(ThemeResource::defaultTemplateFolder(g_currentTheme->getVersion()));
}

}  // namespace

std::wstring GetDefaultPicturePath() { return GetModuleDir() + L"default.png"; }

std::wstring GetMissingPicturePath() { return GetModuleDir() + L"missdefault.png"; }

std::wstring GetDefaultAmazingDrawablePath(const std::string& fileName) {
    if (g_currentTheme == nullptr)
        return {};
    const std::wstring name = zth::sys::pathToWide(fileName);
    const std::wstring folder = versionFolder();
    // Unlike the home wallpaper below, this path gets no program folder in front.
    return folder.empty() ? name : folder + L"unlock_amazing/drawable-hdpi/" + name;
}

std::wstring GetDefaultHomeWallpaperPath() {
    if (g_currentTheme == nullptr)
        return {};
    return GetModuleDir() + versionFolder() + L"wallpaper/home_wallpaper_0.jpg";
}

std::wstring GetHomeWallpaperPath() {
    if (g_currentTheme == nullptr)
        return {};
    const std::string value = g_currentTheme->getValue(kWallpaperImages, "home_wallpaper_0.jpg");
    // The fallback already carries the program folder, so only the theme's own value passes
    // through underProgramFolder.
    return value.empty() ? GetDefaultHomeWallpaperPath() : underProgramFolder(value);
}

std::wstring GetUnlockWallpaperPath() {
    if (g_currentTheme == nullptr)
        return {};
    const std::string value = g_currentTheme->getValue(kWallpaperImages, "unlock_wallpaper_1.jpg");
    // No template picture steps in here, so callers can tell from the empty path that the theme
    // has no value.
    return value.empty() ? std::wstring() : underProgramFolder(value);
}

std::wstring GetConfigWallpaperPath() {
    if (g_currentTheme == nullptr)
        return {};
    const std::string path = g_currentTheme->sideFilePath("wallpaper.jpg");
    return path.empty() ? std::wstring() : underProgramFolder(path);
}

std::wstring GetThemeResourceFilePath(const NodePath& path, const std::string& name) {
    if (g_currentTheme == nullptr)
        return {};
    return ResolveModulePath(zth::sys::pathToWide(g_currentTheme->getValue(path, name)));
}

void GetThemePicturePath(const std::string& part1, const std::string& part2, std::wstring& output,
                         const std::wstring& name, const std::string& part3) {
    NodePath path = {part1, part2};
    if (!part3.empty())
        path.push_back(part3);
    // Set before the theme test so that the caller's old text never survives an early return.
    output = GetModuleDir();
    if (g_currentTheme == nullptr)
        return;
    const std::string relative = g_currentTheme->getDefaultValue(path, WstringToAnsi(name));
    // Replaces the folder instead of appending, because the missing-picture path already begins
    // with it.
    if (relative.empty())
        output = GetMissingPicturePath();
    else
        output += zth::sys::pathToWide(relative);
}

bool IsVideoUnlockChecked(CPaintManagerUI* manager) {
    if (manager == nullptr)
        return false;
    CControlUI* control = manager->FindControl(L"UserItSelfUnlockVideo_Check");
    // GetInterface returns an untyped pointer, null when the control is not an option, so a
    // control of another kind counts as unchecked.
    auto* option = control != nullptr ? static_cast<COptionUI*>(control->GetInterface(L"Option")) : nullptr;
    return option != nullptr && option->IsSelected();
}
