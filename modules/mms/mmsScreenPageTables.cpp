// The messaging screen pages' layouts, items, selection pages and buttons.
#include "modules/mms/mmsScreenPageTables.h"

#include <iterator>

#include "modules/mms/mmsColorSelectPage.h"
#include "modules/mms/mmsPictureSelectPage.h"

namespace {

template <class Page>
CControlUI* make(CPaintManagerUI* manager) {
    return new Page(manager);
}

using enum ScreenReloadOrder;

// Message list: one item; a reload keeps the selection and only sets the caption's tooltip.
constexpr int kListItems[] = {0};
constexpr const wchar_t* kListLabels[] = {L"ResSystemuiMmsListSelectItemAText"};
constexpr SelectionPageMaker kListPages[] = {make<CResEditMmslistSelectAColor>, make<CResEditMmslistSelectAPic>};
constexpr ScreenSelectButton kListButtons[] = {
    {L"ResEditMmsListColorBtn", 0},
    {L"ResEditMmsListPicBtn", 1},
};

// Conversation: items A to E; a reload goes back to item A.
constexpr int kDialogueItems[] = {0, 2, 3, 4, 5};
constexpr const wchar_t* kDialogueLabels[] = {
    L"ResMmsDialogueSelectItemAText", L"ResMmsDialogueSelectItemBText", L"ResMmsDialogueSelectItemCText",
    L"ResMmsDialogueSelectItemDText", L"ResMmsDialogueSelectItemEText",
};
constexpr SelectionPageMaker kDialoguePages[] = {
    make<CResEditMmsDialogueSelectAColor>, make<CResEditMmsDialogueSelectAPicture>,
    make<CResEditMmsDialogueSelectBColor>, make<CResEditMmsDialogueSelectCColor>,
    make<CResEditMmsDialogueSelectDColor>, make<CResEditMmsDialogueSelectEColor>,
};
constexpr ScreenSelectButton kDialogueButtons[] = {
    {L"ResMmsDialogueSelectedItemAColorBtn", 0},
    {L"ResMmsDialogueSelectedItemAPictureBtn", 1},
    {L"ResMmsDialogueSelectedItemBColorBtn", 2},
    {L"ResMmsDialogueSelectedItemCColorBtn", 3},
};

// In the order of MmsScreenPageId; the module page names the example pictures.
constexpr ScreenPageSheet kSheets[] = {
    {L"res_edit_mms_mmslist_page.xml", L"ResSystemuiMmsListSelectItem_Tab", L"ResEditSystemuiMmsList",
     L"ResEditMmsListPreviewPic", L"ResSystemuiMmsListPreviewSelectItem", kListItems, kListLabels, kListPages,
     kListButtons, {}, tooltipsOnly, nullptr, nullptr, nullptr, false},
    {L"res_edit_mms_dialogue_page.xml", L"ResMmsDialogueSelectItem_Tab", L"ResEditMmsDialogueModule",
     L"ResEditMmsDialoguePreviewPic", L"ResMmsDialoguePreviewSelectItem", kDialogueItems, kDialogueLabels,
     kDialoguePages, kDialogueButtons, {}, tooltipsSelect, nullptr, nullptr, nullptr, true},
};

static_assert(std::size(kSheets) == static_cast<std::size_t>(MmsScreenPageId::dialogue) + 1);

}  // namespace

const ScreenPageSheet& MmsScreenPageSheetOf(MmsScreenPageId id) { return kSheets[static_cast<std::size_t>(id)]; }
