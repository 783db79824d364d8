// The global-settings sub-page's tables: its sheet (the module-global page over
// {"contacts","commonSetting",...}), its seven passive colour pages (A to G, 0 to 6), its picture
// page (whose replaced pictures go into the contacts, phone, recorder and telecom modules at once),
// the example pictures of its items, and the module page's sheet.
#pragma once

#include "editkit/modulePage/renamedModuleGlobal.h"
#include "editkit/modulePage/resEditModulePage.h"

const RenamedModuleGlobalTables& GlobalSettingTables();
std::span<const ModulePreviewPicture> GlobalSettingPreviewPictures();

const ModulePageSheet& GoblePageSheet();
