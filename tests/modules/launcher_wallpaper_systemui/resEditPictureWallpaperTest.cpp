// The picture wallpaper page: uploads through the file dialog with their warnings and what the
// theme and the preview keep, the stored wallpaper on a refresh, and the preview's place per
// version.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/gdiplus/pictureCache.h"
#include "wallpaperPageFixture.h"
#include "support/moduleLayoutSweep.h"
#include "support/pictureHeaderBytes.h"
#include "platform/sys/utf.h"
#include "ui/checkUploadImage.h"
#include "ui/languageTables.h"

namespace zth::test {
namespace {

constexpr int kNoTheme = -1;

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

using PictureWallpaperTest = WallpaperPageTest;

TEST_F(PictureWallpaperTest, UploadStoresOnlyPicturesOfTheVersionsSizeThatTheThemeTakes) {
    struct Case {
        const char* label;
        int version;
        std::string name;
        int width;
        int height;
        std::size_t bytes;
        const wchar_t* warning;  // null: no box
        bool stored;
    };
    const std::size_t kb = 1024;
    const Case cases[] = {
        {"square on 9.1", kVersionVexo91, "square.jpg", 2160, 2160, 900 * kb, nullptr, true},
        {"wide on 9.1", kVersionVexo91, "wide.jpg", 2160, 1920, 0, L"kWarn_upload_correct_wallpaper_pic_nine", false},
        {"wide on 8.0", kVersionVexo80, "wide.jpg", 2160, 1920, 0, nullptr, true},
        {"swapped on 8.0", kVersionVexo80, "tall.jpg", 1920, 2160, 0, L"kWarn_upload_correct_wallpaper_pic_2160", false},
        {"capitals", kVersionVexo80, "a.JPG", 2160, 1920, 0, L"kWarn_upload_pic_lower", false},
        {"1025 KB", kVersionVexo80, "big.jpg", 2160, 1920, 1025 * kb, L"kWarn_upload_lessthenoneM_pic", false},
        // The dialog offers JPG files only, but a PNG typed in reaches the theme, which refuses it.
        {"PNG in the JPEG node", kVersionVexo80, "wide.png", 2160, 1920, 0, L"kWarn_upload_systemui_pic", false},
        {"no theme", kNoTheme, "wide.jpg", 2160, 1920, 0, L"kWarn_upload_systemui_pic", false},
    };
    hostPage();
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.version == kNoTheme) {
            delete g_currentTheme;
            g_currentTheme = nullptr;
            broadcast(kNotifyReloadDataMsg);
        } else {
            openTheme(c.version, "t" + std::to_string(index));
        }
        ++index;
        const std::string folder = "case" + std::to_string(index) + "/";
        const std::string path =
            file(folder + c.name, paddedTo(endsWith(c.name, ".png") ? wholePng(c.width, c.height)
                                                                    : wholeJpeg(c.width, c.height),
                                           c.bytes));
        const std::string storedBefore = bytesOf(storedWallpaper());
        const std::string shownBefore = background();

        const auto warnings = upload(path, c.warning != nullptr ? 1 : 0);

        EXPECT_EQ(warnings, c.warning != nullptr ? textsOf({c.warning}) : std::vector<std::wstring>{});
        if (c.stored) {
            EXPECT_EQ(bytesOf(storedWallpaper()), bytesOf(path));
            EXPECT_EQ(background(), path);
        } else {
            EXPECT_EQ(bytesOf(storedWallpaper()), storedBefore);
            EXPECT_EQ(background(), shownBefore);
        }
    }
}

// A file that holds no whole picture is refused with its own cause and stored nowhere: an empty
// one or a text was refused as of the wrong size, one cut short in its picture data as an upload
// that failed for its "format or size".
TEST_F(PictureWallpaperTest, AnUploadWithoutAWholePictureIsRefusedWithItsCause) {
    struct Case {
        const char* label;
        std::string name;
        std::string bytes;
        const wchar_t* cause;
    };
    const Case cases[] = {
        {"empty", "empty.jpg", "", L"kWarn_upload_empty_cause"},
        {"cut short", "cut.jpg", damagedPicture(Damage::JpegCutWithEndMarker, 2160, 1920), L"kWarn_upload_damaged_pic"},
        {"no picture", "text.jpg", "no picture at all", L"kWarn_upload_kind_png_jpg"},
    };
    hostPage();
    openTheme(kVersionVexo80, "t");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string path = file("in/" + c.name, c.bytes);
        const std::string storedBefore = bytesOf(storedWallpaper());
        const std::string shownBefore = background();
        const auto warnings = upload(path, 1);
        EXPECT_EQ(warnings, std::vector<std::wstring>{FileRefusalText(sys::utf8ToWide(path), GetLanguageText(c.cause))});
        EXPECT_EQ(bytesOf(storedWallpaper()), storedBefore);
        EXPECT_EQ(background(), shownBefore);
    }
}

TEST_F(PictureWallpaperTest, CancelledDialogChangesNothing) {
    hostPage();
    openTheme(kVersionVexo80);
    const std::string stored = bytesOf(storedWallpaper());
    const std::string shown = background();
    EXPECT_TRUE(upload("", 0).empty());
    EXPECT_EQ(bytesOf(storedWallpaper()), stored);
    EXPECT_EQ(background(), shown);
}

TEST_F(PictureWallpaperTest, RefreshShowsTheTemplateForAnIllSizedStoredWallpaper) {
    for (int version : {kVersionVexo80, kVersionVexo91}) {
        SCOPED_TRACE(version);
        const std::string templatePicture =
            std::string(version == kVersionVexo91 ? "default9.1" : "default8.0") + "/wallpaper/home_wallpaper_0.jpg";
        if (version == kVersionVexo80)
            hostPage();
        openTheme(version, "v" + std::to_string(version));
        ASSERT_FALSE(storedWallpaper().empty());
        std::ofstream(storedWallpaper(), std::ios::binary | std::ios::trunc) << wholeJpeg(1080, 1920);
        // Rewritten outside the program: a reload sees it once the picture cache looks at the file again.
        backend->clock().advance(zth::gdiplus::PictureCache::kRecheckMs);
        broadcast(kNotifyReloadDataMsg);
        EXPECT_TRUE(endsWith(background(), templatePicture)) << background();
    }
}

// Fixed: a stored wallpaper the check refuses used to leave the picture shown before, which after
// another theme was open is that theme's wallpaper.
TEST_F(PictureWallpaperTest, RefusedStoredWallpaperShowsTheTemplateNotTheThemeBefore) {
    hostPage();
    openTheme(kVersionVexo80, "first");
    const std::string first = jpeg("first.jpg", 2160, 1920);
    ASSERT_TRUE(upload(first, 0).empty());
    ASSERT_EQ(background(), first);

    openTemplateTheme(kVersionVexo80, false, true, "second");
    std::ofstream(storedWallpaper(), std::ios::binary | std::ios::trunc)
        << paddedTo(wholeJpeg(2160, 1920), 1025 * 1024);
    // The picture page refreshes on the reload, and the module page refreshes it once more.
    const auto warnings = warningsOf([&] { pm().SendNotify(nullptr, kNotifyReloadDataMsg); }, 2);

    EXPECT_EQ(warnings, textsOf({L"kWarn_upload_lessthenoneM_pic", L"kWarn_upload_lessthenoneM_pic"}));
    EXPECT_TRUE(endsWith(background(), "default8.0/wallpaper/home_wallpaper_0.jpg")) << background();
}

TEST_F(PictureWallpaperTest, PreviewPlaceAndSizeTextFollowTheVersion) {
    struct Case {
        int version;
        long designHeight;
        int width;
        int padding;
        bool descriptionShown;
        const wchar_t* sizeKey;
    };
    const Case cases[] = {
        {kVersionVexo91, 2160, 252, 116, true, L"kWallpaper_picture_wallpaper_size_display_nine"},
        {kVersionVexo80, 1920, 285, 100, true, L"kWallpaper_picture_wallpaper_size_display"},
        {kVersionVexo50, 1920, 285, 100, false, L"kWallpaper_picture_wallpaper_size_display"},
    };
    hostPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        openTheme(c.version, "v" + std::to_string(c.version));
        CControlUI* container = named(L"ResEditWallpaperPicturePreviewPic");
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(preview()->designRect().bottom, c.designHeight);
        EXPECT_EQ(preview()->GetFixedWidth(), c.width);
        EXPECT_EQ(preview()->GetFixedHeight(), 506);
        EXPECT_EQ(container->GetMaxWidth(), c.width);
        EXPECT_EQ(container->GetPadding().left, c.padding);
        EXPECT_EQ(container->GetPadding().top, 7);
        EXPECT_EQ(named(L"ResEditWallpaperPicturePreviewDesc")->IsVisible(), c.descriptionShown);
        EXPECT_EQ(named(L"ResEditWallpaperPictureSizeText")->GetText().str(), GetLanguageText(c.sizeKey));
    }
}

// For a person to look at: the page of a VEXO8.0 and of a VEXO9.1 template theme in both languages.
TEST_F(PictureWallpaperTest, PictureWallpaperPageScreenshots) {
    hostPage();
    for (int version : {kVersionVexo80, kVersionVexo91}) {
        openTheme(version, "v" + std::to_string(version));
        for (int language : {0, 1}) {
            showLanguage(language);
            broadcast(kNotifyReloadDataMsg);
            savePicture(hwnd, std::string("wallpaperPicturePage") + (version == kVersionVexo91 ? "91" : "80") +
                                  (language == 0 ? "Chinese" : "English") + ".png");
            EXPECT_LAYOUT_CLEAN(pm().GetRoot());
        }
    }
}

}  // namespace
}  // namespace zth::test
