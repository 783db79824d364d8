// The notification-panel module-global sub-page's screen, colour pages, picture page and sheet.
#include "modules/launcher_wallpaper_systemui/systemuiModuleGlobalTables.h"

#include <iterator>

#include "editkit/moduleGlobalTables.h"
#include "modules/launcher_wallpaper_systemui/systemuiModuleGlobalPages.h"

namespace {

template <class Page>
CControlUI* make(CPaintManagerUI* manager) {
    return new Page(manager);
}

using enum LineChange;

constexpr const wchar_t* kALines[] = {
    L"listelement_SystemuiGlobalModule_selectItemA_2",
    L"listelement_SystemuiGlobalModule_selectItemA_3",
};
constexpr VersionLineRule kARule{{}, kALines, {hide, show, keep, keep}};

constexpr const wchar_t* kCControls[] = {
    L"listSystemuiGlobalModule_selectItemC_element_line_1_label_2",
    L"listSystemuiGlobalModule_selectItemC_element_line_1_btn_2",
    L"listSystemuiGlobalModule_selectItemC_element_line_1_label_3",
    L"listSystemuiGlobalModule_selectItemC_element_line_1_btn_3",
    L"listSystemuiGlobalModule_selectItemC_element_line_8_label_2",
    L"listSystemuiGlobalModule_selectItemC_element_line_8_btn_2",
    L"listSystemuiGlobalModule_selectItemC_element_line_8_label_3",
    L"listSystemuiGlobalModule_selectItemC_element_line_8_btn_3",
    L"systemui_globle_c_blackbg",
    L"listSystemuiGlobalModule_selectItemC_element_line_5_label_1",
    L"listSystemuiGlobalModule_selectItemC_element_line_5_label_2",
    L"listSystemuiGlobalModule_selectItemC_element_line_5_btn_2",
};
constexpr VersionLineRule kCRule{{}, kCControls, {hide, show, keep, keep}};

constexpr int kGRows[] = {3};
constexpr VersionLineRule kGRule{kGRows, {}, {hide, show, show, show}};

// Pages A to G: C takes the 520 rule and the height cap, E to G the top padding; D's first row
// keeps what its layout gives it.
constexpr ColorSelectPageSheet kColorSheets[] = {
    {L"res_edit_Systemui_moduleglobal_selectItem_a_color_page.xml", L"listSystemuiGlobalModule_selectItemA_color", 20,
     false, false, &kARule},
    {L"res_edit_Systemui_moduleglobal_selectItem_b_color_page.xml", L"listSystemuiGlobalModule_selectItemB_color", 20,
     false, false, nullptr},
    {L"res_edit_Systemui_moduleglobal_selectItem_c_color_page.xml", L"listSystemuiGlobalModule_selectItemC_color", 0,
     false, true, &kCRule},
    {L"res_edit_Systemui_moduleglobal_selectItem_d_color_page.xml", L"listSystemuiGlobalModule_selectItemD_color", 20,
     false, false, nullptr},
    {L"res_edit_Systemui_moduleglobal_selectItem_e_color_page.xml", L"listSystemuiGlobalModule_selectItemE_color", 20,
     true, false, nullptr},
    {L"res_edit_Systemui_moduleglobal_selectItem_f_color_page.xml", L"listSystemuiGlobalModule_selectItemF_color", 20,
     true, false, nullptr},
    {L"res_edit_Systemui_moduleglobal_selectItem_g_color_page.xml", L"listSystemuiGlobalModule_selectItemG_color", 20,
     true, false, &kGRule},
};
static_assert(std::size(kColorSheets) == 7);

const PictureList kPictureLists[] = {{{"systemui", "commonSetting", "image"}, ModuleGlobalPictures()}};
// The placeholders' format line is the page's own, ending by the name; the size line is the
// language's.
constexpr PicturePlaceholderStyle kPlaceholders{L"格式：", nullptr, nullptr};
constexpr int kCellHeight = 140;

const PictureSelectPageSheet kPictureSheet{
    L"res_edit_Systemui_moduleglobal_selectItem_a_picture_page.xml",
    L"ResEditSystemuiGlobalModule_SelectItem_A_Picture_AppListLayout",
    L"ResEditSystemuiGlobalModuleAppList",
    kPictureLists,
    &kPlaceholders,
    true,
    kCellHeight,
    false,
    false,
    PictureReload::resetNinePatchLabelsThenTooltips,
    100,
    80,
    true,
    true,
    L"kIcon_no_size",
    nullptr,
    // The notification-panel templates hold no common pictures of their own.
    "contacts",
};

// Item X shows selection tab 0 (A), 2 (B) ... 7 (G); tab 1 is item A's pictures.
constexpr int kItems[] = {0, 2, 3, 4, 5, 6, 7};
constexpr const wchar_t* kItemLabels[] = {
    L"ResSystemuiGlobalModulePreviewSelectItemA_name", L"ResSystemuiGlobalModulePreviewSelectItemB_name",
    L"ResSystemuiGlobalModulePreviewSelectItemC_name", L"ResSystemuiGlobalModulePreviewSelectItemD_name",
    L"ResSystemuiGlobalModulePreviewSelectItemE_name", L"ResSystemuiGlobalModulePreviewSelectItemF_name",
    L"ResSystemuiGlobalModulePreviewSelectItemG_name",
};
constexpr SelectionPageMaker kPages[] = {
    make<CResEditSystemuiModuleGlobalSelectAColor>,     make<CResEditSystemuiModuleGlobalSelectAPicture>,
    make<CResEditSystemuiModuleGlobalSelectBColor>,     make<CResEditSystemuiModuleGlobalSelectCColor>,
    make<CResEditSystemuiModuleGlobalSelectDColor>,     make<CResEditSystemuiModuleGlobalSelectEColorPage>,
    make<CResEditSystemuiModuleGlobalSelectFColorPage>, make<CResEditSystemuiModuleGlobalSelectGColorPage>,
};
constexpr ScreenSelectButton kButtons[] = {
    {L"ResSystemuiGlobalModuleSelectedItemAColorBtn", 0}, {L"ResSystemuiGlobalModuleSelectedItemAPictureBtn", 1},
    {L"ResSystemuiGlobalModuleSelectedItemBColorBtn", 2}, {L"ResSystemuiGlobalModuleSelectedItemCColorBtn", 3},
    {L"ResSystemuiGlobalModuleSelectedItemDColorBtn", 4}, {L"ResSystemuiGlobalModuleSelectedItemEColorBtn", 5},
    {L"ResSystemuiGlobalModuleSelectedItemFColorBtn", 6}, {L"ResSystemuiGlobalModuleSelectedItemGColorBtn", 7},
};

// The sub-page runs its own reload and fills its own picture page; the module page sets the
// items' example pictures.
const ScreenPageSheet kScreen{
    L"res_edit_systemui_modulegoble_page.xml",
    L"ResSystemuiGlobalModuleSelectItem_Tab",
    L"ResEditSystemuiGlobalModule",
    L"ResEditSystemuiGlobalModulePreviewPic",
    L"ResSystemuiGlobalModulePreviewSelectItem",
    kItems,
    kItemLabels,
    kPages,
    kButtons,
    {},
    ScreenReloadOrder::versionTooltipsSelect,
    nullptr,
    nullptr,
    nullptr,
};

// Only the module page's button of this tab, not the editing page's notification-panel button.
constexpr const wchar_t* kReloadButtons[] = {L"ResEditSystemuiGobleBtn"};

constexpr const wchar_t* kLaterVersionControls[] = {
    L"ResSystemuiGlobalModulePreviewSelectItemF",
    L"ResSystemuiGlobalModulePreviewSelectItemF_name",
    L"gobleSettingSystemuiCbtn8_2andText",
    L"gobleSettingSystemuiCbtn8_3andText",
    L"listelement_gloabalsettingsystemui_selectItemG_1",
    L"listelement_gloabalsettingsystemui_selectItemG_3",
};
constexpr const wchar_t* kVexo50Controls[] = {
    L"listelementSystemuiGlobalModule_selectItemA_color_5",
    L"listelementSystemuiGlobalModule_selectItemA_color_6",
};

const ModuleGlobalSheet kSheet{
    kScreen,         "systemui", "listSystemuiGlobalModule_selectItem", kReloadButtons, kLaterVersionControls,
    kVexo50Controls, false,
};

}  // namespace

const ModuleGlobalSheet& SystemuiModuleGlobalSheet() {
    return kSheet;
}

const ColorSelectPageSheet& SystemuiModuleGlobalColorSheet(int page) {
    return kColorSheets[page];
}

const PictureSelectPageSheet& SystemuiModuleGlobalPictureSheet() {
    return kPictureSheet;
}
