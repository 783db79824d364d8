// The notification-panel module page on the headless backend: its tabs and sub-pages, the version
// switch on opening and on a reload, the simple page set up by the module button, the module
// buttons, and the screen capture.
#include "modules/launcher_wallpaper_systemui/resEditSystemuiPage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "modules/launcher_wallpaper_systemui/resEditModuleGobleSystemui.h"
#include "modules/launcher_wallpaper_systemui/simpleSystemPage.h"
#include "modules/launcher_wallpaper_systemui/systemuiScreenPages.h"
#include "systemuiPageFixture.h"
#include "ui/shellState.h"
#include "support/buildFolders.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

// Tab positions follow the order in which the page adds its sub-pages: notice 0, task 1, other 2,
// then these two. The first test ties both numbers to globalPage() and simplePage(), so a page
// added in front of them has to move them too.
constexpr int kGlobalTab = 3;
constexpr int kSimpleTab = 4;

class SystemuiModulePageTest : public SystemuiPageTest {
protected:
    // The cast yields null when the page behind simplePage() is of another type. The first test
    // checks for that; the later ones dereference the result directly.
    CSimpleSystemPage* simple() { return dynamic_cast<CSimpleSystemPage*>(page->simplePage()); }
};

TEST_F(SystemuiModulePageTest, OneWindowInitMakesEveryPageInItsTab) {
    hostPage();
    ASSERT_NE(page->moduleTab(), nullptr);
    ASSERT_EQ(page->moduleTab()->GetCount(), 5);
    EXPECT_NE(dynamic_cast<CResEditNoticeSystemui*>(page->moduleTab()->GetItemAt(0)), nullptr);
    EXPECT_NE(dynamic_cast<CResEditTaskSystemui*>(page->moduleTab()->GetItemAt(1)), nullptr);
    EXPECT_NE(dynamic_cast<CResEditOtherSystemui*>(page->moduleTab()->GetItemAt(2)), nullptr);
    EXPECT_NE(dynamic_cast<CResEditModuleGobleSystemui*>(page->moduleTab()->GetItemAt(kGlobalTab)), nullptr);
    EXPECT_EQ(page->moduleTab()->GetItemAt(kGlobalTab), page->globalPage());
    EXPECT_EQ(page->moduleTab()->GetItemAt(kSimpleTab), page->simplePage());
    EXPECT_NE(simple(), nullptr);
    EXPECT_EQ(page->moduleTab()->GetCurSel(), 0);
    EXPECT_EQ(page->previewPictures().size(), 16u);
}

TEST_F(SystemuiModulePageTest, OpeningADetailedThemeShowsTheNoticePage) {
    hostPage();
    // Both versions run on the same hosted page, so the second round starts from what the first
    // one left.
    for (int version : {kVersionVexo50, kVersionVexo80}) {
        SCOPED_TRACE(version);
        openTheme(version);
        // Moves away from the state the opening should produce: tab 2, its button selected and the
        // title hidden. Without this the checks below could pass on the page's starting state,
        // where tab 0 is already current.
        clickNamed(L"ResEditSystemuiOtherBtn");
        ASSERT_EQ(page->moduleTab()->GetCurSel(), 2);
        option(L"ResEditSystemuiOtherBtn")->Selected(true);
        named(L"systemTitle")->SetVisible(false);
        // Cleared after the preparation, so that only messages sent by the opening itself are
        // counted.
        recorder.seen.clear();
        openModule();
        EXPECT_EQ(page->moduleTab()->GetCurSel(), 0);
        EXPECT_TRUE(option(L"ResEditSystemuiNoticeBtn")->IsSelected());
        EXPECT_TRUE(named(L"systemTitle")->IsVisible());
        // An empty key and no repaint message show that a detailed theme leaves the simple page
        // without its setup.
        EXPECT_EQ(simple()->moduleKey(), "");
        EXPECT_TRUE(recorder.of("Refulsh_Preview_Picture_Msg").empty());
    }
}

// The opening itself only switches the tabs; the click on the module button sets up the simple
// page of a big theme, once. Small themes keep the simple page as it is.
TEST_F(SystemuiModulePageTest, OpeningAVexo91ThemeShowsTheSimplePage) {
    struct Case {
        bool big;
        SIZE previewSize;
        const char* key;
        std::size_t refreshes;
    };
    // The small theme has to come first, because both cases share one simple page. Its expected 1
    // by 1 size and empty key hold only until the big case sets 1080 by 2160 and "systemui".
    const Case cases[] = {{false, {1, 1}, "", 0}, {true, {1080, 2160}, "systemui", 1}};
    hostPage();
    // A marker size that a setup would overwrite, so finding it unchanged proves that the small
    // theme did not trigger one.
    simple()->setPreviewSize(1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.big ? "big" : "small");
        g_bigThemeMode = c.big;
        openTemplateTheme(kVersionVexo91, !c.big);
        recorder.seen.clear();
        openModule();
        EXPECT_EQ(page->moduleTab()->GetCurSel(), kSimpleTab);
        EXPECT_FALSE(named(L"systemTitle")->IsVisible());
        EXPECT_EQ(simple()->previewSize().cx, c.previewSize.cx);
        EXPECT_EQ(simple()->previewSize().cy, c.previewSize.cy);
        EXPECT_EQ(simple()->moduleKey(), c.key);
        const auto repaints = recorder.of("Refulsh_Preview_Picture_Msg");
        EXPECT_EQ(repaints.size(), c.refreshes);
        // Runs zero times for the small theme; for the big one it checks that the single repaint
        // came from the simple page.
        for (const auto& repaint : repaints)
            EXPECT_EQ(repaint.sender, page->simplePage());
    }
}

TEST_F(SystemuiModulePageTest, AReloadOfABigVexo91ThemeSetsUpTheSimplePageOnce) {
    hostPage();
    g_bigThemeMode = true;
    openTemplateTheme(kVersionVexo91);
    // Starts on the task tab, so that ending on tab 4 can only come from the reload.
    page->moduleTab()->SelectItem(1);
    recorder.seen.clear();
    reload();
    EXPECT_EQ(page->moduleTab()->GetCurSel(), kSimpleTab);
    EXPECT_FALSE(named(L"systemTitle")->IsVisible());
    EXPECT_EQ(recorder.of("Refulsh_Preview_Picture_Msg").size(), 1u);
    EXPECT_EQ(simple()->moduleKey(), "systemui");
    EXPECT_EQ(simple()->previewViewSize().cx, 180);
    EXPECT_EQ(simple()->previewViewSize().cy, 400);
}

TEST_F(SystemuiModulePageTest, ButtonsChooseTheirTabsAndTheGlobalPageIsTold) {
    hostPage();
    openTheme(kVersionVexo80);
    struct Case {
        const wchar_t* button;
        int tab;
    };
    // Notice comes last because its tab 0 is the one shown at the start; clicking it first would
    // prove no switch.
    const Case cases[] = {{L"ResEditSystemuiTaskBtn", 1}, {L"ResEditSystemuiOtherBtn", 2}, {L"ResEditSystemuiNoticeBtn", 0}};
    for (const Case& c : cases) {
        clickNamed(c.button);
        EXPECT_EQ(page->moduleTab()->GetCurSel(), c.tab) << sys::wideToUtf8(c.button);
    }
    EXPECT_TRUE(recorder.of("Notify_Select_initItem_Msg").empty());
    // No tab has index -1, so the last check also fails if the message never arrives.
    int tabWhenTold = -1;
    // Reads the tab while the message is being delivered, which proves the order: the switch to
    // tab 3 happens before the global page is told.
    recorder.onNotify = [&](TNotifyUI& msg) {
        if (msg.sType == kNotifySelectInitItemMsg)
            tabWhenTold = page->moduleTab()->GetCurSel();
    };
    clickNamed(L"ResEditSystemuiGobleBtn");
    const auto told = recorder.of("Notify_Select_initItem_Msg");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front().sender, page->globalPage());
    EXPECT_EQ(tabWhenTold, kGlobalTab);
}

// The capture request reaches every module page; only the selected notification-panel button
// makes it this page's. The stand-in adb lists no phone.
TEST_F(SystemuiModulePageTest, CaptureTakesAPhoneScreenshotOnlyForTheSelectedModule) {
    const std::string adb = programFolder() + "tools/adb";
    fs::create_directories(programFolder() + "tools");
    // copy_file without options throws if the target exists, so the program folder must not hold
    // an adb yet.
    fs::copy_file(zth::test::FakeAdbProgram(), adb);
    chmod(adb.c_str(), 0755);
    // For "devices" the script prints the list's heading and no entry; any other command prints
    // nothing and succeeds.
    writeProgramFile("tools/adb.sh", "case \"$1\" in\n  devices) printf 'List of devices attached\\n\\n';;\nesac\n"
                                      "exit 0\n");
    hostPage();
    openTheme(kVersionVexo80);
    moduleButton->Selected(false);
    sendFrom(moduleButton, kNotifyScreenCaptureMsg);
    // Checked right after the send, with the button unselected: the request must not have started
    // a worker.
    EXPECT_EQ(RunningShellWorkers(), 0u);
    moduleButton->Selected(true);
    const std::vector<std::wstring> boxes = boxesOf(
        [&] {
            sendFrom(moduleButton, kNotifyScreenCaptureMsg);
            // The wait stays inside the callback, so a box raised while the worker is still
            // running is collected as well.
            backend->pumpUntil([] { return RunningShellWorkers() == 0; });
        },
        1);
    EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(L"kWarn_connect_phone")});
}

}  // namespace
}  // namespace zth::test
