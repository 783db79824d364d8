// The program's own start-up on a real X display: the main window shows the start side in Chinese
// and in English (screenshots shell-zh.png and shell-en.png for a person to look at), and its close
// button, clicked with the real pointer, ends the message loop and the run. Then a designer's first
// session from end to end, with real pointer and keys: a new theme, the theme list, the theme
// opened again, a module, the export into a folder chosen on the desktop's chooser, and the close
// (screenshots e2e-*.png of each step).
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/mainFrameWnd.h"
#include "app/programRun.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/privateProfile.h"
#include "platform/win/gdi.h"
#include "platform/win/gtkBackend.h"
#include "platform/win/messages.h"
#include "platform/win/timers.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowSystem.h"
#include "tests/gui/screenPictures.h"
#include "tests/gui/smokeWindow.h"
#include "tests/gui/xInput.h"
#include "tests/support/runCommand.h"
#include "tests/support/scopedEnv.h"
#include "tests/support/tempDir.h"
#include "ui/dialogBuilderCallbackEx.h"
#include "ui/languageTables.h"
#include "ui/shellState.h"
#include "ui/zFramelessWindow.h"
#include "support/buildFolders.h"

namespace zth::win::test {
namespace {

namespace fs = std::filesystem;

class ShellSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(zth::test::ProgramFolder()) / "skin", fs::path(folder.path()) / "skin", fs::copy_options::recursive);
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


// A user's steps, one after the other, run from a timer so that they go on while a dialog or the
// desktop's chooser runs a loop of its own. Each step waits until the screen shows what it needs,
// lets the desktop paint for a moment, takes a screenshot when it has a name for one, and acts.
class UserScript {
public:
    struct Step {
        const char* what;
        std::function<bool()> ready;
        // The window whose rectangle the screenshot shows, and its file; no file, no shot.
        std::function<HWND()> shotOf;
        const char* shot;
        std::function<void()> act;
    };

    // The tick of the timer: 50 ms; a step that waits longer than 30 s fails the script.
    static constexpr UINT kTickMs = 50;
    static constexpr int kWaitTicks = 600;
    // Ticks for the desktop to show the newest pixels before the screenshot and the action.
    static constexpr int kSettleTicks = 4;

    explicit UserScript(std::vector<Step> steps) : _steps(std::move(steps)) {}

    bool finished() const { return _next == _steps.size(); }
    const std::string& failure() const { return _failure; }

    // One tick; after a failure it closes whatever dialog is up so that the loops can end.
    void tick() {
        if (!_failure.empty()) {
            rescue();
            return;
        }
        if (finished())
            return;
        Step& step = _steps[_next];
        if (++_waited > kWaitTicks) {
            _failure = std::string("timed out waiting for: ") + step.what;
            return;
        }
        if (!step.ready()) {
            _settled = 0;
            return;
        }
        if (++_settled < kSettleTicks) {
            gdk_display_sync(gdk_display_get_default());
            return;
        }
        if (step.shot != nullptr) {
            GdkPixbuf* shot = screenshotOf(step.shotOf());
            if (shot != nullptr) {
                gdk_pixbuf_save(shot, (outputFolder() + step.shot).c_str(), "png", nullptr, nullptr);
                g_object_unref(shot);
            }
        }
        ++_next;
        _waited = 0;
        _settled = 0;
        step.act();
    }

    // The program's dialogs and the desktop's chooser closed, then the main window.
    std::function<void()> rescue;

private:
    std::vector<Step> _steps;
    std::size_t _next = 0;
    int _waited = 0;
    int _settled = 0;
    std::string _failure;
};

GtkWidget* openGtkDialog() {
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* found = nullptr;
    for (GList* item = windows; item != nullptr; item = item->next)
        if (GTK_IS_DIALOG(item->data) && gtk_widget_get_mapped(GTK_WIDGET(item->data)))
            found = GTK_WIDGET(item->data);
    g_list_free(windows);
    return found;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class EndToEndSmokeTest : public ShellSmokeTest {
protected:
    void SetUp() override {
        ShellSmokeTest::SetUp();
        // The rest of a fresh program folder: the templates a new theme is made from.
        for (const char* folderName : {"default5.0", "default8.0", "default9.1"})
            fs::copy(fs::path(zth::test::ProgramFolder()) / folderName, fs::path(folder.path()) / folderName,
                     fs::copy_options::recursive);
        sys::writeProfileString(folder / "skin/ZRThemeDesign/config.ini", "Special_for_init_select_language",
                                "kSpecial_for_init_select_language", "2");
    }

    bool mapped(HWND hwnd) {
        GtkWindow* window = hwnd != nullptr ? backend->gtkWindow(hwnd) : nullptr;
        return window != nullptr && gtk_widget_get_mapped(GTK_WIDGET(window));
    }

    // The shown window of one of the program's window classes; null when there is none.
    HWND shown(const wchar_t* windowClass) {
        const HWND hwnd = FindWindowW(windowClass, nullptr);
        return mapped(hwnd) ? hwnd : nullptr;
    }

    static duilib::CPaintManagerUI& managerOf(HWND hwnd) {
        auto* window = dynamic_cast<ZFramelessWindow*>(
            reinterpret_cast<duilib::CWindowWnd*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
        return window->paintManager();
    }

    static void clickOn(HWND hwnd, duilib::CControlUI* control) {
        if (control != nullptr)
            xClick(screenOf(hwnd, centre(control->GetPos())));
    }

    // An edit emptied and clicked into, ready for the keys.
    static void clickIntoEmptied(HWND hwnd, duilib::CControlUI* edit) {
        edit->SetText(L"");
        clickOn(hwnd, edit);
    }
};

TEST_F(EndToEndSmokeTest, ADesignerMakesATheme_OpensItAgain_ExportsItAndCloses) {
    ProgramRun run(false);
    ASSERT_TRUE(run.startUp());
    const HWND main = run.mainWindow()->GetHWND();
    duilib::CPaintManagerUI& manager = run.mainWindow()->paintManager();
    // Where several controls share a name (the buttons of both start pages), the one shown.
    const auto named = [&](const wchar_t* name) {
        duilib::CControlUI* control = manager.FindControl(name);
        for (duilib::CControlUI* same : manager.FindControls(name))
            if (same->IsVisible())
                control = same;
        return control;
    };
    const auto mainPage = [&] { return static_cast<duilib::CTabLayoutUI*>(named(L"MainFrameTab"))->GetCurSel(); };
    const auto mainShot = [main] { return main; };
    const zth::test::TempDir exportFolder;
    const std::string exported = exportFolder.path() + "ocean.zth";

    HWND newDialog = nullptr;
    HWND exportDialog = nullptr;
    duilib::CControlUI* focusTarget = nullptr;
    // The edit of a field row of the new-theme dialog (1 English, 2 Chinese) or of the export
    // dialog (the row of the named label).
    const auto newThemeEdit = [&](int row) {
        auto* root = static_cast<duilib::CContainerUI*>(managerOf(newDialog).GetRoot());
        return static_cast<duilib::CContainerUI*>(root->GetItemAt(row))->GetItemAt(1);
    };
    const auto exportEdit = [&](const wchar_t* label, int index) {
        duilib::CControlUI* name = managerOf(exportDialog).FindControl(label);
        return static_cast<duilib::CContainerUI*>(name->GetParent())->GetItemAt(index);
    };
    const auto focused = [&](HWND dialog) { return managerOf(dialog).GetFocus() == focusTarget; };
    const auto typed = [&](const wchar_t* text) { return focusTarget->GetText().str() == text; };
    // Empties and clicks into an edit, then types into it once it has the focus.
    const auto typeInto = [&](std::vector<UserScript::Step>& steps, const char* what, std::function<HWND()> dialog,
                              std::function<duilib::CControlUI*()> edit, const char* keys, const wchar_t* text) {
        steps.push_back({what, [dialog] { return dialog() != nullptr; }, {}, nullptr,
                         [=, &focusTarget] {
                             focusTarget = edit();
                             clickIntoEmptied(dialog(), focusTarget);
                         }});
        steps.push_back({what, [=] { return focused(dialog()); }, {}, nullptr, [keys] { xType(keys); }});
        steps.push_back({what, [=] { return typed(text); }, {}, nullptr, [] {}});
    };

    std::vector<UserScript::Step> steps;
    steps.push_back({"the start page", [&] { return mapped(main); }, mainShot, "e2e-01-start.png",
                     [&] { clickOn(main, named(L"ThemeResNewBtn")); }});
    steps.push_back({"the new-theme dialog", [&] { return (newDialog = shown(L"CResPreviewNewDlg")) != nullptr; },
                     {}, nullptr, [] {}});
    const auto newDialogWindow = [&] { return newDialog; };
    typeInto(steps, "the English name", newDialogWindow, [&] { return newThemeEdit(1); }, "ocean", L"ocean");
    typeInto(steps, "the Chinese name", newDialogWindow, [&] { return newThemeEdit(2); }, "ocean blue",
             L"ocean blue");
    steps.push_back({"the filled new-theme dialog", [] { return true; }, mainShot, "e2e-02-new-theme.png",
                     [&] { clickOn(newDialog, managerOf(newDialog).FindControl(L"ResNewDlgOKBtn")); }});
    steps.push_back({"the editing side of the new theme",
                     [&] { return !IsWindow(newDialog) && mainPage() == 1; }, mainShot, "e2e-03-editing-side.png",
                     [&] { clickOn(main, named(L"ThemesBtn")); }});
    steps.push_back({"the theme list", [&] { return mainPage() == 0 && named(L"history_theme_list_horizontalwhole"); },
                     mainShot, "e2e-04-theme-list.png", [&] {
                         auto* cards = static_cast<duilib::CContainerUI*>(named(L"history_theme_list_horizontalwhole"));
                         auto* card = static_cast<duilib::CContainerUI*>(cards->GetItemAt(0));
                         clickOn(main, static_cast<duilib::CContainerUI*>(card->GetItemAt(0))->GetItemAt(0));
                     }});
    steps.push_back({"the theme opened from the list", [&] { return mainPage() == 1 && g_currentTheme != nullptr; },
                     mainShot, "e2e-05-theme-opened.png", [&] { clickOn(main, named(L"ResEditIconBtn")); }});
    steps.push_back({"the icon module",
                     [&] { return static_cast<duilib::CTabLayoutUI*>(named(L"TabLayoutModule"))->GetCurSel() == 2; },
                     mainShot, "e2e-06-module.png", [&] { clickOn(main, named(L"ResOutputBtn")); }});
    steps.push_back({"the export dialog", [&] { return (exportDialog = shown(L"CResEditOutPutDlg")) != nullptr; }, {},
                     nullptr, [] {}});
    const auto exportWindow = [&] { return exportDialog; };
    typeInto(steps, "the export's English name", exportWindow, [&] { return exportEdit(L"ResOutDlgENThemeName", 1); },
             "ocean", L"ocean");
    typeInto(steps, "the developer", exportWindow, [&] { return exportEdit(L"ResOutDlgDeveloper", 1); }, "dev one",
             L"dev one");
    typeInto(steps, "the designer", exportWindow, [&] { return exportEdit(L"ResOutDlgDesigner", 1); }, "des two",
             L"des two");
    typeInto(steps, "the theme's version", exportWindow, [&] { return exportEdit(L"ResOutDlgThemeVersion", 2); },
             "120", L"120");
    steps.push_back({"the filled export dialog", [] { return true; }, mainShot, "e2e-07-export.png",
                     [&] { clickOn(exportDialog, managerOf(exportDialog).FindControl(L"ResOutDlgOKBtn")); }});
    steps.push_back({"the folder chooser", [] { return openGtkDialog() != nullptr; }, {}, nullptr, [&] {
                         gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(openGtkDialog()),
                                                             exportFolder.path().c_str());
                     }});
    steps.push_back({"the export folder in the chooser", [&] {
                         GtkWidget* chooser = openGtkDialog();
                         gchar* current = chooser != nullptr
                                              ? gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(chooser))
                                              : nullptr;
                         std::error_code error;
                         const bool there = current != nullptr && fs::equivalent(current, exportFolder.path(), error);
                         g_free(current);
                         return there;
                     },
                     mainShot, "e2e-08-folder-chooser.png",
                     [] { gtk_dialog_response(GTK_DIALOG(openGtkDialog()), GTK_RESPONSE_ACCEPT); }});
    steps.push_back({"the success box", [&] { return shown(L"ZMessageBoxDlg") != nullptr; }, mainShot,
                     "e2e-09-exported.png", [&] {
                         const HWND box = shown(L"ZMessageBoxDlg");
                         clickOn(box, managerOf(box).FindControl(L"CButtonUI_OK"));
                     }});
    steps.push_back({"the editing side after the export",
                     [&] { return !IsWindow(exportDialog) && shown(L"ZMessageBoxDlg") == nullptr; }, mainShot,
                     "e2e-10-after-export.png", [&] { clickOn(main, named(L"closebtn")); }});
    steps.push_back({"the question before closing", [&] { return shown(L"ZMessageBoxDlg") != nullptr; }, mainShot,
                     "e2e-11-close-question.png", [&] {
                         const HWND box = shown(L"ZMessageBoxDlg");
                         clickOn(box, managerOf(box).FindControl(L"CButtonUI_OK"));
                     }});

    UserScript script(std::move(steps));
    script.rescue = [&] {
        if (GtkWidget* chooser = openGtkDialog()) {
            gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
            return;
        }
        for (const wchar_t* windowClass : {L"ZMessageBoxDlg", L"CResEditOutPutDlg", L"CResPreviewNewDlg"}) {
            if (const HWND dialog = FindWindowW(windowClass, nullptr)) {
                PostMessageW(dialog, WM_CLOSE, 0, 0);
                return;
            }
        }
        if (IsWindow(main))
            DestroyWindow(main);
    };
    deadline->onTimer = [&](UINT_PTR) { script.tick(); };
    ShowWindow(main, SW_SHOW);
    SetTimer(deadline->hwnd(), 1, UserScript::kTickMs, nullptr);
    run.runLoop();
    KillTimer(deadline->hwnd(), 1);
    EXPECT_EQ(script.failure(), "");
    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(IsWindow(main));
    EXPECT_EQ(run.shutDown(), 0);

    // The package holds the typed names.
    ASSERT_TRUE(fs::is_regular_file(exported)) << exported;
    EXPECT_EQ(zth::test::runCommand({"unzip", "-tq", exported}), 0);
    ASSERT_EQ(zth::test::runCommand({"unzip", "-q", "-d", exportFolder.path() + "unpacked", exported,
                                     "description.xml"}),
              0);
    const std::string description = readFile(exportFolder.path() + "unpacked/description.xml");
    for (const char* value : {"<title>ocean<", "<title-cn>ocean blue<", "<author>dev one<", "<designer>des two<", ".120<"})
        EXPECT_NE(description.find(value), std::string::npos) << value << " in " << description;
}

}  // namespace
}  // namespace zth::win::test
