// The program's own start-up on a real X display: the main window shows the start side in Chinese
// and in English (screenshots shell-zh.png and shell-en.png for a person to look at), and its close
// button, clicked with the real pointer, ends the message loop and the run.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/mainFrameWnd.h"
#include "app/programRun.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/privateProfile.h"
#include "platform/win/gdi.h"
#include "platform/win/gtkBackend.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowSystem.h"
#include "tests/gui/screenPictures.h"
#include "tests/gui/smokeWindow.h"
#include "tests/gui/xInput.h"
#include "tests/support/scopedEnv.h"
#include "tests/support/tempDir.h"
#include "ui/dialogBuilderCallbackEx.h"
#include "ui/languageTables.h"
#include "ui/shellState.h"

namespace zth::win::test {
namespace {

namespace fs = std::filesystem;

class ShellSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(ZTH_PROGRAM_DIR) / "skin", fs::path(folder.path()) / "skin", fs::copy_options::recursive);
        auto owned = GtkBackend::create();
        ASSERT_NE(owned, nullptr) << "no X display";
        backend = owned.get();
        ASSERT_TRUE(StartWindowSystem(std::move(owned)));
        SmokeWindow::registerClass();
        // Only its deadline timer is used: it stays out of sight.
        deadline = std::make_unique<SmokeWindow>();
        ASSERT_NE(deadline->create(RECT{0, 0, 40, 40}), nullptr);
        ShowWindow(deadline->hwnd(), SW_HIDE);
    }

    void TearDown() override {
        deadline.reset();
        StopWindowSystem();
        ResetShellState();
        InstallPageCreators({});
        duilib::CPaintManagerUI::SetResourcePath(L"");
        SetLanguageIndex(0);
        zth::test::TempDir empty;
        zth::test::ScopedProgramFolder none(empty.path());
        LoadLanguageIni();
        LoadKeyIni();
    }

    zth::test::TempDir folder;
    zth::test::ScopedProgramFolder program{folder.path()};
    zth::test::ScopedCurrentDir current{folder.path()};
    zth::test::TempDir lockFolder;
    zth::test::ScopedEnv runtimeFolder{"XDG_RUNTIME_DIR", lockFolder.path().c_str()};
    GtkBackend* backend = nullptr;
    std::unique_ptr<SmokeWindow> deadline;
};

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
        const gulong hook = g_signal_add_emission_hook(g_signal_lookup("draw", GTK_TYPE_WIDGET), 0, countDraw, &drawn,
                                                       nullptr);
        UpdateWindow(hwnd);
        gtk_widget_queue_draw(widget);
        EXPECT_TRUE(deadline->pumpUntil([&] { return gtk_widget_get_mapped(widget) && drawn.draws > 0; }))
            << c.picture;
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

}  // namespace
}  // namespace zth::win::test
