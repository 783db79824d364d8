// The pendant add page's sizes at the screen widths where its rule changes.
#include "lockscreen/pendants/pendantAddSizes.h"

#include <gtest/gtest.h>

namespace zth::test {
namespace {

TEST(PendantAddSizesTest, SizesAroundTheTwoScreenWidthBounds) {
    struct Case {
        int width;
        PendantAddSizes sizes;
    };
    const Case cases[] = {
        {800, {140, 250, 140, 220, 924}},
        {1024, {140, 250, 140, 220, 924}},
        {1025, {140, 250, 140, 220, 924}},
        {1279, {174, 312, 174, 274, 1154}},
        // From 1280 the fixed sizes, a jump up from the scaled ones just below.
        {1280, {180, 330, 180, 300, std::nullopt}},
        {1920, {180, 330, 180, 300, std::nullopt}},
    };
    for (const Case& c : cases) {
        const PendantAddSizes got = PendantAddSizesFor(c.width);
        EXPECT_EQ(got.cellWidth, c.sizes.cellWidth) << c.width;
        EXPECT_EQ(got.cellHeight, c.sizes.cellHeight) << c.width;
        EXPECT_EQ(got.canvasWidth, c.sizes.canvasWidth) << c.width;
        EXPECT_EQ(got.canvasHeight, c.sizes.canvasHeight) << c.width;
        EXPECT_EQ(got.contentMaxWidth, c.sizes.contentMaxWidth) << c.width;
    }
}

}  // namespace
}  // namespace zth::test
