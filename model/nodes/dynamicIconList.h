// The pictures from which the launcher draws its dynamic calendar, clock and weather icons and its
// health widget, grouped by the folder of the theme that holds them.
#pragma once

#include <span>

struct DynamicIconFolder {
    // Relative to the theme folder, ending with '/'.
    const char* folder;
    std::span<const char* const> names;
};

inline constexpr const char* kCalendarIconPictures[] = {"calendar_background.png"};
inline constexpr const char* kDeskclockIconPictures[] = {"deskclock_bg.png"};
inline constexpr const char* kWeatherIconPictures[] = {
    "cloudy.png",
    "cold.png",
    "duststorm.png",
    "fog.png",
    "haze.png",
    "hot.png",
    "most-cloudy-night.png",
    "mostlycloudy.png",
    "rain.png",
    "showers.png",
    "snow.png",
    "sunny.png",
    "thundershowers.png",
    "unknown.png",
    "windy.png",
};
inline constexpr const char* kWidgetIconPictures[] = {
    "ic_widget_bg.png",
    "ic_widget_circle.png",
    "ic_widget_glowline_danger.png",
    "ic_widget_glowline_risk.png",
    "ic_widget_glowline_safe.png",
    "ic_widget_preview.png",
};

// In child order of the "dynamic_icons" node. The weather app's package is the last folder name
// of the weather pictures; the widget pictures live in the launcher module's picture folder.
inline constexpr DynamicIconFolder kDynamicIconFolders[] = {
    {"icons/dynamic_icons/com.android.calendar/", kCalendarIconPictures},
    {"icons/dynamic_icons/com.android.deskclock/", kDeskclockIconPictures},
    {"icons/dynamic_icons/com.quelta.android.nimbocast/", kWeatherIconPictures},
    {"com.quelta.android.launcher/res/drawable-xxhdpi/", kWidgetIconPictures},
};
