// The visibility option codes' expressions and the texts that always hold.
#include "lockscreen/pendants/visibilityExpression.h"

#include <gtest/gtest.h>

namespace {

// Each option code is compared with the exact text it gives, since that text is what would stand
// in a layout. Codes 2, 8 and 9 share one expression that holds whatever the owner info says.
// Codes 6, 10 and 14 give an empty text, and so does -1, which stands here for a code outside the
// range.
TEST(VisibilityExpression, EveryOptionCode) {
    struct Case {
        int option;
        const char* expression;
    };
    // The second argument matters to code 12 alone: its expression is the passed name itself, with
    // no comparison around it.
    const Case cases[] = {{0, "false"},
                          {1, "system.time.showamp"},
                          {2, "system.ownerinfo.show or !system.ownerinfo.show"},
                          {3, "system.message.count gt 0"},
                          {4, "system.call.count gt 0"},
                          {5, "system.charge.show and system.music_visible eq 0"},
                          {6, ""},
                          {7, "system.music_visible eq 0"},
                          {8, "system.ownerinfo.show or !system.ownerinfo.show"},
                          {9, "system.ownerinfo.show or !system.ownerinfo.show"},
                          {10, ""},
                          {11, "system.unlocker2_state eq 0"},
                          {12, "unlocker2"},
                          {13, "system.unlocker2_state eq 1"},
                          {14, ""},
                          {-1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(BuildVisibilityExpression(c.option, L"unlocker2"), c.expression) << c.option;
    // The two characters take three bytes each, so the wide name comes out as six bytes.
    EXPECT_EQ(BuildVisibilityExpression(12, L"滑块"), "\xE6\xBB\x91\xE5\x9D\x97") << "names go in as UTF-8";
}

// The check compares whole texts and does not evaluate them: a trailing space or capitals are
// enough to lose the match. "system.music_visible eq 0", the text of code 7, counts as always
// visible although it reads like a condition.
TEST(VisibilityExpression, AlwaysVisibleTextsMatchExactly) {
    struct Case {
        const char* expression;
        bool always;
    };
    const Case cases[] = {{"", true},
                          {"true", true},
                          {"system.ownerinfo.show or !system.ownerinfo.show", true},
                          {"system.press or !system.press", true},
                          {"system.charge.show or !system.charge.show", true},
                          {"system.music_visible eq 0", true},
                          {"true ", false},
                          {"TRUE", false},
                          {" ", false},
                          {"system.music_visible eq 1", false},
                          {"system.ownerinfo.show or !system.ownerinfo.show ", false},
                          {"false", false}};
    // The quotes in the failure message make a trailing space or an empty text visible.
    for (const Case& c : cases)
        EXPECT_EQ(IsAlwaysVisibleExpression(c.expression), c.always) << '"' << c.expression << '"';
}

}  // namespace
