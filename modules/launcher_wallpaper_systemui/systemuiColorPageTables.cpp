// The notification-panel colour selection pages' layouts, buttons and resources, all in
// {"systemui","text"}.
#include "modules/launcher_wallpaper_systemui/systemuiColorPageTables.h"

#include <iterator>

namespace {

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
constexpr const char* kNoticeB[] = {"qs_customize_toolbar_text_color", "qs_customize_divider_text_color"};
constexpr const char* kOtherA[] = {"volume_image_color", "volume_slider_inactive"};
constexpr const char* kOtherC[] = {"qs_tile_tint_opening"};
constexpr const char* kTaskA[] = {
    "recents_task_meminfo_text_color",
    "recents_task_bar_light_text_color",
    "recents_task_bar_dark_text_color",
};

// Every list takes the width rule alone. The notice pages leave their swatches to the module's
// opening: a data reload only renews their tooltips.
constexpr ColorSelectPageSheet kSheets[] = {
    {L"res_edit_systemui_notice_a_color_page.xml", L"ResEditSystemuiNoticeAColorList", 0, false, false, nullptr,
     "ResEditSystemuiNoticeAColorBtn", kNoticeA, kColourNode, kInitMessage, 0, nullptr, false, true, false},
    {L"res_edit_systemui_notice_b_color_page.xml", L"ResEditSystemuiNoticeBColorList", 0, false, false, nullptr,
     "ResEditSystemuiNoticeBColorBtn", kNoticeB, kColourNode, kInitMessage, 0, nullptr, false, true, false},
    {L"res_edit_systemui_other_a_color_page.xml", L"ResEditSystemuiOtherColorAList", 0, false, false, nullptr,
     "ResEditSystemuiOtherColorABtn", kOtherA, kColourNode, kInitMessage},
    {L"res_edit_systemui_other_c_color_page.xml", L"ResEditSystemuiOtherCColorList", 0, false, false, nullptr,
     "ResEditSystemuiOtherCColorBtn", kOtherC, kColourNode, kInitMessage},
    {L"res_edit_systemui_task_a_color_page.xml", L"ResEditSystemuiTaskAColorList", 0, false, false, nullptr,
     "ResEditSystemuiTaskAColorBtn", kTaskA, kColourNode, kInitMessage},
};

static_assert(std::size(kSheets) == static_cast<std::size_t>(SystemuiColorPageId::taskA) + 1);
static_assert(std::size(kNoticeA) == 12 && std::size(kNoticeB) == 2 && std::size(kOtherA) == 2 &&
              std::size(kOtherC) == 1 && std::size(kTaskA) == 3);

}  // namespace

const ColorSelectPageSheet& SystemuiColorPageSheetOf(SystemuiColorPageId id) {
    return kSheets[static_cast<std::size_t>(id)];
}
