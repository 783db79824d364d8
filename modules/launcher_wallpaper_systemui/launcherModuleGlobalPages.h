// The selection pages of the launcher module-global sub-page: seven passive colour pages, whose
// swatches the sub-page paints and answers, and the picture page, which the sub-page fills.
#pragma once

#include "editkit/modulePage/moduleGlobalColorPage.h"
#include "editkit/modulePage/moduleGlobalPicturePage.h"
#include "modules/launcher_wallpaper_systemui/launcherModuleGlobalTables.h"

using CResEditLauncherModuleGlobalSelectAColor = CModuleGlobalColorPage<LauncherModuleGlobalColorSheet, 0>;
using CResEditLauncherModuleGlobalSelectBColor = CModuleGlobalColorPage<LauncherModuleGlobalColorSheet, 1>;
using CResEditLauncherModuleGlobalSelectCColor = CModuleGlobalColorPage<LauncherModuleGlobalColorSheet, 2>;
using CResEditLauncherModuleGlobalSelectDColor = CModuleGlobalColorPage<LauncherModuleGlobalColorSheet, 3>;
using CResEditLauncherModuleGlobalSelectEColorPage = CModuleGlobalColorPage<LauncherModuleGlobalColorSheet, 4>;
using CResEditLauncherModuleGlobalSelectFColorPage = CModuleGlobalColorPage<LauncherModuleGlobalColorSheet, 5>;
using CResEditLauncherModuleGlobalSelectGColorPage = CModuleGlobalColorPage<LauncherModuleGlobalColorSheet, 6>;

class CResEditLauncherModuleGlobalSelectAPicture final : public CModuleGlobalPicturePage {
public:
    explicit CResEditLauncherModuleGlobalSelectAPicture(CPaintManagerUI* manager)
        : CModuleGlobalPicturePage(manager, LauncherModuleGlobalPictureSheet()) {}
};
