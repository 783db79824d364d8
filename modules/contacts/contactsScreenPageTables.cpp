// The contacts screen pages' layouts, items, selection pages and buttons, version rules and
// example pictures.
#include "modules/contacts/contactsScreenPageTables.h"

#include <iterator>

#include "modules/contacts/contactsColorSelectPage.h"
#include "modules/contacts/contactsPictureSelectPage.h"
#include "modules/contacts/resEditContactsCallSettingSelectAPicture.h"
#include "modules/contacts/resEditContactsModuleGlobalSelectAPicture.h"

namespace {

// Builds the constant tables from which the contacts screen pages configure themselves. Small
// arrays give, for one screen, the controls to look up, the makers of its selection pages and the
// page number behind an item or a button; kSheets gathers them into one row per screen. A page
// constructor gets its row by id from ContactsScreenPageSheetOf and hands it to the shared page
// base. The arrays of a screen depend on each other by position, so inserting or moving a
// selection page means renumbering the item and button arrays beside it.
template <class Page>
CControlUI* make(CPaintManagerUI* manager) {
    return new Page(manager);
}

// Gives picture pages of different classes one common function signature, so that a sheet can
// store the loader as a plain pointer. The cast is unchecked: the class named here must be the one
// that the same row's page list creates, and picturePage must not be null.
template <class Page>
void loadInto(CControlUI* picturePage, const StringMap& pictures) {
    static_cast<Page*>(picturePage)->LoadPictures(pictures);
}

using enum ScreenReloadOrder;

// Dialing.
constexpr int kDialingItems[] = {0, 2, 3};
constexpr const wchar_t* kDialingLabels[] = {
    L"ResContacts_DialingPreviewSelectItemA_name",
    L"ResContacts_DialingPreviewSelectItemB_name",
    L"ResContacts_DialingPreviewSelectItemC_name",
};
// Positions in this array are the numbers used by the item and button arrays. Item A owns two
// pages, 0 for colour and 1 for picture, so item B starts at 2 and no item points at 1.
constexpr SelectionPageMaker kDialingPages[] = {
    make<CResEditContactsDialingSelectAColor>,
    make<CResEditContactsDialingSelectAPicturer>,
    make<CResEditContactsDialingSelectBColor>,
    make<CResEditContactsDialingSelectCColor>,
};
// Page 1 is named only here, as kDialingItems skips it: the picture page is reached by its button,
// not by an item.
constexpr ScreenSelectButton kDialingButtons[] = {
    {L"ResContacts_DialingSelectedItemAColorBtn", 0},
    {L"ResContacts_DialingSelectedItemAPictureBtn", 1},
    {L"ResContacts_DialingSelectedItemBColorBtn", 2},
    {L"ResContacts_DialingSelectedItemCColorBtn", 3},
};
// Item C is listed together with its caption, so that the version rule covers both controls.
constexpr const wchar_t* kDialingVersionItems[] = {
    L"ResContacts_DialingPreviewSelectItemC",
    L"ResContacts_DialingPreviewSelectItemC_name",
};

// Call settings.
constexpr int kCallSettingItems[] = {0, 2, 3, 4, 5};
constexpr const wchar_t* kCallSettingLabels[] = {
    L"ResContactsCallSettingPreviewSelectItemA_name", L"ResContactsCallSettingPreviewSelectItemB_name",
    L"ResContactsCallSettingPreviewSelectItemC_name", L"ResContactsCallSettingPreviewSelectItemD_name",
    L"ResContactsCallSettingPreviewSelectItemE_name",
};
// A's picture page at 1 shifts items B to E to pages 2 to 5. Item E, at position 4, thus shows
// kCallSettingItems[4] = 5, the E colour page.
constexpr SelectionPageMaker kCallSettingPages[] = {
    make<CResEditContactsCallSettingSelectAColor>,
    make<CResEditContactsCallSettingSelectAPicture>,
    make<CResEditContactsCallSettingSelectBColor>,
    make<CResEditContactsCallSettingSelectCColor>,
    make<CResEditContactsCallSettingSelectDColor>,
    make<CResEditContactsCallSettingSelectEColor>,
};
constexpr ScreenSelectButton kCallSettingButtons[] = {
    {L"ResContactsCallSettingSelectedItemAColorBtn", 0},
    {L"ResContactsCallSettingSelectedItemAPicBtn", 1},
};
// An item that follows the theme version needs two names here, its own and that of its caption.
constexpr const wchar_t* kCallSettingVersionItems[] = {
    L"ResContactsCallSettingPreviewSelectItemC",      L"ResContactsCallSettingPreviewSelectItemD",
    L"ResContactsCallSettingPreviewSelectItemE",      L"ResContactsCallSettingPreviewSelectItemC_name",
    L"ResContactsCallSettingPreviewSelectItemD_name", L"ResContactsCallSettingPreviewSelectItemE_name",
};

// Contact list.
constexpr int kListItems[] = {0, 2, 3, 4};
constexpr const wchar_t* kListLabels[] = {
    L"ResContacts_ContactsListPreviewSelectItemA_name", L"ResContacts_ContactsListPreviewSelectItemB_name",
    L"ResContacts_ContactsListPreviewSelectItemC_name", L"ResContacts_ContactsListPreviewSelectItemD_name",
};
// Five pages serve four items: 0 and 1 both belong to item A, and B, C and D follow at 2, 3 and 4.
constexpr SelectionPageMaker kListPages[] = {
    make<CResEditContactsListSelectAColor>, make<CResEditContactsListSelectAPicturer>,
    make<CResEditContactsListSelectBColor>, make<CResEditContactsListSelectCColor>,
    make<CResEditContactsListSelectDColor>,
};
constexpr ScreenSelectButton kListButtons[] = {
    {L"ResContacts_ContactsListSelectedItemAColorBtn", 0},
    {L"ResContacts_ContactsListSelectedItemAPictureBtn", 1},
    {L"ResContacts_ContactsListSelectedItemBColorBtn", 2},
    {L"ResContacts_ContactsListSelectedItemCColorBtn", 3},
    {L"ResContacts_ContactsListSelectedItemDColorBtn", 4},
};

// Adding a contact.
constexpr int kAddItems[] = {0, 2};
// These captions are not named after the item prefix with "_name" at the end, as the dialing ones
// are, so their names cannot be derived from the prefix in the sheet.
constexpr const wchar_t* kAddLabels[] = {
    L"ResContactsAddContactsPreviewTextA",
    L"ResContactsAddContactsPreviewTextB",
};
constexpr SelectionPageMaker kAddPages[] = {
    make<CResEditContactsAddContactsSelectAColor>,
    make<CCResEditContactsAddContactsSelectAPicture>,
    make<CResEditContactsAddContactsSelectBColor>,
};
constexpr ScreenSelectButton kAddButtons[] = {
    {L"ResContactsAddContactsSelectedItemAColorBtn", 0},
    {L"ResContactsAddContactsSelectedItemAPictureBtn", 1},
};

// Contact details.
constexpr int kDetailItems[] = {0, 2, 3};
constexpr const wchar_t* kDetailLabels[] = {
    L"ResContactsDetailPreviewTextA",
    L"ResContactsDetailPreviewTextB",
    L"ResContactsDetailPreviewTextC",
};
// The picture page listed here must stay the class that loadInto names in the details row of
// kSheets, because that loader casts without a check.
constexpr SelectionPageMaker kDetailPages[] = {
    make<CResEditContactsDetailSelectAColor>,
    make<CResEditContactsDetailSelectAPicture>,
    make<CResEditContactsDetailSelectBColor>,
    make<CResEditContactsDetailSelectCColor>,
};
constexpr ScreenSelectButton kDetailButtons[] = {
    {L"ResContactsDetailSelectedItemAColorBtn", 0},
    {L"ResContactsDetailSelectedItemAPictureBtn", 1},
    {L"ResContactsDetailSelectedItemBColorBtn", 2},
    {L"ResContactsDetailSelectedItemCColorBtn", 3},
};

// Module-global: the colour buttons A to G and the picture button; item X also marks its colour
// button (the page's own click handling).
constexpr int kGlobalItems[] = {0, 2, 3, 4, 5, 6, 7};
constexpr const wchar_t* kGlobalLabels[] = {
    L"ResContactsGlobalModulePreviewSelectItemA_name", L"ResContactsGlobalModulePreviewSelectItemB_name",
    L"ResContactsGlobalModulePreviewSelectItemC_name", L"ResContactsGlobalModulePreviewSelectItemD_name",
    L"ResContactsGlobalModulePreviewSelectItemE_name", L"ResContactsGlobalModulePreviewSelectItemF_name",
    L"ResContactsGlobalModulePreviewSelectItemG_name",
};
constexpr SelectionPageMaker kGlobalPages[] = {
    make<CResEditContactsModuleGlobalSelectAColor>,     make<CResEditContactsModuleGlobalSelectAPicture>,
    make<CResEditContactsModuleGlobalSelectBColor>,     make<CResEditContactsModuleGlobalSelectCColor>,
    make<CResEditContactsModuleGlobalSelectDColor>,     make<CResEditContactsModuleGlobalSelectEColorPage>,
    make<CResEditContactsModuleGlobalSelectFColorPage>, make<CResEditContactsModuleGlobalSelectGColorPage>,
};
// From item B on, a button's position here is one more than its item's position in kGlobalItems,
// because item A has two buttons: B is item 1 but button 2.
constexpr ScreenSelectButton kGlobalButtons[] = {
    {L"ResContactsGlobalModuleSelectedItemAColorBtn", 0},   {L"ResContactsGlobalModuleSelectedItemAPictureBtn", 1},
    {L"ResContactsGlobalModuleSelectedItemBColorBtn", 2},   {L"ResContactsGlobalModuleSelectedItemCColorBtn", 3},
    {L"ResContactsGlobalModuleSelectedItemDColorBtn", 4},   {L"ResContactsGlobalModuleSelectedItemEColorBtn", 5},
    {L"ResContactsGlobalModuleSelectedItemFColorBtn", 6},   {L"ResContactsGlobalModuleSelectedItemGColorBtn", 7},
};

// Rows must stand in the order of ContactsScreenPageId, because the id is used as the index. The
// initialisers are positional, so an unused field before the last still needs its place: {} stands
// where a screen lists no version-dependent items. The call-settings row has nullptr as its loader
// because its page takes pictures one entry at a time through LoadPictureEntry.
const ScreenPageSheet kSheets[] = {
    {L"res_edit_contacts_dialing_page.xml", L"ResContacts_DialingSelectItem_Tab", L"ResEditContacts_DialingModule",
     L"ResEditContacts_DialingPreviewPic", L"ResContacts_DialingPreviewSelectItem", kDialingItems, kDialingLabels,
     kDialingPages, kDialingButtons, kDialingVersionItems, versionTooltipsSelect,
     loadInto<CResEditContactsDialingSelectAPicturer>},
    {L"res_edit_contacts_callsetting_page.xml", L"ResContactsCallSettingSelectItem_Tab",
     L"ResEditContactsCallSettingModule", L"ResEditContactsCallSettingPreviewPic",
     L"ResContactsCallSettingPreviewSelectItem", kCallSettingItems, kCallSettingLabels, kCallSettingPages,
     kCallSettingButtons, kCallSettingVersionItems, versionTooltipsSelect, nullptr},
    {L"res_edit_contacts_contactslist_page.xml", L"ResContacts_ContactsListSelectItem_Tab",
     L"ResEditContacts_ContactsListModule", L"ResEditContacts_ContactsListPreviewPic",
     L"ResContacts_ContactsListPreviewSelectItem", kListItems, kListLabels, kListPages, kListButtons, {},
     selectTooltips, loadInto<CResEditContactsListSelectAPicturer>},
    {L"res_edit_contacts_AddContacts_page.xml", L"ResContactsAddContactsSelectItem_Tab",
     L"ResEditContactsAddContactsModule", L"ResEditContactsAddContactsPreviewPic",
     L"ResContactsAddContactsPreviewSelectItem", kAddItems, kAddLabels, kAddPages, kAddButtons, {}, tooltipsSelect,
     loadInto<CCResEditContactsAddContactsSelectAPicture>},
    {L"res_edit_contacts_contactsdetail_page.xml", L"ResContactsDetailSelectItem_Tab", L"ResEditContactsDetailModule",
     L"ResEditContactsDetailPreviewPic", L"ResContactsDetailPreviewSelectItem", kDetailItems, kDetailLabels,
     kDetailPages, kDetailButtons, {}, tooltipsSelect, loadInto<CResEditContactsDetailSelectAPicture>},
    // The module-global page runs its own reload and loads its own pictures.
    {L"res_edit_contacts_modulegoble_page.xml", L"ResContactsGlobalModuleSelectItem_Tab",
     L"ResEditContactsGlobalModule", L"ResEditContactsGlobalModulePreviewPic",
     L"ResContactsGlobalModulePreviewSelectItem", kGlobalItems, kGlobalLabels, kGlobalPages, kGlobalButtons, {},
     versionTooltipsSelect, nullptr},
};

}  // namespace

// The id becomes the row number without a range check: detail has the value 4 and gets the fifth
// row. A new id therefore needs a row at the same place in kSheets. The reference is to an object
// of static storage duration, so a page may hold on to it.
const ScreenPageSheet& ContactsScreenPageSheetOf(ContactsScreenPageId id) {
    return kSheets[static_cast<std::size_t>(id)];
}
