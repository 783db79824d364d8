// The preview items of the clock-and-text page's rows, by name: the page selects a row's item and
// finds the entry of an item moved on the canvas through it.
#pragma once

#include <string>

#include "editkit/canvas/previewItemRegistry.h"

extern PreviewItemRegistry g_timerPreviewItems;

// The register itself, for iteration in name order.
PreviewItemRegistry& TimerPreviewItems();
// Enters the item under the name (replacing the name's item); a null item changes nothing.
void RegisterTimerPreviewItem(std::string name, CDrawItem* item);
