// Colours between red, green, blue and the colour dialog's hue, saturation and luminosity.
#include "platform/win/hueSatLum.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zth::win::test {
namespace {

TEST(HueSatLum, KnownColoursConvertBothWays) {
    struct Case {
        COLORREF rgb;
        HueSatLum hsl;
    };
    const Case cases[] = {
        {RGB(255, 0, 0), {0, 240, 120}},     {RGB(255, 255, 0), {40, 240, 120}},
        {RGB(0, 255, 0), {80, 240, 120}},    {RGB(0, 255, 255), {120, 240, 120}},
        {RGB(0, 0, 255), {160, 240, 120}},   {RGB(255, 0, 255), {200, 240, 120}},
        {RGB(255, 128, 0), {20, 240, 120}},  {RGB(0x55, 0x55, 0xFF), {160, 240, 160}},
        {RGB(255, 255, 255), {0, 0, 240}},   {RGB(0, 0, 0), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HueSatLumFromRgb(c.rgb), c.hsl) << std::hex << c.rgb;
        EXPECT_EQ(RgbFromHueSatLum(c.hsl), c.rgb) << std::hex << c.rgb;
    }
    // Middle grey lies just below the middle of the scale.
    EXPECT_EQ(RgbFromHueSatLum({0, 0, 120}), RGB(127, 127, 127));
    EXPECT_EQ(HueSatLumFromRgb(RGB(0x12, 0x34, 0x56)), (HueSatLum{140, 157, 49}));
}

TEST(HueSatLum, AGreyKeepsTheHueItIsGiven) {
    EXPECT_EQ(HueSatLumFromRgb(RGB(128, 128, 128), 77), (HueSatLum{77, 0, 120}));
    EXPECT_EQ(HueSatLumFromRgb(RGB(255, 0, 0), 77).hue, 0);
}

TEST(HueSatLum, ValuesOutsideTheScaleAreTakenAtItsEnds) {
    EXPECT_EQ(RgbFromHueSatLum({240, 240, 120}), RGB(255, 0, 0));
    EXPECT_EQ(RgbFromHueSatLum({-80, 240, 120}), RgbFromHueSatLum({160, 240, 120}));
    EXPECT_EQ(RgbFromHueSatLum({0, 300, 500}), RGB(255, 255, 255));
    EXPECT_EQ(RgbFromHueSatLum({0, -5, -5}), RGB(0, 0, 0));
}

// The scale has fewer steps than a byte, so a colour comes back within a few steps of itself.
TEST(HueSatLum, EveryColourComesBackWithinFourSteps) {
    int worst = 0;
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 5) {
                const COLORREF back = RgbFromHueSatLum(HueSatLumFromRgb(RGB(r, g, b)));
                worst = std::max({worst, std::abs(GetRValue(back) - r), std::abs(GetGValue(back) - g),
                                  std::abs(GetBValue(back) - b)});
            }
    EXPECT_LE(worst, 4);
}

}  // namespace
}  // namespace zth::win::test
