// The preview items of the clock-and-text pages' rows, by name, one register per style: a page
// selects a row's item and finds the entry of an item moved on the canvas through it; the video
// style page checks its reserved zones against the video register.
#pragma once

#include <string>

#include "editkit/canvas/previewItemRegistry.h"

extern PreviewItemRegistry g_timerPreviewItems;
extern PreviewItemRegistry g_videoPreviewItems;

// The register itself, for iteration in name order.
PreviewItemRegistry& TimerPreviewItems();
// Enters the item under the name (replacing the name's item); a null item changes nothing.
void RegisterTimerPreviewItem(std::string name, CDrawItem* item);

PreviewItemRegistry& VideoPreviewItems();
// As RegisterTimerPreviewItem, in the video register.
void RegisterVideoPreviewItem(std::string name, CDrawItem* item);
