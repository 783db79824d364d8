// Colour texts and numbers: conversions, transparency, the blend over white and the picker's
// start texts.
#include "ui/colorHelpers.h"

#include <gtest/gtest.h>

#include "platform/duilib/controlUI.h"
#include "ui/colorPickerState.h"

namespace {

// Alpha comes first and leading zeros are kept, so 0x0000FF00 becomes #0000ff00 and the text has
// eight digits for every value.
TEST(ColorHelpers, ColorToTextWritesEightLowerCaseDigits) {
    struct Case {
        std::uint32_t colour;
        const char* text;
    };
    const Case cases[] = {
        {0x0000FF00u, "#0000ff00"}, {0xFF0064CCu, "#ff0064cc"}, {0u, "#00000000"}, {0xFFFFFFFFu, "#ffffffff"},
        {0x887E7E7Eu, "#887e7e7e"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorToText(c.colour), c.text) << std::hex << c.colour;
}

TEST(ColorHelpers, TextToColorDropsThePrefixAndMakesShortTextsOpaque) {
    struct Case {
        const char* text;
        std::uint32_t colour;
        const char* rest;
    };
    // Everything up to and including the first prefix is dropped, once only: x#0x1 leaves 0x1,
    // whose digits end at the x and give 0. Fewer than eight characters add an alpha of ff, so abc
    // becomes 0xFF000ABC, but an empty rest stays 0. Reading stops at the first character that is
    // no hex digit, and nine digits overflow to 0xFFFFFFFF.
    const Case cases[] = {
        {"#ffffff", 0xFFFFFFFFu, "ffffff"},
        {"0x12345678", 0x12345678u, "12345678"},
        {"", 0u, ""},
        {"#00ffffff", 0x00FFFFFFu, "00ffffff"},
        {"#007dff", 0xFF007DFFu, "007dff"},
        {"#887E7E7E", 0x887E7E7Eu, "887E7E7E"},
        {"12345678", 0x12345678u, "12345678"},
        {"abc", 0xFF000ABCu, "abc"},
        {"#12g4", 0xFF000012u, "12g4"},
        {"#", 0u, ""},
        {"x#0x1", 0xFF000000u, "0x1"},
        {"ab0x1f", 0xFF00001Fu, "1f"},
        {"#-1", 0xFF000000u, "-1"},
        {"#123456789", 0xFFFFFFFFu, "123456789"},
    };
    for (const Case& c : cases) {
        // TextToColor strips the prefix from the string it is given, so each case needs a copy
        // that can be changed.
        std::string text = c.text;
        EXPECT_EQ(TextToColor(text), c.colour) << '"' << c.text << '"';
        EXPECT_EQ(text, c.rest) << '"' << c.text << '"';
    }
}

TEST(ColorHelpers, ToHashColorTextPadsSevenDigits) {
    struct Case {
        const char* digits;
        const char* text;
    };
    // Seven digits are taken as an alpha that lost its leading zero: fffffff becomes #0fffffff.
    // Other lengths only get the hash sign.
    const Case cases[] = {{"fffffff", "#0fffffff"}, {"ffffff", "#ffffff"}, {"80ff0000", "#80ff0000"}, {"", "#"}};
    for (const Case& c : cases)
        EXPECT_EQ(ToHashColorText(c.digits), c.text) << '"' << c.digits << '"';
}

TEST(ColorHelpers, TransparentTextsHaveAZeroAlphaPart) {
    struct Case {
        const char* text;
        bool transparent;
    };
    // Only seven or eight digits have an alpha part. With seven it is a single digit, so #0ffffff
    // is transparent, in line with the padding above; nine digits or two are not read as a colour
    // with alpha.
    const Case cases[] = {
        {"#00ffffff", true}, {"#ffffff", false},   {"#0ffffff", true},   {"0x00123456", true}, {"00123456", true},
        {"#01ffffff", false}, {"#10ffffff", false}, {"#000ffffff", false}, {"#00", false},     {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsTransparentColorText(c.text), c.transparent) << '"' << c.text << '"';
}

TEST(ColorHelpers, FlattenColorOnWhiteBlendsInSinglePrecision) {
    struct Case {
        std::uint32_t colour;
        std::uint32_t flat;
    };
    // For 0x80FF0000 exact arithmetic would give ff7f7f, since 255 - 128 = 127. The expected
    // fe7e7e is one lower in each part because float results just below a whole number are cut
    // off. Integers, doubles or rounding would change these values.
    const Case cases[] = {
        {0x00123456u, 0xFFFFFFu}, {0xFF123456u, 0x123456u}, {0x40000000u, 0xBFBFBFu},
        {0x80FF0000u, 0xFE7E7Eu}, {0xFFFFFFFFu, 0xFFFFFFu}, {0x00000000u, 0xFFFFFFu},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FlattenColorOnWhite(c.colour), c.flat) << std::hex << c.colour;
}

TEST(ColorHelpers, ShowColorOnControlPaintsTheOpaqueBlend) {
    struct Case {
        std::uint32_t colour;
        std::uint32_t background;
    };
    // The control gets the blend over white with its alpha set to ff, so half-transparent red is
    // painted as 0xFFFE7E7E.
    const Case cases[] = {{0x00000000u, 0xFFFFFFFFu}, {0x80FF0000u, 0xFFFE7E7Eu}, {0xFF102030u, 0xFF102030u}};
    for (const Case& c : cases) {
        CControlUI swatch;
        ShowColorOnControl(&swatch, c.colour);
        EXPECT_EQ(swatch.GetBkColor(), c.background) << std::hex << c.colour;
    }
    // A null control has to be ignored without a crash.
    ShowColorOnControl(nullptr, 0x80FF0000u);
}

TEST(ColorHelpers, PickerStartTextsTakeAlphaByTheStoredTextsLength) {
    struct Case {
        std::uint32_t colour;
        const char* stored;
        const wchar_t* rgb;
        const wchar_t* argb;
    };
    // The ARGB text gets its alpha digits when the stored text is longer than six characters, and
    // the hash sign counts: #007dff gives ff007dff, 007dff without it stays at six digits. The RGB
    // text always drops alpha and is padded to six, so 0x0000000A reads 00000a.
    const Case cases[] = {
        {0x80FF0000u, "#80ff0000", L"ff0000", L"80ff0000"},
        {0xFF007DFFu, "#007dff", L"007dff", L"ff007dff"},
        {0xFF007DFFu, "007dff", L"007dff", L"007dff"},
        {0x0000000Au, "", L"00000a", L"00000a"},
    };
    for (const Case& c : cases) {
        LoadColorValueForPicker(c.colour, c.stored);
        EXPECT_EQ(g_colorPickerRgbText, c.rgb) << c.stored;
        EXPECT_EQ(g_colorPickerArgbText, c.argb) << c.stored;
    }
}

TEST(ColorHelpers, LoadColorForPickerWithoutAThemeChangesNothing) {
    // Both texts are set to known values first, so that any write by the call would show.
    g_colorPickerRgbText = L"123456";
    g_colorPickerArgbText = L"ff123456";
    LoadColorForPicker({"launcher", "color"}, "any");
    EXPECT_EQ(g_colorPickerRgbText, L"123456");
    EXPECT_EQ(g_colorPickerArgbText, L"ff123456");
    // The texts are globals and outlive the test, so they are emptied for whichever test runs
    // next.
    g_colorPickerRgbText.clear();
    g_colorPickerArgbText.clear();
}

}  // namespace
