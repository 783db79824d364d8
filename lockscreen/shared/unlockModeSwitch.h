// The one way the action pages set the amazing layout's unlock mode.
#pragma once

class UnlockPendantSet;

constexpr int kUnlockModeClick = 1;
constexpr int kUnlockModeSlide = 2;
constexpr int kUnlockModeFree = 3;

// Sets the mode and commits. Free keeps both groups. Click or slide, while the other action still
// has unlockers, goes through the pendant set, which hides the other action's pendants and
// switches only when the chosen group is complete (nothing without a set); otherwise the mode is
// written as it is. True when the layout took the mode and was written; false without a theme.
bool SwitchUnlockMode(UnlockPendantSet* set, int mode);
