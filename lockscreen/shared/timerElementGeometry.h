// The geometry of the text and clock elements between the layout and the preview canvas: an
// element's rectangle on the canvas, and a rectangle as the attribute map the layout and the
// position panel take.
#pragma once

#include "model/utils/stringMap.h"
#include "ui/duiNames.h"

// The canvas rectangle of an element's "x", "y", "w" and "h" (text that is no number counts as
// 0; a "y" may count from the screen's height): the right edge limited to the screen width 1080,
// the bottom to the open theme's screen height (2160 on VEXO9.1, else 1920).
RECT ElementPreviewRect(const StringMap& attrs);
// The "w" and "h" of an element as read, unclipped.
int ElementWidth(const StringMap& attrs);
int ElementHeight(const StringMap& attrs);
// {"x": left, "y": top, "w": width, "h": height} in decimal.
StringMap RectAttributes(const RECT& rect);
// The sides of the rectangle that differ from the element's as the canvas draws it, as RectAttributes
// writes them: a click, or an element drawn clipped to the screen, changes nothing it did not move.
StringMap ChangedRectAttributes(const StringMap& attrs, const RECT& rect);
