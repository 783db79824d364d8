// ResEditWallpaperPage's layout file.
#include "modules/launcher_wallpaper_systemui/resEditWallpaperPage.h"

CResEditWallpaperPage::CResEditWallpaperPage(CPaintManagerUI* manager)
    : ZLayoutPage(manager, L"res_edit_wallpaper_page.xml") {}
