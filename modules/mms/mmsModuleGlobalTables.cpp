// The messaging module-global sub-page's screen, colour pages, picture page and sheet.
#include "modules/mms/mmsModuleGlobalTables.h"

#include <iterator>

#include "editkit/moduleGlobalTables.h"
#include "modules/mms/mmsModuleGlobalPages.h"

namespace {

template <class Page>
CControlUI* make(CPaintManagerUI* manager) {
    return new Page(manager);
}

using enum LineChange;

constexpr const wchar_t* kALines[] = {
    L"listelement_MmsGlobalModule_selectItemA_2",
    L"listelement_MmsGlobalModule_selectItemA_3",
};
constexpr VersionLineRule kARule{{}, kALines, {hide, show, keep, keep}};

constexpr const wchar_t* kCControls[] = {
    L"listMmsGlobalModule_selectItemC_element_line_1_label_2",
    L"listMmsGlobalModule_selectItemC_element_line_1_btn_2",
    L"listMmsGlobalModule_selectItemC_element_line_1_label_3",
    L"listMmsGlobalModule_selectItemC_element_line_1_btn_3",
    L"listMmsGlobalModule_selectItemC_element_line_8_label_2",
    L"listMmsGlobalModule_selectItemC_element_line_8_btn_2",
    L"listMmsGlobalModule_selectItemC_element_line_8_label_3",
    L"listMmsGlobalModule_selectItemC_element_line_8_btn_3",
    L"mms_globle_c_blackbg",
    L"listMmsGlobalModule_selectItemC_element_line_5_label_1",
    L"listMmsGlobalModule_selectItemC_element_line_5_label_2",
    L"listMmsGlobalModule_selectItemC_element_line_5_btn_2",
};
constexpr VersionLineRule kCRule{{}, kCControls, {hide, show, keep, keep}};

// Only ever shown: for other versions the row keeps what the layout gave it.
constexpr int kDRows[] = {0};
constexpr VersionLineRule kDRule{kDRows, {}, {keep, show, keep, keep}};

constexpr int kGRows[] = {3};
constexpr VersionLineRule kGRule{kGRows, {}, {hide, show, show, show}};

// Pages A to G: C takes the 520 rule and the height cap, E to G the top padding.
constexpr ColorSelectPageSheet kColorSheets[] = {
    {L"res_edit_mms_moduleglobal_selectItem_a_color_page.xml", L"listMmsGlobalModule_selectItemA_color", 20, false,
     false, &kARule},
    {L"res_edit_mms_moduleglobal_selectItem_b_color_page.xml", L"listMmsGlobalModule_selectItemB_color", 20, false,
     false, nullptr},
    {L"res_edit_mms_moduleglobal_selectItem_c_color_page.xml", L"listMmsGlobalModule_selectItemC_color", 0, false, true,
     &kCRule},
    {L"res_edit_mms_moduleglobal_selectItem_d_color_page.xml", L"listMmsGlobalModule_selectItemD_color", 20, false,
     false, &kDRule},
    {L"res_edit_mms_moduleglobal_selectItem_e_color_page.xml", L"listMmsGlobalModule_selectItemE_color", 20, true,
     false, nullptr},
    {L"res_edit_mms_moduleglobal_selectItem_f_color_page.xml", L"listMmsGlobalModule_selectItemF_color", 20, true,
     false, nullptr},
    {L"res_edit_mms_moduleglobal_selectItem_g_color_page.xml", L"listMmsGlobalModule_selectItemG_color", 20, true,
     false, &kGRule},
};
static_assert(std::size(kColorSheets) == 7);

const PictureList kPictureLists[] = {{{"mms", "commonSetting", "image"}, ModuleGlobalPictures()}};
// The placeholders' texts are the page's own: "png" and no size line.
constexpr PicturePlaceholderStyle kPlaceholders{L"格式：", L"png", L""};
constexpr int kCellHeight = 140;

const PictureSelectPageSheet kPictureSheet{
    L"res_edit_mms_moduleglobal_selectItem_a_picture_page.xml",
    L"ResEditMmsGlobalModule_SelectItem_A_Picture_AppListLayout",
    L"ResEditMmsGlobalModuleAppList",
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
    // The messaging templates hold no common pictures of their own.
    "contacts",
};

// Item X shows selection tab 0 (A), 2 (B) ... 7 (G); tab 1 is item A's pictures.
constexpr int kItems[] = {0, 2, 3, 4, 5, 6, 7};
constexpr const wchar_t* kItemLabels[] = {
    L"ResMmsGlobalModulePreviewSelectItemA_name", L"ResMmsGlobalModulePreviewSelectItemB_name",
    L"ResMmsGlobalModulePreviewSelectItemC_name", L"ResMmsGlobalModulePreviewSelectItemD_name",
    L"ResMmsGlobalModulePreviewSelectItemE_name", L"ResMmsGlobalModulePreviewSelectItemF_name",
    L"ResMmsGlobalModulePreviewSelectItemG_name",
};
constexpr SelectionPageMaker kPages[] = {
    make<CResEditMmsModuleGlobalSelectAColor>,     make<CResEditMmsModuleGlobalSelectAPicture>,
    make<CResEditMmsModuleGlobalSelectBColor>,     make<CResEditMmsModuleGlobalSelectCColor>,
    make<CResEditMmsModuleGlobalSelectDColor>,     make<CResEditMmsModuleGlobalSelectEColorPage>,
    make<CResEditMmsModuleGlobalSelectFColorPage>, make<CResEditMmsModuleGlobalSelectGColorPage>,
};
constexpr ScreenSelectButton kButtons[] = {
    {L"ResMmsGlobalModuleSelectedItemAColorBtn", 0}, {L"ResMmsGlobalModuleSelectedItemAPictureBtn", 1},
    {L"ResMmsGlobalModuleSelectedItemBColorBtn", 2}, {L"ResMmsGlobalModuleSelectedItemCColorBtn", 3},
    {L"ResMmsGlobalModuleSelectedItemDColorBtn", 4}, {L"ResMmsGlobalModuleSelectedItemEColorBtn", 5},
    {L"ResMmsGlobalModuleSelectedItemFColorBtn", 6}, {L"ResMmsGlobalModuleSelectedItemGColorBtn", 7},
};

// The sub-page runs its own reload and fills its own picture page; the module page sets the
// items' example pictures.
const ScreenPageSheet kScreen{
    L"res_edit_mms_modulegoble_page.xml",
    L"ResMmsGlobalModuleSelectItem_Tab",
    L"ResEditMmsGlobalModule",
    L"ResEditMmsGlobalModulePreviewPic",
    L"ResMmsGlobalModulePreviewSelectItem",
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

// The editing page's messaging button and the module page's button of this tab.
constexpr const wchar_t* kReloadButtons[] = {L"ResEditMmsBtn", L"ResEditMmsGobletBtn"};

constexpr const wchar_t* kLaterVersionControls[] = {
    L"ResMmsGlobalModulePreviewSelectItemF",
    L"ResMmsGlobalModulePreviewSelectItemF_name",
    L"gobleSettingMmsCbtn8_2andText",
    L"gobleSettingMmsCbtn8_3andText",
    L"listelement_gloabalsettingmms_selectItemG_1",
    L"listelement_gloabalsettingmms_selectItemG_3",
};
constexpr const wchar_t* kVexo50Controls[] = {
    L"listelementMmsGlobalModule_selectItemA_color_5",
    L"listelementMmsGlobalModule_selectItemA_color_6",
};

const ModuleGlobalSheet kSheet{
    kScreen, "mms", "listMmsGlobalModule_selectItem", kReloadButtons, kLaterVersionControls, kVexo50Controls, true,
};

}  // namespace

const ModuleGlobalSheet& MmsModuleGlobalSheet() {
    return kSheet;
}

const ColorSelectPageSheet& MmsModuleGlobalColorSheet(int page) {
    return kColorSheets[page];
}

const PictureSelectPageSheet& MmsModuleGlobalPictureSheet() {
    return kPictureSheet;
}
