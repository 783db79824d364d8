// The contacts module page's layout, sub-pages, buttons and example pictures.
#include "modules/contacts/contactsModulePageTable.h"

#include <iterator>

#include "modules/contacts/contactsScreenPage.h"
#include "modules/contacts/resEditCallSettingContacts.h"
#include "modules/contacts/resEditModuleGobleContacts.h"
#include "modules/contacts/resEditMoreContacts.h"
#include "modules/contacts/simpleContactsPage.h"

namespace {

// Turns a page's constructor into an ordinary function, since a constructor's address cannot be
// taken. Every instance has the same signature, which lets pages of different classes stand in one
// table. Page must derive from CControlUI for the returned pointer to convert.
template <class Page>
CControlUI* make(CPaintManagerUI* manager) {
    // The page is created on the heap and handed out as a raw pointer; nothing here keeps or
    // deletes it, so it belongs to whoever called the maker.
    return new Page(manager);
}

// Tabs 0 to 6; the simple page is tab 7.
constexpr SelectionPageMaker kSubPages[] = {
    make<CResEditDialingContacts>, make<CResEditCallSettingContacts>,  make<CResEditContactsListContacts>,
    make<CResEditContactsAddContacts>, make<CResEditContactsDetailContacts>, make<CResEditMoreContacts>,
    make<CResEditModuleGobleContacts>,
};
// Seven makers fill tabs 0 to 6, and the simple page follows directly at 7. Adding a sub-page
// means raising kContactsSimpleTab as well. The check covers only the count, so the More page must
// be kept at index kContactsMoreTab (5) and the module-global page at kContactsGlobalTab (6) by
// hand.
static_assert(std::size(kSubPages) == kContactsSimpleTab);

// The number beside each button is an index into kSubPages, so reordering the makers means
// renumbering here. "ResEditContactsListsBtn" with 2, for example, opens the third maker's page,
// CResEditContactsListContacts. Tabs 0 to 6 have one button each and the simple page has none.
// Only the module-global button sets the third field; the others keep its default. That button
// stands first in the table, yet the sheet names the dial button as firstButton.
constexpr ModuleTabButton kButtons[] = {
    {L"ResEditContactsGobletBtn", kContactsGlobalTab, true},
    {L"ResEditContactsDialBtn", 0},
    {L"ResEditContactsCallSetingBtn", 1},
    {L"ResEditContactsListsBtn", 2},
    {L"ResEditContactsAddContacterBtn", 3},
    {L"ResEditContactsParticularsBtn", 4},
    {L"ResEditContactsMoreBtn", kContactsMoreTab},
};

// The large previews (the first seven) and the preview items of the sub-pages; each large preview
// starts with its item A's picture.
constexpr ModulePreviewPicture kPictures[] = {
    {L"ResEditContactsAddContactsPreviewPic", L"contacts/contacts_add_ch_01.jpg", L"contacts/contacts_add_en_01.jpg"},
    {L"ResEditContactsCallSettingPreviewPic", L"contacts/contacts_setting_ch_01.jpg", L"contacts/contacts_setting_en_01.jpg"},
    {L"ResEditContacts_ContactsListPreviewPic", L"contacts/contacts_list_ch_01.jpg", L"contacts/contacts_list_en_01.jpg"},
    {L"ResEditContacts_DialingPreviewPic", L"contacts/contacts_dial_ch_01.jpg", L"contacts/contacts_dial_en_01.jpg"},
    {L"ResEditContactsDetailPreviewPic", L"contacts/contacts_detail_ch_01.jpg", L"contacts/contacts_detail_en_01.jpg"},
    {L"ResEditContactsGlobalModulePreviewPic", L"globalsetting/globalsetting_ch_01.jpg", L"globalsetting/globalsetting_en_01.jpg"},
    {L"ResEditContactsMorePreviewPic", L"contacts/ContactsMoreA_ch.jpg", L"contacts/ContactsMoreA_en.jpg"},
    {L"ResContactsAddContactsPreviewSelectItemA", L"contacts/contacts_add_ch_01.jpg", L"contacts/contacts_add_en_01.jpg"},
    {L"ResContactsAddContactsPreviewSelectItemB", L"contacts/contacts_add_ch_02.jpg", L"contacts/contacts_add_en_02.jpg"},
    {L"ResContactsCallSettingPreviewSelectItemA", L"contacts/contacts_setting_ch_01.jpg", L"contacts/contacts_setting_en_01.jpg"},
    {L"ResContactsCallSettingPreviewSelectItemB", L"contacts/contacts_setting_ch_02.jpg", L"contacts/contacts_setting_en_02.jpg"},
    {L"ResContactsCallSettingPreviewSelectItemC", L"contacts/contacts_setting_ch_03.jpg", L"contacts/contacts_setting_en_03.jpg"},
    {L"ResContactsCallSettingPreviewSelectItemD", L"contacts/contacts_setting_ch_04.jpg", L"contacts/contacts_setting_en_04.jpg"},
    {L"ResContactsCallSettingPreviewSelectItemE", L"contacts/contacts_setting_ch_05.jpg", L"contacts/contacts_setting_en_05.jpg"},
    {L"ResContacts_ContactsListPreviewSelectItemA", L"contacts/contacts_list_ch_01.jpg", L"contacts/contacts_list_en_01.jpg"},
    {L"ResContacts_ContactsListPreviewSelectItemB", L"contacts/contacts_list_ch_02.jpg", L"contacts/contacts_list_en_02.jpg"},
    {L"ResContacts_ContactsListPreviewSelectItemC", L"contacts/contacts_list_ch_03.jpg", L"contacts/contacts_list_en_03.jpg"},
    {L"ResContacts_ContactsListPreviewSelectItemD", L"contacts/contacts_list_ch_04.jpg", L"contacts/contacts_list_en_04.jpg"},
    {L"ResContacts_DialingPreviewSelectItemA", L"contacts/contacts_dial_ch_01.jpg", L"contacts/contacts_dial_en_01.jpg"},
    {L"ResContacts_DialingPreviewSelectItemB", L"contacts/contacts_dial_ch_02.jpg", L"contacts/contacts_dial_en_02.jpg"},
    {L"ResContacts_DialingPreviewSelectItemC", L"contacts/contacts_dial_ch_03.jpg", L"contacts/contacts_dial_en_03.jpg"},
    {L"ResContactsDetailPreviewSelectItemA", L"contacts/contacts_detail_ch_01.jpg", L"contacts/contacts_detail_en_01.jpg"},
    {L"ResContactsDetailPreviewSelectItemB", L"contacts/contacts_detail_ch_02.jpg", L"contacts/contacts_detail_en_02.jpg"},
    {L"ResContactsDetailPreviewSelectItemC", L"contacts/contacts_detail_ch_03.jpg", L"contacts/contacts_detail_en_03.jpg"},
    {L"ResContactsGlobalModulePreviewSelectItemA", L"globalsetting/globalsetting_ch_01.jpg", L"globalsetting/globalsetting_en_01.jpg"},
    {L"ResContactsGlobalModulePreviewSelectItemB", L"globalsetting/globalsetting_ch_02.jpg", L"globalsetting/globalsetting_en_02.jpg"},
    {L"ResContactsGlobalModulePreviewSelectItemC", L"globalsetting/globalsetting_ch_03.jpg", L"globalsetting/globalsetting_en_03.jpg"},
    {L"ResContactsGlobalModulePreviewSelectItemD", L"globalsetting/globalsetting_ch_04.jpg", L"globalsetting/globalsetting_en_04.jpg"},
    {L"ResContactsGlobalModulePreviewSelectItemE", L"globalsetting/globalsetting_ch_05.jpg", L"globalsetting/globalsetting_en_05.jpg"},
    {L"ResContactsGlobalModulePreviewSelectItemF", L"globalsetting/globalsetting_ch_06.jpg", L"globalsetting/globalsetting_en_06.jpg"},
    {L"ResContactsGlobalModulePreviewSelectItemG", L"globalsetting/globalsetting_ch_07.jpg", L"globalsetting/globalsetting_en_07.jpg"},
    {L"ResContactsMorePreviewSelectItemA", L"contacts/ContactsMoreA_ch.jpg", L"contacts/ContactsMoreA_en.jpg"},
    {L"ResContactsMorePreviewSelectItemB", L"contacts/ContactsMoreB_ch.jpg", L"contacts/ContactsMoreB_en.jpg"},
    {L"ResContactsMorePreviewSelectItemC", L"contacts/ContactsMoreC_ch.jpg", L"contacts/ContactsMoreC_en.jpg"},
    {L"ResContactsMorePreviewSelectItemD", L"contacts/ContactsMoreD_ch.jpg", L"contacts/ContactsMoreD_en.jpg"},
};
// The seven large previews are followed by 28 items: 2 for add contacts, 5 for call settings, 4
// for the list, 3 for dialling, 3 for details, 7 for the module-global page and 4 for More. A
// large preview repeats the file names of its item A, so replacing such a picture means editing
// two rows. Each row also needs both language files, the "_ch" one before the "_en" one.
static_assert(std::size(kPictures) == 35);

// The editing page sends no opening notification for contacts: the page answers the click on the
// module button itself.
const ModulePageSheet kSheet{
    .layoutFile = L"res_edit_contacts_page.xml",
    .tabLayout = L"ResEditContactsModule",
    .subPages = kSubPages,
    .makeSimplePage = make<CSimpleContactsPage>,
    .globalTab = kContactsGlobalTab,
    .buttons = kButtons,
    .firstButton = L"ResEditContactsDialBtn",
    .title = L"Hor_editpage_Contacts",
    .subPageBar = nullptr,
    .moduleButton = L"ResEditContactsBtn",
    .moduleKey = "contacts",
    .captureFile = "preview_contacts_0.jpg",
    .pictures = kPictures,
    // No opening notification; the page sets the simple page up on the switch itself, whatever
    // the theme's size, and its module button refreshes it through that switch.
    .openRefreshesSimplePage = false,
    .switchRefreshesSimplePage = false,
    .viewScale = SimpleViewScale::shrinkWithWidth,
};

}  // namespace

// All callers share this one constant sheet, and the tables it refers to live as long as the
// program, so a page may hold on to the reference. The sheet is filled with named fields, which
// C++ requires in the order of the struct's declaration: a new field has to be put in its proper
// place and not just at the end.
const ModulePageSheet& ContactsModulePageSheet() { return kSheet; }
