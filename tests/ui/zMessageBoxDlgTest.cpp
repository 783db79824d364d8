// The message box on the headless backend, shown through the helpers by language key: the button
// that closes it, the auto-close time, its buttons and icon by style, the link line, and its size
// for a message that does not fit 300 x 200.
#include "ui/zMessageBoxDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/duilib/buttonUI.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/richEditUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/duilib/textUI.h"
#include "platform/win/focusCapture.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/screen.h"
#include "support/layoutSweep.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"

namespace zth::duilib::test {
namespace {

// Drives ZMessageBoxDlg on a simulated window backend and checks its results, texts, layout and
// input. Most tests queue a script with expectModal and then call a helper that blocks in the
// modal loop; the script inspects the box and ends it, and the call returns the result. The others
// create the window with open() and work on the box directly, with no loop and no result. Two
// small language tables written in SetUp supply the button, title and message texts. The last test
// repeats its checks over the sweep's languages and scales.
constexpr const char* kChinese =
    "kWarn_OK_btn=确定\n"
    "kWarn_Cancel_btn=取消\n"
    "kTitle=标题\n"
    "kMsg=主题已保存\n";
constexpr const char* kEnglish =
    "kWarn_OK_btn=OK\n"
    "kWarn_Cancel_btn=Cancel\n"
    "kTitle=Title\n"
    "kMsg=The theme was saved\n";

// Controls are looked up by name in the box's own paint manager at each use, so the tests depend
// on the names in the box's layout and keep no control pointer from one box to the next.
class MessageBoxTest : public zth::test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        writeProgramFile("skin/ZRThemeDesign/Chinese.ini", kChinese);
        writeProgramFile("skin/ZRThemeDesign/English.ini", kEnglish);
        // Chosen last, once both tables are on disk. Index 0 is Chinese, which is why the tests
        // expect Chinese texts unless they switch; index 1 is English.
        useLanguage(0);
    }

    // The box behind a window of the modal loop.
    static ZMessageBoxDlg& boxOf(HWND hwnd) {
        ZMessageBoxDlg* box = zth::test::messageBoxOf(hwnd);
        EXPECT_NE(box, nullptr);
        return *box;
    }

    static CControlUI* find(ZMessageBoxDlg& box, const wchar_t* name) {
        CControlUI* control = box.paintManager().FindControl(name);
        EXPECT_NE(control, nullptr) << sys::wideToUtf8(name);
        return control;
    }

    static std::wstring text(ZMessageBoxDlg& box, const wchar_t* name) { return find(box, name)->GetText().str(); }

    static bool shown(ZMessageBoxDlg& box, const wchar_t* name) { return find(box, name)->IsVisible(); }

    static CControlUI* icon(ZMessageBoxDlg& box) {
        // The icon is found by position, as the second child of its row, so a change to the order
        // of that row in the layout breaks this lookup.
        return static_cast<CContainerUI*>(find(box, L"ui_ctrl_hlayout_messagebox_icon"))->GetItemAt(1);
    }

    // The title label, first in the row of the close button.
    static CControlUI* title(ZMessageBoxDlg& box) {
        return static_cast<CContainerUI*>(find(box, L"btnClose")->GetParent())->GetItemAt(0);
    }

    // Control positions are client coordinates of the box, which is what the click takes. The
    // centre is used so that rounding or a border cannot make the click miss.
    void clickAt(HWND hwnd, const RECT& rc) { backend->click(hwnd, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2); }

    void clickControl(HWND hwnd, const wchar_t* name) { clickAt(hwnd, find(boxOf(hwnd), name)->GetPos()); }

    // Shows a box by keys and runs `script` in its modal loop.
    int show(const std::wstring& textKey, int style, const std::function<void(HWND, ZMessageBoxDlg&)>& script,
             int autoClose = 0, const std::wstring& okText = L"", const std::wstring& cancelText = L"") {
        // The script has to be queued before the call below, which does not return until the box
        // closes. A script must therefore end its box itself, by a click, a key or the clock.
        backend->expectModal([&](HWND hwnd) { script(hwnd, boxOf(hwnd)); });
        // The title key is fixed and there is no owner window. Empty button texts leave the choice
        // of label to the language table.
        return ShowMessageBoxByKeys(textKey, L"kTitle", nullptr, style, autoClose, okText, cancelText);
    }

    // A box with its window and content but no modal loop.
    static HWND open(ZMessageBoxDlg& box) { return box.createWindow(nullptr, nullptr); }
};

// The results are 1 for OK, 2 for Cancel and 3 for the close button, whichever style is shown. The
// case 2 | 32 adds an icon bit to the two-button style and still has to give 2.
TEST_F(MessageBoxTest, TheButtonThatClosesTheBoxGivesTheResult) {
    struct Case { int style; const wchar_t* button; int expected; };
    const Case cases[] = {
        {1, L"CButtonUI_OK", 1},  {2, L"CButtonUI_OK", 1}, {2, L"CButtonUI_Cancel", 2},
        {1, L"btnClose", 3},      {2, L"btnClose", 3},     {2 | 32, L"CButtonUI_Cancel", 2},
    };
    for (const Case& c : cases) {
        const int result = show(L"kMsg", c.style, [&](HWND hwnd, ZMessageBoxDlg& box) {
            EXPECT_EQ(text(box, L"ui_ctrl_label_messagebox_context"), L"主题已保存");
            clickControl(hwnd, c.button);
        });
        EXPECT_EQ(result, c.expected) << c.style << " " << sys::wideToUtf8(c.button);
        // Checked after the call has returned: the window must be destroyed by then, or the next
        // round's lookups by class name could meet an old box.
        EXPECT_EQ(win::FindWindowW(L"ZMessageBoxDlg", nullptr), nullptr) << "the box's window is gone";
    }
}

// The sixth argument of show() is the auto-close flag. With it the box lasts 1500 ms of the
// backend's clock: after 1499 it is still visible, and one more millisecond ends it.
TEST_F(MessageBoxTest, TheAutoCloseFlagEndsTheBoxAfterItsDelayWithZero) {
    const int result = show(L"kMsg", 2, [&](HWND hwnd, ZMessageBoxDlg&) {
        backend->advanceClock(1499);
        EXPECT_TRUE(win::IsWindowVisible(hwnd)) << "still up just before the delay";
        backend->advanceClock(1);
    }, 1);
    // Zero is distinct from the results of the three buttons (1, 2 and 3), so a caller can tell a
    // timeout from an answer.
    EXPECT_EQ(result, 0);

    const int kept = show(L"kMsg", 2, [&](HWND hwnd, ZMessageBoxDlg&) {
        backend->advanceClock(5000);
        EXPECT_TRUE(win::IsWindowVisible(hwnd)) << "no auto-close without the flag";
        // Without the flag no amount of clock time ends the loop, so the script has to click to
        // let the call return.
        clickControl(hwnd, L"CButtonUI_OK");
    });
    EXPECT_EQ(kept, 1);
}

// Style 1 hides Cancel and ignores both custom texts: passing 好的 and 不要 still shows 确定. Style 2
// takes each text on its own, so 保存 with an empty second text gives 保存 and the table's 取消.
TEST_F(MessageBoxTest, TheStyleChoosesTheButtonsAndTheirTexts) {
    struct Case {
        int style;
        const wchar_t* okText;
        const wchar_t* cancelText;
        bool cancelShown;
        const wchar_t* okShown;
        const wchar_t* cancelLabel;
    };
    const Case cases[] = {
        {1, L"", L"", false, L"确定", L"取消"},
        {1, L"好的", L"不要", false, L"确定", L"取消"},
        {2, L"", L"", true, L"确定", L"取消"},
        {2, L"保存", L"", true, L"保存", L"取消"},
        {2, L"保存", L"放弃", true, L"保存", L"放弃"},
    };
    for (const Case& c : cases) {
        show(L"kMsg", c.style, [&](HWND hwnd, ZMessageBoxDlg& box) {
            // Visibility is read from the box around the Cancel button, while the label checked
            // below is set on the button itself even when that box is hidden.
            EXPECT_EQ(shown(box, L"ui_ctrl_hlayout_messagebox_cancelhbox"), c.cancelShown) << c.style;
            EXPECT_EQ(text(box, L"CButtonUI_OK"), c.okShown) << c.style;
            EXPECT_EQ(text(box, L"CButtonUI_Cancel"), c.cancelLabel) << c.style;
            EXPECT_EQ(text(box, L"ui_ctrl_label_messagebox_context"), L"主题已保存");
            EXPECT_EQ(title(box)->GetText(), L"标题");
            clickControl(hwnd, L"CButtonUI_OK");
        }, 0, c.okText, c.cancelText);
    }
}

// Icon bits are tested from the lowest up: 24 is 8 + 16 and gives the icon of 8, 48 is 16 + 32 and
// gives that of 16, and 12 | 2 gives that of 4. Styles 1, 2 and 64 hold none of the four bits, so
// the row is hidden and the image stays at icon_tip.png.
TEST_F(MessageBoxTest, TheFirstIconBitPicksTheIconAndNoneHidesTheIconRow) {
    struct Case { int style; const wchar_t* file; bool rowShown; };
    const Case cases[] = {
        {4, L"msgbox/icon_unkonw.png", true}, {8, L"msgbox/icon_waring.png", true},
        {16, L"msgbox/icon_error.png", true}, {32, L"msgbox/icon_right.png", true},
        {24, L"msgbox/icon_waring.png", true}, {12 | 2, L"msgbox/icon_unkonw.png", true},
        {48, L"msgbox/icon_error.png", true}, {1, L"png/icon_tip.png", false},
        {2, L"png/icon_tip.png", false},       {64, L"png/icon_tip.png", false},
    };
    // The icon's image is stored as a full path, so the expected names are put behind the resource
    // folder. The check below pins that folder first, to keep a wrong folder from showing up as a
    // wrong icon.
    const std::wstring skin = CPaintManagerUI::GetResourcePath().str();
    EXPECT_EQ(skin, sys::utf8ToWide(programFolder()) + L"skin/ZRThemeDesign/");
    for (const Case& c : cases) {
        // A new box for each case, so that no image or visibility set by the case before can
        // satisfy the checks.
        ZMessageBoxDlg box;
        ASSERT_NE(open(box), nullptr);
        box.setIcon(c.style);
        EXPECT_EQ(std::wstring(icon(box)->GetBkImage()), skin + c.file) << c.style;
        EXPECT_EQ(shown(box, L"ui_ctrl_hlayout_messagebox_icon"), c.rowShown) << c.style;
    }
}

TEST_F(MessageBoxTest, OnlyAWholeWebAddressAtTheEndBecomesTheLink) {
    struct Case {
        const wchar_t* message;
        const wchar_t* shown;    // in the message control
        const wchar_t* address;  // null: no link line
    };
    const Case cases[] = {
        {L"请访问 http://example.com/help", L"请访问 ", L"http://example.com/help"},
        {L"See https://example.com:8080/a?b=1&c=2#top", L"See ", L"https://example.com:8080/a?b=1&c=2#top"},
        {L"Line one\nhttps://example.com", L"Line one\n", L"https://example.com"},
        {L"Go to http://example.com/a(b)_c~d%20e", L"Go to ", L"http://example.com/a(b)_c~d%20e"},
        // Plain cases: an address at the start, and one written with a capital.
        {L"http://example.com", L"http://example.com", nullptr},
        {L"See Http://example.com", L"See Http://example.com", nullptr},
        {L"No address here", L"No address here", nullptr},
        // Tails that are no clean address show as plain text.
        {L"Run javascript:alert(1)", L"Run javascript:alert(1)", nullptr},
        {L"Run httpjavascript:alert(1)", L"Run httpjavascript:alert(1)", nullptr},
        {L"Open http:/example.com", L"Open http:/example.com", nullptr},
        {L"Open http://", L"Open http://", nullptr},
        {L"Open ftp://x and httpd", L"Open ftp://x and httpd", nullptr},
        {L"Open http://example.com then read", L"Open http://example.com then read", nullptr},
        {L"Open http://exa{mple}.com", L"Open http://exa{mple}.com", nullptr},
        {L"Open http://example.com/}x{/a}{a javascript:x}y", L"Open http://example.com/}x{/a}{a javascript:x}y",
         nullptr},
        {L"Open http://example.com/\"onclick", L"Open http://example.com/\"onclick", nullptr},
        {L"Open http://example.com/it's", L"Open http://example.com/it's", nullptr},
        {L"Open http://user@evil.example", L"Open http://user@evil.example", nullptr},
        {L"Open http://-x.example", L"Open http://-x.example", nullptr},
        {L"Open http://example.com:/", L"Open http://example.com:/", nullptr},
        {L"Open http://example.com/\x01", L"Open http://example.com/\x01", nullptr},
        {L"Open http://例子.com", L"Open http://例子.com", nullptr},
        {L"Open http://example.com\\..\\x", L"Open http://example.com\\..\\x", nullptr},
    };
    for (const Case& c : cases) {
        const std::string what = sys::wideToUtf8(c.message);
        ZMessageBoxDlg box;
        ASSERT_NE(open(box), nullptr);
        // The text is set directly rather than by key, so the split is tested apart from the
        // language lookup.
        box.setMessageText(c.message);
        EXPECT_EQ(text(box, L"ui_ctrl_label_messagebox_context"), c.shown) << what;
        auto* link = static_cast<CTextUI*>(find(box, L"ui_link_messagebox_context"));
        EXPECT_EQ(shown(box, L"ui_link_messagebox_context_box"), c.address != nullptr) << what;
        if (c.address == nullptr) {
            // A refused address must leave the link disabled as well as hidden. There is no link
            // content to compare, so the case ends here.
            EXPECT_FALSE(link->IsEnabled()) << what;
            continue;
        }
        EXPECT_TRUE(link->IsEnabled()) << what;
        EXPECT_TRUE(link->IsShowHtml()) << what;
        // Fatal for the test, because the next lines read link 0.
        ASSERT_EQ(link->GetLinkCount(), 1) << what;
        EXPECT_EQ(link->GetLinkContent(0)->str(), c.address) << what;
        // The address is placed twice in the link's markup, once as the target and once as the
        // visible text. A brace in it would be read as markup, which is one reason such addresses
        // are refused.
        EXPECT_EQ(link->GetText().str(), L"{a " + std::wstring(c.address) + L"} " + c.address + L" {/a}") << what;
    }
}

// The message is no key of the table, so it is shown as it stands and its last part becomes the
// link. The click must reach the desktop without ending the modal loop.
TEST_F(MessageBoxTest, AClickOnTheLinkOpensTheAddressOnceWithTheDesktop) {
    const int result = show(L"请访问 https://example.com/help?x=1", 1, [&](HWND hwnd, ZMessageBoxDlg& box) {
        auto* link = static_cast<CTextUI*>(find(box, L"ui_link_messagebox_context"));
        const std::vector<RECT> rects = link->GetLinkRects(0);
        ASSERT_FALSE(rects.empty());
        // A link can have more than one rectangle; the first is enough to hit it.
        clickAt(hwnd, rects.front());
        ASSERT_EQ(backend->shellOpens().size(), 1u);
        EXPECT_EQ(backend->shellOpens().front(), L"https://example.com/help?x=1");
        EXPECT_TRUE(win::IsWindowVisible(hwnd)) << "the box stays up";
        clickControl(hwnd, L"CButtonUI_OK");
    });
    EXPECT_EQ(result, 1);
    // Counted again after the box has closed, so that neither the click on OK nor the closing
    // opens the address a second time.
    EXPECT_EQ(backend->shellOpens().size(), 1u);
}

// Style 1 has no icon bit, so the icon row is hidden and its room goes to the message and the
// link. In English the link line is fixed at 36, leaving 120 - 36 = 84 for the message; in Chinese
// the two share equally, 60 and 60.
TEST_F(MessageBoxTest, ALinkLineTakesThirtySixPixelsInEnglishAndAShareOtherwise) {
    struct Case { int language; int linkHeight; int messageHeight; };
    // Without the icon row 120 pixels lie between the title row and the buttons.
    const Case cases[] = {{1, 36, 84}, {0, 60, 60}};
    for (const Case& c : cases) {
        // Switched before the box is shown, since the link line's height is chosen by the language
        // in use.
        useLanguage(c.language);
        show(L"Read http://example.com", 1, [&](HWND hwnd, ZMessageBoxDlg& box) {
            const RECT link = find(box, L"ui_link_messagebox_context_box")->GetPos();
            EXPECT_EQ(link.bottom - link.top, c.linkHeight) << c.language;
            const RECT message = find(box, L"ui_ctrl_label_messagebox_context")->GetPos();
            EXPECT_EQ(message.bottom - message.top, c.messageHeight) << c.language;
            clickControl(hwnd, L"CButtonUI_OK");
        });
    }
}

// Cancel takes the focus because Return without a focused button answers OK: a result of 2 shows
// that the key went to the button. The log must hold a single click, so the key is not handled
// both by the button and by the box.
TEST_F(MessageBoxTest, ReturnOnTheFocusedButtonClicksItOnce) {
    std::vector<std::string> log;
    // Declared outside the script so that it outlives the modal loop, in which the paint manager
    // holds a pointer to it.
    LogNotifier notifier(log, "box");
    const int result = show(L"kMsg", 2, [&](HWND hwnd, ZMessageBoxDlg& box) {
        box.paintManager().AddNotifier(&notifier);
        box.paintManager().SetFocus(find(box, L"CButtonUI_Cancel"));
        backend->key(hwnd, win::VK_RETURN);
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(log, std::vector<std::string>{"box:click:CButtonUI_Cancel"});
}

// With nothing focused the box handles the keys itself. Escape gives Cancel's 2 when the style has
// a Cancel button and the close button's 3 when it has none.
TEST_F(MessageBoxTest, ReturnAnswersOkAndEscapeCancelsOrCloses) {
    struct Case { int style; WPARAM key; int expected; };
    const Case cases[] = {
        {1, win::VK_RETURN, 1}, {2, win::VK_RETURN, 1}, {2, win::VK_ESCAPE, 2}, {1, win::VK_ESCAPE, 3},
    };
    for (const Case& c : cases) {
        const int result = show(L"kMsg", c.style, [&](HWND hwnd, ZMessageBoxDlg& box) {
            // Clears any focus the box gave on opening; otherwise the key could be answered by a
            // focused button instead.
            box.paintManager().SetFocus(nullptr);
            backend->key(hwnd, c.key);
        });
        EXPECT_EQ(result, c.expected) << c.style << " key " << c.key;
    }
}

// A message key without a table entry falls back to the key itself, while a title key without one
// gives an empty title. An empty message key opens no box and returns 0 at once.
TEST_F(MessageBoxTest, AKeyWithoutTextIsShownAsItIsAndAnEmptyOneShowsNothing) {
    const int result = show(L"Disk full", 1, [&](HWND hwnd, ZMessageBoxDlg& box) {
        EXPECT_EQ(text(box, L"ui_ctrl_label_messagebox_context"), L"Disk full");
        clickControl(hwnd, L"CButtonUI_OK");
    });
    EXPECT_EQ(result, 1);

    backend->expectModal([&](HWND hwnd) {
        EXPECT_EQ(title(boxOf(hwnd))->GetText(), L"") << "a title key without text";
        clickControl(hwnd, L"btnClose");
    });
    EXPECT_EQ(ShowMessageBoxByKeys(L"kMsg", L"kNoSuchTitle", nullptr, 1, 0, L"", L""), 3);

    // No script is queued for these two calls, as no modal loop should start. The checks below
    // confirm that no script is left over and no box window exists.
    EXPECT_EQ(ShowMessageBoxByKeys(L"", L"kTitle", nullptr, 2, 0, L"", L""), 0);
    EXPECT_EQ(ShowMessageBoxByKeysWithDetail(L"", L"a.png", L"kTitle", nullptr, 2, 0, L"", L""), 0);
    EXPECT_EQ(backend->pendingModalActions(), 0u);
    EXPECT_EQ(win::FindWindowW(L"ZMessageBoxDlg", nullptr), nullptr);
}

// The state during the loop is copied into locals by the script and compared after the call.
// ownerEnabled starts as true, so the check also fails if the script does not run.
TEST_F(MessageBoxTest, TheBoxSitsCentredOverItsOwnerWhichTakesNoInputMeanwhile) {
    HostWindow owner;
    const HWND ownerHwnd = owner.Create(nullptr, L"owner", win::WS_POPUP | win::WS_VISIBLE, 0, 100, 80, 400, 400);
    ASSERT_NE(ownerHwnd, nullptr);
    backend->pumpUntilIdle();
    bool ownerEnabled = true;
    RECT placed{};
    HWND shadow = nullptr;
    backend->expectModal([&](HWND hwnd) {
        ownerEnabled = win::IsWindowEnabled(ownerHwnd);
        win::GetWindowRect(hwnd, &placed);
        shadow = win::FindWindowW(OrbisLib::CShadowWindow::ClassName, nullptr);
        clickControl(hwnd, L"CButtonUI_OK");
    });
    EXPECT_EQ(ShowMessageBoxByKeys(L"kMsg", L"kTitle", ownerHwnd, 1, 0, L"", L""), 1);
    // The owner covers 100..500 by 80..480, so its centre is (300, 280). A box of 300 x 200 around
    // that point spans 150..450 and 180..380.
    EXPECT_EQ(placed, (RECT{150, 180, 450, 380}));
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(win::IsWindowEnabled(ownerHwnd));
    EXPECT_NE(shadow, nullptr) << "the box has its shadow while it is up";
    // The handle was taken while the box was up; the shadow's window must be destroyed along with
    // the box and not merely hidden.
    EXPECT_FALSE(win::IsWindow(shadow));
}

// Fonts are fetched by index, so their order matters as much as their sizes: index 0 is 10 pixels
// and index 9 is 50.
TEST_F(MessageBoxTest, TheBoxHasTenFontsFromTenToFiftyPixels) {
    const int sizes[] = {10, 12, 13, 14, 16, 18, 20, 24, 30, 50};
    ZMessageBoxDlg box;
    ASSERT_NE(open(box), nullptr);
    ASSERT_EQ(box.paintManager().GetFontCount(), 10);
    for (int i = 0; i < 10; ++i) {
        const TFontInfo& font = box.paintManager().GetFontInfo(i);
        EXPECT_EQ(font.iSize, sizes[i]) << i;
        EXPECT_EQ(font.sFontName, L"微软雅黑") << i;
        EXPECT_FALSE(font.bBold || font.bUnderline || font.bItalic) << i;
    }
}

TEST_F(MessageBoxTest, TheTitleDragsTheBoxAndItsCloseButtonClicks) {
    ZMessageBoxDlg box;
    const HWND hwnd = open(box);
    ASSERT_NE(hwnd, nullptr);
    // Lets the pending layout run, so that the control positions read below are final.
    backend->pumpUntilIdle();
    const auto hitTest = [&](CControlUI* control) {
        const RECT rc = control->GetPos();
        POINT pt{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        // WM_NCHITTEST carries screen coordinates, while control positions are relative to the
        // client area.
        win::ClientToScreen(hwnd, &pt);
        return win::SendMessageW(hwnd, win::WM_NCHITTEST, 0, win::MAKELPARAM(pt.x, pt.y));
    };
    // HTCAPTION lets the system move the window by the title. The close button lies in the same
    // row and must answer HTCLIENT, or a press on it would start a drag instead of a click.
    EXPECT_EQ(hitTest(title(box)), win::HTCAPTION);
    EXPECT_EQ(hitTest(find(box, L"btnClose")), win::HTCLIENT);
}

// The detail is joined in front of the looked-up text, "a.png" + " " + "主题已保存". The second case
// shows that the fallback to the key itself happens before the join.
TEST_F(MessageBoxTest, TheDetailComesFirstWithOneBlank) {
    struct Case { const wchar_t* key; const wchar_t* expected; };
    const Case cases[] = {{L"kMsg", L"a.png 主题已保存"}, {L"Disk full", L"a.png Disk full"}};
    for (const Case& c : cases) {
        backend->expectModal([&](HWND hwnd) {
            EXPECT_EQ(text(boxOf(hwnd), L"ui_ctrl_label_messagebox_context"), c.expected);
            clickControl(hwnd, L"CButtonUI_Cancel");
        });
        EXPECT_EQ(ShowMessageBoxByKeysWithDetail(c.key, L"a.png", L"kTitle", nullptr, 2, 0, L"", L""), 2);
    }
}

// The size of the box follows its message: one that fits keeps 300 x 200; a longer one grows
// until every line shows above the buttons; one taller than the work area scrolls. (The box kept
// 300 x 200 for every message and cut the lines of a long one under its buttons.)
using MessageBoxFitTest = zth::test::LayoutSweepTest<MessageBoxTest>;

// A message of `lines` numbered lines.
std::wstring numberedLines(int lines) {
    // The line break goes before each line except the first, so the text does not end in an empty
    // line that would add to its height.
    std::wstring text;
    for (int i = 1; i <= lines; ++i)
        text += (i == 1 ? L"" : L"\n") + std::wstring(L"Line ") + std::to_wstring(i) + L" of a report far too long";
    return text;
}

TEST_P(MessageBoxFitTest, TheBoxShowsTheWholeMessageAboveItsButtons) {
    // Kept means exactly 300 x 200, Grown means larger with nothing to scroll, and Scrolled means
    // the message is still too tall for the largest box.
    enum class Fit { Kept, Grown, Scrolled };
    struct Case {
        const char* name;
        std::wstring chinese;
        std::wstring english;
        Fit fit;
    };
    const std::wstring saveAnswerEnglish =
        L"The theme is not saved whole; not in its files:\n"
        L"The pendant being edited: the values typed on its page.\n"
        L"The lock-screen layout could not be saved: written out it would take 4318871 bytes, more than the "
        L"4194304 bytes (4 MiB) it is read back with, as it already did when opened. The file stays as it is.";
    const std::wstring saveAnswerChinese =
        L"主题没有完整保存；以下内容不在文件中：\n"
        L"正在编辑的挂件：其页面上输入的值。\n"
        L"锁屏布局未能保存：写出后将有 4318871 字节，超过读取时的 4194304 字节（4 MiB）上限，打开时就已如此。文件保持不变。";
    // The long texts are passed as keys without a table entry and so appear unchanged. The case
    // with a link ends in an address, which makes the box find room for the link line too.
    const Case cases[] = {
        {"short", L"主题已保存", L"The theme was saved", Fit::Kept},
        {"save_answer", saveAnswerChinese, saveAnswerEnglish, Fit::Grown},
        {"save_answer_with_link", saveAnswerChinese + L" https://example.com/help",
         saveAnswerEnglish + L" https://example.com/help", Fit::Grown},
        {"too_long", numberedLines(120), numberedLines(120), Fit::Scrolled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring& message = language() == 0 ? c.chinese : c.english;
        backend->expectModal([&](HWND hwnd) {
            ZMessageBoxDlg& box = boxOf(hwnd);
            backend->pumpUntilIdle();
            // Case, scale and language are all part of the name, so the runs of the sweep do not
            // overwrite each other's pictures.
            const std::string picture =
                "message_box_fit_" + std::string(c.name) + "_x" + std::to_string(scale()) + (language() == 0 ? "_zh" : "_en");
            savePicture(hwnd, picture + ".png");
            RECT client{};
            win::GetClientRect(hwnd, &client);
            const int width = client.right - client.left;
            const int height = client.bottom - client.top;
            if (c.fit == Fit::Kept) {
                EXPECT_EQ(width, 300);
                EXPECT_EQ(height, 200);
            } else {
                // Growth in one direction is enough, but the width stops at 420, so a long message
                // has to gain its room in height.
                EXPECT_TRUE(width > 300 || height > 200) << width << " x " << height;
            }
            EXPECT_LE(width, 420);
            win::MONITORINFO monitor{};
            ASSERT_TRUE(win::GetMonitorInfoW(win::MonitorFromWindow(hwnd, win::MONITOR_DEFAULTTONEAREST), &monitor));
            // Height is bounded by the work area and not the whole screen. This is the limit that
            // turns the 120-line message into a scrolling one.
            EXPECT_LE(height, monitor.rcWork.bottom - monitor.rcWork.top);

            auto* text = static_cast<CRichEditUI*>(find(box, L"ui_ctrl_label_messagebox_context"));
            const RECT ok = find(box, L"CButtonUI_OK")->GetPos();
            EXPECT_TRUE(ok.left >= 0 && ok.top >= 0 && ok.right <= width && ok.bottom <= height) << "OK in the window";
            EXPECT_LE(text->GetPos().bottom, ok.top) << "the message above OK";
            // The text area: the control less its inset (it never scrolls sideways).
            RECT inner = text->GetPos();
            inner.top += text->GetInset().top;
            inner.bottom -= text->GetInset().bottom;
            const int range = text->GetScrollRange().cy;
            if (c.fit == Fit::Scrolled) {
                ASSERT_GT(range, 0);
                // Clicks on the bar's track below its thumb take the message to its end; the wheel
                // over the message takes it back to its start and to its end again.
                CScrollBarUI* bar = text->GetVerticalScrollBar();
                ASSERT_TRUE(bar != nullptr && bar->IsVisible());
                const RECT track = bar->GetPos();
                EXPECT_TRUE(track.left >= text->GetPos().left && track.right <= text->GetPos().right);
                // Stops as soon as the end is reached; the bound of 400 keeps a bar that does not
                // react from looping forever. The point 2 pixels above the track's bottom lies
                // below the thumb until the message is near its end.
                for (int click = 0; click < 400 && text->GetScrollPos().cy < range; ++click)
                    backend->click(hwnd, (track.left + track.right) / 2, track.bottom - 2);
                EXPECT_EQ(text->GetScrollPos().cy, range) << "the bar";
                const int x = (inner.left + inner.right) / 2;
                const int y = (inner.top + inner.bottom) / 2;
                // One wheel notch is 120, and a positive value turns towards the start of the
                // text. The pointer is over the middle of the message, so the wheel is tested
                // apart from the bar.
                for (int turn = 0; turn < 400 && text->GetScrollPos().cy > 0; ++turn)
                    backend->wheel(hwnd, x, y, 120);
                EXPECT_EQ(text->GetScrollPos().cy, 0) << "the wheel up";
                for (int turn = 0; turn < 400 && text->GetScrollPos().cy < range; ++turn)
                    backend->wheel(hwnd, x, y, -120);
                EXPECT_EQ(text->GetScrollPos().cy, range) << "the wheel down";
                backend->pumpUntilIdle();
                savePicture(hwnd, picture + "_end.png");
            } else {
                EXPECT_EQ(range, 0) << "nothing to scroll to";
            }
            // Every line of the message, as the control lays it out, shows inside it.
            const int textBottom = inner.top - text->GetScrollPos().cy + text->GetTextHeight();
            // The bottom of the text is its top, moved up by the scroll offset, plus its full
            // height. With an inner area of 10..110, a text of 300 and an offset of 200 it is 10 -
            // 200 + 300 = 110, just inside. The scrolled case relies on the steps above having
            // left the message at its end.
            EXPECT_LE(textBottom, inner.bottom) << "text bottom at " << textBottom;
            if (c.fit != Fit::Scrolled) {
                EXPECT_LE(textBottom, ok.top);
            }
            auto* link = static_cast<CTextUI*>(find(box, L"ui_link_messagebox_context"));
            if (link->IsVisible()) {
                // One rectangle means the address fits on a single line, so checking that
                // rectangle covers the whole link.
                ASSERT_EQ(link->GetLinkRects(0).size(), 1u);
                const RECT address = link->GetLinkRects(0).front();
                EXPECT_GE(address.top, text->GetPos().bottom);
                EXPECT_LE(address.bottom, ok.top);
            }
            clickControl(hwnd, L"CButtonUI_OK");
        });
        // Style 1 | 8 has one button and an icon, so the icon row takes its share of the height in
        // these measurements.
        EXPECT_EQ(ShowMessageBoxByKeys(message, L"kTitle", nullptr, 1 | 8, 0, L"", L""), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Sweep, MessageBoxFitTest, zth::test::SweepConfigs(), zth::test::SweepConfigName);

}  // namespace
}  // namespace zth::duilib::test
