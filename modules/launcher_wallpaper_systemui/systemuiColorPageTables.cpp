// The notification-panel colour selection pages' layouts, buttons and resources, all in
// {"systemui","text"}.
#include "modules/launcher_wallpaper_systemui/systemuiColorPageTables.h"

#include <iterator>

namespace {

// Holds one constant sheet per colour page and hands it out by page id. A sheet joins a layout
// file and its list control to a button prefix and a resource table, and the position in that
// table is the only tie between a button and the colour it edits. The sheets share this node path,
// so changing it moves all five pages to another place in the theme. The two notice sheets switch
// off the re-reading of colours on a reload; the other three leave that member at its default.
constexpr const char* kColourNode[] = {"systemui", "text"};
constexpr const wchar_t* kInitMessage = L"Notify_Select_initItem_System_Msg";

// Button k edits resource k (counted from 1).
constexpr const char* kNoticeA[] = {
    "notification_header_clock_text_color",
    "notification_header_clock_text_color_pressed",
    "notification_header_icon_color",
    // Buttons 2 and 4 show and edit one resource.
    "notification_header_clock_text_color_pressed",
    "systemui_expand_traffic_text_color",
    "systemui_expand_traffic_warning_text_color",
    "ripple_drawable_light_color",
    "ripple_drawable_dark_color",
    "qs_tile_tint_on",
    "qs_tile_tint_off",
    "qs_tile_tint_disable",
    "status_bar_brightness_image_color",
};
// Position decides the button: 1 is the toolbar text, 2 the divider text. Swapping the names would
// swap what the two buttons edit without any compile error.
constexpr const char* kNoticeB[] = {"qs_customize_toolbar_text_color", "qs_customize_divider_text_color"};
constexpr const char* kOtherA[] = {"volume_image_color", "volume_slider_inactive"};
// A single entry still stands in an array, so that this page has the same form of sheet as the
// longer ones.
constexpr const char* kOtherC[] = {"qs_tile_tint_opening"};
constexpr const char* kTaskA[] = {
    "recents_task_meminfo_text_color",
    "recents_task_bar_light_text_color",
    "recents_task_bar_dark_text_color",
};

// Every list takes the width rule alone. The notice pages leave their swatches to the module's
// opening: a data reload only renews their tooltips.
constexpr ColorSelectPageSheet kSheets[] = {
    {
        .layoutFile = L"res_edit_systemui_notice_a_color_page.xml",
        .listName = L"ResEditSystemuiNoticeAColorList",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
        .buttonPrefix = "ResEditSystemuiNoticeAColorBtn",
        .resources = kNoticeA,
        .nodePath = kColourNode,
        .initMessage = kInitMessage,
        .reloadRereadsColors = false,
    },
    {
        .layoutFile = L"res_edit_systemui_notice_b_color_page.xml",
        .listName = L"ResEditSystemuiNoticeBColorList",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
        .buttonPrefix = "ResEditSystemuiNoticeBColorBtn",
        .resources = kNoticeB,
        .nodePath = kColourNode,
        .initMessage = kInitMessage,
        .reloadRereadsColors = false,
    },
    {
        .layoutFile = L"res_edit_systemui_other_a_color_page.xml",
        .listName = L"ResEditSystemuiOtherColorAList",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
        .buttonPrefix = "ResEditSystemuiOtherColorABtn",
        .resources = kOtherA,
        .nodePath = kColourNode,
        .initMessage = kInitMessage,
    },
    {
        .layoutFile = L"res_edit_systemui_other_c_color_page.xml",
        .listName = L"ResEditSystemuiOtherCColorList",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
        .buttonPrefix = "ResEditSystemuiOtherCColorBtn",
        .resources = kOtherC,
        .nodePath = kColourNode,
        .initMessage = kInitMessage,
    },
    {
        .layoutFile = L"res_edit_systemui_task_a_color_page.xml",
        .listName = L"ResEditSystemuiTaskAColorList",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
        .buttonPrefix = "ResEditSystemuiTaskAColorBtn",
        .resources = kTaskA,
        .nodePath = kColourNode,
        .initMessage = kInitMessage,
    },
};

// Ties the sheet count to the last enumerator: taskA is 4, so five sheets are needed. It checks
// the number, not the order, and an enumerator added after taskA must take its place here.
static_assert(std::size(kSheets) == static_cast<std::size_t>(SystemuiColorPageId::taskA) + 1);
// Adjacent string literals join silently, so a lost comma would merge two names and shift every
// later button by one; the fixed lengths turn that into a compile error.
static_assert(std::size(kNoticeA) == 12 && std::size(kNoticeB) == 2 && std::size(kOtherA) == 2 &&
              std::size(kOtherC) == 1 && std::size(kTaskA) == 3);

}  // namespace

// The id is used as the index without a range check, so it must be a declared enumerator: otherC
// is 3 and picks the fourth sheet. The sheet is a constant with static lifetime, so a page may
// hold on to the reference.
const ColorSelectPageSheet& SystemuiColorPageSheetOf(SystemuiColorPageId id) {
    return kSheets[static_cast<std::size_t>(id)];
}
