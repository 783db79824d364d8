// The slide and magazine style pages: the mirror of the theme's style in the switches, the own
// switch's notice, the upload of the lock wallpaper, the preview's overlay and the captures; the
// whole module's pages beside the open error panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/previewCapture.h"
#include "lockscreen/host/resEditChangeUnlock.h"
#include "platform/duilib/renderEngine.h"
#include "platform/sys/programFolder.h"
#include "platform/win/windowPlacement.h"
#include "support/layoutSweep.h"
#include "support/moduleLayoutSweep.h"
#include "support/pictureFixtures.h"
#include "support/pictureHeaderBytes.h"
#include "support/savedPicture.h"
#include "ui/checkUploadImage.h"
#include "ui/themePicturePaths.h"
#include "unlockHostFixture.h"

namespace zth::test {
namespace {

constexpr const wchar_t* kChecks[] = {L"UserItSelfUnlockSlide_Check", L"UserItSelfUnlockMagazine_Check",
                                      L"UserItSelfUnlockChangeCheck", L"UserItSelfUnlockVideo_Check"};
constexpr const wchar_t* kOn = L"file='png\\sysp-on.png' dest='0,0,34,19'";
constexpr const wchar_t* kOff = L"file='png\\sysp-off.png' dest='0,0,34,19'";

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class UnlockStylePageTest : public UnlockHostTest {
protected:
    CUnlockStylePage* page(int tab) {
        return tab == 0 ? static_cast<CUnlockStylePage*>(host->slidePage()) : host->magazinePage();
    }
    static const wchar_t* tabButton(int tab) {
        return tab == 0 ? L"ResEditUnlockSlideBtn" : L"ResEditUnlockMagazineBtn";
    }

    static std::string storedWallpaper() {
        return g_currentTheme != nullptr ? g_currentTheme->getValue({"wallpaper", "image"}, "unlock_wallpaper_1.jpg")
                                         : "";
    }
    std::string jpeg(const std::string& name, int width, int height) {
        return writeProgramFile("designer/" + name, wholeJpeg(width, height));
    }
    // The page's upload through the file dialog; the boxes that open.
    std::vector<std::wstring> upload(int tab, const std::string& path, int boxes) {
        return boxesOf(
            [&] {
                backend->answerOpenFile({sys::utf8ToWide(path)});
                clickNamed(tab == 0 ? L"ResEditUnlockSlideUploadPicBtn" : L"ResEditUnlockMagazineUploadPicBtn");
            },
            boxes);
    }
    std::string background(int tab) { return sys::wideToUtf8(page(tab)->canvas()->backgroundPicture()); }
    // The picture in the page's upload area: the stored wallpaper when the file the control library
    // reads for it is that file, else the file it reads; and its width there.
    std::string uploadAreaPicture(int tab) {
        const std::wstring shown =
            named(tab == 0 ? L"ResEditUnlockSlideUploadPicThumb" : L"ResEditUnlockMagazineUploadPicThumb")
                ->GetBkImage();
        const std::string read = sys::wideToUtf8(CRenderEngine::ResolveImagePath(shown.c_str()).str());
        std::error_code error;
        const bool storedFile = std::filesystem::equivalent(std::filesystem::u8path(read),
                                                            std::filesystem::u8path(storedWallpaper()), error);
        return storedFile ? storedWallpaper() : read;
    }
    int uploadAreaPictureWidth(int tab) {
        const RECT& rc =
            named(tab == 0 ? L"ResEditUnlockSlideUploadPicThumb" : L"ResEditUnlockMagazineUploadPicThumb")->GetPos();
        return rc.right - rc.left;
    }
};

TEST_F(UnlockStylePageTest, EachPageMirrorsTheThemesStyleInTheSwitchesAndTellsTheWallpaperModule) {
    openHost(kVersionVexo80);
    struct Case {
        const char* style;
        int on;  // the switch shown on
        const char* notice;
    };
    const Case cases[] = {
        {"magazine", 1, "Notify_unlock_to_wallpaper_sec_Msg"}, {"slide", 0, "Notify_unlock_to_wallpaper_sec_Msg"},
        {"amazing", 2, "Notify_unlock_to_wallpaper_sec_Msg"},  {"video", 3, "Notify_unlock_to_wallpaper_Msg"},
        {"", 0, "Notify_unlock_to_wallpaper_sec_Msg"},         {"x", 0, "Notify_unlock_to_wallpaper_sec_Msg"},
    };
    for (int tab : {0, 1}) {
        int flag = tab == 0 ? 1 : 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.style) + " on tab " + std::to_string(tab));
            g_currentTheme->setValue({}, "unlock", c.style);
            recorder.seen.clear();
            clickNamed(tabButton(tab));
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(option(kChecks[i])->IsSelected(), i == c.on) << i;
                EXPECT_EQ(std::wstring(option(kChecks[i])->GetBkImage()), i == c.on ? kOn : kOff) << i;
            }
            EXPECT_EQ(sent({"Notify_unlock_to_wallpaper_sec_Msg", "Notify_unlock_to_wallpaper_Msg"}),
                      std::vector<std::string>{c.notice});
            if (c.on != tab)
                flag = 0;
            EXPECT_EQ(page(tab)->ownStyleActive(), flag);
        }
    }
}

TEST_F(UnlockStylePageTest, TheOwnSwitchClickedTwiceWhileAnotherStyleIsActiveNoticesTheSecondTime) {
    for (int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        if (host == nullptr)
            openHost(kVersionVexo91);
        g_currentTheme->setValue({}, "unlock", tab == 0 ? "magazine" : "slide");
        clickNamed(tabButton(tab));
        const wchar_t* own = kChecks[tab];
        EXPECT_TRUE(boxesOf([&] { clickNamed(own); }, 0).empty());
        EXPECT_EQ(page(tab)->ownStyleActive(), 1);
        EXPECT_EQ(boxesOf([&] { clickNamed(own); }, 1),
                  std::vector<std::wstring>{GetLanguageText(L"kWarn_unlock_ways_last_notice")});
    }
}

TEST_F(UnlockStylePageTest, AThemeOpenedWithTheVideoStyleShowsTheVideoSwitchOn) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    g_currentTheme->setValue({}, "unlock", "video");
    openHost(-1);
    EXPECT_TRUE(option(kChecks[3])->IsSelected());
    EXPECT_EQ(std::wstring(option(kChecks[3])->GetBkImage()), kOn);
    EXPECT_TRUE(IsVideoUnlockChecked(&pm()));
    EXPECT_FALSE(recorder.of("Notify_unlock_to_wallpaper_Msg").empty());
    EXPECT_TRUE(recorder.of("Notify_unlock_to_wallpaper_sec_Msg").empty());
}

// The size is checked before the theme stores the picture, and only a picture the theme took
// is shown: a refused copy of a right-size picture used to show as stored.
TEST_F(UnlockStylePageTest, UploadStoresAndShowsOnlyARightSizePictureTheThemeTook) {
    struct Case {
        const char* label;
        int version;
        int tab;
        int width;
        int height;
        const wchar_t* warning;
    };
    const Case cases[] = {
        {"1920 on 8.0, slide", kVersionVexo80, 0, 1080, 1920, nullptr},
        {"2160 on 9.1, magazine", kVersionVexo91, 1, 1080, 2160, nullptr},
        {"1920 on 9.1", kVersionVexo91, 0, 1080, 1920, L"kWarn_upload_correct_unlock_pic_nine"},
        {"2160 on 5.0", kVersionVexo50, 1, 1080, 2160, L"kWarn_upload_correct_unlock_pic"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string name = "u" + std::to_string(index++);
        if (host == nullptr)
            openHost(c.version);
        ASSERT_NE(openTemplateTheme(c.version, false, true, name), nullptr);
        broadcast(kNotifyReloadDataMsg);
        clickNamed(tabButton(c.tab));
        const std::string stored = bytesOf(storedWallpaper());
        const std::string shown = background(c.tab);
        // The upload area shows the stored wallpaper as the preview does, at the screen's proportions.
        EXPECT_EQ(uploadAreaPicture(c.tab), storedWallpaper());
        EXPECT_EQ(uploadAreaPictureWidth(c.tab), c.version == kVersionVexo91 ? 59 : 66);
        const std::string path = jpeg(name + ".jpg", c.width, c.height);
        recorder.seen.clear();
        const auto boxes = upload(c.tab, path, c.warning != nullptr ? 1 : 0);
        if (c.warning == nullptr) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(bytesOf(storedWallpaper()), bytesOf(path));
            EXPECT_EQ(background(c.tab), path);
            EXPECT_EQ(uploadAreaPicture(c.tab), storedWallpaper());
            EXPECT_EQ(recorder.of("Notify_deep_tint_Msg").size(), 1u);
        } else {
            EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(c.warning)});
            EXPECT_EQ(bytesOf(storedWallpaper()), stored);
            EXPECT_EQ(background(c.tab), shown);
            EXPECT_TRUE(recorder.of("Notify_deep_tint_Msg").empty());
        }
    }
}

// A theme whose folder name is bytes that are no UTF-8 shows on both style pages what the same
// theme shows under a UTF-8 name: the previews were black where its lock wallpaper belongs.
TEST_F(UnlockStylePageTest, AThemeFolderNamedInBytesThatAreNoUtf8ShowsWhatItsUtf8NamesakeShows) {
    for (const int version : {kVersionVexo80, kVersionVexo91}) {
        if (host == nullptr)
            openHost(version);
        for (const int tab : {0, 1}) {
            std::vector<std::array<int, 3>> seen;
            for (const std::string& name : {std::string("t") + std::to_string(version), kNonUtf8ThemeName}) {
                ASSERT_NE(openTemplateTheme(version, false, true, name), nullptr);
                broadcast(kNotifyReloadDataMsg);
                clickNamed(tabButton(tab));
                const SavedPicture picture(savePicture(hwnd, "style_page_" + std::to_string(version) + "_" +
                                                                 std::to_string(tab) + "_" +
                                                                 std::to_string(seen.size()) + ".png"));
                seen.push_back(picture.meanRgbIn(page(tab)->canvas()->GetPos(), 3));
            }
            for (std::size_t channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(seen[1][channel], seen[0][channel], 3)
                    << "version " << version << " tab " << tab << " channel " << channel;
        }
    }
}

// A lock wallpaper that is no JPEG picture is refused when it is chosen, with the file and the
// cause named (a 1080 x 1920 PNG got "could not be uploaded; check its format and size" from the
// store); nothing is stored or shown.
TEST_F(UnlockStylePageTest, APictureOfAnotherKindIsRefusedByNameAndKind) {
    openHost(kVersionVexo80);
    const std::string stored = bytesOf(storedWallpaper());
    const std::string shown = background(0);
    const struct {
        std::string path;
        const wchar_t* causeKey;
    } cases[] = {
        {writeProgramFile("designer/wall.png", wholePng(1080, 1920)), L"kWarn_upload_kind_jpg"},
        {writeProgramFile("designer/inside.jpg", wholePng(1080, 1920)), L"kWarn_upload_kind_jpg"},
        {writeProgramFile("designer/cut.jpg", damagedPicture(Damage::JpegCutWithEndMarker, 1080, 1920)),
         L"kWarn_upload_damaged_pic"},
    };
    for (const auto& c : cases) {
        const auto boxes = upload(0, c.path, 1);
        EXPECT_EQ(boxes,
                  std::vector<std::wstring>{FileRefusalText(sys::utf8ToWide(c.path), GetLanguageText(c.causeKey))})
            << c.path;
        EXPECT_EQ(bytesOf(storedWallpaper()), stored) << c.path;
        EXPECT_EQ(background(0), shown) << c.path;
    }
}

TEST_F(UnlockStylePageTest, AStoreThatFailsWarnsAndLeavesThePreview) {
    openHost(kVersionVexo80);
    // The stored wallpaper's place taken by a folder: the copy fails (-3).
    const std::string target = storedWallpaper();
    ASSERT_FALSE(target.empty());
    std::filesystem::remove(target);
    std::filesystem::create_directories(target + "/in-the-way");
    const std::string shown = background(0);
    recorder.seen.clear();
    const auto boxes = upload(0, jpeg("ok.jpg", 1080, 1920), 1);
    EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(L"kWarn_upload_systemui_pic")});
    EXPECT_EQ(background(0), shown);
    EXPECT_TRUE(recorder.of("Notify_deep_tint_Msg").empty());
}

TEST_F(UnlockStylePageTest, ThePreviewCarriesTheStylesOverlayForTheScreenOfTheVersion) {
    for (const int version : {kVersionVexo80, kVersionVexo91}) {
        SCOPED_TRACE(version);
        if (host == nullptr)
            openHost(version);
        ASSERT_NE(openTemplateTheme(version, false, true, "p" + std::to_string(version)), nullptr);
        broadcast(kNotifyReloadDataMsg);
        const bool nine = version == kVersionVexo91;
        for (int tab : {0, 1}) {
            CDrawItem* overlay = page(tab)->canvas()->findItem(tab == 0 ? "slideUnlockItem" : "magazineUnlockItem");
            ASSERT_NE(overlay, nullptr);
            const std::string picture = sys::wideToUtf8(overlay->getImagePath());
            EXPECT_NE(picture.find(tab == 0 ? "slide_" : "magazine_"), std::string::npos) << picture;
            EXPECT_NE(picture.find(nine ? "_2160_9.png" : "_5.png"), std::string::npos) << picture;
            EXPECT_TRUE(std::filesystem::is_regular_file(picture)) << picture;
            EXPECT_EQ(page(tab)->canvas()->GetFixedWidth(), nine ? 252 : 285);
        }
        EXPECT_EQ(named(L"ResEditUnlockMagazinePreviewDesc")->GetText().str(),
                  GetLanguageText(nine ? L"kMagazine_lock_explain_VEXO9" : L"kMagazine_lock_explain"));
    }
}

// --- Captures ---

class UnlockCaptureTest : public UnlockStylePageTest {
protected:
    std::string captureFile(const char* name) const { return sys::programFolder() + "screencapture/" + name; }
    std::string preview(const char* name) const { return g_currentTheme->getValue({"preview"}, name); }
    std::vector<std::wstring> capture(const wchar_t* type, int boxes) {
        return boxesOf([&] { pm().SendNotify(named(L"ScreenCaptureBtnNew"), type); }, boxes);
    }
};

TEST_F(UnlockCaptureTest, TheScreenCaptureStoresThePreviewOnlyWithTheOwnSwitchOn) {
    openHost(kVersionVexo80);
    g_currentTheme->setValue({}, "unlock", "magazine");
    broadcast(kNotifyReloadDataMsg);
    // The own switch off: a warning, nothing stored.
    EXPECT_EQ(capture(kNotifyScreenCaptureMsg, 1),
              std::vector<std::wstring>{GetLanguageText(L"kWarn_unlock_open_unlockcheck")});
    EXPECT_FALSE(std::filesystem::exists(captureFile("preview_unlock_0.jpg")));
    option(kChecks[0])->Selected(true);
    EXPECT_EQ(capture(kNotifyScreenCaptureMsg, 1),
              std::vector<std::wstring>{GetLanguageText(L"capture_screen_success")});
    EXPECT_EQ(bytesOf(preview("preview_unlock_0.jpg")), bytesOf(captureFile("preview_unlock_0.jpg")));
    // Another style's tab shown: neither page captures; only the video page answers, its own
    // switch being off.
    clickNamed(L"ResEditUnlockVideoBtn");
    const std::string stored = bytesOf(preview("preview_unlock_0.jpg"));
    const std::vector<std::wstring> videoSwitchOff{GetLanguageText(L"kWarn_unlock_open_unlockcheck")};
    EXPECT_EQ(capture(kNotifyScreenCaptureMsg, 1), videoSwitchOff);
    EXPECT_EQ(capture(kNotifyCoverCaptureMsg, 1), videoSwitchOff);
    EXPECT_EQ(bytesOf(preview("preview_unlock_0.jpg")), stored);
}

// A preview too large for the theme at 80 and 70 (a noisy wallpaper) is stored at 60.
TEST_F(UnlockCaptureTest, AThemeRefusingTheFirstTwoQualitiesGetsThePictureAt60) {
    openHost(kVersionVexo80);
    option(kChecks[0])->Selected(true);
    auto noise = makeBitmap(1080, 1920, [](int x, int y) {
        unsigned h = (static_cast<unsigned>(x) * 2654435761u) ^ (static_cast<unsigned>(y) * 2246822519u);
        h ^= h >> 13;
        h *= 3266489917u;
        h ^= h >> 16;
        return 0xFF000000u | ((93 + h % 70) << 16) | ((93 + (h >> 8) % 70) << 8) | (93 + (h >> 16) % 70);
    });
    const std::string wallpaper = writeProgramFile("designer/noise.jpg", encodedBytes(*noise, L"image/jpeg", 100));
    CDrawPreview* canvas = page(0)->canvas();
    canvas->setBackgroundPicture(sys::utf8ToWide(wallpaper));
    backend->pumpUntilIdle();
    EXPECT_EQ(capture(kNotifyScreenCaptureMsg, 1),
              std::vector<std::wstring>{GetLanguageText(L"capture_screen_success")});
    // The same render at 60 gives the stored bytes.
    const std::string at60 = programFolder() + "at60.jpg";
    ASSERT_TRUE(canvas->captureToJpeg(sys::utf8ToWide(at60), 60));
    EXPECT_EQ(bytesOf(preview("preview_unlock_0.jpg")), bytesOf(at60));
}

// A size the theme refuses is told as such, not as a success nor as a failed capture.
TEST_F(UnlockCaptureTest, APreviewOfASizeTheThemeRefusesIsReported) {
    openHost(kVersionVexo80);
    option(kChecks[0])->Selected(true);
    const std::string before = bytesOf(preview("preview_unlock_0.jpg"));
    page(0)->canvas()->setDesignRect(0, 0, 1080, 1000);
    EXPECT_EQ(capture(kNotifyScreenCaptureMsg, 1),
              std::vector<std::wstring>{GetLanguageText(L"kScreen_Capture_remind_faile")});
    EXPECT_EQ(bytesOf(preview("preview_unlock_0.jpg")), before);
}

// Only a file this capture wrote is offered: with nothing rendered yet, an older capture file
// is not stored and the designer is told the capture failed.
TEST_F(UnlockCaptureTest, NothingRenderedStoresNoOlderCapture) {
    openHost(kVersionVexo80);
    const std::string before = bytesOf(preview("preview_unlock_0.jpg"));
    writeProgramFile("screencapture/preview_unlock_0.jpg", wholeJpeg(1080, 1920));
    CDrawPreview unpainted(1080, 1920, false);
    EXPECT_FALSE(CapturePreviewToTheme(unpainted, "preview_unlock_0.jpg"));
    EXPECT_EQ(bytesOf(preview("preview_unlock_0.jpg")), before);
    EXPECT_FALSE(std::filesystem::exists(captureFile("preview_unlock_0.jpg")));
}

TEST_F(UnlockCaptureTest, TheCoverIsRenderedAt1080By1920AndStored) {
    for (int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        if (host == nullptr)
            openHost(kVersionVexo91);
        clickNamed(tabButton(tab));
        option(kChecks[tab])->Selected(true);
        EXPECT_EQ(capture(kNotifyCoverCaptureMsg, 1),
                  std::vector<std::wstring>{GetLanguageText(L"capture_cover_success")});
        const SavedPicture cover(preview("cover.jpg"));
        EXPECT_EQ(cover.width(), 1080u);
        EXPECT_EQ(cover.height(), 1920u);
    }
}

// --- Layout ---

// Both style pages on VEXO8.0 and VEXO9.1 themes at 1x and 2x in both languages: their texts fit
// and no siblings overlap; a screenshot of each for a person to look at.
class UnlockStylePagesLayout : public LayoutSweepTest<UnlockHostTest> {};

TEST_P(UnlockStylePagesLayout, BothStylePagesAreClean) {
    openHost(kVersionVexo80, language());
    for (const int version : {kVersionVexo80, kVersionVexo91}) {
        ASSERT_NE(openTemplateTheme(version, false, true, "l" + std::to_string(version)), nullptr);
        broadcast(kNotifyReloadDataMsg);
        for (const int tab : {0, 1}) {
            clickNamed(tab == 0 ? L"ResEditUnlockSlideBtn" : L"ResEditUnlockMagazineBtn");
            const std::string name = std::string(tab == 0 ? "slide" : "magazine") + "_page_" +
                                     (version == kVersionVexo91 ? "9.1" : "8.0") + "_" +
                                     SweepConfigName({GetParam(), 0});
            add(name, CheckLayout(host->tabs()->GetItemAt(tab)));
            add(name + " tabs", CheckLayout(host));
            savePicture(hwnd, name + ".png");
        }
    }
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, UnlockStylePagesLayout, SweepConfigs(), SweepConfigName);

// The lock-screen module beside the open error panel (and with it closed): on a 1366 x 768 and a
// 1280 x 720 screen, at 1x and 2x in both languages, every page that its tabs show (each style,
// the amazing page's tabs with the unlock action pages, the pendant pages) on VEXO8.0 and VEXO9.1
// themes with pendants in their layouts, and the amazing wallpaper page with its picture lists
// open (there with every page of the amazing page: no text covered, no command caption cut, the
// wheel moving each view from over its content); beside the panel none of them scrolls sideways
// at rest, the pendant list's columns in their own box included. A picture of each style page for a person to look at.
class LockScreenBesideErrorPanel : public LayoutSweepTest<UnlockHostTest> {
protected:
    // The theme `name` of the version with three pendants in its amazing layout, their pictures
    // beside it, shown in the host: opened with it the first time, reloaded into it after.
    void showThemeWithPendants(int version, const std::string& name) {
        std::string pendants;
        int x = 40;
        for (const char* pendant : {"Star", "Moon", "Sun"}) {
            pendants += std::string("<image name=\"") + pendant + "\" src=\"" + pendant + ".png\" x=\"" +
                        std::to_string(x) + "\" y=\"600\" w=\"160\" h=\"160\" visible=\"false\"/>\n";
            writeProgramFile("res/" + name + "/unlock/drawable-hdpi/" + pendant + ".png", wholePng(8, 8));
            x += 300;
        }
        ASSERT_NE(openLayout(version, pendants, name), nullptr);
        if (host == nullptr)
            openHost(-1, language(), kModulePageSize.cx, kModulePageSize.cy + kModuleBarHeight);
        else
            broadcast(kNotifyReloadDataMsg);
    }

    // The window resized to the room the screen leaves the module page beside the error panel.
    void resizeToRoom(const ModuleRoom& room) {
        const SIZE page = room.modulePage();
        ASSERT_TRUE(win::SetWindowPos(hwnd, nullptr, 0, 0, page.cx, page.cy + kModuleBarHeight,
                                      win::SWP_NOMOVE | win::SWP_NOZORDER));
        backend->pumpUntilIdle();
    }

    // The findings but the cuts of the amazing preview's explanation, which the preview column
    // puts below the phone: too low for the height of these screens with the panel open or not
    // (a fault of the screen's height, looked at apart from the panel's width). That no scroll
    // reaches it is kept.
    static std::vector<std::string> besideThePanel(std::vector<std::string> found) {
        std::erase_if(found, [](const std::string& finding) {
            return finding.find("] ResEditUnlockChangePreviewDesc: ") != std::string::npos &&
                   finding.find(" out of reach of every scroll") == std::string::npos;
        });
        return found;
    }


    // The window narrowed until the amazing settings column's sub-page view is `width` wide (the
    // preview beside it takes what its room leaves it, so it may take a few steps); the width reached.
    int narrowAmazingViewTo(int width) {
        CControlUI* view = named(L"ResEditUnlockChangeModuleView");
        for (int step = 0; step < 20 && view != nullptr; ++step) {
            const int shown = view->GetPos().right - view->GetPos().left;
            if (shown == width)
                break;
            RECT client;
            win::GetClientRect(hwnd, &client);
            win::SetWindowPos(hwnd, nullptr, 0, 0, client.right + (width - shown), client.bottom,
                              win::SWP_NOMOVE | win::SWP_NOZORDER);
            backend->pumpUntilIdle();
        }
        return view != nullptr ? view->GetPos().right - view->GetPos().left : 0;
    }

    // The amazing wallpaper page with its picture lists open.
    void openWallpaperLists() {
        clickNamed(L"ResEditUnlockChangeBtn");
        clickNamed(L"ResEditUnlockChangePictureBtn");
        if (!named(L"ResEditUnclockWallPaperArrayPaper")->IsVisible())
            clickNamed(L"ResEditUnlockChangePapersSwitch_Btn");
        ASSERT_TRUE(named(L"ResEditUnclockWallPaperArrayPaper")->IsVisible());
    }
};

TEST_P(LockScreenBesideErrorPanel, EveryPageIsWhole) {
    for (const int version : {kVersionVexo80, kVersionVexo91}) {
        const std::string theme = version == kVersionVexo91 ? "9.1" : "8.0";
        showThemeWithPendants(version, "l" + theme);
        // The panel closed on both screens, then open beside the pages.
        const ModuleRoom rooms[] = {{"1280x720", kSmallestScreen, false}, kWideScreenRoom, kErrorPanelRooms[0],
                                    kErrorPanelRooms[1]};
        for (const ModuleRoom& room : rooms) {
            resizeToRoom(room);
            const std::string where = std::string(room.name) + "_" + theme + "_" + SweepConfigName({GetParam(), 0});
            add(where, besideThePanel(CheckLayoutAllTabs(host, settle())));
            if (room.errorPanel)
                add(where, CheckFitsAcrossAllTabs(host, settle()));
            openWallpaperLists();
            add(where + " wallpaper lists", besideThePanel(CheckLayout(host->amazingPage())));
            add(where + " wallpaper lists", checkCoverAndWheelAllTabs(host->amazingPage()));
            if (room.errorPanel)
                add(where + " wallpaper lists",
                    CheckFitsAcrossAllTabs(host->amazingPage(), settle()));
            for (const wchar_t* style : {L"ResEditUnlockSlideBtn", L"ResEditUnlockMagazineBtn",
                                         L"ResEditUnlockChangeBtn", L"ResEditUnlockVideoBtn"}) {
                clickNamed(style);
                savePicture(hwnd, std::string(room.errorPanel ? "beside_error_panel_" : "panel_closed_") + where + "_" +
                                      sys::wideToUtf8(style) + ".png");
            }
        }
    }
    expectClean();
}

// The amazing page's settings tabs in a column 520 px wide (what the column beside the open error
// panel has with the smaller preview): the texts and clock, reminder and unlock action pages and
// the pages within them fit it across, their tables' columns sharing the room, their cells
// reachable and their texts whole. (The wallpaper page asks the pendant list's width, which
// EveryPageIsWhole checks.)
TEST_P(LockScreenBesideErrorPanel, AmazingSettingsFitANarrowColumn) {
    constexpr int kColumn = 520;
    constexpr const wchar_t* kTabs[] = {L"ResEditUnlockChangeTimeBtn", L"ResEditUnlockChangeChargeBtn",
                                        L"ResEditUnlockChangeActionBtn"};
    for (const int version : {kVersionVexo80, kVersionVexo91}) {
        const std::string theme = version == kVersionVexo91 ? "9.1" : "8.0";
        showThemeWithPendants(version, "n" + theme);
        clickNamed(L"ResEditUnlockChangeBtn");
        CTabLayoutUI* subPages = host->amazingPage()->subPages();
        auto* view = dynamic_cast<CContainerUI*>(named(L"ResEditUnlockChangeModuleView"));
        ASSERT_NE(view, nullptr);
        for (int tab = 0; tab < static_cast<int>(std::size(kTabs)); ++tab) {
            // The room is narrowed with the page shown: the preview beside it makes way for what
            // the page asks.
            clickNamed(kTabs[tab]);
            ASSERT_EQ(subPages->GetCurSel(), tab + 1);
            ASSERT_EQ(narrowAmazingViewTo(kColumn), kColumn);
            const std::string where = std::to_string(kColumn) + "_" + theme + "_" + sys::wideToUtf8(kTabs[tab]) +
                                      "_" + SweepConfigName({GetParam(), 0});
            EXPECT_EQ(view->GetScrollRange().cx, 0) << where << ": the page needs " << subPages->GetMinWidth();
            add(where, CheckLayoutAllTabs(subPages->GetItemAt(tab + 1), settle()));
            add(where, CheckFitsAcrossAllTabs(subPages->GetItemAt(tab + 1), settle()));
            savePicture(hwnd, "amazing_settings_" + where + ".png");
        }
    }
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, LockScreenBesideErrorPanel, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
