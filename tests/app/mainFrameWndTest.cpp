// The main window as a frame: where its top strip drags it, maximising and restoring with the
// button pair kept right, the swallowed message, and the language it starts in and switches to.
#include "app/mainFrameWnd.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/duilib/containerUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/win/focusCapture.h"
#include "platform/win/messages.h"
#include "platform/win/toolTip.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "startedProgram.h"
#include "support/messageBoxScript.h"
#include "support/savedPicture.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/resEditErrorPage.h"
#include "ui/shellState.h"
#include "ui/zLinesView.h"

namespace zth::test {
namespace {

// Start-up is what most cases turn on, so what the program reads then (the language choice, files
// on disk, an open theme) is put in place before start(). Controls are looked up by name in the
// running window. run.reset() ends that run, which lets a loop start the program afresh for its
// next case.
class MainFrameWndTest : public StartedProgramTest {
protected:
    void SetUp() override {
        StartedProgramTest::SetUp();
        // Written after the base set-up and before any start(), so a test that writes no other
        // choice comes up in Chinese whatever the system's code page.
        writeLanguageChoice("1");
    }

    // The window's answer to a hit test at a client point.
    LRESULT hitTest(int x, int y) {
        // WM_NCHITTEST carries screen coordinates, so the client point is converted before it is
        // packed. Without that the answer would depend on where the window stands.
        POINT pt{x, y};
        win::ClientToScreen(mainHwnd(), &pt);
        return win::SendMessageW(mainHwnd(), win::WM_NCHITTEST, 0, win::MAKELPARAM(pt.x, pt.y));
    }

    // A name that finds no control counts as hidden, so a false answer does not prove that the
    // control exists.
    bool shown(const wchar_t* name) {
        CControlUI* control = named(name);
        return control != nullptr && control->IsVisible();
    }

    // The editing side with the error bar shown, as a sender of an error list leaves it.
    void showErrorBar() {
        // The tab is switched first, because the bar belongs to the editing side. The cast is
        // unchecked and needs the window's controls, so start() must have run. The pump at the end
        // lets the layout settle before a caller clicks or measures.
        static_cast<CTabLayoutUI*>(named(L"MainFrameTab"))->SelectItem(1);
        named(L"ResEditErrorHorLayout")->SetVisible(true);
        backend->pumpUntilIdle();
    }

    // Only the addresses of the list and the theme name travel in the message. Callers pass
    // temporaries that die when the call's statement ends, so a receiver that needs the errors
    // later has to copy them. The sender is the error page, which exists only while the program
    // runs.
    void sendErrors(const std::vector<std::string>& errors, const std::wstring& theme) {
        mainManager().SendNotify(g_errorPage, kNotifyErrorListMsg, reinterpret_cast<WPARAM>(&errors),
                                 reinterpret_cast<LPARAM>(&theme));
    }

    // The lines are read from the layout's first child. If that child is missing or of another
    // type, the dynamic_cast gives null and the text "(no view)" turns up in the failed comparison
    // instead of a crash.
    std::wstring errorPageText() {
        auto* layout = static_cast<CContainerUI*>(named(L"errorVerLayout"));
        auto* view = dynamic_cast<ZLinesView*>(layout->GetItemAt(0));
        return view != nullptr ? view->GetText().str() : L"(no view)";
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
    // Rows 31 and 32 sit on both sides of the limit: 31 is the last that drags, 32 the first that
    // does not. The buttons and the logo lie inside the strip but must answer HTCLIENT, or a press
    // on them would move the window instead of reaching them.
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
        // Only x is measured from the control; y is already a row of the window. A control from
        // 100 to 180 gives 140 for -1 and 108 for 8.
        const int x = c.x < 0 ? (rc.left + rc.right) / 2 : rc.left + c.x;
        // Proves that the named control really is the one under the point. If the layout moved,
        // the hit test could otherwise pass on a neighbour's answer.
        ASSERT_EQ(mainManager().FindControl(POINT{x, c.y}), control) << what;
        EXPECT_EQ(hitTest(x, c.y), c.expected) << what;
    }
}

// A theme name too long for the title bar ends in "..." there: the pointer resting on it shows the
// whole title, though the title still drags the window.
TEST_F(MainFrameWndTest, ATitleCutWithAnEllipsisShowsWholeUnderTheRestingPointer) {
    ASSERT_NE(start(), nullptr);
    CControlUI* title = named(L"ThemeTitle");
    ASSERT_NE(title, nullptr);
    std::wstring whole = L"VEXO9.1:Sunflower evening";
    // The start has 25 characters and each round adds 31, so 13 rounds end the loop at 428; after
    // 12 it is still at 397.
    while (whole.size() < 400)
        whole += L" over the fields of late summer";
    title->SetText(whole.c_str());
    backend->pumpUntilIdle();
    // Read after the pump, since the new text may change the layout, and the pointer has to land
    // on the title as it is now placed.
    const RECT rc = title->GetPos();
    ASSERT_GT(rc.right, rc.left);
    const int x = (rc.left + rc.right) / 2;
    const int y = (rc.top + rc.bottom) / 2;
    // The point must count as caption before the pointer goes there: the case is about a tip over
    // an area that also drags the window.
    ASSERT_EQ(hitTest(x, y), win::HTCAPTION);
    backend->mouseMove(mainHwnd(), x, y);
    // Moving the test clock on by the hover time stands for the resting pointer, so no real
    // waiting is needed.
    backend->advanceClock(win::MOUSE_HOVER_TIME);
    const HWND tip = win::FindWindowW(win::TOOLTIPS_CLASS, nullptr);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(win::IsWindowVisible(tip));
    EXPECT_EQ(win::GetWindowTextString(tip), whole);
}

TEST_F(MainFrameWndTest, ACaptionDoubleClickMaximisesAndTheButtonPairFollowsThroughMinimiseAndRestore) {
    ASSERT_NE(start(), nullptr);
    EXPECT_TRUE(shown(L"maxbtn"));
    EXPECT_FALSE(shown(L"restorebtn"));
    const RECT title = named(L"MainProductName")->GetPos();
    // Row 10 over the product name is inside the dragging strip, so the double click counts as one
    // on a caption, which maximises a window.
    backend->doubleClick(mainHwnd(), (title.left + title.right) / 2, 10);
    backend->pumpUntilIdle();
    ASSERT_TRUE(win::IsZoomed(mainHwnd()));
    EXPECT_FALSE(shown(L"maxbtn"));
    EXPECT_TRUE(shown(L"restorebtn"));

    // Minimising must leave the pair alone: the window will come back maximised, so the restore
    // button is still the right one to show.
    win::SendMessageW(mainHwnd(), win::WM_SYSCOMMAND, win::SC_MINIMIZE, 0);
    EXPECT_TRUE(win::IsIconic(mainHwnd()));
    EXPECT_FALSE(shown(L"maxbtn"));
    EXPECT_TRUE(shown(L"restorebtn"));

    // Restoring a minimised window that was maximised brings it back maximised, not to its normal
    // size. It takes the second restore, by the button below, to swap the pair back.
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
    // The widening has to be undone as well: the column goes from 430 back to 116 once the window
    // has its normal size.
    clickNamed(L"restorebtn");
    EXPECT_EQ(named(L"control_history_116")->GetFixedWidth(), 116);
}

TEST_F(MainFrameWndTest, Message1029IsSwallowedAndDroppedFilesAreBroadcast) {
    ASSERT_NE(start(), nullptr);
    duilib::test::Recorder recorder;
    mainManager().AddNotifier(&recorder);
    // The message must return 0 and cause no notification. The queue is emptied before the
    // recorder is checked, so a notification posted for later would be caught too. This check has
    // to come before the drop, which does broadcast.
    EXPECT_EQ(win::SendMessageW(mainHwnd(), win::WM_MAIN_IGNORED, 7, 9), 0);
    backend->pumpUntilIdle();
    EXPECT_TRUE(recorder.seen.empty());

    const std::string picture = writeProgramFile("drop/a.png", "png");
    ASSERT_TRUE(backend->dropFiles(mainHwnd(), {sys::utf8ToWide(picture)}, 600, 400));
    backend->pumpUntilIdle();
    const auto drops = recorder.of("Notify_Drag_File");
    // One drop gives one broadcast, with no control as its sender and the drop itself in wParam.
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].sender, nullptr);
    EXPECT_NE(drops[0].wParam, 0u) << "the drop";
    // The recorder is a local whose address the manager holds, so it is taken off before it goes
    // out of scope.
    mainManager().RemoveNotifier(&recorder);
}

TEST_F(MainFrameWndTest, TheCloseButtonAsksOnlyWhileAThemeIsShownAndAlwaysClearsTheGifFrames) {
    struct Case {
        const wchar_t* title;
        int answer;  // 0: no question expected
        bool closed;
    };
    // An empty title closes without a question. With a theme shown, answer 2 cancels and the
    // window stays, while answer 1 confirms and it closes.
    const Case cases[] = {{L"", 0, true}, {L"VEXO9.1:Ocean", 2, false}, {L"VEXO9.1:Ocean", 1, true}};
    for (const Case& c : cases) {
        const std::string what = sys::wideToUtf8(c.title) + " answered " + std::to_string(c.answer);
        // Written anew for each case, because the close click before it has deleted the folder,
        // even where the answer was to stay.
        const std::string frames = writeProgramFile("GifToImage/a/1.png", "png");
        ASSERT_NE(start(), nullptr) << what;
        named(L"ThemeTitle")->SetText(c.title);
        // This local hides the fixture's shown() for the rest of the loop body.
        ShownMessageBox shown;
        if (c.answer != 0) {
            // Set up before the click, since the box is answered while the click is still being
            // handled. The lambda works on this case's locals by reference, so it has to run
            // within this pass; the check for no pending modal actions below confirms that it did.
            backend->expectModal([&](HWND box) {
                // The frames are gone before the question is answered.
                EXPECT_FALSE(std::filesystem::exists(programFolder() + "GifToImage")) << what;
                EXPECT_TRUE(readMessageBox(box, shown));
                const wchar_t* button = c.answer == 1 ? L"CButtonUI_OK" : L"CButtonUI_Cancel";
                CControlUI* control = messageBoxOf(box)->paintManager().FindControl(button);
                // A failed ASSERT here leaves only the lambda, not the test, and the box then gets
                // no click.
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
    // With no file, an empty choice or "0", the system's code page decides: Chinese gives language
    // 0, UTF-8 gives 1. An explicit "1" or "2" wins over the opposite code page. The written
    // choice is the language index plus one, so 0 is stored as "1" and 1 as "2".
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
        // The index is first set to the wrong language, so the check after start() cannot pass on
        // a value left from the case before. Where 0 is expected, it starts from 1.
        SetLanguageIndex(c.language == 0 ? 1 : 0);
        ASSERT_NE(start(), nullptr) << what;
        EXPECT_EQ(GetUiLanguage(), c.language) << what;
        EXPECT_EQ(languageChoice(), c.written) << what;
        auto* chinese = static_cast<COptionUI*>(named(L"ch_btn"));
        auto* english = static_cast<COptionUI*>(named(L"en_btn"));
        EXPECT_EQ(chinese->IsSelected(), c.language == 0) << what;
        EXPECT_EQ(english->IsSelected(), c.language == 1) << what;
        EXPECT_EQ(named(L"ThemesBtn")->GetText().str(), GetLanguageText(L"kMy_themes")) << what;
        // The check above compares with the language table, which itself follows the current
        // language. This one uses fixed words, so a table in the wrong language would show.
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
    // UTF-8 would lead to English if "3" were treated like a missing choice. Index 0, the
    // untouched "3" in the file and two unselected buttons show that this fallback was not taken.
    sys::overrideSystemCodePage(sys::kUtf8CodePage);
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(GetUiLanguage(), 0);
    EXPECT_EQ(languageChoice(), "3");
    EXPECT_FALSE(static_cast<COptionUI*>(named(L"ch_btn"))->IsSelected());
    EXPECT_FALSE(static_cast<COptionUI*>(named(L"en_btn"))->IsSelected());
    // The texts of the layouts, which the language tables never replaced.
    EXPECT_EQ(named(L"MainProductName")->GetText().str(), L"zthTool 主题设计器");
    EXPECT_EQ(named(L"ThemeResLoadBtn")->GetText().str(), L"导入主题");
    // The path is still relative, as the layout gives it. Applying a language sets a full path
    // under the program folder instead, so this shows that the buttons were left alone.
    EXPECT_EQ(std::wstring(static_cast<COptionUI*>(named(L"ch_btn"))->GetBkImage()), L"png/zyw-a.png");
}

TEST_F(MainFrameWndTest, TheLanguageButtonsSwitchTheTextsAndTheOpenThemesEdition) {
    for (const bool themeOpen : {true, false}) {
        const std::string what = themeOpen ? "theme open" : "no theme";
        writeLanguageChoice("1");
        if (themeOpen) {
            // The theme is opened before the window starts, so the switch finds it in
            // g_currentTheme and must change its edition along with the texts.
            ASSERT_NE(openTemplateTheme(kVersionVexo91, false, true, "Ocean"), nullptr);
        }
        ASSERT_NE(start(), nullptr) << what;
        duilib::test::Recorder recorder;
        mainManager().AddNotifier(&recorder);

        clickNamed(L"en_btn");
        EXPECT_EQ(GetUiLanguage(), 1) << what;
        EXPECT_EQ(languageChoice(), "2") << what;
        EXPECT_EQ(named(L"ThemesBtn")->GetText().str(), L"My themes") << what;
        EXPECT_EQ(named(L"closebtn")->GetToolTip().str(), L"Close") << what;
        if (themeOpen) {
            EXPECT_FALSE(g_currentTheme->isChineseEdition()) << what;
        } else {
            EXPECT_EQ(g_currentTheme, nullptr) << what;
        }
        const auto reloads = recorder.of("Notify_ReloadDataMsg");
        // The recorder was added after start() and is read before the second click, so the one
        // reload belongs to the switch to English alone.
        ASSERT_EQ(reloads.size(), 1u) << what;
        EXPECT_EQ(reloads[0].sender, nullptr) << what;
        EXPECT_EQ(reloads[0].lParam, 1) << what;

        clickNamed(L"ch_btn");
        EXPECT_EQ(GetUiLanguage(), 0) << what;
        EXPECT_EQ(languageChoice(), "1") << what;
        EXPECT_EQ(named(L"ThemesBtn")->GetText().str(), L"我的主题") << what;
        // The window buttons' tooltips follow the language too.
        const std::pair<const wchar_t*, const wchar_t*> tips[] = {
            {L"minbtn", L"最小化"}, {L"maxbtn", L"最大化"}, {L"restorebtn", L"还原"}, {L"closebtn", L"关闭"}};
        for (const auto& [name, tip] : tips)
            EXPECT_EQ(named(name)->GetToolTip().str(), tip) << what;
        if (themeOpen) {
            EXPECT_TRUE(g_currentTheme->isChineseEdition()) << what;
        }
        // Must come before run.reset(), while the window's manager is still there to be asked.
        mainManager().RemoveNotifier(&recorder);
        run.reset();
        // The theme outlives the run, so the test frees it, and only after the window that used it
        // has ended. The null makes the second pass start without a theme; there the delete gets a
        // null pointer and does nothing.
        delete g_currentTheme;
        g_currentTheme = nullptr;
    }
}

TEST_F(MainFrameWndTest, TheErrorPageWaitsHiddenBesideTheEditingPage) {
    ASSERT_NE(start(), nullptr);
    ASSERT_NE(g_errorPage, nullptr);
    EXPECT_EQ(g_errorPage->GetParent(), named(L"ResMainBussinessLayout"));
    EXPECT_EQ(g_errorPage->GetFixedWidth(), 400);
    EXPECT_FALSE(g_errorPage->IsVisible());
    // The page keeps its own shown flag beside the control's visibility. The two must agree, so
    // the cases below check both after a change.
    EXPECT_FALSE(g_errorPage->shownFlag());
    run.reset();
    // The end of the run clears the global pointer, so nothing may use the page after this without
    // a new start().
    EXPECT_EQ(g_errorPage, nullptr);
}

TEST_F(MainFrameWndTest, TheErrorToggleShowsAndHidesThePageWithItsPicture) {
    ASSERT_NE(start(), nullptr);
    showErrorBar();
    struct Step {
        bool shown;
        const wchar_t* picture;
    };
    // The page starts hidden, so the first click shows it. The third click proves that hiding it
    // leaves the toggle able to show it again.
    const Step steps[] = {{true, kErrorToggleShownImage}, {false, kErrorToggleHiddenImage}, {true, kErrorToggleShownImage}};
    for (const Step& step : steps) {
        clickNamed(kErrorToggleName);
        EXPECT_EQ(g_errorPage->IsVisible(), step.shown);
        EXPECT_EQ(g_errorPage->shownFlag(), step.shown);
        EXPECT_EQ(std::wstring(named(kErrorToggleName)->GetBkImage()), step.picture);
    }
}

TEST_F(MainFrameWndTest, OpeningAnotherThemeHidesTheErrorBarAndPage) {
    ASSERT_NE(start(), nullptr);
    // The list names the theme it belongs to. Bar and page are then both made visible, as
    // otherwise the checks for hiding would prove nothing.
    sendErrors({"ZRTheme/contacts/-2"}, L"Ocean");
    showErrorBar();
    clickNamed(kErrorToggleName);
    ASSERT_TRUE(g_errorPage->IsVisible());

    // The same theme name as in the list leaves everything up; the other name, "Sea", takes down
    // the bar, the page and its flag together.
    run->mainWindow()->updateErrorBar(L"Ocean");
    EXPECT_TRUE(shown(L"ResEditErrorHorLayout"));
    EXPECT_TRUE(g_errorPage->IsVisible());
    EXPECT_TRUE(g_errorPage->shownFlag());

    run->mainWindow()->updateErrorBar(L"Sea");
    EXPECT_FALSE(shown(L"ResEditErrorHorLayout"));
    EXPECT_FALSE(g_errorPage->IsVisible());
    EXPECT_FALSE(g_errorPage->shownFlag());
}

// The button keeps 65 pixels between its top and the window's bottom edge whatever the height;
// its container starts below the top bar, so that bar's height comes off the position it is given.
TEST_F(MainFrameWndTest, TheErrorPagesExportButtonFollowsTheWindowsHeight) {
    ASSERT_NE(start(), nullptr);
    showErrorBar();
    clickNamed(kErrorToggleName);
    // The height grows and then shrinks, so the button has to be placed anew in both directions.
    // At 775 it spans 710 to 740, at 900 835 to 865, at 700 635 to 665: 30 pixels high throughout.
    for (const int height : {775, 900, 700}) {
        // With these flags the position and the window order given here are ignored, so only the
        // size changes.
        win::SetWindowPos(mainHwnd(), nullptr, 0, 0, 1280, height, win::SWP_NOMOVE | win::SWP_NOZORDER);
        backend->pumpUntilIdle();
        CControlUI* button = named(L"ResErrorPageOutput");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetPos().top, height - 65) << height;
        EXPECT_EQ(button->GetPos().bottom, height - 35) << height;
        EXPECT_EQ(button->GetPos().left - g_errorPage->GetPos().left, 158) << height;
    }
}

TEST_F(MainFrameWndTest, TheLanguageSwitchShowsTheErrorListInTheNewLanguage) {
    ASSERT_NE(start(), nullptr);
    // Sent once only. The vector is gone by the time the language changes, so the page has to
    // build the English lines from what it kept.
    sendErrors({"ZRTheme/contacts/-2"}, L"Ocean");
    const std::wstring chinese = errorPageText();
    EXPECT_NE(chinese.find(L"文件缺失"), std::wstring::npos) << sys::wideToUtf8(chinese);
    clickNamed(L"en_btn");
    const std::wstring english = errorPageText();
    EXPECT_NE(english.find(L"File missing"), std::wstring::npos) << sys::wideToUtf8(english);
}

// Screenshots errorPageChinese.png and errorPageEnglish.png of the page with the lines of a broken
// theme, for a person to look at.
TEST_F(MainFrameWndTest, TheErrorPageShowsTheLinesOfABrokenThemeBesideItsToggle) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91, false, true, "Ocean"), nullptr);
    std::vector<std::string> errors;
    // The files go after the theme is opened and before it is checked, so the check must report at
    // least these three.
    for (const char* file : {"preview/preview_mms_0.jpg", "preview/cover.jpg", "wallpaper/home_wallpaper_0.jpg"})
        std::filesystem::remove(programFolder() + "res/Ocean/" + file);
    ASSERT_FALSE(g_currentTheme->checkTheme(errors));
    ASSERT_GE(errors.size(), 3u);
    // The clock is fixed before the list is sent, as the page prints the time in its second line:
    // these fields become "2026-12-13 09:05:07", padded with zeros.
    backend->clock().setLocalTime(sys::CalendarTime{2026, 12, 13, 0, 9, 5, 7, 0});
    struct Case {
        const wchar_t* language;
        const char* file;
        const wchar_t* reason;
    };
    const Case cases[] = {{L"ch_btn", "errorPageChinese.png", L"文件缺失"}, {L"en_btn", "errorPageEnglish.png", L"File missing"}};
    ASSERT_NE(start(), nullptr);
    named(L"ThemeTitle")->SetText(L"VEXO9.1:Ocean");
    sendErrors(errors, L"Ocean");
    showErrorBar();
    clickNamed(kErrorToggleName);
    for (const Case& c : cases) {
        clickNamed(c.language);
        backend->pumpUntilIdle();
        const std::wstring text = errorPageText();
        // rfind with start position 0 can match only at the very beginning, so this is a test for
        // the prefix: title, time, then the first numbered line.
        EXPECT_EQ(text.rfind(L"VEXO9.1:Ocean\n2026-12-13 09:05:07\n1.", 0), 0u) << sys::wideToUtf8(text);
        EXPECT_NE(text.find(c.reason), std::wstring::npos) << sys::wideToUtf8(text);

        const SavedPicture shot(savePicture(mainHwnd(), c.file));
        const RECT button = named(L"ResErrorPageOutput")->GetPos();
        EXPECT_EQ(shot.color(button.left + 3, button.top + 3), 0xFF007DFFu) << c.file << ": the blue export button";
        // The colour passed is the background, so what counts is the drawing on top of it. The
        // corner pixel checked above shows that the button really has this blue.
        EXPECT_GT(shot.inkIn(button, 0xFF007DFF), 40) << c.file << ": its text";
        const RECT toggle = named(kErrorToggleName)->GetPos();
        EXPECT_GT(shot.inkIn(RECT{toggle.left, toggle.top + 11, toggle.left + 7, toggle.top + 28}, 0xFFE8483C), 10)
            << c.file << ": the toggle's arrow";
        const RECT page = g_errorPage->GetPos();
        // The area is inset by 16 pixels so that the page's edges do not count as text, and it
        // covers only the top part, where the lines begin.
        EXPECT_GT(shot.inkIn(RECT{page.left + 16, page.top + 16, page.right - 16, page.top + 200}, 0xFFFFFFFF), 500)
            << c.file << ": the lines";
    }
}

}  // namespace
}  // namespace zth::test
