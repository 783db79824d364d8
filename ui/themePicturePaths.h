// Absolute paths of the pictures the pages show: the open theme's own pictures, the templates'
// default pictures of its version, and the program's fixed pictures. They read the open theme
// (g_currentTheme) and never change it; without a theme most give an empty path. Also whether a
// page's own video lock-screen option is checked.
#pragma once

#include <string>

#include "model/nodes/resNode.h"
#include "ui/duiNames.h"

// The program folder's neutral default picture and the picture shown for a missing one; also
// without a theme.
std::wstring GetDefaultPicturePath();
std::wstring GetMissingPicturePath();
// The template's amazing lock-screen picture of that name, relative to the working folder
// (default9.1/unlock_amazing/drawable-hdpi/[name] and so on); the bare name for a theme of no
// version.
std::wstring GetDefaultAmazingDrawablePath(const std::string& fileName);
// The template's home wallpaper of the theme's version.
std::wstring GetDefaultHomeWallpaperPath();
// The theme's home wallpaper, or the template's when the theme has none.
std::wstring GetHomeWallpaperPath();
// The theme's lock-screen wallpaper; empty when it has none.
std::wstring GetUnlockWallpaperPath();
// The theme's side picture "wallpaper.jpg" in the config folder.
std::wstring GetConfigWallpaperPath();
// The resource's current value, placed under the program folder when it is relative.
std::wstring GetThemeResourceFilePath(const NodePath& path, const std::string& name);
// Sets `output` to the resource's default picture under the program folder: the program folder
// alone without a theme, the missing-picture path when the theme has no such resource or no
// default for it. The node path is part1, part2 and, when not empty, part3.
void GetThemePicturePath(const std::string& part1, const std::string& part2, std::wstring& output,
                         const std::wstring& name, const std::string& part3 = {});
// True when the paint manager holds the option "UserItSelfUnlockVideo_Check" and it is selected.
bool IsVideoUnlockChecked(CPaintManagerUI* manager);
