// The call-settings screen page: its picture page takes the list divider of the phone app and the
// telecom arrow of two density folders one entry at a time, each load told which arrow folder it is.
#pragma once

#include <string>

#include "modules/contacts/contactsScreenPage.h"

class CResEditCallSettingContacts final : public CModuleScreenPage {
public:
    explicit CResEditCallSettingContacts(CPaintManagerUI* manager);

    // Set by the module page before each arrow load: -1 not set, 0 "drawable-hdpi",
    // 1 "drawable-ldrtl-hdpi". It keeps its value until the module page sets it again.
    int pendingArrowFolder = -1;

    // Passes pendingArrowFolder on to the picture page (unless it is -1), then the entry of
    // `resource` from the map, emptying the page's list first when asked.
    void LoadPictureEntry(const StringMap& pictures, const std::string& resource, bool clearFirst);
};
