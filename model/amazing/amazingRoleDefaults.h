// Defaults of the amazing layout's elements that the pages edit by role: the five clock pictures,
// the six texts bound to phone data and the smart icon, created when a page first asks for them.
#pragma once

#include <array>
#include <cstdint>

#include "model/amazing/amazingUnlockNode.h"

struct ClockPartDefault {
    uint32_t bit;
    const char* x;
    const char* src;
};

// In the order a fresh clock stands in the file; every part has y "208" and h "200".
inline constexpr std::array<ClockPartDefault, 5> kClockPartDefaults{{
    {kClockHour1, "10", "'number_'+system.time.hour1+'.png'"},
    {kClockHour2, "110", "'number_'+system.time.hour2+'.png'"},
    {kClockColon, "210", "colon.png"},
    {kClockMinute1, "240", "'number_'+system.time.min1+'.png'"},
    {kClockMinute2, "340", "'number_'+system.time.min2+'.png'"},
}};
inline constexpr const char* kClockY = "208";
inline constexpr const char* kClockH = "200";
inline constexpr const char* kClockDigitW = "100";
inline constexpr const char* kClockColonW = "30";

// A text's binding is its "src". Null stands for an attribute the text does not have.
struct TextDefault {
    const char* binding;
    const char* x;
    const char* y;
    const char* w;
    const char* h;
    const char* align;
    const char* size;
    const char* color;
    const char* visible;
    const char* ellipsize;
};

// The unread-messages and missed-calls texts show together: the calls' box starts where the
// messages' box ends.
inline constexpr std::array<TextDefault, 6> kTextDefaults{{
    {"system.date", "45", "400", "1080", "80", "left", "14", "#FF3e3e3e", nullptr, nullptr},
    {"system.time.ampm", "450", "210", "200", "100", "left", "20", "#FF3e3e3e", "system.time.showampm", nullptr},
    {"system.message.text", "45", "system.screen_height-1300", "1080", "80", "left", "14", "#3e3e3e",
     "system.message.count gt 0", nullptr},
    {"system.call.text", "45", "system.screen_height-1220", "1080", "80", "left", "14", "#3e3e3e",
     "system.call.count gt 0", nullptr},
    {"system.charge.text", "45", "system.screen_height-1445", "1080", "70", "left", "14", "#3e3e3e",
     "system.charge.show and system.music_visible eq 0", nullptr},
    {"system.ownerinfo.text", "0", "system.screen_height-170", "1080", "70", "center", "14", "#3e3e3e",
     "!system.charge.show and system.ownerinfo.show", "marquee"},
}};

inline constexpr const char* kSmartIconTag = "smarticon";
inline constexpr const char* kSmartIconY = "240";
inline constexpr const char* kSmartIconColor = "#ffffff";
