// The call-settings screen page's picture loads.
#include "modules/contacts/resEditCallSettingContacts.h"

#include "modules/contacts/resEditContactsCallSettingSelectAPicture.h"

// Hands one picture entry at a time to the call-settings picture page, first telling it which
// arrow folder is loading.
CResEditCallSettingContacts::CResEditCallSettingContacts(CPaintManagerUI* manager)
    : CModuleScreenPage(manager, ContactsScreenPageSheetOf(ContactsScreenPageId::callSetting)) {}

void CResEditCallSettingContacts::LoadPictureEntry(const StringMap& pictures, const std::string& resource,
                                                   bool clearFirst) {
    auto* page = static_cast<CResEditContactsCallSettingSelectAPicture*>(picturePage());
    if (page == nullptr)
        return;
    // At -1 the picture page keeps the stage it already has. The stage must be set before the
    // load, which picks the arrow slot from it.
    if (pendingArrowFolder == 0 || pendingArrowFolder == 1)
        page->setArrowFolderStage(pendingArrowFolder);
    page->LoadPicture(pictures, resource, clearFirst);
}
