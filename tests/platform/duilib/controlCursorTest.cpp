// The pointer's shape over controls: each control picks it when the window is asked
// (WM_SETCURSOR over the client area).
#include <gtest/gtest.h>

#include "platform/duilib/buttonUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/richEditUI.h"
#include "platform/win/cursors.h"
#include "support/duiFixture.h"

namespace zth::duilib::test {
namespace {

using ControlCursorTest = DuiTest;

// The controls stand side by side in one row, so the pointer's x alone decides which of them is
// asked for its shape.
TEST_F(ControlCursorTest, EachControlShowsItsShapeUnderThePointer) {
    auto* root = new CHorizontalLayoutUI;
    auto* handButton = new CButtonUI;
    handButton->ApplyAttributeList(L"width=\"50\" handcursor=\"true\"");
    auto* button = new CButtonUI;
    button->SetFixedWidth(50);
    auto* edit = new CEditUI;
    edit->SetFixedWidth(50);
    auto* richEdit = new CRichEditUI;
    richEdit->SetFixedWidth(50);
    root->Add(handButton);
    root->Add(button);
    root->Add(edit);
    root->Add(richEdit);
    // With no fixed width this control stretches over what the four 50-pixel ones leave of the
    // 300, from 200 on, so x = 225 falls on it.
    root->Add(new CControlUI);
    HostWindow window;
    const HWND hwnd = open(window, root, 300, 100);
    ASSERT_NE(hwnd, nullptr);
    struct Case {
        const char* what;
        int x;
        const wchar_t* cursor;
    };
    // The x values are chosen inside the 50-pixel columns: 75 lies in 50 to 100, 125 in 100 to
    // 150. The last case returns from an arrow to the first button, so the hand has to be picked
    // again.
    const Case cases[] = {
        {"button with handcursor", 25, win::IDC_HAND}, {"plain button", 75, win::IDC_ARROW},
        {"edit", 125, win::IDC_IBEAM},                 {"rich edit", 175, win::IDC_IBEAM},
        {"plain control", 225, win::IDC_ARROW},        {"button again", 20, win::IDC_HAND},
    };
    for (const Case& c : cases) {
        backend->mouseMove(hwnd, c.x, 50);
        EXPECT_EQ(backend->shownCursor(), win::LoadCursorW(nullptr, c.cursor)) << c.what;
    }
}

}  // namespace
}  // namespace zth::duilib::test
