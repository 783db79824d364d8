// ResEditPage's layout file.
#include "app/resEditPage.h"

CResEditPage::CResEditPage(CPaintManagerUI* manager) : ZLayoutPage(manager, L"res_edit_page.xml") {}
