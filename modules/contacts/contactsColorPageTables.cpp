// The contacts colour selection pages' layouts, lists, fitting and version rules.
#include "modules/contacts/contactsColorPageTables.h"

#include <iterator>

namespace {

using enum LineChange;

// Positions in the page's list counted from 0, so these are its first and third items.
// CContactsColorSelectPage::applyVersionRows passes each one to GetItemAt, so inserting or moving
// an item in the layout's list means changing these numbers as well.
constexpr int kDialingARows[] = {0, 2};
// A rule holds row positions, control names and one LineChange per theme version, with the version
// number as the index. Here version 0 hides rows 0 and 2, and versions 1 to 3 show them. Because
// the later versions say show and not keep, rows hidden for version 0 come back when a reload
// finds a later version.
constexpr VersionLineRule kDialingARule{kDialingARows, {}, {hide, show, show, show}};

// These lines are addressed by control name instead of position, so they are found through the
// paint manager wherever they stand in the list. The strings must match the names in the layout
// file; a lookup that gives null is skipped without a message.
constexpr const wchar_t* kGlobalALines[] = {
    L"listelement_ContactsGlobalModule_selectItemA_2",
    L"listelement_ContactsGlobalModule_selectItemA_3",
};
// Version 0 hides both lines and version 1 shows them. For versions 2 and 3 keep makes no
// SetVisible call, so each line stays as it was, whether the layout or an earlier reload left it
// so.
constexpr VersionLineRule kGlobalARule{{}, kGlobalALines, {hide, show, keep, keep}};

constexpr const wchar_t* kGlobalCControls[] = {
    L"listContactsGlobalModule_selectItemC_element_line_1_label_2",
    L"listContactsGlobalModule_selectItemC_element_line_1_btn_2",
    L"listContactsGlobalModule_selectItemC_element_line_1_label_3",
    L"listContactsGlobalModule_selectItemC_element_line_1_btn_3",
    L"listContactsGlobalModule_selectItemC_element_line_8_label_2",
    L"listContactsGlobalModule_selectItemC_element_line_8_btn_2",
    L"listContactsGlobalModule_selectItemC_element_line_8_label_3",
    L"listContactsGlobalModule_selectItemC_element_line_8_btn_3",
    L"contacts_globle_c_blackbg",
    L"listContactsGlobalModule_selectItemC_element_line_5_label_1",
    L"listContactsGlobalModule_selectItemC_element_line_5_label_2",
    L"listContactsGlobalModule_selectItemC_element_line_5_btn_2",
};
// All twelve controls get the same change in one pass: hidden for version 0, shown for version 1,
// untouched for 2 and 3. A control that needs another pattern cannot join this list, since a rule
// has one set of changes and a sheet points to one rule.
constexpr VersionLineRule kGlobalCRule{{}, kGlobalCControls, {hide, show, keep, keep}};

// Only ever shown: for other versions the row keeps what the layout gave it.
constexpr int kGlobalDRows[] = {0};
// Only the entry at index 1 acts: with theme version 1 the list's first item is made visible. For
// versions 0, 2 and 3 the helper change returns before SetVisible, so this rule never hides the
// row.
constexpr VersionLineRule kGlobalDRule{kGlobalDRows, {}, {keep, show, keep, keep}};

// The fourth item of the list, as GetItemAt counts from 0.
constexpr int kGlobalGRows[] = {3};
// Version 0 hides row 3 and versions 1 to 3 show it, the same pattern as kDialingARule. The last
// sheet of kSheets takes the address of this rule, so it has to be defined ahead of that table.
constexpr VersionLineRule kGlobalGRule{kGlobalGRows, {}, {hide, show, show, show}};

// In the order of ContactsColorPageId.
constexpr ColorSelectPageSheet kSheets[] = {
    {
        .layoutFile = L"res_edit_contacts_dialing_select_a_color_page.xml",
        .listName = L"listContacts_Dialing_selectItemA_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = true,
        .versionRule = &kDialingARule,
    },
    {
        .layoutFile = L"res_edit_contacts_dialing_select_b_color_page.xml",
        .listName = L"listContacts_Dialing_selectItemB_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_contacts_dialing_select_c_color_page.xml",
        .listName = L"listContacts_Dialing_selectItemC_color",
        .widthMargin = 20,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_contacts_callsetting_selectItem_a_color_page.xml",
        .listName = L"listContactsCallSetting_selectItemA_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_contacts_callsetting_selectItem_b_color_page.xml",
        .listName = L"listContactsCallSetting_selectItemB_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_contacts_callsetting_selectItem_c_color_page.xml",
        .listName = L"listContactsCallSetting_selectItemC_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_contacts_callsetting_selectItem_d_color_page.xml",
        .listName = L"listContactsCallSetting_selectItemD_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_contacts_callsetting_selectItem_e_color_page.xml",
        .listName = L"listContactsCallSetting_selectItemE_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_contacts_contactslist_select_a_color_page.xml",
        .listName = L"listContacts_ContactsList_selectItemA_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_contacts_contactslist_select_b_color_page.xml",
        .listName = L"listContacts_ContactsList_selectItemB_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = true,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_contacts_contactslist_select_c_color_page.xml",
        .listName = L"listContacts_ContactsList_selectItemC_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_contacts_contactslist_select_d_color_page.xml",
        .listName = L"listContacts_ContactsList_selectItemD_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_contacts_addcontacts_selectItem_a_color_page.xml",
        .listName = L"listContactsAddContacts_selectItemA_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_contacts_addcontacts_selectItem_b_color_page.xml",
        .listName = L"listContactsAddContacts_selectItemB_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_contacts_contactsdetail_select_a_color_page.xml",
        .listName = L"listContacts_Detail_selectItemA_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_contacts_contactsdetail_select_b_color_page.xml",
        .listName = L"listContacts_Detail_selectItemB_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_contacts_contactsdetail_select_c_color_page.xml",
        .listName = L"listContacts_Detail_selectItemC_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_contacts_moduleglobal_selectItem_a_color_page.xml",
        .listName = L"listContactsGlobalModule_selectItemA_color",
        .widthMargin = 20,
        .topPadding = false,
        .heightCap = false,
        .versionRule = &kGlobalARule,
    },
    {
        .layoutFile = L"res_edit_contacts_moduleglobal_selectItem_b_color_page.xml",
        .listName = L"listContactsGlobalModule_selectItemB_color",
        .widthMargin = 20,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_contacts_moduleglobal_selectItem_c_color_page.xml",
        .listName = L"listContactsGlobalModule_selectItemC_color",
        .widthMargin = 0,
        .topPadding = true,
        .heightCap = true,
        .versionRule = &kGlobalCRule,
    },
    {
        .layoutFile = L"res_edit_contacts_moduleglobal_selectItem_d_color_page.xml",
        .listName = L"listContactsGlobalModule_selectItemD_color",
        .widthMargin = 20,
        .topPadding = false,
        .heightCap = false,
        .versionRule = &kGlobalDRule,
    },
    {
        .layoutFile = L"res_edit_contacts_moduleglobal_selectItem_e_color_page.xml",
        .listName = L"listContactsGlobalModule_selectItemE_color",
        .widthMargin = 20,
        .topPadding = true,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_contacts_moduleglobal_selectItem_f_color_page.xml",
        .listName = L"listContactsGlobalModule_selectItemF_color",
        .widthMargin = 20,
        .topPadding = true,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_contacts_moduleglobal_selectItem_g_color_page.xml",
        .listName = L"listContactsGlobalModule_selectItemG_color",
        .widthMargin = 20,
        .topPadding = true,
        .heightCap = false,
        .versionRule = &kGlobalGRule,
    },
};

// The lookup below uses the id as an index, so the table needs one sheet per id: moduleGlobalG is
// 23, and 23 + 1 matches the 24 sheets. This catches a sheet that is missing or one too many, but
// not two sheets in swapped order. An id added behind moduleGlobalG must also replace it here, or
// the check still passes while the new id points past the table.
static_assert(std::size(kSheets) == static_cast<std::size_t>(ContactsColorPageId::moduleGlobalG) + 1);

}  // namespace

// Returns a reference into the constant table, so nothing is copied and the sheet stays valid for
// the whole run of the program; callers may keep its address. There is no range check: the id has
// to be one of the enumerators, not a number cast to the type.
const ColorSelectPageSheet& ContactsColorPageSheetOf(ContactsColorPageId id) {
    // For example, moduleGlobalC comes after 3 dialing, 5 call setting, 4 list, 2 add-contacts and
    // 3 detail ids and two module-global ones, so its value is 19 and it selects the sheet that
    // carries kGlobalCRule.
    return kSheets[static_cast<std::size_t>(id)];
}
