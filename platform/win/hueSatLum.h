// Colours as hue, saturation and luminosity on the colour dialog's scale: hue 0 to 239 around the
// colour wheel from red, saturation and luminosity 0 to 240.
#pragma once

#include "platform/win/winTypes.h"

namespace zth::win {

constexpr int kHueSatLumMax = 240;

struct HueSatLum {
    int hue = 0;
    int sat = 0;
    int lum = 0;
    bool operator==(const HueSatLum&) const = default;
};

// A grey has no hue of its own: it keeps `greyHue`, so that a colour made grey and coloured
// again comes back with the hue it had.
HueSatLum HueSatLumFromRgb(COLORREF colour, int greyHue = 0);
// Values outside the scale are taken at its nearest end (a hue wraps around the wheel).
COLORREF RgbFromHueSatLum(const HueSatLum& value);

}  // namespace zth::win
