// The rule explanation dialog on the headless backend: placement next to an anchor, at a point and
// centred, the read-only scrollable text that stays inside the window, the title line of mode 1,
// the close button, and pictures of it.
#include "ui/ruleExplainDlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/duilib/buttonUI.h"
#include "platform/duilib/richEditUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/duilib/textUI.h"
#include "platform/win/focusCapture.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "support/pageFixture.h"
#include "support/savedPicture.h"
#include "support/tempDir.h"
#include "support/buildFolders.h"

namespace zth::duilib::test {
namespace {

// Lets the test see the shadow the dialog gives itself.
class ShadowedRuleDlg : public CRuleExplainDlg {
public:
    const OrbisLib::CShadowWindow& shadow() const { return _shadow; }
};

// Numbered lines, far more than any of the dialog's sizes shows at once.
std::wstring longRule(int lines) {
    // Each line ends with a newline, the last one included, so a test that compares the whole text
    // also checks that this final newline survives in the control.
    std::wstring text;
    for (int i = 1; i <= lines; ++i)
        text += L"Rule line " + std::to_wstring(i) + L": icon files are named after the package.\n";
    return text;
}

// Gives each test a fresh anchor window to open dialogs over. A test sets up its dialog, registers
// a script through expectDialog or expectModal, and only then calls ShowModalAt or ShowModal,
// because that call does not return until the dialog has closed. Checks on the live window
// therefore belong in the script, and checks on the result come after the call.
class RuleExplainDlgTest : public zth::test::PageTest {
protected:
    void SetUp() override {
        // The base class goes first, since the anchor and the pump below need the backend it sets
        // up.
        PageTest::SetUp();
        _anchorWindow = _anchor.Create(nullptr, L"anchor", win::WS_POPUP | win::WS_VISIBLE, 0, 100, 100, 600, 400);
        ASSERT_NE(_anchorWindow, nullptr);
        // Works off the messages from the anchor's creation, so that they do not mix with those of
        // the dialog a test opens next.
        backend->pumpUntilIdle();
    }

    static RECT windowRect(HWND hwnd) {
        RECT rc{};
        win::GetWindowRect(hwnd, &rc);
        return rc;
    }

    // Presses the middle of the button, taken from its current layout: in a window 220 wide the
    // button covers 188,7 to 205,24 and the click lands on 196,15. A failed ASSERT leaves only
    // this helper, not the test that called it.
    void clickClose(ShadowedRuleDlg& dialog) {
        CControlUI* close = dialog.paintManager().FindControl(L"btnClose");
        ASSERT_NE(close, nullptr);
        const RECT rc = close->GetPos();
        backend->click(dialog.GetHWND(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }

    // Runs `script` in the dialog's modal loop and then closes it with its button.
    void expectDialog(ShadowedRuleDlg& dialog, const std::function<void(HWND)>& script) {
        // The script is captured by value because callers pass a lambda, which becomes a temporary
        // std::function that is gone before the modal loop runs. The dialog is captured by
        // reference and must outlive the ShowModal call. An ASSERT that fails inside the script
        // returns from the script alone, so the close click still follows and the loop can end.
        backend->expectModal([&dialog, script, this](HWND hwnd) {
            script(hwnd);
            clickClose(dialog);
        });
    }

    HostWindow _anchor;
    HWND _anchorWindow = nullptr;
};

// In mode 0 the right edges line up and the top is the anchor's top plus 20 plus the y offset:
// width 220 gives left 700 - 220 = 480, and offset 0 gives top 120. If the bottom would pass 500,
// the dialog ends at 470 instead, so height 331 from 170 reaches 501 and the top becomes 470 - 331
// = 139. Mode 1 counts from the anchor's left edge plus the x offset, 100 + 30 = 130, with the
// same 20 added to the top.
TEST_F(RuleExplainDlgTest, NextToTheAnchorTheDialogStandsRightAlignedBelowItsTopOrAtItsOffset) {
    struct Case { int mode; int width; int height; int offsetX; int offsetY; RECT expected; };
    // The anchor covers 100,100 to 700,500.
    const Case cases[] = {
        {0, 220, 300, 0, 0, {480, 120, 700, 420}},
        {0, 220, 400, 0, 0, {480, 70, 700, 470}},     // would pass the anchor's bottom: moves up
        {0, 260, 330, 0, 50, {440, 170, 700, 500}},   // ends on the anchor's bottom: stays
        {0, 260, 331, 0, 50, {440, 139, 700, 470}},   // passes it by one: moves up
        {0, 220, 100, 99, 50, {480, 170, 700, 270}},  // the x offset plays no part
        {1, 220, 300, 30, 10, {130, 130, 350, 430}},
        {1, 220, 400, 30, 10, {130, 130, 350, 530}},  // no correction in mode 1
    };
    for (const Case& c : cases) {
        ShadowedRuleDlg dialog;
        dialog.SetRuleText(L"Icon files are named after the package.");
        dialog.SetWidth(c.width);
        dialog.SetHeight(c.height);
        dialog.SetOffsetX(c.offsetX);
        dialog.SetOffsetY(c.offsetY);
        // Capturing by reference is sound here, since the dialog and the case both live until
        // ShowModalAt has returned.
        expectDialog(dialog, [&](HWND hwnd) {
            EXPECT_EQ(windowRect(hwnd), c.expected) << "mode " << c.mode << ", height " << c.height;
            EXPECT_EQ(win::GetWindow(hwnd, win::GW_OWNER), _anchorWindow);
            EXPECT_FALSE(win::IsWindowEnabled(_anchorWindow)) << "modal over its anchor";
            EXPECT_EQ(win::GetWindowTextString(hwnd), L"Rule");
            EXPECT_NE(dialog.shadow().shadowWindow(), nullptr);
        });
        // Closing with the button yields 2, the same value the zero-size test gets by posting
        // WM_CLOSE with 2 as its wParam.
        EXPECT_EQ(dialog.ShowModalAt(_anchorWindow, L"Rule", c.mode), 2u);
        // Once the call is back, the dialog must have let go of its window handle and the anchor
        // must accept input again.
        EXPECT_EQ(dialog.GetHWND(), nullptr);
        EXPECT_TRUE(win::IsWindowEnabled(_anchorWindow));
    }
}

// Width and height are deliberately not set. The position rules stay the same: mode 0 starts at
// 700 - 0 and mode 1 at 100 + 0, both with the top at 100 + 20.
TEST_F(RuleExplainDlgTest, ASizeOfZeroNextToTheAnchorGivesAnEmptyWindow) {
    struct Case { int mode; RECT expected; };
    // The anchor covers 100,100 to 700,500.
    const Case cases[] = {{0, {700, 120, 700, 120}}, {1, {100, 120, 100, 120}}};
    for (const Case& c : cases) {
        ShadowedRuleDlg dialog;
        dialog.SetRuleText(longRule(20));
        // Uses expectModal directly because an empty window has no pixel on which the close button
        // could be clicked.
        backend->expectModal([&](HWND hwnd) {
            EXPECT_EQ(windowRect(hwnd), c.expected) << "mode " << c.mode;
            // Mouse input must be harmless even when the layout has no room for a single control.
            backend->mouseMove(hwnd, 0, 0);
            backend->wheel(hwnd, c.expected.left, c.expected.top, -1);
            // Posted rather than sent, so the script returns to the modal loop before the close is
            // handled there.
            win::PostMessageW(hwnd, win::WM_CLOSE, 2, 0);
        });
        EXPECT_EQ(dialog.ShowModalAt(_anchorWindow, L"", c.mode), 2u) << "mode " << c.mode;
    }
}

// Mode 2 ignores the 220 x 300 set below and uses 500 x 700, or 500 x 500 when compact. The
// anchor's centre is 400,300, so left is 400 - 250 = 150. The tall form would start at 300 - 350 =
// -50 and is pushed down to 0, while the compact one fits at 300 - 250 = 50.
TEST_F(RuleExplainDlgTest, CentredTheDialogTakesItsOwnSizeAndComesToTheFront) {
    struct Case { int compact; RECT expected; };
    // Centred over the anchor, kept on the work area from 0,0 to 1920,1040.
    const Case cases[] = {{0, {150, 0, 650, 700}}, {1, {150, 50, 650, 550}}};
    for (const Case& c : cases) {
        ShadowedRuleDlg dialog;
        dialog.compact = c.compact;
        dialog.SetWidth(220);
        dialog.SetHeight(300);
        dialog.SetRuleText(L"Icon files are named after the package.");
        expectDialog(dialog, [&](HWND hwnd) {
            EXPECT_EQ(windowRect(hwnd), c.expected) << "compact " << c.compact;
            const auto exStyle = static_cast<DWORD>(win::GetWindowLongPtrW(hwnd, win::GWL_EXSTYLE));
            EXPECT_EQ(exStyle & win::WS_EX_TOPMOST, 0u) << "an ordinary window again";
            // Only its own shadow, which it owns, lies in front of it.
            const HWND above = win::GetWindow(hwnd, win::GW_HWNDPREV);
            EXPECT_EQ(above, dialog.shadow().shadowWindow());
            // GW_HWNDPREV steps towards the front, so a null result means that nothing lies above
            // the shadow.
            EXPECT_EQ(win::GetWindow(above, win::GW_HWNDPREV), nullptr);
        });
        EXPECT_EQ(dialog.ShowModalAt(_anchorWindow, L"", 2), 2u);
    }
}

// The point is the top-left corner in all modes, without the 20 pixels or the right alignment used
// next to an anchor. Modes 0 and 1 take the size that was set, 40 + 220 = 260 and 60 + 150 = 210;
// mode 2 keeps its own size, giving 540,760 or, when compact, 540,560.
TEST_F(RuleExplainDlgTest, AtAPointTheDialogIsNeverCentred) {
    struct Case { int mode; int compact; RECT expected; };
    const Case cases[] = {
        {0, 0, {40, 60, 260, 210}},
        {1, 0, {40, 60, 260, 210}},
        {2, 0, {40, 60, 540, 760}},
        {2, 1, {40, 60, 540, 560}},
    };
    for (const Case& c : cases) {
        ShadowedRuleDlg dialog;
        dialog.compact = c.compact;
        dialog.SetWidth(220);
        dialog.SetHeight(150);
        expectDialog(dialog, [&](HWND hwnd) { EXPECT_EQ(windowRect(hwnd), c.expected) << "mode " << c.mode; });
        EXPECT_EQ(dialog.ShowModal(_anchorWindow, L"", 40, 60, c.mode), 2u);
    }
}

TEST_F(RuleExplainDlgTest, TheTextIsReadOnlyAndScrollsToItsLastLineInsideTheWindow) {
    struct Case { int mode; int width; int height; int compact; };
    // The two mode 2 cases leave width and height at 0, which is fine because that mode brings its
    // own size.
    const Case cases[] = {{0, 220, 150, 0}, {0, 260, 330, 0}, {2, 0, 0, 0}, {2, 0, 0, 1}};
    const std::wstring rule = longRule(80);
    for (const Case& c : cases) {
        ShadowedRuleDlg dialog;
        dialog.compact = c.compact;
        dialog.SetWidth(c.width);
        dialog.SetHeight(c.height);
        dialog.SetRuleText(rule);
        expectDialog(dialog, [&](HWND hwnd) {
            CRichEditUI* area = dialog.textArea();
            ASSERT_NE(area, nullptr);
            EXPECT_TRUE(area->IsReadOnly());
            EXPECT_EQ(area->GetText(), rule);
            EXPECT_EQ(area->GetTextColor(), 0xFF4B4F59u);
            const RECT rc = area->GetPos();
            backend->typeText(hwnd, L"x");
            EXPECT_EQ(area->GetText(), rule) << "typing changes nothing";

            RECT client;
            win::GetClientRect(hwnd, &client);
            // The same 31 is where the title line starts in mode 1, so the area moves down only
            // when there is a title.
            EXPECT_EQ(rc.top, 31) << "below the caption row";
            EXPECT_LE(rc.right, client.right) << "mode " << c.mode << ": the area lies inside the window";
            EXPECT_LE(rc.bottom, client.bottom) << "mode " << c.mode << ": the area lies inside the window";
            CScrollBarUI* bar = area->GetVerticalScrollBar();
            ASSERT_NE(bar, nullptr);
            ASSERT_TRUE(bar->IsVisible()) << "mode " << c.mode;
            EXPECT_GT(bar->GetScrollRange(), 0);
            EXPECT_STREQ(bar->GetThumbNormalImage(), L"file='png//scroll.png' source='1,1,8,19' corner='1,5,1,5'");
            EXPECT_STREQ(bar->GetButton1NormalImage(), L"file='png//sl-a.png' source='0,0,25,19' ");
            EXPECT_STREQ(bar->GetButton2NormalImage(), L"file='png//sl-t.png' source='0,0,25,19' ");
            const RECT down = bar->GetButton2Rect();
            EXPECT_LE(down.bottom, client.bottom) << "mode " << c.mode << ": the down arrow can be pressed";
            backend->wheel(hwnd, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2, -1);
            EXPECT_GT(bar->GetScrollPos(), 0) << "mode " << c.mode << ": the wheel scrolls";
            // Jumps to the end whatever distance the wheel covered. The check further down allows
            // for 4 pixels of the area's height: an area 100 high over text 1000 high would have
            // to stand at 904.
            area->EndDown();
            EXPECT_EQ(bar->GetScrollPos(), bar->GetScrollRange()) << "mode " << c.mode;
            // At the end of the range the last line sits at the bottom of the area, which is in view.
            EXPECT_EQ(area->GetScrollPos().cy + (rc.bottom - rc.top) - 4, area->GetTextHeight()) << "mode " << c.mode;
        });
        EXPECT_EQ(dialog.ShowModalAt(_anchorWindow, L"", c.mode), 2u);
    }
}

TEST_F(RuleExplainDlgTest, InModeOneTheRuleIsATitleLineAboveAnAreaThatShowsOnlyItsPicture) {
    ShadowedRuleDlg dialog;
    dialog.SetWidth(220);
    dialog.SetHeight(300);
    dialog.SetOffsetX(10);
    dialog.SetRuleText(L"Frame pictures play in name order.");
    dialog.SetBkImageText(L"file='png/icon_tip.png'");
    expectDialog(dialog, [&](HWND) {
        CRichEditUI* area = dialog.textArea();
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->GetText(), L"");
        EXPECT_STREQ(area->GetBkImage(), L"file='png/icon_tip.png'");
        auto* body = static_cast<CContainerUI*>(area->GetParent());
        // Exactly two children, title first; the checks below rely on that order.
        ASSERT_EQ(body->GetCount(), 2);
        CControlUI* title = body->GetItemAt(0);
        EXPECT_STREQ(title->GetClass(), CTextUI().GetClass());
        EXPECT_EQ(title->GetText(), L"Frame pictures play in name order.");
        // Title and area share the height between them: the title takes 31 to 61 and the area goes
        // on from 61 to 299, one pixel short of the window's 300. The extra parentheses keep the
        // commas in the braces from splitting the macro's arguments.
        EXPECT_EQ(title->GetPos(), (RECT{1, 31, 219, 61}));
        EXPECT_EQ(area->GetPos().top, 61);
        EXPECT_EQ(area->GetPos().bottom, 299);
    });
    EXPECT_EQ(dialog.ShowModalAt(_anchorWindow, L"", 1), 2u);
}

TEST_F(RuleExplainDlgTest, TheCaptionRowHoldsTheCloseButtonAndItsTopBandDragsTheWindow) {
    ShadowedRuleDlg dialog;
    dialog.SetWidth(220);
    dialog.SetHeight(300);
    dialog.SetRuleText(L"Short rule.");
    expectDialog(dialog, [&](HWND hwnd) {
        auto* close = static_cast<CButtonUI*>(dialog.paintManager().FindControl(L"btnClose"));
        ASSERT_NE(close, nullptr);
        // Left of it the caption row keeps width - 33 free.
        EXPECT_EQ(close->GetPos(), (RECT{188, 7, 205, 24}));
        // All three button states must name this one picture, by its full path under the instance
        // path.
        const std::wstring image = CPaintManagerUI::GetInstancePath().str() + L"skin/ZRThemeDesign/png/gb.png";
        EXPECT_EQ(std::wstring(close->GetNormalImage()), image);
        EXPECT_EQ(std::wstring(close->GetHotImage()), image);
        EXPECT_EQ(std::wstring(close->GetPushedImage()), image);
        EXPECT_EQ(dialog.paintManager().GetCaptionRect(), (RECT{0, 0, 0, 55}));
        // WM_NCHITTEST carries screen coordinates, so the client point is converted first; without
        // that the answer would depend on where the window stands.
        const auto hit = [&](int x, int y) {
            POINT pt{x, y};
            win::ClientToScreen(hwnd, &pt);
            return win::SendMessageW(hwnd, win::WM_NCHITTEST, 0, win::MAKELPARAM(pt.x, pt.y));
        };
        EXPECT_EQ(hit(50, 10), win::HTCAPTION) << "caption row";
        EXPECT_EQ(hit(196, 15), win::HTCLIENT) << "close button";
        // At y = 40 the point is within the 55-pixel drag band but below 31, where the text area
        // starts. The control has to win there, or dragging over the first lines would move the
        // window instead of selecting text.
        EXPECT_EQ(hit(50, 40), win::HTCLIENT) << "text area inside the band";
        EXPECT_EQ(hit(50, 200), win::HTCLIENT) << "text area";
    });
    EXPECT_EQ(dialog.ShowModalAt(_anchorWindow, L"", 0), 2u);
}

TEST_F(RuleExplainDlgTest, PicturesOfTheDialogNextToAnAnchorAndCentred) {
    struct Case { int mode; const char* file; int width; int height; };
    // For mode 2 the 500 x 500 equals the compact dialog's own size, so the same width and height
    // checks serve both cases.
    const Case cases[] = {{0, "ruleExplainBeside.png", 260, 200}, {2, "ruleExplainCentred.png", 500, 500}};
    for (const Case& c : cases) {
        const std::string png = (std::filesystem::path(zth::test::ProgramFolder()).parent_path() / c.file).string();
        ShadowedRuleDlg dialog;
        dialog.compact = 1;
        dialog.SetWidth(c.width);
        dialog.SetHeight(c.height);
        // Both line counts are meant to overflow their window, as the thumb and arrow checks need
        // a scroll bar in the picture.
        dialog.SetRuleText(longRule(c.mode == 0 ? 12 : 40));
        expectDialog(dialog, [&](HWND hwnd) {
            // The picture has to be taken inside the script, while the window still exists.
            ASSERT_TRUE(backend->saveWindowPng(hwnd, png)) << c.file;
            const zth::test::SavedPicture shot(png);
            ASSERT_EQ(static_cast<int>(shot.width()), c.width);
            ASSERT_EQ(static_cast<int>(shot.height()), c.height);
            EXPECT_EQ(shot.color(5, 5), 0xFFF3F4F5u) << c.file << ": caption row";
            EXPECT_EQ(shot.color(0, c.height - 1), 0xFFF8F8F9u) << c.file << ": frame";
            EXPECT_GT(shot.inkIn(dialog.paintManager().FindControl(L"btnClose")->GetPos(), 0xFFF3F4F5), 10)
                << c.file << ": close cross";
            CRichEditUI* area = dialog.textArea();
            const RECT rc = area->GetPos();
            // Only the first 100 columns are counted, which keeps the scroll bar at the right from
            // passing for text.
            EXPECT_GT(shot.inkIn(RECT{rc.left, rc.top, rc.left + 100, rc.bottom}, 0xFFF8F8F9), 500) << c.file << ": text";
            CScrollBarUI* bar = area->GetVerticalScrollBar();
            EXPECT_GT(shot.inkIn(bar->GetThumbRect(), 0xFFF8F8F9), 10) << c.file << ": thumb";
            EXPECT_GT(shot.inkIn(bar->GetButton1Rect(), 0xFFF3F4F5), 5) << c.file << ": up arrow";
            EXPECT_GT(shot.inkIn(bar->GetButton2Rect(), 0xFFF3F4F5), 5) << c.file << ": down arrow";
        });
        EXPECT_EQ(dialog.ShowModalAt(_anchorWindow, L"", c.mode), 2u);
    }
}

}  // namespace
}  // namespace zth::duilib::test
