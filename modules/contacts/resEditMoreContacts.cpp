// The contacts More screen page's sheet and item clicks.
#include "modules/contacts/resEditMoreContacts.h"

#include "modules/contacts/contactsMoreColorPages.h"
#include "modules/contacts/resEditContactsMoreSelectAPicture.h"
#include "platform/duilib/optionUI.h"

namespace {

// Describes the contacts More screen page and narrows the clicks it answers. The arrays, page
// makers among them, feed kSheet, which the constructor hands to CModuleScreenPage. OnItemClick
// then deals with the items itself through chooseItem and passes only clicks on item A's two
// buttons on to the base.
template <class Page>
CControlUI* make(CPaintManagerUI* manager) {
    return new Page(manager);
}

// Item B, at position 1, maps to page 2, since item A takes both 0 and 1.
constexpr int kItemSelection[] = {0, 2, 3, 4};
constexpr const wchar_t* kItemLabels[] = {
    L"ResContactsMoreSelectItemAText",
    L"ResContactsMoreSelectItemBText",
    L"ResContactsMoreSelectItemCText",
    L"ResContactsMoreSelectItemDText",
};
constexpr SelectionPageMaker kSelectionPages[] = {
    make<CResEditContactsMoreSelectAColor>, make<CResEditContactsMoreSelectAPicture>,
    make<CResEditContactsMoreSelectBColor>, make<CResEditContactsMoreSelectCColor>,
    make<CResEditContactsMoreSelectDColor>,
};
// Item A's colour and picture buttons first: the only ones that switch pages.
constexpr ScreenSelectButton kSelectButtons[] = {
    {L"ResContactsMoreSelectedItemAColorBtn", 0},
    {L"ResContactsMoreSelectedItemAPictureBtn", 1},
    {L"ResContactsMoreSelectedItemBColorBtn", 2},
    {L"ResContactsMoreSelectedItemCColorBtn", 3},
    {L"ResContactsMoreSelectedItemDColorBtn", 4},
};
// Counts the leading entries of kSelectButtons, so item A's two buttons must stay in front.
constexpr std::size_t kSwitchingButtons = 2;

// The module page gives the items and the large preview their example pictures.
const ScreenPageSheet kSheet{
    L"res_edit_contacts_more_page.xml",
    L"ResContactsMoreSelectItem_Tab",
    L"ResEditContactsMoreModule",
    L"ResEditContactsMorePreviewPic",
    L"ResContactsMorePreviewSelectItem",
    kItemSelection,
    kItemLabels,
    kSelectionPages,
    kSelectButtons,
    {},
    ScreenReloadOrder::tooltipsSelect,
    nullptr,
};

}  // namespace

CResEditMoreContacts::CResEditMoreContacts(CPaintManagerUI* manager) : CModuleScreenPage(manager, kSheet) {}

// An item click ends here without reaching the base. A click on the B, C or D colour button
// matches neither loop, so this method ignores it.
void CResEditMoreContacts::OnItemClick(TNotifyUI& msg) {
    for (std::size_t item = 0; item < items().size(); ++item) {
        // The null test keeps an absent item from matching a null sender.
        if (items()[item] != nullptr && msg.pSender == items()[item]) {
            chooseItem(item, true);
            return;
        }
    }
    for (std::size_t button = 0; button < kSwitchingButtons; ++button)
        if (selectButton(button) != nullptr && msg.pSender == selectButton(button))
            CModuleScreenPage::OnItemClick(msg);
}
