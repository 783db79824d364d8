// The notification-panel module-global sub-page's tables and selection pages: its sheet, its seven
// passive colour pages (A to G, 0 to 6) and its picture page, named after the module's word.
#pragma once

#include "editkit/modulePage/renamedModuleGlobal.h"

const RenamedModuleGlobalTables& SystemuiModuleGlobalTables();

using CResEditSystemuiModuleGlobalSelectAColor = RenamedModuleGlobalColorPage<SystemuiModuleGlobalTables, 0>;
using CResEditSystemuiModuleGlobalSelectBColor = RenamedModuleGlobalColorPage<SystemuiModuleGlobalTables, 1>;
using CResEditSystemuiModuleGlobalSelectCColor = RenamedModuleGlobalColorPage<SystemuiModuleGlobalTables, 2>;
using CResEditSystemuiModuleGlobalSelectDColor = RenamedModuleGlobalColorPage<SystemuiModuleGlobalTables, 3>;
using CResEditSystemuiModuleGlobalSelectEColorPage = RenamedModuleGlobalColorPage<SystemuiModuleGlobalTables, 4>;
using CResEditSystemuiModuleGlobalSelectFColorPage = RenamedModuleGlobalColorPage<SystemuiModuleGlobalTables, 5>;
using CResEditSystemuiModuleGlobalSelectGColorPage = RenamedModuleGlobalColorPage<SystemuiModuleGlobalTables, 6>;
using CResEditSystemuiModuleGlobalSelectAPicture = RenamedModuleGlobalPicturePage<SystemuiModuleGlobalTables>;
