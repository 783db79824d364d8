// Brightness of picture regions over generated pictures, the wallpaper each lock-screen style is
// tested against, and the choice of an overlay's light or dark variant.
#include "ui/wallpaperBrightness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "model/utils/pathUtils.h"
#include "model/utils/textUtils.h"
#include "support/pageFixture.h"
#include "ui/languageTables.h"
#include "wallpaperFixtures.h"

namespace {

using namespace zth::test::wallpaper;
using zth::test::TempDir;

constexpr zth::gdiplus::ARGB kGrey191 = 0xFFBFBFBF;
constexpr zth::gdiplus::ARGB kGrey192 = 0xFFC0C0C0;
// 0.299 * 61 + 0.587 * 247 + 0.114 * 248 is exactly 191.5; the second is 191.499.
constexpr zth::gdiplus::ARGB kLuminance191_5 = 0xFF3DF7F8;
constexpr zth::gdiplus::ARGB kLuminance191_499 = 0xFF34FBFB;

std::wstring wide(const std::string& path) { return Utf8ToWstring(path); }

// A region of a picture and whether it is to be judged light.
struct RegionCase {
    PictureRegion region;
    bool light;
};

void expectRegions(const std::string& path, std::initializer_list<RegionCase> cases) {
    for (const RegionCase& c : cases) {
        EXPECT_EQ(IsPictureRegionLight(wide(path), c.region), c.light)
            << c.region.x << "," << c.region.y << " " << c.region.width << "x" << c.region.height;
    }
}

void appendLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>(value >> (8 * i)));
}

// An all-white 8-bit BMP compressed with runs (RLE8): a few bytes per row, so that a picture of
// many millions of pixels stays a small file.
std::string whiteRunLengthBmp(int width, int height) {
    std::string rows;
    for (int y = 0; y < height; ++y) {
        for (int left = width; left > 0; left -= 255) {
            rows.push_back(static_cast<char>(left < 255 ? left : 255));
            rows.push_back('\0');
        }
        rows.append("\0\0", 2);
    }
    rows.append("\0\1", 2);
    constexpr std::uint32_t kDataOffset = 14 + 40 + 2 * 4;
    std::string file = "BM";
    appendLe(file, kDataOffset + static_cast<std::uint32_t>(rows.size()), 4);
    appendLe(file, 0, 4);
    appendLe(file, kDataOffset, 4);
    appendLe(file, 40, 4);
    appendLe(file, static_cast<std::uint32_t>(width), 4);
    appendLe(file, static_cast<std::uint32_t>(height), 4);
    appendLe(file, 1, 2);
    appendLe(file, 8, 2);
    appendLe(file, 1, 4);  // BI_RLE8
    appendLe(file, static_cast<std::uint32_t>(rows.size()), 4);
    appendLe(file, 2835, 4);
    appendLe(file, 2835, 4);
    appendLe(file, 2, 4);
    appendLe(file, 0, 4);
    appendLe(file, 0x00FFFFFF, 4);  // palette: white, black
    appendLe(file, 0x00000000, 4);
    return file + rows;
}

TEST(PictureRegionBrightness, LightPixelsMustOutnumberDarkOnes) {
    TempDir folder;
    writePicture(folder / "white.png", 100, 50, kWhite);
    writePicture(folder / "black.png", 100, 50, kBlack);
    writePicture(folder / "white.jpg", 100, 50, kWhite, {}, Encoding::Jpeg);
    writePicture(folder / "halves.png", 100, 50, kBlack, {{0, 0, 50, 50, kWhite}});
    // Just light on the left, just dark on the right.
    writePicture(folder / "threshold-halves.png", 100, 50, kGrey191, {{0, 0, 50, 50, kLuminance191_5}});
    writePicture(folder / "grey191.png", 10, 10, kGrey191);
    writePicture(folder / "grey192.png", 10, 10, kGrey192);
    writePicture(folder / "lum191_5.png", 10, 10, kLuminance191_5);
    writePicture(folder / "lum191_499.png", 10, 10, kLuminance191_499);
    struct Case {
        const char* file;
        PictureRegion region;
        bool light;
    };
    const Case cases[] = {
        {"white.png", {0, 0, 100, 50}, true},
        {"black.png", {0, 0, 100, 50}, false},
        {"white.jpg", {0, 0, 100, 50}, true},
        {"halves.png", {0, 0, 100, 50}, false},  // a tie is not light
        {"halves.png", {0, 0, 51, 50}, true},
        {"halves.png", {49, 0, 51, 50}, false},
        {"halves.png", {40, 10, 20, 1}, false},
        {"halves.png", {39, 10, 20, 1}, true},
        {"threshold-halves.png", {0, 0, 100, 50}, false},
        {"threshold-halves.png", {0, 0, 51, 50}, true},
        {"threshold-halves.png", {0, 0, 100, 49}, false},
        {"grey191.png", {0, 0, 10, 10}, false},
        {"grey192.png", {0, 0, 10, 10}, true},
        {"lum191_5.png", {0, 0, 10, 10}, true},
        {"lum191_499.png", {0, 0, 10, 10}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPictureRegionLight(wide(folder / c.file), c.region), c.light)
            << c.file << " " << c.region.x << "," << c.region.y << " " << c.region.width << "x" << c.region.height;
    }
}

// Answers are remembered by the picture's contents: a wallpaper replaced at once under the same
// name and size is judged anew, and asking again for several regions gives each its own answer.
TEST(PictureRegionBrightness, ARewrittenPictureIsJudgedAnew) {
    TempDir folder;
    const std::string path = folder / "wallpaper.png";
    const PictureRegion left{0, 0, 50, 50};
    const PictureRegion right{50, 0, 50, 50};
    writePicture(path, 100, 50, kBlack, {{0, 0, 50, 50, kWhite}});
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(IsPictureRegionLight(wide(path), left)) << round;
        EXPECT_FALSE(IsPictureRegionLight(wide(path), right)) << round;
    }
    writePicture(path, 100, 50, kWhite, {{0, 0, 50, 50, kBlack}});
    EXPECT_FALSE(IsPictureRegionLight(wide(path), left));
    EXPECT_TRUE(IsPictureRegionLight(wide(path), right));
}

TEST(PictureRegionBrightness, RegionsAreCutAtTheRightAndBottomEdgesButNeverLargerThanThePicture) {
    TempDir folder;
    // White in the bottom-right 20 x 10 corner only.
    const std::string path = folder / "corner.png";
    writePicture(path, 100, 50, kBlack, {{80, 40, 20, 10, kWhite}});
    expectRegions(path, {
        {{80, 40, 100, 50}, true},   // cut to the 20 x 10 corner
        {{80, 40, 20, 10}, true},
        {{90, 45, 50, 50}, true},
        {{80, 40, 101, 50}, false},  // wider than the picture
        {{80, 40, 100, 51}, false},  // higher than the picture
        {{100, 40, 10, 10}, false},  // starts at the right edge: nothing left
        {{80, 50, 10, 10}, false},   // starts at the bottom edge
        {{-1, 40, 20, 10}, false},
        {{80, -1, 20, 10}, false},
        {{80, 40, 0, 10}, false},
        {{80, 40, 20, 0}, false},
    });
}

// Counted exactly across the picture's rows of 64 pixels: one pixel decides between a tie (not
// light) and light.
TEST(PictureRegionBrightness, RegionsAcrossRowsOf64PixelsAreCountedExactly) {
    TempDir folder;
    const std::string path = folder / "stripe.png";
    // White from x 60 to 69 of a black picture 200 wide.
    writePicture(path, 200, 3, kBlack, {{60, 0, 10, 3, kWhite}});
    expectRegions(path, {
        {{55, 0, 20, 3}, false},   // 10 light, 10 dark
        {{60, 0, 19, 3}, true},    // 10 light, 9 dark
        {{59, 1, 20, 2}, false},   // 10 light, 10 dark
        {{64, 0, 6, 1}, true},     // within the second 64 alone
        {{0, 0, 200, 3}, false},
        {{63, 0, 2, 3}, true},     // one pixel each side of the boundary, both light
        {{50, 0, 150, 1}, false},  // runs to the right edge
    });
}

TEST(PictureRegionBrightness, AlphaIsIgnored) {
    TempDir folder;
    const std::string path = folder / "alpha.png";
    zth::gdiplus::Bitmap picture(4, 1);
    // Transparent white on the left, half-transparent black on the right.
    for (int x = 0; x < 4; ++x)
        ASSERT_EQ(picture.SetPixel(x, 0, zth::gdiplus::Color(x < 2 ? 0x00FFFFFF : 0x80000000)), zth::gdiplus::Ok);
    ASSERT_EQ(picture.Save(path, zth::gdiplus::makeEncoderClassId(5)), zth::gdiplus::Ok);
    EXPECT_TRUE(IsPictureRegionLight(wide(path), {0, 0, 2, 1}));
    EXPECT_FALSE(IsPictureRegionLight(wide(path), {2, 0, 2, 1}));
}

TEST(PictureRegionBrightness, WhatIsNoReadablePictureIsNotLight) {
    TempDir folder;
    writePicture(folder / "white.png", 40, 40, kWhite);
    const std::string whole = TempDir::read(folder / "white.png");
    folder.write("cut.png", whole.substr(0, whole.size() / 2));
    folder.write("text.jpg", "not a picture at all");
    folder.write("empty.png", "");
    std::filesystem::create_directories(folder / "folder.png");
    for (const char* file : {"missing.png", "cut.png", "text.jpg", "empty.png", "folder.png"})
        EXPECT_FALSE(IsPictureRegionLight(wide(folder / file), {0, 0, 10, 10})) << file;
    EXPECT_TRUE(IsPictureRegionLight(wide(folder / "white.png"), {0, 0, 10, 10}));
}

TEST(PictureRegionBrightness, PicturesBeyondThePixelBoundAreNotDecoded) {
    TempDir folder;
    struct Case {
        int width;
        int height;
        bool light;
    };
    const Case cases[] = {{64, 64, true}, {4096, 4096, true}, {4097, 4096, false}, {4096, 4097, false}};
    for (const Case& c : cases) {
        // A file of its own per case: a file rewritten outside the program under the same name is
        // looked at again only once the picture cache's recheck time has passed.
        const std::string path = folder.write("white" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".bmp",
                                              whiteRunLengthBmp(c.width, c.height));
        EXPECT_EQ(IsPictureRegionLight(wide(path), {0, 0, 10, 10}), c.light) << c.width << "x" << c.height;
    }
}

// A theme of the version whose stored lock and home wallpapers are replaced by generated ones.
class StyleRegions : public zth::test::PageTest {
protected:
    static void writeWallpaper(const WallpaperTheme& theme, bool home, int width, int height,
                               zth::gdiplus::ARGB background, std::initializer_list<Band> bands = {}) {
        const std::string value = theme.wallpaperValue(home);
        ASSERT_FALSE(value.empty()) << home;
        writePicture(value, width, height, background, bands);
    }
};

TEST_F(StyleRegions, EachStyleTestsItsOwnRegionOfTheStoredWallpaper) {
    struct Case {
        int version;
        bool home;
        int showType;
        int width;
        int height;
        Band light;  // the only light part of the wallpaper
        bool expected;
    };
    // Grouped by version: one theme serves the cases of its version.
    const Case cases[] = {
        {kVersionVexo91, false, 0, 1080, 2160, {540, 0, 540, 290, kWhite}, true},
        {kVersionVexo91, false, 0, 1080, 2160, {0, 0, 540, 290, kWhite}, false},
        {kVersionVexo91, false, 1, 1080, 2160, {250, 575, 530, 290, kWhite}, true},
        {kVersionVexo91, false, 1, 1080, 2160, {250, 866, 530, 290, kWhite}, false},
        {kVersionVexo91, false, 2, 1080, 2160, {0, 1870, 1080, 290, kWhite}, true},
        {kVersionVexo91, false, 2, 1080, 2160, {0, 1630, 1080, 290, kWhite}, false},
        {kVersionVexo91, true, 0, 2160, 2160, {540, 0, 1080, 290, kWhite}, true},
        {kVersionVexo91, true, 2, 2160, 2160, {0, 1870, 1080, 290, kWhite}, true},
        // Styles 3 and 4 have no region: a white wallpaper is not light for them.
        {kVersionVexo91, true, 3, 2160, 2160, {0, 0, 2160, 2160, kWhite}, false},
        {kVersionVexo91, true, 4, 2160, 2160, {0, 0, 2160, 2160, kWhite}, false},
        {kVersionVexo91, false, 4, 1080, 2160, {0, 0, 1080, 2160, kWhite}, false},
        {kVersionVexo80, false, 2, 1080, 1920, {0, 1630, 1080, 290, kWhite}, true},
        {kVersionVexo80, false, 2, 1080, 2160, {0, 1870, 1080, 290, kWhite}, false},
        // Regions 1080 wide fail on a narrower wallpaper; style 1's 530 fits.
        {kVersionVexo80, false, 0, 1000, 1920, {0, 0, 1000, 1920, kWhite}, false},
        {kVersionVexo80, false, 2, 1000, 1920, {0, 0, 1000, 1920, kWhite}, false},
        {kVersionVexo80, false, 1, 1000, 1920, {0, 0, 1000, 1920, kWhite}, true},
    };
    std::unique_ptr<WallpaperTheme> theme;
    for (const Case& c : cases) {
        if (theme == nullptr || theme->theme().getVersion() != c.version) {
            theme.reset();
            theme = std::make_unique<WallpaperTheme>(c.version);
            ASSERT_TRUE(*theme);
        }
        writeWallpaper(*theme, c.home, c.width, c.height, kBlack, {c.light});
        EXPECT_EQ(CheckUnlockPictureRegion(&theme->theme(), c.home, false, c.showType), c.expected)
            << "version " << c.version << " home " << c.home << " style " << c.showType << " band " << c.light.x << ","
            << c.light.y;
    }
}

TEST_F(StyleRegions, SidePicturesComeFromTheConfigFolderOrTheProgramFoldersTemplate) {
    // Style 1's region lies in the top 900 rows of any wallpaper.
    for (const int version : {kVersionVexo91, kVersionVexo80, kVersionVexo50}) {
        WallpaperTheme theme(version);
        ASSERT_TRUE(theme);
        const std::string folder = version == kVersionVexo91 ? "default9.1/" : "default8.0/";
        // The template wallpapers are white, the stored values black.
        writePicture(theme.program(folder + "wallpaper/home_wallpaper_0.jpg"), 1080, 900, kWhite);
        writePicture(theme.program(folder + "wallpaper/unlock_wallpaper_1.jpg"), 1080, 900, kWhite);
        writeWallpaper(theme, true, 1080, 900, kBlack);
        writeWallpaper(theme, false, 1080, 900, kBlack);
        for (const bool home : {true, false}) {
            EXPECT_EQ(GetBrightnessWallpaperPath(theme.theme(), home, true),
                      Utf8ToWstring(theme.program(folder + (home ? "wallpaper/home_wallpaper_0.jpg"
                                                                 : "wallpaper/unlock_wallpaper_1.jpg"))));
            EXPECT_TRUE(CheckUnlockPictureRegion(&theme.theme(), home, true, 1)) << version << " " << home;
            EXPECT_FALSE(CheckUnlockPictureRegion(&theme.theme(), home, false, 1)) << version << " " << home;
        }
        // A side picture of the theme's own takes the template's place.
        writePicture(theme.sidePicture(true), 1080, 900, kBlack);
        EXPECT_EQ(GetBrightnessWallpaperPath(theme.theme(), true, true), Utf8ToWstring(theme.sidePicture(true)));
        EXPECT_NE(theme.sidePicture(true).find("T_wallpaper.jpg"), std::string::npos);
        EXPECT_FALSE(CheckUnlockPictureRegion(&theme.theme(), true, true, 1)) << version;
        EXPECT_TRUE(CheckUnlockPictureRegion(&theme.theme(), false, true, 1)) << version << ": no unlock side file";
        writePicture(theme.sidePicture(false), 1080, 900, kBlack);
        EXPECT_NE(theme.sidePicture(false).find("T_unlock.jpg"), std::string::npos);
        EXPECT_FALSE(CheckUnlockPictureRegion(&theme.theme(), false, true, 1)) << version;
    }
}

TEST_F(StyleRegions, SomeCombinationsAreNeverLight) {
    WallpaperTheme theme(kVersionVexo91);
    ASSERT_TRUE(theme);
    writePicture(theme.program("default9.1/wallpaper/unlock_wallpaper_1.jpg"), 1080, 900, kWhite);
    writePicture(theme.program("default9.1/wallpaper/home_wallpaper_0.jpg"), 1080, 900, kWhite);
    writeWallpaper(theme, true, 1080, 900, kWhite);
    writeWallpaper(theme, false, 1080, 900, kWhite);
    EXPECT_TRUE(CheckUnlockPictureRegion(&theme.theme(), true, true, 1));
    EXPECT_FALSE(CheckUnlockPictureRegion(&theme.theme(), true, true, 4)) << "side picture with style 4";
    EXPECT_FALSE(CheckUnlockPictureRegion(&theme.theme(), false, false, 3)) << "lock screen with style 3";
    EXPECT_FALSE(CheckUnlockPictureRegion(nullptr, false, false, 1)) << "no theme";
    // The stored value is used as it stands, with no fallback when its file is gone.
    std::filesystem::remove(theme.wallpaperValue(false));
    EXPECT_FALSE(CheckUnlockPictureRegion(&theme.theme(), false, false, 1));
}

class ResourcePicturePaths : public StyleRegions {
protected:
    static std::wstring skin(const wchar_t* language, const wchar_t* name) {
        return GetModuleDir() + L"skin/ZRThemeDesign/" + language + L"/" + name;
    }
    static std::wstring path(bool& light, bool home, bool side, int showType, const wchar_t* lightOld = L"light8.png",
                             const wchar_t* darkOld = L"dark8.png") {
        return GetResourcePicturePath(L"light91.png", L"dark91.png", lightOld, darkOld, light, home, side, showType);
    }
};

TEST_F(ResourcePicturePaths, NoThemeGivesNoPathAndLeavesTheFlag) {
    ASSERT_EQ(g_currentTheme, nullptr);
    for (const bool before : {true, false}) {
        bool light = before;
        EXPECT_EQ(path(light, false, false, 1), L"");
        EXPECT_EQ(light, before);
    }
}

TEST_F(ResourcePicturePaths, TheVariantFollowsTheWallpaperAndTheLanguage) {
    {
        WallpaperTheme theme(kVersionVexo91);
        ASSERT_TRUE(theme);
        for (const zth::gdiplus::ARGB colour : {kWhite, kBlack}) {
            const bool white = colour == kWhite;
            writeWallpaper(theme, false, 1080, 2160, colour);
            SetLanguageIndex(0);
            bool light = !white;
            EXPECT_EQ(path(light, false, false, 1), skin(L"CN", white ? L"light91.png" : L"dark91.png"));
            EXPECT_EQ(light, white);
            SetLanguageIndex(1);
            light = !white;
            EXPECT_EQ(path(light, false, false, 2), skin(L"EN", white ? L"light91.png" : L"dark91.png"));
            EXPECT_EQ(light, white);
            // Style 3 on VEXO9.1 always takes the light picture under CN/ and leaves the flag.
            for (const bool before : {true, false}) {
                light = before;
                EXPECT_EQ(path(light, false, false, 3), skin(L"CN", L"light91.png"));
                EXPECT_EQ(light, before);
            }
        }
    }
    WallpaperTheme theme(kVersionVexo80);
    ASSERT_TRUE(theme);
    SetLanguageIndex(0);
    for (const zth::gdiplus::ARGB colour : {kWhite, kBlack}) {
        const bool white = colour == kWhite;
        writeWallpaper(theme, false, 1080, 1920, colour);
        bool light = !white;
        EXPECT_EQ(path(light, false, false, 1), skin(L"CN", white ? L"light8.png" : L"dark8.png"));
        EXPECT_EQ(light, white);
    }
}

TEST_F(ResourcePicturePaths, OlderThemesWithoutOlderNamesTakeTheDark91NameAndTestTheStoredLockWallpaper) {
    WallpaperTheme theme(kVersionVexo80);
    ASSERT_TRUE(theme);
    // A light home wallpaper and side pictures, a dark stored lock wallpaper: the home and side
    // flags are dropped, so the dark lock wallpaper decides.
    writeWallpaper(theme, true, 1080, 900, kWhite);
    writeWallpaper(theme, false, 1080, 900, kBlack);
    writePicture(theme.sidePicture(true), 1080, 900, kWhite);
    writePicture(theme.program("default8.0/wallpaper/home_wallpaper_0.jpg"), 1080, 900, kWhite);
    struct Case {
        const wchar_t* lightOld;
        const wchar_t* darkOld;
    };
    const Case cases[] = {{L"", L"dark8.png"}, {L"light8.png", L""}, {L"", L""}};
    for (const Case& c : cases) {
        bool light = true;
        EXPECT_EQ(path(light, true, true, 1, c.lightOld, c.darkOld), skin(L"CN", L"dark91.png"));
        EXPECT_FALSE(light);
    }
    writeWallpaper(theme, false, 1080, 900, kWhite);
    bool light = false;
    EXPECT_EQ(path(light, true, true, 1, L"", L""), skin(L"CN", L"dark91.png")) << "dark name even when light";
    EXPECT_TRUE(light);
}

}  // namespace
