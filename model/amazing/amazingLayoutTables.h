// Fixed texts of the amazing lock-screen layout that the node matches elements by: the charge
// bands' visibility conditions and the music control's part names and visibility texts.
#pragma once

#include <array>

// The visibility condition of each charge band, in slot order; a picture read from a layout is a
// charge picture only when its "visible" equals one of them exactly (slot 3 has two blanks before
// its last "and", as the phone's own layouts write it).
inline constexpr std::array<const char*, 10> kChargeConditions{{
    "system.charge.level ge 0 and system.charge.level le 10 and system.charge.show",
    "system.charge.level ge 10 and system.charge.level le 20 and system.charge.show",
    "system.charge.level ge 20 and system.charge.level le 30 and system.charge.show",
    "system.charge.level ge 30 and system.charge.level le 40  and system.charge.show",
    "system.charge.level ge 40 and system.charge.level le 50 and system.charge.show",
    "system.charge.level ge 50 and system.charge.level le 60 and system.charge.show",
    "system.charge.level ge 60 and system.charge.level le 70 and system.charge.show",
    "system.charge.level ge 70 and system.charge.level le 80 and system.charge.show",
    "system.charge.level ge 80 and system.charge.level le 90 and system.charge.show",
    "system.charge.level ge 90 and system.charge.level le 100 and system.charge.show",
}};

// Names of the music control and of its touch-area buttons and toggle buttons.
inline constexpr const char* kMusicControlName = "music_control";
inline constexpr const char* kMusicPrevButtonName = "music_prev";
inline constexpr const char* kMusicNextButtonName = "music_next";
inline constexpr const char* kMusicPauseButtonName = "music_pause";
inline constexpr const char* kMusicPlayButtonName = "music_play";
inline constexpr const char* kMusicShowButtonName = "button_music_show";
inline constexpr const char* kMusicHideButtonName = "button_music_hide";

// Visibility texts by which the music control's pictures are told apart.
inline constexpr const char* kMusicVisible = "system.music_visible eq 1";
inline constexpr const char* kMusicPauseVisible = "system.music_visible eq 1 and system.music_state eq 1";
inline constexpr const char* kMusicPlayVisible = "system.music_visible eq 1 and system.music_state eq 0";
