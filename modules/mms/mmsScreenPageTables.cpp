// The messaging screen pages' layouts, items, selection pages and buttons.
#include "modules/mms/mmsScreenPageTables.h"

#include <iterator>

#include "modules/mms/mmsColorSelectPage.h"
#include "modules/mms/mmsPictureSelectPage.h"

namespace {

// Turns a page class into a plain function pointer that fits SelectionPageMaker, so the tables
// below can list pages that do not exist yet. Each call creates a new page and leaves it to the
// caller.
template <class Page>
CControlUI* make(CPaintManagerUI* manager) {
    return new Page(manager);
}

using enum ScreenReloadOrder;

// Message list: one item; a reload keeps the selection and only sets the caption's tooltip.
constexpr int kListItems[] = {0};
// One caption for each entry of kListItems, in the same order.
constexpr const wchar_t* kListLabels[] = {L"ResSystemuiMmsListSelectItemAText"};
// Item A shows page 0, the colours. The picture page, 1, is not in kListItems, so it is the
// picture button that leads to it.
constexpr SelectionPageMaker kListPages[] = {make<CResEditMmslistSelectAColor>, make<CResEditMmslistSelectAPic>};
// The number is an index into kListPages, not an item number.
constexpr ScreenSelectButton kListButtons[] = {
    {L"ResEditMmsListColorBtn", 0},
    {L"ResEditMmsListPicBtn", 1},
};

// Conversation: items A to E; a reload goes back to item A.
constexpr int kDialogueItems[] = {0, 2, 3, 4, 5};
// Five captions for the five entries of kDialogueItems, in the order A to E.
constexpr const wchar_t* kDialogueLabels[] = {
    L"ResMmsDialogueSelectItemAText", L"ResMmsDialogueSelectItemBText", L"ResMmsDialogueSelectItemCText",
    L"ResMmsDialogueSelectItemDText", L"ResMmsDialogueSelectItemEText",
};
// The position here is the page number that kDialogueItems and kDialogueButtons use. Item A takes
// up two pages, so the later items are shifted by one: item C is the third item, kDialogueItems[2]
// is 3, and page 3 is its colour page. Inserting a page means renumbering both tables.
constexpr SelectionPageMaker kDialoguePages[] = {
    make<CResEditMmsDialogueSelectAColor>, make<CResEditMmsDialogueSelectAPicture>,
    make<CResEditMmsDialogueSelectBColor>, make<CResEditMmsDialogueSelectCColor>,
    make<CResEditMmsDialogueSelectDColor>, make<CResEditMmsDialogueSelectEColor>,
};
// Items D and E have no row here; their pages, 4 and 5, are shown through their preview items.
constexpr ScreenSelectButton kDialogueButtons[] = {
    {L"ResMmsDialogueSelectedItemAColorBtn", 0},
    {L"ResMmsDialogueSelectedItemAPictureBtn", 1},
    {L"ResMmsDialogueSelectedItemBColorBtn", 2},
    {L"ResMmsDialogueSelectedItemCColorBtn", 3},
};

// Search and smart messages: items A to C, each with its colour page and its colour button; a
// reload goes back to item A.
constexpr int kThreeItems[] = {0, 1, 2};
// The spelling "Searcht" is part of the control names and recurs in the search sheet below and in
// the module page's example pictures, so a rename has to cover them all.
constexpr const wchar_t* kSearchLabels[] = {L"ResMmsSearchtSelectItemAText", L"ResMmsSearchtSelectItemBText",
                                            L"ResMmsSearchtSelectItemCText"};
// With one page per item, page and item numbers are equal, which is why kThreeItems can serve both
// search and smart messages. A picture page placed after the first entry would end that, and this
// screen would need its own item table, as the settings have.
constexpr SelectionPageMaker kSearchPages[] = {make<CResEditMmsSearchSelectAColor>,
                                               make<CResEditMmsSearchSelectBColor>,
                                               make<CResEditMmsSearchSelectCColor>};
constexpr ScreenSelectButton kSearchButtons[] = {
    {L"ResMmsSearchtSelectedItemAColorBtn", 0},
    {L"ResMmsSearchtSelectedItemBColorBtn", 1},
    {L"ResMmsSearchtSelectedItemCColorBtn", 2},
};
constexpr const wchar_t* kSmartLabels[] = {L"ResMmsSmartSelectItemAText", L"ResMmsSmartSelectItemBText",
                                           L"ResMmsSmartSelectItemCText"};
// Must keep one page per item in the order A to C, since the item table is shared with the search.
constexpr SelectionPageMaker kSmartPages[] = {make<CResEditMmsSmartSelectAColor>, make<CResEditMmsSmartSelectBColor>,
                                              make<CResEditMmsSmartSelectCColor>};
constexpr ScreenSelectButton kSmartButtons[] = {
    {L"ResMmsSmartSelectedItemAColorBtn", 0},
    {L"ResMmsSmartSelectedItemBColorBtn", 1},
    {L"ResMmsSmartSelectedItemCColorBtn", 2},
};

// Settings: items A to C; item A's pictures come only through the picture button; a reload goes
// back to item A.
constexpr int kSettingItems[] = {0, 2, 3};
constexpr const wchar_t* kSettingLabels[] = {L"ResMmsSettingtSelectItemAText", L"ResMmsSettingtSelectItemBText",
                                             L"ResMmsSettingtSelectItemCText"};
// Item A's picture page is number 1, so kSettingItems skips 1: item B is kSettingItems[1], which
// is 2, and shows its colour page.
constexpr SelectionPageMaker kSettingPages[] = {
    make<CResEditMmsSettingSelectAColor>, make<CResEditMmsSettingSelectAPic>,
    make<CResEditMmsSettingSelectBColor>, make<CResEditMmsSettingSelectCColor>,
};
// Both buttons belong to item A; items B and C show pages 2 and 3 through their preview items.
constexpr ScreenSelectButton kSettingButtons[] = {
    {L"ResMmsSettingtSelectedItemAColorBtn", 0},
    {L"ResEditMmsSettingPicBtn", 1},
};

// In the order of MmsScreenPageId; the module page names the example pictures.
constexpr ScreenPageSheet kSheets[] = {
    {L"res_edit_mms_mmslist_page.xml", L"ResSystemuiMmsListSelectItem_Tab", L"ResEditSystemuiMmsList",
     L"ResEditMmsListPreviewPic", L"ResSystemuiMmsListPreviewSelectItem", kListItems, kListLabels, kListPages,
     kListButtons, {}, tooltipsOnly, nullptr, false},
    {L"res_edit_mms_dialogue_page.xml", L"ResMmsDialogueSelectItem_Tab", L"ResEditMmsDialogueModule",
     L"ResEditMmsDialoguePreviewPic", L"ResMmsDialoguePreviewSelectItem", kDialogueItems, kDialogueLabels,
     kDialoguePages, kDialogueButtons, {}, tooltipsSelect, nullptr, true},
    {L"res_edit_mms_search_page.xml", L"ResMmsSearchtSelectItem_Tab", L"ResEditMmsSearch",
     L"ResEditMmsSearchPreviewPic", L"ResMmsSearchtSelectItem", kThreeItems, kSearchLabels, kSearchPages,
     kSearchButtons, {}, tooltipsSelect, nullptr, false},
    {L"res_edit_mms_smart_page.xml", L"ResMmsSmartSelectItem_Tab", L"ResEditMmsSmart", L"ResEditMmsSmartPreviewPic",
     L"ResMmsSmartSelectItem", kThreeItems, kSmartLabels, kSmartPages, kSmartButtons, {}, tooltipsSelect, nullptr,
     false},
    {L"res_edit_mms_setting_page.xml", L"ResMmsSettingtSelectItem_Tab", L"ResEditMmsSetting",
     L"ResEditMmsSettingPreviewPic", L"ResMmsSettingtSelectItem", kSettingItems, kSettingLabels, kSettingPages,
     kSettingButtons, {}, tooltipsSelect, nullptr, false},
};

// setting is 4, so five sheets are required. Only the count is checked. The sheets are filled by
// position and begin with several strings of one type, so neither swapped strings nor swapped rows
// would stop the build.
static_assert(std::size(kSheets) == static_cast<std::size_t>(MmsScreenPageId::setting) + 1);

}  // namespace

// The index is the enumerator's value, not the tab number of the module page: dialogue is 1 here
// but tab 2, and search is 2 here but tab 1. The id is not range-checked.
const ScreenPageSheet& MmsScreenPageSheetOf(MmsScreenPageId id) { return kSheets[static_cast<std::size_t>(id)]; }
