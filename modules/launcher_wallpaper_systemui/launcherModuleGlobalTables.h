// The launcher module-global sub-page's tables: its sheet (the module-global page over
// {"launcher","commonSetting",...}), its seven passive colour pages (A to G, 0 to 6) and its
// picture page.
#pragma once

#include "editkit/colorSelectPage.h"
#include "editkit/moduleGlobalPage.h"
#include "editkit/pictureSelectPage.h"

const ModuleGlobalSheet& LauncherModuleGlobalSheet();
const ColorSelectPageSheet& LauncherModuleGlobalColorSheet(int page);
const PictureSelectPageSheet& LauncherModuleGlobalPictureSheet();
