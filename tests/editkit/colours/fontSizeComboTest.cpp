// The font-size choice of the canvas text pages.
#include "editkit/colours/fontSizeCombo.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
