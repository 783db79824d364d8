// The integer evaluator: tokens, postfix order, tree building and wrap-around arithmetic.
#include "model/amazing/intExpression.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Puts one space between tokens and none at the ends, so a single comparison checks both the
// tokens and where they were split.
std::string joined(const intexpr::TokenList& tokens) {
    std::string text;
    for (const std::string& token : tokens)
        text += (text.empty() ? "" : " ") + token;
    return text;
}

// Runs the full chain from text to tree; the evaluation tests go through it, so they cover all
// three stages together.
intexpr::Evaluator evaluatorOf(const std::string& text) {
    return intexpr::Evaluator(intexpr::toPostfix(intexpr::tokenize(text)));
}

}  // namespace

// Letters, digits, dots and underscores form a run. Quotes, '#', spaces and non-ASCII bytes yield
// no token but do end a run, so the two bytes of the accented letter split "x" from "y".
TEST(IntExpression, TokenizeKeepsOperatorsAndOperandRunsOnly) {
    struct Case { const char* text; const char* tokens; };
    const Case cases[] = {
        {"system.screen_height - 240", "system.screen_height - 240"},
        {"2*(3+4)", "2 * ( 3 + 4 )"},
        {"8%3", "8 % 3"},
        {"'a'#b", "a b"},
        {"x\xC3\xA9y", "x y"},
        {"  ", ""},
        {"500+system.pendant1_moveX", "500 + system.pendant1_moveX"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joined(intexpr::tokenize(c.text)), c.tokens) << '"' << c.text << '"';
}

// An incoming operator first moves waiting operators of equal or higher precedence to the output.
// In "10-4-3" the second '-' moves out the first, giving (10-4)-3. In "5+-3" the '-' moves out '+'
// before 3 is read, hence "5 + 3 -".
TEST(IntExpression, PostfixOrderFollowsPrecedenceAndLeftAssociation) {
    struct Case { const char* text; const char* postfix; };
    const Case cases[] = {
        {"1+2*3", "1 2 3 * +"},
        {"10-4-3", "10 4 - 3 -"},
        {"2*(3+4)", "2 3 4 + *"},
        // '%' binds more loosely than '+'.
        {"8%3+1", "8 3 1 + %"},
        {"5+-3", "5 + 3 -"},
        // Names are dropped.
        {"abc+1", "1 +"},
        // A ')' without '(' is dropped; an unclosed '(' reaches the output.
        {"1)+2", "1 2 +"},
        {"(1+2", "1 2 + ("},
        // An incoming '%' moves a '(' to the output.
        {"(8%3)", "8 ( 3 %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joined(intexpr::toPostfix(intexpr::tokenize(c.text))), c.postfix) << '"' << c.text << '"';
}

// Literals clamp but arithmetic wraps: 99999999999 is read as INT32_MAX, while 65535*65537 is
// 2^32-1 and becomes -1. Division by zero gives 0, and INT32_MIN divided by -1 stays INT32_MIN. A
// run starting with digits counts as those digits, so "12abc+1" is 13.
TEST(IntExpression, EvaluatesWithWrapAroundAndNeverTraps) {
    struct Case { const char* text; int32_t value; };
    const Case cases[] = {
        {"100 + 50", 150},
        {"2*(3+4)", 14},
        {"10-4-3", 3},
        {"7/2", 3},
        {"0-7/2", -3},
        {"1 2 3", 3},
        {"5+-3", 5},
        {"8%3", 2},
        {"12abc+1", 13},
        {"99999999999", INT32_MAX},
        {"2147483647+1", INT32_MIN},
        {"0-2147483647-2", INT32_MAX},
        {"65536*65536", 0},
        {"65535*65537", -1},
        {"7/0", 0},
        {"(0-2147483647-1)/(0-1)", INT32_MIN},
        // The unclosed "(" becomes the number 0 on top of the stack.
        {"(1+2", 0},
    };
    for (const Case& c : cases) {
        const intexpr::Evaluator evaluator = evaluatorOf(c.text);
        EXPECT_FALSE(evaluator.empty()) << '"' << c.text << '"';
        EXPECT_EQ(evaluator.evaluate(), c.value) << '"' << c.text << '"';
    }
}

// evaluate() gives 0 here, the same as for a real zero such as "7/0", so only empty() tells that
// there was nothing to compute.
TEST(IntExpression, NoOperandsLeavesTheEvaluatorEmpty) {
    for (const char* text : {"", "(+)", "+", "abc", "*/"}) {
        const intexpr::Evaluator evaluator = evaluatorOf(text);
        EXPECT_TRUE(evaluator.empty()) << '"' << text << '"';
        EXPECT_EQ(evaluator.evaluate(), 0) << '"' << text << '"';
    }
}

TEST(IntExpression, OverlongTokenListsAreNotBuilt) {
    std::string text = "1";
    // Each "+1" adds two tokens, so the loop stops at the first length above the limit.
    while (intexpr::tokenize(text).size() <= intexpr::Evaluator::kMaxTokens)
        text += "+1";
    EXPECT_TRUE(evaluatorOf(text).empty());
    // Dropping the last "+1" brings the list back within the limit. The count is odd, so count/2+1
    // is the number of ones: five tokens, "1+1+1", give 5/2+1 = 3.
    text.resize(text.size() - 2);
    EXPECT_EQ(evaluatorOf(text).evaluate(), static_cast<int32_t>(intexpr::tokenize(text).size() / 2 + 1));
}
