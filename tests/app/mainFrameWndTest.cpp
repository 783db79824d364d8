// The main window as a frame: where its top strip drags it, maximising and restoring with the
// button pair kept right, the swallowed message, and the language it starts in and switches to.
#include "app/mainFrameWnd.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/duilib/optionUI.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "startedProgram.h"
#include "support/messageBoxScript.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"

namespace zth::test {
namespace {

class MainFrameWndTest : public StartedProgramTest {
protected:
    void SetUp() override {
        StartedProgramTest::SetUp();
        writeLanguageChoice("1");
    }

    // The window's answer to a hit test at a client point.
    LRESULT hitTest(int x, int y) {
        POINT pt{x, y};
        win::ClientToScreen(mainHwnd(), &pt);
        return win::SendMessageW(mainHwnd(), win::WM_NCHITTEST, 0, win::MAKELPARAM(pt.x, pt.y));
    }

    bool shown(const wchar_t* name) {
        CControlUI* control = named(name);
        return control != nullptr && control->IsVisible();
    }
};

TEST_F(MainFrameWndTest, OnlyTheTop32PixelsOutsideButtonsDragTheWindow) {
    ASSERT_NE(start(), nullptr);
    struct Case {
        const wchar_t* over;  // the control under the point
        int x;                // from the control's left edge; -1: its middle
        int y;
        LRESULT expected;
    };
    const Case cases[] = {
        // The bar itself, left of its first control: empty title space.
        {L"TOP_TAB_BAR", 8, 31, win::HTCAPTION},
        {L"TOP_TAB_BAR", 8, 32, win::HTCLIENT},
        {L"MainProductName", -1, 31, win::HTCAPTION},
        {L"MainProductName", -1, 32, win::HTCLIENT},
        {L"MainProductName", -1, 0, win::HTCAPTION},
        {L"ThemeTitle", -1, 20, win::HTCAPTION},
        {L"closebtn", -1, 10, win::HTCLIENT},
        {L"minbtn", -1, 10, win::HTCLIENT},
        {L"ThemesBtn", -1, 20, win::HTCLIENT},
        {L"ch_btn", -1, 20, win::HTCLIENT},
        {L"MainLogo", -1, 20, win::HTCLIENT},
    };
    for (const Case& c : cases) {
        const std::string what = sys::wideToUtf8(c.over) + " at y " + std::to_string(c.y);
        CControlUI* control = named(c.over);
        ASSERT_NE(control, nullptr);
        const RECT& rc = control->GetPos();
        const int x = c.x < 0 ? (rc.left + rc.right) / 2 : rc.left + c.x;
        ASSERT_EQ(mainManager().FindControl(POINT{x, c.y}), control) << what;
        EXPECT_EQ(hitTest(x, c.y), c.expected) << what;
    }
}

TEST_F(MainFrameWndTest, ACaptionDoubleClickMaximisesAndTheButtonPairFollowsThroughMinimiseAndRestore) {
    ASSERT_NE(start(), nullptr);
    EXPECT_TRUE(shown(L"maxbtn"));
    EXPECT_FALSE(shown(L"restorebtn"));
    const RECT title = named(L"MainProductName")->GetPos();
    backend->doubleClick(mainHwnd(), (title.left + title.right) / 2, 10);
    backend->pumpUntilIdle();
    ASSERT_TRUE(win::IsZoomed(mainHwnd()));
    EXPECT_FALSE(shown(L"maxbtn"));
    EXPECT_TRUE(shown(L"restorebtn"));

    win::SendMessageW(mainHwnd(), win::WM_SYSCOMMAND, win::SC_MINIMIZE, 0);
    EXPECT_TRUE(win::IsIconic(mainHwnd()));
    EXPECT_FALSE(shown(L"maxbtn"));
    EXPECT_TRUE(shown(L"restorebtn"));

    win::SendMessageW(mainHwnd(), win::WM_SYSCOMMAND, win::SC_RESTORE, 0);
    EXPECT_TRUE(win::IsZoomed(mainHwnd()));
    EXPECT_FALSE(shown(L"maxbtn"));
    EXPECT_TRUE(shown(L"restorebtn"));

    clickNamed(L"restorebtn");
    EXPECT_FALSE(win::IsZoomed(mainHwnd()));
    EXPECT_TRUE(shown(L"maxbtn"));
    EXPECT_FALSE(shown(L"restorebtn"));
}

TEST_F(MainFrameWndTest, MaximisedItFillsThePrimaryWorkArea) {
    ASSERT_NE(start(), nullptr);
    clickNamed(L"maxbtn");
    RECT rc;
    win::GetWindowRect(mainHwnd(), &rc);
    // The headless monitor is 1920 x 1080 with a 40-pixel panel at the bottom.
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.top, 0);
    EXPECT_EQ(rc.right, 1920);
    EXPECT_EQ(rc.bottom, 1040);
    // A wide screen widens the start side's left column.
    EXPECT_EQ(named(L"control_history_116")->GetFixedWidth(), 430);
    clickNamed(L"restorebtn");
    EXPECT_EQ(named(L"control_history_116")->GetFixedWidth(), 116);
}

TEST_F(MainFrameWndTest, Message1029IsSwallowedAndDroppedFilesAreBroadcast) {
    ASSERT_NE(start(), nullptr);
    duilib::test::Recorder recorder;
    mainManager().AddNotifier(&recorder);
    EXPECT_EQ(win::SendMessageW(mainHwnd(), win::WM_MAIN_IGNORED, 7, 9), 0);
    backend->pumpUntilIdle();
    EXPECT_TRUE(recorder.seen.empty());

    const std::string picture = writeProgramFile("drop/a.png", "png");
    ASSERT_TRUE(backend->dropFiles(mainHwnd(), {sys::utf8ToWide(picture)}, 600, 400));
    backend->pumpUntilIdle();
    const auto drops = recorder.of("Notify_Drag_File");
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].sender, nullptr);
    EXPECT_NE(drops[0].wParam, 0u) << "the drop";
    mainManager().RemoveNotifier(&recorder);
}

TEST_F(MainFrameWndTest, TheCloseButtonAsksOnlyWhileAThemeIsShownAndAlwaysClearsTheGifFrames) {
    struct Case {
        const wchar_t* title;
        int answer;  // 0: no question expected
        bool closed;
    };
    const Case cases[] = {{L"", 0, true}, {L"VEXO9.1:Ocean", 2, false}, {L"VEXO9.1:Ocean", 1, true}};
    for (const Case& c : cases) {
        const std::string what = sys::wideToUtf8(c.title) + " answered " + std::to_string(c.answer);
        const std::string frames = writeProgramFile("GifToImage/a/1.png", "png");
        ASSERT_NE(start(), nullptr) << what;
        named(L"ThemeTitle")->SetText(c.title);
        ShownMessageBox shown;
        if (c.answer != 0) {
            backend->expectModal([&](HWND box) {
                EXPECT_TRUE(readMessageBox(box, shown));
                const wchar_t* button = c.answer == 1 ? L"CButtonUI_OK" : L"CButtonUI_Cancel";
                CControlUI* control = messageBoxOf(box)->paintManager().FindControl(button);
                ASSERT_NE(control, nullptr);
                const RECT& rc = control->GetPos();
                backend->click(box, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
            });
        }
        clickNamed(L"closebtn");
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingModalActions(), 0u) << what;
        if (c.answer != 0) {
            EXPECT_EQ(shown.text, GetLanguageText(L"kWarn_make_sure_close")) << what;
            EXPECT_TRUE(shown.cancelShown) << what;
        }
        EXPECT_EQ(!win::IsWindow(mainHwnd()), c.closed) << what;
        EXPECT_FALSE(std::filesystem::exists(programFolder() + "GifToImage")) << what;
        // The loop takes the quit message that the window's end posted.
        if (c.closed)
            run->runLoop();
        run.reset();
    }
}

TEST_F(MainFrameWndTest, StartsInTheConfiguredLanguageOrTheSystemsAndWritesTheChoice) {
    struct Case {
        const char* config;  // null: no config.ini
        unsigned codePage;
        int language;
        const char* written;
    };
    const Case cases[] = {
        {nullptr, sys::kChineseCodePage, 0, "1"}, {"", sys::kChineseCodePage, 0, "1"},
        {"0", sys::kChineseCodePage, 0, "1"},     {"", sys::kUtf8CodePage, 1, "2"},
        {nullptr, sys::kUtf8CodePage, 1, "2"},    {"0", sys::kUtf8CodePage, 1, "2"},
        {"1", sys::kUtf8CodePage, 0, "1"},        {"2", sys::kChineseCodePage, 1, "2"},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::string(c.config ? c.config : "no file") + ", code page " + std::to_string(c.codePage);
        writeLanguageChoice(c.config);
        sys::overrideSystemCodePage(c.codePage);
        SetLanguageIndex(c.language == 0 ? 1 : 0);
        ASSERT_NE(start(), nullptr) << what;
        EXPECT_EQ(GetUiLanguage(), c.language) << what;
        EXPECT_EQ(languageChoice(), c.written) << what;
        auto* chinese = static_cast<COptionUI*>(named(L"ch_btn"));
        auto* english = static_cast<COptionUI*>(named(L"en_btn"));
        EXPECT_EQ(chinese->IsSelected(), c.language == 0) << what;
        EXPECT_EQ(english->IsSelected(), c.language == 1) << what;
        EXPECT_EQ(named(L"ThemesBtn")->GetText().str(), GetLanguageText(L"kMy_themes")) << what;
        EXPECT_EQ(named(L"ThemeResNewBtn")->GetText().str(), c.language == 0 ? L"新建主题" : L"New theme") << what;
        // The start side's picture pair: the chosen language's button drawn as chosen.
        const std::wstring pictures = sys::utf8ToWide(programFolder()) + L"skin/ZRThemeDesign/png/";
        EXPECT_EQ(std::wstring((c.language == 0 ? chinese : english)->GetBkImage()), pictures + L"zyw-b.png") << what;
        EXPECT_EQ(std::wstring((c.language == 0 ? english : chinese)->GetBkImage()), pictures + L"zyw-a.png") << what;
        run.reset();
    }
}

TEST_F(MainFrameWndTest, AnUnknownChoiceKeepsTheSkinsTextsAndChoosesNoLanguage) {
    writeLanguageChoice("3");
    sys::overrideSystemCodePage(sys::kUtf8CodePage);
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(GetUiLanguage(), 0);
    EXPECT_EQ(languageChoice(), "3");
    EXPECT_FALSE(static_cast<COptionUI*>(named(L"ch_btn"))->IsSelected());
    EXPECT_FALSE(static_cast<COptionUI*>(named(L"en_btn"))->IsSelected());
    // The texts of the layouts, which the language tables never replaced.
    EXPECT_EQ(named(L"MainProductName")->GetText().str(), L"zthTool 主题设计器");
    EXPECT_EQ(named(L"ThemeResLoadBtn")->GetText().str(), L"导入主题");
    EXPECT_EQ(std::wstring(static_cast<COptionUI*>(named(L"ch_btn"))->GetBkImage()), L"png/zyw-a.png");
}

TEST_F(MainFrameWndTest, TheLanguageButtonsSwitchTheTextsAndTheOpenThemesEdition) {
    for (const bool themeOpen : {true, false}) {
        const std::string what = themeOpen ? "theme open" : "no theme";
        writeLanguageChoice("1");
        if (themeOpen) {
            ASSERT_NE(openTemplateTheme(kVersionVexo91, false, true, "Ocean"), nullptr);
        }
        ASSERT_NE(start(), nullptr) << what;
        duilib::test::Recorder recorder;
        mainManager().AddNotifier(&recorder);

        clickNamed(L"en_btn");
        EXPECT_EQ(GetUiLanguage(), 1) << what;
        EXPECT_EQ(languageChoice(), "2") << what;
        EXPECT_EQ(named(L"ThemesBtn")->GetText().str(), L"My themes") << what;
        if (themeOpen) {
            EXPECT_FALSE(g_currentTheme->isChineseEdition()) << what;
        } else {
            EXPECT_EQ(g_currentTheme, nullptr) << what;
        }
        const auto reloads = recorder.of("Notify_ReloadDataMsg");
        ASSERT_EQ(reloads.size(), 1u) << what;
        EXPECT_EQ(reloads[0].sender, nullptr) << what;
        EXPECT_EQ(reloads[0].lParam, 1) << what;

        clickNamed(L"ch_btn");
        EXPECT_EQ(GetUiLanguage(), 0) << what;
        EXPECT_EQ(languageChoice(), "1") << what;
        EXPECT_EQ(named(L"ThemesBtn")->GetText().str(), L"我的主题") << what;
        if (themeOpen) {
            EXPECT_TRUE(g_currentTheme->isChineseEdition()) << what;
        }
        mainManager().RemoveNotifier(&recorder);
        run.reset();
        delete g_currentTheme;
        g_currentTheme = nullptr;
    }
}

}  // namespace
}  // namespace zth::test
