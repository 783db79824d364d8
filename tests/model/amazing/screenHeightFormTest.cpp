// Geometry values between pixels and the screen-height form.
#include "model/amazing/screenHeightForm.h"

#include <gtest/gtest.h>

#include "support/expectAssert.h"

namespace {

// Checks the conversions between plain pixel numbers and positions written relative to
// system.screen_height, for screens 1920 and 2160 high. Each table row gives an input text, the
// height to read it at and the exact text expected back. convertHeightExpression works out
// arithmetic first, toScreenHeightForm makes positions near the bottom relative, and
// toPixelsKeepingMove and toPixels turn them back with or without the move term. Input that a
// conversion cannot read as a position is mostly expected back unchanged, and the last test runs
// the conversions against each other over the whole range.
struct Case {
    const char* value;
    int32_t height;
    const char* expected;
};

}  // namespace

// The height is put in as a number and the result is written as its distance from the height: at
// 1920, system.screen_height/2 is 960, and 960 - 1920 gives system.screen_height-960. Division
// cuts towards zero, so -7/2 is -3. Expressions with unknown names or decimals are not worked out
// and lose at most their blanks. A literal too large for 32 bits is clamped to 2147483647, while
// an overflowing sum wraps.
TEST(ConvertHeightExpression, NormalisesValuesReadFromALayout) {
    const Case cases[] = {
        {"100 + 50", 1920, "150"},
        {"system.screen_height - 100 - 140", 1920, "system.screen_height-240"},
        {"system.screen_height", 1920, "system.screen_height"},
        {"  300  ", 1920, "300"},
        {"100", 1920, "100"},
        {"system.screen_height+10", 1920, "system.screen_height+10"},
        {"system.screen_height-0", 1920, "system.screen_height-0"},
        {"-20+5", 1920, "-15"},
        {"500 + system.pendant1_moveX", 1920, "500+system.pendant1_moveX"},
        {"1 2 3", 1920, "3"},
        {"2*(3+4)", 1920, "14"},
        {"10-4-3", 1920, "3"},
        {"7/2", 1920, "3"},
        {"-7/2", 1920, "-3"},
        {"system.screen_height/2", 1920, "system.screen_height-960"},
        {"system.screen_height/2", 2160, "system.screen_height-1080"},
        {"abc+1", 1920, "abc+1"},
        {"1.5+1", 1920, "1.5+1"},
        {"", 1920, ""},
        {"'#'", 1920, "'#'"},
        // No value at all: the concatenated tokens stay.
        {"( + )", 1920, "(+)"},
        // Division by zero gives 0; INT32_MIN / -1 and overflow wrap to 32 bits.
        {"10/0", 1920, "0"},
        {"system.screen_height/0", 1920, "system.screen_height-1920"},
        {"2147483647+1", 1920, "-2147483648"},
        {"(0-2147483647-1)/(0-1)", 2160, "-2147483648"},
        // The distance from the bottom is exact even beyond 32 bits.
        {"system.screen_height-2147483647-1", 1920, "system.screen_height-2147483648"},
        {"99999999999 * 1", 1920, "2147483647"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(convertHeightExpression(c.value, c.height), c.expected) << '"' << c.value << "\" at " << c.height;
}

TEST(ConvertHeightExpression, OtherHeightsAreAnInternalError) {
    // The collector must exist before the call so that it records the failed assertion. The call
    // then still returns its input unchanged.
    zth::test::AssertCollector collector;
    EXPECT_EQ(convertHeightExpression("system.screen_height-1", 1280), "system.screen_height-1");
    ASSERT_EQ(collector.expressions().size(), 1u);
    // This is the text of the asserted condition, so rewording the condition in the code breaks
    // the test.
    EXPECT_EQ(collector.expressions()[0], "height == 1920 || height == 2160");
}

// At 1920 the value 911 is converted, 1920 - 911 = 1009, while 910 stays a pixel number. The
// height itself becomes the bare name with no offset, and values below the screen stay as they
// are. A move term is carried over unchanged, but a stray blank or a malformed term stops the
// conversion of the whole value.
TEST(ScreenHeightForm, BottomPositionsBecomeRelativeToTheHeight) {
    const Case cases[] = {
        {"911", 1920, "system.screen_height-1009"},
        {"1919", 1920, "system.screen_height-1"},
        {"1920", 1920, "system.screen_height"},
        {"1920+system.a_moveY", 1920, "system.screen_height+system.a_moveY"},
        {"910", 1920, "910"},
        {"-50", 1920, "-50"},
        {"1921", 1920, "1921"},
        {"1800", 2160, "system.screen_height-360"},
        {"1800+system.pendant1_moveY", 2160, "system.screen_height-360+system.pendant1_moveY"},
        {"1800+system.p_moveX..", 2160, "system.screen_height-360+system.p_moveX.."},
        {"910", 2160, "910"},
        {"2160", 2160, "system.screen_height"},
        {"2200", 2160, "2200"},
        {"system.screen_height-240", 1920, "system.screen_height-240"},
        {"", 1920, ""},
        {"left", 1920, "left"},
        {"1000 ", 1920, "1000 "},
        // Not a move term: an empty name, another axis, a line break in the name.
        {"1000+system._moveX", 1920, "1000+system._moveX"},
        {"1000+system.a_moveZ", 1920, "1000+system.a_moveZ"},
        {"1000+system.a\n_moveX", 1920, "1000+system.a\n_moveX"},
        {"1000-", 1920, "1000-"},
        // A number beyond 32 bits is no geometry value.
        {"2147483648", 1920, "2147483648"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toScreenHeightForm(c.value, c.height), c.expected) << '"' << c.value << "\" at " << c.height;
}

// The offset may lie beyond 32 bits: 1920 - 2147483648 = -2147481728. Forms other than the height
// with an added or subtracted offset, such as a product, come back unchanged.
TEST(ScreenHeightForm, RelativeValuesBecomePixelsKeepingTheMoveTerm) {
    const Case cases[] = {
        {"system.screen_height-360+system.pendant1_moveY", 1920, "1560+system.pendant1_moveY"},
        {"system.screen_height-240", 2160, "1920"},
        {"system.screen_height", 1920, "1920"},
        {"system.screen_height+system.a_moveX", 2160, "2160+system.a_moveX"},
        {"system.screen_height-2147483648", 1920, "-2147481728"},
        {"1800", 1920, "1800"},
        {"300+system.a_moveX", 1920, "300+system.a_moveX"},
        {"left", 1920, "left"},
        {"", 1920, ""},
        {"system.screen_height*2", 1920, "system.screen_height*2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toPixelsKeepingMove(c.value, c.height), c.expected) << '"' << c.value << "\" at " << c.height;
}

// A value made of nothing but a move term leaves an empty string. A number straight after the
// height counts as added, 2160 + 2147483647 = 2147485807, so the sum needs more than 32 bits.
TEST(ScreenHeightForm, PixelNumbersDropTheMoveTerm) {
    const Case cases[] = {
        {"system.screen_height-240", 1920, "1680"},
        {"system.screen_height-240", 2160, "1920"},
        {"system.screen_height", 2160, "2160"},
        {"system.screen_height-360+system.p_moveY", 1920, "1560"},
        {"300+system.a_moveX", 1920, "300"},
        {"+system.a_moveX", 1920, ""},
        {"-12", 1920, "-12"},
        {"left", 1920, "left"},
        {"", 1920, ""},
        {"system.screen_height2147483647", 2160, "2147485807"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toPixels(c.value, c.height), c.expected) << '"' << c.value << "\" at " << c.height;
}

// Every pixel position from the lower bound to the screen's bottom survives the way to the
// screen-height form and back, with and without a move term; every other value is left alone.
TEST(ScreenHeightForm, PixelsRoundTripThroughTheScreenHeightForm) {
    for (int32_t height : {1920, 2160}) {
        for (int32_t p = kBottomRelativeFrom; p <= height; ++p) {
            const std::string pixels = std::to_string(p);
            const std::string stored = toScreenHeightForm(pixels, height);
            // Without this check a conversion that returned its input unchanged would pass the
            // round trip below.
            ASSERT_EQ(stored.rfind("system.screen_height", 0), 0u) << p << " at " << height;
            ASSERT_EQ(toPixelsKeepingMove(stored, height), pixels) << p << " at " << height;
            ASSERT_EQ(toPixels(stored, height), pixels) << p << " at " << height;
            const std::string moving = pixels + "+system.pendant2_moveY";
            ASSERT_EQ(toPixelsKeepingMove(toScreenHeightForm(moving, height), height), moving) << p;
        }
        // Values just outside both ends of the range, and far from them, must pass through both
        // conversions untouched.
        for (int32_t p : {-1000, -1, 0, 1, 500, kBottomRelativeFrom - 1, height + 1, height + 500}) {
            const std::string pixels = std::to_string(p);
            EXPECT_EQ(toScreenHeightForm(pixels, height), pixels) << p << " at " << height;
            EXPECT_EQ(toPixelsKeepingMove(pixels, height), pixels) << p << " at " << height;
        }
    }
}
