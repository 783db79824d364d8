// Defaults of the music control of the amazing lock screen: its six items (a picture with its
// touch-area button each), background picture 0 and the two buttons whose double tap shows it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/amazing/amazingLayoutTables.h"

// Position and size of a part as it is created.
struct MusicGeometry {
    const char* x;
    const char* y;
    const char* w;
    const char* h;
};

// One music item. Items 0 and 1 share the "music_prev" button, 4 and 5 the "music_next" button;
// their pictures hang in a state child of that button, the play and pause pictures directly
// under the music control. The picture is stored as pictureName + the source's extension.
struct MusicItemDefaults {
    const char* pictureName;
    const char* pictureVisible;
    // "NormalState" or "PressedState"; null for a picture under the music control.
    const char* stateTag;
    const char* buttonName;
    const char* buttonVisible;
    MusicGeometry geometry;
};

inline constexpr int32_t kMusicItemCount = 6;

inline constexpr std::array<MusicItemDefaults, kMusicItemCount> kMusicItems{{
    {"music_pre", "system.music_visible eq 1 and system.music_prev eq 0", "NormalState", kMusicPrevButtonName,
     kMusicVisible, {"175", "834", "104", "104"}},
    {"music_pre_press", "system.music_visible eq 1 and system.music_prev eq 1", "PressedState", kMusicPrevButtonName,
     kMusicVisible, {"175", "834", "104", "104"}},
    {"music_play", kMusicPlayVisible, nullptr, kMusicPlayButtonName,
     "system.music_state eq 0 and system.music_visible eq 1", {"478", "825", "130", "130"}},
    {"music_pause", kMusicPauseVisible, nullptr, kMusicPauseButtonName,
     "system.music_state eq 1 and system.music_visible eq 1", {"478", "825", "130", "130"}},
    {"music_next", "system.music_visible eq 1 and system.music_next eq 0", "NormalState", kMusicNextButtonName,
     kMusicVisible, {"794", "834", "104", "104"}},
    {"music_next_press", "system.music_visible eq 1 and system.music_next eq 1", "PressedState", kMusicNextButtonName,
     kMusicVisible, {"794", "834", "104", "104"}},
}};

// The order in which the pages list the item pictures: previous, previous pressed, next, next
// pressed, pause, play.
inline constexpr std::array<int32_t, kMusicItemCount> kMusicItemPathOrder{{0, 1, 4, 5, 3, 2}};

// Background picture 0, stored as kMusicBackgroundName + the source's extension.
inline constexpr const char* kMusicBackgroundName = "music_bg";
inline constexpr MusicGeometry kMusicBackgroundGeometry{"808", "834", "104", "104"};

// A toggle button stands in the element list beside the music control.
struct MusicToggleDefaults {
    const char* name;
    MusicGeometry geometry;
};

inline constexpr MusicToggleDefaults kMusicHideToggle{kMusicHideButtonName, {"580", "619", "500", "80"}};
inline constexpr MusicToggleDefaults kMusicShowToggle{kMusicShowButtonName, {"46", "1720", "100", "100"}};
inline constexpr const char* kMusicShowTriggerName = "music_show_trigger";
