// What tells the notification-panel screen pages apart: their layout, their item and selection
// tabs, their preview items with the selection page each one shows, the selection buttons, the
// item captions that get a tooltip, and what brings a page back to item A.
#pragma once

#include "editkit/modulePage/moduleScreenPage.h"

// The expanded panel (tab 0 of the module page), the recent tasks (tab 1) and the volume panel,
// one-key widget and quick-settings colour (tab 2).
enum class SystemuiScreenPageId { notice, task, other };

const ScreenPageSheet& SystemuiScreenPageSheetOf(SystemuiScreenPageId id);
