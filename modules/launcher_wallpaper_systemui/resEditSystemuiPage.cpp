// CResEditSystemuiPage's sheet.
#include "modules/launcher_wallpaper_systemui/resEditSystemuiPage.h"

#include "modules/launcher_wallpaper_systemui/systemuiModulePageTable.h"

// Passes the notification-panel sheet to CResEditModulePage, the base class that supplies the
// page's behaviour.
CResEditSystemuiPage::CResEditSystemuiPage(CPaintManagerUI* manager)
    : CResEditModulePage(manager, SystemuiModulePageSheet()) {}
