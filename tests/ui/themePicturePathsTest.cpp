// Picture paths over an open theme made from the generated templates, and without a theme.
#include "ui/themePicturePaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "model/theme/themeResource.h"
#include "model/utils/pathUtils.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/optionUI.h"
#include "platform/sys/utf.h"
#include "support/pageFixture.h"
#include "support/tempDir.h"
#include "ui/colorHelpers.h"
#include "ui/colorPickerState.h"
#include "ui/uiHelpers.h"
#include "support/buildFolders.h"

namespace {

using zth::test::ScopedCurrentDir;
using zth::test::TempDir;

// A theme "T" of the version in a fresh working folder, open as the current theme.
class OpenTheme {
public:
    // The members are built in the order they are declared, so the temporary folder exists before
    // _cwd takes its path. They go in reverse: first the theme, then the working folder's guard,
    // then the temporary folder. Changing the declarations' order would break this.
    explicit OpenTheme(int version) : _cwd(_base.path()) {
        const std::string folder = ThemeResource::defaultTemplateFolder(version);
        // The template keeps its relative name inside the temporary folder, and it has to be there
        // before the theme is created from it.
        std::filesystem::copy(zth::test::ProgramFolder() + "/" + folder, _base / folder, std::filesystem::copy_options::recursive);
        _theme = ThemeResource::create("T", version, false, true, "");
        g_currentTheme = _theme.get();
    }
    // The destructor's body runs before the members are destroyed, so the global pointer is
    // cleared while the theme still exists and never points to a deleted one.
    ~OpenTheme() { g_currentTheme = nullptr; }
    // Opens the theme again from its folder, taking in what was changed there.
    void reopen() {
        // The global pointer is cleared before the old theme is destroyed, and the old theme is
        // gone before the same folder is opened again. If opening gives null, the global is null
        // too, so a test checks the theme again after this call.
        g_currentTheme = nullptr;
        _theme.reset();
        _theme = ThemeResource::open("T", true, "");
        g_currentTheme = _theme.get();
    }
    // There is no null check here, so a test must first assert that the theme converts to true.
    ThemeResource* operator->() const { return _theme.get(); }
    explicit operator bool() const { return _theme != nullptr; }

private:
    TempDir _base;
    ScopedCurrentDir _cwd;
    std::unique_ptr<ThemeResource> _theme;
};

using ThemePicturePaths = zth::test::PageTest;

TEST_F(ThemePicturePaths, WithoutAThemeOnlyTheFixedPicturesAndTheProgramFolderAreGiven) {
    ASSERT_EQ(g_currentTheme, nullptr);
    EXPECT_EQ(GetDefaultPicturePath(), GetModuleDir() + L"default.png");
    EXPECT_EQ(GetMissingPicturePath(), GetModuleDir() + L"missdefault.png");
    EXPECT_EQ(GetDefaultAmazingDrawablePath("a.png"), L"");
    EXPECT_EQ(GetDefaultHomeWallpaperPath(), L"");
    EXPECT_EQ(GetHomeWallpaperPath(), L"");
    EXPECT_EQ(GetUnlockWallpaperPath(), L"");
    EXPECT_EQ(GetConfigWallpaperPath(), L"");
    EXPECT_EQ(GetThemeResourceFilePath({"wallpaper", "image"}, "home_wallpaper_0.jpg"), L"");
    // The old text shows that the output is overwritten even without a theme: what remains is the
    // program folder alone, with no file name after it.
    std::wstring output = L"old";
    GetThemePicturePath("wallpaper", "image", output, L"home_wallpaper_0.jpg");
    EXPECT_EQ(output, GetModuleDir());
}

// The two template paths differ in form: the lock screen picture's path stays relative, while the
// home wallpaper's path starts with the program folder. An unknown picture and an unknown node
// both give the missing picture's path and not an empty text.
TEST_F(ThemePicturePaths, TemplatePathsFollowTheThemesVersion) {
    struct Case {
        int version;
        const wchar_t* folder;
    };
    const Case cases[] = {{kVersionVexo50, L"default5.0/"}, {kVersionVexo80, L"default8.0/"}, {kVersionVexo91, L"default9.1/"}};
    for (const Case& c : cases) {
        OpenTheme theme(c.version);
        ASSERT_TRUE(theme) << c.version;
        EXPECT_EQ(GetDefaultAmazingDrawablePath("lock.png"), std::wstring(c.folder) + L"unlock_amazing/drawable-hdpi/lock.png");
        EXPECT_EQ(GetDefaultHomeWallpaperPath(), GetModuleDir() + c.folder + L"wallpaper/home_wallpaper_0.jpg");
        std::wstring output;
        GetThemePicturePath("wallpaper", "image", output, L"no_such_picture.png");
        EXPECT_EQ(output, GetMissingPicturePath()) << c.version;
        GetThemePicturePath("wallpaper", "nothing", output, L"home_wallpaper_0.jpg", "deeper");
        EXPECT_EQ(output, GetMissingPicturePath()) << c.version;
    }
}

TEST_F(ThemePicturePaths, WallpapersComeFromTheThemeUnderTheProgramFolder) {
    OpenTheme theme(kVersionVexo91);
    ASSERT_TRUE(theme);
    EXPECT_EQ(GetHomeWallpaperPath(), GetModuleDir() + L"res/T/wallpaper/home_wallpaper_0.jpg");
    EXPECT_EQ(GetUnlockWallpaperPath(), GetModuleDir() + L"res/T/wallpaper/unlock_wallpaper_1.jpg");
    EXPECT_EQ(GetThemeResourceFilePath({"wallpaper", "image"}, "home_wallpaper_0.jpg"),
              GetModuleDir() + L"res/T/wallpaper/home_wallpaper_0.jpg");
    // The side file's path is expected without its first two characters, because the program
    // folder is put directly in front of the rest.
    EXPECT_EQ(GetConfigWallpaperPath(), GetModuleDir() + Utf8ToWstring(theme->sideFilePath("wallpaper.jpg").substr(2)));

    std::wstring output;
    GetThemePicturePath("wallpaper", "image", output, L"home_wallpaper_0.jpg");
    const std::string stored = theme->getDefaultValue({"wallpaper", "image"}, "home_wallpaper_0.jpg");
    // With an empty stored value the expected path would be just the program folder, which is also
    // the answer without a theme, so the comparison below would prove little.
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(output, GetModuleDir() + Utf8ToWstring(stored));
}

TEST_F(ThemePicturePaths, EmptyWallpaperValuesFallBackToTheTemplateOrNothing) {
    OpenTheme theme(kVersionVexo80);
    ASSERT_TRUE(theme);
    // The files are deleted behind the open theme's back, so it has to be reopened before its
    // values become empty. The asserts after that make sure the fallback is really what gets
    // tested: the home wallpaper then comes from the template, while the unlock wallpaper has no
    // substitute and gives an empty path.
    for (const char* name : {"home_wallpaper_0.jpg", "unlock_wallpaper_1.jpg"})
        std::filesystem::remove(std::string("res/T/wallpaper/") + name);
    theme.reopen();
    ASSERT_TRUE(theme);
    for (const char* name : {"home_wallpaper_0.jpg", "unlock_wallpaper_1.jpg"})
        ASSERT_EQ(theme->getValue({"wallpaper", "image"}, name), "") << name;
    EXPECT_EQ(GetHomeWallpaperPath(), GetModuleDir() + L"default8.0/wallpaper/home_wallpaper_0.jpg");
    EXPECT_EQ(GetUnlockWallpaperPath(), L"");
}

// A theme folder's name is bytes: one that is no UTF-8 became U+FFFD in the paths, which named no
// file, so the pages showed the template's pictures instead of the theme's own.
TEST_F(ThemePicturePaths, AThemeFolderNamedInBytesThatAreNoUtf8KeepsItsPictures) {
    // The bytes 0xFF and 0xFE occur in no valid UTF-8 text, so a plain conversion to wide text
    // would lose them.
    const std::string name = "t\xFF\xFE";
    int checked = 0;
    for (int version : {kVersionVexo50, kVersionVexo80, kVersionVexo91}) {
        ASSERT_NE(openTemplateTheme(version, false, true, name), nullptr);
        for (const auto& [picture, value] : g_currentTheme->getChildren({"wallpaper", "image"})) {
            // A resource with an empty value has no picture file to look for. Because rows can be
            // skipped, the checked counter proves at the end that at least one picture was tested.
            if (value.empty())
                continue;
            const std::wstring path = GetThemeResourceFilePath({"wallpaper", "image"}, picture);
            EXPECT_TRUE(IsRegularFile(path)) << version << ' ' << picture;
            // Turning the wide path back into bytes must give the folder's exact name again, so
            // the conversion has to work in both directions without loss.
            EXPECT_NE(zth::sys::wideToUtf8(path).find("res/" + name + "/wallpaper/"), std::string::npos) << version;
            ++checked;
        }
        if (!g_currentTheme->getValue({"wallpaper", "image"}, "home_wallpaper_0.jpg").empty()) {
            EXPECT_TRUE(IsRegularFile(GetHomeWallpaperPath())) << version;
        }
    }
    // The VEXO9.1 template's wallpapers are no resources of this node; the older ones' are.
    EXPECT_GT(checked, 0);
}

TEST_F(ThemePicturePaths, ThePickerStartsFromTheThemesColourValue) {
    OpenTheme theme(kVersionVexo91);
    ASSERT_TRUE(theme);
    const NodePath path = {"launcher", "text"};
    struct Case {
        const char* stored;
        const wchar_t* rgb;
        const wchar_t* argb;
    };
    // Both texts lose the leading #. With eight digits the first two are the alpha: "#80ff0000"
    // gives the RGB text "ff0000" and the ARGB text "80ff0000". With six digits no alpha is added,
    // so both texts are the same.
    const Case cases[] = {{"#80ff0000", L"ff0000", L"80ff0000"}, {"#007dff", L"007dff", L"007dff"}};
    for (const Case& c : cases) {
        ASSERT_EQ(theme->setValue(path, "folder_app_text_color", c.stored), 0) << c.stored;
        LoadColorForPicker(path, "folder_app_text_color");
        EXPECT_EQ(g_colorPickerRgbText, c.rgb) << c.stored;
        EXPECT_EQ(g_colorPickerArgbText, c.argb) << c.stored;
    }
    // The picker's texts are globals and would otherwise stay filled for the tests that run later.
    g_colorPickerRgbText.clear();
    g_colorPickerArgbText.clear();
}

using VideoUnlockCheck = zth::test::PageTest;

TEST_F(VideoUnlockCheck, OnlyASelectedOptionOfThatNameCounts) {
    using namespace zth::duilib;
    struct Case {
        const wchar_t* name;
        bool option;
        bool selected;
        bool checked;
    };
    // The rows change one condition at a time: not selected, a plain control under the right name,
    // and a selected option under another name. Only the first row meets all three conditions.
    const Case cases[] = {
        {L"UserItSelfUnlockVideo_Check", true, true, true},
        {L"UserItSelfUnlockVideo_Check", true, false, false},
        {L"UserItSelfUnlockVideo_Check", false, false, false},
        {L"OtherVideo_Check", true, true, false},
    };
    for (const Case& c : cases) {
        test::HostWindow window;
        auto* root = new CVerticalLayoutUI;
        if (c.option) {
            auto* option = new COptionUI;
            option->Selected(c.selected);
            option->SetName(c.name);
            root->Add(option);
        } else {
            auto* label = new CControlUI;
            label->SetName(c.name);
            root->Add(label);
        }
        ASSERT_NE(open(window, root, 200, 100), nullptr);
        EXPECT_EQ(IsVideoUnlockChecked(&window.manager()), c.checked) << c.option << c.selected;
        // The host window is local to this pass, so it is closed and the waiting messages are
        // handled before it goes out of scope and the next row opens its own.
        window.Close();
        backend->pumpUntilIdle();
    }
    EXPECT_FALSE(IsVideoUnlockChecked(nullptr));
}

}  // namespace
