// The program's message box under a window manager that frames undecorated windows (openbox)
// with a compositor (picom), both started by the test on its display: the box takes real clicks
// through its shadow, the shadow lies directly below it, and a click on the owner leaves the
// keyboard with the box. Skipped where openbox or picom is not installed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/duilib/windowImplBase.h"
#include "platform/sys/utf.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "tests/gui/modalDialogSmokeTest.h"
#include "tests/gui/xInput.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/shadowWindow.h"
#include "ui/zMessageBoxDlg.h"

// Last: Xlib's macros (None, Status) would clash with names in the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

namespace zth::win::test {
namespace {

constexpr const wchar_t* kMessage = L"Save the changes to the theme?";
constexpr const wchar_t* kTitleKey = L"kDialog_Title_Waning_Info";
// Large enough that the box, centred over it, leaves most of it uncovered.
constexpr RECT kWideOwnerRect = {60, 60, 900, 640};
constexpr std::chrono::seconds kStartWait{20};

// A program the test runs on its display until the fixture ends.
class Helper {
public:
    Helper() = default;
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;
    ~Helper() { stop(); }

    bool start(std::vector<std::string> argv) {
        std::vector<char*> args;
        for (std::string& arg : argv)
            args.push_back(arg.data());
        args.push_back(nullptr);
        const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD |
                                                    G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL);
        return g_spawn_async(nullptr, args.data(), nullptr, flags, nullptr, nullptr, &_pid, nullptr);
    }

    void stop() {
        if (_pid == 0)
            return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
        g_spawn_close_pid(_pid);
        _pid = 0;
    }

private:
    GPid _pid = 0;
};

bool installed(const char* program) {
    gchar* path = g_find_program_in_path(program);
    g_free(path);
    return path != nullptr;
}

Display* xDisplay() { return GDK_DISPLAY_XDISPLAY(gdk_display_get_default()); }

// Waits, letting GDK take its events, until `ready` holds; false when the wait ran out.
bool waitFor(const std::function<bool()>& ready) {
    const auto deadline = std::chrono::steady_clock::now() + kStartWait;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        while (g_main_context_iteration(nullptr, false)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

bool windowManagerRunning() {
    Display* display = xDisplay();
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &data) == Success &&
                       count == 1;
    if (data != nullptr)
        XFree(data);
    return found;
}

// The atoms of a window's _NET_WM_STATE.
std::vector<Atom> netWmState(HWND hwnd, GtkBackend& backend) {
    Display* display = xDisplay();
    const ::Window window = GDK_WINDOW_XID(gtk_widget_get_window(GTK_WIDGET(backend.gtkWindow(hwnd))));
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<Atom> atoms;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM, &type,
                           &format, &count, &after, &data) == Success &&
        data != nullptr) {
        const auto* values = reinterpret_cast<const Atom*>(data);
        atoms.assign(values, values + count);
    }
    if (data != nullptr)
        XFree(data);
    return atoms;
}

bool hasState(const std::vector<Atom>& atoms, const char* name) {
    return std::find(atoms.begin(), atoms.end(), XInternAtom(xDisplay(), name, False)) != atoms.end();
}

// The child of the root window that holds `hwnd`'s X window (the window manager's frame), and
// its place in the stacking order, bottom first; -1 when it is not there.
int stackingIndex(HWND hwnd, GtkBackend& backend) {
    Display* display = xDisplay();
    ::Window current = GDK_WINDOW_XID(gtk_widget_get_window(GTK_WIDGET(backend.gtkWindow(hwnd))));
    ::Window root = None;
    ::Window parent = None;
    ::Window* children = nullptr;
    unsigned count = 0;
    for (;;) {
        if (XQueryTree(display, current, &root, &parent, &children, &count) == 0)
            return -1;
        if (children != nullptr)
            XFree(children);
        if (parent == root)
            break;
        current = parent;
    }
    if (XQueryTree(display, root, &root, &parent, &children, &count) == 0)
        return -1;
    int index = -1;
    for (unsigned i = 0; i < count; ++i)
        if (children[i] == current)
            index = static_cast<int>(i);
    if (children != nullptr)
        XFree(children);
    return index;
}

ZMessageBoxDlg* boxOf(HWND hwnd) {
    return dynamic_cast<ZMessageBoxDlg*>(reinterpret_cast<duilib::CWindowWnd*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
}

POINT screenCentreOf(HWND hwnd, const wchar_t* name) {
    ZMessageBoxDlg* box = boxOf(hwnd);
    duilib::CControlUI* control = box != nullptr ? box->paintManager().FindControl(name) : nullptr;
    EXPECT_NE(control, nullptr) << sys::wideToUtf8(name);
    return control != nullptr ? screenOf(hwnd, centre(control->GetPos())) : POINT{0, 0};
}

class WindowManagerSmokeTest : public ModalDialogSmokeTest {
protected:
    void SetUp() override {
        if (!installed("openbox") || !installed("picom"))
            GTEST_SKIP() << "openbox or picom is not installed";
        ModalDialogSmokeTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(windowManager.start({"openbox", "--sm-disable"}));
        ASSERT_TRUE(waitFor(windowManagerRunning)) << "openbox did not start";
        ASSERT_TRUE(compositor.start({"picom", "--backend", "xrender", "--no-fading-openclose"}));
        ASSERT_TRUE(waitFor([] { return gdk_screen_is_composited(gdk_screen_get_default()) != 0; }))
            << "picom did not start";
        SetLanguageIndex(1);
        ASSERT_TRUE(LoadLanguageIni());
        // The owner afresh, framed by the window manager.
        owner.reset();
        owner = std::make_unique<SmokeWindow>();
        ASSERT_NE(owner->create(kWideOwnerRect), nullptr);
    }

    void TearDown() override {
        if (backend != nullptr)
            ModalDialogSmokeTest::TearDown();
        compositor.stop();
        windowManager.stop();
    }

    // Shows the box over the owner; `tick` runs on the owner's timer inside its modal loop until
    // it returns true. Returns the box's result.
    int showBox(const std::function<bool(HWND)>& tick) {
        int result = -1;
        const bool finished = runScript(L"ZMessageBoxDlg", tick, [&] {
            result = ShowMessageBoxByKeys(kMessage, kTitleKey, owner->hwnd(), kMessageBoxOkCancel, 0, L"", L"");
        });
        EXPECT_TRUE(finished) << "the script did not get to its end";
        return result;
    }

    Helper windowManager;
    Helper compositor;
};

TEST_F(WindowManagerSmokeTest, TheBoxTakesARealClickAndItsShadowLiesDirectlyBelowIt) {
    int ticks = 0;
    bool stacked = false;
    const int result = showBox([&](HWND box) {
        const HWND shadow = FindWindowW(OrbisLib::CShadowWindow::ClassName, nullptr);
        EXPECT_NE(shadow, nullptr) << "a composited display gives the box a shadow";
        if (shadow == nullptr)
            return true;
        // The window manager frames and raises the box in its own time.
        const int boxIndex = stackingIndex(box, *backend);
        const int shadowIndex = stackingIndex(shadow, *backend);
        stacked = boxIndex >= 0 && shadowIndex == boxIndex - 1;
        if (!stacked && ++ticks < 50)
            return false;
        EXPECT_TRUE(stacked) << "shadow at " << shadowIndex << ", box at " << boxIndex;
        // Neither managed, listed nor able to take the focus.
        EXPECT_EQ(gtk_window_get_window_type(backend->gtkWindow(shadow)), GTK_WINDOW_POPUP);
        EXPECT_TRUE(gtk_window_get_skip_taskbar_hint(backend->gtkWindow(box)));
        EXPECT_EQ(gtk_window_get_transient_for(backend->gtkWindow(box)), backend->gtkWindow(owner->hwnd()));
        EXPECT_EQ(GetWindowTextString(box), GetLanguageText(kTitleKey));
        xClick(screenCentreOf(box, L"CButtonUI_OK"));
        return true;
    });
    EXPECT_EQ(result, kMessageBoxOk) << "the click on OK reached the box";
}

// The click raises the owner over the box's shadow, which goes back below the box.
TEST_F(WindowManagerSmokeTest, AClickOnTheOwnerLeavesTheKeyboardAndTheShadowWithTheModalBox) {
    int step = 0;
    bool modal = false;
    int shadowIndex = -1;
    int boxIndex = -1;
    const int result = showBox([&](HWND box) {
        ++step;
        if (step == 1) {
            modal = hasState(netWmState(box, *backend), "_NET_WM_STATE_MODAL");
            // A point of the owner that the box leaves uncovered.
            xClick({kWideOwnerRect.left + 40, kWideOwnerRect.top + 60});
            return false;
        }
        // The window manager's answer to the click takes a moment.
        if (step < 15)
            return false;
        const HWND shadow = FindWindowW(OrbisLib::CShadowWindow::ClassName, nullptr);
        shadowIndex = shadow != nullptr ? stackingIndex(shadow, *backend) : -1;
        boxIndex = stackingIndex(box, *backend);
        if (shadowIndex != boxIndex - 1 && step < 60)
            return false;
        xKey(XK_Return);
        return true;
    });
    EXPECT_TRUE(modal) << "the window manager is told that the box is modal";
    EXPECT_EQ(shadowIndex, boxIndex - 1) << "the shadow lies directly below the box";
    EXPECT_EQ(result, kMessageBoxOk) << "Return answered the box after the click on its owner";
}

}  // namespace
}  // namespace zth::win::test
