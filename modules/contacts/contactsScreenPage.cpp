// The dialing page's answer to the main window's contacts button.
#include "modules/contacts/contactsScreenPage.h"

#include "platform/duilib/controlUI.h"

namespace {

// The contacts module button of the main window; every click of the window reaches every page.
constexpr const wchar_t* kContactsModuleButton = L"ResEditContactsBtn";

}  // namespace

CResEditDialingContacts::CResEditDialingContacts(CPaintManagerUI* manager)
    : CModuleScreenPage(manager, ContactsScreenPageSheetOf(ContactsScreenPageId::dialing)) {}

void CResEditDialingContacts::OnItemClick(TNotifyUI& msg) {
    if (msg.pSender->GetName() == kContactsModuleButton) {
        SelectFirstItem();
        return;
    }
    CModuleScreenPage::OnItemClick(msg);
}
