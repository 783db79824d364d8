// The contacts screen pages, one class per page; the dialing page also goes back to item A when
// the main window's contacts button is clicked.
#pragma once

#include "editkit/modulePage/moduleScreenPage.h"
#include "modules/contacts/contactsScreenPageTables.h"

class CResEditDialingContacts final : public CModuleScreenPage {
public:
    explicit CResEditDialingContacts(CPaintManagerUI* manager);

protected:
    void OnItemClick(TNotifyUI& msg) override;
};

template <ContactsScreenPageId Id>
class ContactsScreenPage final : public CModuleScreenPage {
public:
    explicit ContactsScreenPage(CPaintManagerUI* manager) : CModuleScreenPage(manager, ContactsScreenPageSheetOf(Id)) {}
};

using CResEditContactsListContacts = ContactsScreenPage<ContactsScreenPageId::list>;
using CResEditContactsAddContacts = ContactsScreenPage<ContactsScreenPageId::addContacts>;
using CResEditContactsDetailContacts = ContactsScreenPage<ContactsScreenPageId::detail>;
