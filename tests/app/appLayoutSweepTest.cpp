// The layout check over the shell's pages and dialogs at 1x and 2x in both languages: the start
// side (empty-theme page and history list), the editing side's frame with each module shown
// (the module pages' own tabs have their sweeps beside their tests), the lock-screen page, the
// error page (no line under its export button, at rest or at the report's end), the new-theme
// dialog and the about window.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/resEditAboutWn.h"
#include "app/resPreviewNewDlg.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "startedProgram.h"
#include "support/layoutSweep.h"
#include "ui/notifyTypes.h"
#include "ui/resEditErrorPage.h"
#include "ui/shellState.h"

namespace zth::test {
namespace {

class AppLayoutSweepTest : public LayoutSweepTest<StartedProgramTest> {
protected:
    void SetUp() override {
        LayoutSweepTest<StartedProgramTest>::SetUp();
        writeLanguageChoice(language() == 0 ? "1" : "2");
    }

    void select(const wchar_t* tab, int index) {
        static_cast<CTabLayoutUI*>(named(tab))->SelectItem(index);
        backend->pumpUntilIdle();
    }
};

TEST_P(AppLayoutSweepTest, EveryShellPageAndDialogIsClean) {
    // A theme on disk for the history list, made a day before the clock's now, open for the
    // editing side.
    ASSERT_NE(openTemplateTheme(kVersionVexo91, false, true, "Ocean"), nullptr);
    const auto made = std::filesystem::last_write_time(programFolder() + "res/Ocean");
    const auto madeSeconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::file_clock::to_sys(made).time_since_epoch()).count();
    backend->clock().setUtcEpochMs((madeSeconds + 24 * 3600) * 1000);
    ASSERT_NE(start(), nullptr);
    CControlUI* root = mainManager().GetRoot();

    // The start side: the empty-theme page and the history list, each page of its tabs.
    select(L"MainFrameTab", 0);
    add("start side", CheckLayoutAllTabs(named(L"MainStartSide"), settle()));
    add("start side", CheckLayout(root));

    // The editing side's frame around each module as its button shows it, the lock-screen page
    // with each of its tabs, and the error page beside them.
    select(L"MainFrameTab", 1);
    mainManager().SendNotify(nullptr, kNotifyReloadDataMsg);
    backend->pumpUntilIdle();
    const wchar_t* const modules[] = {L"ResEditWallpaperBtn", L"ResEditIconBtn",     L"ResEditLauncherBtn",
                                      L"ResEditGobleSetBtn",  L"ResEditContactsBtn", L"ResEditMmsBtn",
                                      L"ResEditSystemuiBtn",  L"ResEditUnlockBtn"};
    for (const wchar_t* module : modules) {
        clickNamed(module);
        backend->pumpUntilIdle();
        add("editing side with " + sys::wideToUtf8(module), CheckLayout(root));
    }
    add("lock-screen page", CheckLayoutAllTabs(named(L"ResEditUnlockPage"), settle()));
    add("lock-screen page", CheckLayoutAllTabs(named(L"TabLayoutSecondModule"), settle()));
    std::vector<std::string> errors;
    std::filesystem::remove(programFolder() + "res/Ocean/preview/cover.jpg");
    g_currentTheme->checkTheme(errors);
    const std::wstring theme = L"Ocean";
    mainManager().SendNotify(g_errorPage, kNotifyErrorListMsg, reinterpret_cast<WPARAM>(&errors),
                             reinterpret_cast<LPARAM>(&theme));
    named(L"ResEditErrorHorLayout")->SetVisible(true);
    clickNamed(L"ResGlobleErrorBtn");
    backend->pumpUntilIdle();
    add("error page", CheckLayout(root));
    // A theme of ten thousand errors whose lines wrap, checked twice, the report scrolled to its
    // end before and after the second check: its end is reached.
    std::vector<std::string> many;
    for (int i = 0; i < 10000; ++i)
        many.push_back("ZRTheme/lockscreen/lockscreen_layout_element_with_a_long_name_that_wraps/x=\"bad" +
                       std::to_string(i) + "\"/-50");
    auto* report = dynamic_cast<CContainerUI*>(named(L"errorVerLayout"));
    ASSERT_NE(report, nullptr);
    const auto checkAndScrollToTheEnd = [&] {
        mainManager().SendNotify(g_errorPage, kNotifyErrorListMsg, reinterpret_cast<WPARAM>(&many),
                                 reinterpret_cast<LPARAM>(&theme));
        g_errorPage->SetVisible(true);
        backend->pumpUntilIdle();
        // At rest, at the report's top, the export button covers none of its lines.
        add("error page at rest", CheckCoveredTexts(g_errorPage));
        // As a thumb dragged to the bottom, again while the range grows with the lines measured.
        for (int drag = 0; drag < 50; ++drag) {
            const SIZE range = report->GetScrollRange();
            report->SetScrollPos(range);
            backend->pumpUntilIdle();
            if (report->GetScrollRange().cy == range.cy)
                break;
        }
    };
    checkAndScrollToTheEnd();
    checkAndScrollToTheEnd();
    // The error page alone: the pages beside it have sweeps of their own with the panel open.
    add("error page after a second check", CheckLayout(g_errorPage));
    add("error page after a second check", CheckCoveredTexts(g_errorPage));

    // The dialogs, each checked while it is shown.
    const auto inDialog = [&](const std::string& page, CPaintManagerUI& manager, const std::function<void()>& close) {
        return [&, page, close](HWND) {
            add(page, CheckLayoutAllTabs(manager.GetRoot(), settle()));
            close();
        };
    };
    CResPreviewNewDlg newTheme;
    backend->expectModal(inDialog("new-theme dialog", newTheme.paintManager(), [&] {
        CControlUI* close = newTheme.paintManager().FindControl(L"btnClose");
        backend->click(newTheme.GetHWND(), centre(close).x, centre(close).y);
    }));
    newTheme.showModalCentered(mainHwnd(), L"");
    CResEditAboutWn about;
    backend->expectModal(inDialog("about window", about.paintManager(), [&] {
        CControlUI* close = about.paintManager().FindControl(L"btnClose");
        backend->click(about.GetHWND(), centre(close).x, centre(close).y);
    }));
    about.showModalAbout(mainHwnd(), nullptr);
    EXPECT_EQ(backend->pendingModalActions(), 0u);

    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, AppLayoutSweepTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
