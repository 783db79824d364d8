// The launcher module-global sub-page's tables: its sheet (the module-global page over
// {"launcher","commonSetting",...}), its seven passive colour pages (A to G, 0 to 6) and its
// picture page.
#pragma once

#include "editkit/modulePage/colorSelectPage.h"
#include "editkit/modulePage/moduleGlobalPage.h"
#include "editkit/modulePage/pictureSelectPage.h"

const ModuleGlobalSheet& LauncherModuleGlobalSheet();
const ColorSelectPageSheet& LauncherModuleGlobalColorSheet(int page);
const PictureSelectPageSheet& LauncherModuleGlobalPictureSheet();
