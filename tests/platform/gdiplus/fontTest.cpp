// Font sizes in their units and the fallback face.
#include "platform/gdiplus/font.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sys/utf.h"

using namespace zth::gdiplus;

TEST(Font, SizesTurnIntoPixelsAt96DotsPerInch) {
    struct Case {
        float size;
        Unit unit;
        double pixels;
    };
    // Pixels are the size times 96 over the units in an inch: 72 points, 300 document units or
    // 25.4 millimetres. So 14 mm gives 14 x 96 / 25.4 = 52.913; pixel and world sizes pass
    // unchanged.
    const Case cases[] = {
        {96, UnitPixel, 96}, {96, UnitWorld, 96}, {72, UnitPoint, 96}, {1, UnitInch, 96},
        {300, UnitDocument, 96}, {25.4f, UnitMillimeter, 96}, {14, UnitMillimeter, 52.913},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Font(L"NoSuchFace", c.size, FontStyleRegular, c.unit).pixelSize(), c.pixels, 0.01)
            << c.size << " in unit " << c.unit;
}

// Needs WenQuanYi Micro Hei, a face of the tests' own fonts (the build folder's fonts/project.conf).
TEST(Font, FaceFallsBackToSansSerifOnlyWhenMissing) {
    struct Case {
        const wchar_t* asked;
        const char* used;
    };
    // A missing or empty name gives the fallback. A name found without regard to case keeps the
    // spelling it was asked by.
    const Case cases[] = {
        {L"NoSuchFace", kFallbackFontFamily},
        {L"", kFallbackFontFamily},
        {L"WenQuanYi Micro Hei", "WenQuanYi Micro Hei"},
        {L"wenquanyi micro hei", "wenquanyi micro hei"},
    };
    const char* fonts = std::getenv("FONTCONFIG_FILE");
    for (const Case& c : cases)
        EXPECT_EQ(Font(c.asked, 10).family(), c.used)
            << "asked for " << zth::sys::wideToUtf8(c.asked) << " with the fonts of "
            << (fonts != nullptr ? fonts : "the machine");
    // Sizes must be above zero; the missing face is no reason for refusal, as the cases above
    // show.
    EXPECT_EQ(Font(L"NoSuchFace", 0).GetLastStatus(), InvalidParameter);
    EXPECT_EQ(Font(L"NoSuchFace", -3).GetLastStatus(), InvalidParameter);
}
