// Font sizes in their units and the fallback face.
#include "platform/gdiplus/font.h"

#include <gtest/gtest.h>

using namespace zth::gdiplus;

TEST(Font, SizesTurnIntoPixelsAt96DotsPerInch) {
    struct Case {
        float size;
        Unit unit;
        double pixels;
    };
    const Case cases[] = {
        {96, UnitPixel, 96}, {96, UnitWorld, 96}, {72, UnitPoint, 96}, {1, UnitInch, 96},
        {300, UnitDocument, 96}, {25.4f, UnitMillimeter, 96}, {14, UnitMillimeter, 52.913},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Font(L"NoSuchFace", c.size, FontStyleRegular, c.unit).pixelSize(), c.pixels, 0.01)
            << c.size << " in unit " << c.unit;
}

TEST(Font, FaceFallsBackToSansSerifOnlyWhenMissing) {
    struct Case {
        const wchar_t* asked;
        const char* used;
    };
    const Case cases[] = {
        {L"NoSuchFace", kFallbackFontFamily},
        {L"", kFallbackFontFamily},
        {L"WenQuanYi Micro Hei", "WenQuanYi Micro Hei"},
        {L"wenquanyi micro hei", "wenquanyi micro hei"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Font(c.asked, 10).family(), c.used);
    EXPECT_EQ(Font(L"NoSuchFace", 0).GetLastStatus(), InvalidParameter);
    EXPECT_EQ(Font(L"NoSuchFace", -3).GetLastStatus(), InvalidParameter);
}
