// The contacts colour and picture layouts hold every control that the pages, the module page and
// the module-global page look up by name, and show their captions in both languages.
#include <gtest/gtest.h>

#include <cwctype>
#include <string>
#include <vector>

#include "modules/contacts/contactsColorSelectPage.h"
#include "modules/contacts/contactsPictureSelectPage.h"
#include "modules/contacts/resEditContactsCallSettingSelectAPicture.h"
#include "modules/contacts/resEditContactsModuleGlobalSelectAPicture.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "support/skinLayoutCheck.h"
#include "contactsPageFixture.h"

namespace zth::test {
namespace {

// A colour layout: its list and the number of swatches on each of its element lines.
struct ColourLayout {
    // The path is taken relative to skin/ZRThemeDesign, the folder handed to checkSkinLayouts.
    const char* layout;
    // The name has to end with "_color", because swatchNames cuts that many characters off its end
    // without looking at them. A name holding "GlobalModule" also sends the row's swatches to the
    // module-global total instead of the contacts one.
    const wchar_t* list;
    std::vector<int> buttonsPerLine;
    // Further names that the version rules and the module-global page look up.
    std::vector<std::wstring> extra;
};

// The table is built on the first call and handed out by reference after that. A swatch added to
// or taken from a layout has to be changed here and in the fixed totals of
// EveryLayoutHoldsTheNamesLookedUpInIt, which are there to catch a slip in these counts.
const std::vector<ColourLayout>& colourLayouts() {
    static const std::vector<ColourLayout> layouts = {
        {"res_edit_contacts_dialing_select_a_color_page.xml", L"listContacts_Dialing_selectItemA_color",
         {5, 1, 1, 2, 1, 1, 1, 1, 1}, {}},
        {"res_edit_contacts_dialing_select_b_color_page.xml", L"listContacts_Dialing_selectItemB_color", {4, 1, 1, 2}, {}},
        {"res_edit_contacts_dialing_select_c_color_page.xml", L"listContacts_Dialing_selectItemC_color", {1}, {}},
        {"res_edit_contacts_callsetting_selectItem_a_color_page.xml", L"listContactsCallSetting_selectItemA_color",
         {1, 1, 1, 1}, {}},
        {"res_edit_contacts_callsetting_selectItem_b_color_page.xml", L"listContactsCallSetting_selectItemB_color",
         {1, 1, 1}, {}},
        {"res_edit_contacts_callsetting_selectItem_c_color_page.xml", L"listContactsCallSetting_selectItemC_color",
         {1, 1}, {}},
        {"res_edit_contacts_callsetting_selectItem_d_color_page.xml", L"listContactsCallSetting_selectItemD_color",
         {1, 1}, {}},
        {"res_edit_contacts_callsetting_selectItem_e_color_page.xml", L"listContactsCallSetting_selectItemE_color",
         {1, 1, 1, 1}, {}},
        {"res_edit_contacts_contactslist_select_a_color_page.xml", L"listContacts_ContactsList_selectItemA_color",
         {1, 1}, {}},
        {"res_edit_contacts_contactslist_select_b_color_page.xml", L"listContacts_ContactsList_selectItemB_color",
         {3, 4, 1, 1, 1, 1, 1, 1, 1}, {}},
        {"res_edit_contacts_contactslist_select_c_color_page.xml", L"listContacts_ContactsList_selectItemC_color", {1}, {}},
        {"res_edit_contacts_contactslist_select_d_color_page.xml", L"listContacts_ContactsList_selectItemD_color", {1}, {}},
        {"res_edit_contacts_addcontacts_selectItem_a_color_page.xml", L"listContactsAddContacts_selectItemA_color",
         {1, 1, 1, 1}, {}},
        {"res_edit_contacts_addcontacts_selectItem_b_color_page.xml", L"listContactsAddContacts_selectItemB_color",
         {1, 1, 1, 1, 1, 1}, {}},
        {"res_edit_contacts_contactsdetail_select_a_color_page.xml", L"listContacts_Detail_selectItemA_color", {1, 1}, {}},
        {"res_edit_contacts_contactsdetail_select_b_color_page.xml", L"listContacts_Detail_selectItemB_color", {1}, {}},
        {"res_edit_contacts_contactsdetail_select_c_color_page.xml", L"listContacts_Detail_selectItemC_color", {1, 1}, {}},
        {"res_edit_contacts_moduleglobal_selectItem_a_color_page.xml", L"listContactsGlobalModule_selectItemA_color",
         {6},
         {L"listelement_ContactsGlobalModule_selectItemA_2", L"listelement_ContactsGlobalModule_selectItemA_3",
          L"listelementContactsGlobalModule_selectItemA_color_5", L"listelementContactsGlobalModule_selectItemA_color_6"}},
        {"res_edit_contacts_moduleglobal_selectItem_b_color_page.xml", L"listContactsGlobalModule_selectItemB_color",
         {1, 2, 2, 1}, {}},
        {"res_edit_contacts_moduleglobal_selectItem_c_color_page.xml", L"listContactsGlobalModule_selectItemC_color",
         {3, 1, 4, 4, 2, 1, 2, 3, 6, 6},
         {L"listContactsGlobalModule_selectItemC_element_line_1_label_2",
          L"listContactsGlobalModule_selectItemC_element_line_1_label_3",
          L"listContactsGlobalModule_selectItemC_element_line_8_label_2",
          L"listContactsGlobalModule_selectItemC_element_line_8_label_3", L"contacts_globle_c_blackbg",
          L"listContactsGlobalModule_selectItemC_element_line_5_label_1",
          L"listContactsGlobalModule_selectItemC_element_line_5_label_2", L"gobleSettingContactsCbtn8_2andText",
          L"gobleSettingContactsCbtn8_3andText"}},
        {"res_edit_contacts_moduleglobal_selectItem_d_color_page.xml", L"listContactsGlobalModule_selectItemD_color",
         {3, 1, 1}, {}},
        {"res_edit_contacts_moduleglobal_selectItem_e_color_page.xml", L"listContactsGlobalModule_selectItemE_color",
         {3, 3}, {}},
        {"res_edit_contacts_moduleglobal_selectItem_f_color_page.xml", L"listContactsGlobalModule_selectItemF_color",
         {5}, {}},
        {"res_edit_contacts_moduleglobal_selectItem_g_color_page.xml", L"listContactsGlobalModule_selectItemG_color",
         {1, 2, 1, 4, 1},
         {L"listelement_gloabalsettingcontacts_selectItemG_1", L"listelement_gloabalsettingcontacts_selectItemG_3"}},
    };
    return layouts;
}

// "<list without _color>_element_line_N_btn_M".
std::vector<std::wstring> swatchNames(const ColourLayout& layout) {
    // The swatches share the list's name up to its suffix:
    // "listContacts_Dialing_selectItemC_color" becomes "listContacts_Dialing_selectItemC", and its
    // single swatch is then "listContacts_Dialing_selectItemC_element_line_1_btn_1".
    std::wstring base = layout.list;
    base.resize(base.size() - std::wstring(L"_color").size());
    std::vector<std::wstring> names;
    // Lines and buttons are both numbered from 1 in the layouts while the vector is indexed from
    // 0, hence line + 1. For {4, 1, 1, 2} this gives 4 + 1 + 1 + 2 = 8 names, the last one ending
    // in "_element_line_4_btn_2".
    for (std::size_t line = 0; line < layout.buttonsPerLine.size(); ++line)
        for (int button = 1; button <= layout.buttonsPerLine[line]; ++button)
            names.push_back(base + L"_element_line_" + std::to_wstring(line + 1) + L"_btn_" + std::to_wstring(button));
    return names;
}

using ContactsLayoutsTest = ContactsPageTest;

TEST_F(ContactsLayoutsTest, EveryLayoutHoldsTheNamesLookedUpInIt) {
    // Every layout is gathered first and checked in one call at the end, so that one run reports
    // the problems of all layouts.
    std::vector<LayoutNames> lookups;
    int contactsSwatches = 0;
    int moduleGlobalSwatches = 0;
    for (const ColourLayout& layout : colourLayouts()) {
        // At this point the names are the swatches alone. The conditional below picks the counter
        // to add to, so the count has to be taken before the list's own name and the further names
        // join the vector.
        LayoutNames names{layout.layout, swatchNames(layout)};
        (std::wstring(layout.list).find(L"GlobalModule") != std::wstring::npos ? moduleGlobalSwatches
                                                                               : contactsSwatches) +=
            static_cast<int>(names.names.size());
        names.names.push_back(layout.list);
        names.names.insert(names.names.end(), layout.extra.begin(), layout.extra.end());
        lookups.push_back(names);
    }
    // By screen: dialing 14 + 8 + 1, call settings 4 + 3 + 2 + 2 + 4, contacts list 2 + 14 + 1 +
    // 1, add contacts 4 + 6, details 2 + 1 + 2, which is 23 + 15 + 18 + 10 + 5 = 71.
    EXPECT_EQ(contactsSwatches, 71);
    // Pages A to G in turn: 6 + 6 + 32 + 5 + 6 + 5 + 9 = 69.
    EXPECT_EQ(moduleGlobalSwatches, 69);
    for (ContactsPicturePageId id :
         {ContactsPicturePageId::addContacts, ContactsPicturePageId::callSetting, ContactsPicturePageId::detail,
          ContactsPicturePageId::list, ContactsPicturePageId::dialing, ContactsPicturePageId::moduleGlobal}) {
        // A picture layout is checked for one control only, the one its sheet names. The sheet
        // keeps the file name as wide text, so it is converted for LayoutNames.
        const PictureSelectPageSheet& sheet = ContactsPicturePageSheetOf(id);
        lookups.push_back({sys::wideToUtf8(sheet.layoutFile), {sheet.layoutControl}});
    }
    // Each problem is its own non-fatal failure, so the first one does not hide the rest.
    for (const std::string& problem : checkSkinLayouts(programFolder() + "skin/ZRThemeDesign", lookups))
        ADD_FAILURE() << problem;
}

// Hosts all 24 colour pages and reads every caption and swatch label in both languages.
TEST_F(ContactsLayoutsTest, CaptionsAndLabelsShowInBothLanguages) {
    std::vector<PageMaker> makers;
    // The loop relies on the page ids running without gaps from 0 and on moduleGlobalG being the
    // last of them; a page added after it would not be hosted here.
    for (int id = 0; id <= static_cast<int>(ContactsColorPageId::moduleGlobalG); ++id)
        makers.push_back([id](CPaintManagerUI* manager) -> CControlUI* {
            // The id is captured by value because the maker runs later, inside host, when the loop
            // variable is gone. The new page is handed to the selection tab by SelectionHost.
            return new CColorSelectPage(manager, ContactsColorPageSheetOf(static_cast<ContactsColorPageId>(id)));
        });
    host(makers);
    // Captions are found by name below the window's root, so the pages that host returns are not
    // needed. "..._element_line_1_label_2" is taken, while "..._element_line_1_btn_2" is a swatch
    // and is left out.
    const std::vector<CControlUI*> captions = labelsBelow(pm().GetRoot(), [](const std::wstring& name) {
        return name.find(L"_element_line_") != std::wstring::npos && name.find(L"_btn_") == std::wstring::npos;
    });
    // Without this bound a search that found few captions, or none, would let the language check
    // pass with nothing to look at. At least 141 are required.
    ASSERT_GT(captions.size(), 140u);
    expectLabelsFollowLanguage(captions);
}

}  // namespace
}  // namespace zth::test
