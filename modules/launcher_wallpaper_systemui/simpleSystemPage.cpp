// CSimpleSystemPage: its samples from the tables and the sample-key rule.
#include "modules/launcher_wallpaper_systemui/simpleSystemPage.h"

#include "modules/launcher_wallpaper_systemui/simpleSystemTables.h"

CSimpleSystemPage::CSimpleSystemPage(CPaintManagerUI* manager) : CSimpleTablePage(manager, SimpleSystemTables()) {}

std::vector<std::string> CSimpleSystemPage::samplesOf(std::vector<std::string> modelGroups) const {
    return SystemuiSampleKeys(std::move(modelGroups));
}
