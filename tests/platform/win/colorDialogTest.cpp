// The colour dialog: its result, its custom colours, and what its hook sees and may change.
#include "platform/win/colorDialog.h"
#include "platform/win/colorDialogParts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include "platform/sys/utf.h"
#include "platform/win/focusCapture.h"
#include "platform/win/messages.h"
#include "platform/win/standardControls.h"
#include "platform/win/windowPlacement.h"
#include "support/headlessFixture.h"

namespace zth::win::test {
namespace {

using ColorDialogTest = HeadlessTest;

// Id of the field the hook adds; the hook's WM_COMMAND branch and the expected events recognise
// the field by it.
constexpr int kHexField = 0x500;

// One message as the hook got it. The id and code are filled for WM_COMMAND and stay 0 for the
// others, so a whole event can be looked up with std::find.
struct HookEvent {
    UINT message;
    int id;
    WORD code;
    bool operator==(const HookEvent&) const = default;
};

// What the hook saw, and the hex field it added.
std::vector<HookEvent> g_events;
// Set during WM_INITDIALOG, so it is usable only from inside a dialog that runs with the hook.
HWND g_hexField = nullptr;

// Makes the dialog taller, moves OK down into the new room, adds a hex field and, while it has the focus, copies what is typed into it
// to the red, green and blue fields.
UINT_PTR hook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // The two halves mean control id and notification code only for WM_COMMAND; the other branches
    // leave them alone.
    const int id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    switch (message) {
    case WM_INITDIALOG: {
        g_events.push_back({message, 0, 0});
        // In WM_INITDIALOG lParam points to the caller's CHOOSECOLORW, which is how the 77 from
        // request() gets here.
        EXPECT_EQ(reinterpret_cast<CHOOSECOLORW*>(lParam)->lCustData, 77);
        RECT frame;
        GetWindowRect(dialog, &frame);
        SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + 35,
                     SWP_NOMOVE | SWP_NOZORDER);
        RECT ok;
        // GetWindowRect answers in screen coordinates, but a child is placed in its parent's
        // client coordinates, so the corner is converted before it is moved.
        GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
        POINT corner{ok.left, ok.top};
        ScreenToClient(dialog, &corner);
        SetWindowPos(GetDlgItem(dialog, IDOK), nullptr, corner.x + 260, corner.y + 37, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER);
        // For a child window the menu argument carries the control id, hence the cast of
        // kHexField.
        g_hexField = CreateWindowExW(0, L"EDIT", L"80ff0000", WS_CHILD | WS_VISIBLE, 40, 308, 100, 25, dialog,
                                     reinterpret_cast<void*>(static_cast<std::intptr_t>(kHexField)), nullptr, nullptr);
        break;
    }
    case WM_COMMAND:
        g_events.push_back({message, id, code});
        // The focus test limits the copying to what the user enters. Writing the colour fields
        // below raises EN_CHANGE again, but with their ids, so this branch does not call itself.
        if (id == kHexField && code == EN_CHANGE && GetFocus() == g_hexField) {
            // The masks drop whatever stands above the lowest three bytes: 80a0b0c0 gives red a0
            // (160), green b0 (176) and blue c0 (192).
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
    // Zero tells the dialog to go on and handle the message itself; the hook only looks on and
    // adds.
    return 0;
}

// The request the tests start from. The dialog keeps using custom, which must have 16 entries and
// outlive the call; tests without a hook clear CC_ENABLEHOOK afterwards.
CHOOSECOLORW request(COLORREF* custom, COLORREF start) {
    CHOOSECOLORW choose;
    choose.rgbResult = start;
    choose.lpCustColors = custom;
    choose.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK | CC_ANYCOLOR;
    choose.lpfnHook = hook;
    choose.lCustData = 77;
    return choose;
}

// The hook is a plain function and keeps its findings in globals, so they are cleared before each
// test, or one test would see the events of another.
class ColorDialogFixture : public ColorDialogTest {
protected:
    void SetUp() override {
        ColorDialogTest::SetUp();
        g_events.clear();
        g_hexField = nullptr;
        // White marks a box nobody filled, which lets a test tell that a neighbouring box was left
        // alone.
        std::fill(std::begin(custom), std::end(custom), RGB(255, 255, 255));
    }
    COLORREF custom[16];
};

// Follows one colour all the way: start colour to fields, pasted hex text through the hook to red,
// green and blue, and from those to the result.
TEST_F(ColorDialogFixture, TheHookHearsTheStartColourAndItsFieldDecidesTheResult) {
    CHOOSECOLORW choose = request(custom, RGB(0x12, 0x34, 0x56));
    HWND seenDialog = nullptr;
    // ChooseColorW returns only when the dialog has closed, so the user's part is handed over
    // beforehand. It has to close the dialog itself.
    backend->expectModal([&](HWND dialog) {
        seenDialog = dialog;
        // 0x34 is 52: the fields show decimal numbers.
        EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, COLOR_GREEN)), L"52");
        RECT ok;
        GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
        POINT corner{ok.left, ok.top};
        ScreenToClient(dialog, &corner);
        // This is where the hook put OK, so the dialog's own corner was (10, 276) before the move
        // by 260 and 37.
        EXPECT_EQ(corner, (POINT{270, 313}));
        backend->pasteText(g_hexField, L"80a0b0c0");
        backend->click(GetDlgItem(dialog, IDOK), 5, 5);
    });
    ASSERT_TRUE(ChooseColorW(&choose));
    EXPECT_EQ(choose.rgbResult, RGB(0xa0, 0xb0, 0xc0));
    EXPECT_FALSE(IsWindow(seenDialog));

    // The start colour's fields were filled before WM_INITDIALOG and the hook heard each one.
    const auto init = std::find(g_events.begin(), g_events.end(), HookEvent{WM_INITDIALOG, 0, 0});
    ASSERT_NE(init, g_events.end());
    // Comparing the whole list checks the order as well, and that no field reported a change twice
    // before WM_INITDIALOG.
    std::vector<int> changedBefore;
    for (auto it = g_events.begin(); it != init; ++it)
        if (it->code == EN_CHANGE)
            changedBefore.push_back(it->id);
    EXPECT_EQ(changedBefore, (std::vector<int>{COLOR_RED, COLOR_GREEN, COLOR_BLUE, COLOR_HUE, COLOR_SAT, COLOR_LUM}));
    // The paste gave the hex field the focus, without which the hook would not have copied the
    // colour.
    EXPECT_NE(std::find(init, g_events.end(), HookEvent{WM_COMMAND, kHexField, EN_SETFOCUS}), g_events.end());
    // Nothing may reach the hook after WM_DESTROY, as the dialog's controls are going away by
    // then.
    EXPECT_EQ(g_events.back(), (HookEvent{WM_DESTROY, 0, 0}));
}

TEST_F(ColorDialogFixture, ACustomColourClickedAndConfirmedIsTheResult) {
    custom[0] = RGB(1, 2, 3);
    custom[9] = RGB(200, 100, 50);
    CHOOSECOLORW choose = request(custom, RGB(1, 2, 3));
    backend->expectModal([&](HWND dialog) {
        // The boxes are areas of the dialog and not child windows, so the click goes to the dialog
        // itself. That is also why the hook sees the WM_LBUTTONDOWN checked at the end.
        const RECT swatch = ColorDialogPartRect(ColorDialogPart::CustomColour, 9);
        backend->click(dialog, swatch.left + 2, swatch.top + 2);
        EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, COLOR_RED)), L"200");
        // A button with the focus is pressed by Space, so this confirms without the mouse.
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
    // Two ways out that must behave alike: the button, and the system command that a window's
    // close box sends.
    const Case cases[] = {
        {"cancel button", [this](HWND d) { backend->click(GetDlgItem(d, IDCANCEL), 3, 3); }},
        {"close command", [](HWND d) { SendMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (const Case& c : cases) {
        CHOOSECOLORW choose = request(custom, RGB(9, 8, 7));
        backend->expectModal([&](HWND dialog) {
            // Changes the colour to white first; otherwise an untouched result would prove
            // nothing.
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
    // Values are held to 0 to 255, reading stops at the first character that is no digit, and an
    // empty field counts as 0. The start value 1 differs from each expected number, so a field
    // that was ignored would show.
    const Case cases[] = {{L"300", 255}, {L"-4", 0}, {L"12abc", 12}, {L"", 0}};
    for (const Case& c : cases) {
        CHOOSECOLORW choose = request(custom, RGB(1, 1, 1));
        // Without the hook there is no hex field, and the colour comes from the dialog's own
        // fields alone.
        choose.Flags &= ~CC_ENABLEHOOK;
        backend->expectModal([&](HWND dialog) {
            backend->pasteText(GetDlgItem(dialog, COLOR_RED), c.red);
            SendMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        });
        ASSERT_TRUE(ChooseColorW(&choose));
        EXPECT_EQ(GetRValue(choose.rgbResult), c.expected);
    }
}

// The dialog without a hook, as a user sees it; its six fields read as one text,
// "hue sat lum red green blue".
class FullDialogTest : public ColorDialogFixture {
protected:
    // Runs the dialog from `start` and hands `act` its window; true when it was closed with OK.
    bool run(COLORREF start, const std::function<void(HWND)>& act, const ColorDialogTexts* texts = nullptr) {
        // Kept in the member and not in a local, so that a test can read rgbResult after the
        // dialog has closed.
        choose = request(custom, start);
        choose.Flags &= ~CC_ENABLEHOOK;
        // Null leaves the dialog its own texts. Texts that are given must live until the call
        // returns.
        choose.lpTexts = texts;
        backend->expectModal(act);
        return ChooseColorW(&choose);
    }

    // Takes the text as shown, not the colour behind it, so a typed 300 appears as 300 although
    // the colour uses 255.
    static std::string fields(HWND dialog) {
        std::string text;
        for (int id : {COLOR_HUE, COLOR_SAT, COLOR_LUM, COLOR_RED, COLOR_GREEN, COLOR_BLUE}) {
            if (!text.empty())
                text += ' ';
            text += sys::wideToUtf8(GetWindowTextString(GetDlgItem(dialog, id)));
        }
        return text;
    }

    // The colour of the red, green and blue values of a fields text.
    static COLORREF rgbOf(const char* fields) {
        // The first three numbers are read only to get past them: "20 240 120 255 128 0" gives
        // RGB(255, 128, 0).
        int hsl[3], r = 0, g = 0, b = 0;
        std::sscanf(fields, "%d %d %d %d %d %d", &hsl[0], &hsl[1], &hsl[2], &r, &g, &b);
        return RGB(r, g, b);
    }

    // A point of a part by fractions of its size (0 the first pixel, 1 the last).
    static POINT at(ColorDialogPart part, double fx, double fy, int index = 0) {
        // The right and bottom edges lie outside the part, hence the -1, and 0.5 rounds to the
        // nearest pixel: in a width of 101, fx 0.5 gives 50. Fractions below 0 or above 1 give
        // points outside the part, which the drag test uses.
        const RECT r = ColorDialogPartRect(part, index);
        return {r.left + static_cast<LONG>(fx * (r.right - r.left - 1) + 0.5),
                r.top + static_cast<LONG>(fy * (r.bottom - r.top - 1) + 0.5)};
    }

    void clickAt(HWND dialog, POINT p) { backend->click(dialog, p.x, p.y); }
    // Presses OK by message, without the pointer, and so ends the run with the colour confirmed.
    void ok(HWND dialog) { SendMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0); }

    CHOOSECOLORW choose;
};

TEST_F(FullDialogTest, DraggingInTheFieldAndTheBarSetsEveryFieldOnTheWay) {
    struct Case {
        const char* name;
        ColorDialogPart part;
        double fx, fy;
        const char* fields;
    };
    // Across the field the hue runs from 0 to 239, and down it the saturation falls from 240 to 0,
    // while the luminosity stays 120. The bar changes only the luminosity, 240 at the top and 0 at
    // the bottom. A pointer beyond the field counts as its nearest edge, so that row equals the
    // top right one.
    const Case cases[] = {
        {"field top left", ColorDialogPart::Spectrum, 0, 0, "0 240 120 255 0 0"},
        {"field top right", ColorDialogPart::Spectrum, 1, 0, "239 240 120 255 0 6"},
        {"field bottom left", ColorDialogPart::Spectrum, 0, 1, "0 0 120 127 127 127"},
        {"field bottom right", ColorDialogPart::Spectrum, 1, 1, "239 0 120 127 127 127"},
        {"field centre", ColorDialogPart::Spectrum, 0.5, 0.5, "120 119 120 64 191 191"},
        {"beyond the field", ColorDialogPart::Spectrum, 1.5, -0.5, "239 240 120 255 0 6"},
        {"bar top", ColorDialogPart::LumBar, 0.5, 0, "0 240 240 255 255 255"},
        {"bar bottom", ColorDialogPart::LumBar, 0.5, 1, "0 240 0 0 0 0"},
        {"bar middle", ColorDialogPart::LumBar, 0.5, 0.5, "0 240 119 253 0 0"},
    };
    for (const Case& c : cases) {
        // From red, whose luminosity is the field's and whose hue the bar's. The press is in the
        // part's far corner; the pointer moves on with the button held.
        const bool confirmed = run(RGB(255, 0, 0), [&](HWND dialog) {
            const POINT press = at(c.part, 0.9, 0.9);
            backend->mouseDown(dialog, press.x, press.y);
            const POINT to = at(c.part, c.fx, c.fy);
            // The fields are read before the button is released, so they have to follow the drag
            // and not just its end.
            backend->mouseMove(dialog, to.x, to.y);
            EXPECT_EQ(fields(dialog), c.fields) << c.name;
            backend->mouseUp(dialog, to.x, to.y);
            // Released, the pointer moves without changing the colour.
            backend->mouseMove(dialog, press.x, press.y);
            EXPECT_EQ(fields(dialog), c.fields) << c.name;
            ok(dialog);
        });
        EXPECT_TRUE(confirmed) << c.name;
        EXPECT_EQ(choose.rgbResult, rgbOf(c.fields)) << c.name;
    }
}

TEST_F(FullDialogTest, TypingInAnyFieldUpdatesTheOthers) {
    struct Case {
        int field;
        const wchar_t* typed;
        const char* fields;
        COLORREF result;
    };
    // Red is hue 0, saturation 240, luminosity 120. The hue circle has 240 steps, 40 to each
    // sixth: green 128 is about half of 255, so it moves the hue half a sixth, to 20. Magenta is
    // five sixths round, at 200.
    const Case cases[] = {
        {COLOR_HUE, L"80", "80 240 120 0 255 0", RGB(0, 255, 0)},
        {COLOR_SAT, L"0", "0 0 120 127 127 127", RGB(127, 127, 127)},
        {COLOR_LUM, L"240", "0 240 240 255 255 255", RGB(255, 255, 255)},
        {COLOR_RED, L"0", "0 0 0 0 0 0", RGB(0, 0, 0)},
        {COLOR_GREEN, L"128", "20 240 120 255 128 0", RGB(255, 128, 0)},
        {COLOR_BLUE, L"255", "200 240 120 255 0 255", RGB(255, 0, 255)},
        // Out of range: the typed text stays, the colour takes the nearest value.
        {COLOR_RED, L"300", "0 240 120 300 0 0", RGB(255, 0, 0)},
        {COLOR_LUM, L"999", "0 240 999 255 255 255", RGB(255, 255, 255)},
    };
    for (const Case& c : cases) {
        run(RGB(255, 0, 0), [&](HWND dialog) {
            const HWND field = GetDlgItem(dialog, c.field);
            backend->click(field, 2, 2);
            // Selects the whole text so that typing replaces the start value; otherwise the digits
            // would be added to it.
            SendMessageW(field, EM_SETSEL, 0, -1);
            backend->typeText(field, c.typed);
            EXPECT_EQ(fields(dialog), c.fields) << sys::wideToUtf8(c.typed);
            ok(dialog);
        });
        EXPECT_EQ(choose.rgbResult, c.result) << sys::wideToUtf8(c.typed);
    }
}

TEST_F(FullDialogTest, CtrlASelectsAFieldAndCtrlZTakesBackWhatWasTypedWithTheOtherFields) {
    run(RGB(255, 0, 0), [&](HWND dialog) {
        const HWND field = GetDlgItem(dialog, COLOR_GREEN);
        backend->click(field, 2, 2);
        backend->chord(field, {VK_CONTROL, 'A'});
        backend->typeText(field, L"128");
        EXPECT_EQ(fields(dialog), "20 240 120 255 128 0");
        // As many undos as characters typed; after them green must be 0 again, with hue,
        // saturation and luminosity recomputed to match.
        for (int i = 0; i < 3; ++i)
            backend->chord(field, {VK_CONTROL, 'Z'});
        EXPECT_EQ(fields(dialog), "0 240 120 255 0 0");
        ok(dialog);
    });
    EXPECT_EQ(choose.rgbResult, RGB(255, 0, 0));
}

TEST_F(FullDialogTest, AGreyKeepsTheHueOfTheFieldsSoColourComesBack) {
    // Grey has equal red, green and blue, from which no hue can be worked out. The 160 of blue
    // must therefore survive in its field, or raising the saturation again would bring back
    // another colour.
    run(RGB(0, 0, 255), [&](HWND dialog) {
        const HWND sat = GetDlgItem(dialog, COLOR_SAT);
        backend->pasteText(sat, L"0");
        EXPECT_EQ(fields(dialog), "160 0 120 127 127 127");
        // With the 0 selected the paste replaces it instead of joining it.
        SendMessageW(sat, EM_SETSEL, 0, -1);
        backend->pasteText(sat, L"240");
        EXPECT_EQ(fields(dialog), "160 240 120 0 0 255");
        ok(dialog);
    });
}

TEST_F(FullDialogTest, ABasicColourClickSetsTheFields) {
    struct Case {
        int box;
        const char* fields;
    };
    // White and black have no hue of their own; their rows expect 160, which is also the hue of
    // the blue start colour. Box 3 has the luminosity 200 because the middle of 170 and 255 is
    // 212.5, and 212.5 / 255 * 240 is 200.
    const Case cases[] = {
        {16, "0 240 120 255 0 0"}, {19, "80 240 120 0 255 0"}, {40, "160 0 240 255 255 255"},
        {47, "160 0 0 0 0 0"},     {3, "80 240 200 170 255 170"},
    };
    for (const Case& c : cases) {
        run(RGB(0, 0, 255), [&](HWND dialog) {
            clickAt(dialog, at(ColorDialogPart::BasicColour, 0.5, 0.5, c.box));
            EXPECT_EQ(fields(dialog), c.fields) << c.box;
            ok(dialog);
        });
        EXPECT_EQ(choose.rgbResult, rgbOf(c.fields)) << c.box;
        // The colour table that is open to other code must agree with what a click on the box
        // gives.
        EXPECT_EQ(BasicColour(c.box), rgbOf(c.fields)) << c.box;
    }
}

TEST_F(FullDialogTest, AnAddedCustomColourStaysForTheNextOpen) {
    run(RGB(10, 20, 30), [&](HWND dialog) {
        // A custom box clicked is the one filled next; the one after it follows.
        clickAt(dialog, at(ColorDialogPart::CustomColour, 0.5, 0.5, 6));
        clickAt(dialog, at(ColorDialogPart::BasicColour, 0.5, 0.5, 16));
        // Add puts the current colour into the chosen box 6 and moves on, so the second Add fills
        // box 7 without another choice.
        backend->click(GetDlgItem(dialog, COLOR_ADD), 3, 3);
        clickAt(dialog, at(ColorDialogPart::BasicColour, 0.5, 0.5, 19));
        backend->click(GetDlgItem(dialog, COLOR_ADD), 3, 3);
        // Cancel gives up the chosen colour, but the custom boxes already filled remain in the
        // caller's array.
        backend->click(GetDlgItem(dialog, IDCANCEL), 3, 3);
    });
    EXPECT_EQ(custom[6], RGB(255, 0, 0));
    EXPECT_EQ(custom[7], RGB(0, 255, 0));
    EXPECT_EQ(custom[5], RGB(255, 255, 255));

    // A second dialog on the same array: box 7 has to offer the green added in the first one.
    run(RGB(0, 0, 0), [&](HWND dialog) {
        clickAt(dialog, at(ColorDialogPart::CustomColour, 0.5, 0.5, 7));
        EXPECT_EQ(fields(dialog), "80 240 120 0 255 0");
        ok(dialog);
    });
    EXPECT_EQ(choose.rgbResult, RGB(0, 255, 0));
}

TEST_F(FullDialogTest, TabMovesThroughFieldsAndButtonsAndReturnOrEscapeClose) {
    const bool confirmed = run(RGB(1, 2, 3), [&](HWND dialog) {
        // Nine stops and then the first again, which shows that Tab wraps round after Cancel.
        const int order[] = {COLOR_HUE, COLOR_SAT, COLOR_LUM, COLOR_RED, COLOR_GREEN, COLOR_BLUE,
                             COLOR_ADD, IDOK,      IDCANCEL,  COLOR_HUE};
        for (int id : order) {
            backend->key(dialog, VK_TAB);
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, id)) << id;
        }
        // A field reached by Tab has its text selected, to be typed over.
        backend->key(dialog, VK_TAB);
        // The loop ended on the hue field, so this Tab reached the saturation. Two more pass the
        // luminosity and stop at red.
        backend->typeText(dialog, L"9");
        EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, COLOR_SAT)), L"9");
        backend->key(dialog, VK_TAB);
        backend->key(dialog, VK_TAB);
        backend->typeText(dialog, L"4");
        backend->key(dialog, VK_RETURN);
    });
    EXPECT_TRUE(confirmed);
    // Saturation 9 makes the dark start colour almost grey, which brings green and blue to 2; red
    // is the 4 typed last.
    EXPECT_EQ(choose.rgbResult, RGB(4, 2, 2));

    // Escape cancels from inside a field too, and the start colour stays in the result.
    EXPECT_FALSE(run(RGB(1, 2, 3), [&](HWND dialog) {
        backend->key(dialog, VK_TAB);
        backend->key(dialog, VK_ESCAPE);
    }));
    EXPECT_EQ(choose.rgbResult, RGB(1, 2, 3));
}

TEST_F(FullDialogTest, ShiftTabMovesTheFocusBackwardsAndTabForwardAgainOnceShiftIsUp) {
    EXPECT_FALSE(run(RGB(1, 2, 3), [&](HWND dialog) {
        backend->key(dialog, VK_TAB);
        ASSERT_EQ(GetFocus(), GetDlgItem(dialog, COLOR_HUE));
        // The forward order reversed. From the first stop it goes back to Cancel, and the last
        // entry shows that it wraps there a second time.
        const int order[] = {IDCANCEL,  IDOK,      COLOR_ADD, COLOR_BLUE, COLOR_GREEN,
                             COLOR_RED, COLOR_LUM, COLOR_SAT, COLOR_HUE,  IDCANCEL};
        // Shift stays down through all the Tabs, so its state has to last from one key to the
        // next.
        backend->keyDown(dialog, VK_SHIFT);
        for (int id : order) {
            backend->key(dialog, VK_TAB);
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, id)) << id;
        }
        backend->keyUp(dialog, VK_SHIFT);
        // The focus is on Cancel here. Forward leads to the hue field; a Shift still taken as held
        // would lead to OK.
        backend->key(dialog, VK_TAB);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, COLOR_HUE));
        backend->key(dialog, VK_ESCAPE);
    }));
}

TEST_F(FullDialogTest, TheCaptionDragsTheDialogAndItsCloseBoxCancels) {
    // Declared outside the callback because the window is gone, and cannot be measured, once run()
    // returns.
    RECT before{}, after{};
    EXPECT_FALSE(run(RGB(1, 2, 3), [&](HWND dialog) {
        GetWindowRect(dialog, &before);
        const RECT caption = ColorDialogPartRect(ColorDialogPart::Caption);
        backend->mouseDown(dialog, 100, (caption.top + caption.bottom) / 2);
        // Moves the pointer 40 right and 25 down with the button held; the window must travel
        // exactly as far.
        backend->mouseMove(dialog, 140, (caption.top + caption.bottom) / 2 + 25);
        backend->mouseUp(dialog, 140, (caption.top + caption.bottom) / 2 + 25);
        GetWindowRect(dialog, &after);
        clickAt(dialog, at(ColorDialogPart::CloseBox, 0.5, 0.5));
    }));
    EXPECT_EQ(after.left - before.left, 40);
    EXPECT_EQ(after.top - before.top, 25);
}

TEST_F(FullDialogTest, TheCallersTextsLabelTheDialog) {
    // Only four texts are set. The rest keep their defaults, which the check for "Sat:" relies on.
    ColorDialogTexts texts;
    texts.title = L"颜色";
    texts.hue = L"色调：";
    texts.addToCustom = L"添加到自定义颜色";
    texts.ok = L"确定";
    run(RGB(1, 2, 3), [&](HWND dialog) {
        EXPECT_EQ(GetWindowTextString(dialog), L"颜色");
        EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, COLOR_ADD)), L"添加到自定义颜色");
        EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, IDOK)), L"确定");
        std::vector<std::wstring> labels;
        // The labels are looked up by their text, so all children of the dialog are walked through
        // and collected.
        for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
            labels.push_back(GetWindowTextString(child));
        EXPECT_NE(std::find(labels.begin(), labels.end(), L"色调："), labels.end());
        EXPECT_NE(std::find(labels.begin(), labels.end(), L"Sat:"), labels.end()) << "a text left as it was";
        ok(dialog);
    }, &texts);
}

// The default monitor's work area is 1920 x 1040.
TEST_F(FullDialogTest, TheDialogIsCentredOnItsOwnerAndKeptInsideTheWorkArea) {
    struct Case {
        RECT owner;
        POINT origin;
    };
    // The first row gives the dialog's size: the owner's centre is (1000, 600) and the origin
    // (750, 445), so it is 500 x 310. Centred on the second owner it would start at (-150, -105)
    // and is moved to (0, 0). For the third, (1600, 840) becomes (1420, 730), where it just
    // touches 1920 and 1040.
    const Case cases[] = {
        {{600, 300, 1400, 900}, {750, 445}},
        {{0, 0, 200, 100}, {0, 0}},
        {{1800, 950, 1900, 1040}, {1420, 730}},
    };
    for (const Case& c : cases) {
        TestWindow ownerWindow(journal);
        const HWND owner = ownerWindow.create(L"owner", WS_POPUP | WS_VISIBLE, c.owner);
        // Built here and not through run(), which offers no way to name an owner.
        choose = request(custom, RGB(1, 2, 3));
        choose.Flags &= ~CC_ENABLEHOOK;
        choose.hwndOwner = owner;
        RECT frame{};
        backend->expectModal([&](HWND dialog) {
            // Measured while the dialog is open, since OK destroys it.
            GetWindowRect(dialog, &frame);
            ok(dialog);
        });
        ChooseColorW(&choose);
        EXPECT_EQ((POINT{frame.left, frame.top}), c.origin) << c.owner.left;
    }
}

}  // namespace
}  // namespace zth::win::test
