// How light the theme's wallpaper is where a preview lays its overlay pictures, and the choice
// between an overlay's variant for light backgrounds and its variant for dark ones.
#pragma once

#include <cstdint>
#include <string>

class ThemeResource;

// A pixel whose luminance (0.299 red + 0.587 green + 0.114 blue, rounded half up) reaches this
// counts as light.
constexpr int kLightLuminance = 192;

// Wallpapers are at most 2160 x 2160 pixels; a picture beyond these bounds is not decoded and
// counts as not light.
constexpr std::uint64_t kMaxBrightnessPictureBytes = 64ull * 1024 * 1024;
constexpr std::uint64_t kMaxBrightnessPicturePixels = 4096ull * 4096;

// A region of a picture in its pixels.
struct PictureRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// True when light pixels outnumber dark ones in the region, cut at the picture's right and bottom
// edges; alpha is ignored. False when the picture cannot be read, when x or y is negative and when
// the region is wider or higher than the picture.
bool IsPictureRegionLight(const std::wstring& path, const PictureRegion& region);

// The template's wallpaper under the program folder that stands in for a theme's own:
// "default9.1/wallpaper/" on VEXO9.1 themes, "default8.0/wallpaper/" for every other version,
// followed by "home_wallpaper_0.jpg" or "unlock_wallpaper_1.jpg".
std::wstring GetTemplateWallpaperPath(int version, bool home);

// The region a lock-screen style tests (0: 540, 0, 1080, 290; 1: 250, 575, 530, 290; 2: the bottom
// strip, 0, 1870, 1080, 290 on VEXO9.1 themes and 0, 1630, 1080, 290 otherwise); empty for others.
PictureRegion GetBrightnessRegion(int showType, int version);

// The wallpaper a preview is tested against: with `sidePicture` the theme's side file
// "[name]_wallpaper.jpg" (home) or "[name]_unlock.jpg" (lock screen), or the template's wallpaper
// under the program folder when that file does not exist; otherwise the theme's value of
// {"wallpaper", "image"} "home_wallpaper_0.jpg" or "unlock_wallpaper_1.jpg" as stored.
std::wstring GetBrightnessWallpaperPath(const ThemeResource& theme, bool home, bool sidePicture);

// The path and file state of that wallpaper: what a preview made of its brightness stays right
// while this stays the same.
std::string GetBrightnessWallpaperState(const ThemeResource& theme, bool home, bool sidePicture);

// True when the style's region of the chosen wallpaper is light. False at once for a side
// picture with style 4 and for the lock screen with style 3, and without a theme.
bool CheckUnlockPictureRegion(const ThemeResource* theme, bool home, bool sidePicture, int showType);

// The path under the program folder's "skin/ZRThemeDesign/CN/" (Chinese user interface) or
// "EN/" of the overlay variant that suits the open theme's wallpaper, and in `light` whether the
// wallpaper was found light. VEXO9.1 themes use the two 9.1 names (with style 3 always the light one
// under "CN/", `light` untouched); other versions the two older names, or the dark 9.1 name when an
// older name is empty. Empty without an open theme.
std::wstring GetResourcePicturePath(const std::wstring& lightName91, const std::wstring& darkName91,
                                    const std::wstring& lightNameOld, const std::wstring& darkNameOld, bool& light,
                                    bool home, bool sidePicture, int showType);
