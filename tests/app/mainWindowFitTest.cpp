// The main window on small screens: it opens inside the work area of its monitor (at most at its
// skin's size), and on a 1280 x 720 screen and a 1366 x 768 one with a panel every control of the
// start side, of the theme list with two themes and of each module page of a VEXO9.1 theme lies
// inside the window, at 1x and 2x in both languages. Each page is saved as a picture for a person
// to look at (at 1x).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <tuple>

#include "platform/duilib/tabLayoutUI.h"
#include "platform/win/windowPlacement.h"
#include "startedProgram.h"
#include "support/layoutSweep.h"
#include "ui/notifyTypes.h"

namespace zth::test {
namespace {

struct Screen {
    const char* name;
    RECT monitor;
    RECT work;
};
const Screen kScreens[] = {{"1280x720", {0, 0, 1280, 720}, {0, 0, 1280, 720}},
                           {"1366x768", {0, 0, 1366, 768}, {0, 0, 1366, 728}}};

// Screen, display scale and language (0 Chinese, 1 English).
using FitConfig = std::tuple<int, int, int>;

std::string FitConfigName(const ::testing::TestParamInfo<FitConfig>& info) {
    return std::string("s") + kScreens[std::get<0>(info.param)].name + "x" + std::to_string(std::get<1>(info.param)) +
           (std::get<2>(info.param) == 0 ? "Chinese" : "English");
}

class MainWindowFitTest : public StartedProgramTest, public ::testing::WithParamInterface<FitConfig> {
protected:
    void SetUp() override {
        StartedProgramTest::SetUp();
        backend->setScale(std::get<1>(GetParam()));
        const Screen& screen = kScreens[std::get<0>(GetParam())];
        backend->setMonitors({{screen.monitor, screen.work, true}});
        backend->setFullScreenClientSize({screen.work.right - screen.work.left, screen.work.bottom - screen.work.top});
        useLanguage(language());
        writeLanguageChoice(language() == 0 ? "1" : "2");
    }

    int language() const { return std::get<2>(GetParam()); }
    const Screen& screen() const { return kScreens[std::get<0>(GetParam())]; }

    // The layout check of the whole window, and its picture at 1x.
    void checkPage(const std::string& page) {
        backend->pumpUntilIdle();
        const std::vector<std::string> found = CheckLayout(mainManager().GetRoot());
        EXPECT_TRUE(found.empty()) << page << ": " << found.size() << " findings\n" << FindingLines(found);
        if (std::get<1>(GetParam()) == 1)
            savePicture(mainHwnd(), "fit_" + std::string(screen().name) + (language() == 0 ? "_chinese_" : "_english_") +
                                        page + ".png");
    }
};

TEST_P(MainWindowFitTest, EveryPageLiesInsideTheWindow) {
    ASSERT_NE(start(), nullptr);
    RECT window;
    ASSERT_TRUE(win::GetWindowRect(mainHwnd(), &window));
    const RECT& work = screen().work;
    EXPECT_EQ(window.right - window.left, std::min(1280, static_cast<int>(work.right - work.left)));
    EXPECT_EQ(window.bottom - window.top, std::min(775, static_cast<int>(work.bottom - work.top)));
    EXPECT_TRUE(window.left >= work.left && window.top >= work.top && window.right <= work.right &&
                window.bottom <= work.bottom);
    checkPage("start");

    // Two themes on disk: the list shows them with the buttons that make or import another.
    ASSERT_NE(openTemplateTheme(kVersionVexo50, false, true, "Forest"), nullptr);
    ASSERT_NE(openTemplateTheme(kVersionVexo91, false, true, "Ocean"), nullptr);
    // The clock a day after the themes were made, for the cards' age texts.
    const auto made = std::chrono::file_clock::to_sys(std::filesystem::last_write_time(programFolder() + "res/Ocean"));
    backend->clock().setUtcEpochMs(
        std::chrono::duration_cast<std::chrono::milliseconds>(made.time_since_epoch() + std::chrono::hours(24)).count());
    clickNamed(L"ThemesBtn");
    backend->pumpUntilIdle();
    EXPECT_EQ(static_cast<CTabLayoutUI*>(named(L"MainWelecomeTab"))->GetCurSel(), 1);
    for (const wchar_t* button : {L"ThemeResNewBtn", L"ThemeResLoadBtn"})
        EXPECT_TRUE(named(button)->IsVisible()) << sys::wideToUtf8(button);
    checkPage("list");

    // The open VEXO9.1 theme on the editing side, each module as its button shows it.
    static_cast<CTabLayoutUI*>(named(L"MainFrameTab"))->SelectItem(1);
    mainManager().SendNotify(nullptr, kNotifyReloadDataMsg);
    const wchar_t* const modules[] = {L"ResEditUnlockBtn",   L"ResEditWallpaperBtn", L"ResEditIconBtn",
                                      L"ResEditLauncherBtn", L"ResEditGobleSetBtn",  L"ResEditContactsBtn",
                                      L"ResEditMmsBtn",      L"ResEditSystemuiBtn"};
    for (const wchar_t* module : modules) {
        backend->pumpUntilIdle();
        clickNamed(module);
        checkPage(sys::wideToUtf8(module));
    }
}

INSTANTIATE_TEST_SUITE_P(ScreensScalesAndLanguages, MainWindowFitTest,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Values(1, 2), ::testing::Values(0, 1)),
                         FitConfigName);

}  // namespace
}  // namespace zth::test
