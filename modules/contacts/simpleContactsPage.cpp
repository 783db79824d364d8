// CSimpleContactsPage's construction.
#include "modules/contacts/simpleContactsPage.h"

CSimpleContactsPage::CSimpleContactsPage(CPaintManagerUI*) {}
