// The end-to-end tests' wait: the window layer's message loop run until a condition holds or a
// deadline timer on one of the test's windows fires.
#pragma once

#include "platform/win/timers.h"
#include "platform/win/winTypes.h"

namespace zth::win::test {

// The id of the deadline timer; the window that owns it raises its expired flag on it.
inline constexpr UINT_PTR kDeadlineTimer = 999;

// One message, or one round of the desktop's events; false when the loop ends.
bool PumpOnce();

// Runs the loop until `done` holds; false when ten seconds of the program's clock pass first (the
// owner's deadline timer sets `expired`) or the loop ends.
template <class Done>
bool PumpUntil(HWND deadlineOwner, bool& expired, Done done) {
    constexpr UINT kDeadlineMs = 10000;
    expired = false;
    SetTimer(deadlineOwner, kDeadlineTimer, kDeadlineMs, nullptr);
    bool met = done();
    while (!met && !expired && PumpOnce())
        met = done();
    KillTimer(deadlineOwner, kDeadlineTimer);
    return met;
}

}  // namespace zth::win::test
