// The launcher module page's layout, sub-pages, buttons, element buttons and example pictures.
#include "modules/launcher_wallpaper_systemui/launcherModulePageTable.h"

#include <iterator>
#include <string_view>

#include "modules/launcher_wallpaper_systemui/launcherScreenPages.h"
#include "modules/launcher_wallpaper_systemui/resEditModuleGobleLauncher.h"
#include "modules/launcher_wallpaper_systemui/simpleLauncherPage.h"

namespace {

// Describes the launcher page as constant tables, which kSheet joins into the one sheet handed out
// below. Tab constants link the tables: a button names a tab, and that tab is the index of its
// maker in kSubPages. The element buttons take a separate path: a clicked button's name is looked
// up in the map to find its resource, and the check-box test tells whether "true" or "false" is
// stored there in place of a colour. The names are plain strings, so a misspelt one still
// compiles.
template <class Page>
CControlUI* make(CPaintManagerUI* manager) {
    // No pointer to the page is kept here, so the caller has to take charge of the new object.
    return new Page(manager);
}

// Tabs 0 to 3; the simple page is tab 4.
constexpr SelectionPageMaker kSubPages[] = {
    make<CResEditFoldLauncher>,
    make<CResEditOtherLauncher>,
    make<CResEditSimpleLauncher>,
    make<CResEditModuleGobleLauncher>,
};
// The four makers fill tabs 0 to 3, so the simple page must come next, at 4. This checks the
// number of makers but not their order: swapping two would still compile and make a button open
// the wrong page. A new sub-page means moving kLauncherSimpleTab as well.
static_assert(std::size(kSubPages) == kLauncherSimpleTab);

// Every sub-page is told that it opens.
constexpr ModuleTabButton kButtons[] = {
    {L"ResEditLauncherGobleMoudleBtn", kLauncherGlobalTab, true},
    {L"ResEditLauncherFolderBtn", kLauncherFolderTab, true},
    {L"ResEditLauncherOtherBtn", kLauncherOtherTab, true},
    {L"ResEditLauncherSimpleLauncherBtn", kLauncherSimpleLauncherTab, true},
};

// A button is named by its page's list word, "_selectItem", the item, "_element_" and its place:
// "line_<n>_btn_<k>" for a swatch, "header_check_btn" for a check box.
constexpr LauncherElementButton kElementButtons[] = {
    {"listlauncher_fold_selectItemA_element_line_1_btn_1", "folder_app_text_color"},
    {"listlauncher_fold_selectItemA_element_line_1_btn_2", "folder_app_text_shadowColor"},
    {"listlauncher_fold_selectItemA_element_header_check_btn", "folder_app_text_shadow"},
    {"listlauncher_fold_selectItemA_element_line_2_btn_1", "launcher_zr_privacy_policy"},
    {"listlauncher_fold_selectItemA_element_line_3_btn_1", "mofolder_unselected_border_color"},
    {"listlauncher_fold_selectItemA_element_line_3_btn_2", "mofolder_unselected_box_color"},
    {"listlauncher_fold_selectItemA_element_line_3_btn_3", "mofolder_selected_bg_color"},
    {"listlauncher_fold_selectItemA_element_line_3_btn_4", "mofolder_selected_border_color"},
    {"listlauncher_fold_selectItemB_element_line_1_btn_1", "folderadd_text_color"},
    {"listlauncher_fold_selectItemB_element_line_1_btn_2", "folderadd_text_shadowColor"},
    {"listlauncher_fold_selectItemB_element_header_check_btn", "folderadd_text_shadow"},
    {"listlauncher_other_selectItemA_element_line_1_btn_1", "search_span_color"},
    {"listlauncher_other_selectItemB_element_line_2_btn_1", "ic_home_bg_pressed_color"},
    {"listlauncher_other_selectItemB_element_line_3_btn_1", "alphaindexer_selected_alpha_color"},
    {"listlauncher_other_selectItemB_element_line_4_btn_1", "navigation_deskspot_current"},
    {"listlauncher_other_selectItemB_element_line_4_btn_2", "navigation_deskspot_normal"},
    {"listlauncher_other_selectItemB_element_line_4_btn_3", "navigation_blackspot_current"},
    {"listlauncher_other_selectItemB_element_line_4_btn_4", "navigation_blackspot_normal"},
    {"listlauncher_other_selectItemC_element_line_1_btn_1", "wallpaper_setting_catagory_color"},
    {"listlauncher_simple_selectItemA_element_line_1_btn_1", "addlist_textview_color"},
    {"listlauncher_simple_selectItemB_element_line_1_btn_1", "folder_icon_text_simple"},
    {"listlauncher_simple_selectItemB_element_line_2_btn_1", "folder_background_simple"},
};
// Eleven buttons belong to the folder page, eight to the other page and three to the simple
// launcher. The check catches a dropped or added row, but not a repeated or misspelt name.
static_assert(std::size(kElementButtons) == 22);

// These names repeat two rows of kElementButtons and must stay identical to them. If one were
// renamed only there, IsLauncherHeaderCheckBox would answer false for it and its value would be
// taken for a colour.
constexpr std::string_view kHeaderCheckBoxes[] = {
    "listlauncher_fold_selectItemA_element_header_check_btn",
    "listlauncher_fold_selectItemB_element_header_check_btn",
};

// The large previews of the sub-pages and their preview items. The module-global page's large
// preview is "ResEditLauncherGlobalModulePreviewPic", like its items.
constexpr ModulePreviewPicture kPictures[] = {
    {L"ResEditLauncherFoldPreviewPic", L"desktop/desktop_fold_ch_01.jpg", L"desktop/desktop_fold_en_01.jpg"},
    {L"ResEditLauncherOtherPreviewPic", L"desktop/desktop_other_ch_01.jpg", L"desktop/desktop_other_en_01.jpg"},
    {L"ResEditLauncherSimpleLauncherPreviewPic", L"desktop/desktop_simple_ch_01.jpg",
     L"desktop/desktop_simple_en_01.jpg"},
    {L"ResEditLauncherGlobalModulePreviewPic", L"globalsetting/globalsetting_ch_01.jpg",
     L"globalsetting/globalsetting_en_01.jpg"},
    {L"ResLauncherFoldPreviewSelectItemA", L"desktop/desktop_fold_ch_01.jpg", L"desktop/desktop_fold_en_01.jpg"},
    {L"ResLauncherFoldPreviewSelectItemB", L"desktop/desktop_fold_ch_02.jpg", L"desktop/desktop_fold_en_02.jpg"},
    {L"ResLauncherOtherPreviewSelectItemA", L"desktop/desktop_other_ch_02.jpg", L"desktop/desktop_other_en_02.jpg"},
    {L"ResLauncherOtherPreviewSelectItemB", L"desktop/desktop_other_ch_01.jpg", L"desktop/desktop_other_en_01.jpg"},
    {L"ResLauncherOtherPreviewSelectItemC", L"desktop/desktop_other_ch_03.jpg", L"desktop/desktop_other_en_03.jpg"},
    {L"ResLauncherSimpleLauncherPreviewSelectItemA", L"desktop/desktop_simple_ch_01.jpg",
     L"desktop/desktop_simple_en_01.jpg"},
    {L"ResLauncherSimpleLauncherPreviewSelectItemB", L"desktop/desktop_simple_ch_02.jpg",
     L"desktop/desktop_simple_en_02.jpg"},
    {L"ResLauncherGlobalModulePreviewSelectItemA", L"globalsetting/globalsetting_ch_01.jpg",
     L"globalsetting/globalsetting_en_01.jpg"},
    {L"ResLauncherGlobalModulePreviewSelectItemB", L"globalsetting/globalsetting_ch_02.jpg",
     L"globalsetting/globalsetting_en_02.jpg"},
    {L"ResLauncherGlobalModulePreviewSelectItemC", L"globalsetting/globalsetting_ch_03.jpg",
     L"globalsetting/globalsetting_en_03.jpg"},
    {L"ResLauncherGlobalModulePreviewSelectItemD", L"globalsetting/globalsetting_ch_04.jpg",
     L"globalsetting/globalsetting_en_04.jpg"},
    {L"ResLauncherGlobalModulePreviewSelectItemE", L"globalsetting/globalsetting_ch_05.jpg",
     L"globalsetting/globalsetting_en_05.jpg"},
    {L"ResLauncherGlobalModulePreviewSelectItemF", L"globalsetting/globalsetting_ch_06.jpg",
     L"globalsetting/globalsetting_en_06.jpg"},
    {L"ResLauncherGlobalModulePreviewSelectItemG", L"globalsetting/globalsetting_ch_07.jpg",
     L"globalsetting/globalsetting_en_07.jpg"},
};
// Four large previews and fourteen items: two folder, three other, two simple launcher and seven
// module-global. A large preview shows the same picture as one of its items, which for the other
// page is item B, not A.
static_assert(std::size(kPictures) == 18);

// The editing page sends no opening notification for the launcher and shows no capture buttons
// for it: the page answers the main window's launcher button itself.
const ModulePageSheet kSheet{
    .layoutFile = L"res_edit_launcher_page.xml",
    .tabLayout = L"ResEditLauncherModule",
    .subPages = kSubPages,
    .makeSimplePage = make<CSimpleLauncherPage>,
    .globalTab = kLauncherGlobalTab,
    .buttons = kButtons,
    .firstButton = L"ResEditLauncherFolderBtn",
    .title = L"Hor_editpage_Launchers",
    .subPageBar = nullptr,
    .moduleButton = L"ResEditLauncherBtn",
    .moduleKey = "launcher",
    .captureFile = nullptr,
    .pictures = kPictures,
    .openRefreshesSimplePage = false,
    .switchRefreshesSimplePage = false,
    .viewScale = SimpleViewScale::shrinkWithWidth,
};

}  // namespace

// The sheet lives as long as the program, so the reference may be kept. Its first button is the
// folder one, tab 0, although kButtons lists the module-global button first.
const ModulePageSheet& LauncherModulePageSheet() { return kSheet; }

// A view of the static table in its written order, without a copy; it stays valid for the whole
// run.
std::span<const LauncherElementButton> LauncherElementButtons() { return kElementButtons; }

// Builds a new map on every call and returns it by value, so a caller with many lookups should
// keep the result.
ElementButtonMap LauncherElementButtonMap() {
    ElementButtonMap map;
    // The check boxes go in beside the swatches. For example,
    // "listlauncher_other_selectItemA_element_line_1_btn_1" leads to "search_span_color". All 22
    // names differ, so no row displaces another.
    for (const LauncherElementButton& element : kElementButtons)
        map.emplace(element.button, element.resource);
    return map;
}

// Compares the whole name, case included. A swatch such as
// "listlauncher_fold_selectItemA_element_line_1_btn_1" gives false despite the shared beginning,
// and so does an empty or unknown name; false therefore does not prove that the button is a
// swatch.
bool IsLauncherHeaderCheckBox(const std::string& button) {
    for (std::string_view box : kHeaderCheckBoxes)
        if (button == box)
            return true;
    return false;
}
