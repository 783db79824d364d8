// What tells the messaging screen pages apart: their layout, their item and selection tabs, their
// preview items with the selection page each one shows, the selection buttons and the item
// captions that get a tooltip.
#pragma once

#include "editkit/modulePage/moduleScreenPage.h"

// The message list (tab 0 of the module page), the search (tab 1), the conversation (tab 2), the
// smart messages (tab 3) and the settings (tab 4).
enum class MmsScreenPageId { messageList, dialogue, search, smart, setting };

const ScreenPageSheet& MmsScreenPageSheetOf(MmsScreenPageId id);
