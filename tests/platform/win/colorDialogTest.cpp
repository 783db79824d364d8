// The colour dialog: its result, its custom colours, and what its hook sees and may change.
#include "platform/win/colorDialog.h"

#include <gtest/gtest.h>

#include <cwchar>

#include "platform/win/focusCapture.h"
#include "platform/win/messages.h"
#include "platform/win/standardControls.h"
#include "platform/win/windowPlacement.h"
#include "support/headlessFixture.h"

namespace zth::win::test {
namespace {

using ColorDialogTest = HeadlessTest;

constexpr int kHexField = 0x500;

struct HookEvent {
    UINT message;
    int id;
    WORD code;
    bool operator==(const HookEvent&) const = default;
};

// What the hook saw, and the hex field it added.
std::vector<HookEvent> g_events;
HWND g_hexField = nullptr;

// Makes the dialog taller, moves OK down into the new room, adds a hex field and, while it has the focus, copies what is typed into it
// to the red, green and blue fields.
UINT_PTR hook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    switch (message) {
    case WM_INITDIALOG: {
        g_events.push_back({message, 0, 0});
        EXPECT_EQ(reinterpret_cast<CHOOSECOLORW*>(lParam)->lCustData, 77);
        RECT frame;
        GetWindowRect(dialog, &frame);
        SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + 35,
                     SWP_NOMOVE | SWP_NOZORDER);
        RECT ok;
        GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
        POINT corner{ok.left, ok.top};
        ScreenToClient(dialog, &corner);
        SetWindowPos(GetDlgItem(dialog, IDOK), nullptr, corner.x + 260, corner.y + 37, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER);
        g_hexField = CreateWindowExW(0, L"EDIT", L"80ff0000", WS_CHILD | WS_VISIBLE, 40, 272, 100, 25, dialog,
                                     reinterpret_cast<void*>(static_cast<std::intptr_t>(kHexField)), nullptr, nullptr);
        break;
    }
    case WM_COMMAND:
        g_events.push_back({message, id, code});
        if (id == kHexField && code == EN_CHANGE && GetFocus() == g_hexField) {
            const long value = std::wcstol(GetWindowTextString(g_hexField).c_str(), nullptr, 16);
            SetWindowTextW(GetDlgItem(dialog, COLOR_RED), std::to_wstring((value >> 16) & 0xFF).c_str());
            SetWindowTextW(GetDlgItem(dialog, COLOR_GREEN), std::to_wstring((value >> 8) & 0xFF).c_str());
            SetWindowTextW(GetDlgItem(dialog, COLOR_BLUE), std::to_wstring(value & 0xFF).c_str());
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_DESTROY: g_events.push_back({message, 0, 0}); break;
    default: break;
    }
    return 0;
}

CHOOSECOLORW request(COLORREF* custom, COLORREF start) {
    CHOOSECOLORW choose;
    choose.rgbResult = start;
    choose.lpCustColors = custom;
    choose.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK | CC_ANYCOLOR;
    choose.lpfnHook = hook;
    choose.lCustData = 77;
    return choose;
}

class ColorDialogFixture : public ColorDialogTest {
protected:
    void SetUp() override {
        ColorDialogTest::SetUp();
        g_events.clear();
        g_hexField = nullptr;
        std::fill(std::begin(custom), std::end(custom), RGB(255, 255, 255));
    }
    COLORREF custom[16];
};

TEST_F(ColorDialogFixture, TheHookHearsTheStartColourAndItsFieldDecidesTheResult) {
    CHOOSECOLORW choose = request(custom, RGB(0x12, 0x34, 0x56));
    HWND seenDialog = nullptr;
    backend->expectModal([&](HWND dialog) {
        seenDialog = dialog;
        EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, COLOR_GREEN)), L"52");
        RECT ok;
        GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
        POINT corner{ok.left, ok.top};
        ScreenToClient(dialog, &corner);
        EXPECT_EQ(corner, (POINT{270, 277}));
        backend->pasteText(g_hexField, L"80a0b0c0");
        backend->click(GetDlgItem(dialog, IDOK), 5, 5);
    });
    ASSERT_TRUE(ChooseColorW(&choose));
    EXPECT_EQ(choose.rgbResult, RGB(0xa0, 0xb0, 0xc0));
    EXPECT_FALSE(IsWindow(seenDialog));

    // The start colour's fields were filled before WM_INITDIALOG and the hook heard each one.
    const auto init = std::find(g_events.begin(), g_events.end(), HookEvent{WM_INITDIALOG, 0, 0});
    ASSERT_NE(init, g_events.end());
    std::vector<int> changedBefore;
    for (auto it = g_events.begin(); it != init; ++it)
        if (it->code == EN_CHANGE)
            changedBefore.push_back(it->id);
    EXPECT_EQ(changedBefore, (std::vector<int>{COLOR_RED, COLOR_GREEN, COLOR_BLUE}));
    EXPECT_NE(std::find(init, g_events.end(), HookEvent{WM_COMMAND, kHexField, EN_SETFOCUS}), g_events.end());
    EXPECT_EQ(g_events.back(), (HookEvent{WM_DESTROY, 0, 0}));
}

TEST_F(ColorDialogFixture, ACustomColourClickedAndConfirmedIsTheResult) {
    custom[0] = RGB(1, 2, 3);
    custom[9] = RGB(200, 100, 50);
    CHOOSECOLORW choose = request(custom, RGB(1, 2, 3));
    backend->expectModal([&](HWND dialog) {
        const RECT swatch = ColorDialogSwatchRect(9);
        backend->click(dialog, swatch.left + 2, swatch.top + 2);
        EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, COLOR_RED)), L"200");
        SetFocus(GetDlgItem(dialog, IDOK));
        backend->key(dialog, VK_SPACE);
    });
    ASSERT_TRUE(ChooseColorW(&choose));
    EXPECT_EQ(choose.rgbResult, RGB(200, 100, 50));
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), HookEvent{WM_LBUTTONDOWN, 0, 0}), g_events.end());
}

TEST_F(ColorDialogFixture, CancelAndCloseLeaveTheColourAsItWas) {
    struct Case {
        const char* name;
        std::function<void(HWND)> leave;
    };
    const Case cases[] = {
        {"cancel button", [this](HWND d) { backend->click(GetDlgItem(d, IDCANCEL), 3, 3); }},
        {"close command", [](HWND d) { SendMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (const Case& c : cases) {
        CHOOSECOLORW choose = request(custom, RGB(9, 8, 7));
        backend->expectModal([&](HWND dialog) {
            backend->pasteText(g_hexField, L"ffffff");
            c.leave(dialog);
        });
        EXPECT_FALSE(ChooseColorW(&choose)) << c.name;
        EXPECT_EQ(choose.rgbResult, RGB(9, 8, 7)) << c.name;
    }
}

TEST_F(ColorDialogFixture, FieldsAreReadAsDecimalNumbersWithinTheByteRange) {
    struct Case {
        const wchar_t* red;
        int expected;
    };
    const Case cases[] = {{L"300", 255}, {L"-4", 0}, {L"12abc", 12}, {L"", 0}};
    for (const Case& c : cases) {
        CHOOSECOLORW choose = request(custom, RGB(1, 1, 1));
        choose.Flags &= ~CC_ENABLEHOOK;
        backend->expectModal([&](HWND dialog) {
            backend->pasteText(GetDlgItem(dialog, COLOR_RED), c.red);
            SendMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        });
        ASSERT_TRUE(ChooseColorW(&choose));
        EXPECT_EQ(GetRValue(choose.rgbResult), c.expected);
    }
}

}  // namespace
}  // namespace zth::win::test
