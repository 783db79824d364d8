// Text values checked against a whole-text pattern.
#include "model/nodes/textResNode.h"

#include <gtest/gtest.h>

#include "support/expectAssert.h"

using zth::test::AssertCollector;

// Covers three results: 0 for accepted, -18 for empty text where a pattern is set, and -19 for
// text refused by the pattern or for its length. An empty pattern accepts anything, even empty
// text. The long runs of 'a' would match ".+", so their -19 comes from the length limit, which
// itself is still allowed.
TEST(TextResNode, PatternMustMatchTheWholeText) {
    struct Case {
        const char* pattern;
        std::string text;
        int expected;
    };
    const Case cases[] = {
        {"", "", 0},
        {"", "anything at all", 0},
        {"(FHD)|(HD)", "HD", 0},
        {"(FHD)|(HD)", "FHD", 0},
        {"(FHD)|(HD)", "FHDX", -19},
        {"(FHD)|(HD)", "xHD", -19},
        {"(FHD)|(HD)", "", -18},
        {"(5|8|9)\\.\\d\\.\\d+", "9.1.20", 0},
        {"(5|8|9)\\.\\d\\.\\d+", "7.1.2", -19},
        {".+", "A theme", 0},
        {".+", std::string(TextResNode::kMaxPatternTextLength, 'a'), 0},
        {".+", std::string(TextResNode::kMaxPatternTextLength + 1, 'a'), -19},
        {".+", std::string(200000, 'a'), -19},
    };
    for (const Case& c : cases) {
        // A fresh node for each case, because an error code stays on the node after a later
        // success.
        TextResNode node("key", "old");
        node.setPattern(c.pattern);
        EXPECT_EQ(node.validate(c.text), c.expected) << c.pattern << " / " << c.text.substr(0, 20);
        EXPECT_EQ(node.setValue(c.text), c.expected);
        // A refused text must leave the old value in place.
        EXPECT_EQ(node.value(), c.expected == 0 ? c.text : "old");
        const std::vector<int32_t> errors = c.expected == 0 ? std::vector<int32_t>{} : std::vector{c.expected};
        EXPECT_EQ(node.errorCodes(), errors);
    }
}

// Without a mask the node gets kFlagsEveryTheme; a mask given first is kept as it is.
TEST(TextResNode, KindAndConstructorForms) {
    TextResNode plain("title", "My theme");
    EXPECT_EQ(plain.kind(), kKindText);
    EXPECT_EQ(plain.flags(), kFlagsEveryTheme);
    EXPECT_EQ(plain.value(), "My theme");
    EXPECT_EQ(plain.pattern(), "");

    TextResNode masked(0x70000002u, "switch", "true");
    EXPECT_EQ(masked.flags(), 0x70000002u);
    EXPECT_EQ(masked.name(), "switch");
    EXPECT_EQ(masked.kind(), kKindText);
}

// Success does not clear the code: -18 is still there after "HD" was accepted. The next failure
// replaces it, so the list holds -19 alone and does not grow.
TEST(TextResNode, FailureIsKeptUntilTheNextFailure) {
    TextResNode node("screen", "FHD");
    node.setPattern("(FHD)|(HD)");
    EXPECT_EQ(node.setValue(""), -18);
    EXPECT_EQ(node.setValue("HD"), 0);
    EXPECT_EQ(node.errorCodes(), std::vector<int32_t>{-18});
    EXPECT_EQ(node.setValue("SD"), -19);
    EXPECT_EQ(node.errorCodes(), std::vector<int32_t>{-19});
}

// A broken pattern must not act like an empty one, which would accept everything. It is reported
// once in setPattern, and afterwards the text is refused with -19.
TEST(TextResNode, PatternThatDoesNotCompileIsReportedAndMatchesNothing) {
    TextResNode node("key", "old");
    {
        AssertCollector asserts;
        node.setPattern("([a-z");
        EXPECT_EQ(asserts.expressions().size(), 1u);
    }
    EXPECT_EQ(node.setValue("a"), -19);
    EXPECT_EQ(node.value(), "old");
}
