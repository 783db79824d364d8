// The colour picker's hexadecimal field rules, without a dialog.
#include "ui/colorPickerState.h"

#include <gtest/gtest.h>

namespace {

class ColorPickerStateTest : public ::testing::Test {
protected:
    // The picker's mode and start texts are globals. Ending the run here restores them even when
    // an ASSERT has left a test early.
    void TearDown() override { run.end(); }
    ColorPickerRun run;
};

// A field text comes back only if something had to be cut; otherwise the field is left as typed.
TEST_F(ColorPickerStateTest, TypingKeepsTheLeadingDigitsUpToTheModesLength) {
    struct Case {
        bool argb;
        const wchar_t* typed;
        const wchar_t* kept;
        bool cut;
        const wchar_t *red, *green, *blue;
        bool alphaTyped;
    };
    // ARGB mode keeps eight digits and RGB mode six. The first foreign character ends the text, so
    // 1g2 keeps 1 and not 12. More than six digits mean that alpha was typed, and the colour parts
    // are counted from the right: 1234567 leaves 1 for alpha and gives 0x23, 0x45 and 0x67, which
    // are 35, 69 and 103.
    const Case cases[] = {
        {true, L"123456789", L"12345678", true, L"52", L"86", L"120", true},
        {true, L"1g2", L"1", true, L"0", L"0", L"1", false},
        {true, L"80ff0000", L"80ff0000", false, L"255", L"0", L"0", true},
        {true, L"ff0000", L"ff0000", false, L"255", L"0", L"0", false},
        {true, L"", L"", false, L"0", L"0", L"0", false},
        {true, L"g", L"", true, L"0", L"0", L"0", false},
        {true, L"1234567z", L"1234567", true, L"35", L"69", L"103", true},
        {true, L"ABCDEF", L"ABCDEF", false, L"171", L"205", L"239", false},
        {false, L"80ff0000", L"80ff00", true, L"128", L"255", L"0", false},
        {false, L"12 34", L"12", true, L"0", L"0", L"18", false},
    };
    for (const Case& c : cases) {
        g_colorPickerArgbMode = c.argb;
        run.begin();
        // Without the focus the run ignores typing and would return nothing.
        run.focusChanged(true);
        const auto change = run.hexFieldChanged(c.typed);
        // The result is dereferenced below, so an empty one must end the test here.
        ASSERT_TRUE(change.has_value()) << c.typed;
        EXPECT_EQ(change->fieldText.has_value(), c.cut) << c.typed;
        if (c.cut) {
            EXPECT_EQ(*change->fieldText, c.kept) << c.typed;
        }
        EXPECT_EQ(g_pickedColorText, c.kept) << c.typed;
        EXPECT_EQ(change->red, c.red) << c.typed;
        EXPECT_EQ(change->green, c.green) << c.typed;
        EXPECT_EQ(change->blue, c.blue) << c.typed;
        EXPECT_EQ(run.alphaTyped(), c.alphaTyped) << c.typed;
    }
}

TEST_F(ColorPickerStateTest, TheFieldFollowsTypingOnlyWhileItHasTheFocus) {
    run.begin();
    // A marker value that none of the three ignored calls below may overwrite.
    g_pickedColorText = L"010203";
    run.focusChanged(false);
    EXPECT_FALSE(run.hexFieldChanged(L"ffffff").has_value());
    run.focusChanged(true);
    // While the user types in the hex field, changes of the component fields are ignored, so
    // values filled in from the typing cannot rewrite the text being typed.
    EXPECT_FALSE(run.componentChanged(ColorPickerRun::Red, L"255").has_value());
    // A click in the colour area ends the field's focus as far as the run is concerned, without a
    // focusChanged(false).
    run.colourAreaClicked();
    EXPECT_FALSE(run.hexFieldChanged(L"ffffff").has_value());
    EXPECT_EQ(g_pickedColorText, L"010203");
}

TEST_F(ColorPickerStateTest, TheRedGreenAndBlueFieldsComposeTheField) {
    struct Step {
        ColorPickerRun::Component component;
        const wchar_t* decimal;
        const wchar_t* field;
    };
    // The steps build on each other, so their order matters. Components not yet set are left out,
    // which is why red alone gives 12. An empty text counts as 0, 300 is held at 255, -7 at 0, and
    // 10abc is read as 10, hence 0a.
    const Step steps[] = {
        {ColorPickerRun::Red, L"18", L"12"},         {ColorPickerRun::Green, L"52", L"1234"},
        {ColorPickerRun::Blue, L"86", L"123456"},    {ColorPickerRun::Red, L"255", L"ff3456"},
        {ColorPickerRun::Green, L"", L"ff0056"},     {ColorPickerRun::Blue, L"300", L"ff00ff"},
        {ColorPickerRun::Blue, L"-7", L"ff0000"},    {ColorPickerRun::Green, L"10abc", L"ff0a00"},
    };
    run.begin();
    for (const Step& s : steps) {
        const auto field = run.componentChanged(s.component, s.decimal);
        ASSERT_TRUE(field.has_value()) << s.decimal;
        EXPECT_EQ(*field, s.field) << s.decimal;
        EXPECT_EQ(g_pickedColorText, s.field) << s.decimal;
    }
}

TEST_F(ColorPickerStateTest, ThePickedColourIsOpaqueUnlessAlphaWasTyped) {
    struct Case {
        std::vector<const wchar_t*> typed;
        bool clickedAfter;
        std::uint32_t colour;
    };
    // Alpha is taken from the typed text only if it has more than six digits: 1234567 gives
    // 0x01234567, and a typed alpha of 00 is kept. Everything else, even an empty field, gets ff.
    const Case cases[] = {
        {{L"80ff0000"}, false, 0x80FF0000u},
        {{L"ff0000"}, false, 0xFFFF0000u},
        {{L""}, false, 0xFF000000u},
        {{L"00123456"}, false, 0x00123456u},
        {{L"1234567"}, false, 0x01234567u},
        // Alpha typed and then taken back: six digits are an opaque colour.
        {{L"80ff0000", L"ff0000"}, false, 0xFFFF0000u},
        // Alpha typed, then a colour chosen in the dialog: the fields compose six digits.
        {{L"00ff0000"}, true, 0xFF0A0B0Cu},
    };
    for (const Case& c : cases) {
        g_colorPickerArgbMode = true;
        run.begin();
        run.focusChanged(true);
        // The texts follow one another within the same run, so the last one decides whether alpha
        // counts as typed.
        for (const wchar_t* typed : c.typed)
            run.hexFieldChanged(typed);
        if (c.clickedAfter) {
            // The click has to come first, because component changes are ignored as long as the
            // hex field has the focus.
            run.colourAreaClicked();
            run.componentChanged(ColorPickerRun::Red, L"10");
            run.componentChanged(ColorPickerRun::Green, L"11");
            run.componentChanged(ColorPickerRun::Blue, L"12");
        }
        // The message uses the last typed text, so every case needs at least one.
        EXPECT_EQ(run.pickedColour(), c.colour) << c.typed.back();
        run.end();
    }
}

TEST_F(ColorPickerStateTest, ANewRunForgetsTypedAlphaAndTheEndRestoresTheDefaults) {
    // Mode and plain flag are set to the opposite of their defaults and both start texts are
    // filled, so that the reset by end() can be seen.
    g_colorPickerArgbMode = false;
    g_colorPickerPlain = true;
    g_colorPickerRgbText = L"102030";
    g_colorPickerArgbText = L"80102030";
    run.begin();
    EXPECT_EQ(ColorPickerRun::modeLabel(), L"RGB");
    EXPECT_EQ(ColorPickerRun::hexFieldStartText(), L"102030");
    // The mode is switched in the middle of the run: label and start text are static and follow
    // the global at once, without a new begin().
    g_colorPickerArgbMode = true;
    EXPECT_EQ(ColorPickerRun::modeLabel(), L"ARGB");
    EXPECT_EQ(ColorPickerRun::hexFieldStartText(), L"80102030");
    run.focusChanged(true);
    run.hexFieldChanged(L"80102030");
    EXPECT_TRUE(run.alphaTyped());
    run.componentChanged(ColorPickerRun::Red, L"1");

    run.end();
    // The focus has to be gone as well, or the component change below would be ignored and return
    // nothing.
    EXPECT_FALSE(run.hexFieldFocused());
    EXPECT_TRUE(g_colorPickerArgbMode);
    EXPECT_FALSE(g_colorPickerPlain);
    EXPECT_EQ(g_colorPickerRgbText, L"");
    EXPECT_EQ(g_colorPickerArgbText, L"");
    // The kept components are gone: a new field text is built from the one changed field alone.
    EXPECT_EQ(run.componentChanged(ColorPickerRun::Blue, L"255"), std::optional<std::wstring>(L"ff"));

    run.begin();
    EXPECT_FALSE(run.alphaTyped());
}

}  // namespace
