// The messaging module page on the headless backend: its tabs and sub-pages, the version switch,
// the module buttons, the simple page's size and refresh, and the screen capture.
#include "modules/mms/resEditMmsPage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "mmsPageFixture.h"
#include "ui/shellState.h"
#include "support/buildFolders.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

constexpr int kSimpleTab = 6;
constexpr int kGlobalTab = 5;

TEST_F(MmsPageTest, OneWindowInitMakesEveryPageOnce) {
    hostPage();
    ASSERT_NE(page->moduleTab(), nullptr);
    EXPECT_EQ(page->moduleTab()->GetCount(), 7);
    EXPECT_EQ(page->moduleTab()->GetItemAt(kSimpleTab), page->simplePage());
    EXPECT_EQ(page->moduleTab()->GetItemAt(kGlobalTab), page->globalPage());
    EXPECT_EQ(page->moduleTab()->GetCurSel(), 0);
    // The picture map: 28 controls, the first pictures of a control named twice kept.
    EXPECT_EQ(page->previewPictures().size(), 28u);
}

// The module-global preview's row names the control the sub-page shows its pictures in, not a
// misspelt name that no control has.
TEST_F(MmsPageTest, EveryMappedPreviewControlIsOnThePage) {
    hostPage();
    for (const auto& [control, pictures] : page->previewPictures())
        EXPECT_NE(named(control), nullptr) << sys::wideToUtf8(control);
}

TEST_F(MmsPageTest, OpeningADetailedThemeShowsTheMessageList) {
    hostPage();
    for (int version : {kVersionVexo50, kVersionVexo80}) {
        SCOPED_TRACE(version);
        openTheme(version);
        click(named(L"ResEditMmsSmartBtn"));
        backend->pumpUntilIdle();
        ASSERT_EQ(page->moduleTab()->GetCurSel(), 3);
        named(L"systemTitleMms")->SetVisible(false);
        openModule();
        EXPECT_EQ(page->moduleTab()->GetCurSel(), 0);
        EXPECT_TRUE(option(L"ResEditMmsListBtn")->IsSelected());
        EXPECT_TRUE(named(L"systemTitleMms")->IsVisible());
        EXPECT_EQ(simple()->moduleKey(), "");
    }
}

// Small themes keep the simple page as it is (their messaging button is off).
TEST_F(MmsPageTest, OpeningAVexo91ThemeShowsTheSimplePage) {
    struct Case {
        bool big;
        SIZE previewSize;
        SIZE viewSize;
        const char* key;
        std::size_t refreshes;
    };
    // The small theme first: the page is not touched before the big one.
    const Case cases[] = {{false, {1, 1}, {0, 0}, "", 0}, {true, {1080, 2160}, {180, 400}, "mms", 1}};
    hostPage();
    simple()->setPreviewSize(1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.big ? "big" : "small");
        g_bigThemeMode = c.big;
        openTemplateTheme(kVersionVexo91, !c.big);
        recorder.seen.clear();
        openModule();
        EXPECT_EQ(page->moduleTab()->GetCurSel(), kSimpleTab);
        EXPECT_FALSE(named(L"systemTitleMms")->IsVisible());
        EXPECT_EQ(simple()->previewSize().cx, c.previewSize.cx);
        EXPECT_EQ(simple()->previewSize().cy, c.previewSize.cy);
        EXPECT_EQ(simple()->previewViewSize().cx, c.viewSize.cx);
        EXPECT_EQ(simple()->previewViewSize().cy, c.viewSize.cy);
        EXPECT_EQ(simple()->moduleKey(), c.key);
        // Refreshed twice (the switch and the opening), each time with a queued repaint.
        const auto repaints = recorder.of("Refulsh_Preview_Picture_Msg");
        EXPECT_EQ(repaints.size(), 2 * c.refreshes);
        for (const auto& repaint : repaints)
            EXPECT_EQ(repaint.sender, page->simplePage());
    }
}

TEST_F(MmsPageTest, ButtonsChooseTheirTabsAndTheGlobalPageIsTold) {
    hostPage();
    openTheme(kVersionVexo80);
    struct Case {
        const wchar_t* button;
        int tab;
    };
    const Case cases[] = {{L"ResEditMmsSearchBtn", 1}, {L"ResEditMmsDialogueBtn", 2}, {L"ResEditMmsSmartBtn", 3},
                          {L"ResEditMmsSetBtn", 4},    {L"ResEditMmsListBtn", 0}};
    for (const Case& c : cases) {
        click(named(c.button));
        backend->pumpUntilIdle();
        EXPECT_EQ(page->moduleTab()->GetCurSel(), c.tab) << sys::wideToUtf8(c.button);
    }
    EXPECT_TRUE(recorder.of("Notify_Select_initItem_Msg").empty());
    int tabWhenTold = -1;
    recorder.onNotify = [&](TNotifyUI& msg) {
        if (msg.sType == kNotifySelectInitItemMsg)
            tabWhenTold = page->moduleTab()->GetCurSel();
    };
    click(named(L"ResEditMmsGobletBtn"));
    backend->pumpUntilIdle();
    const auto told = recorder.of("Notify_Select_initItem_Msg");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front().sender, page->globalPage());
    EXPECT_EQ(tabWhenTold, kGlobalTab);
}

TEST_F(MmsPageTest, SimplePreviewViewGrowsWithTheScreenWidth) {
    struct Case {
        int width;
        SIZE view;
    };
    const Case cases[] = {{800, {144, 320}},  {1024, {144, 320}}, {1100, {154, 343}},
                          {1279, {179, 399}}, {1280, {180, 400}}, {1920, {180, 400}}};
    hostPage();
    g_bigThemeMode = true;
    openTheme(kVersionVexo91);
    for (const Case& c : cases) {
        backend->setFullScreenClientSize({c.width, 900});
        reload();
        EXPECT_EQ(simple()->previewViewSize().cx, c.view.cx) << c.width;
        EXPECT_EQ(simple()->previewViewSize().cy, c.view.cy) << c.width;
    }
}

TEST_F(MmsPageTest, ReloadWithASenderIsIgnored) {
    hostPage();
    openTemplateTheme(kVersionVexo80);
    click(named(L"ResEditMmsSmartBtn"));
    sendFrom(moduleButton, kNotifyReloadDataMsg);
    EXPECT_EQ(page->moduleTab()->GetCurSel(), 3);
    reload();
    EXPECT_EQ(page->moduleTab()->GetCurSel(), 0);
}

// The capture request reaches every module page; only the selected messaging button makes it this
// page's. The stand-in adb lists no phone.
TEST_F(MmsPageTest, CaptureTakesAPhoneScreenshotOnlyForTheSelectedModule) {
    const std::string adb = programFolder() + "tools/adb";
    fs::create_directories(programFolder() + "tools");
    fs::copy_file(zth::test::FakeAdbProgram(), adb);
    chmod(adb.c_str(), 0755);
    writeProgramFile("tools/adb.sh", "case \"$1\" in\n  devices) printf 'List of devices attached\\n\\n';;\nesac\n"
                                      "exit 0\n");
    hostPage();
    openTheme(kVersionVexo80);
    moduleButton->Selected(false);
    sendFrom(moduleButton, kNotifyScreenCaptureMsg);
    EXPECT_EQ(RunningShellWorkers(), 0u);
    moduleButton->Selected(true);
    const std::vector<std::wstring> boxes = boxesOf(
        [&] {
            sendFrom(moduleButton, kNotifyScreenCaptureMsg);
            backend->pumpUntil([] { return RunningShellWorkers() == 0; });
        },
        1);
    EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(L"kWarn_connect_phone")});
}

}  // namespace
}  // namespace zth::test
