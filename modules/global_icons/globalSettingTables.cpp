// The global-settings sub-page's tables, made by the renamed module-global tables from its words, the
// example pictures of its items, and the global settings module page's sheet.
#include "modules/global_icons/globalSettingTables.h"

#include "modules/global_icons/resEditGobleSettingGoble.h"
#include "modules/global_icons/simpleGoblePage.h"

namespace {

template <class Page>
CControlUI* make(CPaintManagerUI* manager) {
    return new Page(manager);
}

// The global settings live in the contacts module; these apps share its common pictures.
constexpr const char* kSharingModules[] = {"phone", "recorder", "telecom"};
// The list divider's template picture is the phone's.
constexpr PictureDefaultNode kDefaultNodes[] = {{"list_section_divider_vexo.9.png", {"phone", "image", ""}}};
// The module page's button of the detailed page and the editing page's global settings button.
constexpr const wchar_t* kReloadButtons[] = {L"ResEditUnlockGobleBtn", L"ResEditGobleSetBtn"};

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

const RenamedModuleGlobalTables& GlobalSettingTables() {
    // The selection layouts are the contacts ones under the global settings' names; the sub-page's
    // own layout, with the cover, is written by hand. Every colour list takes the top padding on
    // narrow screens; colour page C's rule takes its row 5, and its line 1 follows the sub-page's.
    static const RenamedModuleGlobalTables tables(
        {
            .module = "contacts",
            .names =
                {
                    .lists = L"gloabalsetting",
                    .screen = L"GlobalSetting",
                    .selectionTab = L"ResEditGlobalSettingModule",
                    .layoutFile = L"res_edit_goble_goblesetting_page.xml",
                    .pageFiles = L"res_edit_goble_goblesetting_",
                    .pictureLayout = L"ResEditGoble_SelectItem_A_Picture_AppListLayout",
                    .word = L"",
                    .lowerWord = L"",
                    .cBackground = L"globle_globle_c_blackbg",
                },
            .reloadButtons = kReloadButtons,
            .placeholders = {L"格式：", nullptr, nullptr},
            .firstItemBeforeVersionRule = false,
            .cRule = CPageVersionRule::rowFive,
            .topPaddedPages = L"ABCDEFG",
            .defaultNodes = kDefaultNodes,
            .sharingModules = kSharingModules,
        },
        kRenamedModuleGlobalPages<GlobalSettingTables>);
    return tables;
}

std::span<const ModulePreviewPicture> GlobalSettingPreviewPictures() { return kPreviewPictures; }

const ModulePageSheet& GoblePageSheet() { return kModulePage; }
