// What the virtualised containers (the flow grid, the list body, the picture list) share: the
// look, moving and placing of their scroll bars, and letting go of the cells of the last build.
#pragma once

#include <vector>

#include "platform/duilib/duiTypes.h"
#include "ui/duiNames.h"

// Gives a bar of the virtualised lists their thin look: `width` pixels wide, its thumb from the
// skin's "scroll.png" in every state, no arrow buttons. Nothing for a null bar.
void StyleThinScrollBar(CScrollBarUI* bar, int width);
// True for a bar that exists and is shown.
bool IsScrollBarShown(const CScrollBarUI* bar);
// Moves the shown bars to the position; true when one of them moved.
bool MoveScrollBars(CScrollBarUI* vertical, CScrollBarUI* horizontal, SIZE position);
// Places the shown bars inside `area` (the vertical one `verticalGap` pixels from the right edge,
// the horizontal one along the bottom) and returns what is left for the cells, never negative.
RECT PlaceScrollBars(RECT area, CScrollBarUI* vertical, int verticalGap, CScrollBarUI* horizontal, bool invalidate);
// Lets go of the cells of the last build. A cell may be the one whose event or notification runs
// now (a click that makes the page reload): with a paint manager it is destroyed once that has
// ended, without one at once. The cells are hidden as they go: a container emptied as it is destroyed
// lays out and repaints the whole window while it is shown, and the containers repaint the
// places the cells leave themselves.
void DiscardCells(std::vector<CControlUI*> cells, CPaintManagerUI* manager);
// Makes a new cell a child of the container `holder`: initialised by the paint manager, or
// without one hidden. A cell made while its container is hidden (on a page not shown) starts
// hidden as a container's own children do, so that it starts no timer before it shows.
void AdoptCell(CControlUI* cell, CControlUI* holder, CPaintManagerUI* manager);
