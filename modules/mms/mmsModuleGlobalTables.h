// The messaging module-global sub-page's tables and selection pages: its sheet, its seven passive
// colour pages (A to G, 0 to 6) and its picture page, named after the module's word.
#pragma once

#include "editkit/modulePage/renamedModuleGlobal.h"

const RenamedModuleGlobalTables& MmsModuleGlobalTables();

using CResEditMmsModuleGlobalSelectAColor = RenamedModuleGlobalColorPage<MmsModuleGlobalTables, 0>;
using CResEditMmsModuleGlobalSelectBColor = RenamedModuleGlobalColorPage<MmsModuleGlobalTables, 1>;
using CResEditMmsModuleGlobalSelectCColor = RenamedModuleGlobalColorPage<MmsModuleGlobalTables, 2>;
using CResEditMmsModuleGlobalSelectDColor = RenamedModuleGlobalColorPage<MmsModuleGlobalTables, 3>;
using CResEditMmsModuleGlobalSelectEColorPage = RenamedModuleGlobalColorPage<MmsModuleGlobalTables, 4>;
using CResEditMmsModuleGlobalSelectFColorPage = RenamedModuleGlobalColorPage<MmsModuleGlobalTables, 5>;
using CResEditMmsModuleGlobalSelectGColorPage = RenamedModuleGlobalColorPage<MmsModuleGlobalTables, 6>;
using CResEditMmsModuleGlobalSelectAPicture = RenamedModuleGlobalPicturePage<MmsModuleGlobalTables>;
