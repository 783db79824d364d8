// The dynamic icons page's picture groups in the order the page lists them, and the lines of its
// naming rules: each picture with its meaning in both user-interface languages.
#pragma once

#include <span>

// The optimiser widget's pictures, in grid order.
std::span<const char* const> DynamicOptimiserIcons();
// The weather pictures, in grid order.
std::span<const char* const> DynamicWeatherIcons();
inline constexpr const char* kDynamicClockIcon = "deskclock_bg.png";
inline constexpr const char* kDynamicCalendarIcon = "calendar_background.png";

struct DynamicIconRule {
    const char* picture;
    const wchar_t* english;
    const wchar_t* chinese;
};
// The 23 lines of the rules dialog, in order.
std::span<const DynamicIconRule> DynamicIconRules();
