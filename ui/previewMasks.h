// The top masks and the charging hint that the home and lock-screen previews lay over the
// wallpaper, so that the status bar stays readable on a light wallpaper.
#pragma once

#include <string>

class PreviewCanvas;

// The canvas item name of a lock-screen style: "Video_Unlock_Type" for the video lock screen,
// else "Slide_Unlock_Type" (1), "Magazine_Unlock_Type" (2), "Change_Unlock_Type" (3) or
// "Unknow_Show_Type".
std::string GetShowTypeItemName(bool video, int showType);
// The name of the style's mask item: the item name followed by "_MaskType".
std::string GetShowTypeMaskName(bool video, int showType);

// Replaces the style's mask and charging items on the canvas: the home screen's top mask
// "./skin/ZRThemeDesign/launcher.png" (0, 0)-(1080, 100) unless `noHomeMask`, or the lock
// screen's "./skin/ZRThemeDesign/unlock.png" (0, 0)-(1080, 350), when the top strip (0, 0, 1080,
// 60) of the theme's stored wallpaper is light; for styles 1 to 3 also the charging hint
// "./skin/ZRThemeDesign/charnging.png" (0, 0)-(1080, 60). Nothing for a null canvas or the video
// lock screen.
void AddMaskPreviewItems(PreviewCanvas* canvas, bool home, bool video, int showType, bool noHomeMask);
