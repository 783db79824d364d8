// What the contacts module page tests share: the module page fixture on the contacts module page.
#pragma once

#include "modules/contacts/contactsModulePageTable.h"
#include "modules/contacts/resEditContactsPage.h"
#include "modules/contacts/simpleContactsPage.h"
#include "support/modulePageFixture.h"

namespace zth::test {

class ContactsModulePageTest
    : public ModulePageTest<CResEditContactsPage, CSimpleContactsPage, ContactsModulePageSheet> {};

}  // namespace zth::test
