// ResEditUnlockPage's layout file.
#include "lockscreen/host/resEditUnlockPage.h"

CResEditUnlockPage::CResEditUnlockPage(CPaintManagerUI* manager) : ZLayoutPage(manager, L"res_edit_unlock_page.xml") {}
