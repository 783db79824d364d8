// The fonts of the canvas text items: the faces the pages name, or the installed faces in their
// place, sized in millimetres.
#include "editkit/canvas/drawItemText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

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

// A size box takes any digits; the item keeps the size as typed, but a text larger than a few
// phone screens shows nothing more of itself, and is drawn and measured at the largest size.
TEST(DrawItemText, SizesPastSeveralScreensAreTakenAtTheLargest) {
    const std::pair<int, float> cases[] = {
        {72, 72.0f}, {2000, 2000.0f}, {2001, 2000.0f}, {999999999, 2000.0f}, {2147483647, 2000.0f}};
    for (const auto& [size, used] : cases)
        for (const int face : {0, 1})
            EXPECT_EQ(MakeItemFont(face, size).GetSize(), used) << size;
}

}  // namespace
