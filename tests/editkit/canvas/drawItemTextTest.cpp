// The fonts of the canvas text items: the faces the pages name, or the installed faces in their
// place, sized in millimetres.
#include "editkit/canvas/drawItemText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(DrawItemText, FacesFallBackToInstalledOnes) {
    struct Case {
        int face;
        std::set<std::string> families;
    };
    const Case cases[] = {
        {0, {"黑体", "Noto Sans CJK SC", "WenQuanYi Micro Hei"}},
        {1, {"Arial", zth::gdiplus::kFallbackFontFamily}},
    };
    for (const Case& c : cases) {
        const zth::gdiplus::Font font = MakeItemFont(c.face, 14);
        EXPECT_EQ(c.families.count(font.family()), 1u) << c.face << ": " << font.family();
        EXPECT_EQ(font.GetUnit(), zth::gdiplus::UnitMillimeter);
        EXPECT_EQ(font.GetSize(), 14.0f);
    }
}

}  // namespace
