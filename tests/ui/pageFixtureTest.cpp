// The page fixture itself, which every page test relies on: the program folder it lays out, the
// themes it opens, and the program's globals it puts back however a test left them.
#include "support/pageFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/programFolder.h"
#include "ui/dialogBuilderCallbackEx.h"
#include "ui/languageTables.h"
#include "ui/shellState.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

// The smallest page a creator table can name; it takes the paint manager and makes no use of it.
class AnyPage : public CContainerUI {
public:
    explicit AnyPage(CPaintManagerUI*) {}
};

TEST(PageFixture, TearDownPutsBackEveryGlobalATestChanged) {
    // A fixture run by hand, in the place of a test that leaves everything changed.
    class Run : public PageTest {
    public:
        // TestBody is pure virtual in gtest, so the class needs one before the test can create it
        // by hand. The using lines make the fixture's protected members callable from outside.
        void TestBody() override {}
        using PageTest::openLayout;
        using PageTest::openTemplateTheme;
        using PageTest::programFolder;
        using PageTest::SetUp;
        using PageTest::showLanguage;
        using PageTest::TearDown;
    };
    // Static, so the table stays valid however long it remains installed.
    static constexpr PageCreator kPages[] = {
        {L"somePage", TagMatch::exact, &CreatePageOf<AnyPage>},
    };
    // Read before SetUp, which moves both folders to the fixture's own.
    const std::string programBefore = sys::programFolder();
    const std::string currentBefore = sys::currentDirectory();
    const std::wstring resourcesBefore = CPaintManagerUI::GetResourcePath().str();
    std::string folder;
    {
        auto run = std::make_unique<Run>();
        run->SetUp();
        // A failed ASSERT inside SetUp only leaves SetUp, so the test has to stop here itself.
        ASSERT_FALSE(HasFatalFailure());
        folder = run->programFolder();
        EXPECT_EQ(sys::programFolder(), folder);
        EXPECT_TRUE(fs::equivalent(fs::current_path(), folder));
        ASSERT_NE(run->openTemplateTheme(kVersionVexo80), nullptr);
        InstallPageCreators(kPages);
        run->openLayout(L"<VerticalLayout />", 100, 100);
        run->showLanguage(1);
        // This and the next two globals are set directly, without the fixture's help, and still
        // have to be put back. The window handle is merely a value other than null.
        CPaintManagerUI::SetResourcePath(L"/elsewhere/");
        g_mainWindowHandle = reinterpret_cast<HWND>(1);
        g_bigThemeMode = true;
        // The fixture is destroyed at the end of this block too, so the checks below see what
        // remains after both TearDown and the destructor.
        run->TearDown();
    }
    EXPECT_EQ(g_currentTheme, nullptr);
    CDialogBuilderCallbackEx factory;
    EXPECT_EQ(factory.CreateControl(L"somePage"), nullptr) << "no page table";
    EXPECT_EQ(GetUiLanguage(), 0);
    // The texts have to be gone altogether; going back to language 0 with its table still loaded
    // would give the Chinese text.
    EXPECT_EQ(GetLanguageText(L"kNew_theme"), L"");
    EXPECT_EQ(GetKeyMapFirst(L"kNew_theme"), L"");
    EXPECT_EQ(g_mainWindowHandle, nullptr);
    EXPECT_FALSE(g_bigThemeMode);
    EXPECT_EQ(CPaintManagerUI::GetResourcePath().str(), resourcesBefore);
    EXPECT_EQ(sys::programFolder(), programBefore);
    EXPECT_EQ(sys::currentDirectory(), currentBefore);
    EXPECT_FALSE(fs::exists(folder)) << "the program folder is gone";
}

using PageFixtureTest = PageTest;

TEST_F(PageFixtureTest, StartsInChineseWithTheSkinAndTheTemplatesAndNoTheme) {
    EXPECT_EQ(g_currentTheme, nullptr);
    EXPECT_EQ(GetUiLanguage(), 0);
    EXPECT_EQ(GetLanguageText(L"kNew_theme"), L"新建主题");
    // The key map gives the name of the control that shows the text, not the text.
    EXPECT_EQ(GetKeyMapFirst(L"kNew_theme"), L"ThemeResNewBtn");
    for (const char* file : {"skin/ZRThemeDesign/English.ini", "skin/ZRThemeDesign/png/gb.png",
                             "default5.0/description.xml", "default8.0/description.xml", "default9.1/description.xml"})
        EXPECT_TRUE(fs::is_regular_file(programFolder() + file)) << file;
    // Switching the language has to replace the Chinese text under the same key.
    useLanguage(1);
    EXPECT_EQ(GetLanguageText(L"kNew_theme"), L"New theme");
}

TEST_F(PageFixtureTest, OpensAThemeOfEachTemplateUnderTheProgramFolder) {
    for (const int version : {kVersionVexo50, kVersionVexo80, kVersionVexo91}) {
        // Each version gets a folder of its own, such as res/v followed by the version number, so
        // the themes stay side by side while only the newest is the current one.
        const std::string name = "v" + std::to_string(version);
        ThemeResource* theme = openTemplateTheme(version, version == kVersionVexo50, false, name);
        ASSERT_NE(theme, nullptr) << name;
        EXPECT_EQ(g_currentTheme, theme);
        EXPECT_EQ(theme->getVersion(), version);
        // Only the 5.0 theme, opened with the second argument true, is expected not to be big.
        EXPECT_EQ(theme->isBigTheme(), version != kVersionVexo50) << name;
        EXPECT_FALSE(theme->isChineseEdition()) << name;
        EXPECT_TRUE(fs::is_regular_file(programFolder() + "res/" + name + "/description.xml")) << name;
    }
    // Opening a theme must not remove the ones opened before it, so all three are listed.
    EXPECT_EQ(ThemeResource::listThemes("").size(), 3u);
}

}  // namespace
}  // namespace zth::test
