// The font-size choice of the canvas text pages.
#include "editkit/colours/fontSizeCombo.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/duilib/comboUI.h"
#include "platform/sys/utf.h"

namespace {

TEST(FontSizeCombo, OffersTheProgramsSizesInOrder) {
    CComboUI combo;
    fillFontSizeCombo(&combo);
    const int sizes[] = {10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    ASSERT_EQ(combo.GetCount(), 14);
    for (int i = 0; i < combo.GetCount(); ++i) {
        CControlUI* entry = combo.GetItemAt(i);
        EXPECT_EQ(entry->GetTag(), static_cast<UINT_PTR>(sizes[i])) << i;
        EXPECT_EQ(zth::sys::wideToUtf8(entry->GetText().GetData()), std::to_string(sizes[i])) << i;
        EXPECT_EQ(entry->GetFixedHeight(), 16) << i;
    }
    fillFontSizeCombo(nullptr);
}

// A size of 0, none or a partial number would hide or misplace the text on the phone.
TEST(FontSizeCombo, ATypedSizeCountsOnlyAsAWholePositiveNumber) {
    const std::pair<const char*, int> cases[] = {{"36", 36}, {"007", 7}, {"", 0}, {"0", 0}, {"-3", 0},
                                                 {"abc", 0}, {"12px", 0}, {" 12", 0}, {"99999999999", 0}};
    for (const auto& [text, size] : cases)
        EXPECT_EQ(TypedFontSize(text), size) << text;
}

}  // namespace
