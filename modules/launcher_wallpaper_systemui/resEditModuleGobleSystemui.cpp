// CResEditModuleGobleSystemui's sheet.
#include "modules/launcher_wallpaper_systemui/resEditModuleGobleSystemui.h"

#include "modules/launcher_wallpaper_systemui/systemuiModuleGlobalTables.h"

// Passes the sheet of the notification panel's module-global tables to CModuleGlobalPage, whose
// behaviour is used without any override.
CResEditModuleGobleSystemui::CResEditModuleGobleSystemui(CPaintManagerUI* manager)
    : CModuleGlobalPage(manager, SystemuiModuleGlobalTables().sheet()) {}
