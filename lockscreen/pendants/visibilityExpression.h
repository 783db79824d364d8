// The visibility options of the lock-screen pendants (the conditions under which the amazing
// layout shows a pendant) and the "visible" expression each stands for.
#pragma once

#include <string>

// Option codes 0 to 13; a code without an expression of its own (6, 10, any other) gives the
// empty expression.
constexpr int kVisibilityHidden = 0;
constexpr int kVisibilityAmPm = 1;
constexpr int kVisibilityAlways = 2;
constexpr int kVisibilityMessages = 3;
constexpr int kVisibilityCalls = 4;
constexpr int kVisibilityCharging = 5;
constexpr int kVisibilityMusicHidden = 7;
constexpr int kVisibilityAlwaysRecorded = 8;
// Always shown: the code recorded for a pendant that lies on an unlock area.
constexpr int kVisibilityOnUnlockArea = 9;
// The three that name an unlocker: shown in its state 0, moving with it, shown in its state 1.
constexpr int kVisibilityState0 = 11;
constexpr int kVisibilityMoveWith = 12;
constexpr int kVisibilityState1 = 13;

// The UTF-8 expression of an option; for 11 and 13 built around the name, for 12 the name itself.
std::string BuildVisibilityExpression(int option, const std::wstring& name);
// The expression of unlocker state 0 or 1: "system." + name + "_state eq 0" or "... eq 1".
std::string StateVisibilityExpression(const std::string& name, int state);
// True for the texts that always hold (compared exactly): the empty text, "true", the three
// "A or !A" forms the pages write and "system.music_visible eq 0".
bool IsAlwaysVisibleExpression(const std::string& expression);
