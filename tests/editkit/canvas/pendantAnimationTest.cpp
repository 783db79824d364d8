// A pendant animation as a value: what a new one holds.
#include "editkit/canvas/pendantAnimation.h"

#include <gtest/gtest.h>

namespace {

TEST(PendantAnimation, ANewAnimationIsAllZero) {
    const PendantAnimation a;
    EXPECT_EQ(a.type, PendantEffect::Still);
    EXPECT_EQ(a.duration + a.elapsed + a.frameIndex, 0);
    EXPECT_EQ(a.fromX + a.fromY + a.toX + a.toY + a.fromValue + a.toValue + a.pivotX + a.pivotY + a.progress, 0.0f);
    for (const auto& row : a.colorMatrix)
        for (float value : row)
            EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(a.hasRun || a.matrixReady || a.frameLoaded || a.finished);
}

}  // namespace
