// CResEditModuleGobleMms's sheet.
#include "modules/mms/resEditModuleGobleMms.h"

#include "modules/mms/mmsModuleGlobalTables.h"

// Reduces the messaging global tables to the sheet form that the shared base takes.
CResEditModuleGobleMms::CResEditModuleGobleMms(CPaintManagerUI* manager)
    : CModuleGlobalPage(manager, MmsModuleGlobalTables().sheet()) {}
