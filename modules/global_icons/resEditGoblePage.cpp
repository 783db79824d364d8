// ResEditGoblePage's layout file.
#include "modules/global_icons/resEditGoblePage.h"

CResEditGoblePage::CResEditGoblePage(CPaintManagerUI* manager) : ZLayoutPage(manager, L"res_edit_goble_page.xml") {}
