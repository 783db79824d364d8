// Keys of pendants on the preview canvas and in the pages' record maps, and the maps' store rule.
#include "lockscreen/pendants/pendantKey.h"

#include <gtest/gtest.h>

#include <set>

#include "editkit/canvas/drawItem.h"
#include "lockscreen/pendants/previewEntries.h"

namespace {

// Name and index joined without a separator made "A1" at 2 and "A" at 12 one key; the index
// comes first and the parts are separated now.
TEST(PendantKey, IndexNameAndSuffixNeverCollide) {
    struct Case {
        int index;
        const char* name;
        const char* suffix;
        const char* key;
    };
    const Case cases[] = {
        {2, "A1", "", "2#A1"},           {12, "A", "", "12#A"},           {3, "star", "12", "3#star#12"},
        {3, "star", "camera", "3#star#camera"}, {31, "star", "2", "31#star#2"}, {0, "", "", "0#"},
    };
    std::set<std::string> keys;
    for (const Case& c : cases) {
        EXPECT_EQ(PendantKey(c.index, c.name, c.suffix), c.key);
        EXPECT_TRUE(keys.insert(PendantKey(c.index, c.name, c.suffix)).second) << c.key;
    }
    EXPECT_EQ(PendantKey(2, "A1"), "2#A1");
    EXPECT_NE(PendantKey(1, "x", "23"), PendantKey(12, "x", "3"));
}

TEST(PreviewEntries, StoreKeepsTheFirstRecordAndReplacesOnlyItsItem) {
    CDrawItem first(0, 0, 1, 1);
    CDrawItem second(0, 0, 1, 1);
    PreviewEntryMap entries;
    storePreviewEntry(entries, L"a", {{1, 2, 3, 4}, "a", nullptr});
    EXPECT_TRUE(entries.empty());
    storePreviewEntry(entries, L"a", {{1, 2, 3, 4}, "a", &first});
    storePreviewEntry(entries, L"a", {{5, 6, 7, 8}, "other", &second});
    ASSERT_EQ(entries.size(), 1u);
    const LockElementRecord& stored = entries.at(L"a");
    EXPECT_EQ(stored.item, &second);
    EXPECT_EQ(stored.name, "a");
    EXPECT_EQ(stored.rect.left, 1);
}

}  // namespace
