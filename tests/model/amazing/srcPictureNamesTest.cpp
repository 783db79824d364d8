// Picture names of src expressions, and which names may form a path.
#include "model/amazing/srcPictureNames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks how a src expression is expanded into picture names and which names count as bare file
// names. Terms joined by plus signs are literals, time digits or the screen height prefix, and the
// expansion gives one name for each combination of their values, with the first varying term
// running fastest. Most tests join the result with blanks into one text, so that order and count
// are compared together. Limits on the length of src and on the number of names turn an oversized
// expansion into an empty list.
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}

std::vector<std::string> numbered(const std::string& prefix, int from, int to, const std::string& suffix) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i)
        names.push_back(prefix + std::to_string(i) + suffix);
    return names;
}

}  // namespace

// A modulus n keeps the digits 0 to n-1, and a divisor ends the run at the top digit divided by
// it: hour2/4 stops at 9/4 = 2. A modulus of 0 is ignored. If a term holds a quoted part, only
// that part counts, so x'abc'y gives abc. The screen height stands for two values, an empty text
// and 2160_.
TEST(SrcPictureNames, ExpandsLiteralsAndPlaceholders) {
    struct Case { const char* src; const char* names; };
    const Case cases[] = {
        {"'number_'+system.time.hour1+'.png'", "number_0.png number_1.png number_2.png"},
        {"'p_'+system.time.min2%4+'.png'", "p_0.png p_1.png p_2.png p_3.png"},
        {"'a_' + system.time.min1 + '.png'", "a_0.png a_1.png a_2.png a_3.png a_4.png a_5.png"},
        {"'m'+system.time.min1/2", "m0 m1 m2"},
        {"'h'+system.time.hour2%3", "h0 h1 h2"},
        {"'h'+system.time.hour2/4", "h0 h1 h2"},
        {"'z'+system.time.min2%0", "z0 z1 z2 z3 z4 z5 z6 z7 z8 z9"},
        {"'bg.png'", "bg.png"},
        {"bg.png", "bg.png"},
        {"", ""},
        {"+++", ""},
        {"x'abc'y", "abc"},
        {"'a'++'b'", "ab"},
        // One apostrophe: a literal with no text.
        {"'a'+'", "a"},
        // A last term made only of blanks keeps them.
        {"'a'+  ", "a  "},
        // Unknown words and near-misses of time terms stand for themselves.
        {"'a'+system.time.min3", "asystem.time.min3"},
        {"'a'+system.time.min2%12", "asystem.time.min2%12"},
        {"'s'+system.screen_height", "s s2160_"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joined(srcPictureNames(c.src)), c.names) << '"' << c.src << '"';
}

// Both names of a digit stand next to each other, giving twenty names. Blanks around the plus
// signs make no difference.
TEST(SrcPictureNames, ScreenHeightPrefixVariesFastest) {
    std::vector<std::string> expected;
    for (int i = 0; i <= 9; ++i) {
        expected.push_back("bg_" + std::to_string(i) + ".jpg");
        expected.push_back("2160_bg_" + std::to_string(i) + ".jpg");
    }
    EXPECT_EQ(srcPictureNames("'system.screen_height'+'bg_'+system.time.min2+'.jpg'"), expected);
    EXPECT_EQ(srcPictureNames("'system.screen_height' + 'bg_' + system.time.min2 + '.jpg'"), expected);
}

// Three tens digits times ten units digits make 30 names, less the six for hours 24 to 29, which
// leaves 24. The screen height prefix doubles that to 48.
TEST(SrcPictureNames, TwoDigitHoursLeaveOutTwentyFourToTwentyNine) {
    std::vector<std::string> expected = numbered("hh_0", 0, 9, ".png");
    for (const std::string& name : numbered("hh_1", 0, 9, ".png"))
        expected.push_back(name);
    for (const std::string& name : numbered("hh_2", 0, 3, ".png"))
        expected.push_back(name);
    std::vector<std::string> names = srcPictureNames("'hh_'+system.time.hour1+system.time.hour2+'.png'");
    std::vector<std::string> sorted = names;
    // The tens digit varies fastest in the result, so it is sorted to match the expected list,
    // which is built in ascending order.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, expected);
    EXPECT_EQ(names.size(), 24u);

    names = srcPictureNames("'system.screen_height'+'hh_'+system.time.hour1+system.time.hour2+'.png'");
    EXPECT_EQ(names.size(), 48u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "2160_hh_23.png"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "2160_hh_24.png"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "hh_29.png"), 0);
}

// Without an hour units digit there are no impossible hours: the tens digit 2 stays.
TEST(SrcPictureNames, HourTensDigitAloneKeepsTwo) {
    EXPECT_EQ(joined(srcPictureNames("'system.screen_height'+'n_'+system.time.hour1+'.png'")),
              "n_0.png 2160_n_0.png n_1.png 2160_n_1.png n_2.png 2160_n_2.png");
    // A minute digit after the tens digit does not make an hour, so all 3 * 2 = 6 names stay.
    EXPECT_EQ(joined(srcPictureNames("'t'+system.time.hour1+system.time.min2%2")), "t00 t10 t20 t01 t11 t21");
}

// Three digits give 10 * 10 * 10 = 1000 names, which is still allowed; a fourth gives an empty
// list and not a shortened one. The length limit counts the apostrophes too, hence the minus 2 for
// the longest literal that passes.
TEST(SrcPictureNames, ExpansionsBeyondTheCapNameNothing) {
    const std::string three = "system.time.min2+system.time.min2+system.time.min2";
    EXPECT_EQ(srcPictureNames(three).size(), 1000u);
    EXPECT_TRUE(srcPictureNames(three + "+system.time.min2").empty());
    EXPECT_TRUE(srcPictureNames("'" + std::string(kMaxSrcLength, 'a') + "'").empty());
    EXPECT_EQ(srcPictureNames("'" + std::string(kMaxSrcLength - 2, 'a') + "'").size(), 1u);
}

// Either kind of slash rules a name out, and so do the whole names "." and "..". Dots inside or at
// the start of a longer name are fine.
TEST(SrcPictureNames, OnlyBareFileNamesMayFormAPath) {
    struct Case { const char* name; bool bare; };
    const Case cases[] = {
        {"bg_0.jpg", true}, {"a..b.png", true}, {"..png", true}, {".hidden.png", true},
        {"", false}, {".", false}, {"..", false}, {"../bg.png", false}, {"sub/bg.png", false},
        {"/etc/passwd", false}, {"..\\bg.png", false}, {"bg.png/", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isBarePictureName(c.name), c.bare) << '"' << c.name << '"';
}
