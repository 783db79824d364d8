// The colour picker on the headless backend: scripted picks through the dialog and its
// hexadecimal field.
#include "ui/colorPicker.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/win/colorDialog.h"
#include "platform/win/colorDialogParts.h"
#include "platform/win/focusCapture.h"
#include "platform/win/messages.h"
#include "platform/win/standardControls.h"
#include "platform/win/windowPlacement.h"
#include "support/pageFixture.h"
#include "ui/colorHelpers.h"
#include "ui/colorPickerState.h"
#include "ui/languageTables.h"
#include "tests/support/tempDir.h"
#include "support/buildFolders.h"

namespace zth::win::test {
namespace {

// Runs PickColor against a scripted dialog and compares what it reports with what the script did.
// Each test loads a colour with its text, then calls pick, which queues the script for the next
// modal dialog and starts PickColor; the script works the controls and has to end the dialog
// itself. Mode, texts and custom colours are globals: a run puts mode and texts back to their
// defaults, so a test sets them before a pick that needs them, while custom colours stay until a
// test restores them.
class ColorPickerTest : public zth::test::PageTest {
protected:
    struct Outcome {
        bool ok = false;
        std::string digits;
        std::uint32_t colour = 0;
    };

    // The script is queued first because PickColor does not return until the dialog has ended. The
    // field is looked up in the open dialog and is null when the dialog has none, as in a plain
    // picker.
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
        // From 0 to -1 is the whole text, so the typed characters replace it instead of joining
        // it.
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
    // Alpha mode holds eight digits, so 123456789 is cut to 12345678; rgb mode holds six, so
    // 80ff0000 becomes 80ff00. Text ends at the first character that is no hexadecimal digit: 1g2
    // leaves 1, hence #ff000001. Six digits or fewer give an opaque colour. Confirming without an
    // edit also gives ff0000 and an opaque colour, although the field showed 80ff0000, and an
    // empty field gives opaque black.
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
        // Set for each case, since a finished run puts the picker back into alpha mode.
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

// In 0x80102030 the green part is hexadecimal 20, the 32 seen in the green field. Typing ff0a0b0c
// moves the dialog's own fields to 10, 11 and 12 at once, before OK is clicked.
TEST_F(ColorPickerTest, TheFieldStartsFromTheLoadedTextAndDrivesTheDialogsFields) {
    LoadColorValueForPicker(0x80102030u, "#80102030");
    const Outcome outcome = pick([&](HWND dialog, HWND hexField) {
        EXPECT_EQ(GetWindowTextString(hexField), L"80102030");
        EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, COLOR_GREEN)), L"32");
        RECT ok;
        GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
        POINT corner{ok.left, ok.top};
        ScreenToClient(dialog, &corner);
        EXPECT_EQ(corner, (POINT{270, 313}));
        RECT field;
        GetWindowRect(hexField, &field);
        POINT fieldCorner{field.left, field.top};
        ScreenToClient(dialog, &fieldCorner);
        EXPECT_EQ(fieldCorner, (POINT{30, 308}));

        typeInto(hexField, L"ff0a0b0c");
        EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, COLOR_RED)), L"10");
        EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, COLOR_GREEN)), L"11");
        EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, COLOR_BLUE)), L"12");
        confirm(dialog);
    });
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(ColorToText(outcome.colour), "#ff0a0b0c");
    // The first custom colour holds the colour loaded before the dialog opened, without its alpha,
    // and not the 0a0b0c picked at the end.
    EXPECT_EQ(g_customColors[0], RGB(0x10, 0x20, 0x30));
}

TEST_F(ColorPickerTest, AColourChosenInTheDialogIsWrittenIntoTheField) {
    LoadColorValueForPicker(0xFF000000u, "#ff000000");
    g_customColors[5] = RGB(200, 100, 50);
    const Outcome outcome = pick([&](HWND dialog, HWND hexField) {
        // Eight digits go in first, so that the click is seen to replace the alpha as well: 200,
        // 100, 50 is c8, 64, 32, and the field then holds these six digits alone, which makes the
        // result opaque.
        typeInto(hexField, L"00aabbcc");
        const RECT swatch = ColorDialogPartRect(ColorDialogPart::CustomColour, 5);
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
            // A different, valid colour is typed first, so the missing pick comes from the way the
            // dialog is left and not from an unchanged field.
            typeInto(hexField, L"ffffffff");
            c.leave(dialog);
        });
        EXPECT_FALSE(outcome.ok) << c.name;
    }
}

// Without the field the loaded alpha is not carried through: 0x80336699 comes back as ff336699.
// The second pick runs without a load on purpose, to show that nothing of the first colour is
// left.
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
    EXPECT_EQ(frame.bottom - frame.top, kColorDialogHeight);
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

TEST_F(ColorPickerTest, OkGivesTheDialogsColourWithTheAlphaTypedIntoTheField) {
    LoadColorValueForPicker(0x80FF0000u, "#80ff0000");
    const Outcome outcome = pick([&](HWND dialog, HWND hexField) {
        // A basic colour clicked, then its alpha typed in front of the digits it wrote.
        const RECT green = ColorDialogPartRect(ColorDialogPart::BasicColour, 19);
        backend->click(dialog, green.left + 3, green.top + 3);
        EXPECT_EQ(GetWindowTextString(hexField), L"00ff00");
        backend->click(hexField, 2, 2);
        SendMessageW(hexField, EM_SETSEL, 0, 0);
        backend->typeText(hexField, L"40");
        // Green lies at 120 of 360 degrees, which is 80 on the dialog's hue scale of 240. Still
        // reading 80 here shows that the 40 typed in front changed only the alpha.
        EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, COLOR_HUE)), L"80");
        confirm(dialog);
    });
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(ColorToText(outcome.colour), "#4000ff00");
}

TEST_F(ColorPickerTest, ACustomColourAddedStaysForTheNextPick) {
    const std::array<COLORREF, 16> before = g_customColors;
    LoadColorValueForPicker(0xFF000000u, "#ff000000");
    pick([&](HWND dialog, HWND hexField) {
        const RECT box = ColorDialogPartRect(ColorDialogPart::CustomColour, 12);
        // The click chooses the box that Add will fill. It comes before the typing because
        // clicking a custom colour writes that colour into the field.
        backend->click(dialog, box.left + 3, box.top + 3);
        typeInto(hexField, L"ff123456");
        backend->click(GetDlgItem(dialog, COLOR_ADD), 3, 3);
        // Cancel drops the pick but not the added colour, which the second dialog finds in box 12.
        backend->click(GetDlgItem(dialog, IDCANCEL), 3, 3);
    });
    LoadColorValueForPicker(0xFF000000u, "#ff000000");
    const Outcome next = pick([&](HWND dialog, HWND hexField) {
        const RECT box = ColorDialogPartRect(ColorDialogPart::CustomColour, 12);
        backend->click(dialog, box.left + 3, box.top + 3);
        EXPECT_EQ(GetWindowTextString(hexField), L"123456");
        confirm(dialog);
    });
    EXPECT_EQ(ColorToText(next.colour), "#ff123456");
    g_customColors = before;
}

// The dialog's words come from the program's language files.
TEST_F(ColorPickerTest, TheDialogSpeaksTheProgramsLanguage) {
    struct Case {
        int language;
        const wchar_t* title;
        const wchar_t* hueLabel;
        const wchar_t* add;
        const wchar_t* ok;
    };
    const Case cases[] = {
        {0, L"颜色", L"色调：", L"添加到自定义颜色", L"确定"},
        {1, L"Colour", L"Hue:", L"Add to custom colours", L"OK"},
    };
    const zth::test::ScopedProgramFolder program(zth::test::ProgramFolder());
    for (const Case& c : cases) {
        SetLanguageIndex(c.language);
        ASSERT_TRUE(LoadLanguageIni()) << c.language;
        LoadColorValueForPicker(0xFF336699u, "#ff336699");
        pick([&](HWND dialog, HWND) {
            EXPECT_EQ(GetWindowTextString(dialog), c.title);
            EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, COLOR_ADD)), c.add);
            EXPECT_EQ(GetWindowTextString(GetDlgItem(dialog, IDOK)), c.ok);
            bool labelled = false;
            for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
                labelled = labelled || GetWindowTextString(child) == c.hueLabel;
            EXPECT_TRUE(labelled) << c.language;
            confirm(dialog);
        });
    }
    SetLanguageIndex(0);
    const zth::test::TempDir empty;
    // Loading from an empty folder fails and empties the language table, so the English words
    // loaded last do not reach later tests. Declared after program, none is undone first.
    const zth::test::ScopedProgramFolder none(empty.path());
    LoadLanguageIni();
}

}  // namespace
}  // namespace zth::win::test
