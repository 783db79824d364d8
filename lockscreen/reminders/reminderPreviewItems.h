// What the reminder lists share across the page: the register of their preview items by element
// key ("system.message.text", "system.call.text", "system.charge.text", "battery", "smarticon"),
// through which a selected row finds its item, and the style each message row last chose.
#pragma once

#include <string>
#include <vector>

#include "editkit/canvas/previewItemRegistry.h"

// The items leave the register with their canvas: no entry outlives its item.
extern PreviewItemRegistry g_reminderPreviewItems;
// Enters the item under the key (replacing the key's item); a null item changes nothing.
void setReminderPreviewItem(const std::string& key, CDrawItem* item);

// Entry 0 for "UnReadMms", entry 1 for "UnReadPhone": true while the row shows its reminder with
// pictures. Both true at start; kept across theme changes.
extern std::vector<bool> g_reminderPictureStyles;
// Records the style of a message row; nothing for another row name.
void setReminderPictureStyle(const std::wstring& rowName, bool pictures);
