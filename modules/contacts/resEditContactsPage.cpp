// ResEditContactsPage's layout file.
#include "modules/contacts/resEditContactsPage.h"

CResEditContactsPage::CResEditContactsPage(CPaintManagerUI* manager)
    : ZLayoutPage(manager, L"res_edit_contacts_page.xml") {}
