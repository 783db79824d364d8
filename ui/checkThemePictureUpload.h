// Shows a wallpaper the designer uploaded as the background of a preview canvas once it passed the
// upload check and has the size of its kind; a template wallpaper stands in for a missing or
// ill-sized one.
#pragma once

#include <string>

class PreviewCanvas;

// The kinds of wallpaper the pages check.
constexpr int kThemePictureLockWallpaper = 0;  // 1080 pixels wide
constexpr int kThemePictureHomeWallpaper = 1;  // 2160 pixels wide
constexpr int kThemePictureAnySize = 3;

// `path` names the picture (zth::sys::pathToWide for a file-system name). Nothing without an open theme. An empty path
// shows the template's lock wallpaper for kind 0 and its home wallpaper for any other kind.
// Otherwise the picture goes through CheckUploadImage (no name check, 1024 KB,
// "kWarn_upload_lessthenoneM_pic", the file as shown), which warns and ends it on a refusal; when it passes, the
// canvas shows the picture for kind 3, and for kinds 0 and others the picture when it measures
// 1080 x 2160 or 2160 x 2160 on VEXO9.1 themes (1080 x 1920 or 2160 x 1920 on other versions),
// else the template's wallpaper of the kind. A null canvas shows nothing.
void CheckThemePictureUpload(const std::wstring& path, PreviewCanvas* canvas, int mode);
