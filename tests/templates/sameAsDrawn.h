// Comparing a picture's scaled version with the picture scaled by the program: pixel by pixel as
// they look drawn.
#pragma once

#include <cstdlib>

#include "platform/gdiplus/color.h"

namespace zth::test {

// Whether two straight pixels look the same drawn: premultiplied, each channel within 1.
inline bool sameAsDrawn(gdiplus::ARGB a, gdiplus::ARGB b) {
    const unsigned alphaA = a >> 24;
    const unsigned alphaB = b >> 24;
    if (alphaA > alphaB + 1 || alphaB > alphaA + 1)
        return false;
    for (int shift = 0; shift < 24; shift += 8) {
        const int drawnA = static_cast<int>(((a >> shift) & 0xFF) * alphaA / 255);
        const int drawnB = static_cast<int>(((b >> shift) & 0xFF) * alphaB / 255);
        if (std::abs(drawnA - drawnB) > 1)
            return false;
    }
    return true;
}

}  // namespace zth::test
