// The notification-panel screen pages' layouts, items, selection pages and buttons.
#include "modules/launcher_wallpaper_systemui/systemuiScreenPageTables.h"

#include <iterator>

#include "modules/launcher_wallpaper_systemui/systemuiSelectPages.h"

namespace {

template <class Page>
CControlUI* make(CPaintManagerUI* manager) {
    return new Page(manager);
}

using enum ScreenReloadOrder;

// Notice: items A and B, one colour page each. A reload, and every opening of the module (the
// main window's module button), go back to item A.
constexpr int kNoticeItems[] = {0, 1};
constexpr const wchar_t* kNoticeLabels[] = {L"ResSystemuiNoticeSelectItemAText", L"ResSystemuiNoticeSelectItemBText"};
constexpr SelectionPageMaker kNoticePages[] = {make<CResEditColorANoticeSystemui>, make<CResEditColorBNoticeSystemui>};
constexpr ScreenSelectButton kNoticeButtons[] = {
    {L"ResSystemuiNoticeSelectedItemAColorBtn", 0},
    {L"ResSystemuiNoticeSelectedItemBColorBtn", 1},
};

// Task: item A with its colour and picture pages; the page keeps the designer's tab.
constexpr int kTaskItems[] = {0};
constexpr const wchar_t* kTaskLabels[] = {L"ResSystemuiTaskSelectItemAText"};
constexpr SelectionPageMaker kTaskPages[] = {make<CResEditSystemuiTaskSelectAColor>,
                                             make<CResEditSystemuiTaskSelectAPic>};
constexpr ScreenSelectButton kTaskButtons[] = {
    {L"ResSystemuiTaskSelectedItemAColorBtn", 0},
    {L"ResSystemuiTaskSelectedItemAPictureBtn", 1},
};

// Other: item A with its colour and picture pages, item B with the C colour page; a reload goes
// back to item A. The C colour button has no click of its own.
constexpr int kOtherItems[] = {0, 2};
constexpr const wchar_t* kOtherLabels[] = {L"ResSystemuiOtherSelectItemAText", L"ResSystemuiOtherSelectItemBText"};
constexpr SelectionPageMaker kOtherPages[] = {make<CResEditSystemuiSelectAColor>, make<CResEditSystemuiSelectAPic>,
                                              make<CResEditSystemuiSelectCColor>};
constexpr ScreenSelectButton kOtherButtons[] = {
    {L"ResSystemuiOtherSelectedItemAColorAtn", 0},
    {L"ResSystemuiOtherSelectedItemAPictureBtn", 1},
};

// In the order of SystemuiScreenPageId; the module page names the example pictures.
constexpr ScreenPageSheet kSheets[] = {
    {L"res_edit_systemui_notice_page.xml", L"ResSystemuiNoticeSelectItem_Tab", L"ResEditSystemuiNotice",
     L"ResEditSystemuiNoitcePreviewPic", L"ResSystemuiNoticeSelectItem", kNoticeItems, kNoticeLabels, kNoticePages,
     kNoticeButtons, {}, selectTooltips, nullptr, false, L"ResEditSystemuiBtn", false},
    {L"res_edit_systemui_task_page.xml", L"ResSystemuiTaskSelectItem_Tab", L"ResEditSystemuiTask",
     L"ResEditSystemuiTaskPreviewPic", L"ResSystemuiTaskPreviewSelectItem", kTaskItems, kTaskLabels, kTaskPages,
     // A reload renews the caption's tooltip, so that it follows the caption into a new language.
     kTaskButtons, {}, tooltipsOnly, nullptr, false, nullptr, true},
    {L"res_edit_systemui_other_page.xml", L"ResSystemuiOtherSelectItem_Tab", L"ResEditSystemuiOther",
     L"ResEditSystemuiOtherPreviewPic", L"ResSystemuiOtherPreviewSelectItem", kOtherItems, kOtherLabels, kOtherPages,
     kOtherButtons, {}, selectTooltips, nullptr, false, nullptr, true},
};

static_assert(std::size(kSheets) == static_cast<std::size_t>(SystemuiScreenPageId::other) + 1);

}  // namespace

const ScreenPageSheet& SystemuiScreenPageSheetOf(SystemuiScreenPageId id) {
    return kSheets[static_cast<std::size_t>(id)];
}
