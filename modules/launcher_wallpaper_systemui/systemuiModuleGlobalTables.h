// The notification-panel module-global sub-page's tables: its sheet, its seven passive colour pages (A to
// G, 0 to 6) and its picture page.
#pragma once

#include "editkit/colorSelectPage.h"
#include "editkit/moduleGlobalPage.h"
#include "editkit/pictureSelectPage.h"

const ModuleGlobalSheet& SystemuiModuleGlobalSheet();
const ColorSelectPageSheet& SystemuiModuleGlobalColorSheet(int page);
const PictureSelectPageSheet& SystemuiModuleGlobalPictureSheet();
