// The contacts module page's and More page's layouts hold every control their pages look up, and
// the swatches of the screens' colour layouts are exactly the ones the pages' tables serve.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "contactsPageFixture.h"
#include "editkit/modulePage/resEditModulePage.h"
#include "modules/contacts/contactsColorPageTables.h"
#include "modules/contacts/contactsElementButtons.h"
#include "modules/contacts/contactsModulePageTable.h"
#include "modules/contacts/contactsMoreColorPages.h"
#include "platform/sys/utf.h"
#include "support/skinLayoutCheck.h"

namespace zth::test {
namespace {

// Both tests below walk this list, so a More colour page that is not in it goes unchecked by
// either.
constexpr ContactsMoreColorPageId kMorePages[] = {ContactsMoreColorPageId::itemA, ContactsMoreColorPageId::itemB,
                                                  ContactsMoreColorPageId::itemC, ContactsMoreColorPageId::itemD};

// A swatch of a layout: a button named with "_element_line_" and "_btn_".
bool isSwatch(const std::wstring& name) {
    // Both parts are needed: a caption such as "..._element_line_1_label_2" holds the first one
    // but is no swatch.
    return name.find(L"_element_line_") != std::wstring::npos && name.find(L"_btn_") != std::wstring::npos;
}

using ContactsModuleLayoutsTest = ContactsPageTest;

TEST_F(ContactsModuleLayoutsTest, EveryLayoutHoldsTheNamesLookedUpInIt) {
    const ModulePageSheet& sheet = ContactsModulePageSheet();
    // The tab, the title and the first button are separate fields of the sheet; the remaining
    // buttons come from its array below.
    LayoutNames module{sys::wideToUtf8(sheet.layoutFile), {sheet.tabLayout, sheet.title, sheet.firstButton}};
    for (const ModuleTabButton& button : sheet.buttons)
        module.names.push_back(button.name);
    // The More page's names are spelled out here rather than read from a sheet, so a renamed
    // control has to be changed here as well.
    LayoutNames more{"res_edit_contacts_more_page.xml",
                     {L"ResContactsMoreSelectItem_Tab", L"ResEditContactsMoreModule", L"ResEditContactsMorePreviewPic",
                      L"ResContactsMoreSelectedItemAColorBtn", L"ResContactsMoreSelectedItemAPictureBtn"}};
    // Each item adds three names. For 'B' they are "ResContactsMorePreviewSelectItemB",
    // "ResContactsMoreSelectItemBText" and "ResContactsMoreSelectedItemBColorBtn".
    for (const wchar_t letter : {L'A', L'B', L'C', L'D'}) {
        more.names.push_back(std::wstring(L"ResContactsMorePreviewSelectItem") + letter);
        more.names.push_back(std::wstring(L"ResContactsMoreSelectItem") + letter + L"Text");
        more.names.push_back(std::wstring(L"ResContactsMoreSelectedItem") + letter + L"ColorBtn");
    }
    std::vector<LayoutNames> lookups{module, more,
                                     {"res_edit_contacts_more_selectItem_a_picture_page.xml",
                                      {L"ResEditContactsMoreSelectAPictureLayout"}}};
    for (ContactsMoreColorPageId id : kMorePages) {
        const ColorSelectPageSheet& page = ContactsMoreColorPageSheetOf(id);
        LayoutNames names{sys::wideToUtf8(page.layoutFile), {page.listName}};
        // The swatches are numbered from 1 with one for each resource, so a page with three
        // resources needs buttonPrefix followed by 1, 2 and 3.
        for (std::size_t k = 1; k <= page.resources.size(); ++k)
            names.names.push_back(sys::utf8ToWide(page.buttonPrefix + std::to_string(k)));
        lookups.push_back(names);
    }
    for (const std::string& problem : checkSkinLayouts(programFolder() + "skin/ZRThemeDesign", lookups))
        ADD_FAILURE() << problem;
}

// No layout swatch is left without a resource, and no table row without its swatch.
TEST_F(ContactsModuleLayoutsTest, TheLayoutsSwatchesAreTheTables) {
    // Gives the swatch names of one layout file, read from disk without hosting a page. A file
    // that cannot be read is reported with its error text and the test goes on.
    const auto swatchesOf = [this](const wchar_t* layoutFile) {
        std::set<std::wstring> names;
        std::string error;
        EXPECT_TRUE(layoutControlNames(programFolder() + "skin/ZRThemeDesign/" + sys::wideToUtf8(layoutFile), &names,
                                       &error))
            << error;
        std::set<std::string> swatches;
        for (const std::wstring& name : names)
            if (isSwatch(name))
                swatches.insert(sys::wideToUtf8(name));
        return swatches;
    };
    std::set<std::string> inLayouts;
    // The module-global pages are left out by stopping before moduleGlobalA, so the ids of the
    // screens' pages must all stay below it.
    for (int id = 0; id < static_cast<int>(ContactsColorPageId::moduleGlobalA); ++id)
        inLayouts.merge(swatchesOf(ContactsColorPageSheetOf(static_cast<ContactsColorPageId>(id)).layoutFile));
    // Being a set, this holds a button once even if several rows name it.
    std::set<std::string> inTable;
    for (const ContactsElementButton& button : ContactsElementButtons())
        inTable.insert(button.button);
    // Equality checks both directions at once: a swatch without a row and a row without a swatch
    // each fail. The names of all screens are pooled, so this does not tell which layout a swatch
    // sits in.
    EXPECT_EQ(inLayouts, inTable);
    for (ContactsMoreColorPageId id : kMorePages) {
        const ColorSelectPageSheet& page = ContactsMoreColorPageSheetOf(id);
        std::set<std::string> buttons;
        for (std::size_t k = 1; k <= page.resources.size(); ++k)
            buttons.insert(page.buttonPrefix + std::to_string(k));
        // The More pages are compared one layout at a time, so a swatch placed in another item's
        // layout fails here too.
        EXPECT_EQ(swatchesOf(page.layoutFile), buttons) << sys::wideToUtf8(page.layoutFile);
    }
}

}  // namespace
}  // namespace zth::test
