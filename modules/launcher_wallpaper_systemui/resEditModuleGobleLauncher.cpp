// CResEditModuleGobleLauncher's construction.
#include "modules/launcher_wallpaper_systemui/resEditModuleGobleLauncher.h"

CResEditModuleGobleLauncher::CResEditModuleGobleLauncher(CPaintManagerUI*) {}
