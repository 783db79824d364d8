// The program's own main window as a designer sees it, on screens of 1280 x 720, 1366 x 768 with a
// panel and 1920 x 1080 with a panel, at 1x and 2x in both languages: it opens inside the work area
// of its monitor (at most at its skin's size); the layout check finds nothing on the start side, on
// the theme list with a theme of each version made a few minutes before, in the new-theme dialog
// and the about window, and on the editing side of each of those themes opened from its card, with
// each module as its button shows it (the title bar with the theme's name among them), the amazing
// lock screen's wallpaper page with four pendants in its list, and the export dialog. The window is as large on every
// screen unless maximised: the smallest screen shows every theme at that size, the larger ones maximised. Each dialog
// opens inside the work area. The module pages' other tabs have their sweeps beside their tests. The pages are saved as
// pictures for a person to look at (on the 1366 x 768 screen at 1x).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "platform/duilib/containerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "startedProgram.h"
#include "support/layoutSweep.h"
#include "support/pictureHeaderBytes.h"
#include "ui/notifyTypes.h"
#include "platform/duilib/scrollBarUI.h"
#include "ui/resEditErrorPage.h"
#include "ui/shellState.h"
#include "platform/duilib/buttonUI.h"
#include "ui/zFramelessWindow.h"
#include "ui/zLinesView.h"

namespace zth::test {
namespace {

struct Screen {
    const char* name;
    RECT monitor;
    RECT work;
};
const Screen kScreens[] = {{"1280x720", {0, 0, 1280, 720}, {0, 0, 1280, 720}},
                           {"1366x768", {0, 0, 1366, 768}, {0, 0, 1366, 728}},
                           {"1920x1080", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}}};
// The screen whose pages are saved as pictures.
constexpr int kPictureScreen = 1;

// The themes on disk, oldest first, so that the list shows them newest first.
struct ThemeOnDisk {
    int version;
    const char* name;
};
constexpr ThemeOnDisk kThemes[] = {{kVersionVexo50, "Forest"}, {kVersionVexo80, "Meadow"}, {kVersionVexo91, "Ocean"}};

// The pendants each theme's amazing lock screen holds: more than the pendant list shows at once.
const char* const kPendants[] = {"Star", "Moon", "Sun", "Cloud"};

const wchar_t* const kModules[] = {L"ResEditUnlockBtn",   L"ResEditWallpaperBtn", L"ResEditIconBtn",
                                   L"ResEditLauncherBtn", L"ResEditGobleSetBtn",  L"ResEditContactsBtn",
                                   L"ResEditMmsBtn",      L"ResEditSystemuiBtn"};

// Screen, display scale and language (0 Chinese, 1 English).
using FitConfig = std::tuple<int, int, int>;

std::string FitConfigName(const ::testing::TestParamInfo<FitConfig>& info) {
    return std::string("s") + kScreens[std::get<0>(info.param)].name + "x" + std::to_string(std::get<1>(info.param)) +
           (std::get<2>(info.param) == 0 ? "Chinese" : "English");
}

bool inside(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The name a theme card of the list shows: the first label of its name line.
std::wstring cardTitle(duilib::CContainerUI* card) {
    return static_cast<duilib::CContainerUI*>(card->GetItemAt(1))->GetItemAt(0)->GetText().str();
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

    // The layout check of the whole window, and its picture.
    void checkPage(const std::string& page) { checkPart(page, mainManager().GetRoot()); }

    // The layout check of a part of the window, and the window's picture (on the picture screen at 1x).
    void checkPart(const std::string& page, CControlUI* part) {
        backend->pumpUntilIdle();
        const std::vector<std::string> found = CheckLayout(part);
        EXPECT_TRUE(found.empty()) << page << ": " << found.size() << " findings\n" << FindingLines(found);
        if (std::get<0>(GetParam()) == kPictureScreen && std::get<1>(GetParam()) == 1)
            savePicture(mainHwnd(), "fit_" + std::string(screen().name) + (language() == 0 ? "_chinese_" : "_english_") +
                                        page + ".png");
    }

    // A dialog of the program that `open` opens: inside the work area, its layout (every tab, every
    // drop-down) clean; closed by its close button.
    void checkDialog(const std::string& what, const std::function<void()>& open) {
        bool seen = false;
        backend->expectModal([&](HWND dialog) {
            seen = true;
            RECT placed;
            win::GetWindowRect(dialog, &placed);
            EXPECT_TRUE(inside(screen().work, placed)) << what << " at " << duilib::test::show(placed);
            auto* window = dynamic_cast<ZFramelessWindow*>(
                reinterpret_cast<duilib::CWindowWnd*>(win::GetWindowLongPtrW(dialog, win::GWLP_USERDATA)));
            ASSERT_NE(window, nullptr) << what;
            CPaintManagerUI& manager = window->paintManager();
            const std::vector<std::string> found =
                CheckLayoutAllTabs(manager.GetRoot(), [this] { backend->pumpUntilIdle(); });
            EXPECT_TRUE(found.empty()) << what << ": " << found.size() << " findings\n" << FindingLines(found);
            if (std::get<0>(GetParam()) == kPictureScreen && std::get<1>(GetParam()) == 1)
                savePicture(dialog, "fit_" + std::string(screen().name) +
                                        (language() == 0 ? "_chinese_" : "_english_") + what + ".png");
            CControlUI* close = manager.FindControl(L"btnClose");
            ASSERT_NE(close, nullptr) << what;
            const RECT& rc = close->GetPos();
            backend->click(dialog, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        });
        open();
        EXPECT_TRUE(seen) << what;
        EXPECT_EQ(backend->pendingModalActions(), 0u) << what;
    }

    // Each module as its button shows it; the lock screen's amazing style too.
    void checkModules(const std::string& page) {
        for (const wchar_t* module : kModules) {
            backend->pumpUntilIdle();
            clickNamed(module);
            checkPage(page + "_" + sys::wideToUtf8(module));
            if (std::wstring(module) == L"ResEditUnlockBtn")
                checkPendantList(page + "_amazing");
        }
    }

    // The pendants of kPendants in the amazing layout of the theme on disk, with their pictures.
    void addPendants(const std::string& theme) {
        const std::string layout = programFolder() + "res/" + theme + "/unlock/layout-hdpi/layout1.xml";
        std::string text = TempDir::read(layout);
        std::string pendants;
        int x = 40;
        for (const char* name : kPendants) {
            pendants += std::string("<image name=\"") + name + "\" src=\"" + name + ".png\" x=\"" + std::to_string(x) +
                        "\" y=\"600\" w=\"160\" h=\"160\" visible=\"false\"/>\n";
            writeProgramFile("res/" + theme + "/unlock/drawable-hdpi/" + name + ".png", wholePng(8, 8));
            x += 200;
        }
        const std::size_t end = text.rfind("</layout>");
        ASSERT_NE(end, std::string::npos) << layout;
        writeProgramFile("res/" + theme + "/unlock/layout-hdpi/layout1.xml", text.insert(end, pendants));
    }

    // The amazing style's wallpaper page: clean, and its pendant list inside the part of the page
    // that shows, so that the list's own scroll bar reaches every row (the page did not scroll to
    // the fourth one). The page alone: the preview column beside it does not fit a 720-high
    // screen yet (its explanation lies below it).
    void checkPendantList(const std::string& page) {
        clickNamed(L"ResEditUnlockChangeBtn");
        backend->pumpUntilIdle();
        CControlUI* pane = named(L"ResEditUnlockChangePictureLayout");
        CControlUI* list = named(L"ResEditChangeUnlockPicture_Item");
        ASSERT_TRUE(pane != nullptr && list != nullptr);
        ASSERT_TRUE(list->IsVisible()) << page;
        checkPart(page, pane);
        EXPECT_TRUE(inside(pane->GetPos(), list->GetPos()))
            << page << ": pendant list at " << duilib::test::show(list->GetPos()) << " in its page at "
            << duilib::test::show(pane->GetPos());
    }

    // The theme of the card whose title is `name`, opened by a click on its cover.
    void openFromItsCard(const char* name) {
        clickNamed(L"ThemesBtn");
        backend->pumpUntilIdle();
        auto* row = dynamic_cast<duilib::CContainerUI*>(named(L"history_theme_list_horizontalwhole"));
        ASSERT_NE(row, nullptr);
        for (int slot = 0; slot < row->GetCount(); ++slot) {
            auto* card = static_cast<duilib::CContainerUI*>(row->GetItemAt(slot));
            if (cardTitle(card) != sys::utf8ToWide(name))
                continue;
            const RECT& rc = static_cast<duilib::CContainerUI*>(card->GetItemAt(0))->GetItemAt(0)->GetPos();
            backend->click(mainHwnd(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
            backend->pumpUntilIdle();
            return;
        }
        ADD_FAILURE() << "no card of " << name;
    }
};

TEST_P(MainWindowFitTest, EveryPageAndDialogFitsAndReadsWhole) {
    ASSERT_NE(start(), nullptr);
    RECT window;
    ASSERT_TRUE(win::GetWindowRect(mainHwnd(), &window));
    const RECT& work = screen().work;
    EXPECT_EQ(window.right - window.left, std::min(1280, static_cast<int>(work.right - work.left)));
    EXPECT_EQ(window.bottom - window.top, std::min(775, static_cast<int>(work.bottom - work.top)));
    EXPECT_TRUE(inside(work, window));
    checkPage("start");

    // A theme of each version, made a few minutes before the clock's now: the cards' age texts
    // are among the longest they show.
    for (const ThemeOnDisk& theme : kThemes) {
        ASSERT_NE(openTemplateTheme(theme.version, false, true, theme.name), nullptr);
        addPendants(theme.name);
    }
    delete g_currentTheme;
    g_currentTheme = nullptr;
    const auto made = std::chrono::file_clock::to_sys(std::filesystem::last_write_time(programFolder() + "res/Ocean"));
    backend->clock().setUtcEpochMs(
        std::chrono::duration_cast<std::chrono::milliseconds>(made.time_since_epoch() + std::chrono::minutes(59))
            .count());
    clickNamed(L"ThemesBtn");
    backend->pumpUntilIdle();
    EXPECT_EQ(static_cast<CTabLayoutUI*>(named(L"MainWelecomeTab"))->GetCurSel(), 1);
    for (const wchar_t* button : {L"ThemeResNewBtn", L"ThemeResLoadBtn"})
        EXPECT_TRUE(named(button)->IsVisible()) << sys::wideToUtf8(button);
    checkPage("list");
    checkDialog("new_theme_dialog", [this] { clickNamed(L"ThemeResNewBtn"); });
    checkDialog("about_window", [this] { clickNamed(L"aboutbtn"); });

    // The window keeps 1280 x 720 to 1280 x 775 on these screens, whose layout the smallest one
    // shows: every theme's modules there; maximised on the larger screens, where the layout grows.
    const bool larger = work.right - work.left > 1280 || work.bottom - work.top > 775;
    if (larger) {
        win::SendMessageW(mainHwnd(), win::WM_SYSCOMMAND, win::SC_MAXIMIZE, 0);
        backend->pumpUntilIdle();
        ASSERT_TRUE(win::GetWindowRect(mainHwnd(), &window));
        EXPECT_TRUE(inside(work, window));
    }
    for (const ThemeOnDisk& theme : kThemes) {
        // The VEXO5.0 theme shows the pages of the VEXO8.0 one.
        if (larger && theme.version == kVersionVexo50)
            continue;
        openFromItsCard(theme.name);
        ASSERT_NE(g_currentTheme, nullptr) << theme.name;
        EXPECT_EQ(g_currentTheme->getVersion(), theme.version) << theme.name;
        checkModules(std::string(larger ? "maximised_" : "") + theme.name);
    }
    checkDialog("export_dialog", [this] { clickNamed(L"ResOutputBtn"); });
}

// Six themes on the list: a page shows only whole cards, as many as the row holds (four in a
// 1280-wide window), the arrows page by that many, and no hover bar shows while the pointer is on an
// arrow, before or after the cards change under it. Five cards used to stand in the row, the fifth
// cut in half and reaching under the right arrow, where its bar showed.
TEST_P(MainWindowFitTest, ThemeListShowsWholeCardsOnBothPages) {
    ASSERT_NE(start(), nullptr);
    std::set<std::string> themes;
    for (int n = 1; n <= 6; ++n) {
        themes.insert("Theme" + std::to_string(n));
        ASSERT_NE(openTemplateTheme(kVersionVexo91, false, true, "Theme" + std::to_string(n)), nullptr);
    }
    delete g_currentTheme;
    g_currentTheme = nullptr;
    // Made an hour before the clock's now.
    const auto made = std::chrono::file_clock::to_sys(std::filesystem::last_write_time(programFolder() + "res/Theme6"));
    backend->clock().setUtcEpochMs(
        std::chrono::duration_cast<std::chrono::milliseconds>(made.time_since_epoch() + std::chrono::minutes(59))
            .count());
    clickNamed(L"ThemesBtn");
    backend->pumpUntilIdle();
    auto* row = dynamic_cast<duilib::CContainerUI*>(named(L"history_theme_list_horizontalwhole"));
    ASSERT_NE(row, nullptr);
    const auto moveTo = [this](const wchar_t* name) {
        const RECT& rc = named(name)->GetPos();
        backend->mouseMove(mainHwnd(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        backend->pumpUntilIdle();
    };
    // The titles of the shown cards, each checked whole in the row and without its hover bar.
    const auto shownPage = [&](const std::string& page) {
        std::vector<std::string> titles;
        for (int slot = 0; slot < row->GetCount(); ++slot) {
            auto* card = static_cast<duilib::CContainerUI*>(row->GetItemAt(slot));
            if (!card->IsVisible())
                continue;
            titles.push_back(sys::wideToUtf8(cardTitle(card)));
            EXPECT_TRUE(inside(row->GetPos(), card->GetPos()))
                << page << ": " << titles.back() << " at " << duilib::test::show(card->GetPos()) << " in "
                << duilib::test::show(row->GetPos());
            EXPECT_FALSE(card->GetItemAt(3)->IsVisible()) << page << ": hover bar of " << titles.back();
        }
        const std::vector<std::string> found = CheckLayout(mainManager().GetRoot());
        EXPECT_TRUE(found.empty()) << page << ": " << found.size() << " findings\n" << FindingLines(found);
        savePicture(mainHwnd(), "themes_" + std::string(screen().name) + "x" + std::to_string(std::get<1>(GetParam())) +
                                    (language() == 0 ? "_chinese_" : "_english_") + page + ".png");
        return titles;
    };
    moveTo(L"ResEditHistory_Theme_Res_List_Right");
    const std::vector<std::string> first = shownPage("first_page");
    EXPECT_EQ(first.size(), 4u);
    clickNamed(L"ResEditHistory_Theme_Res_List_Right");
    backend->pumpUntilIdle();
    const std::vector<std::string> second = shownPage("second_page");
    EXPECT_EQ(second.size(), themes.size() - first.size());
    std::set<std::string> both(first.begin(), first.end());
    both.insert(second.begin(), second.end());
    EXPECT_EQ(both, themes);
    moveTo(L"ResEditHistory_Theme_Res_List_Left");
    clickNamed(L"ResEditHistory_Theme_Res_List_Left");
    backend->pumpUntilIdle();
    EXPECT_EQ(shownPage("first_page_again"), first);
}

// Ten thousand errors on the error page: with the thumb dragged to the bottom of its bar the last
// line shows whole above the floating export button. The button used to cover the last line, and
// a drag left that line half cut where the wheel showed it whole.
TEST_P(MainWindowFitTest, ErrorListEndsWholeAboveTheExportButton) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91, false, true, "Ocean"), nullptr);
    ASSERT_NE(start(), nullptr);
    static_cast<CTabLayoutUI*>(named(L"MainFrameTab"))->SelectItem(1);
    backend->pumpUntilIdle();
    std::vector<std::string> errors;
    for (int i = 0; i < 10000; ++i)
        errors.push_back("ZRTheme/unlock/image/x=\"bad" + std::to_string(i) + "\"/-2");
    const std::wstring theme = L"Ocean";
    mainManager().SendNotify(g_errorPage, kNotifyErrorListMsg, reinterpret_cast<WPARAM>(&errors),
                             reinterpret_cast<LPARAM>(&theme));
    named(L"ResEditErrorHorLayout")->SetVisible(true);
    backend->pumpUntilIdle();
    clickNamed(L"ResGlobleErrorBtn");
    backend->pumpUntilIdle();
    ASSERT_TRUE(g_errorPage->IsVisible());
    auto* list = dynamic_cast<duilib::CContainerUI*>(named(L"errorVerLayout"));
    ASSERT_NE(list, nullptr);
    auto* view = dynamic_cast<ZLinesView*>(list->GetItemAt(0));
    ASSERT_NE(view, nullptr);
    CScrollBarUI* bar = list->GetVerticalScrollBar();
    ASSERT_TRUE(bar != nullptr && bar->IsVisible());

    const RECT thumb = bar->GetThumbRect();
    const int x = (thumb.left + thumb.right) / 2;
    backend->mouseDown(mainHwnd(), x, (thumb.top + thumb.bottom) / 2);
    backend->mouseMove(mainHwnd(), x, bar->GetPos().bottom + 100);
    backend->mouseUp(mainHwnd(), x, bar->GetPos().bottom + 100);
    backend->pumpUntilIdle();

    ASSERT_EQ(view->measuredLines(), view->lineCount());
    const RECT& shownList = list->GetPos();
    const int end = static_cast<int>(view->GetPos().top) + view->measuredHeight();
    const int button = static_cast<int>(g_errorPage->exportButton()->GetPos().top);
    EXPECT_GT(end, shownList.top + 40) << "the end of the report is in view";
    EXPECT_LE(end, std::min<int>(shownList.bottom - list->GetInset().bottom, button))
        << "the report ends at " << end << ", the button's top at " << button;
    const std::vector<std::string> found = CheckLayout(g_errorPage);
    EXPECT_TRUE(found.empty()) << found.size() << " findings\n" << FindingLines(found);
    savePicture(mainHwnd(), "errors_" + std::string(screen().name) + "x" + std::to_string(std::get<1>(GetParam())) +
                                (language() == 0 ? "_chinese" : "_english") + "_end.png");
}

INSTANTIATE_TEST_SUITE_P(ScreensScalesAndLanguages, MainWindowFitTest,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(1, 2),
                                            ::testing::Values(0, 1)),
                         FitConfigName);

}  // namespace
}  // namespace zth::test
