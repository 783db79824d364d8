// The window layer on a real X display: a window clicked, typed into and dragged with real X
// events, the layer's loop running timers, workers' posts, modal loops and GTK's own dialogs,
// and a screenshot of the window compared with the headless rendering of the same window.
// The same for a window of the control library built from an XML layout. scripts/gui-smoke.sh
// runs it under a virtual display server.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/duilib/editUI.h"
#include "platform/sys/utf.h"
#include "platform/win/defWindowProc.h"
#include "platform/win/dialogs.h"
#include "platform/win/focusCapture.h"
#include "platform/win/gdi.h"
#include "platform/win/gtkBackend.h"
#include "platform/win/gtkScreen.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/messages.h"
#include "platform/win/modalLoop.h"
#include "platform/win/screen.h"
#include "platform/win/standardControls.h"
#include "platform/win/timers.h"
#include "platform/win/toolTip.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowSystem.h"
#include "tests/gui/gtkDialog.h"
#include "tests/gui/screenPictures.h"
#include "tests/gui/smokeWindow.h"
#include "tests/gui/xInput.h"
#include "tests/gui/xmlSmokeWindow.h"
#include "tests/support/scopedEnv.h"
#include "tests/support/tempDir.h"

namespace zth::win::test {
namespace {

constexpr RECT kWindowRect = {100, 80, 380, 260};

class GuiSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = GtkBackend::create();
        ASSERT_NE(owned, nullptr) << "no X display";
        backend = owned.get();
        ASSERT_TRUE(StartWindowSystem(std::move(owned)));
        SmokeWindow::registerClass();
    }

    void TearDown() override {
        if (drawHook != 0)
            g_signal_remove_emission_hook(g_signal_lookup("draw", GTK_TYPE_WIDGET), drawHook);
        window.reset();
        StopWindowSystem();
    }

    // Shows the smoke window and waits until the desktop has mapped and drawn it where it was
    // asked for: a window manager may frame it at the screen's corner before it places it.
    void showWindow() {
        window = std::make_unique<SmokeWindow>();
        ASSERT_NE(window->create(kWindowRect), nullptr);
        GtkWidget* widget = GTK_WIDGET(backend->gtkWindow(window->hwnd()));
        ASSERT_NE(widget, nullptr);
        drawn.widget = widget;
        const guint signal = g_signal_lookup("draw", GTK_TYPE_WIDGET);
        drawHook = g_signal_add_emission_hook(signal, 0, countDraw, &drawn, nullptr);
        ASSERT_TRUE(window->pumpUntil(
            [&] { return shownInPlace(window->hwnd(), widget) && drawn.draws > 0 && windowRect(window->hwnd()) == kWindowRect; }));
    }

    // Waits until the desktop shows the window's latest pixels.
    void waitForDrawn() {
        UpdateWindow(window->hwnd());
        const int before = drawn.draws;
        gtk_widget_queue_draw(GTK_WIDGET(backend->gtkWindow(window->hwnd())));
        ASSERT_TRUE(window->pumpUntil([&] { return drawn.draws > before; }));
        gdk_display_sync(gdk_display_get_default());
    }

    // Clicks into the edit and types "zth" with real key events.
    void typeIntoTheEdit() {
        xClick(screenOf(window->edit(), {5, 5}));
        xType("zth");
        ASSERT_TRUE(window->pumpUntil([&] { return GetWindowTextString(window->edit()) == L"zth"; }));
    }

    // Saves the screenshot of the window as `shotName`, then renders the same window on the
    // headless backend as `renderedName` (the desktop's window system ends) and compares the two.
    void expectLikeTheHeadlessRendering(const std::string& shotName, const std::string& renderedName) {
        const std::string folder = outputFolder();
        GdkPixbuf* shot = screenshotOf(window->hwnd());
        ASSERT_NE(shot, nullptr);
        ASSERT_TRUE(gdk_pixbuf_save(shot, (folder + shotName).c_str(), "png", nullptr, nullptr));

        window.reset();
        HeadlessBackend* headless = StartHeadlessAtDesktopScale();
        ASSERT_NE(headless, nullptr);
        SmokeWindow::registerClass();
        window = std::make_unique<SmokeWindow>();
        window->create(kWindowRect);
        SetWindowTextW(window->edit(), L"zth");
        // Clicked into on the desktop, the edit shows its focus there.
        SetFocus(window->edit());
        ASSERT_TRUE(headless->saveWindowPng(window->hwnd(), folder + renderedName));

        GdkPixbuf* rendered = gdk_pixbuf_new_from_file((folder + renderedName).c_str(), nullptr);
        ASSERT_NE(rendered, nullptr);
        expectAlike(shot, rendered);
        g_object_unref(shot);
        g_object_unref(rendered);
    }

    GtkBackend* backend = nullptr;
    std::unique_ptr<SmokeWindow> window;
    DrawCounter drawn;
    gulong drawHook = 0;
};

// On a display scaled by GDK_SCALE the program measures the screen in logical pixels and reads
// the scale from the resolution.
TEST_F(GuiSmokeTest, TheScreenIsMeasuredInLogicalPixelsAtTheDisplaysScale) {
    const char* asked = std::getenv("GDK_SCALE");
    const int scale = asked != nullptr && std::atoi(asked) > 1 ? std::atoi(asked) : 1;
    EXPECT_EQ(GetDisplayScale(), scale);
    const SIZE screen = xScreenSize();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN) * scale, screen.cx);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN) * scale, screen.cy);
    EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSX), 96 * scale);
}

// The screen is read once per event of the display server, not on every question: a panel
// that appears while the program runs still shrinks the full-screen area the program measures.
TEST_F(GuiSmokeTest, APanelThatAppearsShrinksTheFullScreenAreaAtOnce) {
    if (!GtkManagerMaximises())
        GTEST_SKIP() << "no window manager keeps room for panels on a bare display";
    showWindow();
    const int before = GetSystemMetrics(SM_CYFULLSCREEN);
    // A panel of another program along the bottom of the screen, keeping its height free.
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    const SIZE screen = xScreenSize();
    const long height = 60L * GetDisplayScale();
    const ::Window panel =
        XCreateSimpleWindow(other, DefaultRootWindow(other), 0, static_cast<int>(screen.cy - height),
                            static_cast<unsigned>(screen.cx), static_cast<unsigned>(height), 0, 0, 0);
    const Atom dock = XInternAtom(other, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(other, panel, XInternAtom(other, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    const long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, screen.cx - 1};
    XChangeProperty(other, panel, XInternAtom(other, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 12);
    XChangeProperty(other, panel, XInternAtom(other, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 4);
    XMapWindow(other, panel);
    XSync(other, False);
    const bool shrunk = window->pumpUntil([&] { return GtkScreenMetrics().fullScreenClient.cy < before; });
    if (shrunk) {
        EXPECT_TRUE(window->pumpUntil([&] {
            return GetSystemMetrics(SM_CYFULLSCREEN) == GtkScreenMetrics().fullScreenClient.cy;
        })) << GetSystemMetrics(SM_CYFULLSCREEN)
            << " against " << GtkScreenMetrics().fullScreenClient.cy;
    }
    XDestroyWindow(other, panel);
    XCloseDisplay(other);
    // The screen as it was for the tests that follow.
    if (!shrunk)
        GTEST_SKIP() << "the desktop keeps no room for a panel";
    EXPECT_TRUE(window->pumpUntil([&] { return GetSystemMetrics(SM_CYFULLSCREEN) == before; }));
}

TEST_F(GuiSmokeTest, ARealClickReachesTheWindowAtItsClientPoint) {
    showWindow();
    const POINT click = centre(SmokeWindow::kButton);
    window->clear();
    xClick(screenOf(window->hwnd(), click));
    ASSERT_TRUE(window->pumpUntil([&] { return !window->messages(WM_LBUTTONUP).empty(); }));
    const auto downs = window->messages(WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(GET_X_LPARAM(downs[0].lParam), click.x);
    EXPECT_EQ(GET_Y_LPARAM(downs[0].lParam), click.y);
    EXPECT_EQ(downs[0].wParam & MK_LBUTTON, MK_LBUTTON);

    // A second click at once is a double click for a class that asks for them.
    window->clear();
    xClick(screenOf(window->hwnd(), click));
    xClick(screenOf(window->hwnd(), click));
    ASSERT_TRUE(window->pumpUntil([&] { return window->messages(WM_LBUTTONUP).size() == 2; }));
    EXPECT_EQ(window->messages(WM_LBUTTONDOWN).size(), 1u);
    EXPECT_EQ(window->messages(WM_LBUTTONDBLCLK).size(), 1u);

    window->clear();
    xButton(4, true);
    xButton(4, false);
    ASSERT_TRUE(window->pumpUntil([&] { return !window->messages(WM_MOUSEWHEEL).empty(); }));
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(window->messages(WM_MOUSEWHEEL)[0].wParam), WHEEL_DELTA);
}

// A layered window transparent to input (a dialog's shadow) lying over the window: a real click
// goes through it to the window beneath.
TEST_F(GuiSmokeTest, ARealClickGoesThroughAWindowTransparentToInput) {
    showWindow();
    WNDCLASSEXW overlayClass;
    overlayClass.lpfnWndProc = &DefWindowProcW;
    overlayClass.lpszClassName = L"ZthClickThroughOverlay";
    RegisterClassExW(&overlayClass);
    const HWND overlay = CreateWindowExW(WS_EX_LAYERED | WS_EX_TRANSPARENT, overlayClass.lpszClassName, nullptr,
                                         WS_POPUP | WS_VISIBLE, kWindowRect.left - 5, kWindowRect.top - 5,
                                         kWindowRect.right - kWindowRect.left + 10,
                                         kWindowRect.bottom - kWindowRect.top + 10, window->hwnd(), nullptr, nullptr,
                                         nullptr);
    ASSERT_NE(overlay, nullptr);
    GtkWidget* widget = GTK_WIDGET(backend->gtkWindow(overlay));
    ASSERT_TRUE(window->pumpUntil([&] { return gtk_widget_get_mapped(widget); }));
    EXPECT_FALSE(gtk_window_get_accept_focus(GTK_WINDOW(widget)));

    const POINT click = centre(SmokeWindow::kButton);
    window->clear();
    xClick(screenOf(window->hwnd(), click));
    ASSERT_TRUE(window->pumpUntil([&] { return !window->messages(WM_LBUTTONUP).empty(); }));
    const auto downs = window->messages(WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(GET_X_LPARAM(downs[0].lParam), click.x);
    EXPECT_EQ(GET_Y_LPARAM(downs[0].lParam), click.y);
    DestroyWindow(overlay);
}

// Transparent to input without being layered, a window over another takes the click itself, as
// WindowFromPoint finds it.
TEST_F(GuiSmokeTest, ARealClickStopsAtAWindowThatIsOnlyTransparent) {
    showWindow();
    static int overlayClicks = 0;
    overlayClicks = 0;
    WNDCLASSEXW overlayClass;
    overlayClass.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_LBUTTONUP)
            ++overlayClicks;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    };
    overlayClass.lpszClassName = L"ZthTransparentOnlyOverlay";
    RegisterClassExW(&overlayClass);
    const HWND overlay = CreateWindowExW(WS_EX_TRANSPARENT, overlayClass.lpszClassName, nullptr, WS_POPUP | WS_VISIBLE,
                                         kWindowRect.left - 5, kWindowRect.top - 5,
                                         kWindowRect.right - kWindowRect.left + 10,
                                         kWindowRect.bottom - kWindowRect.top + 10, window->hwnd(), nullptr, nullptr,
                                         nullptr);
    ASSERT_NE(overlay, nullptr);
    GtkWidget* widget = GTK_WIDGET(backend->gtkWindow(overlay));
    const RECT asked = {kWindowRect.left - 5, kWindowRect.top - 5, kWindowRect.right + 5, kWindowRect.bottom + 5};
    ASSERT_TRUE(window->pumpUntil([&] { return shownInPlace(overlay, widget) && windowRect(overlay) == asked; }));
    EXPECT_TRUE(gtk_window_get_accept_focus(GTK_WINDOW(widget)));

    window->clear();
    xClick(screenOf(window->hwnd(), centre(SmokeWindow::kButton)));
    ASSERT_TRUE(window->pumpUntil([&] { return overlayClicks > 0; }));
    EXPECT_TRUE(window->messages(WM_LBUTTONDOWN).empty());
    DestroyWindow(overlay);
}

TEST_F(GuiSmokeTest, TypedTextReachesTheFocusedEditThroughTheInputMethod) {
    showWindow();
    xClick(screenOf(window->edit(), {5, 5}));
    ASSERT_TRUE(window->pumpUntil([&] { return GetFocus() == window->edit(); }));
    window->clear();
    xType("ab1");
    ASSERT_TRUE(window->pumpUntil([&] { return GetWindowTextString(window->edit()) == L"ab1"; }))
        << "text: " << sys::wideToUtf8(GetWindowTextString(window->edit()));
    xKey(XK_BackSpace);
    ASSERT_TRUE(window->pumpUntil([&] { return GetWindowTextString(window->edit()) == L"ab"; }));

    // A character composed in the input method by its code (Ctrl+Shift+U, hex digits, space).
    xKey(XK_u, true, true);
    xType("4e2d ");
    ASSERT_TRUE(window->pumpUntil([&] { return GetWindowTextString(window->edit()) == L"ab中"; }))
        << "text: " << sys::wideToUtf8(GetWindowTextString(window->edit()));

    int changes = 0;
    for (const SmokeMessage& m : window->messages(WM_COMMAND))
        if (LOWORD(m.wParam) == SmokeWindow::kEditId && HIWORD(m.wParam) == EN_CHANGE)
            ++changes;
    EXPECT_EQ(changes, 5);
}

TEST_F(GuiSmokeTest, DraggingTheCaptionMovesTheWindow) {
    showWindow();
    RECT before;
    GetWindowRect(window->hwnd(), &before);
    const POINT start = screenOf(window->hwnd(), {150, 10});
    window->clear();
    xMoveTo(start);
    xButton(1, true);
    ASSERT_TRUE(window->pumpUntil([&] { return !window->messages(WM_ENTERSIZEMOVE).empty(); }));
    // The desktop's move begins once the pointer has gone past the drag threshold (GDK's own move,
    // on a display without a window manager, takes the pointer then); it follows from there.
    GdkDisplay* display = gdk_display_get_default();
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    EXPECT_FALSE(gdk_display_device_is_grabbed(display, pointer));
    for (int step = 1; step <= 4; ++step) {
        xMoveTo({start.x + 10 * step, start.y + 5 * step});
        xSync();
        if (step == 1)
            ASSERT_TRUE(window->pumpUntil([&] { return gdk_display_device_is_grabbed(display, pointer); }));
    }
    xButton(1, false);
    xMoveTo({start.x + 41, start.y + 20});
    ASSERT_TRUE(window->pumpUntil([&] { return !window->messages(WM_EXITSIZEMOVE).empty(); }));
    RECT after;
    GetWindowRect(window->hwnd(), &after);
    EXPECT_EQ(after.left - before.left, 40);
    EXPECT_EQ(after.top - before.top, 20);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_FALSE(window->messages(WM_MOVE).empty());
    EXPECT_TRUE(window->messages(WM_LBUTTONDOWN).empty());
}

TEST_F(GuiSmokeTest, TimersWorkersAndNestedModalLoopsRunOnTheDesktopLoop) {
    showWindow();
    window->clear();
    SetTimer(window->hwnd(), 7, 20, nullptr);
    std::thread worker([hwnd = window->hwnd()] { PostMessageW(hwnd, WM_USER + 1, 11, 0); });
    EXPECT_TRUE(window->pumpUntil([&] {
        bool timer = false;
        for (const SmokeMessage& m : window->messages(WM_TIMER))
            timer = timer || m.wParam == 7;
        return timer && !window->messages(WM_USER + 1).empty();
    }));
    worker.join();
    KillTimer(window->hwnd(), 7);

    // A dialog's modal loop ends from a worker's post; inside it, a second one does the same.
    SmokeWindow outer;
    SmokeWindow inner;
    outer.create({150, 120, 300, 220}, window->hwnd());
    inner.create({170, 140, 280, 200}, outer.hwnd());
    std::vector<INT_PTR> codes;
    std::thread outerWorker([&] {
        RunOnUiThread([&] {
            std::thread innerWorker([&] { PostMessageW(inner.hwnd(), WM_CLOSE, 5, 0); });
            codes.push_back(RunModalLoop(inner.hwnd()));
            innerWorker.join();
            EXPECT_FALSE(IsWindowEnabled(window->hwnd()));
            EndModalLoop(outer.hwnd(), 9);
        });
    });
    codes.push_back(RunModalLoop(outer.hwnd()));
    outerWorker.join();
    EXPECT_EQ(codes, (std::vector<INT_PTR>{5, 9}));
    EXPECT_TRUE(IsWindowEnabled(window->hwnd()));
}

TEST_F(GuiSmokeTest, TheQueueKeepsRunningWhileAGtkMessageBoxIsUp) {
    showWindow();
    window->clear();
    const HWND hwnd = window->hwnd();
    // The box runs GTK's own loop; the layer's timer and a worker's post still arrive, and the
    // third tick answers the box.
    int ticks = 0;
    bool ownerDisabled = false;
    window->onTimer = [&](UINT_PTR id) {
        if (id != 8 || ++ticks != 3)
            return;
        ownerDisabled = !IsWindowEnabled(hwnd);
        if (GtkWidget* dialog = openGtkDialog())
            gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_YES);
    };
    SetTimer(hwnd, 8, 30, nullptr);
    std::thread worker([hwnd] { PostMessageW(hwnd, WM_USER + 2, 0, 0); });
    const int result = MessageBoxW(hwnd, L"替换这个文件吗？", L"zthTool", MB_YESNO);
    worker.join();
    KillTimer(hwnd, 8);
    EXPECT_EQ(result, IDYES);
    EXPECT_GE(ticks, 3);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_EQ(window->messages(WM_USER + 2).size(), 1u);
    EXPECT_TRUE(IsWindowEnabled(hwnd));
}

TEST_F(GuiSmokeTest, TheDesktopsFileChooserReturnsTheChosenFilesInOneFolder) {
    showWindow();
    zth::test::TempDir dir;
    dir.write("pics/a.png", "a");
    dir.write("pics/b.PNG", "b");
    dir.write("pics/c.txt", "c");
    const HWND hwnd = window->hwnd();
    // The chooser runs GTK's own loop; the layer's timer chooses the files and accepts, or
    // cancels after a few seconds.
    std::vector<std::string> filterNames;
    int ticks = 0;
    GdkRectangle chooserFrame{};
    GdkRectangle workArea{};
    window->onTimer = [&](UINT_PTR id) {
        GtkWidget* dialog = openGtkDialog();
        if (id != 8 || dialog == nullptr || !GTK_IS_FILE_CHOOSER(dialog))
            return;
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
        if (++ticks > 200) {
            gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
            return;
        }
        if (filterNames.empty()) {
            GSList* filters = gtk_file_chooser_list_filters(chooser);
            for (GSList* item = filters; item != nullptr; item = item->next)
                filterNames.emplace_back(gtk_file_filter_get_name(GTK_FILE_FILTER(item->data)));
            g_slist_free(filters);
        }
        // The chooser loads the folder in the background: choose every file it shows (those the
        // first filter lets through, whatever the case of their extension) until both are there.
        GSList* names = gtk_file_chooser_get_filenames(chooser);
        const guint count = g_slist_length(names);
        g_slist_free_full(names, g_free);
        if (count == 2) {
            // Where the chooser lies once it shows the files: inside the screen's work area.
            GdkWindow* shown = gtk_widget_get_window(dialog);
            gdk_window_get_frame_extents(shown, &chooserFrame);
            gdk_monitor_get_workarea(gdk_display_get_monitor_at_window(gdk_window_get_display(shown), shown),
                                     &workArea);
            gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
            return;
        }
        // Only once the file list has its model: before the folder has loaded there is nothing to
        // choose in, and GTK says so with a critical.
        if (fileListHasModel(dialog))
            gtk_file_chooser_select_all(chooser);
    };
    SetTimer(hwnd, 8, 30, nullptr);
    OpenFileRequest request;
    request.owner = hwnd;
    request.title = L"打开";
    request.multiSelect = true;
    request.initialFolder = sys::utf8ToWide(dir / "pics");
    static constexpr wchar_t kFilters[] = L"png文件(*.png)\0*.png\0所有文件(*.*)\0*.*\0";
    request.filters = FileFiltersFromText(std::wstring_view(kFilters, std::size(kFilters) - 1));
    const std::optional<OpenFileResult> result = ShowOpenFileDialog(request);
    KillTimer(hwnd, 8);
    EXPECT_EQ(filterNames, (std::vector<std::string>{"png文件(*.png)", "所有文件(*.*)"}));
    // GTK's own size for its chooser is taller than a 768-high screen.
    EXPECT_GT(chooserFrame.width, 0);
    EXPECT_TRUE(chooserFrame.x >= workArea.x && chooserFrame.y >= workArea.y &&
                chooserFrame.x + chooserFrame.width <= workArea.x + workArea.width &&
                chooserFrame.y + chooserFrame.height <= workArea.y + workArea.height)
        << "chooser " << chooserFrame.x << "," << chooserFrame.y << " " << chooserFrame.width << "x"
        << chooserFrame.height << " in the work area " << workArea.width << "x" << workArea.height;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->folder, sys::utf8ToWide(dir / "pics/"));
    std::vector<std::wstring> names = result->names;
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"a.png", L"b.PNG"}));
}

// A chooser asked for no folder starts in a real one (the user's home at first), never on the
// list of recent files. A tooltip shown over the owner is hidden while the chooser runs and no
// hover that comes due brings one back, so that no window of the program lies over the chooser.
TEST_F(GuiSmokeTest, AChooserStartsAtHomeWithNoTooltipOverIt) {
    showWindow();
    zth::test::TempDir dir;
    const std::string picture = dir.write("typed/sun.png", "x");
    std::filesystem::create_directories(dir / "home");
    const zth::test::ScopedEnv home("HOME", (dir / "home").c_str());
    const HWND hwnd = window->hwnd();
    const HWND tip = CreateWindowExW(TOOLTIP_EX_STYLE, TOOLTIPS_CLASS, L"", TOOLTIP_STYLE, 0, 0, 0, 0, hwnd, nullptr,
                                     nullptr, nullptr);
    ASSERT_NE(tip, nullptr);
    SetWindowTextW(tip, L"a cell's tooltip");
    SetWindowPos(tip, HWND_TOPMOST, kWindowRect.left + 40, kWindowRect.top + 40, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // The pointer rests on the window, which asks for a hover that comes due while the chooser runs.
    xMoveTo(screenOf(hwnd, {60, 140}));
    ASSERT_TRUE(window->pumpUntil([&] { return !window->messages(WM_MOUSEMOVE).empty(); }));
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_HOVER;
    track.hwndTrack = hwnd;
    ASSERT_TRUE(TrackMouseEvent(&track));
    window->clear();

    std::string startedIn;
    bool tipOverChooser = false;
    std::size_t hoversMeanwhile = 0;
    int step = 0;
    int ticks = 0;
    window->onTimer = [&](UINT_PTR id) {
        GtkWidget* dialog = openGtkDialog();
        if (id != 8 || dialog == nullptr || !GTK_IS_FILE_CHOOSER(dialog))
            return;
        tipOverChooser = tipOverChooser || IsWindowVisible(tip);
        hoversMeanwhile = window->messages(WM_MOUSEHOVER).size();
        if (++ticks > 400) {
            gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
            return;
        }
        // Once the chooser has read its folder: where it started, then the picture chosen in it.
        if (!fileListHasModel(dialog))
            return;
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
        if (step++ == 0) {
            if (gchar* folder = gtk_file_chooser_get_current_folder(chooser)) {
                startedIn = folder;
                g_free(folder);
            }
        }
        gchar* chosen = gtk_file_chooser_get_filename(chooser);
        const bool there = chosen != nullptr && picture == chosen;
        g_free(chosen);
        if (there)
            gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
        else
            gtk_file_chooser_select_filename(chooser, picture.c_str());
    };
    SetTimer(hwnd, 8, 30, nullptr);
    OpenFileRequest request;
    request.owner = hwnd;
    request.purpose = "pictures at home";
    static constexpr wchar_t kFilters[] = L"png文件(*.png)\0*.png\0";
    request.filters = FileFiltersFromText(std::wstring_view(kFilters, std::size(kFilters) - 1));
    const std::optional<OpenFileResult> result = ShowOpenFileDialog(request);
    KillTimer(hwnd, 8);
    EXPECT_EQ(startedIn, dir / "home");
    EXPECT_FALSE(tipOverChooser);
    EXPECT_EQ(hoversMeanwhile, 0u);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->paths(), std::vector<std::wstring>{sys::utf8ToWide(picture)});
    DestroyWindow(tip);
}

TEST_F(GuiSmokeTest, TheScreenShowsWhatTheHeadlessBackendRenders) {
    showWindow();
    typeIntoTheEdit();
    waitForDrawn();
    expectLikeTheHeadlessRendering("gtk.png", "headless.png");
}

// On the desktop the window keeps no copy of its pixels: the edit's text is painted in parts, and
// what a window lying over it uncovers is painted anew when the desktop asks for it; together
// they show the whole window as the headless backend renders it.
TEST_F(GuiSmokeTest, PartsPaintedAndAnAreaUncoveredShowWhatTheHeadlessBackendRenders) {
    showWindow();
    typeIntoTheEdit();
    int before = drawn.draws;
    ASSERT_TRUE(window->pumpUntil([&] { return drawn.draws > before; }));
    GtkWidget* cover = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_window_move(GTK_WINDOW(cover), kWindowRect.left + 10, kWindowRect.top + 40);
    gtk_window_resize(GTK_WINDOW(cover), 150, 100);
    gtk_widget_show(cover);
    ASSERT_TRUE(window->pumpUntil([&] { return gtk_widget_get_mapped(cover); }));
    gdk_display_sync(gdk_display_get_default());
    before = drawn.draws;
    gtk_widget_destroy(cover);
    ASSERT_TRUE(window->pumpUntil([&] { return drawn.draws > before; }));
    gdk_display_sync(gdk_display_get_default());
    expectLikeTheHeadlessRendering("gtk-uncovered.png", "headless-uncovered.png");
}

// Parts painted within a part that waits for the desktop's draw (the whole window painted, then
// the edit's text twice) are drawn onto it in place, the newest pixels last.
TEST_F(GuiSmokeTest, PartsPaintedWithinAWaitingPartShowTheirNewestPixels) {
    showWindow();
    typeIntoTheEdit();
    waitForDrawn();
    SetWindowTextW(window->edit(), L"z");
    InvalidateRect(window->hwnd(), nullptr, true);
    UpdateWindow(window->hwnd());
    SetWindowTextW(window->edit(), L"zt");
    UpdateWindow(window->hwnd());
    SetWindowTextW(window->edit(), L"zth");
    UpdateWindow(window->hwnd());
    const int before = drawn.draws;
    ASSERT_TRUE(window->pumpUntil([&] { return drawn.draws > before; }));
    gdk_display_sync(gdk_display_get_default());
    expectLikeTheHeadlessRendering("gtk-within.png", "headless-within.png");
}

// The control library's window built from its XML layout, on the desktop.
class XmlWindowSmokeTest : public GuiSmokeTest {
protected:
    void TearDown() override {
        xmlWindow.reset();
        GuiSmokeTest::TearDown();
    }

    // Writes the layout, builds the window from it and, on GTK, waits until the desktop has
    // mapped and drawn it.
    void showXmlWindow() {
        skin.write("smoke.xml", XmlSmokeWindow::kLayout);
        xmlWindow = std::make_unique<XmlSmokeWindow>(sys::utf8ToWide(skin.path()));
        ASSERT_NE(xmlWindow->create(kWindowRect.left, kWindowRect.top), nullptr);
        edit = static_cast<duilib::CEditUI*>(xmlWindow->find(L"name"));
        button = xmlWindow->find(L"ok");
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(button, nullptr);
        if (CurrentBackend() != backend)
            return;
        GtkWidget* widget = GTK_WIDGET(backend->gtkWindow(xmlWindow->GetHWND()));
        ASSERT_NE(widget, nullptr);
        drawn.widget = widget;
        drawHook = g_signal_add_emission_hook(g_signal_lookup("draw", GTK_TYPE_WIDGET), 0, countDraw, &drawn, nullptr);
        ASSERT_TRUE(xmlWindow->pumpUntil([&] { return gtk_widget_get_mapped(widget) && drawn.draws > 0; }));
    }

    // The screen point at the centre of a control.
    POINT screenCentreOf(duilib::CControlUI* control) {
        return screenOf(xmlWindow->GetHWND(), centre(control->GetPos()));
    }

    zth::test::TempDir skin;
    std::unique_ptr<XmlSmokeWindow> xmlWindow;
    duilib::CEditUI* edit = nullptr;
    duilib::CControlUI* button = nullptr;
};

TEST_F(XmlWindowSmokeTest, ARealClickOnTheButtonNotifiesOneClickFromIt) {
    showXmlWindow();
    xmlWindow->clear();
    xClick(screenCentreOf(button));
    // A click on the edit comes after every event of the first click: once the edit has the
    // focus, the button has had all it will get.
    xClick(screenCentreOf(edit));
    ASSERT_TRUE(xmlWindow->pumpUntil([&] { return xmlWindow->manager().GetFocus() == edit; }));
    const auto clicks = xmlWindow->notifications(L"click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].sender, button);
}

TEST_F(XmlWindowSmokeTest, TypedTextArrivesInTheEditWithTextChanged) {
    showXmlWindow();
    xClick(screenCentreOf(edit));
    ASSERT_TRUE(xmlWindow->pumpUntil([&] { return xmlWindow->manager().GetFocus() == edit; }));
    xmlWindow->clear();
    xType("ab1");
    ASSERT_TRUE(xmlWindow->pumpUntil([&] { return edit->GetText() == L"ab1"; }))
        << "text: " << sys::wideToUtf8(edit->GetText().str());
    xKey(XK_BackSpace);
    ASSERT_TRUE(xmlWindow->pumpUntil([&] { return edit->GetText() == L"ab"; }));

    // A character composed in the input method by its code (Ctrl+Shift+U, hex digits, space).
    xKey(XK_u, true, true);
    xType("4e2d ");
    ASSERT_TRUE(xmlWindow->pumpUntil([&] { return edit->GetText() == L"ab中"; }))
        << "text: " << sys::wideToUtf8(edit->GetText().str());

    const auto changes = xmlWindow->notifications(L"textchanged");
    EXPECT_EQ(changes.size(), 5u);
    for (const XmlSmokeNotification& change : changes)
        EXPECT_EQ(change.sender, edit);
}

TEST_F(XmlWindowSmokeTest, TheScreenShowsWhatTheHeadlessBackendRendersOfTheLayout) {
    showXmlWindow();
    edit->SetText(L"zth");
    InvalidateRect(xmlWindow->GetHWND(), nullptr, false);
    UpdateWindow(xmlWindow->GetHWND());
    const int before = drawn.draws;
    gtk_widget_queue_draw(GTK_WIDGET(backend->gtkWindow(xmlWindow->GetHWND())));
    ASSERT_TRUE(xmlWindow->pumpUntil([&] { return drawn.draws > before; }));
    gdk_display_sync(gdk_display_get_default());
    const std::string folder = outputFolder();
    GdkPixbuf* shot = screenshotOf(xmlWindow->GetHWND());
    ASSERT_NE(shot, nullptr);
    ASSERT_TRUE(gdk_pixbuf_save(shot, (folder + "xml-gtk.png").c_str(), "png", nullptr, nullptr));

    xmlWindow.reset();
    HeadlessBackend* headless = StartHeadlessAtDesktopScale();
    ASSERT_NE(headless, nullptr);
    showXmlWindow();
    edit->SetText(L"zth");
    headless->pumpUntilIdle();
    ASSERT_TRUE(headless->saveWindowPng(xmlWindow->GetHWND(), folder + "xml-headless.png"));

    GdkPixbuf* rendered = gdk_pixbuf_new_from_file((folder + "xml-headless.png").c_str(), nullptr);
    ASSERT_NE(rendered, nullptr);
    expectAlike(shot, rendered);
    g_object_unref(shot);
    g_object_unref(rendered);
}

// The tooltip window of a control, when it is up.
HWND shownToolTip() {
    const HWND tip = FindWindowW(TOOLTIPS_CLASS, nullptr);
    return tip != nullptr && IsWindowVisible(tip) ? tip : nullptr;
}

TEST_F(XmlWindowSmokeTest, ATooltipWindowAppearsOverTheHoveredButton) {
    showXmlWindow();
    const POINT over = screenCentreOf(button);
    xMoveTo({over.x - 3, over.y});
    xMoveTo(over);
    ASSERT_TRUE(xmlWindow->pumpUntil([&] { return shownToolTip() != nullptr; }));
    const HWND tip = shownToolTip();
    EXPECT_EQ(GetWindowTextString(tip), L"保存主题 Save the theme");
    GtkWidget* widget = GTK_WIDGET(backend->gtkWindow(tip));
    DrawCounter tipDrawn{widget, 0};
    const gulong hook = g_signal_add_emission_hook(g_signal_lookup("draw", GTK_TYPE_WIDGET), 0, countDraw, &tipDrawn,
                                                   nullptr);
    gtk_widget_queue_draw(widget);
    const bool drawn = xmlWindow->pumpUntil([&] { return gtk_widget_get_mapped(widget) && tipDrawn.draws > 0; });
    g_signal_remove_emission_hook(g_signal_lookup("draw", GTK_TYPE_WIDGET), hook);
    ASSERT_TRUE(drawn);
    gdk_display_sync(gdk_display_get_default());

    // Where the desktop placed it, the tooltip lies near the pointer.
    RECT tipRect;
    GetWindowRect(tip, &tipRect);
    gint x = 0;
    gint y = 0;
    gtk_window_get_position(GTK_WINDOW(widget), &x, &y);
    EXPECT_EQ(x, tipRect.left);
    EXPECT_EQ(y, tipRect.top);
    EXPECT_LT(std::abs(tipRect.left - over.x), 40);
    EXPECT_LT(std::abs(tipRect.top - over.y), 40);

    // The screenshot of the window with the tooltip over it: its pale face, its border and its text.
    RECT area;
    GetWindowRect(xmlWindow->GetHWND(), &area);
    area = {std::min(area.left, tipRect.left), std::min(area.top, tipRect.top), std::max(area.right, tipRect.right),
            std::max(area.bottom, tipRect.bottom)};
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), area.left, area.top,
                                                 area.right - area.left, area.bottom - area.top);
    ASSERT_NE(shot, nullptr);
    ASSERT_TRUE(gdk_pixbuf_save(shot, (outputFolder() + "tooltip.png").c_str(), "png", nullptr, nullptr));
    const int scale = gdk_pixbuf_get_width(shot) / (area.right - area.left);
    const auto rgb = [&](int px, int py) {
        const guchar* p = gdk_pixbuf_get_pixels(shot) + py * gdk_pixbuf_get_rowstride(shot) +
                          px * gdk_pixbuf_get_n_channels(shot);
        return p[0] << 16 | p[1] << 8 | p[2];
    };
    const int left = (tipRect.left - area.left) * scale;
    const int top = (tipRect.top - area.top) * scale;
    const int width = (tipRect.right - tipRect.left) * scale;
    const int height = (tipRect.bottom - tipRect.top) * scale;
    const int face = rgb(left + 2 * scale, top + 2 * scale);
    EXPECT_TRUE(face >> 8 == 0xFFFF && std::abs((face & 0xFF) - 0xE0) <= 2) << "face " << std::hex << face;
    EXPECT_LT(rgb(left, top + height / 2) & 0xFF, 0xC0) << "border";
    int text = 0;
    for (int py = top + scale; py < top + height - scale; ++py)
        for (int px = left + scale; px < left + width - scale; ++px)
            text += (rgb(px, py) & 0xFF) < 0x80 ? 1 : 0;
    EXPECT_GT(text, 60 * scale * scale) << "dark text pixels";
    g_object_unref(shot);

    // A press hides it.
    xClick(over);
    EXPECT_TRUE(xmlWindow->pumpUntil([&] { return shownToolTip() == nullptr; }));
}

TEST_F(XmlWindowSmokeTest, TypedPunctuationArrivesInTheEditWithItsKeyCodes) {
    showXmlWindow();
    xClick(screenCentreOf(edit));
    ASSERT_TRUE(xmlWindow->pumpUntil([&] { return xmlWindow->manager().GetFocus() == edit; }));
    xmlWindow->clear();
    const std::wstring punctuation = L",.-=/;'[]\\`";
    xType(sys::wideToUtf8(punctuation));
    ASSERT_TRUE(xmlWindow->pumpUntil([&] { return edit->GetText() == punctuation.c_str(); }))
        << "text: " << sys::wideToUtf8(edit->GetText().str());
    EXPECT_EQ(xmlWindow->keyDowns(), (std::vector<WPARAM>{VK_OEM_COMMA, VK_OEM_PERIOD, VK_OEM_MINUS, VK_OEM_PLUS,
                                                           VK_OEM_2, VK_OEM_1, VK_OEM_7, VK_OEM_4, VK_OEM_6, VK_OEM_5,
                                                           VK_OEM_3}));
}

// Capitals and the signs of a key's shifted level are typed with Shift held, as a user types them.
TEST_F(XmlWindowSmokeTest, TypedCapitalsAndShiftedSignsArriveAsTyped) {
    showXmlWindow();
    xClick(screenCentreOf(edit));
    ASSERT_TRUE(xmlWindow->pumpUntil([&] { return xmlWindow->manager().GetFocus() == edit; }));
    const std::string typed = "zth-Test_Ab9Z:~!\"?<>{}|+@#$%^&*()";
    xType(typed);
    ASSERT_TRUE(xmlWindow->pumpUntil([&] { return edit->GetText() == sys::utf8ToWide(typed).c_str(); }))
        << "text: " << sys::wideToUtf8(edit->GetText().str());
}

TEST_F(XmlWindowSmokeTest, CopyAndPasteBetweenEditsGoThroughTheDesktopClipboard) {
    showXmlWindow();
    auto* second = static_cast<duilib::CEditUI*>(xmlWindow->find(L"copy"));
    ASSERT_NE(second, nullptr);
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    gtk_clipboard_set_text(clipboard, "", 0);
    xClick(screenCentreOf(edit));
    ASSERT_TRUE(xmlWindow->pumpUntil([&] { return xmlWindow->manager().GetFocus() == edit; }));
    xType("zth-42 blue");
    ASSERT_TRUE(xmlWindow->pumpUntil([&] { return edit->GetText() == L"zth-42 blue"; }));
    xKey(XK_a, false, true);
    xKey(XK_c, false, true);
    gchar* copied = nullptr;
    ASSERT_TRUE(xmlWindow->pumpUntil([&] {
        g_free(copied);
        copied = gtk_clipboard_wait_for_text(clipboard);
        return copied != nullptr && std::string(copied) == "zth-42 blue";
    })) << "clipboard: " << (copied ? copied : "(none)");
    g_free(copied);

    xClick(screenCentreOf(second));
    ASSERT_TRUE(xmlWindow->pumpUntil([&] { return xmlWindow->manager().GetFocus() == second; }));
    xKey(XK_v, false, true);
    ASSERT_TRUE(xmlWindow->pumpUntil([&] { return second->GetText() == L"zth-42 blue"; }))
        << "text: " << sys::wideToUtf8(second->GetText().str());
    EXPECT_EQ(edit->GetText(), L"zth-42 blue");
}

}  // namespace
}  // namespace zth::win::test
