// The contacts screens' swatch table and the nodes of its resources.
#include "modules/contacts/contactsElementButtons.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// A swatch is named by its page's list, "_element_line_", the line, "_btn_" and its place in the
// line. The resource names are the theme's own spellings.
constexpr ContactsElementButton kButtons[] = {
    {"listContacts_Dialing_selectItemA_element_line_1_btn_1", "menu_state_default_dark_icon"},
    {"listContacts_Dialing_selectItemA_element_line_1_btn_2", "menu_state_pressed_dark_icon"},
    {"listContacts_Dialing_selectItemA_element_line_1_btn_3", "menu_state_focused_dark_icon"},
    {"listContacts_Dialing_selectItemA_element_line_1_btn_4", "menu_state_selected_dark_icon"},
    {"listContacts_Dialing_selectItemA_element_line_1_btn_5", "menu_state_disabled_dark_icon"},
    {"listContacts_Dialing_selectItemA_element_line_2_btn_1", "dialpad_quelta_text_color"},
    {"listContacts_Dialing_selectItemA_element_line_3_btn_1", "rcs_text_color_grey"},
    {"listContacts_Dialing_selectItemA_element_line_4_btn_1", "contact_dialpad_digits_text"},
    {"listContacts_Dialing_selectItemA_element_line_4_btn_2", "contact_dialpad_digits_name_text"},
    {"listContacts_Dialing_selectItemA_element_line_5_btn_1", "contacts_item_background_color"},
    {"listContacts_Dialing_selectItemA_element_line_6_btn_1", "background_change"},
    {"listContacts_Dialing_selectItemA_element_line_7_btn_1", "people_app_theme_color"},
    {"listContacts_Dialing_selectItemA_element_line_8_btn_1", "contact_section_title_text_color"},
    {"listContacts_Dialing_selectItemA_element_line_9_btn_1", "rcs_text_color_black"},
    {"listContacts_Dialing_selectItemB_element_line_1_btn_1", "contact_highlight_color"},
    {"listContacts_Dialing_selectItemB_element_line_1_btn_2", "call_log_primary_text_color"},
    {"listContacts_Dialing_selectItemB_element_line_1_btn_3", "call_log_button_group_layout_selected_color"},
    {"listContacts_Dialing_selectItemB_element_line_1_btn_4", "contact_serachlayout_background"},
    {"listContacts_Dialing_selectItemB_element_line_2_btn_1", "call_log_secondary_text_color"},
    {"listContacts_Dialing_selectItemB_element_line_3_btn_1", "favorites_tile_name_text_pressed_color"},
    {"listContacts_Dialing_selectItemB_element_line_4_btn_1", "dialpad_guidle_letter_color"},
    {"listContacts_Dialing_selectItemB_element_line_4_btn_2", "dialpad_guide_content_text_color"},
    {"listContacts_Dialing_selectItemC_element_line_1_btn_1", "contact_highlight_text_color"},
    {"listContactsCallSetting_selectItemA_element_line_1_btn_1", "numbermark_tip_main_info_text_color"},
    {"listContactsCallSetting_selectItemA_element_line_2_btn_1", "numbermark_tip_sub_info_text_color"},
    {"listContactsCallSetting_selectItemA_element_line_3_btn_1", "numbermark_special_item_text_color"},
    {"listContactsCallSetting_selectItemA_element_line_4_btn_1", "numbermark_background_color"},
    {"listContactsCallSetting_selectItemB_element_line_1_btn_1", "speed_dial_name_default_color"},
    {"listContactsCallSetting_selectItemB_element_line_2_btn_1", "speed_dial_number_default_color"},
    {"listContactsCallSetting_selectItemB_element_line_3_btn_1", "speed_dial_name_has_contact_default_color"},
    {"listContactsCallSetting_selectItemC_element_line_1_btn_1", "incall_button_text_color_selected"},
    {"listContactsCallSetting_selectItemC_element_line_2_btn_1", "incall_button_text_color_selected_dis"},
    {"listContactsCallSetting_selectItemD_element_line_1_btn_1", "adn_list_empty_icon_color"},
    {"listContactsCallSetting_selectItemD_element_line_2_btn_1", "adn_list_empty_text_color"},
    {"listContactsCallSetting_selectItemE_element_line_1_btn_1", "actionbar_editorview_text_color"},
    {"listContactsCallSetting_selectItemE_element_line_2_btn_1", "actionbar_editorview_image_color"},
    {"listContactsCallSetting_selectItemE_element_line_3_btn_1", "autorecord_list_item_name_text_color"},
    {"listContactsCallSetting_selectItemE_element_line_4_btn_1", "autorecord_list_item_number_text"},
    {"listContacts_ContactsList_selectItemA_element_line_1_btn_1", "empty_icon_color"},
    {"listContacts_ContactsList_selectItemA_element_line_2_btn_1", "empty_contacts_text_color"},
    {"listContacts_ContactsList_selectItemB_element_line_1_btn_1", "contact_searchfield_hint_text_normal_color"},
    {"listContacts_ContactsList_selectItemB_element_line_1_btn_2", "contact_searchfield_hint_text_pressed_color"},
    {"listContacts_ContactsList_selectItemB_element_line_1_btn_3", "searchLayout_background_color"},
    {"listContacts_ContactsList_selectItemB_element_line_2_btn_1", "alpha_scroller_invalid_text_selected_color"},
    {"listContacts_ContactsList_selectItemB_element_line_2_btn_2", "alpha_scroller_inactive_text_selected"},
    {"listContacts_ContactsList_selectItemB_element_line_2_btn_3", "alpha_pinned_header_textview_color"},
    {"listContacts_ContactsList_selectItemB_element_line_2_btn_4", "alpha_scroller_text_selected_color"},
    {"listContacts_ContactsList_selectItemB_element_line_3_btn_1", "contact_list_item_text_color"},
    {"listContacts_ContactsList_selectItemB_element_line_4_btn_1", "contact_list_item_sub_text_color"},
    {"listContacts_ContactsList_selectItemB_element_line_5_btn_1", "contact_svg_icon_base_grey_color_a"},
    {"listContacts_ContactsList_selectItemB_element_line_6_btn_1", "contact_svg_icon_base_white_color"},
    {"listContacts_ContactsList_selectItemB_element_line_7_btn_1", "contact_svg_photo_base_white_color"},
    {"listContacts_ContactsList_selectItemB_element_line_8_btn_1", "btn_detail_normal_icon_color"},
    {"listContacts_ContactsList_selectItemB_element_line_9_btn_1", "contact_svg_icon_sim_grey_color"},
    {"listContacts_ContactsList_selectItemC_element_line_1_btn_1", "empty_contact_list_text_color"},
    {"listContacts_ContactsList_selectItemD_element_line_1_btn_1", "profile_simple_card_container_primary_text_color"},
    {"listContacts_Detail_selectItemA_element_line_1_btn_1", "contact_detail_data_text_color"},
    {"listContacts_Detail_selectItemA_element_line_2_btn_1", "contact_detail_item_type_color"},
    {"listContacts_Detail_selectItemB_element_line_1_btn_1", "contact_detail_qrcode_text_color"},
    {"listContacts_Detail_selectItemC_element_line_1_btn_1", "contact_dialog_dontremindme_text_color"},
    {"listContacts_Detail_selectItemC_element_line_2_btn_1", "people_background"},
    {"listContactsAddContacts_selectItemA_element_line_1_btn_1", "contact_eidtor_account_name_color"},
    {"listContactsAddContacts_selectItemA_element_line_2_btn_1", "normal_state_icon_color"},
    {"listContactsAddContacts_selectItemA_element_line_3_btn_1", "text_color_spinner_item"},
    {"listContactsAddContacts_selectItemA_element_line_4_btn_1", "shortcut_item_type_textcolor"},
    {"listContactsAddContacts_selectItemB_element_line_1_btn_1", "contact_svg_icon_base_blue_color"},
    {"listContactsAddContacts_selectItemB_element_line_2_btn_1", "contact_eidtor_item_content_color"},
    {"listContactsAddContacts_selectItemB_element_line_3_btn_1", "contact_eidtor_item_name_color"},
    {"listContactsAddContacts_selectItemB_element_line_4_btn_1", "contact_eidtor_account_hint_color"},
    {"listContactsAddContacts_selectItemB_element_line_5_btn_1", "contact_eidtor_source_account_type_color"},
    {"listContactsAddContacts_selectItemB_element_line_6_btn_1", "contact_eidtor_source_account_name_color"},
};

// The 71 rows split by screen into 23 for dialling, 15 for call settings, 18 for the contact list,
// 5 for details and 10 for adding contacts. A row added or dropped stops the build here until this
// number is changed, and the header's count should change with it. Only the number of rows is
// checked, so a misspelt or repeated swatch name still compiles.
static_assert(std::size(kButtons) == 71);

// These four names are the resources of the call-settings C and D pages in kButtons, two from
// each. The spelling must be the same in both tables, because the lookup compares text: a name
// changed only in kButtons would no longer be found here and its colour would be taken to lie in
// the contacts node.
constexpr std::string_view kPhoneResources[] = {
    "incall_button_text_color_selected", "incall_button_text_color_selected_dis",
    "adn_list_empty_icon_color",         "adn_list_empty_text_color",
};
constexpr std::string_view kRecorderResources[] = {
    "actionbar_editorview_text_color",      "actionbar_editorview_image_color",
    "autorecord_list_item_name_text_color", "autorecord_list_item_number_text",
};

// Shared membership test for the two owner lists. The span lets arrays of different lengths go
// through one function, and an empty list would simply give false.
bool listed(std::span<const std::string_view> names, const std::string& name) {
    // The whole name is compared, with case, and never just its start. That matters for
    // "incall_button_text_color_selected", which is also the beginning of
    // "incall_button_text_color_selected_dis": each is found only because it has its own entry. A
    // plain scan is enough for four names.
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// The span looks straight into the constant table, so nothing is copied and it stays valid for the
// whole run. The rows keep the table's order, page by page and line by line, and their texts are
// literals that the caller must not free.
std::span<const ContactsElementButton> ContactsElementButtons() { return kButtons; }

// First half of the way from a swatch to its colour: the map gives the resource for a swatch name,
// and ContactsResourcePath then gives the node for that resource. For example
// "listContactsCallSetting_selectItemC_element_line_1_btn_1" gives
// "incall_button_text_color_selected", which lies in {"phone", "text"}.
ElementButtonMap ContactsElementButtonMap() {
    ElementButtonMap map;
    // Every swatch name occurs once in kButtons, so no row competes with another for its key. Keep
    // it so when adding rows, since a click reports only the swatch name and could not tell two
    // rows apart.
    for (const ContactsElementButton& button : kButtons)
        map.emplace(button.button, button.resource);
    // The map is filled anew on each call and handed over by value, so the caller owns it and can
    // change it without touching the table. A caller with many lookups does better to keep the
    // result than to call again for each click.
    return map;
}

// Second half of the lookup, from a resource name to the colour file's node. It takes the resource
// and not the swatch name: a swatch name is in neither list and would end in the contacts node,
// even for a colour that the phone or the recorder keeps.
NodePath ContactsResourcePath(const std::string& resource) {
    // The screen does not decide the node. The call-settings pages mix owners: their A and B pages
    // edit contacts resources such as "numbermark_background_color", while
    // "adn_list_empty_icon_color" of the D page leaves here with the phone node.
    if (listed(kPhoneResources, resource))
        return {"phone", "text"};
    // Reached only by names that the phone list does not hold, for example
    // "autorecord_list_item_number_text", which matches the fourth recorder entry.
    if (listed(kRecorderResources, resource))
        return {"recorder", "text"};
    // The fallback makes no check that the name is known, so an empty or misspelt resource also
    // gets the contacts node and no error. A new resource kept by another app therefore needs an
    // entry in one of the lists above, or a list of its own.
    return {"contacts", "text"};
}
