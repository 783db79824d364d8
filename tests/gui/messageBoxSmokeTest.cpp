// The program's message box on a real X display, with the program's skin and its English texts:
// real clicks on its buttons end its modal loop with their results, and the screen shows what the
// headless backend renders of the same box; a click on its owner leaves the keyboard with the box.
#include <X11/keysym.h>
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
#include "platform/win/screen.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowSystem.h"
#include "tests/gui/modalDialogSmokeTest.h"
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

constexpr const wchar_t* kMessage = L"The theme package was exported. Open the help page? https://example.com/help";
constexpr const wchar_t* kTitleKey = L"kDialog_Title_Waning_Info";
constexpr int kStyle = kMessageBoxOkCancel | kMessageBoxWarningIcon;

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

class MessageBoxSmokeTest : public ModalDialogSmokeTest {
protected:
    void SetUp() override {
        ModalDialogSmokeTest::SetUp();
        SetLanguageIndex(1);
        ASSERT_TRUE(LoadLanguageIni());
    }

    // Shows the box over the owner by keys. Once the desktop has mapped and drawn it, `act` runs
    // once inside the box's modal loop with its window. Returns the box's result.
    int showBox(const std::function<void(HWND)>& act) {
        int result = 0;
        const bool acted = runScript(
            L"ZMessageBoxDlg",
            [&](HWND box) {
                act(box);
                return true;
            },
            [&] { result = ShowMessageBoxByKeys(kMessage, kTitleKey, owner->hwnd(), kStyle, 0, L"", L""); });
        EXPECT_TRUE(acted) << "the desktop never showed the box";
        return result;
    }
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

TEST_F(MessageBoxSmokeTest, AClickOnTheOwnerLeavesTheKeyboardWithTheBox) {
    // An owner larger than the box, so that part of it shows beside the box.
    ASSERT_TRUE(SetWindowPos(owner->hwnd(), nullptr, 100, 80, 800, 500, SWP_NOZORDER | SWP_NOACTIVATE));
    int ticks = 0;
    int result = 0;
    const bool answered = runScript(
        L"ZMessageBoxDlg",
        [&](HWND box) {
            if (ticks++ == 0) {
                xClick(screenOf(owner->hwnd(), {30, 400}));
                return false;
            }
            // The desktop has moved the focus where the click asked for it; the keys go to the
            // box, wherever the pointer is.
            if (ticks < 15)
                return false;
            RECT shown;
            GetWindowRect(box, &shown);
            xMoveTo(centre(shown));
            xKey(XK_Return);
            return true;
        },
        [&] { result = ShowMessageBoxByKeys(kMessage, kTitleKey, owner->hwnd(), kStyle, 0, L"", L""); });
    EXPECT_TRUE(answered) << "the desktop never showed the box";
    EXPECT_EQ(result, kMessageBoxOk) << "Return after a click on the owner answers the box";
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
    EXPECT_EQ(gdk_pixbuf_get_width(shot), 300 * GetDisplayScale());
    EXPECT_EQ(gdk_pixbuf_get_height(shot), 200 * GetDisplayScale());
    ASSERT_TRUE(gdk_pixbuf_save(shot, (folder + "msgbox-gtk.png").c_str(), "png", nullptr, nullptr));

    owner.reset();
    HeadlessBackend* headless = StartHeadlessAtDesktopScale();
    ASSERT_NE(headless, nullptr);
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
