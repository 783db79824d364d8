// Resizing with fixed proportions from the position panel: the other side follows the edited one,
// and the lock screen's charge-level pictures, when the selected canvas item is bound to them,
// zoom about the new centre with it.
#pragma once

class CDrawItem;
class CDrawPreview;
class CPositionFrame;

// oldW and oldH are the item's size when its proportions were fixed. With the width edited the
// panel's height becomes oldH * width / oldW (at least 1), with the height edited the width
// likewise; the charge pictures follow when a canvas is given. Nothing for a zero reference side.
void ResizePendantProportionally(CPositionFrame* panel, int oldW, int oldH, bool heightEdited, CDrawPreview* canvas);

// With an open theme and a canvas whose selection is bound to the charge pictures: when the
// edited side differs from its reference, every charge picture zooms by the ratio about (cx, cy).
void ResizeChargeImagesWithSelection(CPositionFrame* panel, int oldW, int oldH, bool heightEdited,
                                     CDrawPreview* canvas, int cx, int cy);

// Zooms charge picture n by the factor about (cx, cy) and writes its rectangle into the theme;
// a selection bound to picture n takes the new picture rectangle.
void ZoomChargeImageAboutCentre(int n, bool heightEdited, float factor, int cx, int cy, CDrawItem* selection);
