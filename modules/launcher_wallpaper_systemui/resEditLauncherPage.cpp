// ResEditLauncherPage's layout file.
#include "modules/launcher_wallpaper_systemui/resEditLauncherPage.h"

CResEditLauncherPage::CResEditLauncherPage(CPaintManagerUI* manager)
    : ZLayoutPage(manager, L"res_edit_launcher_page.xml") {}
