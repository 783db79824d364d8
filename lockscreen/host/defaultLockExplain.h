// The lock screen's default explanation, shown again when the theme changes between big and small.
// Nothing to show until the lock-screen host has it.
#pragma once

// Refreshes the default lock explanation of the big (true) or small (false) layout.
inline void ShowDefaultLockExplain(bool) {}
