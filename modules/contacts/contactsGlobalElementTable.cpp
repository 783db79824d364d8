// The contacts module-global page's sheet and swatches.
#include "modules/contacts/contactsGlobalElementTable.h"

#include <vector>

#include "modules/contacts/contactsScreenPageTables.h"

namespace {

// Both the sheet and ContactsGlobalElements use this one prefix, so the swatch names that the page
// works with and those in the list cannot drift apart.
constexpr const char* kButtonPrefix = "listContactsGlobalModule_selectItem";

// The main window's contacts module button and the module page's button of this tab.
constexpr const wchar_t* kReloadButtons[] = {L"ResEditContactsBtn", L"ResEditContactsGobletBtn"};

// These are identifiers, spellings such as "goble" and "gloabalsetting" included; correcting one
// would name a different control. Item F's preview also has a row in the module page's picture
// table.
constexpr const wchar_t* kLaterVersionControls[] = {
    L"ResContactsGlobalModulePreviewSelectItemF",
    L"ResContactsGlobalModulePreviewSelectItemF_name",
    L"gobleSettingContactsCbtn8_2andText",
    L"gobleSettingContactsCbtn8_3andText",
    L"listelement_gloabalsettingcontacts_selectItemG_1",
    L"listelement_gloabalsettingcontacts_selectItemG_3",
};
constexpr const wchar_t* kVexo50Controls[] = {
    L"listelementContactsGlobalModule_selectItemA_color_5",
    L"listelementContactsGlobalModule_selectItemA_color_6",
};

// The values go in by position. Three of them are arrays of wide control names, so an exchanged
// pair may still compile; check the order against the struct when editing.
const ModuleGlobalSheet kSheet{
    ContactsScreenPageSheetOf(ContactsScreenPageId::moduleGlobal),
    "contacts",
    kButtonPrefix,
    kReloadButtons,
    kLaterVersionControls,
    kVexo50Controls,
    false,
};

}  // namespace

const ModuleGlobalSheet& ContactsModuleGlobalSheet() {
    return kSheet;
}

std::span<const ContactsGlobalElement> ContactsGlobalElements() {
    // Built on the first call and kept until the program ends. The returned span points into this
    // vector, so a plain local would leave the caller with freed memory.
    static const std::vector<ContactsGlobalElement> elements = ModuleGlobalButtons(kButtonPrefix);
    return elements;
}
