// CResEditSmartMms's sheet.
#include "modules/mms/resEditSmartMms.h"

#include "modules/mms/mmsScreenPageTables.h"

// Picks the smart sheet by id and leaves the rest to the base.
CResEditSmartMms::CResEditSmartMms(CPaintManagerUI* manager)
    : CModuleScreenPage(manager, MmsScreenPageSheetOf(MmsScreenPageId::smart)) {}
