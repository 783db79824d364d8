// A window region given to the display as rectangles: exactly the region's pixels.
#include "platform/win/gtkWindows.h"

#include <gtest/gtest.h>

namespace zth::win::test {
namespace {

bool covered(const std::vector<RECT>& rects, LONG x, LONG y) {
    for (const RECT& r : rects)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return true;
    return false;
}

TEST(GtkWindows, ShapeRectanglesCoverExactlyTheRegion) {
    const detail::RegionShape shapes[] = {
        {{0, 0, 40, 30}, 0, 0},    // plain rectangle
        {{0, 0, 40, 30}, 10, 10},  // rounded corners
        {{5, 3, 25, 50}, 12, 6},   // offset, elliptic corners
        {{0, 0, 8, 8}, 40, 40},    // corners larger than the window
        {{0, 0, 0, 10}, 4, 4},     // empty
    };
    for (const detail::RegionShape& shape : shapes) {
        const std::vector<RECT> rects = ShapeRectangles(shape);
        for (LONG y = -2; y < 55; ++y)
            for (LONG x = -2; x < 45; ++x)
                ASSERT_EQ(covered(rects, x, y), shape.contains(x, y))
                    << "(" << x << ", " << y << ") of a " << shape.ellipseWidth << " x " << shape.ellipseHeight
                    << " shape";
    }
    // Rows with the same run are merged: a plain rectangle is one rectangle.
    EXPECT_EQ(ShapeRectangles({{0, 0, 40, 30}, 0, 0}), (std::vector<RECT>{{0, 0, 40, 30}}));
}

}  // namespace
}  // namespace zth::win::test
