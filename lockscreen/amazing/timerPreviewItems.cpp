// The clock-and-text pages' registers of preview items.
#include "lockscreen/amazing/timerPreviewItems.h"

// Two process-wide registers, one per style, each filled through its own function, so that an item
// named "system.date" in one style never replaces its namesake in the other.
PreviewItemRegistry g_timerPreviewItems;
PreviewItemRegistry g_videoPreviewItems;

PreviewItemRegistry& TimerPreviewItems() { return g_timerPreviewItems; }

void RegisterTimerPreviewItem(std::string name, CDrawItem* item) { g_timerPreviewItems.set(std::move(name), item); }

PreviewItemRegistry& VideoPreviewItems() { return g_videoPreviewItems; }

void RegisterVideoPreviewItem(std::string name, CDrawItem* item) { g_videoPreviewItems.set(std::move(name), item); }
