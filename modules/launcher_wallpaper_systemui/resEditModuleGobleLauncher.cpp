// CResEditModuleGobleLauncher's sheet.
#include "modules/launcher_wallpaper_systemui/resEditModuleGobleLauncher.h"

#include "modules/launcher_wallpaper_systemui/launcherModuleGlobalTables.h"

// Passes the sheet of the launcher's module-global tables to CModuleGlobalPage, whose behaviour is
// used without any override.
CResEditModuleGobleLauncher::CResEditModuleGobleLauncher(CPaintManagerUI* manager)
    : CModuleGlobalPage(manager, LauncherModuleGlobalTables().sheet()) {}
