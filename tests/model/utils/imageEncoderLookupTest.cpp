// Looking up picture encoders by MIME type.
#include "model/utils/imageEncoderLookup.h"

#include <gtest/gtest.h>

#include <iterator>

#include "model/utils/textUtils.h"
#include "support/expectAssert.h"

using zth::gdiplus::ClassId;
using zth::gdiplus::kImageEncoders;

// Looks up each MIME type of kImageEncoders and expects the row's index as the return value and
// the row's class id in the output argument. The types come from the table itself here, while the
// next test uses fixed spellings, near misses and null. A lookup that finds nothing gives -1.
TEST(GetEncoderClsid, FindsEachEncoderByItsExactMimeType) {
    for (std::size_t i = 0; i < std::size(kImageEncoders); ++i) {
        ClassId found;
        EXPECT_EQ(GetEncoderClsid(kImageEncoders[i].mimeType, &found), static_cast<int>(i));
        EXPECT_TRUE(found == kImageEncoders[i].classId) << i;
        // Ids must differ from row to row, or an equal id would not prove that the right row was
        // found.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(kImageEncoders[j].classId == kImageEncoders[i].classId) << j << " and " << i;
    }
}

TEST(GetEncoderClsid, FindsPngAndJpegAndRefusesTheRest) {
    struct Case {
        const wchar_t* mimeType;
        bool found;
    };
    const Case cases[] = {
        {L"image/png", true},   {L"image/jpeg", true},  {L"image/JPEG", false}, {L"image/jpg", false},
        {L"image/webp", false}, {L"image/png ", false}, {L"", false},           {nullptr, false},
    };
    for (const Case& c : cases) {
        ClassId classId{};
        const int index = GetEncoderClsid(c.mimeType, &classId);
        const std::string shown = c.mimeType ? WideToUtf8(c.mimeType) : "(null)";
        if (c.found) {
            // This has to stop the test, because the next line uses index as a subscript and -1
            // would read before the table.
            ASSERT_GE(index, 0) << shown;
            EXPECT_EQ(std::wstring(kImageEncoders[index].mimeType), c.mimeType);
        } else {
            EXPECT_EQ(index, -1) << shown;
            EXPECT_TRUE(classId == ClassId{}) << shown;
        }
    }
}

TEST(GetEncoderClsid, ReportsAMissingOutput) {
    zth::test::AssertCollector collector;
    EXPECT_EQ(GetEncoderClsid(L"image/png", nullptr), -1);
    EXPECT_EQ(collector.expressions().size(), 1u);
}
