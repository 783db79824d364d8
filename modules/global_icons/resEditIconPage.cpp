// ResEditIconPage's layout file.
#include "modules/global_icons/resEditIconPage.h"

CResEditIconPage::CResEditIconPage(CPaintManagerUI* manager) : ZLayoutPage(manager, L"res_edit_icon_page.xml") {}
