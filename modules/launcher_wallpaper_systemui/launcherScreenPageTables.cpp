// The launcher screen pages' layouts, items, selection pages and buttons, and version rules.
#include <iterator>

#include "modules/launcher_wallpaper_systemui/launcherScreenPages.h"
#include "modules/launcher_wallpaper_systemui/launcherSelectPages.h"
#include "modules/launcher_wallpaper_systemui/resEditLauncherOtherSelectBColor.h"

namespace {

template <class Page>
CControlUI* make(CPaintManagerUI* manager) {
    return new Page(manager);
}

template <class Page>
void loadInto(CControlUI* picturePage, const StringMap& pictures) {
    static_cast<Page*>(picturePage)->LoadPictures(pictures);
}

using enum ScreenReloadOrder;
using enum LineChange;

// Folder: item A the open folder (colours and pictures), item B the add-to-folder view.
constexpr int kFolderItems[] = {0, 2};
constexpr const wchar_t* kFolderLabels[] = {
    L"ResLauncherFoldPreviewSelectItemA_name",
    L"ResLauncherFoldPreviewSelectItemB_name",
};
constexpr SelectionPageMaker kFolderPages[] = {
    make<CResEditLauncherFoldSelectAColor>,
    make<CResEditLauncherFoldSelectAPicturer>,
    make<CResEditLauncherFoldSelectBColor>,
};
constexpr ScreenSelectButton kFolderButtons[] = {
    {L"ResLauncherFoldSelectedItemAColorBtn", 0},
    {L"ResLauncherFoldSelectedItemAPictureBtn", 1},
    {L"ResLauncherFoldSelectedItemBColorBtn", 2},
};
// Item B with its caption: VEXO9.1 themes have no add-to-folder view of their own.
constexpr const wchar_t* kFolderItemB[] = {L"ResLauncherFoldPreviewSelectItemBV"};
constexpr VersionLineRule kFolderRule{{}, kFolderItemB, {show, show, hide, keep}};

// Other: item A the home screen (the list named "selectItemB" and the pictures), item B search
// (the list named "selectItemA"), item C the wallpaper settings.
constexpr int kOtherItems[] = {0, 2, 3};
constexpr const wchar_t* kOtherLabels[] = {
    L"ResLauncherOtherPreviewSelectItemB_name",
    L"ResLauncherOtherPreviewSelectItemA_name",
    L"ResLauncherOtherPreviewSelectItemC_name",
};
constexpr SelectionPageMaker kOtherPages[] = {
    make<CResEditLauncherOtherSelectBColor>,
    make<CResEditLauncherOtherSelectAPicture>,
    make<CResEditLauncherOtherSelectAColor>,
    make<CResEditLauncherOtherSelectCColor>,
};
constexpr ScreenSelectButton kOtherButtons[] = {
    {L"ResLauncherOtherSelectedItemAColorBtn", 0},
    {L"ResLauncherOtherSelectedItemAPictureBtn", 1},
    {L"ResLauncherOtherSelectedItemBColorBtn", 2},
    {L"ResLauncherOtherSelectedItemCColorBtn", 3},
};
// Search and wallpaper settings are VEXO8.0 screens.
constexpr const wchar_t* kOtherLaterItems[] = {
    L"ResLauncherOtherPreviewSelectItemB",
    L"ResLauncherOtherPreviewSelectItemC",
    L"ResLauncherOtherPreviewSelectItemB_name",
    L"ResLauncherOtherPreviewSelectItemC_name",
};
constexpr VersionLineRule kOtherRule{{}, kOtherLaterItems, {hide, show, hide, keep}};

// Simple launcher: item A the app list, item B the folder.
constexpr int kSimpleItems[] = {0, 1};
constexpr const wchar_t* kSimpleLabels[] = {
    L"ResLauncherSimpleLauncherPreviewSelectItemA_name",
    L"ResLauncherSimpleLauncherPreviewSelectItemB_name",
};
constexpr SelectionPageMaker kSimplePages[] = {
    make<CResEditLauncherSimpleSelectAColor>,
    make<CResEditLauncherSimpleSelectBColor>,
};
constexpr ScreenSelectButton kSimpleButtons[] = {
    {L"ResLauncherSimpleLauncherSelectedItemAColorBtn", 0},
    {L"ResLauncherSimpleLauncherSelectedItemBColorBtn", 1},
};

// In the order of LauncherScreenId. The module page names the example pictures.
const ScreenPageSheet kSheets[] = {
    {L"res_edit_launcher_fold_page.xml", L"ResLauncherFoldSelectItem_Tab", L"ResEditLauncherFoldModule",
     L"ResEditLauncherFoldPreviewPic", L"ResLauncherFoldPreviewSelectItem", kFolderItems, kFolderLabels, kFolderPages,
     kFolderButtons, {}, tooltipsSelect, loadInto<CResEditLauncherFoldSelectAPicturer>, false,
     nullptr, false, &kFolderRule},
    {L"res_edit_launcher_other_page.xml", L"ResLauncherOtherSelectItem_Tab", L"ResEditLauncherOtherModule",
     L"ResEditLauncherOtherPreviewPic", L"ResLauncherOtherPreviewSelectItem", kOtherItems, kOtherLabels, kOtherPages,
     kOtherButtons, {}, selectTooltips, loadInto<CResEditLauncherOtherSelectAPicture>, true,
     nullptr, false, &kOtherRule},
    {L"res_edit_launcher_simplelauncher_page.xml", L"ResLauncherSimpleLauncherSelectItem_Tab",
     L"ResEditLauncherSimpleLauncherModule", L"ResEditLauncherSimpleLauncherPreviewPic",
     L"ResLauncherSimpleLauncherPreviewSelectItem", kSimpleItems, kSimpleLabels, kSimplePages, kSimpleButtons, {},
     tooltipsSelect, nullptr},
};
static_assert(std::size(kSheets) == static_cast<std::size_t>(LauncherScreenId::simpleLauncher) + 1);

}  // namespace

const ScreenPageSheet& LauncherScreenPageSheetOf(LauncherScreenId id) { return kSheets[static_cast<std::size_t>(id)]; }
