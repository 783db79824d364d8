// The program's message box on a real X display, with the program's skin and its English texts:
// real clicks on its buttons end its modal loop with their results, and the screen shows what the
// headless backend renders of the same box.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/duilib/windowImplBase.h"
#include "platform/sys/utf.h"
#include "platform/win/focusCapture.h"
#include "platform/win/gdi.h"
#include "platform/win/gtkBackend.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowSystem.h"
#include "tests/gui/screenPictures.h"
#include "tests/gui/smokeWindow.h"
#include "tests/gui/xInput.h"
#include "tests/support/tempDir.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/shadowWindow.h"
#include "ui/zMessageBoxDlg.h"

namespace zth::win::test {
namespace {

constexpr RECT kOwnerRect = {100, 80, 380, 260};
constexpr const wchar_t* kMessage = L"The theme package was exported. Open the help page? https://example.com/help";
constexpr const wchar_t* kTitleKey = L"kDialog_Title_Waning_Info";
constexpr int kStyle = kMessageBoxOkCancel | kMessageBoxWarningIcon;

// The owner's timer that drives the box from inside its modal loop, and how many of its ticks
// (ten seconds) it waits for the box before it closes whatever is up.
constexpr UINT_PTR kScriptTimer = 8;
constexpr UINT kScriptPeriodMs = 20;
constexpr int kGiveUpTicks = 10000 / kScriptPeriodMs;

// The box behind its window.
ZMessageBoxDlg* boxOf(HWND hwnd) {
    return dynamic_cast<ZMessageBoxDlg*>(reinterpret_cast<duilib::CWindowWnd*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
}

// The screen point at the centre of one of the box's controls.
POINT screenCentreOf(HWND hwnd, const wchar_t* name) {
    ZMessageBoxDlg* box = boxOf(hwnd);
    duilib::CControlUI* control = box != nullptr ? box->paintManager().FindControl(name) : nullptr;
    EXPECT_NE(control, nullptr) << sys::wideToUtf8(name);
    return control != nullptr ? screenOf(hwnd, centre(control->GetPos())) : POINT{0, 0};
}

class MessageBoxSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = GtkBackend::create();
        ASSERT_NE(owned, nullptr) << "no X display";
        backend = owned.get();
        ASSERT_TRUE(StartWindowSystem(std::move(owned)));
        SmokeWindow::registerClass();
        SetLanguageIndex(1);
        ASSERT_TRUE(LoadLanguageIni());
        owner = std::make_unique<SmokeWindow>();
        ASSERT_NE(owner->create(kOwnerRect), nullptr);
    }

    void TearDown() override {
        if (drawHook != 0)
            g_signal_remove_emission_hook(g_signal_lookup("draw", GTK_TYPE_WIDGET), drawHook);
        owner.reset();
        StopWindowSystem();
        // Leave no texts behind for other tests.
        SetLanguageIndex(0);
        zth::test::TempDir empty;
        zth::test::ScopedProgramFolder none(empty.path());
        LoadLanguageIni();
    }

    // Shows the box over the owner by keys. Once the desktop has mapped and drawn it, `act` runs
    // once inside the box's modal loop with its window. Returns the box's result.
    int showBox(const std::function<void(HWND)>& act) {
        bool acted = false;
        int ticks = 0;
        // A new box's widget may lie where the last one's did.
        drawn = DrawCounter{};
        owner->onTimer = [&](UINT_PTR id) {
            if (id != kScriptTimer)
                return;
            const HWND box = FindWindowW(L"ZMessageBoxDlg", nullptr);
            if (++ticks > kGiveUpTicks) {
                if (box != nullptr)
                    PostMessageW(box, WM_CLOSE, 0, 0);
                return;
            }
            if (acted || box == nullptr)
                return;
            GtkWidget* widget = GTK_WIDGET(backend->gtkWindow(box));
            if (drawn.widget != widget) {
                // The box may have been drawn before the hook: ask for a draw of its latest pixels.
                watchDraws(widget);
                UpdateWindow(box);
                gtk_widget_queue_draw(widget);
                return;
            }
            if (!gtk_widget_get_mapped(widget) || drawn.draws == 0)
                return;
            gdk_display_sync(gdk_display_get_default());
            acted = true;
            act(box);
        };
        SetTimer(owner->hwnd(), kScriptTimer, kScriptPeriodMs, nullptr);
        const int result = ShowMessageBoxByKeys(kMessage, kTitleKey, owner->hwnd(), kStyle, 0, L"", L"");
        KillTimer(owner->hwnd(), kScriptTimer);
        owner->onTimer = nullptr;
        EXPECT_TRUE(acted) << "the desktop never showed the box";
        return result;
    }

    void watchDraws(GtkWidget* widget) {
        if (drawHook == 0)
            drawHook =
                g_signal_add_emission_hook(g_signal_lookup("draw", GTK_TYPE_WIDGET), 0, countDraw, &drawn, nullptr);
        drawn = DrawCounter{widget, 0};
    }

    zth::test::ScopedProgramFolder program{ZTH_PROGRAM_DIR};
    GtkBackend* backend = nullptr;
    std::unique_ptr<SmokeWindow> owner;
    DrawCounter drawn;
    gulong drawHook = 0;
};

TEST_F(MessageBoxSmokeTest, ARealClickOnEachButtonEndsTheModalLoopWithItsResult) {
    struct Case {
        const wchar_t* button;
        int expected;
    };
    const Case cases[] = {
        {L"CButtonUI_OK", kMessageBoxOk},
        {L"CButtonUI_Cancel", kMessageBoxCancel},
        {L"btnClose", kMessageBoxClose},
    };
    for (const Case& c : cases) {
        bool ownerDisabled = false;
        const int result = showBox([&](HWND box) {
            ownerDisabled = !IsWindowEnabled(owner->hwnd());
            xClick(screenCentreOf(box, c.button));
        });
        EXPECT_EQ(result, c.expected) << sys::wideToUtf8(c.button);
        EXPECT_TRUE(ownerDisabled) << "the owner takes no input while the box is up";
        EXPECT_TRUE(IsWindowEnabled(owner->hwnd()));
        EXPECT_EQ(FindWindowW(L"ZMessageBoxDlg", nullptr), nullptr) << "the box's window is gone";
    }
}

TEST_F(MessageBoxSmokeTest, TheScreenShowsWhatTheHeadlessBackendRendersOfTheBox) {
    const std::string folder = outputFolder();
    // The pointer stays off the box, so no control shows its hot look.
    xMoveTo({0, 0});
    GdkPixbuf* shot = nullptr;
    const int result = showBox([&](HWND box) {
        // A display without per-pixel alpha gets no shadow; one with it gets the shadow window.
        EXPECT_EQ(FindWindowW(OrbisLib::CShadowWindow::ClassName, nullptr) != nullptr,
                  backend->supportsLayeredWindows());
        shot = screenshotOf(box);
        xClick(screenCentreOf(box, L"CButtonUI_OK"));
    });
    EXPECT_EQ(result, kMessageBoxOk);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(gdk_pixbuf_get_width(shot), 300);
    EXPECT_EQ(gdk_pixbuf_get_height(shot), 200);
    ASSERT_TRUE(gdk_pixbuf_save(shot, (folder + "msgbox-gtk.png").c_str(), "png", nullptr, nullptr));

    owner.reset();
    StopWindowSystem();
    ASSERT_TRUE(StartWindowSystem(std::make_unique<HeadlessBackend>()));
    auto* headless = static_cast<HeadlessBackend*>(CurrentBackend());
    headless->expectModal([&](HWND box) {
        ASSERT_TRUE(headless->saveWindowPng(box, folder + "msgbox-headless.png"));
        const RECT ok = boxOf(box)->paintManager().FindControl(L"CButtonUI_OK")->GetPos();
        headless->click(box, centre(ok).x, centre(ok).y);
    });
    EXPECT_EQ(ShowMessageBoxByKeys(kMessage, kTitleKey, nullptr, kStyle, 0, L"", L""), kMessageBoxOk);

    GdkPixbuf* rendered = gdk_pixbuf_new_from_file((folder + "msgbox-headless.png").c_str(), nullptr);
    ASSERT_NE(rendered, nullptr);
    expectAlike(shot, rendered);
    g_object_unref(shot);
    g_object_unref(rendered);
}

}  // namespace
}  // namespace zth::win::test
