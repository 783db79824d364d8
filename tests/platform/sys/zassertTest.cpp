// The assertion macro yields the truth of its expression and reports a failure once.
#include "platform/sys/zassert.h"

#include <gtest/gtest.h>

#include "support/expectAssert.h"

TEST(ZAssert, ReportsExpressionAndYieldsFalse) {
    zth::test::AssertCollector collector;
    int* missing = nullptr;
    EXPECT_TRUE(ZASSERT(1 + 1 == 2));
    EXPECT_FALSE(ZASSERT(missing != nullptr));
    ASSERT_EQ(collector.expressions().size(), 1u);
    EXPECT_EQ(collector.expressions()[0], "missing != nullptr");
}
