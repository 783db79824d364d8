// The launcher module-global sub-page's screen, colour pages, picture page and sheet.
#include "modules/launcher_wallpaper_systemui/launcherModuleGlobalTables.h"

#include <iterator>
#include <vector>

#include "editkit/modulePage/moduleGlobalTables.h"
#include "modules/launcher_wallpaper_systemui/launcherModuleGlobalPages.h"

namespace {

template <class Page>
CControlUI* make(CPaintManagerUI* manager) {
    return new Page(manager);
}

using enum LineChange;

constexpr const wchar_t* kALines[] = {
    L"listelement_LauncherGlobalModule_selectItemA_2",
    L"listelement_LauncherGlobalModule_selectItemA_3",
};
constexpr VersionLineRule kARule{{}, kALines, {hide, show, keep, keep}};

constexpr const wchar_t* kCControls[] = {
    L"listLauncherGlobalModule_selectItemC_element_line_1_label_2",
    L"listLauncherGlobalModule_selectItemC_element_line_1_btn_2",
    L"listLauncherGlobalModule_selectItemC_element_line_1_label_3",
    L"listLauncherGlobalModule_selectItemC_element_line_1_btn_3",
    L"listLauncherGlobalModule_selectItemC_element_line_8_label_2",
    L"listLauncherGlobalModule_selectItemC_element_line_8_btn_2",
    L"listLauncherGlobalModule_selectItemC_element_line_8_label_3",
    L"listLauncherGlobalModule_selectItemC_element_line_8_btn_3",
};
constexpr VersionLineRule kCRule{{}, kCControls, {hide, show, keep, keep}};

constexpr int kGRows[] = {3};
constexpr VersionLineRule kGRule{kGRows, {}, {hide, show, show, show}};

// C takes no width margin and the height cap, only F the top padding; A's rule follows every
// notification without a sender.
constexpr ColorSelectPageSheet kColorSheets[] = {
    {
        .layoutFile = L"res_edit_launcher_moduleglobal_selectItem_a_color_page.xml",
        .listName = L"listLauncherGlobalModule_selectItemA_color",
        .widthMargin = 20,
        .topPadding = false,
        .heightCap = false,
        .versionRule = &kARule,
        .versionRuleOnEveryNotice = true,
    },
    {
        .layoutFile = L"res_edit_launcher_moduleglobal_selectItem_b_color_page.xml",
        .listName = L"listLauncherGlobalModule_selectItemB_color",
        .widthMargin = 20,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_launcher_moduleglobal_selectItem_c_color_page.xml",
        .listName = L"listLauncherGlobalModule_selectItemC_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = true,
        .versionRule = &kCRule,
    },
    {
        .layoutFile = L"res_edit_launcher_moduleglobal_selectItem_d_color_page.xml",
        .listName = L"listLauncherGlobalModule_selectItemD_color",
        .widthMargin = 20,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_launcher_moduleglobal_selectItem_e_color_page.xml",
        .listName = L"listLauncherGlobalModule_selectItemE_color",
        .widthMargin = 20,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_launcher_moduleglobal_selectItem_f_color_page.xml",
        .listName = L"listLauncherGlobalModule_selectItemF_color",
        .widthMargin = 20,
        .topPadding = true,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_launcher_moduleglobal_selectItem_g_color_page.xml",
        .listName = L"listLauncherGlobalModule_selectItemG_color",
        .widthMargin = 20,
        .topPadding = false,
        .heightCap = false,
        .versionRule = &kGRule,
    },
};
static_assert(std::size(kColorSheets) == 7);

constexpr PictureEntry vexo91Only(const char* fileName) {
    PictureEntry entry{fileName};
    entry.onlyOnVexo91 = true;
    return entry;
}

// The launcher's own pictures, which only VEXO9.1 themes offer, before the 17 shared ones.
constexpr PictureEntry kLauncherPictures[] = {
    vexo91Only("alphaindexerlistview_bg_label.9.png"),
    vexo91Only("bg_edittext_item.9.png"),
    vexo91Only("button_big_bg_stroked.9.png"),
    vexo91Only("button_big_bg_stroked_disable.9.png"),
    vexo91Only("button_big_bg_stroked_pressed.9.png"),
    vexo91Only("button_small_bg_stroked.9.png"),
    vexo91Only("button_small_bg_stroked_disable.9.png"),
    vexo91Only("button_small_bg_stroked_pressed.9.png"),
    vexo91Only("list_selector_background_focused_middle_vexo.9.png"),
    vexo91Only("list_selector_background_focused_top_vexo.9.png"),
    vexo91Only("progress_bg_vexo.9.png"),
    vexo91Only("scrubber_control_disabled_vexo.png"),
    vexo91Only("scrubber_control_normal_vexo.png"),
    vexo91Only("scrubber_control_pressed_vexo.png"),
    vexo91Only("search_bg_actived.9.png"),
    vexo91Only("search_bg_normal.9.png"),
    vexo91Only("textfield_bg_error.9.png"),
    vexo91Only("textfield_default_linear_actived_vexo.9.png"),
    vexo91Only("textfield_default_linear_vexo.9.png"),
};

std::span<const PictureEntry> launcherPictures() {
    static const std::vector<PictureEntry> pictures = [] {
        std::vector<PictureEntry> all(std::begin(kLauncherPictures), std::end(kLauncherPictures));
        const std::span<const PictureEntry> shared = ModuleGlobalPictures();
        all.insert(all.end(), shared.begin(), shared.end());
        return all;
    }();
    return pictures;
}

const PictureList kPictureLists[] = {{{"launcher", "commonSetting", "image"}, launcherPictures()}};
constexpr PicturePlaceholderStyle kPlaceholders{L"格式：", nullptr, nullptr};
constexpr int kCellHeight = 140;

// No narrow-screen width; a missing file shows the missing-picture mark, no template picture.
const PictureSelectPageSheet kPictureSheet{
    .layoutFile = L"res_edit_launcher_moduleglobal_selectItem_a_picture_page.xml",
    .layoutControl = L"ResEditLauncherGlobalModule_SelectItem_A_Picture_AppListLayout",
    .cellPrefix = L"ResEditLauncherGlobalPictureList",
    .lists = kPictureLists,
    .placeholders = &kPlaceholders,
    .placeholdersShown = true,
    .cellHeight = kCellHeight,
    .notifyClicks = false,
    .loadNeedsTheme = false,
    .reload = PictureReload::resetNinePatchLabelsThenTooltips,
    .narrowLayout = false,
    .missingShowsMark = true,
};

// Item X shows selection tab 0 (A), 2 (B) ... 7 (G); tab 1 is item A's pictures.
constexpr int kItems[] = {0, 2, 3, 4, 5, 6, 7};
constexpr const wchar_t* kItemLabels[] = {
    L"ResLauncherGlobalModulePreviewSelectItemA_name", L"ResLauncherGlobalModulePreviewSelectItemB_name",
    L"ResLauncherGlobalModulePreviewSelectItemC_name", L"ResLauncherGlobalModulePreviewSelectItemD_name",
    L"ResLauncherGlobalModulePreviewSelectItemE_name", L"ResLauncherGlobalModulePreviewSelectItemF_name",
    L"ResLauncherGlobalModulePreviewSelectItemG_name",
};
constexpr SelectionPageMaker kPages[] = {
    make<CResEditLauncherModuleGlobalSelectAColor>,     make<CResEditLauncherModuleGlobalSelectAPicture>,
    make<CResEditLauncherModuleGlobalSelectBColor>,     make<CResEditLauncherModuleGlobalSelectCColor>,
    make<CResEditLauncherModuleGlobalSelectDColor>,     make<CResEditLauncherModuleGlobalSelectEColorPage>,
    make<CResEditLauncherModuleGlobalSelectFColorPage>, make<CResEditLauncherModuleGlobalSelectGColorPage>,
};
constexpr ScreenSelectButton kButtons[] = {
    {L"ResLauncherGlobalModuleSelectedItemAColorBtn", 0}, {L"ResLauncherGlobalModuleSelectedItemAPictureBtn", 1},
    {L"ResLauncherGlobalModuleSelectedItemBColorBtn", 2}, {L"ResLauncherGlobalModuleSelectedItemCColorBtn", 3},
    {L"ResLauncherGlobalModuleSelectedItemDColorBtn", 4}, {L"ResLauncherGlobalModuleSelectedItemEColorBtn", 5},
    {L"ResLauncherGlobalModuleSelectedItemFColorBtn", 6}, {L"ResLauncherGlobalModuleSelectedItemGColorBtn", 7},
};

// The module page sets the items' example pictures (its large-preview row targets
// "ResEditLauncherGlobalModulePreviewPic" too); the A colour button starts marked.
const ScreenPageSheet kScreen{
    L"res_edit_launcher_modulegoble_page.xml",
    L"ResLauncherGlobalModuleSelectItem_Tab",
    L"ResEditLauncherGlobalModule",
    L"ResEditLauncherGlobalModulePreviewPic",
    L"ResLauncherGlobalModulePreviewSelectItem",
    kItems,
    kItemLabels,
    kPages,
    kButtons,
    {},
    ScreenReloadOrder::versionTooltipsSelect,
    nullptr,
    true,
};

constexpr const wchar_t* kLaterVersionControls[] = {
    L"ResLauncherGlobalModulePreviewSelectItemF",
    L"ResLauncherGlobalModulePreviewSelectItemF_name",
    L"gobleSettingLauncherCbtn8_2andText",
    L"gobleSettingLauncherCbtn8_3andText",
    L"listelement_gloabalsettinglauncher_selectItemG_1",
    L"listelement_gloabalsettinglauncher_selectItemG_3",
};
constexpr const wchar_t* kVexo50Controls[] = {
    L"listelementLauncherGlobalModule_selectItemA_color_5",
    L"listelementLauncherGlobalModule_selectItemA_color_6",
};

// No reload buttons: every data reload reads the values anew; a refused colour warns too.
const ModuleGlobalSheet kSheet{
    kScreen, "launcher", "listLauncherGlobalModule_selectItem", {}, kLaterVersionControls, kVexo50Controls,
    true,    true,       true,
};

}  // namespace

const ModuleGlobalSheet& LauncherModuleGlobalSheet() { return kSheet; }

const ColorSelectPageSheet& LauncherModuleGlobalColorSheet(int page) { return kColorSheets[page]; }

const PictureSelectPageSheet& LauncherModuleGlobalPictureSheet() { return kPictureSheet; }
