// The attribute helpers of the lock-screen pages: the screen-height rule of "y" in the themes of
// both screen heights, the read and write rules, file titles and the animation attributes.
#include "lockscreen/pendants/pendantAttributes.h"

#include <gtest/gtest.h>

#include <climits>

#include "lockscreen/pendants/pendantAnimationAttributes.h"
#include "support/pageFixture.h"

namespace zth::test {
namespace {

// Fixture for the tests that depend on the open theme. The plain tests below use the suite name
// PendantAttributes, because googletest refuses TEST and TEST_F under one suite name.
class PendantAttributesTest : public PageTest {};

TEST_F(PendantAttributesTest, YCountsFromTheOpenThemesScreenHeight) {
    // The expected return value, then the expected y for a theme of each version.
    struct Case {
        const char* text;
        bool read;
        int vexo80;
        int vexo91;
    };
    // The screen height is 1920 or 2160 and a numeric offset is applied to it, so "-240" gives
    // 1680 or 1920. An offset that is not a number adds nothing, and a plain number is the same in
    // both themes.
    const Case cases[] = {
        {"system.screen_height", true, 1920, 2160},
        {"system.screen_height-240", true, 1680, 1920},
        {"system.screen_height+system.time_moveY", true, 1920, 2160},
        {"system.screen_height+12", true, 1932, 2172},
        {"300", true, 300, 300},
        {" 300abc", true, 300, 300},
        {"", false, -7, -7},
    };
    for (int version : {kVersionVexo80, kVersionVexo91}) {
        ASSERT_NE(openTemplateTheme(version), nullptr);
        for (const Case& c : cases) {
            const StringMap attrs{{"y", c.text}};
            // No case evaluates to -7, so finding it afterwards shows that the empty text left y
            // alone.
            int y = -7;
            EXPECT_EQ(GetPendantIntAttr(&attrs, "y", y), c.read) << c.text;
            EXPECT_EQ(y, version == kVersionVexo91 ? c.vexo91 : c.vexo80) << '"' << c.text << "\" version " << version;
        }
    }
}

TEST_F(PendantAttributesTest, WithoutThemeTheScreenIs1920High) {
    // No theme is opened here, so the height falls back to 1920, and 1920 - 240 = 1680.
    EXPECT_EQ(EvaluateScreenHeightExpression("system.screen_height-240"), 1680);
}

TEST(PendantAttributes, ReadsLeaveTheOutValueWithoutAValue) {
    const StringMap attrs{{"x", "-12px"}, {"w", "abc"}, {"h", ""}, {"alpha", "0.5e1x"}, {"src", "\xE5\x9B\xBE.png"},
                          {"big", "99999999999"}};
    struct Case {
        const char* key;
        bool read;
        int value;
    };
    // Text without digits still counts as read and gives 0, while an empty value is treated like a
    // missing key and keeps the 5. A number too large for an int stops at INT_MAX.
    const Case cases[] = {{"x", true, -12}, {"w", true, 0}, {"h", false, 5}, {"none", false, 5}, {"big", true, INT_MAX}};
    for (const Case& c : cases) {
        int value = 5;
        EXPECT_EQ(GetPendantIntAttr(&attrs, c.key, value), c.read) << c.key;
        EXPECT_EQ(value, c.value) << c.key;
    }
    float alpha = 0;
    EXPECT_TRUE(GetPendantFloatAttr(&attrs, "alpha", alpha));
    // The exponent is honoured and the trailing x dropped: 0.5e1 is 5.
    EXPECT_FLOAT_EQ(alpha, 5.0f);
    std::wstring src = L"kept";
    EXPECT_TRUE(GetPendantStringAttr(&attrs, "src", src));
    EXPECT_EQ(src, L"\u56FE.png");
    // Set again because the successful read above replaced it.
    src = L"kept";
    EXPECT_FALSE(GetPendantStringAttr(&attrs, "h", src));
    EXPECT_EQ(src, L"kept");
    int untouched = 5;
    EXPECT_FALSE(GetPendantIntAttr(nullptr, "x", untouched));
    EXPECT_EQ(untouched, 5);
}

TEST(PendantAttributes, WritesNeverReplaceAPresentKey) {
    StringMap attrs{{"x", "10"}};
    EXPECT_FALSE(SetPendantIntAttr(&attrs, "x", 20));
    EXPECT_TRUE(SetPendantIntAttr(&attrs, "y", -5));
    EXPECT_TRUE(SetPendantStringAttr(&attrs, "name", L"\u661F"));
    EXPECT_FALSE(SetPendantStringAttr(&attrs, "name", L"moon"));
    // Comparing the whole map also shows that the refused writes changed nothing and that wide
    // text is stored as UTF-8.
    EXPECT_EQ(attrs, (StringMap{{"x", "10"}, {"y", "-5"}, {"name", "\xE6\x98\x9F"}}));
}

TEST(PendantAttributes, FileTitleLiesBetweenTheLastFolderAndTheLastDot) {
    struct Case {
        const wchar_t* path;
        const wchar_t* title;
    };
    // A path without a folder separator has no title, nor has one whose last dot comes before its
    // last separator, as in C:/a.b/pic. Both slash directions count, even mixed.
    const Case cases[] = {
        {L"C:/skin/pic.png", L"pic"}, {L"C:\\p\\x.png", L"x"},   {L"pic.png", L""},
        {L"C:/a.b/pic", L""},         {L"/a/b.c/d.e.png", L"d.e"}, {L"/a\\b/c.png", L"c"},
        {L"/a/.png", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getFileTitle(c.path), c.title);
}

TEST(PendantAnimationTypes, AttributesFillTheirFields) {
    PendantAnimation animation;
    const StringMap attrs{{"type", "rotate"}, {"fromDegrees", "-90"}, {"toDegrees", "180.5"}, {"pivotX", "0.5"},
                          {"pivotY", "1"},    {"duration", "1500.9"}, {"interpolator", "7"},  {"delay", "3"}};
    for (const auto& [key, value] : attrs)
        ParseAnimationAttribute(animation, key, value);
    EXPECT_EQ(animation.type, PendantEffect::Rotate);
    EXPECT_FLOAT_EQ(animation.fromValue, -90);
    EXPECT_FLOAT_EQ(animation.toValue, 180.5f);
    EXPECT_FLOAT_EQ(animation.pivotX, 0.5f);
    EXPECT_FLOAT_EQ(animation.pivotY, 1);
    // The fraction is cut off, not rounded: 1500.9 becomes 1500.
    EXPECT_EQ(animation.duration, 1500);
    EXPECT_EQ(animation.fromX, 0);

    PendantAnimation scale;
    for (const auto& [key, value] : StringMap{{"fromX", "1"}, {"fromY", "2"}, {"toX", "3"}, {"toY", "4"},
                                              {"fromAlpha", "0.25"}, {"toAlpha", "1"}})
        ParseAnimationAttribute(scale, key, value);
    // Each field fills its own decimal digit, 1 + 20 + 300 + 4000, so a swapped pair would change
    // the sum.
    EXPECT_EQ(scale.fromX + scale.fromY * 10 + scale.toX * 100 + scale.toY * 1000, 4321);
    // Alpha lands in the same two fields as the degrees above, here without any type attribute.
    EXPECT_FLOAT_EQ(scale.fromValue, 0.25f);
    EXPECT_FLOAT_EQ(scale.toValue, 1);
}

}  // namespace
}  // namespace zth::test
