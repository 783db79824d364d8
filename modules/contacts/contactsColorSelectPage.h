// The contacts colour selection pages, one class per page. They are passive: the module page (or
// the module-global page) that owns the swatch table paints the swatches and answers their clicks
// through the shared paint manager.
#pragma once

#include "editkit/modulePage/colorSelectPage.h"
#include "modules/contacts/contactsColorPageTables.h"

// One class per page, as the screen pages create them.
template <ContactsColorPageId Id>
class ContactsColorPage final : public CColorSelectPage {
public:
    // The page's identity is the template argument, so every id gives a type of its own whose
    // constructor needs nothing but the paint manager. The sheet is looked up at construction and
    // lives in a constant table, so it outlasts the page. For example, the page for dialingC gets
    // the sheet with a width margin of 20 and no version rule. The class adds no state or
    // overrides: pages differ only by their sheet. A further page therefore needs an enumerator, a
    // sheet at the same position in the table and an alias below.
    explicit ContactsColorPage(CPaintManagerUI* manager) : CColorSelectPage(manager, ContactsColorPageSheetOf(Id)) {}
};

using CResEditContactsDialingSelectAColor = ContactsColorPage<ContactsColorPageId::dialingA>;
using CResEditContactsDialingSelectBColor = ContactsColorPage<ContactsColorPageId::dialingB>;
using CResEditContactsDialingSelectCColor = ContactsColorPage<ContactsColorPageId::dialingC>;
using CResEditContactsCallSettingSelectAColor = ContactsColorPage<ContactsColorPageId::callSettingA>;
using CResEditContactsCallSettingSelectBColor = ContactsColorPage<ContactsColorPageId::callSettingB>;
using CResEditContactsCallSettingSelectCColor = ContactsColorPage<ContactsColorPageId::callSettingC>;
using CResEditContactsCallSettingSelectDColor = ContactsColorPage<ContactsColorPageId::callSettingD>;
using CResEditContactsCallSettingSelectEColor = ContactsColorPage<ContactsColorPageId::callSettingE>;
using CResEditContactsListSelectAColor = ContactsColorPage<ContactsColorPageId::listA>;
using CResEditContactsListSelectBColor = ContactsColorPage<ContactsColorPageId::listB>;
using CResEditContactsListSelectCColor = ContactsColorPage<ContactsColorPageId::listC>;
using CResEditContactsListSelectDColor = ContactsColorPage<ContactsColorPageId::listD>;
using CResEditContactsAddContactsSelectAColor = ContactsColorPage<ContactsColorPageId::addContactsA>;
using CResEditContactsAddContactsSelectBColor = ContactsColorPage<ContactsColorPageId::addContactsB>;
using CResEditContactsDetailSelectAColor = ContactsColorPage<ContactsColorPageId::detailA>;
using CResEditContactsDetailSelectBColor = ContactsColorPage<ContactsColorPageId::detailB>;
using CResEditContactsDetailSelectCColor = ContactsColorPage<ContactsColorPageId::detailC>;
using CResEditContactsModuleGlobalSelectAColor = ContactsColorPage<ContactsColorPageId::moduleGlobalA>;
using CResEditContactsModuleGlobalSelectBColor = ContactsColorPage<ContactsColorPageId::moduleGlobalB>;
using CResEditContactsModuleGlobalSelectCColor = ContactsColorPage<ContactsColorPageId::moduleGlobalC>;
using CResEditContactsModuleGlobalSelectDColor = ContactsColorPage<ContactsColorPageId::moduleGlobalD>;
using CResEditContactsModuleGlobalSelectEColorPage = ContactsColorPage<ContactsColorPageId::moduleGlobalE>;
using CResEditContactsModuleGlobalSelectFColorPage = ContactsColorPage<ContactsColorPageId::moduleGlobalF>;
using CResEditContactsModuleGlobalSelectGColorPage = ContactsColorPage<ContactsColorPageId::moduleGlobalG>;
