// The pendant record as a value: copies share nothing with their source, animations included.
#include "lockscreen/pendants/pendantRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds animations that can be told apart by index, since the value and the matrix corner both
// carry the number passed in. The tests fill a source record with them, copy it in several ways,
// change or outlive one side and read the other, so storage shared between records would show up
// as a wrong number or length.
PendantAnimation animation(int type, float to) {
    PendantAnimation a;
    a.type = static_cast<PendantEffect>(type);
    a.toValue = to;
    a.duration = 100 * type;
    a.colorMatrix[4][4] = to;
    return a;
}

TEST(PendantRecord, ANewRecordHasNoPictureAndNoAnimation) {
    const PendantRecord record;
    EXPECT_EQ(record.id, -1);
    EXPECT_TRUE(record.picturePath.empty());
    EXPECT_FALSE(record.inUse || record.previewed || record.ticked);
    EXPECT_TRUE(record.animations.empty());
}

// Copies made by construction and by assignment, of a record with many animations.
TEST(PendantRecord, ACopyWithALongAnimationListStaysIndependentOfItsSource) {
    PendantRecord source;
    source.id = 3;
    source.picturePath = L"/themes/t/icons/a.png";
    source.stateName = "pendant_1";
    // The types cycle through 1 to 5 while the value is the index: entry 7 gets type 3 and the
    // value 7.
    for (int i = 0; i < 200; ++i)
        source.animations.push_back(animation(1 + i % 5, static_cast<float>(i)));
    const PendantRecord before = source;

    PendantRecord assigned;
    assigned = source;
    PendantRecord constructed(source);
    // Each pass changes a list element, the list's length and both strings. The size check of the
    // second pass also shows that shrinking the first copy to 3 left the second at 200.
    for (PendantRecord* copy : {&assigned, &constructed}) {
        ASSERT_EQ(copy->animations.size(), 200u);
        EXPECT_EQ(copy->animations[199].toValue, 199.0f);
        EXPECT_EQ(copy->animations[7].colorMatrix[4][4], 7.0f);
        copy->animations[0].type = static_cast<PendantEffect>(9);
        copy->animations[0].colorMatrix[4][4] = -1.0f;
        copy->animations.resize(3);
        copy->picturePath.clear();
        copy->stateName += "x";
    }
    ASSERT_EQ(source.animations.size(), 200u);
    EXPECT_EQ(source.animations[0].type, before.animations[0].type);
    EXPECT_EQ(source.animations[0].colorMatrix[4][4], 0.0f);
    EXPECT_EQ(source.picturePath, before.picturePath);
    EXPECT_EQ(source.stateName, "pendant_1");

    // A copy outlives its source.
    std::vector<PendantRecord> kept;
    {
        // Destroyed at the end of the block, so the entry read afterwards must belong to the
        // record in the vector.
        PendantRecord temporary = source;
        kept.push_back(temporary);
    }
    EXPECT_EQ(kept[0].animations[150].toValue, 150.0f);
}

}  // namespace
