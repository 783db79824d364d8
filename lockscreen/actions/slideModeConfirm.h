// What the OK button of a slide action does with the amazing layout's unlock mode: the slide (or
// free) mode only when the slide unlocker is complete, click-only unlocking when just the click
// unlockers are, and nothing at all otherwise.
#pragma once

class UnlockPendantSet;

// With the slide unlocker complete, sets the mode (slide or free) through the unlock-mode switch.
// Otherwise, with the click unlockers complete, switches to click-only unlocking and tells the
// designer the slide part was dropped; with neither, changes and commits nothing and tells the
// designer what is missing. False only in that last case: the editing goes on. True without a
// theme (nothing to write).
bool ConfirmSlideUnlockMode(UnlockPendantSet* set, int mode);
