// The frameless dialog base on the headless backend: creation, caption drag band, the refused
// maximise, the caption buttons and the shadow.
#include "ui/zBaseDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/duilib/buttonUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/textUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "support/pageFixture.h"

namespace zth::duilib::test {
namespace {

// Writes down the order of the creation steps.
class RecordingDialog : public ZBaseDialog {
public:
    // Filled during createWindow, which runs the three hooks below itself, so it can be compared
    // as soon as that call returns.
    std::vector<std::string> steps;

protected:
    // Each hook notes its step before handing on to the base class, so the list shows the order in
    // which the hooks are entered.
    CControlUI* createContent() override {
        steps.push_back("content");
        return ZBaseDialog::createContent();
    }
    void setupWindowSize() override {
        steps.push_back("size");
        ZBaseDialog::setupWindowSize();
    }
    void InitWindow() override {
        // Finding btnClose through the paint manager proves that the content is already attached,
        // not merely built, when InitWindow runs.
        steps.push_back(_paintManager.FindControl(L"btnClose") != nullptr ? "init with content" : "init alone");
    }
};

// A caption band holding a label and a text over a root that takes no mouse input itself.
class LabelDialog : public ZBaseDialog {
protected:
    // With the mouse switched off on the root, a point beside both children finds no control at
    // all. The label covers rows 0 to 19 and the text rows 20 to 39, so rows 40 to 54 of the band
    // are left bare.
    CControlUI* createContent() override {
        auto* root = new CVerticalLayoutUI;
        root->SetMouseEnabled(false);
        auto* label = new CLabelUI;
        label->SetFixedHeight(20);
        root->Add(label);
        auto* text = new CTextUI;
        text->SetFixedHeight(20);
        root->Add(text);
        return root;
    }
    void setupWindowSize() override { _paintManager.SetInitSize(300, 200); }
};

// Writes down the system commands that reach the dialog.
class CommandDialog : public ZBaseDialog {
public:
    std::vector<WPARAM> commands;

protected:
    // Notes the command before the base class sees it, so a command that the base refuses is still
    // counted.
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
        if (uMsg == win::WM_SYSCOMMAND)
            commands.push_back(wParam & 0xFFF0);
        return ZBaseDialog::HandleMessage(uMsg, wParam, lParam);
    }
};

// The default content with one more button at the bottom; writes down the clicks that reach it.
class ClickDialog : public ZBaseDialog {
public:
    std::vector<std::wstring> clicks;

protected:
    // The cast is unchecked and relies on the default content having a vertical layout as its
    // root; change it along with the base if that root changes.
    CControlUI* createContent() override {
        auto* root = static_cast<CVerticalLayoutUI*>(ZBaseDialog::createContent());
        auto* button = new CButtonUI;
        button->SetName(L"btnOther");
        button->SetFixedHeight(40);
        root->Add(button);
        return root;
    }
    // Does not call the base. The caption buttons work all the same, because their clicks are
    // handled before this handler is reached.
    void OnClick(TNotifyUI& msg) override { clicks.push_back(msg.pSender->GetName().str()); }
};

// Opens the protected shadow for reading. The reference is good only as long as the dialog lives.
class ShadowedDialog : public ZBaseDialog {
public:
    const OrbisLib::CShadowWindow& shadow() const { return _shadow; }
};

class ZBaseDialogTest : public zth::test::PageTest {
protected:
    // Takes client coordinates, but WM_NCHITTEST carries screen coordinates, so the point is
    // converted first and the answer does not depend on where the window stands.
    LRESULT hitTest(HWND hwnd, int x, int y) {
        POINT pt{x, y};
        win::ClientToScreen(hwnd, &pt);
        return win::SendMessageW(hwnd, win::WM_NCHITTEST, 0, win::MAKELPARAM(pt.x, pt.y));
    }

    // Clicks the middle of the control as last laid out. The window handle is read before the
    // click and the dialog is not touched after it, so a click that deletes the dialog is allowed.
    // A failed ASSERT leaves only this helper, not the test that called it.
    void clickControl(ZBaseDialog& dialog, const wchar_t* name) {
        CControlUI* control = dialog.paintManager().FindControl(name);
        ASSERT_NE(control, nullptr) << sys::wideToUtf8(name);
        const RECT rc = control->GetPos();
        backend->click(dialog.GetHWND(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
};

TEST_F(ZBaseDialogTest, CreatesItsWindowOnceWithTheContentBeforeInitWindow) {
    RecordingDialog dialog;
    const HWND first = dialog.createWindow(nullptr, nullptr);
    ASSERT_NE(first, nullptr);
    // The second call must return the existing window and ignore the new title; the three steps
    // checked next would be six if the hooks had run again.
    EXPECT_EQ(dialog.createWindow(nullptr, L"again"), first);
    EXPECT_EQ(dialog.steps, (std::vector<std::string>{"content", "size", "init with content"}));

    RECT rc;
    win::GetWindowRect(first, &rc);
    EXPECT_EQ(rc.right - rc.left, 800);
    EXPECT_EQ(rc.bottom - rc.top, 600);
    const auto style = static_cast<DWORD>(win::GetWindowLongPtrW(first, win::GWL_STYLE));
    // WS_CAPTION is made of two style bits, so comparing with zero demands that neither is set.
    EXPECT_EQ(style & win::WS_CAPTION, 0u);
    EXPECT_EQ(style & (win::WS_CLIPSIBLINGS | win::WS_CLIPCHILDREN), win::WS_CLIPSIBLINGS | win::WS_CLIPCHILDREN);
    // Left and right are distances from the window's edges rather than coordinates, so two zeros
    // make a band over the full width, 55 rows high.
    EXPECT_EQ(dialog.paintManager().GetCaptionRect(), (RECT{0, 0, 0, 55}));
    backend->pumpUntilIdle();

    auto* minimise = static_cast<CButtonUI*>(dialog.paintManager().FindControl(L"btnMin"));
    ASSERT_NE(minimise, nullptr);
    // The instance path ends in a separator, so the relative skin paths can be appended directly.
    const std::wstring folder = CPaintManagerUI::GetInstancePath().str();
    EXPECT_EQ(std::wstring(minimise->GetNormalImage()), folder + L"skin/Images1/Login/btn_min.png");
    EXPECT_EQ(std::wstring(minimise->GetHotImage()), folder + L"skin/Images1/Login/btn_min_hot.png");
    auto* close = static_cast<CButtonUI*>(dialog.paintManager().FindControl(L"btnClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(std::wstring(close->GetPushedImage()), folder + L"skin/ZRThemeDesign/png/gb.png");
    // The button is 30 by 28 and stays one pixel off the top and right edges of the 800 pixel
    // window. Its middle is (784, 14), the point probed in the drag test.
    EXPECT_EQ(close->GetPos(), (RECT{769, 1, 799, 29}));
    EXPECT_NE(dialog.paintManager().FindControl(L"MainWndClientTab"), nullptr);
}

TEST_F(ZBaseDialogTest, OnlyTheTopBandOutsideClickableControlsDragsTheWindow) {
    struct Case { int x; int y; LRESULT expected; const char* what; };
    const Case defaults[] = {
        {400, 10, win::HTCAPTION, "free space of the caption row"},
        {784, 14, win::HTCLIENT, "close button"},
        {754, 14, win::HTCLIENT, "minimise button"},
        {400, 40, win::HTCAPTION, "tab layout inside the band"},
        {400, 54, win::HTCAPTION, "last row of the band"},
        {400, 55, win::HTCLIENT, "first row below the band"},
        {400, 300, win::HTCLIENT, "middle"},
        {0, 0, win::HTCAPTION, "border of the root"},
    };
    ZBaseDialog dialog;
    const HWND hwnd = dialog.createWindow(nullptr, nullptr);
    backend->pumpUntilIdle();
    for (const Case& c : defaults)
        EXPECT_EQ(hitTest(hwnd, c.x, c.y), c.expected) << c.what;

    // All four points lie in a window without default content. A label lets the drag through and a
    // text does not. Row 45 is inside the band, yet no control is found there, so it does not drag
    // either.
    const Case custom[] = {
        {100, 10, win::HTCAPTION, "label"},
        {100, 30, win::HTCLIENT, "text"},
        {100, 45, win::HTCLIENT, "no control"},
        {100, 60, win::HTCLIENT, "below the band"},
    };
    LabelDialog labels;
    const HWND other = labels.createWindow(nullptr, nullptr);
    backend->pumpUntilIdle();
    for (const Case& c : custom)
        EXPECT_EQ(hitTest(other, c.x, c.y), c.expected) << c.what;
}

TEST_F(ZBaseDialogTest, NeverMaximises) {
    CommandDialog dialog;
    const HWND hwnd = dialog.createWindow(nullptr, nullptr);
    backend->pumpUntilIdle();
    // The point is free caption space, so the double click counts as one on a title bar and asks
    // for SC_MAXIMIZE.
    backend->doubleClick(hwnd, 400, 10);
    EXPECT_FALSE(win::IsZoomed(hwnd)) << "double click on the caption";
    // Without this count the check above would also pass if the double click had produced no
    // command at all.
    EXPECT_EQ(std::count(dialog.commands.begin(), dialog.commands.end(), win::SC_MAXIMIZE), 1)
        << "the double click asked to maximise";
    // The low four bits of the command say where it came from; only the command counts.
    for (const WPARAM command : {win::SC_MAXIMIZE, win::SC_MAXIMIZE | 2}) {
        win::SendMessageW(hwnd, win::WM_SYSCOMMAND, command, 0);
        EXPECT_FALSE(win::IsZoomed(hwnd)) << "system command " << command;
    }
    EXPECT_TRUE(win::IsWindowVisible(hwnd));
}

TEST_F(ZBaseDialogTest, TheCloseButtonEndsTheModalLoopWithTwo) {
    ZBaseDialog dialog;
    const HWND hwnd = dialog.createWindow(nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    // Has to be set up before ShowModal, which returns only when the modal loop ends; the click
    // runs from inside that loop.
    backend->expectModal([&](HWND) { clickControl(dialog, L"btnClose"); });
    EXPECT_EQ(dialog.ShowModal(), 2u);
    EXPECT_FALSE(win::IsWindow(hwnd));
    // The dialog object outlives its window here and must have let go of the handle.
    EXPECT_EQ(dialog.GetHWND(), nullptr);
}

TEST_F(ZBaseDialogTest, ClicksOnOtherControlsGoOnToTheWindowsClickHandler) {
    ClickDialog dialog;
    const HWND hwnd = dialog.createWindow(nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    backend->pumpUntilIdle();
    clickControl(dialog, L"btnOther");
    // The minimise click comes last because the window is iconic after it.
    clickControl(dialog, L"btnMin");
    EXPECT_EQ(dialog.clicks, std::vector<std::wstring>{L"btnOther"});
    EXPECT_TRUE(win::IsIconic(hwnd));
}

TEST_F(ZBaseDialogTest, AClickHandlerMayDeleteTheDialog) {
    // Deletes the dialog it watches on the first click, as a page does that is done with it.
    struct Owner : INotifyUI {
        ClickDialog* dialog = new ClickDialog;
        // The exchange clears the pointer before the delete runs, so a click notice arriving
        // during or after destruction finds null and deletes nothing twice.
        void Notify(TNotifyUI& msg) override {
            if (msg.sType == DUI_MSGTYPE_CLICK)
                delete std::exchange(dialog, nullptr);
        }
    } owner;
    const HWND hwnd = owner.dialog->createWindow(nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    owner.dialog->paintManager().AddNotifier(&owner);
    backend->pumpUntilIdle();
    clickControl(*owner.dialog, L"btnOther");
    // Runs whatever the deletion left in the queue, so late work on the deleted dialog would show
    // up here.
    backend->pumpUntilIdle();
    EXPECT_EQ(owner.dialog, nullptr);
    EXPECT_FALSE(win::IsWindow(hwnd));
}

TEST_F(ZBaseDialogTest, TheMinimiseButtonMinimisesWithTheShadow) {
    ShadowedDialog dialog;
    const HWND hwnd = dialog.createWindow(nullptr, nullptr);
    dialog.createShadow();
    backend->pumpUntilIdle();
    // The shadow is a window of its own, so minimising the dialog does not hide it by itself; the
    // last check covers that.
    const HWND shadow = dialog.shadow().shadowWindow();
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(win::IsWindowVisible(shadow));
    clickControl(dialog, L"btnMin");
    EXPECT_TRUE(win::IsIconic(hwnd));
    EXPECT_TRUE(win::IsWindow(hwnd));
    EXPECT_FALSE(win::IsWindowVisible(shadow));
}

TEST_F(ZBaseDialogTest, HideWindowHandleHidesTheGivenWindowOnly) {
    ZBaseDialog dialog;
    const HWND hwnd = dialog.createWindow(nullptr, nullptr);
    // A null handle must do nothing, and in particular must not fall back to the dialog's own
    // window.
    dialog.hideWindowHandle(nullptr);
    EXPECT_TRUE(win::IsWindowVisible(hwnd));
    dialog.hideWindowHandle(hwnd);
    EXPECT_FALSE(win::IsWindowVisible(hwnd));
    EXPECT_TRUE(win::IsWindow(hwnd));
}

TEST_F(ZBaseDialogTest, TheShadowIsGreyFivePixelsWideAndTheDialogEndsCleanlyWithIt) {
    // Declared outside the block so that the handle can still be tested after the dialog is gone.
    HWND hwnd = nullptr;
    {
        ShadowedDialog dialog;
        hwnd = dialog.createWindow(nullptr, nullptr);
        dialog.createShadow();
        backend->pumpUntilIdle();
        const OrbisLib::CShadowWindow& shadow = dialog.shadow();
        EXPECT_EQ(shadow.size(), 5);
        EXPECT_EQ(shadow.color(), win::RGB(100, 100, 100));
        EXPECT_EQ(shadow.offsetX(), 0);
        EXPECT_EQ(shadow.offsetY(), 0);
        // The dialog goes while its window, whose procedure the shadow took over, is still up.
    }
    EXPECT_FALSE(win::IsWindow(hwnd));
    // Delivers any messages still queued once dialog and shadow are both destroyed.
    backend->pumpUntilIdle();
}

}  // namespace
}  // namespace zth::duilib::test
