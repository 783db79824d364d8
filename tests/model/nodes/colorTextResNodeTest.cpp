// Colour values: the colour pattern, the alpha cap taken from the default, and the alpha scale.
#include "model/nodes/colorTextResNode.h"

#include <gtest/gtest.h>

// A colour is a # followed by exactly six or eight hex digits, with nothing before or after.
// setValue answers 0, -18 for an empty text or -19 for one that misses the pattern, and a refused
// text leaves the old value in place.
TEST(ColorTextResNode, ValidatesColourTextsAndKeepsTheirCase) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"#007dff", 0},       {"#00838F", 0},     {"#887e7e7e", 0},      {"#FF0064CC", 0},     {"#aBcDeF", 0},
        {"#12345", -19},      {"#1234567", -19},  {"#1234567890", -19},  {"007dff", -19},      {"#007dff ", -19},
        {" #007dff", -19},    {"#00g0ff", -19},   {"#007dfg", -19},      {"##007dff", -19},    {"#", -19},
        {"", -18},
    };
    for (const Case& c : cases) {
        ColorTextResNode node("accent", "#007dff");
        EXPECT_EQ(node.setValue(c.text), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(node.value(), c.expected == 0 ? c.text : "#007dff") << '"' << c.text << '"';
    }
}

// The cap is the first pair of an eight-digit default: #4D242424 gives 0x4D, and #00000002 gives
// 0, not 2. A six-digit default, or one that is no colour, leaves the full 255.
TEST(ColorTextResNode, MaxAlphaComesFromTheDefault) {
    const std::pair<const char*, int> cases[] = {
        {"#887e7e7e", 0x88}, {"#007dff", 255}, {"#4D242424", 0x4D}, {"#00000002", 0},
        {"#ff00acc1", 255},  {"", 255},        {"#12345", 255},     {"red", 255},
    };
    for (const auto& [value, alpha] : cases) {
        ColorTextResNode node(0x70000004u, "accent", value);
        EXPECT_EQ(node.maxAlpha(), alpha) << value;
        EXPECT_EQ(node.kind(), kKindColor);
        EXPECT_EQ(node.pattern(), colorRegularPattern);
    }
    EXPECT_EQ(ColorTextResNode("accent").maxAlpha(), 255);
    EXPECT_EQ(ColorTextResNode(0x70000004u, "accent").maxAlpha(), 255);
}

// The stored alpha is input alpha * default alpha / 255, rounded down: 0x80 under 0x88 is 128 *
// 136 / 255 = 68.3, stored as 44. An input without alpha counts as 255.
TEST(ColorTextResNode, ScaledColourTakesTheDefaultsAlphaShare) {
    struct Case {
        const char* defaultColor;
        const char* input;
        int result;
        const char* stored;
    };
    // A result of 255 is stored in the six-digit form. The alpha pair is printed anew in lower
    // case (A0 becomes a0), while the colour digits keep their case. Refused input gives -1 and
    // changes nothing.
    const Case cases[] = {
        {"#887e7e7e", "#123456", 0, "#88123456"},
        {"#887e7e7e", "#ff123456", 0, "#88123456"},
        {"#887e7e7e", "#FF123456", 0, "#88123456"},
        {"#887e7e7e", "#80AbCdEf", 0, "#44AbCdEf"},
        {"#887e7e7e", "#00123456", 0, "#00123456"},
        {"#007dff", "#ff123456", 0, "#123456"},
        {"#007dff", "#123456", 0, "#123456"},
        {"#007dff", "#80ABCDEF", 0, "#80ABCDEF"},
        {"#007dff", "#A0123456", 0, "#a0123456"},
        {"#007dff", "#05123456", 0, "#05123456"},
        {"#00000002", "#ff123456", 0, "#00123456"},
        {"#007dff", "123456", -1, "#007dff"},
        {"#007dff", "#12345", -1, "#007dff"},
        {"#007dff", "", -1, "#007dff"},
    };
    for (const Case& c : cases) {
        ColorTextResNode node("accent", c.defaultColor);
        EXPECT_EQ(node.setScaledColor(c.input), c.result) << c.defaultColor << " " << c.input;
        EXPECT_EQ(node.value(), c.stored) << c.defaultColor << " " << c.input;
    }
}

// The way back is stored alpha * 255 / default alpha: 0x44 gives 68 * 255 / 136 = 127.5, shown as
// 80. An alpha above the default's, such as 99 over 88, is capped at 255 and so shown without
// alpha digits. A default alpha of 0 cannot be divided by, so the stored text is shown as it is.
TEST(ColorTextResNode, UnscaledColourScalesTheStoredAlphaBack) {
    struct Case {
        const char* defaultColor;
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"#887e7e7e", "#44123456", "#80123456"},
        {"#887e7e7e", "#88123456", "#123456"},
        {"#887e7e7e", "#99123456", "#123456"},
        {"#887e7e7e", "#123456", "#123456"},
        {"#887e7e7e", "#00123456", "#00123456"},
        {"#887e7e7e", "#01AbCdEf", "#02AbCdEf"},
        {"#007dff", "#44123456", "#44123456"},
        {"#00000002", "#44123456", "#44123456"},
    };
    for (const Case& c : cases) {
        ColorTextResNode node("accent", c.defaultColor);
        // Set directly, not through setScaledColor, so that only the way back is tested and an
        // alpha above the cap can be stored.
        node.setValueRaw(c.stored);
        EXPECT_EQ(node.unscaledColor(), c.shown) << c.defaultColor << " " << c.stored;
    }
}

TEST(ColorTextResNode, ScalingThereAndBackLosesAtMostOneStep) {
    // One node can take the whole run because the scale comes from the default, not from the
    // colour stored last.
    ColorTextResNode node("accent", "#887e7e7e");
    for (int alpha = 0; alpha < 256; ++alpha) {
        // alphaToHex gives an empty text for 255, so ff is spelt out to keep the input at eight
        // digits.
        const std::string input = "#" + (alpha == 255 ? "ff" : ColorTextResNode::alphaToHex(uint8_t(alpha))) + "123456";
        ASSERT_EQ(node.setScaledColor(input), 0);
        const int shown = ColorTextResNode::alphaOfColor(node.unscaledColor());
        // Scaling rounds down, so a step can be lost but never gained: alpha 3 is stored as 1 (3 *
        // 136 / 255 = 1.6) and shown as 2 (255 / 136 = 1.9).
        EXPECT_TRUE(shown == alpha || shown == alpha - 1) << input << " shown as " << node.unscaledColor();
    }
}

// Empty alpha digits and 255 stand for each other in both directions, which is what lets an opaque
// colour keep six digits.
TEST(ColorTextResNode, AlphaDigitHelpers) {
    EXPECT_EQ(ColorTextResNode::alphaToHex(0), "00");
    EXPECT_EQ(ColorTextResNode::alphaToHex(10), "0a");
    EXPECT_EQ(ColorTextResNode::alphaToHex(0xAB), "ab");
    EXPECT_EQ(ColorTextResNode::alphaToHex(254), "fe");
    EXPECT_EQ(ColorTextResNode::alphaToHex(255), "");

    EXPECT_EQ(ColorTextResNode::parseAlpha(""), 255);
    EXPECT_EQ(ColorTextResNode::parseAlpha("0a"), 10);
    EXPECT_EQ(ColorTextResNode::parseAlpha("Fe"), 254);
    EXPECT_EQ(ColorTextResNode::parseAlpha("80"), 128);

    // A malformed colour gives two empty parts. An opaque one also has an empty alpha, so only the
    // empty rgb tells them apart.
    const std::tuple<const char*, const char*, const char*> splits[] = {
        {"#80AbCdEf", "80", "AbCdEf"}, {"#123456", "", "123456"}, {"#12345", "", ""}, {"#123456 ", "", ""}};
    for (const auto& [color, alpha, rgb] : splits) {
        const ColorTextResNode::Digits digits = ColorTextResNode::splitColor(color);
        EXPECT_EQ(digits.alpha, alpha) << color;
        EXPECT_EQ(digits.rgb, rgb) << color;
    }
}
