// Conversions between red, green, blue and hue, saturation, luminosity in integer steps, rounded
// to the nearest step each way.
#include "platform/win/hueSatLum.h"

#include <algorithm>

namespace zth::win {

namespace {

constexpr int kMax = kHueSatLumMax;
constexpr int kRgbMax = 255;

// One component from the two levels of the colour and a hue, the hue shifted by a third of the
// wheel for red and blue.
int component(int low, int high, int hue) {
    hue = ((hue % kMax) + kMax) % kMax;
    if (hue < kMax / 6)
        return low + ((high - low) * hue + kMax / 12) / (kMax / 6);
    if (hue < kMax / 2)
        return high;
    if (hue < kMax * 2 / 3)
        return low + ((high - low) * (kMax * 2 / 3 - hue) + kMax / 12) / (kMax / 6);
    return low;
}

int toRgb(int level) { return (level * kRgbMax + kMax / 2) / kMax; }

}  // namespace

HueSatLum HueSatLumFromRgb(COLORREF colour, int greyHue) {
    const int r = GetRValue(colour);
    const int g = GetGValue(colour);
    const int b = GetBValue(colour);
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    const int sum = high + low;
    const int spread = high - low;
    HueSatLum result;
    result.lum = (sum * kMax + kRgbMax) / (2 * kRgbMax);
    if (spread == 0) {
        result.hue = std::clamp(greyHue, 0, kMax - 1);
        return result;
    }
    const int divisor = result.lum <= kMax / 2 ? sum : 2 * kRgbMax - sum;
    result.sat = (spread * kMax + divisor / 2) / divisor;
    // How far each component lies below the highest, in sixths of the wheel.
    const auto delta = [&](int c) { return ((high - c) * (kMax / 6) + spread / 2) / spread; };
    int hue = 0;
    if (r == high)
        hue = delta(b) - delta(g);
    else if (g == high)
        hue = kMax / 3 + delta(r) - delta(b);
    else
        hue = kMax * 2 / 3 + delta(g) - delta(r);
    result.hue = ((hue % kMax) + kMax) % kMax;
    return result;
}

COLORREF RgbFromHueSatLum(const HueSatLum& value) {
    const int lum = std::clamp(value.lum, 0, kMax);
    const int sat = std::clamp(value.sat, 0, kMax);
    if (sat == 0) {
        const int grey = lum * kRgbMax / kMax;
        return RGB(grey, grey, grey);
    }
    const int high = lum <= kMax / 2 ? (lum * (kMax + sat) + kMax / 2) / kMax : lum + sat - (lum * sat + kMax / 2) / kMax;
    const int low = 2 * lum - high;
    return RGB(toRgb(component(low, high, value.hue + kMax / 3)), toRgb(component(low, high, value.hue)),
               toRgb(component(low, high, value.hue - kMax / 3)));
}

}  // namespace zth::win
