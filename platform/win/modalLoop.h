// Modal loops: a window runs its own message loop until it ends with a code, while its owner is
// disabled and everything else (posted messages, paints, timers, workers' calls) keeps flowing.
// Loops nest; each ends only its own. UI thread only.
#pragma once

#include "platform/win/winTypes.h"

namespace zth::win {

// Runs the modal loop of `hwnd` and returns its code:
// - the code given to EndModalLoop for this window;
// - otherwise, when the window is destroyed, the wParam of the last WM_CLOSE posted to it that
//   the loop handed on (0 when there was none);
// - -1 when WM_QUIT arrives (it is posted again for the loops outside) or when the backend
//   reports that nothing can ever arrive.
// The owner (GW_OWNER) is disabled while the loop runs and enabled again after.
INT_PTR RunModalLoop(HWND hwnd);

// Ends the innermost modal loop of `hwnd` with `code`: at once when it is the innermost loop,
// otherwise as soon as the loops inside it have ended. False when no loop of that window runs.
bool EndModalLoop(HWND hwnd, INT_PTR code);

// For backends and test drivers: how many modal loops run, the window of the innermost one
// (null when none), and whether that one has been told to end.
int ModalLoopDepth();
HWND InnermostModalWindow();
bool InnermostModalLoopEnding();

}  // namespace zth::win
