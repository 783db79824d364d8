// The simple mode's keys and the colour resources they drive, exactly as the simple pages and the
// modules' colour files spell them.
#include "model/nodes/simpleModeTables.h"

namespace {

// Module "launcher".
constexpr const char* kLauncherLauncherHighlightColor[] = {
    "ic_home_checkbox_color", "ic_home_bg_pressed_color", "checked", "alphaindexer_pop_text_color",
    "ic_home_checkbox_off_rim_color",
};
// A leaf with one name shows that resource's own value, since commonValue has nothing to outvote
// it. If the colour file has no such child, the leaf is still built but stays empty, and
// commonValue then returns an empty text.
constexpr const char* kLauncherFolderAppText[] = {
    "folder_app_text_color",
};
constexpr const char* kLauncherFolderTextShadow[] = {
    "folder_app_text_shadowColor",
};
constexpr const char* kLauncherFolderShadowSwitch[] = {
    "folder_app_text_shadow",
};
constexpr const char* kLauncherSimpleModeBackgroundColor[] = {
    "folder_background_simple",
};
// Rows that share a group text end up under one group node, because buildSimpleModeModule looks
// the group up before it creates one. The launcher and folder groups here become two nodes with
// one and three leaves. A group spelled differently in a later row would open a group of its own.
constexpr SimpleModeLeafKeys kLauncherLeaves[] = {
    {"launcher", "highlight color", kLauncherLauncherHighlightColor},
    {"folder", "app text", kLauncherFolderAppText},
    {"folder", "text shadow", kLauncherFolderTextShadow},
    {"folder", "shadow switch", kLauncherFolderShadowSwitch},
    {"simple mode", "background color", kLauncherSimpleModeBackgroundColor},
};

// Module "commonSetting".
constexpr const char* kCommonSettingDialBackgroundColor[] = {
    "zrtoolbar_background", "primary_vexo_light", "navigationbar_vexo_light", "vexo_color_gray_1", "vexo_appbar_bg",
    "vexo_appbar_bg_blur", "vexo_toolbar_bg", "vexo_toolbar_bg_blur", "vexo_navigationbar_bg",
    "vexo_navigationbar_bg_blur", "vexo_subtab_bg", "vexo_subtab_bg_blur", "vexo_black_color_alpha_5",
    "vexo_color_tips_bg", "vexo_color_bg",
};
// Not every module treats these names as highlights. vexo_color_gray_8 belongs here, yet
// kAddition4 puts the contacts copy under the contacts icon text key, so excludeModuleClaims takes
// that copy out of this leaf. The copies of the other modules stay.
constexpr const char* kCommonSettingDialHighlightColor[] = {
    "vexo_accent", "vexo_functional_blue", "vexo_functional_red", "searchview_cursor_color_vexo",
    "vexo_color_gray_8", "vexo_switch_bg_on", "vexo_progress", "vexo_control_hightlight", "vexo_subtab_text_on",
    "vexo_subtab_line_on", "vexo_bottombar_icon_on", "vexo_bottombar_text_on", "vexo_checkbox_boxedge",
    "vexo_switch_outline_off",
};
// Resolved in the common settings of contacts first, then spread by name to the modules in
// kSpreadModules. This leaf also receives the launcher's own resources from kAddition19; those lie
// outside a common settings node, so their names are not spread.
constexpr const char* kCommonSettingDialingSettingsFirstLevelIconText[] = {
    "vexo_primary", "vexo_color_gray_10", "vexo_black", "vexo_button_text_color", "vexo_button_text_disabled",
    "vexo_svg_icon_light_default", "vexo_svg_icon_light_disabled", "vexo_list_primary_default",
    "vexo_message_text_color", "vexo_listitem_text_color", "vexo_text_dark", "vexo_text_disabled",
    "vexo_spinner_icon", "vexo_text_primary", "vexo_appbar_icon", "vexo_appbar_icon_pressed", "vexo_appbar_title",
    "vexo_toolbar_icon", "vexo_toolbar_icon_pressed", "vexo_toolbar_text", "vexo_toolbar_text_pressed",
    "spinner_item_disabled", "vexo_secondary_text_dark", "vexo_secondary_text_dark_disabled", "vexo_gray_2",
    "vexo_black_color_alpha_30",
};
// No addition claims any of these seven names. When all are found, the leaf therefore keeps every
// copy: seven names in contacts and in six spread modules, 49 resources.
constexpr const char* kCommonSettingDialingSettingsButtonBoxBackground[] = {
    "vexo_highlighted_text", "vexo_color_gray_2", "switch_track_off_bg_vexo", "vexo_white_dialog_bg",
    "vexo_fastscroll_lable_bg", "switch_off_disable_vexo", "vexo_dialog_bg",
};
// Five names in seven modules give 35 resources, and the leaf ends with 34 because kAddition8
// claims the mms copy of divider_horizontal_color_vexo. The pop_button_line_bg_detail_recv in the
// mms receive message list comes from the module's own file, so it is another resource and takes
// nothing away here.
constexpr const char* kCommonSettingContactListDividingLine[] = {
    "divider_horizontal_color_vexo", "vexo_color_gray_4", "vexo_color_divider_horizontal",
    "pop_button_line_bg_detail_recv", "vexo_color_fg",
};
// Four modules take copies from this leaf: launcher and mms claim vexo_color_gray_5, phone and mms
// claim vexo_color_gray_7 and vexo_icon_tertiary, and systemui claims vexo_secondary. Of 56
// resources, 49 remain when all are found.
constexpr const char* kCommonSettingContactDetailsSecondaryIconText[] = {
    "vexo_color_gray_7", "vexo_color_gray_5", "vexo_subtab_text_off", "vexo_bottombar_icon_off",
    "vexo_bottombar_text_off", "vexo_text_hint", "vexo_icon_tertiary", "vexo_secondary",
};
// These leaves are the theme-wide keys. Only the contacts copies are mapped from this table;
// spreadCommonSettings reads the names back from the built leaves, so a name that the contacts
// common settings lack reaches no other module either.
constexpr SimpleModeLeafKeys kCommonSettingLeaves[] = {
    {"dial", "background color", kCommonSettingDialBackgroundColor},
    {"dial", "highlight color", kCommonSettingDialHighlightColor},
    {"dialing settings", "first level icon text", kCommonSettingDialingSettingsFirstLevelIconText},
    {"dialing settings", "button box background", kCommonSettingDialingSettingsButtonBoxBackground},
    {"contact list", "dividing line", kCommonSettingContactListDividingLine},
    {"contact details", "secondary icon text", kCommonSettingContactDetailsSecondaryIconText},
};

// Module "contacts".
constexpr const char* kContactsDialBackgroundColor[] = {
    "searchview_background_white", "vexo_fab_normal", "vexo_fab_pressed", "dialpad_background_color",
    "draglistview_backgroud_selected_color", "default_nav_bar_color",
};
constexpr const char* kContactsDialSeparatorColor[] = {
    "tips_and_divider_color", "divider_color",
};
// vexo_accent here is the one in the contacts module's own file. kAddition3 adds the resource of
// the same name from the common settings to the same leaf. The set compares addresses, so both are
// kept and both count in commonValue.
constexpr const char* kContactsDialHighlightColor[] = {
    "vexo_accent", "dialpad_guidle_letter_color", "download_selector_color_state_default", "delete_text_color",
    "red_icon_disable_color",
};
// Contacts, phone and recorder resources meet in the leaf built from this list, through kAddition4
// to kAddition7. One applyValue therefore recolours several modules, and the shown value is the
// most frequent one across all of them.
constexpr const char* kContactsContactListFirstLevelIconText[] = {
    "dialpad_guide_content_text_color", "vexo_primary", "vexo_color_gray_7", "btn_detail_disable_icon_color",
    "btn_detail_normal_icon_color", "normal_state_icon_color", "speed_dial_name_has_contact_default_color",
    "speed_dial_circle_color", "empty_icon_color", "call_log_primary_text_color", "contact_list_item_text_color",
    "contact_eidtor_item_name_color", "contact_account_header_name_color", "vexo_fab_icon",
    "speed_dial_pressed_bg_color", "contact_detail_qrcode_text_color", "numbermark_tip_main_info_text_color",
    "dialpad_quelta_text_color", "rcs_text_color_grey", "call_log_secondary_text_color",
    "empty_contacts_text_color", "contact_list_photo_outer_border_color", "contact_list_photo_resource_color",
    "contact_svg_icon_sim_grey_color", "favorites_tile_name_text_pressed_color", "contact_list_item_sub_text_color",
    "contact_detail_data_text_color", "contact_eidtor_account_summary_name_color",
    "contact_eidtor_item_content_color", "contacts_list_text_color_vexo_summary",
    "contact_eidtor_account_hint_color", "contact_eidtor_source_account_type_color",
    "contact_eidtor_source_account_name_color", "contact_camcard_about_text_color", "text_color_spinner_item",
    "shortcut_item_data_textcolor",
};
constexpr const char* kContactsContactListBoxIconText[] = {
    "contact_dialog_content",
};
// The group and label texts double as look-up keys for kAdditions. Renaming a label here alone
// would make addSimpleModeMapping create a second leaf under the old label, and renaming a group
// would make it assert and drop the addition.
constexpr SimpleModeLeafKeys kContactsLeaves[] = {
    {"dial", "background color", kContactsDialBackgroundColor},
    {"dial", "separator color", kContactsDialSeparatorColor},
    {"dial", "highlight color", kContactsDialHighlightColor},
    {"contact list", "first level icon text", kContactsContactListFirstLevelIconText},
    {"contact list", "box icon text", kContactsContactListBoxIconText},
};

// Module "mms".
constexpr const char* kMmsMmsListBackgroundColor[] = {
    "fab_new_message_bg", "fab_new_message_bg_press", "vexo_gray_5", "chips_bg_color",
    "vexo_gray_5_adaptation_pyra", "duoqu_menu_background_color", "vexo_color_gray_1", "emoji_category_panel_dark",
    "search_view_background_color",
};
constexpr const char* kMmsMmsListAccessorySelectedBackgroundColor[] = {
    "attach_panel_item_color", "emoji_category_panel_choose", "mediapicker_others_view_background",
};
// Spellings such as attahcment_tab_text_selected and messaeg_pop_link_color_send_rcs_theme_adapter
// are look-up keys. makeSimpleModeLeaf passes over a listed name that matches no child without an
// assert, so a respelled entry would simply stop being driven.
constexpr const char* kMmsMmsListHighlightColor[] = {
    "touch_to_open_text", "ic_unread_message_color", "ic_unread_message_mark_point_color",
    "duoqu_bubble_bottom_text_unselected_color", "duoqu_show_card_color", "rcsgroup_pick_audio_color",
    "message_list_item_cancle_count_color", "ic_switchsimcard_forecard_rcs_bg_color",
    "ic_switchsimcard_forecard_sms_bg_color", "signview_selected_color", "emoji_icon_checked_color",
    "attahcment_tab_text_selected", "mediapicker_perimission_request_text_color", "attachment_tab_button_selected",
    "vexo_color_gray_10", "map_not_net_set_net_text_color", "message_plus_about_bluedot_color", "duoqu_link_color",
    "message_pop_rcs_send_bg_color", "message_pop_rcs_send_bg_color_pressed", "duoqu_feature_tips_icon_color",
    "radiobution_checked_color_inner", "search_highlight_text_color", "accent_vexo",
    "duoqu_bubble_bottom_text_selected_color", "duoqu_feature_action_not_enable_tv_color",
    "duoqu_url_default_layout_click_to_load_tv_color", "duoqu_feature_action_enable_tv_color",
    "vexo_functional_blue", "incoming_msg_text_color", "messaeg_pop_link_color_send_rcs_theme_adapter",
    "messaeg_pop_link_color_send_sms_theme_adapter",
};
// With vexo_functional_red from kAddition10 this leaf drives two resources. If their values
// differ, each counts once and commonValue shows the byte-wise smaller text, whichever file it
// came from.
constexpr const char* kMmsMmsListWarningText[] = {
    "conversation_list_item_error_msg_color",
};
// The order of the names has no effect: they are loaded into a hash set, the children of the
// colour file are tested against it, and the matches go into a set ordered by address. New names
// can be put anywhere in the list.
constexpr const char* kMmsMMSFirstLevelIconText[] = {
    "signview_normal_color", "emoji_icon_default_color", "attahcment_tab_text_unselected",
    "attachment_tab_button_unselected", "loading_text_color", "message_plus_about_greydot_color",
    "fab_new_message_center_color", "menu_state_default_dark_icon_on_actionbar",
    "menu_state_pressed_dark_icon_on_actionbar", "title_color_primary_dark", "subtitle_color_primary_dark",
    "recipients_text_color", "menu_state_default_dark_icon", "menu_state_pressed_dark_icon",
    "menu_state_disabled_dark_icon", "message_pop_send_bg_color", "message_pop_send_bg_color_pressed",
    "send_sms_btn_disable", "mms_text_counter_color", "multisimcard_select_arrow_color", "text_color_black_sub_2",
    "duoqu_menu_splite_bgcolor", "duoqu_bottom_menu_text_color", "compose_bottom_layout_button_default_color",
    "compose_bottom_layout_button_pressed_color", "ic_sms_album_color", "vexo_primary",
    "others_tab_button_unenbale_color", "mms_audio_background_stroke_color", "tips_text_color", "text_color",
    "mms_stop_btn_color", "mms_play_btn_color", "mms_ic_save_color", "black", "teaser_main_text",
    "mms_search_result_primary_text_color", "duoqu_ic_sms_stroke_black_color", "mms_main_text_color",
    "mms_sub_text_color", "group_name_show_color", "black_color_groupmember_item_name",
    "rcs_group_chat_button_background_stroke_color", "rcs_group_chat_add_button_background_stroke_color",
    "text_color_black_main", "vexo_gray_10", "rcs_talk_button_vexo_white", "rcs_talk_button_vexo_color_gray_4",
    "rcsgroup_pick_audio_color", "conversation_item_divider_color", "text_color_black_sub3",
    "text_color_black_sub_1", "message_under_pop_icon_color", "text_color_half_black", "rcs_guide_message_color",
    "registered_sucesful_warning", "tips_title_color", "tips_summary_color", "search_hint_text_color",
    "compose_hint_text_color", "attachment_preview_vcard_textcolor", "single_text_editor_color",
    "attachment_preview_slide_page_textcolor", "attachment_preview_audio_textcolor", "text_color_black",
    "expiretime_text_color", "sim_title_color_primary_dark", "dialog_list_text_color",
};
constexpr const char* kMmsMMSSecondaryIconText[] = {
    "ic_empty_message_color", "conversation_text_normal_color", "duoqu_preference_summary_text_color",
    "duoqu_setting_bottom_text_color",
};
// Two equal values among these own colours give a count of 2 and outvote a single different one.
// The three names that kAddition13 adds from the common settings vote as well, so the shown value
// need not come from this list.
constexpr const char* kMmsMMSInputBoxBackgroundColor[] = {
    "mms_search_view_edit_bg_color_onappbar", "message_editor_background", "attachment_preview_vcard_bg",
};
constexpr const char* kMmsSmartMessageAcceptBubbleInformationBackgroundColor[] = {
    "message_pop_incoming_bg_color", "duoqu_rcs_url_bg_color",
};
// vexo_black and vexo_gray_2 are read from the mms module's own file. Only resources whose
// grandparent is the common settings node count as claims, so listing them here does not take the
// common-setting resources of the same names from the theme-wide keys.
constexpr const char* kMmsSmartMessageReceiveMessageText[] = {
    "other_file_name_color_receiver", "other_file_size_color_receiver", "pop_button_line_bg_detail_recv",
    "duoqu_web_nearby_point_split", "duoqu_recg_dlg_title_color", "duoqu_recg_dlg_company_color",
    "duoqu_recg_dlg_loading_text_color", "duoqu_recg_dlg_prompt_text_color", "duoqu_recg_train_dep_city_color",
    "duoqu_recg_train_arr_city_color", "duoqu_recg_train_dep_time_color", "duoqu_recg_train_arr_time_color",
    "duoqu_recg_train_date_color", "duoqu_recg_arr_date_color", "duoqu_recg_arr_week_color",
    "duoqu_recg_train_week_color", "duoqu_train_svg_color", "duoqu_feature_train_spannable_color",
    "duoqu_recg_air_dep_city_color", "duoqu_recg_air_arr_city_color", "duoqu_recg_air_dep_time_color",
    "duoqu_recg_air_arr_time_color", "duoqu_recg_air_dep_time_type_color", "duoqu_recg_air_arr_time_type_color",
    "duoqu_recg_air_guitai_text_color", "duoqu_recg_air_dengjikou_text_color", "duoqu_recg_air_zhuanpan_text_color",
    "duoqu_recg_air_zhuanpan_color", "duoqu_recg_air_guitai_color", "duoqu_recg_air_dengjikou_color",
    "duoqu_recg_air_state_color", "duoqu_recg_air_dep_week_type_color", "duoqu_recg_air_arr_week_type_color",
    "duoqu_file_url_preview_title_color", "duoqu_file_url_preview_content_color", "duoqu_rcs_tips_color",
    "duoqu_out_of_date_color", "duoqu_rcs_expired_domain_color", "duoqu_url_tv_area_color",
    "duoqu_url_tv_address_color", "duoqu_url_voice_time_color", "duoq_url_voice_color", "duoqu_white",
    "duoqu_url_contact_item_value_color", "duoqu_url_default_layout_load_error_tv_color", "vexo_black",
    "vexo_gray_2",
};
constexpr const char* kMmsSmartMessageSendBubbleInformationBackgroundColor[] = {
    "message_pop_send_bg_color_theme_adapter", "encrypt_pop_send_background",
    "message_pop_rcs_send_bg_color_theme_adapter",
};
constexpr const char* kMmsSmartMessageSendMessageText[] = {
    "encrypt_pop_send_text_color", "messaeg_pop_text_color_send_rcs_theme_adapter",
    "messaeg_pop_text_color_send_sms_theme_adapter", "other_file_name_color_send", "other_file_size_color_send",
    "rcs_map_location_title_color_recv", "rcs_map_location_sub_title_color_recv",
};
constexpr const char* kMmsMmsSettingsPopUpText[] = {
    "duoqu_ic_sms_black_color", "duoqu_bubble_style_text_color", "duoqu_border_color",
};
// The module key "mms" and the group "MMS" are separate levels of the key path, and both spellings
// return in kAdditions. A path such as mms, MMS, secondary icon text has to match at each level
// for an addition to join its leaf.
constexpr SimpleModeLeafKeys kMmsLeaves[] = {
    {"mms list", "background color", kMmsMmsListBackgroundColor},
    {"mms list", "accessory selected background color", kMmsMmsListAccessorySelectedBackgroundColor},
    {"mms list", "highlight color", kMmsMmsListHighlightColor},
    {"mms list", "warning text", kMmsMmsListWarningText},
    {"MMS", "first level icon text", kMmsMMSFirstLevelIconText},
    {"MMS", "secondary icon text", kMmsMMSSecondaryIconText},
    {"MMS", "input box background color", kMmsMMSInputBoxBackgroundColor},
    {"smart message", "accept bubble information background color",
     kMmsSmartMessageAcceptBubbleInformationBackgroundColor},
    {"smart message", "receive message text", kMmsSmartMessageReceiveMessageText},
    {"smart message", "send bubble information background color", kMmsSmartMessageSendBubbleInformationBackgroundColor},
    {"smart message", "send message text", kMmsSmartMessageSendMessageText},
    {"mms settings", "pop-up text", kMmsMmsSettingsPopUpText},
};

// Module "systemui".
constexpr const char* kSystemuiDropDownNotificationBackgroundColor[] = {
    "qs_panel_background", "qs_customize_content_backgroundcolor",
};
constexpr const char* kSystemuiDropDownNotificationIconTextColor[] = {
    "notification_header_clock_text_color", "notification_header_clock_text_color_pressed",
    "notification_header_icon_color", "notification_header_clock_icon_color_pressed", "qs_tile_tint_off",
    "qs_tile_tint_disable", "qs_customize_divider_text_color", "ic_ab_back_color", "qs_text_user",
    "qs_user_detail_name", "ripple_drawable_dark_color", "volume_settings_ic_color",
    "status_bar_brightness_image_color", "brightness_bar_left_color", "brightness_bar_right_color",
    "brightness_progress_bg_color",
};
constexpr const char* kSystemuiDropDownNotificationHighlightColor[] = {
    "qs_tile_tint_on", "brightness_image_color", "volume_image_color", "qs_detail_button", "qs_tile_tint_opening",
    "notification_manager_tip_color",
};
constexpr const char* kSystemuiSwitchSortSeparatorColor[] = {
    "qs_customize_divider_backgroundcolor",
};
// All four leaves start from the module's own file and are later widened from its common settings
// by kAddition15 to kAddition18, one addition for each leaf.
constexpr SimpleModeLeafKeys kSystemuiLeaves[] = {
    {"drop down notification", "background color", kSystemuiDropDownNotificationBackgroundColor},
    {"drop down notification", "icon text color", kSystemuiDropDownNotificationIconTextColor},
    {"drop down notification", "highlight color", kSystemuiDropDownNotificationHighlightColor},
    {"switch sort", "separator color", kSystemuiSwitchSortSeparatorColor},
};

// The row order is the child order of the finished tree. A row's key and its source are
// independent: the commonSetting key reads the contacts common settings, which serve as the
// pattern for the spread. Every other key counts as a module key whose leaves can claim
// common-setting resources, and a second commonSetting row would trip the assert in
// excludeModuleClaims.
constexpr SimpleModeModuleKeys kModules[] = {
    {"launcher", {"launcher", false}, kLauncherLeaves},
    {"commonSetting", {"contacts", true}, kCommonSettingLeaves},
    {"contacts", {"contacts", false}, kContactsLeaves},
    {"mms", {"mms", false}, kMmsLeaves},
    {"systemui", {"systemui", false}, kSystemuiLeaves},
};

// Additions.
constexpr const char* kAddition1[] = {
    "vexo_accent", "vexo_checkbox_boxedge", "vexo_switch_outline_off", "vexo_switch_bg_on", "vexo_color_gray_5",
};
// Claims the contacts copy of vexo_color_bg. The claim is applied after the spread; were it
// applied first, the name would already be gone from the theme-wide leaf and would reach no other
// module. In the end contacts, systemui and mms have left that leaf, and launcher, phone, recorder
// and telecom still follow it.
constexpr const char* kAddition2[] = {
    "vexo_color_bg",
};
constexpr const char* kAddition3[] = {
    "vexo_accent", "vexo_control_hightlight",
};
// Of these 23 names, 22 are in the theme-wide first level icon text list, and vexo_color_gray_8 is
// in the highlight list. That leaves the theme-wide text key four contacts resources:
// spinner_item_disabled, vexo_secondary_text_dark, vexo_secondary_text_dark_disabled and
// vexo_black_color_alpha_30.
constexpr const char* kAddition4[] = {
    "vexo_gray_2", "vexo_color_gray_8", "vexo_primary", "vexo_text_primary", "vexo_spinner_icon",
    "vexo_color_gray_10", "vexo_black", "vexo_button_text_color", "vexo_button_text_disabled",
    "vexo_svg_icon_light_default", "vexo_svg_icon_light_disabled", "vexo_list_primary_default",
    "vexo_message_text_color", "vexo_listitem_text_color", "vexo_text_dark", "vexo_text_disabled",
    "vexo_appbar_icon", "vexo_appbar_icon_pressed", "vexo_appbar_title", "vexo_toolbar_icon",
    "vexo_toolbar_icon_pressed", "vexo_toolbar_text", "vexo_toolbar_text_pressed",
};
// Taken from the phone module's own file, so nothing here is a claim: the phone copy of
// vexo_text_dark in the common settings goes on following the theme-wide key.
constexpr const char* kAddition5[] = {
    "incall_button_text_color_selected", "incall_button_text_color_selected_dis", "adn_list_empty_icon_color",
    "adn_list_empty_text_color", "divider_color", "vexo_primary_text_dark_disabled", "vexo_text_dark",
    "vexo_list_primary_default",
};
// Unlike kAddition5 this reads the phone module's common settings, so the four names are claims.
// They come out of two theme-wide leaves, secondary icon text and first level icon text, because
// excludeModuleClaims goes through all the theme-wide leaves for each claimed resource.
constexpr const char* kAddition6[] = {
    "vexo_color_gray_7", "vexo_icon_tertiary", "vexo_svg_icon_light_default", "vexo_svg_icon_light_disabled",
};
constexpr const char* kAddition7[] = {
    "preference_title_enable_color", "preference_title_disable_color", "autorecord_list_item_number_text",
};
constexpr const char* kAddition8[] = {
    "vexo_navigationbar_bg_blur", "divider_horizontal_color_vexo", "vexo_black_color_alpha_5",
};
constexpr const char* kAddition9[] = {
    "vexo_accent", "vexo_functional_blue", "vexo_color_gray_5", "vexo_checkbox_boxedge", "vexo_switch_outline_off",
    "vexo_switch_bg_on",
};
constexpr const char* kAddition10[] = {
    "vexo_functional_red",
};
constexpr const char* kAddition11[] = {
    "vexo_text_primary", "vexo_primary", "vexo_color_gray_10", "vexo_appbar_icon", "vexo_appbar_icon_pressed",
    "vexo_appbar_title", "vexo_toolbar_icon", "vexo_toolbar_icon_pressed", "vexo_toolbar_text",
    "vexo_toolbar_text_pressed", "vexo_black", "vexo_secondary_text_dark", "vexo_secondary_text_dark_disabled",
    "vexo_text_dark", "vexo_text_disabled",
};
constexpr const char* kAddition12[] = {
    "vexo_color_gray_7", "vexo_svg_icon_light_default", "vexo_svg_icon_light_disabled", "vexo_icon_tertiary",
};
constexpr const char* kAddition13[] = {
    "vexo_color_gray_1", "vexo_subtab_bg", "vexo_subtab_bg_blur",
};
// kAddition11 maps the same mms common-setting resource to the first level icon text, so two mms
// leaves hold it and the one applied last decides its colour. Precedence is settled only between
// module keys and theme-wide keys, not among module keys.
constexpr const char* kAddition14[] = {
    "vexo_black",
};
constexpr const char* kAddition15[] = {
    "vexo_color_bg",
};
constexpr const char* kAddition16[] = {
    "vexo_secondary", "vexo_primary", "vexo_text_primary", "vexo_appbar_icon", "vexo_appbar_icon_pressed",
    "vexo_appbar_title", "vexo_color_gray_10", "vexo_toolbar_icon", "vexo_toolbar_icon_pressed",
};
constexpr const char* kAddition17[] = {
    "vexo_accent", "vexo_control_hightlight",
};
constexpr const char* kAddition18[] = {
    "vexo_black_color_alpha_5",
};
// These come from the launcher's own file although the key is a theme-wide one. They are neither
// spread nor released, since both steps look only at resources below a common settings node.
constexpr const char* kAddition19[] = {
    "folder_icon_text_simple", "color_50_black", "navigation_blackspot_current", "navigation_blackspot_normal",
};
// Each row gives the leaf's key path, the colour file to read and the names to add. Unlike the
// base lists, a name that is not found here asserts. All 19 keys name leaves of the base tables,
// so a row normally widens an existing leaf; one is created only when the module's own colour
// source was not found and its group stayed empty.
constexpr SimpleModeAddition kAdditions[] = {
    {{"launcher", "launcher", "highlight color"}, {"launcher", true}, kAddition1},
    {{"contacts", "dial", "background color"}, {"contacts", true}, kAddition2},
    {{"contacts", "dial", "highlight color"}, {"contacts", true}, kAddition3},
    {{"contacts", "contact list", "first level icon text"}, {"contacts", true}, kAddition4},
    {{"contacts", "contact list", "first level icon text"}, {"phone", false}, kAddition5},
    {{"contacts", "contact list", "first level icon text"}, {"phone", true}, kAddition6},
    {{"contacts", "contact list", "first level icon text"}, {"recorder", false}, kAddition7},
    {{"mms", "mms list", "background color"}, {"mms", true}, kAddition8},
    {{"mms", "mms list", "highlight color"}, {"mms", true}, kAddition9},
    {{"mms", "mms list", "warning text"}, {"mms", true}, kAddition10},
    {{"mms", "MMS", "first level icon text"}, {"mms", true}, kAddition11},
    {{"mms", "MMS", "secondary icon text"}, {"mms", true}, kAddition12},
    {{"mms", "MMS", "input box background color"}, {"mms", true}, kAddition13},
    {{"mms", "mms settings", "pop-up text"}, {"mms", true}, kAddition14},
    {{"systemui", "drop down notification", "background color"}, {"systemui", true}, kAddition15},
    {{"systemui", "drop down notification", "icon text color"}, {"systemui", true}, kAddition16},
    {{"systemui", "drop down notification", "highlight color"}, {"systemui", true}, kAddition17},
    {{"systemui", "switch sort", "separator color"}, {"systemui", true}, kAddition18},
    {{"commonSetting", "dialing settings", "first level icon text"}, {"launcher", false}, kAddition19},
};

// Contacts is left out because the theme-wide leaves are already mapped to its common settings.
// Each name of a theme-wide leaf is looked up in all six modules, so the 15 dial background names
// cause 90 look-ups. A module added here needs every spread name in its common settings, or the
// look-up asserts.
constexpr const char* kSpreadModules[] = {"launcher", "systemui", "mms", "phone", "recorder", "telecom"};

// The messaging module's common-setting background follows no simple-mode key.
constexpr SimpleModeRemoval kRemoval = {{"commonSetting", "dial", "background color"}, {"mms", true}, "vexo_color_bg"};

}  // namespace

// Gives the path, from the root of the model tree, of the node whose children are the colour
// resources. For contacts that is contacts, text for the module's own file and contacts,
// commonSetting, text for its common settings.
NodePath colorSourcePath(const ColorSource& source) {
    // The extra level makes the common settings node the grandparent of each resource, which is
    // what commonSettingResources tests to recognise a claim. Changing the depth of this path
    // would leave the module keys without precedence.
    if (source.commonSetting)
        return {source.module, kCommonSettingKey, "text"};
    return {source.module, "text"};
}

// The span is a view of a constant table with static storage, so callers may keep it and own
// nothing.
std::span<const SimpleModeModuleKeys> simpleModeModules() { return kModules; }

std::span<const SimpleModeAddition> simpleModeAdditions() { return kAdditions; }

NameList commonSettingSpreadModules() { return kSpreadModules; }

// Has to be applied after the spread, which would otherwise put the mms resource back into the
// theme-wide leaf. No mms key claims vexo_color_bg, so excludeModuleClaims would not release it
// either.
const SimpleModeRemoval& simpleModeRemoval() { return kRemoval; }
