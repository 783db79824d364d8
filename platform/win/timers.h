// Window timers: WM_TIMER with the timer's id reaches the window each period, measured on the
// program's clock (zth::sys::timeSource). UI thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/win/winTypes.h"

namespace zth::win {

// The shortest period; shorter ones are raised to it.
constexpr UINT USER_TIMER_MINIMUM = 10;

using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// Starts or restarts the window's timer `id`: the first WM_TIMER comes `elapse` ms from now. Timer
// procedures are not offered: `timerProc` must be null. Returns `id`, 0 for an unknown window.
// Timers that fall due together fire in the order in which they were started.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC timerProc);
// False when the window has no such timer.
bool KillTimer(HWND hwnd, UINT_PTR id);

// For backends and test drivers: when the next timer falls due, on the program's clock.
std::optional<std::uint64_t> NextTimerDue();
// For test drivers: how many window timers are set (each comes again every period until killed).
std::size_t LiveTimerCount();

// For the message loops, backends and test drivers: the desktop has had its turn (what it had to
// deliver and to show was handled). A timer once taken is taken again only after such a turn, so
// that a timer whose handling, with the paint it asks for, outlasts its period never keeps the
// desktop from showing what was painted or from delivering input.
void DesktopHadItsTurn();

}  // namespace zth::win
