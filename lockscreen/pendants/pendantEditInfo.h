// The pendant being edited, which the pendant edit page holds and its effect pages and the
// pendant list panel share: its name, picture, animation-set timing, interpolator, visibility and
// rectangle in design pixels.
#pragma once

#include <cstdint>
#include <string>

struct PendantEditInfo {
    std::wstring name;
    // Absolute path of the pendant's picture.
    std::wstring picturePath;
    // "interval" and "delay" of the animation set, decimal texts.
    std::wstring interval;
    std::wstring delay;
    std::wstring interpolator;
    // The "visible" condition.
    std::string visible;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t w = 0;
    std::int32_t h = 0;
};
