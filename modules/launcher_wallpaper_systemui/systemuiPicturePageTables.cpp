// The notification-panel picture selection pages: their layouts, grids and pictures, all in
// {"systemui","image"} and offered on every version.
#include "modules/launcher_wallpaper_systemui/systemuiPicturePageTables.h"

#include <iterator>

namespace {

constexpr PictureNode kImageNode{"systemui", "image", ""};

constexpr PictureEntry kOtherA[] = {
    {"volume_popup.9.png", nullptr, L".9.png"},
    {"volume_arrow_down.png", L"72*72", L"png"},
    {"volume_arrow_up.png", L"72*72", L"png"},
    {"ic_onekey_widget_preview.png", L"192*192", L"png"},
    {"ic_onekey_widget_shortcut.png", L"192*192", L"png"},
};
constexpr PictureEntry kTaskA[] = {
    {"zr_recents_close_all.png", L"160*160", L"png"},
    {"zr_recents_close_all_press.png", L"160*160", L"png"},
    {"zr_recents_dismiss.png", L"96*96", L"png"},
    {"zr_recents_lock.png", L"96*96", L"png"},
    {"zr_recents_unlock.png", L"96*96", L"png"},
};

constexpr PictureList kOtherALists[] = {{kImageNode, kOtherA}};
constexpr PictureList kTaskALists[] = {{kImageNode, kTaskA}};

constexpr const wchar_t* kAnySizeKey = L"kIcon_systemIcon_static_none_fixed_size";
constexpr const wchar_t* kInitMessage = L"Notify_Select_initItem_System_Msg";

using enum PictureReload;

// In the order of SystemuiPicturePageId. No placeholders, no width rule, no file filter and no
// scroll bars of the page's own: the grid keeps its defaults. The other page's cells are 160 x 160
// with the grid's own picture size; the task page's are 80 wide and 160 high with 80 x 80 pictures.
constexpr PictureSelectPageSheet kSheets[] = {
    {
        .layoutFile = L"res_edit_systemui_other_a_pic_page.xml",
        .layoutControl = L"ResEditSystemuiOtherAPic",
        .cellPrefix = L"ResEditSystemuiOtherA",
        .lists = kOtherALists,
        .placeholders = nullptr,
        .placeholdersShown = false,
        .cellHeight = 160,
        .notifyClicks = true,
        .loadNeedsTheme = true,
        .reload = rebuild,
        .cellWidth = 160,
        .pictureSide = 0,
        .narrowLayout = false,
        .pngFilter = false,
        .anySizeKey = kAnySizeKey,
        .initMessage = kInitMessage,
        .scrollBars = false,
        .formatKey = L"kIcon_thirdIcon_fomat",
    },
    {
        .layoutFile = L"res_edit_systemui_task_a_pic_page.xml",
        .layoutControl = L"ResEditSystemuiTaskAPic",
        .cellPrefix = L"ResEditSystemuiTaskAPic",
        .lists = kTaskALists,
        .placeholders = nullptr,
        .placeholdersShown = false,
        .cellHeight = 160,
        .notifyClicks = true,
        .loadNeedsTheme = true,
        .reload = rebuild,
        .cellWidth = 80,
        .narrowLayout = false,
        .pngFilter = false,
        .anySizeKey = kAnySizeKey,
        .initMessage = kInitMessage,
        .scrollBars = false,
    },
};

static_assert(std::size(kSheets) == static_cast<std::size_t>(SystemuiPicturePageId::taskA) + 1);

}  // namespace

const PictureSelectPageSheet& SystemuiPicturePageSheetOf(SystemuiPicturePageId id) {
    return kSheets[static_cast<std::size_t>(id)];
}
