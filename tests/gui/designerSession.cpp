// The program folder of the program's own runs, the user's script of steps and the steps the
// designers' sessions share.
#include "tests/gui/designerSession.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>

#include "app/mainFrameWnd.h"
#include "export/resApkPackPage.h"
#include "lockscreen/shared/unlockPageTabs.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/privateProfile.h"
#include "platform/win/messages.h"
#include "platform/win/timers.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowSystem.h"
#include "support/buildFolders.h"
#include "tests/gui/screenPictures.h"
#include "tests/gui/steadyRect.h"
#include "tests/gui/xInput.h"
#include "ui/dialogBuilderCallbackEx.h"
#include "ui/languageTables.h"
#include "ui/shellState.h"
#include "ui/zFramelessWindow.h"

namespace zth::win::test {

namespace fs = std::filesystem;

// Each test gets its own copy of the skin and icons in a temporary folder, then a window system on
// a real X display. The raw backend pointer is taken before ownership moves into
// StartWindowSystem, because later checks ask the backend for GTK windows. The hidden deadline
// window exists to carry the timer that drives a script, so the ticks don't depend on a window the
// script may close.
void ShellSmokeTest::SetUp() {
    for (const char* part : {"skin", "icons"})
        fs::copy(fs::path(zth::test::ProgramFolder()) / part, fs::path(folder.path()) / part,
                 fs::copy_options::recursive);
    auto owned = GtkBackend::create();
    ASSERT_NE(owned, nullptr) << "no X display";
    backend = owned.get();
    ASSERT_TRUE(StartWindowSystem(std::move(owned)));
    SmokeWindow::registerClass();
    deadline = std::make_unique<SmokeWindow>();
    ASSERT_NE(deadline->create(RECT{0, 0, 40, 40}), nullptr);
    ShowWindow(deadline->hwnd(), SW_HIDE);
}

// The deadline window goes while the window system still runs. What follows undoes process-wide
// state: shell state, page creators, resource path and language.
void ShellSmokeTest::TearDown() {
    deadline.reset();
    StopWindowSystem();
    ResetShellState();
    InstallPageCreators({});
    duilib::CPaintManagerUI::SetResourcePath(L"");
    SetLanguageIndex(0);
    // Reloading the language and key tables while an empty folder stands in as the program folder
    // keeps entries read from this test's folder from reaching the next one. The scoped folder
    // must outlive both loads.
    zth::test::TempDir empty;
    zth::test::ScopedProgramFolder none(empty.path());
    LoadLanguageIni();
    LoadKeyIni();
}

// One timer tick moves the script by at most one step. A step must report ready on a run of
// consecutive ticks before its picture is taken and its action runs. After a failure no further
// step runs, and each later tick calls rescue instead, until the program's loop ends.
void UserScript::tick() {
    if (!_failure.empty()) {
        rescue();
        return;
    }
    if (finished())
        return;
    Step& step = _steps[_next];
    // The count covers the whole step, settling included. With a limit of 100, the 101st tick on
    // the same step fails, even if the step has just become ready.
    if (++_waited > kWaitTicks) {
        _failure = std::string("timed out waiting for: ") + step.what;
        return;
    }
    if (!step.ready()) {
        // A state that flickers starts over. With a settle count of 3, the ticks ready, ready, not
        // ready, ready, ready, ready act on the sixth.
        _settled = 0;
        return;
    }
    if (++_settled < (step.shot.empty() ? kSettleTicks : kShotSettleTicks)) {
        gdk_display_sync(gdk_display_get_default());
        return;
    }
    // The picture comes before the action, so it shows the state the step waited for and not what
    // the action changes.
    if (!step.shot.empty()) {
        GdkPixbuf* shot = screenshotOf(step.shotOf());
        if (shot != nullptr) {
            gdk_pixbuf_save(shot, (outputFolder() + step.shot).c_str(), "png", nullptr, nullptr);
            g_object_unref(shot);
        }
    }
    // The script moves on before it acts. If the action runs a message loop of its own, ticks
    // arriving meanwhile work on the next step instead of repeating this one.
    ++_next;
    _waited = 0;
    _settled = 0;
    step.act();
}

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string, the same as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Adds the default theme folders to the base fixture's copy.
void EndToEndSmokeTest::SetUp() {
    ShellSmokeTest::SetUp();
    for (const char* folderName : {"default5.0", "default8.0", "default9.1"})
        fs::copy(fs::path(zth::test::ProgramFolder()) / folderName, fs::path(folder.path()) / folderName,
                 fs::copy_options::recursive);
    // This has to follow the base SetUp: its recursive copy has no overwrite option and would
    // throw on a config.ini already in place.
    sys::writeProfileString(folder / "skin/ZRThemeDesign/config.ini", "Special_for_init_select_language",
                            "kSpecial_for_init_select_language", "2");
}

void EndToEndSmokeTest::TearDown() {
    // The program's run ends before the base class stops the window system its windows live in.
    run.reset();
    ShellSmokeTest::TearDown();
}

// Must come before playSteps. It fills main and manager, which the steps read when they run;
// manager points into the run's main window and is valid no longer than that window.
void EndToEndSmokeTest::startProgram() {
    run = std::make_unique<ProgramRun>(false);
    ASSERT_TRUE(run->startUp());
    main = run->mainWindow()->GetHWND();
    manager = &run->mainWindow()->paintManager();
}

// Plays the queued steps inside the program's own message loop and leaves the queue moved from.
// The steps must end by closing the main window, since that is checked once the loop returns.
void EndToEndSmokeTest::playSteps() {
    UserScript script(std::move(_steps));
    // Closes one thing per tick, the likely innermost first: a GTK dialog, then a message box,
    // then the dialogs under it, and the main window last. A modal loop has to return before the
    // one that opened it can, so destroying the main window first would pull it from under them.
    script.rescue = [&] {
        if (GtkWidget* chooser = openGtkDialog()) {
            gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
            return;
        }
        for (const wchar_t* windowClass :
             {L"ZMessageBoxDlg", L"CResPendantDlg", L"CResEditOutPutDlg", L"CResPreviewNewDlg"}) {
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
    run->runLoop();
    // The handler refers to the script on this stack frame, so the ticks stop before the function
    // returns.
    KillTimer(deadline->hwnd(), 1);
    EXPECT_EQ(script.failure(), "");
    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(IsWindow(main));
    EXPECT_EQ(run->shutDown(), 0);
}

// Asks GTK whether the window is mapped. A null handle, or one without a GTK window, counts as not
// mapped.
bool EndToEndSmokeTest::mapped(HWND hwnd) const {
    GtkWindow* window = hwnd != nullptr ? backend->gtkWindow(hwnd) : nullptr;
    return window != nullptr && gtk_widget_get_mapped(GTK_WIDGET(window));
}

// Screen rectangle including the window manager's frame. The GTK window must be realised, so
// callers test mapped() first.
GdkRectangle EndToEndSmokeTest::frameOf(HWND hwnd) const {
    GdkRectangle frame{};
    gdk_window_get_frame_extents(gtk_widget_get_window(GTK_WIDGET(backend->gtkWindow(hwnd))), &frame);
    return frame;
}

// Null both when no window of the class exists and when it exists but isn't mapped yet, so a step
// can poll it.
HWND EndToEndSmokeTest::shown(const wchar_t* windowClass) const {
    const HWND hwnd = FindWindowW(windowClass, nullptr);
    return mapped(hwnd) ? hwnd : nullptr;
}

// Stricter than shown(): the desktop must also have the window where the program believes it is.
// Message boxes are clicked through this one, as the click is aimed by the program's coordinates.
HWND EndToEndSmokeTest::inPlace(const wchar_t* windowClass) const {
    const HWND hwnd = shown(windowClass);
    GtkWidget* widget = hwnd != nullptr ? GTK_WIDGET(backend->gtkWindow(hwnd)) : nullptr;
    return widget != nullptr && shownInPlace(hwnd, widget) ? hwnd : nullptr;
}

// The handle must be the main window, or one whose user data holds a CResApkPackPage or a
// ZFramelessWindow. For another kind, or a window already destroyed, there is no manager to
// return, so steps check the window first.
duilib::CPaintManagerUI& EndToEndSmokeTest::managerOf(HWND hwnd) const {
    if (hwnd == main)
        return *manager;
    auto* window = reinterpret_cast<duilib::CWindowWnd*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (auto* page = dynamic_cast<CResApkPackPage*>(window))
        return page->paintManager();
    return dynamic_cast<ZFramelessWindow*>(window)->paintManager();
}

// A control that wasn't found is skipped without a click. The script carries on, and a later step
// waiting for the click's effect is the one that times out.
void EndToEndSmokeTest::clickOn(HWND hwnd, duilib::CControlUI* control) {
    if (control != nullptr)
        xClick(screenOf(hwnd, centre(control->GetPos())));
}

// Empties the edit first, because typeInto later compares the whole text and leftover characters
// would never match. Unlike clickOn, it needs a control that exists.
void EndToEndSmokeTest::clickIntoEmptied(HWND hwnd, duilib::CControlUI* edit) {
    edit->SetText(L"");
    clickOn(hwnd, edit);
}

// Several controls may share a name, on pages of which one is visible. The last visible one wins;
// with none visible the result is whatever FindControl gave, possibly null.
duilib::CControlUI* EndToEndSmokeTest::named(const wchar_t* name) const {
    duilib::CControlUI* control = manager->FindControl(name);
    for (duilib::CControlUI* same : manager->FindControls(name))
        if (same->IsVisible())
            control = same;
    return control;
}

bool EndToEndSmokeTest::showing(const wchar_t* name) const {
    duilib::CControlUI* control = named(name);
    if (control == nullptr || !control->IsVisible())
        return false;
    // A visible control may still have no area. A rectangle from x 10 to x 10 has no width, so it
    // doesn't count as showing and isn't clicked yet.
    const RECT& pos = control->GetPos();
    return pos.right > pos.left && pos.bottom > pos.top;
}

// Gives -1 if the name is missing or isn't a tab layout, so a wait for tab 0 doesn't succeed by
// accident.
int EndToEndSmokeTest::shownTab(const wchar_t* tabLayout) const {
    auto* tabs = dynamic_cast<duilib::CTabLayoutUI*>(named(tabLayout));
    return tabs != nullptr ? tabs->GetCurSel() : -1;
}

// The control is looked up when the action runs, not when the step is queued, as it may not exist
// by then. The name is kept as a pointer and must outlive the script; literals do.
std::function<void()> EndToEndSmokeTest::clickNamed(const wchar_t* name) {
    return [this, name] { clickOn(main, named(name)); };
}

// Queues a step for playSteps; nothing runs here.
void EndToEndSmokeTest::step(const char* what, std::function<bool()> ready, const char* shot,
                             std::function<void()> act) {
    std::string file;
    if (shot != nullptr) {
        // Steps without a picture don't use up a number. In newThemeSteps, queued first, the
        // pictures are -01-start, -02-new-theme and -03-editing-side after the prefix.
        char number[8];
        std::snprintf(number, sizeof number, "-%02d-", ++_shots);
        file = shotPrefix + number + shot + ".png";
    }
    _steps.push_back({what, std::move(ready), [this] { return main; }, file, std::move(act)});
}

// Queues three steps under one description: click the emptied edit, type once it has the focus,
// and wait for the text. The functions are called on each tick, since the dialog doesn't exist yet
// when this is queued. keys and text are kept as pointers.
void EndToEndSmokeTest::typeInto(const char* what, std::function<HWND()> dialog,
                                 std::function<duilib::CControlUI*()> edit, const char* keys, const wchar_t* text) {
    // Once the desktop shows the dialog where the program has it and the pointer rests over the
    // edit: a window just shown may still be on its way to where the desktop puts it, and a click
    // through the desktop's own input goes where the desktop shows it.
    step(
        what,
        [this, dialog, edit] {
            const HWND shown = dialog();
            GtkWidget* widget = shown != nullptr ? GTK_WIDGET(backend->gtkWindow(shown)) : nullptr;
            return widget != nullptr && shownInPlace(shown, widget) &&
                   pointerRestsOn(widget, screenOf(shown, centre(edit()->GetPos())));
        },
        nullptr,
        [this, dialog, edit] {
            // One member is enough for every field, because the third step of one field finishes
            // before the first step of the next begins.
            _focusTarget = edit();
            clickIntoEmptied(dialog(), _focusTarget);
        });
    step(
        what, [this, dialog] { return managerOf(dialog()).GetFocus() == _focusTarget; }, nullptr,
        [keys] { xType(keys); });
    // Key presses arrive through the desktop some time after they are sent. Waiting for the exact
    // text keeps the last ones from landing in the next field.
    step(
        what, [this, text] { return _focusTarget->GetText().str() == text; }, nullptr, [] {});
}

// Queues the way from the start page to the editing side of a new theme, with `then` as the last
// action. The rest of the scenario continues from whatever `then` clicks.
void EndToEndSmokeTest::newThemeSteps(std::function<void()> then, int version) {
    // The edit of a field row of the new-theme dialog: 1 English, 2 Chinese.
    const auto newThemeEdit = [this](int row) {
        auto* root = static_cast<duilib::CContainerUI*>(managerOf(_newDialog).GetRoot());
        return static_cast<duilib::CContainerUI*>(root->GetItemAt(row))->GetItemAt(1);
    };
    const auto dialog = [this] { return _newDialog; };
    // Once the window manager has had its last word on the window (mutter maximises it a while
    // after it maps it): a click through the desktop's own input goes where it shows the window.
    auto steady = std::make_shared<Steady>();
    step(
        "the start page", [this, steady] { return mapped(main) && (*steady)(frameOf(main)); }, "start",
        clickNamed(L"ThemeResNewBtn"));
    // The condition also stores the handle, which the later steps read through _newDialog. It has
    // no action of its own.
    step(
        "the new-theme dialog", [this] { return (_newDialog = shown(L"CResPreviewNewDlg")) != nullptr; }, nullptr,
        [] {});
    typeInto(
        "the English name", dialog, [=] { return newThemeEdit(1); }, "ocean", L"ocean");
    typeInto(
        "the Chinese name", dialog, [=] { return newThemeEdit(2); }, "ocean blue", L"ocean blue");
    // Version 9.1 gets no click and relies on the dialog's own starting choice; the last step
    // compares the created theme's version either way.
    if (version != kVersionVexo91) {
        const wchar_t* option = version == kVersionVexo80 ? L"VEXO8Btn" : L"VEXO5Btn";
        step(
            "the version", [] { return true; }, nullptr,
            [this, option] { clickOn(_newDialog, managerOf(_newDialog).FindControl(option)); });
        step(
            "the version chosen",
            [this, option] {
                auto* chosen = dynamic_cast<duilib::COptionUI*>(managerOf(_newDialog).FindControl(option));
                return chosen != nullptr && chosen->IsSelected();
            },
            nullptr, [] {});
    }
    step(
        "the filled new-theme dialog", [] { return true; }, "new-theme",
        [this] { clickOn(_newDialog, managerOf(_newDialog).FindControl(L"ResNewDlgOKBtn")); });
    // Waits for the dialog to be gone as well as for the tab. The null test on the theme must
    // precede the version test, as there may be no theme yet on early ticks.
    step(
        "the editing side of the new theme",
        [this, version] {
            return !IsWindow(_newDialog) && shownTab(L"MainFrameTab") == 1 && g_currentTheme != nullptr &&
                   g_currentTheme->getVersion() == version;
        },
        "editing-side", std::move(then));
}

// Expects the editing side to be open with the lock-screen module at tab 0. Each step also waits
// for the control it will click to have an area, since a tab can be selected before its page is
// laid out.
void EndToEndSmokeTest::amazingStyleSteps(std::function<void()> then) {
    step(
        "the lock-screen module",
        [this] { return shownTab(L"TabLayoutModule") == 0 && showing(L"ResEditUnlockChangeBtn"); }, "lock-screen",
        clickNamed(L"ResEditUnlockChangeBtn"));
    step(
        "the amazing tab",
        [this] {
            return shownTab(L"ResEditUnlockModule") == UnlockPageTabs::kAmazingTab &&
                   showing(L"UserItSelfUnlockChangeCheck");
        },
        nullptr, clickNamed(L"UserItSelfUnlockChangeCheck"));
    step(
        "the amazing style on",
        [this] {
            auto* style = dynamic_cast<duilib::COptionUI*>(named(L"UserItSelfUnlockChangeCheck"));
            return style != nullptr && style->IsSelected() && showing(L"ResEditUnlockChangePendantPic_AddBTN");
        },
        "amazing", std::move(then));
}

// The action before these steps must have opened the export dialog, as the first step merely waits
// for it.
void EndToEndSmokeTest::exportAndCloseSteps(const std::string& folder) {
    // The edit of the export dialog's row of the named label.
    const auto exportEdit = [this](const wchar_t* label, int index) {
        // Reaches the edit through the label's parent row. The edit is item 1 in the name,
        // developer and designer rows and item 2 in the version row.
        duilib::CControlUI* name = managerOf(_exportDialog).FindControl(label);
        return static_cast<duilib::CContainerUI*>(name->GetParent())->GetItemAt(index);
    };
    const auto dialog = [this] { return _exportDialog; };
    step(
        "the export dialog", [this] { return (_exportDialog = shown(L"CResEditOutPutDlg")) != nullptr; }, nullptr,
        [] {});
    typeInto(
        "the export's English name", dialog, [=] { return exportEdit(L"ResOutDlgENThemeName", 1); }, "ocean", L"ocean");
    typeInto(
        "the developer", dialog, [=] { return exportEdit(L"ResOutDlgDeveloper", 1); }, "dev one", L"dev one");
    typeInto(
        "the designer", dialog, [=] { return exportEdit(L"ResOutDlgDesigner", 1); }, "des two", L"des two");
    typeInto(
        "the theme's version", dialog, [=] { return exportEdit(L"ResOutDlgThemeVersion", 2); }, "120", L"120");
    step(
        "the filled export dialog", [] { return true; }, "export",
        [this] { clickOn(_exportDialog, managerOf(_exportDialog).FindControl(L"ResOutDlgOKBtn")); });
    // The chooser opens in a real folder, never on the list of recent files; once its file list
    // has read the folder, the export folder's path is typed into its location field (Ctrl+L).
    step(
        "the folder chooser in a folder",
        [] {
            GtkWidget* chooser = openGtkDialog();
            std::error_code error;
            // The null test guards the calls after it, and the error_code form answers false
            // instead of throwing for a folder that can't be examined.
            return chooser != nullptr && fileListHasModel(chooser) && fs::is_directory(chooserFolder(chooser), error);
        },
        "folder-chooser",
        [] {
            // The keys go to the window under the pointer.
            GdkRectangle frame;
            gdk_window_get_frame_extents(gtk_widget_get_window(openGtkDialog()), &frame);
            expectInsideWorkArea(gtk_widget_get_window(openGtkDialog()), "the folder chooser");
            xMoveTo({frame.x + frame.width / 2, frame.y + frame.height / 2});
        });
    step(
        "the chooser under the pointer", [] { return openGtkDialog() != nullptr; }, nullptr,
        [] { xKey(XK_l, false, true); });
    // Drops trailing slashes: "/tmp/out/" has its last other character at index 7, so 8 characters
    // remain, "/tmp/out". The later prefix test then holds whether or not the completion adds a
    // slash.
    const std::string typed = folder.substr(0, folder.find_last_not_of('/') + 1);
    step(
        "the location field", [] { return focusedEntry() != nullptr; }, nullptr, [typed] { xType(typed); });
    // Enter once the field's completion has read the folder the path lies in (GTK turns the
    // inline completion on then, and adds the '/' of a folder it can tell), shows no list of
    // choices that would take the Enter, and no longer fades in over the path bar.
    step(
        "the typed folder",
        [typed] {
            GtkEntry* entry = focusedEntry();
            if (entry == nullptr || !std::string_view(gtk_entry_get_text(entry)).starts_with(typed) ||
                completionListShown())
                return false;
            GtkEntryCompletion* completion = gtk_entry_get_completion(entry);
            GtkWidget* stack = gtk_widget_get_ancestor(GTK_WIDGET(entry), GTK_TYPE_STACK);
            return completion != nullptr && gtk_entry_completion_get_inline_completion(completion) &&
                   (stack == nullptr || !gtk_stack_get_transition_running(GTK_STACK(stack)));
        },
        "folder-typed", [] { xKey(XK_Return); });
    step(
        "the success box", [this] { return inPlace(L"ZMessageBoxDlg") != nullptr; }, "exported",
        [this] {
            const HWND box = inPlace(L"ZMessageBoxDlg");
            clickOn(box, managerOf(box).FindControl(L"CButtonUI_OK"));
        });
    // The success box must be gone before the close button is clicked. The closing question has
    // the same window class, and closeSteps would otherwise take the old box for it.
    step(
        "the editing side after the export",
        [this] { return !IsWindow(_exportDialog) && shown(L"ZMessageBoxDlg") == nullptr; }, "after-export",
        clickNamed(L"closebtn"));
    closeSteps();
}

// Answers the closing question with OK. It doesn't ask to close by itself, so the step queued
// before it must do that.
void EndToEndSmokeTest::closeSteps() {
    step(
        "the question before closing", [this] { return inPlace(L"ZMessageBoxDlg") != nullptr; },
        "close-question",
        [this] {
            const HWND box = inPlace(L"ZMessageBoxDlg");
            clickOn(box, managerOf(box).FindControl(L"CButtonUI_OK"));
        });
}

}  // namespace zth::win::test
