// The launcher selection pages' layouts, lists, version rules and picture lists.
#include <iterator>

#include "modules/launcher_wallpaper_systemui/launcherSelectPages.h"

namespace {

using enum LineChange;
using enum PictureReload;

// Folder A: the text shadow (colour and switch) is no VEXO8.0 resource; the privacy-policy link
// and the multi-select box (the list's second and third entries) are VEXO8.0 ones only.
constexpr int kFolderALaterRows[] = {1, 2};
constexpr const wchar_t* kFolderALaterTitles[] = {
    L"listlauncher_fold_selectItemA_color_Header_title_4",
    L"listlauncher_fold_selectItemA_color_Header_title_5",
};
constexpr const wchar_t* kFolderShadows[] = {
    L"LauncherFolderABtn2AndText",
    L"listlauncher_fold_selectItemA_element_header_check_btn",
    L"LauncherFolderBBtn2AndText",
};
constexpr VersionLineRule kFolderARule{kFolderALaterRows, kFolderALaterTitles, {hide, show, hide, keep}, kFolderShadows};

// Folder B: its shadow colour and switch show on VEXO5.0 themes, not on VEXO8.0 ones.
constexpr const wchar_t* kFolderBShadow[] = {
    L"listlauncher_fold_selectItemB_element_line_1_btn_2",
    L"listlauncher_fold_selectItemB_element_header_check_btn",
};
constexpr VersionLineRule kFolderBRule{{}, kFolderBShadow, {show, hide, keep, keep}};

// In the order of LauncherColorPageId; every list fitted to the screen without a margin.
constexpr ColorSelectPageSheet kColorSheets[] = {
    {
        .layoutFile = L"res_edit_launcher_fold_select_a_color_page.xml",
        .listName = L"listlauncher_fold_selectItemA_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = &kFolderARule,
    },
    {
        .layoutFile = L"res_edit_launcher_fold_select_b_color_page.xml",
        .listName = L"listlauncher_fold_selectItemB_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = &kFolderBRule,
    },
    {
        .layoutFile = L"res_edit_launcher_other_select_a_color_page.xml",
        .listName = L"listlauncher_other_selectItemA_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_launcher_other_select_b_color_page.xml",
        .listName = L"listlauncher_other_selectItemB_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_launcher_other_select_c_color_page.xml",
        .listName = L"listlauncher_other_selectItemC_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_launcher_simple_select_a_color_page.xml",
        .listName = L"listlauncher_simple_selectItemA_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
    {
        .layoutFile = L"res_edit_launcher_simple_select_b_color_page.xml",
        .listName = L"listlauncher_simple_selectItemB_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
    },
};
static_assert(std::size(kColorSheets) == static_cast<std::size_t>(LauncherColorPageId::simpleB) + 1);

constexpr PictureNode kLauncherImage{"launcher", "image", ""};
constexpr const wchar_t* kPng = L"png";
constexpr const wchar_t* kIconSize = L"192*192";
constexpr const wchar_t* kSmallIconSize = L"96*96";

// The folder's shadow has no size line of its own: the any-size text stands alone.
constexpr PictureEntry kFolderPictures[] = {
    {.fileName = "folder_open_shadow.9.png", .bareSizeText = true},
    {"folder_add_icon.png", L"168*168", kPng},
    {"btn_check_on.png", L"57*57", kPng},
};

// The edit-mode share frame of VEXO9.1 themes is another picture under the same name.
constexpr PictureEntry kOtherPictures[] = {
    {"zr_recents_lock.png", kSmallIconSize, kPng},
    {"ic_sysbar_docked_quelta.png", L"36*36", kPng},
    {"launcher_edit_transition_box_current.png", kIconSize, kPng},
    {"launcher_edit_transition_defult_current.png", kIconSize, kPng},
    {"launcher_edit_transition_filpover_current.png", kIconSize, kPng},
    {"launcher_edit_transition_page_current.png", kIconSize, kPng},
    {"launcher_edit_transition_prespective_current.png", kIconSize, kPng},
    {"launcher_edit_transition_rotate_current.png", kIconSize, kPng},
    {"launcher_edit_transition_squeeze_current.png", kIconSize, kPng},
    {"launcher_edit_transition_windmill_current.png", kIconSize, kPng},
    {.fileName = "ic_edit_share.9.png", .notOnVexo91 = true},
    {"ic_mark.9.png"},
    {"widget_resize_frame_holo.9.png"},
    {"widget_resize_handle_horizontal.png", nullptr, kPng},
    {"widget_resize_handle_vertical.png", nullptr, kPng},
    {"ic_allapps.png", kIconSize, kPng},
    {"ic_allapps_pressed.png", kIconSize, kPng},
    {"ic_arrow.png", kSmallIconSize, kPng},
};

constexpr PictureList kFolderLists[] = {{kLauncherImage, kFolderPictures}};
constexpr PictureList kOtherLists[] = {{kLauncherImage, kOtherPictures}};

// The other page shows placeholder cells until the module page first loads it; their texts are
// the page's own, not language texts.
constexpr PicturePlaceholderStyle kOtherPlaceholders{L"格式：", kPng, L""};

constexpr int kCellHeight = 160;

// In the order of LauncherPicturePageId. The module page loads the pictures; a reload refreshes
// the tooltips.
const PictureSelectPageSheet kPictureSheets[] = {
    {
        .layoutFile = L"res_edit_launcher_fold_select_a_picture_page.xml",
        .layoutControl = L"ResEditLauncherFoldSelectAPictureLayout",
        .cellPrefix = L"ResEditLauncherFoldSelectAPicList",
        .lists = kFolderLists,
        .placeholders = nullptr,
        .placeholdersShown = false,
        .cellHeight = kCellHeight,
        .notifyClicks = true,
        .loadNeedsTheme = false,
        .reload = tooltips,
    },
    {
        .layoutFile = L"res_edit_launcher_other_select_a_picture_page.xml",
        .layoutControl = L"ResEditLauncherOtherSelectAPictureLayout",
        .cellPrefix = L"ResEditLauncherOtherPictureList",
        .lists = kOtherLists,
        .placeholders = &kOtherPlaceholders,
        .placeholdersShown = true,
        .cellHeight = kCellHeight,
        .notifyClicks = true,
        .loadNeedsTheme = false,
        .reload = tooltips,
    },
};
static_assert(std::size(kPictureSheets) == static_cast<std::size_t>(LauncherPicturePageId::other) + 1);

}  // namespace

const ColorSelectPageSheet& LauncherColorPageSheetOf(LauncherColorPageId id) {
    return kColorSheets[static_cast<std::size_t>(id)];
}

const PictureSelectPageSheet& LauncherPicturePageSheetOf(LauncherPicturePageId id) {
    return kPictureSheets[static_cast<std::size_t>(id)];
}
