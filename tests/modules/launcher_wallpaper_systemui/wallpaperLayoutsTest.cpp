// The wallpaper layouts hold every control the pages look up and every control the key map lists
// for the pages' keys.
#include <gtest/gtest.h>

#include <fstream>

#include "support/skinLayoutCheck.h"
#include "wallpaperPageFixture.h"

namespace zth::test {
namespace {

using WallpaperLayoutsTest = WallpaperPageTest;

// The controls that Key.ini lists for the wallpaper keys, by the layout that holds them.
std::vector<std::wstring> keyMapControls(const std::string& keyIni, bool modulePage) {
    // A file that cannot be opened yields no lines, so the result is an empty list rather than an
    // error. The size checks in the layout test are what notice that.
    std::vector<std::wstring> names;
    std::ifstream in(keyIni);
    for (std::string line; std::getline(in, line);) {
        const std::size_t equals = line.find('=');
        // Searching backwards from position 0 can only match at the start of the line, so this is
        // a prefix test. Lines without '=' are dropped as well.
        if (line.rfind("kWallpaper_", 0) != 0 || equals == std::string::npos)
            continue;
        // The video page's upload button is checked with that page's keys.
        if (line.rfind("kWallpaper_upon_video_file=", 0) == 0)
            continue;
        // Everything after the first '=' becomes the control name untrimmed, so a trailing space
        // would make it a different name.
        const std::wstring name = sys::utf8ToWide(line.substr(equals + 1));
        const bool button = name == L"ResEditWallpaperPictureBtn" || name == L"ResEditWallpaperVideoBtn";
        // With true only the two tab buttons are kept, with false only the other names, so the two
        // calls split the wallpaper keys without overlap.
        if (button == modulePage)
            names.push_back(name);
    }
    return names;
}

TEST_F(WallpaperLayoutsTest, LayoutsHoldEveryControlLookedUpOrRelabelled) {
    const std::string skin = programFolder() + "skin/ZRThemeDesign";
    // Each layout appears twice, first with fixed names and then with those from Key.ini. The size
    // checks below use positions 2 and 3, so new entries belong at the end.
    std::vector<LayoutNames> lookups = {
        {"res_edit_wallpaper_page.xml", {L"WallpaperTab", L"ResEditWallpaperPictureBtn", L"ResEditWallpaperVideoBtn"}},
        {"res_edit_wallpaper_picture_page.xml",
         {L"ResEditWallpaperPictureUploadPicBtn", L"ResEditWallpaperPicturePreviewPic",
          L"ResEditWallpaperPictureUploadPicLab", L"ResEditWallpaperPicturePreviewDesc"}},
        {"res_edit_wallpaper_page.xml", keyMapControls(skin + "/Key.ini", true)},
        {"res_edit_wallpaper_picture_page.xml", keyMapControls(skin + "/Key.ini", false)},
    };
    // An empty list would leave the layout check nothing to look for.
    EXPECT_EQ(lookups[2].names.size(), 2u);
    EXPECT_GE(lookups[3].names.size(), 7u);
    for (const std::string& problem : checkSkinLayouts(skin, lookups))
        ADD_FAILURE() << problem;
}

TEST_F(WallpaperLayoutsTest, EveryWallpaperKeyHasTextInBothLanguages) {
    const wchar_t* keys[] = {
        L"kWallpaper_video_wallpaper", L"kWallpaper_picture_wallpap_hint_wallpaperPictureUseDescription",
        L"kWallpaper_picture_wallpaper_upload_wallpaper_picture", L"kWallpaper_picture_wallpaper_size_display",
        L"kWallpaper_picture_wallpaper_size_display_nine", L"kWallpaper_picture_wallpaper_use_this_lock_way",
        L"kWallpaper_picture_wallpaper_preview", L"kWallpaper_picture_wallpaper_format_display",
        L"kWarn_upload_correct_wallpaper_pic_nine", L"kWarn_upload_correct_wallpaper_pic_2160",
        L"KWarn_upload_JPGPNG", L"kWarn_upload_lessthenoneM_pic"};
    for (int language : {0, 1}) {
        useLanguage(language);
        // This proves only that a text exists for the key, not that the two languages differ.
        for (const wchar_t* key : keys)
            EXPECT_FALSE(GetLanguageText(key).empty()) << sys::wideToUtf8(key) << " in language " << language;
    }
}

}  // namespace
}  // namespace zth::test
