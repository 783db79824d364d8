// The picture entry record as a value: what a new one holds and that copies share nothing.
#include "editkit/pictures/pictureItemInfo.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

PendantAnimation animation(int type, float to) {
    PendantAnimation a;
    a.type = static_cast<PendantEffect>(type);
    a.toValue = to;
    a.duration = 100 * type;
    a.colorMatrix[4][4] = to;
    return a;
}

TEST(PictureItemInfo, ANewRecordHasNoPictureAndNoPlaceInAList) {
    const PictureItemInfo record;
    EXPECT_EQ(record.index, -1);
    EXPECT_TRUE(record.filePath.empty());
    EXPECT_FALSE(record.fixed || record.fileMissing || record.ticked || record.shown || record.elementFlag);
    EXPECT_TRUE(record.animations.empty());
}

TEST(PictureItemInfo, ANewAnimationIsAllZero) {
    const PendantAnimation a;
    EXPECT_EQ(a.type, PendantEffect::Still);
    EXPECT_EQ(a.duration + a.elapsed + a.frameIndex, 0);
    EXPECT_EQ(a.fromX + a.fromY + a.toX + a.toY + a.fromValue + a.toValue + a.pivotX + a.pivotY + a.progress, 0.0f);
    for (const auto& row : a.colorMatrix)
        for (float value : row)
            EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(a.hasRun || a.matrixReady || a.frameLoaded || a.finished);
}

// Copies made by construction and by assignment, of a record with many animations.
TEST(PictureItemInfo, ACopyWithALongAnimationListStaysIndependentOfItsSource) {
    PictureItemInfo source;
    source.index = 3;
    source.filePath = L"/themes/t/icons/a.png";
    source.elementKey = "pendant_1";
    for (int i = 0; i < 200; ++i)
        source.animations.push_back(animation(1 + i % 5, static_cast<float>(i)));
    const PictureItemInfo before = source;

    PictureItemInfo assigned;
    assigned = source;
    PictureItemInfo constructed(source);
    for (PictureItemInfo* copy : {&assigned, &constructed}) {
        ASSERT_EQ(copy->animations.size(), 200u);
        EXPECT_EQ(copy->animations[199].toValue, 199.0f);
        EXPECT_EQ(copy->animations[7].colorMatrix[4][4], 7.0f);
        copy->animations[0].type = static_cast<PendantEffect>(9);
        copy->animations[0].colorMatrix[4][4] = -1.0f;
        copy->animations.resize(3);
        copy->filePath.clear();
        copy->elementKey += "x";
    }
    ASSERT_EQ(source.animations.size(), 200u);
    EXPECT_EQ(source.animations[0].type, before.animations[0].type);
    EXPECT_EQ(source.animations[0].colorMatrix[4][4], 0.0f);
    EXPECT_EQ(source.filePath, before.filePath);
    EXPECT_EQ(source.elementKey, "pendant_1");

    // A copy outlives its source.
    std::vector<PictureItemInfo> kept;
    {
        PictureItemInfo temporary = source;
        kept.push_back(temporary);
    }
    EXPECT_EQ(kept[0].animations[150].toValue, 150.0f);
}

}  // namespace
