// ResEditMmsPage's layout file.
#include "modules/mms/resEditMmsPage.h"

CResEditMmsPage::CResEditMmsPage(CPaintManagerUI* manager) : ZLayoutPage(manager, L"res_edit_mms_page.xml") {}
