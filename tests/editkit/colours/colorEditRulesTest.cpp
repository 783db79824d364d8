// The colour row's edit rules: what each field keeps, when it waits, what it cleans, what the
// other alpha field shows and which colour text comes into force.
#include "editkit/colours/colorEditRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fuzz/colourTextTargets.h"
#include "fuzz/keptInputs.h"
#include "ui/colorHelpers.h"

namespace {

std::string show(const std::optional<std::string>& text) { return text ? *text : std::string("(none)"); }

// A theme colour text as a row shows it when it is made.
TEST(ColorEditRules, ThemeColourFillsTheThreeFields) {
    struct Case {
        const char* themeText;
        const char* colorDigits;
        const char* alpha;
        const char* percent;
        const char* inForce;
    };
    const Case cases[] = {
        {"#80ff0000", "ff0000", "80", "50", "80ff0000"},
        {"#ff0000", "ff0000", "ff", "100", "ffff0000"},
        {"#00ff0000", "ff0000", "0", "0", "ff0000"},
        {"#0a00ff00", "00ff00", "0a", "4", "a00ff00"},
        {"#ff007dfe", "007dfe", "ff", "100", "ff007dfe"},
    };
    for (const Case& c : cases) {
        std::string text = c.themeText;
        const std::uint32_t value = TextToColor(text);
        const ColorFields fields = ShowColorFields(value, std::nullopt, IsTransparentColorText(c.themeText), "ignored");
        EXPECT_EQ(fields.colorDigits, c.colorDigits) << c.themeText;
        EXPECT_EQ(show(fields.alphaText), c.alpha) << c.themeText;
        EXPECT_EQ(show(fields.percentText), c.percent) << c.themeText;
        EXPECT_EQ(fields.colorText, c.inForce) << c.themeText;
    }
}

// A picked colour's digits go into the colour field; the alpha field keeps what it had.
TEST(ColorEditRules, TypedDigitsKeepTheAlphaField) {
    const ColorFields fields = ShowColorFields(0xFF00FF00u, std::string("00ff00"), false, "80");
    EXPECT_EQ(fields.colorDigits, "00ff00");
    EXPECT_FALSE(fields.alphaText);
    EXPECT_FALSE(fields.percentText);
    EXPECT_EQ(fields.colorText, "8000ff00");
}

TEST(ColorEditRules, ColourFieldKeepsSixHexDigits) {
    struct Case {
        const char* typed;
        bool applied;
        const char* cleaned;
        const char* inForce;
    };
    const Case cases[] = {
        {"12345", false, "(none)", ""},
        {"12g456", true, "012456", "80012456"},
        {"00ff00", true, "(none)", "8000ff00"},
        {"00FF00aa", true, "00FF00", "8000FF00"},
        // A Chinese character is three bytes: eight bytes in all, so the field does not wait.
        {"12345\xE4\xB8\xAD", true, "012345", "80012345"},
        {"\xE4\xB8\xAD\xE4\xB8\xAD", true, "000000", "80000000"},
    };
    for (const Case& c : cases) {
        const ColorEditResult r = ApplyColorEdit(c.typed, "80");
        EXPECT_EQ(r.applied, c.applied) << c.typed;
        EXPECT_EQ(show(r.cleanedText), c.cleaned) << c.typed;
        EXPECT_FALSE(r.derivedText) << c.typed;
        EXPECT_EQ(r.colorText, c.inForce) << c.typed;
    }
}

TEST(ColorEditRules, AlphaFieldKeepsTwoHexDigitsAndSetsThePercent) {
    struct Case {
        const char* typed;
        bool applied;
        const char* cleaned;
        const char* percent;
        const char* inForce;
    };
    const Case cases[] = {
        {"7", false, "(none)", "(none)", ""},
        {"7z", true, "7", "3", "7ff0000"},
        {"80", true, "(none)", "50", "80ff0000"},
        {"ffe", true, "ff", "100", "ffff0000"},
        {"zz", true, "", "100", "ff0000"},
    };
    for (const Case& c : cases) {
        const ColorEditResult r = ApplyAlphaEdit(c.typed, "ff0000");
        EXPECT_EQ(r.applied, c.applied) << c.typed;
        EXPECT_EQ(show(r.cleanedText), c.cleaned) << c.typed;
        EXPECT_EQ(show(r.derivedText), c.percent) << c.typed;
        EXPECT_EQ(r.colorText, c.inForce) << c.typed;
    }
    // Seven digits are written with a "0" before the alpha digit.
    EXPECT_EQ(ToHashColorText(ApplyAlphaEdit("7z", "ff0000").colorText), "#07ff0000");
    // A short colour field is padded to six digits behind the alpha.
    EXPECT_EQ(ApplyAlphaEdit("80", "f00").colorText, "80000f00");
}

TEST(ColorEditRules, PercentFieldKeepsUpToTwoDigitsOrHundred) {
    struct Case {
        const char* typed;
        const char* cleaned;
        const char* alpha;
    };
    const Case cases[] = {
        {"150", "15", "26"}, {"100", "(none)", "ff"}, {"", "(none)", "00"}, {"50", "(none)", "7f"},
        {"5%", "5", "0c"},   {"1000", "100", "ff"},   {"x", "", "00"},
    };
    for (const Case& c : cases) {
        const ColorEditResult r = ApplyPercentEdit(c.typed, "ff0000");
        EXPECT_TRUE(r.applied) << '"' << c.typed << '"';
        EXPECT_EQ(show(r.cleanedText), c.cleaned) << '"' << c.typed << '"';
        EXPECT_EQ(show(r.derivedText), c.alpha) << '"' << c.typed << '"';
        EXPECT_EQ(r.colorText, std::string(c.alpha) + "ff0000") << '"' << c.typed << '"';
    }
}

TEST(ColorEditRules, AlphaPercentRoundsToNearest) {
    struct Case {
        std::uint32_t alpha;
        int percent;
    };
    const Case cases[] = {{0x00, 0}, {0x80, 50}, {0xff, 100}, {0x07, 3}, {0x26, 15}, {0x01, 0}, {0x02, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(AlphaPercent(c.alpha), c.percent) << c.alpha;
}

// Colour text as it is typed, from the kept inputs of its fuzz target.
TEST(ColorEditRules, KeptFuzzInputsKeepTheirInvariants) {
    const std::vector<zth::fuzz::KeptInput> inputs = zth::fuzz::keptInputs("colourText");
    ASSERT_FALSE(inputs.empty());
    for (const zth::fuzz::KeptInput& input : inputs)
        EXPECT_TRUE(zth::fuzz::runColourTextInput(zth::fuzz::dataOf(input), input.bytes.size())) << input.name;
}

}  // namespace
