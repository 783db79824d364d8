// CResEditSearchMms's sheet.
#include "modules/mms/resEditSearchMms.h"

#include "modules/mms/mmsScreenPageTables.h"

// Picks the search sheet by id, and the shared screen base does the rest.
CResEditSearchMms::CResEditSearchMms(CPaintManagerUI* manager)
    : CModuleScreenPage(manager, MmsScreenPageSheetOf(MmsScreenPageId::search)) {}
