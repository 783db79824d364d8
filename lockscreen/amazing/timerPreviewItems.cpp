// The clock-and-text page's register of preview items.
#include "lockscreen/amazing/timerPreviewItems.h"

PreviewItemRegistry g_timerPreviewItems;

PreviewItemRegistry& TimerPreviewItems() { return g_timerPreviewItems; }

void RegisterTimerPreviewItem(std::string name, CDrawItem* item) { g_timerPreviewItems.set(std::move(name), item); }
