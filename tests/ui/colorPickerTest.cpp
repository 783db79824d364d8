// The colour picker on the headless backend: scripted picks through the dialog and its
// hexadecimal field.
#include "ui/colorPicker.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/win/colorDialog.h"
#include "platform/win/focusCapture.h"
#include "platform/win/messages.h"
#include "platform/win/standardControls.h"
#include "platform/win/windowPlacement.h"
#include "support/pageFixture.h"
#include "ui/colorHelpers.h"
#include "ui/colorPickerState.h"

namespace zth::win::test {
namespace {

class ColorPickerTest : public zth::test::PageTest {
protected:
    struct Outcome {
        bool ok = false;
        std::string digits;
        std::uint32_t colour = 0;
    };

    Outcome pick(const std::function<void(HWND dialog, HWND hexField)>& script) {
        backend->expectModal([&](HWND dialog) { script(dialog, GetDlgItem(dialog, kColorPickerHexFieldId)); });
        Outcome outcome;
        outcome.colour = PickColor(outcome.ok, outcome.digits);
        return outcome;
    }

    void confirm(HWND dialog) { backend->click(GetDlgItem(dialog, IDOK), 3, 3); }

    // Clicks into the field, selects its text and types over it.
    void typeInto(HWND field, const wchar_t* text) {
        backend->click(field, 2, 2);
        SendMessageW(field, EM_SETSEL, 0, -1);
        backend->typeText(field, text);
    }
};

TEST_F(ColorPickerTest, ScriptedPicksGiveTheColourOfTheField) {
    struct Case {
        const char* name;
        const char* stored;
        bool argbMode;
        const wchar_t* typed;  // null: confirmed as opened
        const wchar_t* fieldAfter;
        const char* digits;
        const char* text;
    };
    const Case cases[] = {
        {"alpha typed", "#80ff0000", true, L"40123456", L"40123456", "40123456", "#40123456"},
        {"opened and confirmed", "#80ff0000", true, nullptr, L"80ff0000", "ff0000", "#ffff0000"},
        {"nine digits typed", "#ff000000", true, L"123456789", L"12345678", "12345678", "#12345678"},
        {"a g typed", "#ff000000", true, L"1g2", L"1", "1", "#ff000001"},
        {"six digits in alpha mode", "#80ff0000", true, L"00ff00", L"00ff00", "00ff00", "#ff00ff00"},
        {"rgb mode", "#80ff0000", false, L"80ff0000", L"80ff00", "80ff00", "#ff80ff00"},
        {"field emptied", "#80ff0000", true, L"", L"", "", "#ff000000"},
    };
    for (const Case& c : cases) {
        std::string stored = c.stored;
        LoadColorValueForPicker(TextToColor(stored), c.stored);
        g_colorPickerArgbMode = c.argbMode;
        const Outcome outcome = pick([&](HWND dialog, HWND hexField) {
            ASSERT_NE(hexField, nullptr) << c.name;
            if (c.typed != nullptr) {
                backend->click(hexField, 2, 2);
                backend->pasteText(hexField, c.typed);
            }
            EXPECT_EQ(GetWindowTextString(hexField), c.fieldAfter) << c.name;
            confirm(dialog);
        });
        EXPECT_TRUE(outcome.ok) << c.name;
        EXPECT_EQ(outcome.digits, c.digits) << c.name;
        EXPECT_EQ(ColorToText(outcome.colour), c.text) << c.name;
    }
}

TEST_F(ColorPickerTest, TheFieldStartsFromTheLoadedTextAndDrivesTheDialogsFields) {
    LoadColorValueForPicker(0x80102030u, "#80102030");
    const Outcome outcome = pick([&](HWND dialog, HWND hexField) {
        EXPECT_EQ(GetWindowTextString(hexField), L"80102030");
        EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, COLOR_GREEN)), L"32");
        RECT ok;
        GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
        POINT corner{ok.left, ok.top};
        ScreenToClient(dialog, &corner);
        EXPECT_EQ(corner, (POINT{270, 277}));
        RECT field;
        GetWindowRect(hexField, &field);
        POINT fieldCorner{field.left, field.top};
        ScreenToClient(dialog, &fieldCorner);
        EXPECT_EQ(fieldCorner, (POINT{30, 272}));

        typeInto(hexField, L"ff0a0b0c");
        EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, COLOR_RED)), L"10");
        EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, COLOR_GREEN)), L"11");
        EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, COLOR_BLUE)), L"12");
        confirm(dialog);
    });
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(ColorToText(outcome.colour), "#ff0a0b0c");
    EXPECT_EQ(g_customColors[0], RGB(0x10, 0x20, 0x30));
}

TEST_F(ColorPickerTest, AColourChosenInTheDialogIsWrittenIntoTheField) {
    LoadColorValueForPicker(0xFF000000u, "#ff000000");
    g_customColors[5] = RGB(200, 100, 50);
    const Outcome outcome = pick([&](HWND dialog, HWND hexField) {
        typeInto(hexField, L"00aabbcc");
        const RECT swatch = ColorDialogSwatchRect(5);
        backend->click(dialog, swatch.left + 2, swatch.top + 2);
        EXPECT_EQ(GetWindowTextString(hexField), L"c86432");
        confirm(dialog);
    });
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.digits, "c86432");
    EXPECT_EQ(ColorToText(outcome.colour), "#ffc86432");
    g_customColors[5] = RGB(255, 255, 255);
}

TEST_F(ColorPickerTest, CancelAndCloseReportNoPick) {
    struct Case {
        const char* name;
        std::function<void(HWND)> leave;
    };
    const Case cases[] = {
        {"cancel", [this](HWND d) { backend->click(GetDlgItem(d, IDCANCEL), 3, 3); }},
        {"close", [](HWND d) { SendMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (const Case& c : cases) {
        LoadColorValueForPicker(0xFF123456u, "#ff123456");
        const Outcome outcome = pick([&](HWND dialog, HWND hexField) {
            typeInto(hexField, L"ffffffff");
            c.leave(dialog);
        });
        EXPECT_FALSE(outcome.ok) << c.name;
    }
}

TEST_F(ColorPickerTest, APlainPickerHasNoFieldAndEveryRunEndsWithTheDefaultState) {
    LoadColorValueForPicker(0x80336699u, "#80336699");
    g_colorPickerArgbMode = false;
    g_colorPickerPlain = true;
    RECT frame{};
    const Outcome outcome = pick([&](HWND dialog, HWND hexField) {
        EXPECT_EQ(hexField, nullptr);
        GetWindowRect(dialog, &frame);
        confirm(dialog);
    });
    EXPECT_EQ(frame.bottom - frame.top, 280);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(ColorToText(outcome.colour), "#ff336699");
    EXPECT_TRUE(g_colorPickerArgbMode);
    EXPECT_FALSE(g_colorPickerPlain);
    EXPECT_EQ(g_colorPickerRgbText, L"");
    EXPECT_EQ(g_colorPickerArgbText, L"");

    // The next run opens from black with an empty field, in alpha mode.
    const Outcome next = pick([&](HWND dialog, HWND hexField) {
        EXPECT_EQ(GetWindowTextString(hexField), L"");
        EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, COLOR_RED)), L"0");
        confirm(dialog);
    });
    EXPECT_EQ(ColorToText(next.colour), "#ff000000");
}

}  // namespace
}  // namespace zth::win::test
