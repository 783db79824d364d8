// CResEditSettingMms's sheet.
#include "modules/mms/resEditSettingMms.h"

#include "modules/mms/mmsScreenPageTables.h"

// Picks the setting sheet by id; the shared screen base does the rest.
CResEditSettingMms::CResEditSettingMms(CPaintManagerUI* manager)
    : CModuleScreenPage(manager, MmsScreenPageSheetOf(MmsScreenPageId::setting)) {}
