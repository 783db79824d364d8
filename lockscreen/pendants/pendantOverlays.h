// The two marked areas that the lock-screen pages lay over the phone preview: the hot area and
// the safe area, each a fixed picture the designer cannot select or move.
#pragma once

#include "ui/duiNames.h"

class CDrawPreview;

// The hot area, "changeUnlockHotRect", lower on the tall VEXO9.1 screen than on the others; any
// earlier one is replaced. Nothing for a null canvas.
void AddHotRectOverlay(CDrawPreview* canvas);
// The safe area, "changeUnlockSafeRect": a rectangle near the bottom of the VEXO9.1 screen, an
// empty one at the top of the others. Nothing for a null canvas.
void AddSafeRectOverlay(CDrawPreview* canvas);
// Whether the rectangle shares more than an edge with the hot or the safe area of the VEXO9.1
// screen, where the phone keeps the unlock circle and the bottom safe area clear.
bool CrossesReservedZones(const RECT& rect);
