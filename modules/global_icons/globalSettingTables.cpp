// The global-settings sub-page's screen, colour pages, picture page, example pictures and sheet,
// and the global settings module page's sheet.
#include "modules/global_icons/globalSettingTables.h"

#include <iterator>

#include "editkit/modulePage/moduleGlobalTables.h"
#include "modules/global_icons/globalSettingPages.h"
#include "modules/global_icons/resEditGobleSettingGoble.h"
#include "modules/global_icons/simpleGoblePage.h"

namespace {

template <class Page>
CControlUI* make(CPaintManagerUI* manager) {
    return new Page(manager);
}

using enum LineChange;

constexpr const wchar_t* kALines[] = {
    L"listelement_gloabalsetting_selectItemA_2",
    L"listelement_gloabalsetting_selectItemA_3",
};
constexpr VersionLineRule kARule{{}, kALines, {hide, show, keep, keep}};

constexpr int kCRows[] = {5};
constexpr const wchar_t* kCControls[] = {
    L"globle_globle_c_blackbg",
    L"listgloabalsetting_selectItemC_element_line_5_label_2",
    L"listgloabalsetting_selectItemC_element_line_5_btn_2",
};
constexpr VersionLineRule kCRule{kCRows, kCControls, {hide, show, show, show}};

constexpr int kGRows[] = {3};
constexpr VersionLineRule kGRule{kGRows, {}, {hide, show, show, show}};

// Every list takes the top padding on narrow screens; C takes no width margin and the height cap.
constexpr ColorSelectPageSheet kColorSheets[] = {
    {
        .layoutFile = L"res_edit_goble_goblesetting_selectItem_a_color_page.xml",
        .listName = L"listgloabalsetting_selectItemA_color",
        .widthMargin = 20,
        .topPadding = true,
        .heightCap = false,
        .versionRule = &kARule,
    },
    {
        .layoutFile = L"res_edit_goble_goblesetting_selectItem_b_color_page.xml",
        .listName = L"listgloabalsetting_selectItemB_color",
        .widthMargin = 20,
        .topPadding = true,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_goble_goblesetting_selectItem_c_color_page.xml",
        .listName = L"listgloabalsetting_selectItemC_color",
        .widthMargin = 0,
        .topPadding = true,
        .heightCap = true,
        .versionRule = &kCRule,
    },
    {
        .layoutFile = L"res_edit_goble_goblesetting_selectItem_d_color_page.xml",
        .listName = L"listgloabalsetting_selectItemD_color",
        .widthMargin = 20,
        .topPadding = true,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_goble_goblesetting_selectItem_e_color_page.xml",
        .listName = L"listgloabalsetting_selectItemE_color",
        .widthMargin = 20,
        .topPadding = true,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_goble_goblesetting_selectItem_f_color_page.xml",
        .listName = L"listgloabalsetting_selectItemF_color",
        .widthMargin = 20,
        .topPadding = true,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_goble_goblesetting_selectItem_g_color_page.xml",
        .listName = L"listgloabalsetting_selectItemG_color",
        .widthMargin = 20,
        .topPadding = true,
        .heightCap = false,
        .versionRule = &kGRule,
    },
};
static_assert(std::size(kColorSheets) == 7);

const PictureList kPictureLists[] = {{{"contacts", "commonSetting", "image"}, ModuleGlobalPictures()}};
constexpr PicturePlaceholderStyle kPlaceholders{L"格式：", nullptr, nullptr};
// The list divider's template picture is the phone's.
constexpr PictureDefaultNode kDefaultNodes[] = {{"list_section_divider_vexo.9.png", {"phone", "image", ""}}};
constexpr int kCellHeight = 140;

const PictureSelectPageSheet kPictureSheet{
    .layoutFile = L"res_edit_goble_goblesetting_selectItem_a_picture_page.xml",
    .layoutControl = L"ResEditGoble_SelectItem_A_Picture_AppListLayout",
    .cellPrefix = L"ResEditGlobalSettingAppList",
    .lists = kPictureLists,
    .placeholders = &kPlaceholders,
    .placeholdersShown = true,
    .cellHeight = kCellHeight,
    .notifyClicks = false,
    .loadNeedsTheme = false,
    .reload = PictureReload::resetNinePatchLabelsThenTooltips,
    .defaultNodes = kDefaultNodes,
};

// Item X shows selection tab 0 (A), 2 (B) ... 7 (G); tab 1 is item A's pictures.
constexpr int kItems[] = {0, 2, 3, 4, 5, 6, 7};
constexpr const wchar_t* kItemLabels[] = {
    L"ResGlobalSettingPreviewSelectItemA_name", L"ResGlobalSettingPreviewSelectItemB_name",
    L"ResGlobalSettingPreviewSelectItemC_name", L"ResGlobalSettingPreviewSelectItemD_name",
    L"ResGlobalSettingPreviewSelectItemE_name", L"ResGlobalSettingPreviewSelectItemF_name",
    L"ResGlobalSettingPreviewSelectItemG_name",
};
constexpr SelectionPageMaker kPages[] = {
    make<CResEditGlobalSettingSelectAColorPage>, make<CResEditGlobalSettingSelectAPicturePage>,
    make<CResEditGlobalSettingSelectBColorPage>, make<CResEditGlobalSettingSelectCColorPage>,
    make<CResEditGlobalSettingSelectDColorPage>, make<CResEditGlobalSettingSelectEColorPage>,
    make<CResEditGlobalSettingSelectFColorPage>, make<CResEditGlobalSettingSelectGColorPage>,
};
constexpr ScreenSelectButton kButtons[] = {
    {L"ResGlobalSettingSelectedItemAColorBtn", 0}, {L"ResGlobalSettingSelectedItemAPictureBtn", 1},
    {L"ResGlobalSettingSelectedItemBColorBtn", 2}, {L"ResGlobalSettingSelectedItemCColorBtn", 3},
    {L"ResGlobalSettingSelectedItemDColorBtn", 4}, {L"ResGlobalSettingSelectedItemEColorBtn", 5},
    {L"ResGlobalSettingSelectedItemFColorBtn", 6}, {L"ResGlobalSettingSelectedItemGColorBtn", 7},
};

const ScreenPageSheet kScreen{
    L"res_edit_goble_goblesetting_page.xml",
    L"ResGlobalSettingSelectItem_Tab",
    L"ResEditGlobalSettingModule",
    L"ResEditGlobalSettingPreviewPic",
    L"ResGlobalSettingPreviewSelectItem",
    kItems,
    kItemLabels,
    kPages,
    kButtons,
    {},
    ScreenReloadOrder::versionTooltipsSelect,
    nullptr,
};

// The module page's button of the detailed page and the editing page's global settings button.
constexpr const wchar_t* kReloadButtons[] = {L"ResEditUnlockGobleBtn", L"ResEditGobleSetBtn"};

constexpr const wchar_t* kLaterVersionControls[] = {
    L"ResGlobalSettingPreviewSelectItemF",
    L"ResGlobalSettingPreviewSelectItemF_name",
    L"gobleSettingCbtn8_2andText",
    L"gobleSettingCbtn8_3andText",
    L"listelement_gloabalsetting_selectItemG_1",
    L"listelement_gloabalsetting_selectItemG_3",
    L"listgloabalsetting_selectItemC_element_line_1_label_2",
    L"listgloabalsetting_selectItemC_element_line_1_btn_2",
    L"listgloabalsetting_selectItemC_element_line_1_label_3",
    L"listgloabalsetting_selectItemC_element_line_1_btn_3",
};
constexpr const wchar_t* kVexo50Controls[] = {
    L"listelementgloabalsetting_selectItemA_color_5",
    L"listelementgloabalsetting_selectItemA_color_6",
};

const ModuleGlobalSheet kSheet{
    kScreen, "contacts", "listgloabalsetting_selectItem", kReloadButtons, kLaterVersionControls, kVexo50Controls, false,
};

// The large preview starts with item A's picture.
constexpr ModulePreviewPicture kPreviewPictures[] = {
    {L"ResEditGlobalSettingPreviewPic", L"globalsetting/globalsetting_ch_01.jpg", L"globalsetting/globalsetting_en_01.jpg"},
    {L"ResGlobalSettingPreviewSelectItemA", L"globalsetting/globalsetting_ch_01.jpg", L"globalsetting/globalsetting_en_01.jpg"},
    {L"ResGlobalSettingPreviewSelectItemB", L"globalsetting/globalsetting_ch_02.jpg", L"globalsetting/globalsetting_en_02.jpg"},
    {L"ResGlobalSettingPreviewSelectItemC", L"globalsetting/globalsetting_ch_03.jpg", L"globalsetting/globalsetting_en_03.jpg"},
    {L"ResGlobalSettingPreviewSelectItemD", L"globalsetting/globalsetting_ch_04.jpg", L"globalsetting/globalsetting_en_04.jpg"},
    {L"ResGlobalSettingPreviewSelectItemE", L"globalsetting/globalsetting_ch_05.jpg", L"globalsetting/globalsetting_en_05.jpg"},
    {L"ResGlobalSettingPreviewSelectItemF", L"globalsetting/globalsetting_ch_06.jpg", L"globalsetting/globalsetting_en_06.jpg"},
    {L"ResGlobalSettingPreviewSelectItemG", L"globalsetting/globalsetting_ch_07.jpg", L"globalsetting/globalsetting_en_07.jpg"},
};

// Tab 0 the global-settings sub-page; the simple page is tab 1.
constexpr SelectionPageMaker kSubPages[] = {make<CResEditGobleSettingGoble>};
constexpr ModuleTabButton kModuleButtons[] = {{L"ResEditUnlockGobleBtn", 0}};

// The button of the detailed page stands where other modules have their title. The module has no
// opening notification and no screen capture of its own; the page answers the editing page's
// global settings button itself.
const ModulePageSheet kModulePage{
    .layoutFile = L"res_edit_goble_page.xml",
    .tabLayout = L"ResEditGobleModule",
    .subPages = kSubPages,
    .makeSimplePage = make<CSimpleGoblePage>,
    .globalTab = 0,
    .buttons = kModuleButtons,
    .firstButton = L"ResEditUnlockGobleBtn",
    .title = L"ResEditUnlockGobleBtn",
    .subPageBar = L"ResEditGobleScreenBar",
    .moduleButton = L"ResEditGobleSetBtn",
    .moduleKey = "commonSetting",
    .captureFile = nullptr,
    .pictures = {},
    .openRefreshesSimplePage = false,
    .switchRefreshesSimplePage = false,
    .viewScale = SimpleViewScale::shrinkWithWidth,
};

}  // namespace

const ModuleGlobalSheet& GlobalSettingSheet() { return kSheet; }

const ColorSelectPageSheet& GlobalSettingColorSheet(int page) { return kColorSheets[page]; }

const PictureSelectPageSheet& GlobalSettingPictureSheet() { return kPictureSheet; }

std::span<const ModulePreviewPicture> GlobalSettingPreviewPictures() { return kPreviewPictures; }

const ModulePageSheet& GoblePageSheet() { return kModulePage; }
