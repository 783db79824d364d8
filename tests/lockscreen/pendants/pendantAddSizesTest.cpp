// The pendant add page's sizes at the screen widths and heights where its rule changes.
#include "lockscreen/pendants/pendantAddSizes.h"

#include <gtest/gtest.h>

#include <string>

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
        const PendantAddSizes got = PendantAddSizesFor(c.width, 800);
        EXPECT_EQ(got.cellWidth, c.sizes.cellWidth) << c.width;
        EXPECT_EQ(got.cellHeight, c.sizes.cellHeight) << c.width;
        EXPECT_EQ(got.canvasWidth, c.sizes.canvasWidth) << c.width;
        EXPECT_EQ(got.canvasHeight, c.sizes.canvasHeight) << c.width;
        EXPECT_EQ(got.contentMaxWidth, c.sizes.contentMaxWidth) << c.width;
    }
}

// A screen too low for a whole row of the larger cells beside the module page's other parts
// keeps the cells of a 1024-wide screen (the first row's tick boxes lay below the grid's view at
// 1280 x 720); the content's cap still follows the width.
TEST(PendantAddSizesTest, ALowScreenKeepsTheSmallerCells) {
    struct Case {
        int width;
        int height;
        PendantAddSizes sizes;
    };
    const Case cases[] = {
        {1280, 720, {140, 250, 140, 220, std::nullopt}},
        {1366, 749, {140, 250, 140, 220, std::nullopt}},
        {1366, 750, {180, 330, 180, 300, std::nullopt}},
        {1152, 720, {140, 250, 140, 220, 1039}},
        {1152, 768, {157, 281, 157, 247, 1039}},
    };
    for (const Case& c : cases) {
        const PendantAddSizes got = PendantAddSizesFor(c.width, c.height);
        const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(got.cellWidth, c.sizes.cellWidth) << where;
        EXPECT_EQ(got.cellHeight, c.sizes.cellHeight) << where;
        EXPECT_EQ(got.canvasWidth, c.sizes.canvasWidth) << where;
        EXPECT_EQ(got.canvasHeight, c.sizes.canvasHeight) << where;
        EXPECT_EQ(got.contentMaxWidth, c.sizes.contentMaxWidth) << where;
    }
}

}  // namespace
}  // namespace zth::test
