// The module-global pages' colour resources and pictures.
#include "editkit/modulePage/moduleGlobalTables.h"

namespace {

// In the shared order of the module-global pages: page, line, button, resource.
constexpr ModuleGlobalElement kElements[] = {
    {'A', 1, 1, "sub_tab_title_selected_pressed_vexo"},
    {'A', 1, 2, "sub_tab_entity_vexo"},
    {'A', 1, 3, "sub_tab_border_vexo"},
    {'A', 1, 4, "sub_tab_title_normal_vexo"},
    {'A', 1, 5, "sub_tab_title_selected_vexo"},
    {'A', 1, 6, "sub_tab_title_normal_pressed_vexo"},
    {'B', 1, 1, "vexo_list_separator_default"},
    {'B', 2, 1, "vexo_text_dark"},
    {'B', 2, 2, "vexo_text_disabled"},
    {'B', 3, 1, "vexo_secondary_text_dark_disabled"},
    {'B', 3, 2, "vexo_secondary_text_dark"},
    {'B', 4, 1, "list_text_color_vexo"},
    {'C', 1, 1, "primary_vexo_light"},
    {'C', 1, 2, "actionbar_icon"},
    {'C', 1, 3, "actionbar_icon_pressed"},
    {'C', 2, 1, "navigationbar_vexo_light"},
    {'C', 3, 1, "tab_title_normal_vexo"},
    {'C', 3, 2, "tab_title_normal_pressed_vexo"},
    {'C', 3, 3, "tab_title_normal_vexo_dark"},
    {'C', 3, 4, "tab_title_normal_pressed_vexo_dark"},
    {'C', 4, 1, "tab_title_selected_vexo"},
    {'C', 4, 2, "tab_title_selected_pressed_vexo"},
    {'C', 4, 3, "tab_title_selected_vexo_dark"},
    {'C', 4, 4, "tab_title_selected_pressed_vexo_dark"},
    {'C', 5, 1, "tab_bg_normal_vexo"},
    {'C', 5, 2, "tab_bg_normal_vexo_dark"},
    {'C', 6, 1, "divider_horizontal_color_vexo"},
    {'C', 7, 1, "vexo_button_text_color"},
    {'C', 7, 2, "vexo_button_text_disabled"},
    {'C', 8, 1, "accent_vexo"},
    {'C', 8, 2, "accent_vexo_dark"},
    {'C', 8, 3, "accent_vexo_pressed"},
    {'C', 9, 1, "menuitem_default_checkedcolor"},
    {'C', 9, 2, "menuitem_default_checkedcolor_pressed"},
    {'C', 9, 3, "menuitem_default_checkedcolor_disabled"},
    {'C', 9, 4, "menuitem_default_dark_checkedcolor"},
    {'C', 9, 5, "menuitem_default_dark_checkedcolor_disabled"},
    {'C', 9, 6, "menuitem_default_dark_checkedcolor_pressed"},
    {'C', 10, 1, "menuitem_default_uncheckedcolor"},
    {'C', 10, 2, "menuitem_default_uncheckedcolor_pressed"},
    {'C', 10, 3, "menuitem_default_uncheckedcolor_disabled"},
    {'C', 10, 4, "menuitem_default_dark_uncheckedcolor"},
    {'C', 10, 5, "menuitem_default_dark_uncheckedcolor_disabled"},
    {'C', 10, 6, "menuitem_default_dark_uncheckedcolor_pressed"},
    {'D', 1, 1, "vexo_spinner_item_default"},
    {'D', 1, 2, "vexo_spinner_item_pressed"},
    {'D', 1, 3, "vexo_spinner_item_disabled"},
    {'D', 2, 1, "vexo_hint_foreground"},
    {'D', 3, 1, "accent_vexo_text_hightlight"},
    {'E', 1, 1, "accent_on_disable_vexo"},
    {'E', 1, 2, "accent_off_disable_vexo"},
    {'E', 1, 3, "accent_off_vexo"},
    {'E', 2, 1, "vexo_dialog_title_text_Color"},
    {'E', 2, 2, "vexo_listitem_text_color"},
    {'E', 2, 3, "vexo_message_text_color"},
    {'F', 1, 1, "searchview_cursor_color_vexo"},
    {'F', 1, 2, "vexo_searchview_text_hint_color"},
    {'F', 1, 3, "vexo_searchview_text_color"},
    {'F', 1, 4, "vexo_highlighted_text"},
    {'F', 1, 5, "icon_inner_searchview_vexo"},
    {'G', 1, 1, "accent_on_dark_vexo"},
    {'G', 2, 1, "vexo_svg_icon_light_default"},
    {'G', 2, 2, "vexo_svg_icon_light_disabled"},
    {'G', 3, 1, "vexo_progressbar_loading_fill_color"},
    {'G', 4, 1, "switch_bg_off_vexo"},
    {'G', 4, 2, "switch_bg_off_disable_vexo"},
    {'G', 4, 3, "switch_thumb_vexo"},
    {'G', 4, 4, "switch_thumb_disable_vexo"},
    {'G', 5, 1, "vexo_numberpicker_small_textcolor"},
};

// Each entry gives only the first member of PictureEntry, the file name with its full ".9.png"
// ending. The array takes its length from the list, so a new line here reaches every page that
// uses ModuleGlobalPictures, and its place in the list is its place in the grid.
constexpr PictureEntry kPictures[] = {
    {"background_vexo.9.png"},
    {"bg_scrollbar.9.png"},
    {"bg_scrollbar_horizontal.9.png"},
    {"btn_default_disabled_vexo.9.png"},
    {"btn_default_normal_vexo.9.png"},
    {"btn_default_pressed_vexo.9.png"},
    {"expander_close_vexo.9.png"},
    {"expander_open_vexo.9.png"},
    {"line_split_bottom_vexo.9.png"},
    {"list_section_divider_vexo.9.png"},
    {"popup_full_bright_vexo.9.png"},
    {"popup_full_bright_opaque_vexo.9.png"},
    {"spinner_menu.9.png"},
    {"textfield_default_bubble_vexo.9.png"},
    {"textfield_search_default_vexo.9.png"},
    {"toast_frame_vexo.9.png"},
    {"toolbar_bg.9.png"},
};

}  // namespace

// The view points at a constant array that lives as long as the program, so callers may keep it
// without copying. It carries page, line and button as separate parts; the control names come from
// ModuleGlobalButtonName, which needs the module's prefix too.
std::span<const ModuleGlobalElement> ModuleGlobalElements() {
    return kElements;
}

// With the prefix "x_", the element {'C', 10, 4} gives "x_C_element_line_10_btn_4"; numbers are
// not padded. The page letter is made a string first, because adding a bare char to a `const
// char*` would move the pointer instead of joining text. The pages find their swatches by this
// name, so a change of the pattern must be made in the layouts too. `prefix` must not be null.
std::string ModuleGlobalButtonName(const char* prefix, const ModuleGlobalElement& element) {
    return prefix + std::string(1, element.page) + "_element_line_" + std::to_string(element.line) + "_btn_" +
           std::to_string(element.button);
}

// Each name is a string of its own, while `resource` is the table's pointer to a literal and so
// stays valid after the vector is gone. Entries keep the order of `kElements`, which makes this
// the function for callers that depend on the order.
std::vector<ModuleGlobalButton> ModuleGlobalButtons(const char* prefix) {
    std::vector<ModuleGlobalButton> buttons;
    for (const ModuleGlobalElement& element : kElements)
        buttons.push_back({ModuleGlobalButtonName(prefix, element), element.resource});
    return buttons;
}

ElementButtonMap ModuleGlobalElementMap(const char* prefix) {
    ElementButtonMap map;
    for (const ModuleGlobalElement& element : kElements)
        map.emplace(ModuleGlobalButtonName(prefix, element), element.resource);
    return map;
}

// A view of constant data, as with ModuleGlobalElements: nothing is copied and it never expires.
std::span<const PictureEntry> ModuleGlobalPictures() {
    return kPictures;
}
