// What tells the notification-panel colour selection pages apart: their layout, their element-line
// buttons with the colour resource each one edits in {"systemui","text"}, and whether a data
// reload re-reads their swatches.
#pragma once

#include "editkit/modulePage/colorSelectPage.h"

// The notice screen's pages A and B, the other screen's pages A and C, the task screen's page A.
enum class SystemuiColorPageId { noticeA, noticeB, otherA, otherC, taskA };

const ColorSelectPageSheet& SystemuiColorPageSheetOf(SystemuiColorPageId id);
