// The program's main window and the file chooser under real window managers on the virtual
// display: each test starts a window manager itself (openbox, mutter) and ends it again, and is
// skipped for one that is not installed. A window manager's own maximise and full screen are
// followed by the window and undone by its restore button, after which clicks land on the
// control drawn under the pointer; a drag on a maximised window's title strip leaves it in place,
// a double click on the strip maximises the window and a second restores it; the window carries
// the program's id and icon and asks for the keyboard with a time; the chooser fits the work area
// with the window manager's frame.
#include <gtest/gtest.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/mainFrameWnd.h"
#include "app/programRun.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/privateProfile.h"
#include "platform/sys/utf.h"
#include "platform/win/dialogs.h"
#include "platform/win/gdi.h"
#include "platform/win/gtkScreen.h"
#include "platform/win/messages.h"
#include "platform/win/timers.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "tests/gui/designerSession.h"
#include "tests/gui/gtkDialog.h"
#include "tests/gui/screenPictures.h"
#include "tests/gui/steadyRect.h"
#include "tests/gui/xInput.h"
#include "tests/support/tempDir.h"

namespace zth::win::test {
namespace {

// A window manager started on the test's display and ended with the object; `running()` is false
// when its program is not installed or did not come up.
class StartedWindowManager {
public:
    explicit StartedWindowManager(std::vector<std::string> command) {
        std::vector<gchar*> argv;
        for (std::string& word : command)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        GError* error = nullptr;
        const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD |
                                                    G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL);
        if (!g_spawn_async(nullptr, argv.data(), nullptr, flags, nullptr, nullptr, &_pid, &error)) {
            g_error_free(error);
            return;
        }
        // mutter takes a few seconds to come up on a loaded machine.
        _running = waitFor([] { return GtkManagerMaximises(); }, std::chrono::seconds(40));
    }

    ~StartedWindowManager() {
        if (_pid == 0)
            return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
        g_spawn_close_pid(_pid);
        // Until GDK too knows that no window manager runs (it asks again after some seconds):
        // the tests after this one move their windows on a bare X server.
        waitFor(
            [] {
                return !GtkManagerMaximises() &&
                       !gdk_x11_screen_supports_net_wm_hint(gdk_screen_get_default(),
                                                            gdk_atom_intern_static_string("_NET_WM_MOVERESIZE"));
            },
            std::chrono::seconds(20));
    }

    StartedWindowManager(const StartedWindowManager&) = delete;
    StartedWindowManager& operator=(const StartedWindowManager&) = delete;

    bool running() const { return _running; }

private:
    // GTK's events are handled meanwhile: a window manager that comes up asks the program's
    // windows about themselves.
    template <class Condition>
    static bool waitFor(Condition condition, std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            while (g_main_context_iteration(nullptr, false)) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    GPid _pid = 0;
    bool _running = false;
};

struct Manager {
    const char* name;
    std::vector<std::string> command;
};

const Manager kManagers[] = {
    {"openbox", {"openbox", "--sm-disable"}},
    {"mutter", {"mutter", "--x11", "--replace", "--sm-disable"}},
};

bool installed(const Manager& manager) {
    gchar* path = g_find_program_in_path(manager.command.front().c_str());
    g_free(path);
    return path != nullptr;
}

// Where the desktop really shows a top-level window: its GDK window's place on the screen.
RECT shownRect(GtkWindow* window) {
    GdkWindow* gdkWindow = gtk_widget_get_window(GTK_WIDGET(window));
    gint x = 0;
    gint y = 0;
    gdk_window_get_origin(gdkWindow, &x, &y);
    return {x, y, x + gdk_window_get_width(gdkWindow), y + gdk_window_get_height(gdkWindow)};
}

std::string text(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
           std::to_string(r.bottom - r.top);
}

class WindowGeometrySmokeTest : public ShellSmokeTest {
protected:
    void SetUp() override {
        ShellSmokeTest::SetUp();
        // English: the click on the language buttons below switches to Chinese and back.
        sys::writeProfileString(folder / "skin/ZRThemeDesign/config.ini", "Special_for_init_select_language",
                                "kSpecial_for_init_select_language", "2");
    }

    // Starts the program; its main window is shown and where the layer has it.
    void startProgram() {
        run = std::make_unique<ProgramRun>(false);
        ASSERT_TRUE(run->startUp());
        main = run->mainWindow()->GetHWND();
        manager = &run->mainWindow()->paintManager();
        shown = backend->gtkWindow(main);
        ASSERT_TRUE(deadline->pumpUntil([&] { return gtk_widget_get_mapped(GTK_WIDGET(shown)) && inPlace(); }))
            << "the layer has " << text(layerRect()) << ", the desktop shows " << text(shownRect(shown));
    }

    // Closes the program with its close button.
    void closeProgram() {
        click(L"closebtn");
        run->runLoop();
        EXPECT_FALSE(IsWindow(main));
        EXPECT_EQ(run->shutDown(), 0);
        run.reset();
    }

    RECT layerRect() const {
        RECT rect;
        GetWindowRect(main, &rect);
        return rect;
    }

    // The layer's rectangle is where the desktop shows the window, so that what is drawn and
    // what is hit agree.
    bool inPlace() const { return shownRect(shown) == layerRect(); }

    // Runs the loop until `done` holds or the deadline passes, a timer waking it meanwhile so
    // that a condition on time is asked again.
    template <class Done>
    bool pumpTicking(Done done) {
        constexpr UINT_PTR kTick = 7;
        SetTimer(deadline->hwnd(), kTick, 20, nullptr);
        const bool met = deadline->pumpUntil(done);
        KillTimer(deadline->hwnd(), kTick);
        return met;
    }

    // Runs the loop for a while: what the desktop still had to say has come.
    void pumpFor(std::chrono::milliseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        pumpTicking([&] { return std::chrono::steady_clock::now() > end; });
    }

    // Runs the loop until the window manager has had its last word on the window (its frame has
    // stayed where it is for a while) and the layer has it where the desktop shows it: mutter
    // maximises so large a window at times a while after it maps it, and undoes a restore asked
    // before that.
    bool settled() {
        Steady steady;
        return pumpTicking([&] {
            GdkRectangle frame{};
            gdk_window_get_frame_extents(gtk_widget_get_window(GTK_WIDGET(shown)), &frame);
            return steady(frame) && inPlace();
        });
    }

    bool buttonShown(const wchar_t* name) const { return manager->FindControl(name)->IsVisible(); }

    // Once the window manager has had its last word on the new window (it may maximise so large a
    // window as it maps it), the window restored by its button if it is maximised.
    void restoreIfMaximised() {
        ASSERT_TRUE(settled()) << "the desktop shows " << text(shownRect(shown));
        if (!IsZoomed(main))
            return;
        EXPECT_TRUE(buttonShown(L"restorebtn"));
        click(L"restorebtn");
        ASSERT_TRUE(deadline->pumpUntil([&] { return !IsZoomed(main) && inPlace(); }));
        ASSERT_TRUE(settled() && !IsZoomed(main)) << "the desktop shows " << text(shownRect(shown));
    }

    // A click on the middle of the named control, laid out for the window's size first, once the
    // pointer rests over the window there.
    void click(const wchar_t* name) {
        UpdateWindow(main);
        const POINT point = screenOf(main, centre(manager->FindControl(name)->GetPos()));
        EXPECT_TRUE(deadline->pumpUntil([&] { return pointerRestsOn(GTK_WIDGET(shown), point); }))
            << "the pointer is not over the window at " << sys::wideToUtf8(name);
        xClick(point);
    }

    // Runs `body` under each window manager that is installed, started on the display; false when
    // none is.
    bool onEachWindowManager(const std::function<void()>& body) {
        bool any = false;
        for (const Manager& wm : kManagers) {
            if (!installed(wm))
                continue;
            SCOPED_TRACE(wm.name);
            StartedWindowManager started(wm.command);
            EXPECT_TRUE(started.running());
            any = true;
            if (started.running())
                body();
        }
        return any;
    }

    // Runs `body` on the bare display first, then under each window manager that is installed.
    void onEachDesktop(const std::function<void()>& body) {
        {
            SCOPED_TRACE("no window manager");
            body();
        }
        onEachWindowManager(body);
    }

    std::unique_ptr<ProgramRun> run;
    HWND main = nullptr;
    duilib::CPaintManagerUI* manager = nullptr;
    GtkWindow* shown = nullptr;
};

TEST_F(WindowGeometrySmokeTest, AfterTheManagersMaximiseOrFullScreenRestoreBringsThePlaceBackAndClicksHitTheirControl) {
    const bool any = onEachWindowManager([&] {
        startProgram();
        // A window manager may maximise so large a window as it maps it; the window follows.
        ASSERT_NO_FATAL_FAILURE(restoreIfMaximised());
        const RECT normal = layerRect();
        GdkRectangle screen;
        GdkRectangle work;
        GdkMonitor* monitor = gdk_display_get_primary_monitor(gdk_display_get_default());
        gdk_monitor_get_geometry(monitor, &screen);
        gdk_monitor_get_workarea(monitor, &work);
        struct Case {
            const char* what;
            void (*ask)(GdkWindow*);
            GdkRectangle expected;
            const wchar_t* language;
            const wchar_t* newThemeText;
        };
        const Case cases[] = {
            {"maximise", gdk_window_maximize, work, L"ch_btn", L"新建主题"},
            {"full screen", gdk_window_fullscreen, screen, L"en_btn", L"New theme"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // As the window manager's keys or menu do it: the program asks nothing.
            c.ask(gtk_widget_get_window(GTK_WIDGET(shown)));
            const RECT expected{c.expected.x, c.expected.y, c.expected.x + c.expected.width,
                                c.expected.y + c.expected.height};
            EXPECT_TRUE(deadline->pumpUntil([&] {
                return IsZoomed(main) && buttonShown(L"restorebtn") && !buttonShown(L"maxbtn") && inPlace() &&
                       layerRect() == expected;
            })) << "the layer has " << text(layerRect()) << (IsZoomed(main) ? " maximised" : "")
                << ", the desktop shows " << text(shownRect(shown));

            click(L"restorebtn");
            EXPECT_TRUE(deadline->pumpUntil([&] {
                return !IsZoomed(main) && buttonShown(L"maxbtn") && layerRect() == normal && inPlace();
            })) << "the layer has " << text(layerRect()) << ", the desktop shows " << text(shownRect(shown))
                << ", restored to " << text(normal);

            click(c.language);
            EXPECT_TRUE(deadline->pumpUntil(
                [&] { return manager->FindControl(L"ThemeResNewBtn")->GetText().str() == c.newThemeText; }));
        }
        closeProgram();
    });
    if (!any)
        GTEST_SKIP() << "neither openbox nor mutter is installed";
}

// An empty point of the title strip (client coordinates): the first that drags the window, from
// the middle on.
void titleStripPoint(HWND hwnd, POINT& point) {
    RECT client;
    GetClientRect(hwnd, &client);
    point = captionPoint(hwnd);
    ASSERT_LT(point.x, client.right) << "no point of the title strip drags the window";
}

// A press on an empty point of the title strip, a short drag and the release.
void dragTitleStrip(HWND hwnd) {
    POINT from;
    ASSERT_NO_FATAL_FAILURE(titleStripPoint(hwnd, from));
    xMoveTo(screenOf(hwnd, from));
    xButton(1, true);
    for (int step = 1; step <= 6; ++step)
        xMoveTo(screenOf(hwnd, {from.x - 5 * step, from.y + 3 * step}));
    xButton(1, false);
}

TEST_F(WindowGeometrySmokeTest, ADragOnAMaximisedWindowsTitleStripLeavesItInPlace) {
    onEachDesktop([&] {
        startProgram();
        if (!IsZoomed(main)) {
            click(L"maxbtn");
            ASSERT_TRUE(deadline->pumpUntil([&] { return IsZoomed(main) && inPlace(); }));
        }
        // Settled: the window manager's last word on the maximised window has come.
        pumpFor(std::chrono::milliseconds(300));
        const RECT maximised = layerRect();
        dragTitleStrip(main);
        // Time for a move to show, had one begun.
        pumpFor(std::chrono::milliseconds(500));
        EXPECT_TRUE(IsZoomed(main));
        EXPECT_EQ(layerRect(), maximised) << text(layerRect());
        EXPECT_TRUE(inPlace()) << "the desktop shows " << text(shownRect(shown));
        closeProgram();
    });
}

// A double click on the title strip as a hand gives it: each press held while the program takes
// it, the second soon after the first. Each click's press stays the program's (the desktop's move
// begins only past the drag threshold), so that its release and the second press reach it too.
TEST_F(WindowGeometrySmokeTest, ADoubleClickOnTheTitleStripMaximisesTheWindowAndASecondRestoresIt) {
    onEachDesktop([&] {
        startProgram();
        ASSERT_NO_FATAL_FAILURE(restoreIfMaximised());
        const RECT normal = layerRect();
        POINT title;
        ASSERT_NO_FATAL_FAILURE(titleStripPoint(main, title));
        const POINT point = screenOf(main, title);
        ASSERT_TRUE(deadline->pumpUntil([&] { return pointerRestsOn(GTK_WIDGET(shown), point); }));
        const auto doubleClick = [&] {
            for (int press = 0; press < 2; ++press) {
                xButton(1, true);
                pumpFor(std::chrono::milliseconds(120));
                xButton(1, false);
                pumpFor(std::chrono::milliseconds(60));
            }
        };
        doubleClick();
        EXPECT_TRUE(deadline->pumpUntil([&] {
            return IsZoomed(main) && buttonShown(L"restorebtn") && !buttonShown(L"maxbtn") && inPlace();
        })) << "the layer has " << text(layerRect()) << (IsZoomed(main) ? " maximised" : "")
            << ", the desktop shows " << text(shownRect(shown));
        // The same point of the maximised window's strip, which lies elsewhere on the screen now.
        ASSERT_NO_FATAL_FAILURE(titleStripPoint(main, title));
        const POINT maximisedPoint = screenOf(main, title);
        ASSERT_TRUE(deadline->pumpUntil([&] { return pointerRestsOn(GTK_WIDGET(shown), maximisedPoint); }));
        doubleClick();
        EXPECT_TRUE(deadline->pumpUntil([&] {
            return !IsZoomed(main) && buttonShown(L"maxbtn") && layerRect() == normal && inPlace();
        })) << "the layer has " << text(layerRect()) << (IsZoomed(main) ? " maximised" : "")
            << ", the desktop shows " << text(shownRect(shown)) << ", restored to " << text(normal);
        closeProgram();
    });
}

// The activation requests (_NET_ACTIVE_WINDOW) that the program sends the window manager, seen
// from an X connection of the test's own that listens on the root window as a window manager does.
class ActivationRequests {
public:
    ActivationRequests() : _display(XOpenDisplay(nullptr)) {
        if (_display == nullptr)
            return;
        _request = XInternAtom(_display, "_NET_ACTIVE_WINDOW", False);
        XSelectInput(_display, DefaultRootWindow(_display), SubstructureNotifyMask);
        XSync(_display, False);
    }
    ~ActivationRequests() {
        if (_display != nullptr)
            XCloseDisplay(_display);
    }
    ActivationRequests(const ActivationRequests&) = delete;
    ActivationRequests& operator=(const ActivationRequests&) = delete;

    // The timestamps of the requests so far, in their order.
    const std::vector<long>& times() {
        while (_display != nullptr && XPending(_display) > 0) {
            XEvent event;
            XNextEvent(_display, &event);
            if (event.type == ClientMessage && event.xclient.message_type == _request)
                _times.push_back(event.xclient.data.l[1]);
        }
        return _times;
    }

private:
    Display* _display;
    Atom _request = None;
    std::vector<long> _times;
};

// A property of an X window as 32-bit items (longs, as Xlib gives them); empty when it has none.
std::vector<long> cardinals(GdkWindow* window, const char* property) {
    Display* display = GDK_WINDOW_XDISPLAY(window);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<long> items;
    if (XGetWindowProperty(display, GDK_WINDOW_XID(window), XInternAtom(display, property, False), 0, LONG_MAX / 4,
                           False, AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        format == 32 && data != nullptr)
        items.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
    if (data != nullptr)
        XFree(data);
    return items;
}

// The window manager's task bar and switcher know the main window by the program's id, with its
// icon at each size a desktop asks for, and it asks for the keyboard with the time of what caused
// it, never 0 (which mutter logs as a faulty client's and may refuse).
TEST_F(WindowGeometrySmokeTest, TheMainWindowCarriesTheProgramsIdAndIconAndAsksForTheKeyboardWithATime) {
    const bool any = onEachWindowManager([&] {
        ActivationRequests requests;
        startProgram();
        ASSERT_TRUE(settled()) << "the desktop shows " << text(shownRect(shown));
        GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(shown));

        XClassHint hint{};
        ASSERT_NE(XGetClassHint(GDK_WINDOW_XDISPLAY(window), GDK_WINDOW_XID(window), &hint), 0);
        EXPECT_STREQ(hint.res_name, "zthTool");
        EXPECT_STREQ(hint.res_class, "zthTool");
        XFree(hint.res_name);
        XFree(hint.res_class);

        // _NET_WM_ICON: width, height and the pixels of each icon in turn.
        const std::vector<long> icons = cardinals(window, "_NET_WM_ICON");
        std::vector<long> sizes;
        bool opaqueMiddle = true;
        for (std::size_t at = 0; at + 2 <= icons.size();) {
            const long width = icons[at];
            const long height = icons[at + 1];
            if (width <= 0 || height <= 0 || at + 2 + width * height > icons.size()) {
                ADD_FAILURE() << "a broken icon of " << width << "x" << height;
                break;
            }
            EXPECT_EQ(width, height);
            sizes.push_back(width);
            // The logo fills its middle with its own colours: drawn, not an empty picture.
            const auto middle = static_cast<std::uint32_t>(icons[at + 2 + (height / 2) * width + width / 2]);
            opaqueMiddle = opaqueMiddle && (middle >> 24) == 0xFF;
            at += 2 + width * height;
        }
        EXPECT_EQ(sizes, (std::vector<long>{16, 24, 32, 48, 64, 128, 256}));
        EXPECT_TRUE(opaqueMiddle);
        EXPECT_FALSE(gtk_window_get_skip_taskbar_hint(shown));

        // A click on the window and one on a language button: the window stays active.
        click(L"en_btn");
        pumpFor(std::chrono::milliseconds(200));
        const std::vector<long>& times = requests.times();
        EXPECT_FALSE(times.empty()) << "the program never asked for the keyboard";
        for (const long time : times)
            EXPECT_NE(time, 0) << "an activation with the time 0";
        closeProgram();
    });
    if (!any)
        GTEST_SKIP() << "neither openbox nor mutter is installed";
}

// GTK's own size for its chooser is taller than a 768-high screen; a window manager that frames it
// adds its title bar, and the chooser's buttons at the bottom stay inside the work area all the same.
TEST_F(WindowGeometrySmokeTest, TheFileChooserFitsTheWorkAreaWithTheManagersFrame) {
    const Manager& wm = kManagers[0];
    if (!installed(wm))
        GTEST_SKIP() << wm.name << " is not installed";
    StartedWindowManager started(wm.command);
    ASSERT_TRUE(started.running());
    const HWND owner = deadline->hwnd();
    std::optional<GdkRectangle> frame;
    std::optional<GdkRectangle> work;
    int ticks = 0;
    deadline->onTimer = [&](UINT_PTR id) {
        GtkWidget* dialog = openGtkDialog();
        if (id != 8 || dialog == nullptr || !GTK_IS_FILE_CHOOSER(dialog))
            return;
        GdkWindow* window = gtk_widget_get_window(dialog);
        GdkRectangle extents;
        gdk_window_get_frame_extents(window, &extents);
        // Once the window manager has framed the chooser (a title bar above it) and the chooser
        // has taken the size it was given.
        gint x = 0;
        gint y = 0;
        gdk_window_get_origin(window, &x, &y);
        const bool framed = y > extents.y;
        if (++ticks < 400 && !(framed && ticks > 20))
            return;
        frame = extents;
        GdkRectangle area;
        gdk_monitor_get_workarea(gdk_display_get_monitor_at_window(gdk_window_get_display(window), window), &area);
        work = area;
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    };
    SetTimer(owner, 8, 30, nullptr);
    zth::test::TempDir dir;
    OpenFileRequest request;
    request.owner = owner;
    request.initialFolder = sys::utf8ToWide(dir.path());
    ShowOpenFileDialog(request);
    KillTimer(owner, 8);
    ASSERT_TRUE(frame && work);
    EXPECT_TRUE(frame->x >= work->x && frame->y >= work->y && frame->x + frame->width <= work->x + work->width &&
                frame->y + frame->height <= work->y + work->height)
        << "the chooser's frame " << frame->x << "," << frame->y << " " << frame->width << "x" << frame->height
        << " in the work area " << work->x << "," << work->y << " " << work->width << "x" << work->height;
}

}  // namespace
}  // namespace zth::win::test
