// CResEditModuleGobleContacts's sheet.
#include "modules/contacts/resEditModuleGobleContacts.h"

#include "modules/contacts/contactsGlobalElementTable.h"

// Ties the contacts module-global sheet to CModuleGlobalPage and adds no behaviour of its own.
CResEditModuleGobleContacts::CResEditModuleGobleContacts(CPaintManagerUI* manager)
    : CModuleGlobalPage(manager, ContactsModuleGlobalSheet()) {}
