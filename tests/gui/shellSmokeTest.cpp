// The program's own start-up on a real X display: the main window shows the start side in Chinese
// and in English (screenshots shell-zh.png and shell-en.png for a person to look at), and its close
// button, clicked with the real pointer, ends the message loop and the run. Then a designer's first
// session from end to end, with real pointer and keys: a new theme, the theme list, the theme
// opened again, a module, the export into a folder chosen on the desktop's chooser, and the close
// (screenshots e2e-*.png of each step).
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <string>

#include "app/mainFrameWnd.h"
#include "app/programRun.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/privateProfile.h"
#include "platform/win/gdi.h"
#include "platform/win/window.h"
#include "tests/gui/designerSession.h"
#include "tests/gui/screenPictures.h"
#include "tests/gui/xInput.h"
#include "tests/support/runCommand.h"
#include "tests/support/tempDir.h"

namespace zth::win::test {
namespace {

namespace fs = std::filesystem;

TEST_F(ShellSmokeTest, TheMainWindowShowsTheStartSideInBothLanguagesAndClosesWithItsButton) {
    struct Case {
        const char* choice;
        const char* picture;
        const wchar_t* newThemeText;
    };
    const Case cases[] = {{"1", "shell-zh.png", L"新建主题"}, {"2", "shell-en.png", L"New theme"}};
    for (const Case& c : cases) {
        sys::writeProfileString(folder / "skin/ZRThemeDesign/config.ini", "Special_for_init_select_language",
                                "kSpecial_for_init_select_language", c.choice);
        ProgramRun run(false);
        ASSERT_TRUE(run.startUp()) << c.picture;
        const HWND hwnd = run.mainWindow()->GetHWND();
        duilib::CPaintManagerUI& manager = run.mainWindow()->paintManager();
        GtkWidget* widget = GTK_WIDGET(backend->gtkWindow(hwnd));
        ASSERT_NE(widget, nullptr);
        DrawCounter drawn{widget, 0};
        const gulong hook =
            g_signal_add_emission_hook(g_signal_lookup("draw", GTK_TYPE_WIDGET), 0, countDraw, &drawn, nullptr);
        UpdateWindow(hwnd);
        gtk_widget_queue_draw(widget);
        EXPECT_TRUE(deadline->pumpUntil([&] { return gtk_widget_get_mapped(widget) && drawn.draws > 0; })) << c.picture;
        g_signal_remove_emission_hook(g_signal_lookup("draw", GTK_TYPE_WIDGET), hook);
        gdk_display_sync(gdk_display_get_default());

        EXPECT_EQ(manager.FindControl(L"ThemeResNewBtn")->GetText().str(), c.newThemeText) << c.picture;
        GdkPixbuf* shot = screenshotOf(hwnd);
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(gdk_pixbuf_save(shot, (outputFolder() + c.picture).c_str(), "png", nullptr, nullptr));
        // The top bar in the start side's colour, next to the product name.
        const RECT name = manager.FindControl(L"MainProductName")->GetPos();
        const guchar* bar = gdk_pixbuf_get_pixels(shot) + 4 * gdk_pixbuf_get_rowstride(shot) +
                            (name.left - 4) * gdk_pixbuf_get_n_channels(shot);
        EXPECT_EQ((bar[0] << 16) | (bar[1] << 8) | bar[2], 0x8BBDFB) << c.picture;
        g_object_unref(shot);

        xClick(screenOf(hwnd, centre(manager.FindControl(L"closebtn")->GetPos())));
        run.runLoop();
        EXPECT_FALSE(IsWindow(hwnd)) << c.picture;
        EXPECT_EQ(run.shutDown(), 0);
    }
}

TEST_F(EndToEndSmokeTest, ADesignerMakesATheme_OpensItAgain_ExportsItAndCloses) {
    startProgram();
    const zth::test::TempDir exportFolder;
    const std::string exported = exportFolder.path() + "ocean.zth";

    newThemeSteps(clickNamed(L"ThemesBtn"));
    step(
        "the theme list",
        [&] { return shownTab(L"MainFrameTab") == 0 && named(L"history_theme_list_horizontalwhole"); }, "theme-list",
        [&] {
            auto* cards = static_cast<duilib::CContainerUI*>(named(L"history_theme_list_horizontalwhole"));
            auto* card = static_cast<duilib::CContainerUI*>(cards->GetItemAt(0));
            clickOn(main, static_cast<duilib::CContainerUI*>(card->GetItemAt(0))->GetItemAt(0));
        });
    step(
        "the theme opened from the list", [&] { return shownTab(L"MainFrameTab") == 1 && g_currentTheme != nullptr; },
        "theme-opened", clickNamed(L"ResEditIconBtn"));
    step(
        "the icon module", [&] { return shownTab(L"TabLayoutModule") == 2; }, "module", clickNamed(L"ResOutputBtn"));
    exportAndCloseSteps(exportFolder.path());
    playSteps();

    // The package holds the typed names.
    ASSERT_TRUE(fs::is_regular_file(exported)) << exported;
    EXPECT_EQ(zth::test::runCommand({"unzip", "-tq", exported}), 0);
    ASSERT_EQ(
        zth::test::runCommand({"unzip", "-q", "-d", exportFolder.path() + "unpacked", exported, "description.xml"}), 0);
    const std::string description = readFile(exportFolder.path() + "unpacked/description.xml");
    for (const char* value :
         {"<title>ocean<", "<title-cn>ocean blue<", "<author>dev one<", "<designer>des two<", ".120<"})
        EXPECT_NE(description.find(value), std::string::npos) << value << " in " << description;
}

}  // namespace
}  // namespace zth::win::test
