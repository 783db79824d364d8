// The picture entry record as a value: what a new one holds.
#include "editkit/pictures/pictureItemInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureItemInfo, ANewRecordHasNoPictureAndNoPlaceInAList) {
    const PictureItemInfo record;
    EXPECT_EQ(record.index, -1);
    EXPECT_TRUE(record.filePath.empty());
    EXPECT_FALSE(record.fixed || record.fileMissing || record.ticked || record.shown || record.elementFlag);
}

}  // namespace
