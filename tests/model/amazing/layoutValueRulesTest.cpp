// The values of the amazing layout that a phone can use: geometry, animation timings, the pages'
// bounded pixels and the check items of refused values.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/amazing/amazingChild.h"
#include "model/amazing/layoutValueRules.h"
#include "model/amazing/srcPictureNames.h"
#include "model/utils/resultCodes.h"

namespace {

constexpr int32_t kHeight = 2160;

TEST(LayoutValueRules, GeometryValuesThePhoneCannotUseAreNamedByTheirRule) {
    struct Case {
        const char* name;
        std::string value;
        bool sizeMustShow;
        int32_t expected;
    };
    const Case cases[] = {
        // Values the phone uses: numbers, screen-height forms, move terms, other variables.
        {"x", "0", true, 0},
        {"x", "-500", true, 0},
        {"y", "system.screen_height-300", true, 0},
        {"y", "system.screen_height-300+system.star_moveY", true, 0},
        {"x", "540+system.star_moveX..", true, 0},
        {"x", "(1080-200)/2", true, 0},
        {"w", "system.screen_width/2", true, 0},
        {"x", "4320", true, 0},
        {"x", "-4320", true, 0},
        {"w", "4320", true, 0},
        {"w", "0", false, 0},
        // Divisions by zero, also of a part that comes to zero, and the remainder of one.
        {"x", "1/0", true, kResultDividesByZero},
        {"y", "100/(5-5)", true, kResultDividesByZero},
        {"x", "7%0", true, kResultDividesByZero},
        {"x", "system.screen_width/0", true, kResultDividesByZero},
        // A quotient beyond 32 bits overflows; it was named a division by zero, the sign of -1
        // having been read as "0 - 1" behind the division.
        {"x", "-2147483648/-1", true, kResultOverflows},
        {"x", "-2147483648%-1", true, kResultOverflows},
        {"x", "(0-2147483647-1)/(0-1)", true, kResultOverflows},
        {"x", "-2147483647/-1", true, kResultBeyondScreen},
        // A sign applies to its operand or bracket alone.
        {"x", "-3000*-2", true, kResultBeyondScreen},
        {"x", "-(-300)*-2", true, 0},
        {"x", "2*--5", true, 0},
        // No number: a word, digits run into letters, no operand, nothing at all, a stray bracket.
        {"x", "NaN", true, kResultNotANumber},
        {"w", "inf", true, kResultNotANumber},
        {"x", "1e308", true, kResultNotANumber},
        {"x", "-", true, kResultNotANumber},
        {"x", "", true, kResultNotANumber},
        {"x", "@@", true, kResultNotANumber},
        {"x", "(5", true, kResultNotANumber},
        {"x", std::string(2000, '1'), true, kResultNotANumber},
        // Sizes that show nothing.
        {"w", "0", true, kResultSizeNotPositive},
        {"h", "-500", true, kResultSizeNotPositive},
        {"h", "system.screen_height-2160", true, kResultSizeNotPositive},
        // Beyond any screen, also past 32 and 64 bits.
        {"x", "4321", true, kResultBeyondScreen},
        {"y", "-4321", true, kResultBeyondScreen},
        {"w", "4321", true, kResultBeyondScreen},
        {"x", "2147483647+1", true, kResultBeyondScreen},
        {"x", "99999999999999999999999", true, kResultBeyondScreen},
        {"x", "2147483647*2147483647*2147483647*2147483647", true, kResultBeyondScreen},
    };
    for (const Case& c : cases)
        EXPECT_EQ(geometryRefusal(c.name, c.value, kHeight, c.sizeMustShow), c.expected)
            << c.name << "=\"" << c.value.substr(0, 60) << "\"";
}

TEST(LayoutValueRules, TimingsAreWholeMillisecondsWithin32Bits) {
    struct Case {
        const char* value;
        int32_t expected;
    };
    const Case cases[] = {
        {"0", 0},   {"500", 0}, {"2147483647", 0}, {"2147483648", kResultTimingUnusable},
        {"-5", kResultTimingUnusable}, {"NaN", kResultTimingUnusable}, {"1e308", kResultTimingUnusable},
        {"1.5", kResultTimingUnusable}, {"", kResultTimingUnusable},
        {"99999999999999999999", kResultTimingUnusable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(timingRefusal(c.value), c.expected) << '"' << c.value << '"';
}

// The pages compute with what they are given: whole pixels beyond a screen come to them held at
// the bounds, whatever the file says; other texts pass as they are.
TEST(LayoutValueRules, PixelsForThePagesAreHeldWithinTheScreenBounds) {
    struct Case {
        const char* name;
        const char* pixels;
        std::string expected;
    };
    const Case cases[] = {
        {"x", "100", "100"},
        {"x", "-4320", "-4320"},
        {"x", "99999999999999999999", std::to_string(kMaxLayoutPlace)},
        {"y", "-2147483648", std::to_string(-kMaxLayoutPlace)},
        {"w", "5000", std::to_string(kMaxLayoutSize)},
        {"h", "-500", "0"},
        {"w", "system.screen_width", "system.screen_width"},
        {"x", "", ""},
        {"x", "-", "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boundedPixels(c.name, c.pixels), c.expected) << c.name << '=' << c.pixels;
}

// Each refused value is named with its element, attribute, value and rule; a long value shows
// only its first bytes.
TEST(LayoutValueRules, CheckItemsNameElementAttributeValueAndRule) {
    AmazingChild pendant("image", {{"x", "1/0"}, {"y", "20"}, {"w", "0"}, {"h", "NaN"}, {"src", "star.png"}});
    AmazingChild* set = pendant.addChild(std::make_unique<AmazingChild>("animationset", StringMap{{"delay", "-5"}}));
    set->addChild(std::make_unique<AmazingChild>("animation", StringMap{{"duration", "100"}}));
    set->addChild(std::make_unique<AmazingChild>("animation", StringMap{{"duration", "1e308"}}));
    AmazingChild text("text", {{"x", "10"}, {"w", "-500"}});
    AmazingChild longSrc("image", {{"src", std::string(kMaxSrcLength + 1, 'a')}});
    AmazingChild fine("image", {{"x", "10"}, {"src", "fine.png"}});

    std::vector<std::string> items;
    appendValueRefusals({&fine, &pendant, &text, &longSrc}, kHeight, items);
    const std::string forty(40, 'a');
    EXPECT_EQ(items, (std::vector<std::string>{
                         "image[2]/h=\"NaN\"/-51",
                         "image[2]/w=\"0\"/-52",
                         "image[2]/x=\"1/0\"/-50",
                         "image[2]/animationset[1]/delay=\"-5\"/-54",
                         "image[2]/animationset[1]/animation[2]/duration=\"1e308\"/-54",
                         "text[1]/w=\"-500\"/-52",
                         "image[3]/src=\"" + forty + "\xE2\x80\xA6\"/-55",
                     }));
}

TEST(LayoutValueRules, ShownValuesAreCutAtACharacter) {
    EXPECT_EQ(shownCheckValue("short"), "short");
    // 39 ASCII bytes, then a three-byte character that the cut would split.
    const std::string value = std::string(39, 'a') + "\xE4\xB8\xAD" + "tail";
    EXPECT_EQ(shownCheckValue(value), std::string(39, 'a') + "\xE2\x80\xA6");
}

}  // namespace
