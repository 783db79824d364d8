// An uploaded wallpaper as the background of a recording canvas: the template pictures that stand
// in for a missing or ill-sized one, per version and kind, and the refusals with their warnings.
#include "ui/checkThemePictureUpload.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/utils/textUtils.h"
#include "platform/sys/utf.h"
#include "uploadWarnings.h"
#include "wallpaperFixtures.h"

namespace zth::duilib::test {
namespace {

using namespace zth::test::wallpaper;
using Backgrounds = std::vector<std::wstring>;

// Each test opens a theme of some version, writes pictures into that theme's program folder and
// passes them to CheckThemePictureUpload with a recording canvas. The canvas keeps the background
// paths it was given, and the base fixture collects the warnings shown. Together they tell the
// outcomes apart: the picture itself, the version's template, or a refusal that sets nothing. The
// helpers that build paths need an open theme.
class ThemePictureUpload : public UploadWarningTest {
protected:
    // Opens a theme of the version; its program folder is a fresh one.
    void open(int version) {
        // The old theme is destroyed first. Assignment alone would construct the new one while the
        // old one still exists.
        _theme.reset();
        _theme = std::make_unique<WallpaperTheme>(version);
        // A failing ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(*_theme);
    }

    void TearDown() override {
        // The theme goes before the base fixture is torn down, not later with the members.
        _theme.reset();
        UploadWarningTest::TearDown();
    }

    // A picture of the size in the program folder; its full path.
    std::string picture(const std::string& name, int width, int height) {
        const std::string path = _theme->program("upload/" + name);
        writePicture(path, width, height, kWhite);
        return path;
    }

    std::wstring templatePicture(int version, bool home) const {
        // Versions other than 9.1 share the 8.0 folder, so a 5.0 theme also expects default8.0/.
        const std::string folder = version == kVersionVexo91 ? "default9.1/" : "default8.0/";
        return Utf8ToWstring(
            _theme->program(folder + (home ? "wallpaper/home_wallpaper_0.jpg" : "wallpaper/unlock_wallpaper_1.jpg")));
    }

    void upload(const std::string& path, PreviewCanvas* canvas, int mode) {
        CheckThemePictureUpload(zth::sys::pathToWide(path), canvas, mode);
    }

    std::unique_ptr<WallpaperTheme> _theme;
};

TEST_F(ThemePictureUpload, APictureOfTheKindsSizeIsShownAndAnEmptyPathOrAnyOtherSizeGivesTheTemplate) {
    struct Case {
        int version;
        int mode;
        int width;  // 0: an empty path
        int height;
        bool shown;
    };
    // Grouped by version: one theme serves the cases of its version.
    const Case cases[] = {
        {kVersionVexo91, 0, 1080, 2160, true},  {kVersionVexo91, 0, 1080, 1920, false},
        {kVersionVexo91, 0, 2160, 2160, false}, {kVersionVexo91, 1, 2160, 2160, true},
        {kVersionVexo91, 1, 2160, 1920, false}, {kVersionVexo91, 1, 1080, 2160, false},
        {kVersionVexo91, 2, 2160, 2160, true},  {kVersionVexo91, 2, 1080, 2160, false},
        {kVersionVexo91, 3, 100, 70, true},     {kVersionVexo91, 0, 0, 0, false},
        {kVersionVexo91, 1, 0, 0, false},       {kVersionVexo91, 2, 0, 0, false},
        {kVersionVexo91, 3, 0, 0, false},       {kVersionVexo80, 0, 1080, 1920, true},
        {kVersionVexo80, 0, 1080, 2160, false}, {kVersionVexo80, 1, 2160, 1920, true},
        {kVersionVexo80, 1, 2160, 2160, false}, {kVersionVexo80, 3, 2160, 2160, true},
        {kVersionVexo80, 0, 0, 0, false},       {kVersionVexo80, 3, 0, 0, false},
        {kVersionVexo50, 0, 1080, 1920, true},  {kVersionVexo50, 1, 2160, 1920, true},
        {kVersionVexo50, 0, 1080, 2160, false}, {kVersionVexo50, 0, 0, 0, false},
        {kVersionVexo50, 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        // The null test comes first because no theme is open before the first row. After that a
        // theme is reopened when the version changes.
        if (_theme == nullptr || _theme->theme().getVersion() != c.version)
            open(c.version);
        const std::string path = c.width == 0 ? std::string() : picture("w.png", c.width, c.height);
        RecordingCanvas canvas;
        upload(path, &canvas, c.mode);
        // Mode 0 falls back to the unlock picture, the other modes to the home picture. Mode 1 on
        // 9.1 with 1080 x 2160 therefore expects default9.1/wallpaper/home_wallpaper_0.jpg.
        const std::wstring expected = c.shown ? Utf8ToWstring(path) : templatePicture(c.version, c.mode != 0);
        EXPECT_EQ(canvas.backgrounds, Backgrounds{expected})
            << c.version << " mode " << c.mode << " " << c.width << "x" << c.height;
    }
    // Falling back to a template is silent, for a wrong size as for an empty path.
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ThemePictureUpload, ARefusedPictureLeavesTheBackgroundAfterItsWarning) {
    open(kVersionVexo91);
    // The size is right for this mode, so the upper-case extension is the sole reason for the
    // refusal.
    const std::string upper = picture("W.PNG", 1080, 2160);
    const std::string big = _theme->program("upload/big.png");
    // 1025 * 1024 is 1049600 bytes, 1024 more than one megabyte. The temporary stream closes at
    // the end of the statement, so the whole file is on disk before it is checked.
    std::ofstream(big, std::ios::binary) << std::string(1025 * 1024, 'x');
    struct Case {
        std::string path;
        const wchar_t* key;
    };
    const Case cases[] = {{upper, L"kWarn_upload_pic_lower"}, {big, L"kWarn_upload_lessthenoneM_pic"}};
    for (const Case& c : cases) {
        warnings.clear();
        // Must come before the upload, which shows its warning inside the call. The pending count
        // of 0 afterwards proves that the warning came.
        expectWarning();
        RecordingCanvas canvas;
        upload(c.path, &canvas, kThemePictureLockWallpaper);
        EXPECT_EQ(backend->pendingModalActions(), 0u) << c.path;
        EXPECT_EQ(warnings, std::vector<ShownWarning>{warningFor(c.key)}) << c.path;
        EXPECT_TRUE(canvas.backgrounds.empty()) << c.path;
    }
    // A file that cannot be opened is refused without a word.
    RecordingCanvas canvas;
    upload(_theme->program("upload/missing.png"), &canvas, kThemePictureLockWallpaper);
    EXPECT_TRUE(canvas.backgrounds.empty());
}

TEST_F(ThemePictureUpload, TheFileNameIsNotTestedAndANullCanvasShowsNothing) {
    open(kVersionVexo91);
    // The name holds UTF-8 bytes outside ASCII, and must survive the conversion to a wide path and
    // back into the recorded background.
    const std::string chinese = picture("\xE5\x9B\xBE\xE7\x89\x87.png", 1080, 2160);
    RecordingCanvas canvas;
    upload(chinese, &canvas, kThemePictureLockWallpaper);
    EXPECT_EQ(canvas.backgrounds, Backgrounds{Utf8ToWstring(chinese)});
    upload(chinese, nullptr, kThemePictureLockWallpaper);
    // The empty path leads to the template, which must also cope with having no canvas.
    CheckThemePictureUpload(L"", nullptr, kThemePictureHomeWallpaper);
    // The check still warns when there is no canvas.
    expectWarning();
    upload(picture("w.PNG", 4, 4), nullptr, kThemePictureLockWallpaper);
    EXPECT_EQ(warnings, std::vector<ShownWarning>{warningFor(L"kWarn_upload_pic_lower")});
}

TEST_F(ThemePictureUpload, WithoutAThemeNothingHappens) {
    // Holds because the fixture opens no theme by itself; this test must not call open().
    ASSERT_EQ(g_currentTheme, nullptr);
    // picture() needs an open theme, so this test brings its own folder.
    zth::test::TempDir folder;
    const std::string upper = folder / "W.PNG";
    writePicture(upper, 4, 4, kWhite);
    RecordingCanvas canvas;
    CheckThemePictureUpload(L"", &canvas, kThemePictureLockWallpaper);
    // With a theme open this upper-case name would raise a warning. Here not even that may appear.
    upload(upper, &canvas, kThemePictureLockWallpaper);
    EXPECT_TRUE(canvas.backgrounds.empty());
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace zth::duilib::test
