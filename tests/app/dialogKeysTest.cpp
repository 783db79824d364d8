// Return and Escape in the program's dialogs: Escape answers as the close button, Return as the
// button that confirms, where a dialog has one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/resEditAboutWn.h"
#include "app/resPreviewNewDlg.h"
#include "platform/duilib/editUI.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "support/pageFixture.h"
#include "ui/ruleExplainDlg.h"
#include "ui/zBaseDialog.h"

namespace zth::duilib::test {
namespace {

class DialogKeysTest : public zth::test::PageTest {
protected:
    // Clicks the middle of the named control, at its laid-out position in the manager's own
    // window. A missing control fails the test, but the assertion returns from this helper only
    // and the caller runs on.
    void clickNamed(CPaintManagerUI& manager, const wchar_t* name) {
        CControlUI* control = manager.FindControl(name);
        ASSERT_NE(control, nullptr) << sys::wideToUtf8(name);
        const RECT rc = control->GetPos();
        backend->click(manager.GetPaintWindow(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }

    // Gives the new-theme dialog names it accepts, then leaves the focus on the size text: the
    // edits and buttons take Return themselves, a text does not.
    void fillNewTheme(CPaintManagerUI& manager) {
        CControlUI* root = manager.GetRoot();
        // The edits are found by position, the second item of the root's rows 1 and 2, and cast
        // unchecked: a change to the order of the dialog's layout must be followed here.
        for (const auto& [row, text] : {std::pair{1, L"Keys"}, std::pair{2, L"按键"}}) {
            auto* edit = static_cast<CEditUI*>(static_cast<CContainerUI*>(
                static_cast<CContainerUI*>(root)->GetItemAt(row))->GetItemAt(1));
            // The click gives this edit the focus, so that the typed text lands in it.
            const RECT rc = edit->GetPos();
            backend->click(manager.GetPaintWindow(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
            backend->typeText(manager.GetPaintWindow(), text);
        }
        clickNamed(manager, L"ThemeTypeText");
    }
};

TEST_F(DialogKeysTest, EscapeClosesAndReturnConfirmsWhereTheDialogHasTheButton) {
    enum class Dialog { about, newTheme, rule, base };
    struct Case {
        const char* what;
        Dialog dialog;
        WPARAM key;
        // What the modal loop ends with; 0: the key leaves the dialog open.
        UINT result;
    };
    const Case cases[] = {
        {"about, Escape", Dialog::about, win::VK_ESCAPE, 2},
        {"about, Return", Dialog::about, win::VK_RETURN, 2},
        {"new theme, Escape", Dialog::newTheme, win::VK_ESCAPE, 2},
        {"new theme, Return", Dialog::newTheme, win::VK_RETURN, 1},
        {"rule, Escape", Dialog::rule, win::VK_ESCAPE, 2},
        {"rule, Return", Dialog::rule, win::VK_RETURN, 0},
        {"plain dialog, Escape", Dialog::base, win::VK_ESCAPE, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All four dialogs are made anew for each case, but only the one the case names gets a
        // window.
        CResEditAboutWn about;
        CResPreviewNewDlg newTheme;
        CRuleExplainDlg rule;
        ZBaseDialog base;
        bool stayedOpen = false;
        // Registered before the dialog is shown, since the show calls below return only when the
        // modal loop has ended. The captured locals outlive it for the same reason.
        backend->expectModal([&](HWND hwnd) {
            // The dialog that has a window is the one being shown; the plain dialog is what
            // remains when the other three have none.
            CPaintManagerUI* manager = win::IsWindow(about.GetHWND())      ? &about.paintManager()
                                       : win::IsWindow(newTheme.GetHWND()) ? &newTheme.paintManager()
                                       : win::IsWindow(rule.GetHWND())     ? &rule.paintManager()
                                                                           : &base.paintManager();
            if (c.dialog == Dialog::newTheme && c.key == win::VK_RETURN)
                fillNewTheme(*manager);
            backend->key(hwnd, c.key);
            backend->pumpUntilIdle();
            stayedOpen = win::IsWindow(hwnd);
            // A dialog the key left open must still be closed, or its modal loop would not end.
            if (stayedOpen)
                clickNamed(*manager, L"btnClose");
        });
        UINT result = 0;
        switch (c.dialog) {
        case Dialog::about: result = about.showModalAbout(nullptr, nullptr); break;
        case Dialog::newTheme: result = newTheme.showModalCentered(nullptr, L"新建-主题"); break;
        case Dialog::rule: result = rule.ShowModal(nullptr, L"rule", 10, 10, kRulePlaceCentred); break;
        // Here the window is created by a call of its own, which has to come before the modal
        // loop.
        case Dialog::base:
            base.createWindow(nullptr, L"base");
            result = base.ShowModal();
            break;
        }
        EXPECT_EQ(stayedOpen, c.result == 0);
        // A dialog that stayed open was ended by its close button. For "rule, Return" the table
        // holds 0, so stayedOpen must be true and the loop must end with 2.
        EXPECT_EQ(result, c.result == 0 ? 2u : c.result);
    }
}

}  // namespace
}  // namespace zth::duilib::test
