// The messaging picture selection pages: their layouts, grids and pictures, all in {"mms","image"}.
#include "modules/mms/mmsPicturePageTables.h"

#include <iterator>

namespace {

// Shared by the three lists below, so changing this path moves the pictures of all three pages at
// once.
constexpr PictureNode kImageNode{"mms", "image", ""};

// The last three are not offered on VEXO5.0 themes.
constexpr PictureEntry kDialogueA[] = {
    {"duoqu_has_botton_bg.9.png"},
    {"duoqu_menu_bg.9.png"},
    {"duoqu_no_button_bg.9.png"},
    {"duoqu_toolbar_bg.9.png"},
    {"v_bg_1.9.png"},
    {"v_bg_2.9.png"},
    {"v_bg_3.9.png"},
    {"v_bg_4.9.png"},
    {.fileName = "btn_gallery_check.png", .sizeText = L"54*54", .formatEnding = L"png", .notOnVexo50 = true},
    {.fileName = "mic_st_widget_normal.png", .sizeText = L"1032*1032", .formatEnding = L"png", .notOnVexo50 = true},
    {.fileName = "mic_st_widget_recording_bar_glow.png",
     .sizeText = L"688*688",
     .formatEnding = L"png",
     .notOnVexo50 = true},
};
// Only file names are given, so the size text, the format ending and the VEXO5.0 mark keep the
// defaults of PictureEntry. The order here is the order in the grid.
constexpr PictureEntry kListA[] = {
    {"mms_messagelist_background.9.png"},
    {"toolbar_bg.9.png"},
    {"line_split_bottom_vexo.9.png"},
};
// The two point pictures give their size text and format ending by position, where kDialogueA
// names the same fields. The sizes are text written here, not measured from the files.
constexpr PictureEntry kSettingA[] = {
    {"list_section_divider_vexo.9.png"},
    {"duoqu_point_off.png", L"16*16", L"png"},
    {"duoqu_point_on.png", L"16*16", L"png"},
};

// Each page has a single list, which pairs the shared node with its entries. The sheet takes an
// array of lists, hence the arrays of one. No count is written down, so a picture added to kListA
// needs no change here.
constexpr PictureList kDialogueALists[] = {{kImageNode, kDialogueA}};
constexpr PictureList kListALists[] = {{kImageNode, kListA}};
constexpr PictureList kSettingALists[] = {{kImageNode, kSettingA}};

// Used for both the width and the height of a cell, which keeps the cells square on all three
// pages.
constexpr int kCellSide = 160;
constexpr const wchar_t* kAnySizeKey = L"kIcon_systemIcon_static_none_fixed_size";
// The same text as the init message in the module page's sheet. The two must stay equal for these
// pages to hear that the module opens, which is one of the moments when they build their grids.
constexpr const wchar_t* kInitMessage = L"Notify_Select_initItem_mms_Msg";

using enum PictureReload;

// In the order of MmsPicturePageId. No placeholders; the grid keeps its own picture size.
constexpr PictureSelectPageSheet kSheets[] = {
    {
        .layoutFile = L"res_edit_mms_dialogue_selectItem_a_picture_page.xml",
        .layoutControl = L"ResEditMmsGlobalModuleSelectAPictureLayout",
        .cellPrefix = L"ResEditMmsDialog",
        .lists = kDialogueALists,
        .placeholders = nullptr,
        .placeholdersShown = false,
        .cellHeight = kCellSide,
        .notifyClicks = true,
        .loadNeedsTheme = true,
        .reload = rebuild,
        .cellWidth = kCellSide,
        .pictureSide = 0,
        .anySizeKey = kAnySizeKey,
        .initMessage = kInitMessage,
    },
    {
        .layoutFile = L"res_edit_mms_list_a_pic_page.xml",
        .layoutControl = L"ResEditSystemuiMmsListAPic",
        .cellPrefix = L"ResEditSystemuiMmsListAPic",
        .lists = kListALists,
        .placeholders = nullptr,
        .placeholdersShown = false,
        .cellHeight = kCellSide,
        .notifyClicks = true,
        .loadNeedsTheme = true,
        .reload = rebuild,
        .cellWidth = kCellSide,
        .pictureSide = 0,
        .narrowLayout = false,
        .pngFilter = false,
        .anySizeKey = kAnySizeKey,
        .initMessage = kInitMessage,
    },
    {
        .layoutFile = L"res_edit_mms_setting_a_pic_page.xml",
        .layoutControl = L"ResEditSystemuiMmsSettingAPic",
        .cellPrefix = L"ResEditSystemuiMmsSettingAPic",
        .lists = kSettingALists,
        .placeholders = nullptr,
        .placeholdersShown = false,
        .cellHeight = kCellSide,
        .notifyClicks = true,
        .loadNeedsTheme = true,
        .reload = rebuild,
        .cellWidth = kCellSide,
        .pictureSide = 0,
        .narrowLayout = false,
        .pngFilter = false,
        .anySizeKey = kAnySizeKey,
        .initMessage = kInitMessage,
    },
};

// settingA is 2, so three sheets are required. This checks the count, not the order: two swapped
// sheets would still compile and give each page the other's grid. It also relies on settingA being
// the last enumerator; an id added after it must be named here instead.
static_assert(std::size(kSheets) == static_cast<std::size_t>(MmsPicturePageId::settingA) + 1);

}  // namespace

// The enumerator's value is the index, so listA, 1, gives the sheet with
// res_edit_mms_list_a_pic_page.xml. There is no range check; id must be one of the named
// enumerators. The table is constexpr, so it is ready even for calls made during program start.
const PictureSelectPageSheet& MmsPicturePageSheetOf(MmsPicturePageId id) {
    return kSheets[static_cast<std::size_t>(id)];
}
