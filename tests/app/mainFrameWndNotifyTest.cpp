// The main window's notifications on the headless backend, in the started program: a new theme,
// a theme opened from the list, the return to the list, maximising on narrow and wide screens,
// closing, the title's refresh, and the import of generated packages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "export/resApkPackPage.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/sharedPixels.h"
#include "platform/win/focusCapture.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "startedProgram.h"
#include "support/controlFixture.h"
#include "support/fileSizeLimit.h"
#include "support/pictureFixtures.h"
#include "support/messageBoxScript.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/resEditErrorPage.h"
#include "ui/shellState.h"
#include "ui/zFramelessWindow.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

class MainFrameWndNotifyTest : public StartedProgramTest {
protected:
    void SetUp() override {
        StartedProgramTest::SetUp();
        writeLanguageChoice("1");
    }

    // Starts the program with the recorder listening on the main window's paint manager.
    void startRecording() {
        ASSERT_NE(start(), nullptr);
        mainManager().AddNotifier(&recorder);
    }

    int mainPage() { return static_cast<CTabLayoutUI*>(named(L"MainFrameTab"))->GetCurSel(); }
    std::wstring title() { return named(L"ThemeTitle")->GetText().str(); }
    DWORD barColor() { return named(L"TOP_TAB_BAR")->GetBkColor(); }

    // Clicks the cover of the first card of the theme list, which opens its theme.
    void openFirstCard() {
        auto* cards = static_cast<CContainerUI*>(named(L"history_theme_list_horizontalwhole"));
        ASSERT_NE(cards, nullptr);
        clickIn(
            mainHwnd(),
            static_cast<CContainerUI*>(static_cast<CContainerUI*>(cards->GetItemAt(0))->GetItemAt(0))->GetItemAt(0));
        backend->pumpUntilIdle();
    }

    // The notifications of these types, in order, as "type:sender" ("-" for none).
    std::vector<std::string> sent(std::initializer_list<const char*> types) {
        std::vector<std::string> result;
        for (const std::string& entry : recorder.log())
            for (const char* type : types)
                if (entry.rfind(std::string(type) + ":", 0) == 0)
                    result.push_back(entry);
        return result;
    }

    // The error bar and page shown for the errors of another theme, as a failed export leaves them.
    void showErrorsOf(const std::wstring& theme) {
        const std::vector<std::string> errors{"ZRTheme/contacts/-2"};
        mainManager().SendNotify(g_errorPage, kNotifyErrorListMsg, reinterpret_cast<WPARAM>(&errors),
                                 reinterpret_cast<LPARAM>(&theme));
        named(L"ResEditErrorHorLayout")->SetVisible(true);
        g_errorPage->SetVisible(true);
        g_errorPage->setShownFlag(true);
    }

    // The next message box: its text recorded in `boxes`, closed with OK.
    void expectBox() {
        backend->expectModal([this](HWND box) {
            ShownMessageBox shown;
            ASSERT_TRUE(readMessageBox(box, shown));
            boxes.push_back(shown.text);
            pressMessageBoxOk(*backend, box);
        });
    }

    void clickIn(HWND window, CControlUI* control) {
        ASSERT_NE(control, nullptr);
        const RECT& rc = control->GetPos();
        backend->click(window, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }

    duilib::test::Recorder recorder;
    std::vector<std::wstring> boxes;
};

std::wstring text(const wchar_t* key) { return GetLanguageText(key); }

// The paint manager of one of the program's own dialogs, from its window.
CPaintManagerUI& managerOf(HWND window) {
    auto* dialog = dynamic_cast<ZFramelessWindow*>(
        reinterpret_cast<duilib::CWindowWnd*>(win::GetWindowLongPtrW(window, win::GWLP_USERDATA)));
    EXPECT_NE(dialog, nullptr);
    return dialog->paintManager();
}

// The new-theme dialog ends with 1 after it made a theme and with 2 from its close button.
TEST_F(MainFrameWndNotifyTest, ANewThemeOpensTheEditingSideAndACancelledOneChangesNothing) {
    for (const UINT result : {1u, 2u}) {
        const std::string what = "dialog result " + std::to_string(result);
        fs::remove_all(programFolder() + "res");
        startRecording();
        showErrorsOf(L"Other");
        backend->clearMessages();
        backend->expectModal([&](HWND dialog) {
            CPaintManagerUI& manager = managerOf(dialog);
            if (result == 2) {
                clickIn(dialog, manager.FindControl(L"btnClose"));
                return;
            }
            auto* root = static_cast<CContainerUI*>(manager.GetRoot());
            for (const auto& [row, name] : {std::pair{1, L"Ocean"}, std::pair{2, L"海洋"}}) {
                clickIn(dialog, static_cast<CContainerUI*>(root->GetItemAt(row))->GetItemAt(1));
                backend->typeText(dialog, name);
            }
            clickIn(dialog, manager.FindControl(L"ResNewDlgOKBtn"));
        });
        clickNamed(L"ThemeResNewBtn");
        EXPECT_EQ(backend->pendingModalActions(), 0u) << what;
        const bool made = result == 1;
        EXPECT_EQ(mainPage(), made ? 1 : 0) << what;
        EXPECT_EQ(barColor(), made ? 0xFF46434Du : 0xFF8BBDFBu) << what;
        EXPECT_EQ(title(), made ? L"VEXO9.1:Ocean" : L"") << what;
        const auto relabels = backend->messages(kRelabelLanguageMessage);
        EXPECT_EQ(relabels.size(), made ? 1u : 0u) << what;
        if (made) {
            EXPECT_EQ(relabels[0].hwnd, mainHwnd()) << what;
        }
        const auto reloads = recorder.of("Notify_ReloadDataMsg");
        ASSERT_EQ(reloads.size(), made ? 1u : 0u) << what;
        if (made) {
            EXPECT_EQ(reloads[0].sender, nullptr) << what;
            EXPECT_EQ(reloads[0].lParam, 0) << what;
        }
        // The errors of another theme go with the editing side's new theme.
        static_cast<CTabLayoutUI*>(named(L"MainFrameTab"))->SelectItem(1);
        EXPECT_EQ(named(L"ResEditErrorHorLayout")->IsVisible(), !made) << what;
        EXPECT_EQ(g_errorPage->IsVisible(), !made) << what;
        EXPECT_EQ(g_errorPage->shownFlag(), !made) << what;
        mainManager().RemoveNotifier(&recorder);
        recorder.seen.clear();
        run.reset();
        delete g_currentTheme;
        g_currentTheme = nullptr;
    }
}

TEST_F(MainFrameWndNotifyTest, AThemeOpenedFromTheListShowsTheLockScreenModuleOfTheEditingSide) {
    ASSERT_NE(ThemeResource::create("Ocean", kVersionVexo80, true, true, ""), nullptr);
    // A lock-screen page with the style buttons and style pages that the editing side resets.
    writeProgramFile("skin/ZRThemeDesign/res_edit_unlock_page.xml",
                     "<VerticalLayout><Option name=\"ResEditUnlockSlideBtn\" group=\"styles\" height=\"20\" />"
                     "<Option name=\"ResEditUnlockMagazineBtn\" group=\"styles\" height=\"20\" selected=\"true\" />"
                     "<TabLayout name=\"ResEditUnlockModule\" selectedid=\"1\"><Control /><Control /></TabLayout>"
                     "</VerticalLayout>");
    startRecording();
    // Another module and capture buttons as a theme edited before left them.
    static_cast<COptionUI*>(named(L"ResEditMmsBtn"))->Selected(true);
    static_cast<CTabLayoutUI*>(named(L"TabLayoutModule"))->SelectItem(6);
    static_cast<CTabLayoutUI*>(named(L"TabLayoutSecondModule"))->SelectItem(6);
    named(L"ScreenCaptureBtn")->SetVisible(true);
    named(L"ScreenCaptureBtnNew")->SetVisible(false);
    // The pendant pages hide the cover button; the editing side shows it again.
    named(L"CoverCaptureBtn")->SetVisible(false);
    backend->pumpUntilIdle();

    openFirstCard();
    ASSERT_NE(g_currentTheme, nullptr);
    EXPECT_EQ(g_currentTheme->getName(), "Ocean");
    EXPECT_EQ(mainPage(), 1);
    EXPECT_EQ(barColor(), 0xFF46434Du);
    EXPECT_TRUE(static_cast<COptionUI*>(named(L"ResEditUnlockBtn"))->IsSelected());
    EXPECT_EQ(static_cast<CTabLayoutUI*>(named(L"TabLayoutModule"))->GetCurSel(), 0);
    EXPECT_EQ(static_cast<CTabLayoutUI*>(named(L"TabLayoutSecondModule"))->GetCurSel(), 0);
    EXPECT_TRUE(static_cast<COptionUI*>(named(L"ResEditUnlockSlideBtn"))->IsSelected());
    EXPECT_EQ(static_cast<CTabLayoutUI*>(named(L"ResEditUnlockModule"))->GetCurSel(), 0);
    EXPECT_FALSE(named(L"ScreenCaptureBtn")->IsVisible());
    EXPECT_TRUE(named(L"ScreenCaptureBtnNew")->IsVisible());
    EXPECT_TRUE(named(L"CoverCaptureBtn")->IsVisible());
    // The small theme's size switch and module buttons.
    EXPECT_EQ(g_themeMenuCheck, named(L"ThemeMenuCheck"));
    EXPECT_FALSE(g_themeMenuCheck->GetCheck());
    EXPECT_FALSE(named(L"ResEditContactsBtn")->IsEnabled());
    EXPECT_EQ(static_cast<CLabelUI*>(named(L"ThemeMenuSmallText"))->GetTextColor(), 0xFF007DFFu);
    EXPECT_EQ(static_cast<CLabelUI*>(named(L"ThemeMenuBigText"))->GetTextColor(), 0xFF4B4F59u);
    // The editing side's language pictures.
    const std::wstring pictures = sys::utf8ToWide(programFolder()) + L"skin/ZRThemeDesign/png/";
    EXPECT_EQ(std::wstring(static_cast<COptionUI*>(named(L"ch_btn"))->GetBkImage()), pictures + L"zyqh-b.png");
}

// Every module page of a theme opened from the list, shown once, then each shown again with the
// theme still open, and as much later as the designer takes (the picture cache looks at its files
// again meanwhile): the second shows draw from what the first kept and decode no picture.
TEST_F(MainFrameWndNotifyTest, AModulePageShownAgainDecodesNothing) {
    ASSERT_NE(ThemeResource::create("Ocean", kVersionVexo91, false, true, ""), nullptr);
    ASSERT_NE(start(), nullptr);
    openFirstCard();
    ASSERT_NE(g_currentTheme, nullptr);
    const wchar_t* const modules[] = {L"ResEditWallpaperBtn", L"ResEditIconBtn",     L"ResEditLauncherBtn",
                                      L"ResEditGobleSetBtn",  L"ResEditContactsBtn", L"ResEditMmsBtn",
                                      L"ResEditSystemuiBtn",  L"ResEditUnlockBtn"};
    const auto showAll = [&] {
        for (const wchar_t* module : modules) {
            backend->advanceClock(2 * zth::gdiplus::PictureCache::kRecheckMs);
            clickNamed(module);
            backend->pumpUntilIdle();
        }
    };
    showAll();
    const std::uint64_t decodes = zth::gdiplus::PictureCache::instance().decodeCount();
    showAll();
    EXPECT_EQ(zth::gdiplus::PictureCache::instance().decodeCount(), decodes);
}

// Every module page of a theme closed (back to the list) and opened again draws from what its
// first show kept and decodes nothing; a picture of the theme that another program changed on disk
// meanwhile is decoded again and shows its new content.
TEST_F(MainFrameWndNotifyTest, AThemeOpenedAgainDecodesOnlyWhatChangedOnDisk) {
    ASSERT_NE(ThemeResource::create("Ocean", kVersionVexo91, false, true, ""), nullptr);
    ASSERT_NE(start(), nullptr);
    auto& cache = zth::gdiplus::PictureCache::instance();
    const wchar_t* const modules[] = {L"ResEditWallpaperBtn", L"ResEditIconBtn",     L"ResEditLauncherBtn",
                                      L"ResEditGobleSetBtn",  L"ResEditContactsBtn", L"ResEditMmsBtn",
                                      L"ResEditSystemuiBtn",  L"ResEditUnlockBtn"};
    const auto openAndShowAll = [&] {
        backend->advanceClock(2 * zth::gdiplus::PictureCache::kRecheckMs);
        openFirstCard();
        ASSERT_NE(g_currentTheme, nullptr);
        for (const wchar_t* module : modules) {
            backend->advanceClock(2 * zth::gdiplus::PictureCache::kRecheckMs);
            clickNamed(module);
            backend->pumpUntilIdle();
        }
        // Back to the list with the button a designer uses.
        clickNamed(L"ThemesBtn");
        backend->pumpUntilIdle();
    };
    openAndShowAll();
    const std::uint64_t decodes = cache.decodeCount();
    openAndShowAll();
    EXPECT_EQ(cache.decodeCount(), decodes) << "the theme opened again decodes nothing";

    // A picture of the theme that a page keeps at a size it shows, rewritten in another colour.
    const std::string themeFolder = programFolder() + "res/Ocean/";
    std::optional<zth::gdiplus::PictureCache::KeptPicture> shown;
    for (const auto& kept : cache.keptPictures())
        if (kept.size.width > 0 && kept.path.rfind(themeFolder, 0) == 0 && kept.path.ends_with(".png"))
            shown = kept;
    ASSERT_TRUE(shown.has_value()) << "a page shows a picture of the theme";
    const zth::sys::PixelSize size = cache.pictureSize(shown->path);
    auto changed = makeBitmap(static_cast<int>(size.width), static_cast<int>(size.height),
                              [](int, int) { return 0xFF20C040u; });
    std::ofstream(shown->path, std::ios::binary | std::ios::trunc) << encodedBytes(*changed, L"image/png");
    openAndShowAll();
    EXPECT_GT(cache.decodeCount(), decodes) << "the changed picture is decoded again";
    const std::uint64_t afterChange = cache.decodeCount();
    zth::gdiplus::Status status = zth::gdiplus::Ok;
    const auto copy = cache.scaled(shown->path, static_cast<int>(shown->size.width),
                                   static_cast<int>(shown->size.height), status);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(cache.decodeCount(), afterChange) << "the page kept the copy of the changed picture";
    EXPECT_EQ(copy->straight()[0], 0xFF20C040u) << std::hex << copy->straight()[0];
}

// A theme made from the templates has lock-wallpaper lists that agree: saving it says so.
TEST_F(MainFrameWndNotifyTest, ATemplateThemeOfEveryVersionSavesWithoutTheWallpaperListWarning) {
    for (const int version : {kVersionVexo50, kVersionVexo80, kVersionVexo91}) {
        SCOPED_TRACE(version);
        fs::remove_all(programFolder() + "res");
        ASSERT_NE(ThemeResource::create("Ocean", version, true, true, ""), nullptr);
        startRecording();
        g_unlockWallpapersBalanced = false;
        openFirstCard();
        ASSERT_NE(g_currentTheme, nullptr);
        boxes.clear();
        expectBox();
        clickNamed(L"ResMenuSaveBtn");
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingModalActions(), 0u);
        EXPECT_EQ(boxes, std::vector<std::wstring>{text(L"kWarn_save_theme_sucess")});
        mainManager().RemoveNotifier(&recorder);
        run.reset();
        delete g_currentTheme;
        g_currentTheme = nullptr;
    }
}

TEST_F(MainFrameWndNotifyTest, ReturningToTheListEmptiesTheTitleClearsTheSampleFlagAndKeepsTheThemeOpen) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91, false, true, "Ocean"), nullptr);
    startRecording();
    static_cast<CTabLayoutUI*>(named(L"MainFrameTab"))->SelectItem(1);
    named(L"ThemeTitle")->SetText(L"VEXO9.1:Ocean");
    named(L"ResPreviewReturn")->SetVisible(true);
    g_remindSampleShown = true;
    backend->pumpUntilIdle();
    recorder.seen.clear();
    // A picture only the editing pages drew, whole and at a size shown, no longer held by any of them.
    zth::test::TempDir pictures;
    const std::string drawn = duilib::test::solidPng(pictures, "drawn.png", 32, 32, 0xFF3A7BD5);
    auto& cache = zth::gdiplus::PictureCache::instance();
    zth::gdiplus::Status status = zth::gdiplus::Ok;
    ASSERT_NE(cache.picture(drawn, status), nullptr);
    ASSERT_NE(cache.scaled(drawn, 8, 8, status), nullptr);

    clickNamed(L"ResPreviewReturn");
    const std::uint64_t decodes = cache.decodeCount();
    EXPECT_NE(cache.scaled(drawn, 8, 8, status), nullptr);
    EXPECT_EQ(cache.decodeCount(), decodes) << "the copy at the size shown is kept for the theme's next open";
    cache.picture(drawn, status);
    EXPECT_EQ(cache.decodeCount(), decodes + 1) << "the list keeps no whole picture of the editing pages";
    EXPECT_EQ(sent({"Reload_change_unlock_ratio", "Reload_history_themes", "Reload_change_unlock_pendant_ratio"}),
              (std::vector<std::string>{"Reload_change_unlock_ratio:-", "Reload_history_themes:-",
                                        "Reload_change_unlock_pendant_ratio:-"}));
    EXPECT_EQ(title(), L"");
    EXPECT_EQ(mainPage(), 0);
    EXPECT_EQ(static_cast<CTabLayoutUI*>(named(L"MainWelecomeTab"))->GetCurSel(), 1);
    EXPECT_EQ(barColor(), 0xFF8BBDFBu);
    EXPECT_FALSE(g_remindSampleShown);
    ASSERT_NE(g_currentTheme, nullptr);
    EXPECT_EQ(g_currentTheme->getName(), "Ocean");
}

TEST_F(MainFrameWndNotifyTest, MaximisingWidensTheHistoryColumnOnlyFrom1280PixelsAndRestoringNarrowsIt) {
    struct Case {
        int screenWidth;
        int maximised;
    };
    for (const Case c : {Case{1279, 116}, Case{1280, 430}}) {
        backend->setFullScreenClientSize({c.screenWidth, 1000});
        ASSERT_NE(start(), nullptr);
        named(L"control_history_116")->SetFixedWidth(150);
        clickNamed(L"maxbtn");
        EXPECT_EQ(named(L"control_history_116")->GetFixedWidth(), c.screenWidth >= 1280 ? 430 : 150) << c.screenWidth;
        clickNamed(L"restorebtn");
        EXPECT_EQ(named(L"control_history_116")->GetFixedWidth(), 116) << c.screenWidth;
        run.reset();
    }
}

TEST_F(MainFrameWndNotifyTest, TheTitleRefreshPutsTheOpenThemesVersionBeforeTheName) {
    struct Case {
        const wchar_t* before;
        bool themeOpen;
        const wchar_t* after;
    };
    const Case cases[] = {
        {L"VEXO8.0:Ocean", true, L"VEXO9.1:Ocean"},
        {L"Ocean", true, L"VEXO9.1:Ocean"},
        {L"VEXO8.0:Ocean", false, L"Ocean"},
    };
    ASSERT_NE(start(), nullptr);
    for (const Case& c : cases) {
        if (c.themeOpen && g_currentTheme == nullptr) {
            ASSERT_NE(openTemplateTheme(kVersionVexo91, false, true, "Ocean"), nullptr);
        }
        if (!c.themeOpen) {
            delete g_currentTheme;
            g_currentTheme = nullptr;
        }
        named(L"ThemeTitle")->SetText(c.before);
        mainManager().SendNotify(nullptr, kNotifyReloadTopTitleText);
        EXPECT_EQ(title(), c.after) << sys::wideToUtf8(c.before);
    }
}

TEST_F(MainFrameWndNotifyTest, TheSizeRefreshFollowsTheBigThemeFlag) {
    ASSERT_NE(start(), nullptr);
    for (const bool big : {false, true}) {
        g_bigThemeMode = big;
        mainManager().SendNotify(nullptr, kNotifyReloadBigorSmall);
        auto* check = static_cast<CCheckBoxUI*>(named(L"ThemeMenuCheck"));
        EXPECT_EQ(check->GetCheck(), big);
        for (const wchar_t* button :
             {L"ResEditGobleSetBtn", L"ResEditContactsBtn", L"ResEditMmsBtn", L"ResEditSystemuiBtn"})
            EXPECT_EQ(named(button)->IsEnabled(), big) << sys::wideToUtf8(button);
        EXPECT_EQ(std::wstring(named(L"ResEditMmsBtn")->GetBkImage()),
                  big ? L"file='png\\duanx.png' dest='37,17,60,37'" : L"file='png\\duanx1.png' dest='37,17,60,37'");
    }
}

TEST_F(MainFrameWndNotifyTest, TheAboutWindowIsOwnedByTheMainWindowWhichTakesNoInputWhileItIsUp) {
    ASSERT_NE(start(), nullptr);
    bool shown = false;
    HWND owner = nullptr;
    bool mainEnabled = true;
    std::wstring title;
    backend->expectModal([&](HWND about) {
        shown = win::IsWindowVisible(about);
        owner = win::GetWindow(about, win::GW_OWNER);
        mainEnabled = win::IsWindowEnabled(mainHwnd());
        wchar_t text[64] = {};
        win::GetWindowTextW(about, text, 64);
        title = text;
        clickIn(about, managerOf(about).FindControl(L"btnClose"));
    });
    clickNamed(L"aboutbtn");
    EXPECT_EQ(backend->pendingModalActions(), 0u);
    EXPECT_TRUE(shown);
    EXPECT_EQ(owner, mainHwnd());
    EXPECT_FALSE(mainEnabled);
    EXPECT_EQ(title, text(L"kAbout"));
    EXPECT_TRUE(win::IsWindowEnabled(mainHwnd()));
    // Closed, it opens again from its button.
    backend->expectModal([&](HWND about) { clickIn(about, managerOf(about).FindControl(L"btnClose")); });
    clickNamed(L"aboutbtn");
    EXPECT_EQ(backend->pendingModalActions(), 0u);
}

TEST_F(MainFrameWndNotifyTest, TheVideoButtonRunsThePackingWindowOverTheMainWindowUntilItsXOrEscape) {
    ASSERT_NE(start(), nullptr);
    for (const bool escape : {false, true}) {
        std::wstring title;
        HWND owner = nullptr;
        bool closed = false;
        backend->expectModal([&](HWND packing) {
            wchar_t text[64] = {};
            win::GetWindowTextW(packing, text, 64);
            title = text;
            owner = win::GetWindow(packing, win::GW_OWNER);
            auto* page = dynamic_cast<CResApkPackPage*>(
                reinterpret_cast<duilib::CWindowWnd*>(win::GetWindowLongPtrW(packing, win::GWLP_USERDATA)));
            ASSERT_NE(page, nullptr);
            if (escape) {
                backend->key(packing, win::VK_ESCAPE);
                backend->pumpUntilIdle();
                closed = !win::IsWindow(packing);
                if (closed)
                    return;
            }
            clickIn(packing, page->paintManager().FindControl(L"ApkpackClose_Button"));
        });
        clickNamed(L"VideoWallBtn");
        EXPECT_EQ(backend->pendingModalActions(), 0u);
        // Window lists show its heading.
        EXPECT_EQ(title, text(L"kApkpack_title"));
        EXPECT_EQ(owner, mainHwnd());
        EXPECT_EQ(closed, escape);
        EXPECT_TRUE(win::IsWindow(mainHwnd()));
    }
}

// Packages made by exporting a template theme; the import answers the file dialog with them.
class MainFrameWndImportTest : public MainFrameWndNotifyTest {
protected:
    // A package of a freshly made theme, under `fileName` in the folder packages/; the theme
    // itself is removed again.
    std::string makePackage(const std::string& fileName) {
        auto theme = ThemeResource::create("Source", kVersionVexo91, false, true, "");
        EXPECT_NE(theme, nullptr);
        const std::string path = programFolder() + "packages/" + fileName;
        fs::create_directories(programFolder() + "packages");
        EXPECT_TRUE(theme->exportPackage(path)) << path;
        theme.reset();
        ThemeResource::deleteTheme("Source", "");
        return path;
    }

    // Clicks the import button with the dialog answered by the path (empty: cancelled), the boxes by OK.
    void importAnswering(const std::string& path, int boxesExpected) {
        backend->answerOpenFile(path.empty() ? std::vector<std::wstring>{}
                                             : std::vector<std::wstring>{sys::utf8ToWide(path)});
        for (int i = 0; i < boxesExpected; ++i)
            expectBox();
        // The import button is on the start page shown while no theme is on disk.
        static_cast<CTabLayoutUI*>(named(L"MainWelecomeTab"))->SelectItem(0);
        backend->pumpUntilIdle();
        clickNamed(L"ThemeResLoadBtn");
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingDialogAnswers(), 0u) << path;
        EXPECT_EQ(backend->pendingModalActions(), 0u) << path;
    }
};

TEST_F(MainFrameWndImportTest, AGoodPackageBecomesAThemeOnTheListWithoutBeingOpened) {
    const std::string package = makePackage("Ocean.zth");
    startRecording();
    ASSERT_EQ(static_cast<CTabLayoutUI*>(named(L"MainWelecomeTab"))->GetCurSel(), 0);
    importAnswering(package, 1);
    EXPECT_EQ(boxes, std::vector<std::wstring>{text(L"kWarn_Import_theme_sucess")});
    EXPECT_EQ(ThemeResource::listThemes(""), std::vector<std::string>{"Ocean"});
    EXPECT_TRUE(fs::is_regular_file(programFolder() + "res/Ocean/description.xml"));
    EXPECT_EQ(static_cast<CTabLayoutUI*>(named(L"MainWelecomeTab"))->GetCurSel(), 1);
    EXPECT_EQ(recorder.of("Reload_history_themes").size(), 1u);
    EXPECT_EQ(g_currentTheme, nullptr);
    EXPECT_EQ(mainPage(), 0);
    // The filter the dialog offered.
    ASSERT_FALSE(backend->dialogs().empty());
    const auto& filters = backend->dialogs().back().filters;
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters[0].patterns, L"*.zth");
}

TEST_F(MainFrameWndImportTest, RefusedPackagesWarnAndLeaveTheThemesAsTheyWere) {
    const std::string good = makePackage("Ocean.zth");
    ASSERT_NE(ThemeResource::create("Sea", kVersionVexo80, false, true, ""), nullptr);
    const std::string broken = programFolder() + "packages/Broken.zth";
    std::ofstream(broken) << "not a zip archive";
    struct Case {
        std::string path;
        const wchar_t* warning;
    };
    const auto copyAs = [&](const std::string& name) {
        const std::string path = programFolder() + "packages/" + name;
        fs::copy_file(good, path, fs::copy_options::overwrite_existing);
        return path;
    };
    const Case cases[] = {
        {copyAs("sEA.zth"), L"kWarn_File_hadExist"},
        {copyAs("Oce#an.zth"), L"kWarn_newtheme_special_sign"},
        {copyAs("海洋.zth"), L"kWarn_newtheme_special_sign"},
        {broken, L"kWarn_import_correct_theme_config"},
        // Names that would unpack into res/ itself or above it.
        {copyAs("..zth"), L"kWarn_newtheme_special_char"},
        {copyAs(".zth"), L"kWarn_newtheme_special_char"},
        {copyAs("Ocean..zth"), L"kWarn_newtheme_special_char"},
    };
    startRecording();
    for (const Case& c : cases) {
        boxes.clear();
        recorder.seen.clear();
        importAnswering(c.path, 1);
        EXPECT_EQ(boxes, std::vector<std::wstring>{text(c.warning)}) << c.path;
        EXPECT_EQ(ThemeResource::listThemes(""), std::vector<std::string>{"Sea"}) << c.path;
        EXPECT_TRUE(recorder.of("Reload_history_themes").empty()) << c.path;
    }
    // A cancelled dialog imports nothing and says nothing.
    importAnswering("", 0);
    EXPECT_EQ(ThemeResource::listThemes(""), std::vector<std::string>{"Sea"});
}

// Files and sizes of a folder tree, to see that nothing in it changed.
std::map<std::string, std::uintmax_t> treeOf(const std::string& folder) {
    std::map<std::string, std::uintmax_t> tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        tree[entry.path().string()] = entry.is_regular_file() ? entry.file_size() : 0;
    return tree;
}

// A package that cannot be unpacked for want of room is not called broken: the box names the full
// disk, and the themes on disk stay as they were.
TEST_F(MainFrameWndImportTest, ImportIntoAFullDiskNamesTheFullDiskAndLeavesTheOldThemeIntact) {
    const std::string package = makePackage("Ocean.zth");
    ASSERT_NE(ThemeResource::create("Sea", kVersionVexo80, false, true, ""), nullptr);
    const auto before = treeOf(programFolder() + "res");
    startRecording();
    {
        // The package's larger files no longer fit, as on a full disk.
        ScopedFileSizeLimit full(4096);
        importAnswering(package, 1);
    }
    ASSERT_EQ(boxes.size(), 1u);
    const std::wstring& shown = boxes[0];
    EXPECT_EQ(shown.rfind(text(L"kWarn_import_theme_failed"), 0), 0u) << sys::wideToUtf8(shown);
    EXPECT_NE(shown.find(text(L"kFailure_cause_disk_full")), std::wstring::npos) << sys::wideToUtf8(shown);
    EXPECT_EQ(shown.find(text(L"kWarn_import_correct_theme_config")), std::wstring::npos) << "the package is whole";
    EXPECT_EQ(treeOf(programFolder() + "res"), before);
    EXPECT_TRUE(recorder.of("Reload_history_themes").empty());
}

}  // namespace
}  // namespace zth::test
