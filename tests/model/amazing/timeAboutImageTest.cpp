// Clock digit pictures: all names of a digit src and the name for one number.
#include "model/amazing/timeAboutImage.h"

#include <gtest/gtest.h>

#include "model/amazing/srcPictureNames.h"

namespace {

// Checks the pictures of a clock digit in two directions: clockFileNames lists the names its src
// can produce, and clockFileName picks the one for a given number. Both are run on images built
// from nothing but a src, and both leave out names that are not bare file names. The lists are
// joined with blanks into one text, so the order of the names is checked as well.
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}

TimeAboutImage digit(const std::string& src) { return TimeAboutImage("image", {{"src", src}}); }

}  // namespace

TEST(TimeAboutImage, FromATagAloneHasEmptyGeometryAndSrc) {
    const TimeAboutImage image("image");
    EXPECT_EQ(image.getAttrs(), (StringMap{{"h", ""}, {"src", ""}, {"w", ""}, {"x", ""}, {"y", ""}}));
    EXPECT_TRUE(image.clockFileNames().empty());
}

// The divisor ends the run at the top digit divided by it, so hour2/2 stops at 9/2 = 4, but a
// divisor above the top digit, as in hour1/4, leaves no names. A modulus above it changes nothing:
// min1%9 still ends at 5. An unknown word outside apostrophes becomes 0, unlike in
// srcPictureNames, where it stands for itself.
TEST(TimeAboutImage, ClockFileNamesRunEachTimeTermFromZero) {
    struct Case { const char* src; const char* names; };
    const Case cases[] = {
        {"'number_'+system.time.hour1+'.png'", "number_0.png number_1.png number_2.png"},
        {"'number_'+system.time.hour2+'.png'",
         "number_0.png number_1.png number_2.png number_3.png number_4.png number_5.png number_6.png "
         "number_7.png number_8.png number_9.png"},
        {"'n_'+system.time.min1+'.png'", "n_0.png n_1.png n_2.png n_3.png n_4.png n_5.png"},
        {"'n_'+system.time.hour2/2+'.png'", "n_0.png n_1.png n_2.png n_3.png n_4.png"},
        {"'n_'+system.time.min2%4+'.png'", "n_0.png n_1.png n_2.png n_3.png"},
        {"'n_'+system.time.min1%9+'.png'", "n_0.png n_1.png n_2.png n_3.png n_4.png n_5.png"},
        {"'n_'+system.time.min1/0+'.png'", "n_0.png n_1.png n_2.png n_3.png n_4.png n_5.png"},
        {"'n_'+system.time.min2/100000+'.png'", ""},
        {"'n_'+system.time.hour1/4+'.png'", ""},
        // Blanks separate terms too; a literal needs both apostrophes.
        {"'n_' system.time.hour1 '.png'", "n_0.png n_1.png n_2.png"},
        {"'a'+other+'b'", "a0b"},
        {"'colon.png'", "colon.png"},
        {"''", ""},
        // The first time term varies fastest.
        {"system.time.hour1+system.time.min2%2", "00 10 20 01 11 21"},
        // Names that are not bare file names are left out.
        {"'../n_'+system.time.hour1+'.png'", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joined(digit(c.src).clockFileNames()), c.names) << '"' << c.src << '"';
}

// The last time term takes the units digit and the one before it the tens: 23 puts 3 in hour2 and
// 2 in hour1, and 7 gives 07. Digits without a term are dropped, so 123 with one term gives 3. The
// digit is not held to the term's own range, as 7 for hour1 shows. A negative number gives an
// empty name.
TEST(TimeAboutImage, ClockFileNameFillsTimeTermsFromTheLast) {
    struct Case { const char* src; int n; const char* name; };
    const Case cases[] = {
        {"'number_'+system.time.hour1+'.png'", 0, "number_0.png"},
        {"'number_'+system.time.hour1+'.png'", 7, "number_7.png"},
        {"'number_'+system.time.hour1+'.png'", 123, "number_3.png"},
        {"'hh_'+system.time.hour1+system.time.hour2+'.png'", 7, "hh_07.png"},
        {"'hh_'+system.time.hour1+system.time.hour2+'.png'", 23, "hh_23.png"},
        {"'colon.png'", 4, "colon.png"},
        {"'number_'+system.time.hour1+'.png'", -1, ""},
        {"'../number_'+system.time.hour1+'.png'", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(digit(c.src).clockFileName(c.n), c.name) << '"' << c.src << "\" " << c.n;
}

// The limits on src length and name count apply here too. Terms separated by blanks multiply like
// those joined by plus signs, so three digits give 1000 names and four give none.
TEST(TimeAboutImage, OverlongSrcNamesNothing) {
    const std::string src = "'" + std::string(kMaxSrcLength, 'n') + "'+system.time.min2";
    EXPECT_TRUE(digit(src).clockFileNames().empty());
    EXPECT_EQ(digit(src).clockFileName(3), "");
    EXPECT_TRUE(digit("system.time.min2 system.time.min2 system.time.min2 system.time.min2").clockFileNames().empty());
    EXPECT_EQ(digit("system.time.min2 system.time.min2 system.time.min2").clockFileNames().size(), 1000u);
}
