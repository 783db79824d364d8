// ResEditSystemuiPage's layout file.
#include "modules/launcher_wallpaper_systemui/resEditSystemuiPage.h"

CResEditSystemuiPage::CResEditSystemuiPage(CPaintManagerUI* manager)
    : ZLayoutPage(manager, L"res_edit_systemui_page.xml") {}
