// What tells the notification-panel picture selection pages apart: their layout, their grid and
// its cells, and the pictures of {"systemui","image"} they offer.
#pragma once

#include "editkit/modulePage/pictureSelectPage.h"

// The other screen's page A (volume panel and one-key widget) and the task screen's page A.
enum class SystemuiPicturePageId { otherA, taskA };

const PictureSelectPageSheet& SystemuiPicturePageSheetOf(SystemuiPicturePageId id);
