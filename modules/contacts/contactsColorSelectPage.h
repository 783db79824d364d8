// A contacts colour selection page: the list of element lines of one preview item, each line with
// the swatches of its colour resources. The page is passive: the module page (or the module-global
// page) that owns the swatch table paints the swatches and answers their clicks through the shared
// paint manager. The page itself fits its list to small screens and shows or hides lines by theme
// version on every data reload.
#pragma once

#include "modules/contacts/contactsColorPageTables.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CContactsColorSelectPage : public ZLayoutPage {
public:
    CContactsColorSelectPage(CPaintManagerUI* manager, const ContactsColorPageSpec& spec);

    // The list of element lines; null before initControls or when the layout lacks it.
    CControlUI* list() const { return _list; }

protected:
    // Finds the list and fits it to the screen.
    void initControls() override;
    // "Notify_ReloadDataMsg" without a sender applies the page's version rule.
    void onNotify(TNotifyUI& msg) override;

private:
    void applyVersionRows();

    const ContactsColorPageSpec& _spec;
    CControlUI* _list = nullptr;
};

// One class per page, as the screen pages create them.
template <ContactsColorPageId Id>
class ContactsColorPage final : public CContactsColorSelectPage {
public:
    explicit ContactsColorPage(CPaintManagerUI* manager)
        : CContactsColorSelectPage(manager, ContactsColorPageSpecOf(Id)) {}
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
