// The launcher module-global sub-page's tables: its sheet (the module-global page over
// {"launcher","commonSetting",...}), its seven passive colour pages (A to G, 0 to 6) and its
// picture page, named after the module's word.
#pragma once

#include "editkit/modulePage/renamedModuleGlobal.h"

const RenamedModuleGlobalTables& LauncherModuleGlobalTables();
