// The messaging colour selection pages' layouts, buttons, resources, fitting and version rows, all
// in {"mms","text"}.
#include "modules/mms/mmsColorPageTables.h"

#include <iterator>

namespace {

using enum LineChange;

// Describes the fifteen messaging colour pages as constant data and hands out one sheet by page
// id. Each sheet joins a layout and its list control to a button prefix, a resource table and, for
// seven pages, a rule that hides or shows rows by theme version. Buttons are tied to resources by
// position alone, and sheets to ids by their order, so an insertion in the middle of either moves
// everything behind it. The sheets differ mainly in these tables and in a few fitting members:
// height cap, width margin, width rule and the narrow-screen limit.
constexpr const char* kColourNode[] = {"mms", "text"};
constexpr const wchar_t* kInitMessage = L"Notify_Select_initItem_mms_Msg";

// Button k edits resource k (counted from 1).
constexpr const char* kDialogueA[] = {
    "attach_panel_item_color",
    "expiretime_text_color",
    "title_color_primary_dark",
    "subtitle_color_primary_dark",
    "ic_public_call_color",
    "menu_state_disabled_dark_icon_on_actionbar",
    "menu_state_pressed_dark_icon_on_actionbar",
    "menu_back_item_pressed",
    "new_message_edit_color",
    "recepients_hint_text_color",
    "icon_top_bar_add_contact_color",
    "chips_bg_color",
    "recipients_text_color",
    "text_color_black",
    "compose_bottom_layout_button_default_color",
    "compose_bottom_layout_button_pressed_color",
    "search_view_background_color",
    "message_pop_send_bg_color_pressed",
    "send_message_button_disable",
    "mms_text_counter_color",
    "compose_hint_text_color",
    "duoqu_menu_item_color",
    "message_pop_rcs_send_bg_color",
    "message_pop_rcs_send_bg_color_pressed",
    "message_send_card_color",
    "message_send_card_disable",
    "message_under_pop_icon_color",
    "message_pop_incoming_bg_color",
    "incoming_msg_text_color",
    "text_color_white",
    "message_pop_send_bg_color",
    "send_message_item_pop_text_color",
    "message_list_item_cancle_count_color",
    "ic_contact_no_group_color",
    "ic_public_ok_color",
};
// Counted along each line and then down: menu_state_default_dark_icon is button 6. Buttons 7 and 8
// edit near namesakes of page A's colours, which end in "_on_actionbar"; they are separate
// resources.
constexpr const char* kDialogueB[] = {
    "emoji_category_panel_choose", "emoji_category_panel_dark",    "text_color_dark_splite_line",
    "emoji_icon_checked_color",    "emoji_icon_default_color",     "menu_state_default_dark_icon",
    "menu_state_pressed_dark_icon", "menu_state_disabled_dark_icon", "signview_selected_color",
    "signview_normal_color",
};
// The names are keys and must keep their spelling, even where it differs between neighbours:
// "attahcment" in buttons 4 and 5, "attachment" in 6 and 7. A corrected spelling would name
// another resource.
constexpr const char* kDialogueC[] = {
    "mediapicker_view_prev_view_split_bg_color",
    "navation_bar_white_color",
    "navation_bar_black_color",
    "attahcment_tab_text_selected",
    "attahcment_tab_text_unselected",
    "attachment_tab_button_selected",
    "attachment_tab_button_unselected",
};
// The three others_tab colours do not stand together: the text and button colours are 1 and 2, the
// last one is 11. Moving it up beside them would renumber the nine buttons between. For the voice
// icon the disabled colour, 9, comes before the normal one, 10.
constexpr const char* kDialogueD[] = {
    "others_tab_text_color",
    "others_tab_button_color",
    "mediapicker_view_background",
    "ic_sms_album_color",
    "gallery_image_album_default_background",
    "map_search_item_title_text_color",
    "map_list_item_title_text_color",
    "map_not_net_set_net_text_color",
    "rcs_voice_icon_disable",
    "rcs_voice_icon_color",
    "others_tab_button_unenbale_color",
};
// Button 3 is the stop colour and button 4 the play colour.
constexpr const char* kDialogueE[] = {"talk_prompt_text_color", "text_color", "mms_stop_btn_color",
                                      "mms_play_btn_color"};
// "white", "black" and "black_5" are names of resources here, not colour values; buttons 8, 9 and
// 15 edit whatever colour the theme stores under them. This page's list and button names contain
// "Systemui", although the resources belong to {"mms","text"} like the other pages' here.
constexpr const char* kListA[] = {
    "function_tips_divider_color",
    "tips_title_color",
    "tips_summary_color",
    "tips_bg_color",
    "teaser_main_text",
    "ic_clear_normal_icon_color",
    "text_color_black_sub_1",
    "white",
    "black",
    "ic_unread_message_color",
    "conversation_list_item_error_msg_color",
    "conversation_item_divider_color",
    "conversation_text_normal_color",
    "conversation_text_new_message_color",
    "black_5",
};
// The normal and disabled hint colours are buttons 2 and 4, with the back icon's colour between
// them. This is the one page that switches the width rule off.
constexpr const char* kSearchA[] = {"mms_search_header_view_bg_color", "search_hint_text_color", "ic_public_bcak_color",
                                    "search_hint_text_color_disable", "new_message_edit_color_disable"};
// "sub3" has no underscore before the digit, unlike "text_color_black_sub_1" of the list page;
// both are written as the keys are.
constexpr const char* kSearchB[] = {"ic_empty_message_color", "text_color_black_sub3"};
// One button only, kept as an array so that the sheet is filled like the others.
constexpr const char* kSearchC[] = {"select_count_bg_solid_color"};
constexpr const char* kSettingA[] = {"mms_hint_text_color", "mms_favorites_msg_type_color",
                                     "mms_favorites_msg_text_color"};
// This page alone sets a width margin, so a change of kSettingBMargin touches no other list.
constexpr const char* kSettingB[] = {"vexo_list_separator_default", "text_color_half_black", "dialog_list_text_color",
                                     "text_color_black_main"};
// Button 2 edits "sim_title_color_primary_dark", a different resource from
// "title_color_primary_dark", button 3 of conversation page A.
constexpr const char* kSettingC[] = {
    "sms_number_set_warning",
    "sim_title_color_primary_dark",
    "mms_main_text_color",
    "mms_sub_text_color",
    "rcs_guide_message_color",
    "message_plus_about_greydot_color",
    "message_plus_about_bluedot_color",
    "color_50_alpha",
    "rcs_rootstrap_action_image",
};
// The 5010 colour comes before the 3010 one, so button 1 is 5010; sorting the names would exchange
// the two buttons' colours.
constexpr const char* kSmartA[] = {"duoqu_theme_color_5010", "duoqu_theme_color_3010", "duoqu_bottom_button_text_color",
                                   "duoqu_bubble_bottom_text_unselected_color", "duoqu_show_card_color"};
constexpr const char* kSmartB[] = {"duoqu_new_popmenu_text_color", "duoqu_bottom_menu_text_color",
                                   "duoqu_btn_sms_color"};
// Four buttons, but the version rule below counts rows of the list, not these entries.
constexpr const char* kSmartC[] = {"duoqu_preference_split_line_color", "duoqu_preference_summary_text_color",
                                   "duoqu_bubble_style_text_color", "duoqu_setting_bottom_text_color"};

// The rows that only VEXO8.0 and later themes have: hidden on VEXO5.0, shown otherwise.
constexpr const wchar_t* kDialogueAControls[] = {L"systemuiMmsA6", L"systemuiMmsA7", L"systemuiMmsA8"};
// Rows are counted from 0, as the rules that list row 0 show, while buttons are counted from 1. A
// row number here is therefore not a button number and has to be read off the layout's list.
constexpr int kDialogueARows[] = {18};
// The four changes stand for theme versions in rising order, the first being VEXO5.0. The later
// ones say show outright, so that rows hidden for a VEXO5.0 theme come back when a newer one is
// loaded. This is the only rule that also names controls: the three change together with row 18.
constexpr VersionLineRule kDialogueARule{kDialogueARows, kDialogueAControls, {hide, show, show, show}};
constexpr int kDialogueCRows[] = {0, 1};
// The empty braces mean that no named controls take part, just the rows.
constexpr VersionLineRule kDialogueCRule{kDialogueCRows, {}, {hide, show, show, show}};
// Row 0 is left out and so keeps its state on every version; the rule touches the three rows after
// it.
constexpr int kDialogueDRows[] = {1, 2, 3};
constexpr VersionLineRule kDialogueDRule{kDialogueDRows, {}, {hide, show, show, show}};
constexpr int kDialogueERows[] = {1};
constexpr VersionLineRule kDialogueERule{kDialogueERows, {}, {hide, show, show, show}};
// The rows need not be neighbours: 0 to 2 and then 8 are switched, while 3 to 7 stay as they are.
// A row inserted in the layout before one of these shifts the numbers, which must then be changed
// here.
constexpr int kListARows[] = {0, 1, 2, 8};
constexpr VersionLineRule kListARule{kListARows, {}, {hide, show, show, show}};
// Row 3 is missing on purpose of the rule's effect: it stays visible between the hidden rows 2 and
// 4 on VEXO5.0.
constexpr int kSettingCRows[] = {2, 4, 5, 6};
constexpr VersionLineRule kSettingCRule{kSettingCRows, {}, {hide, show, show, show}};
// Only the first row of the list depends on the version.
constexpr int kSmartCRows[] = {0};
// The sheets keep the address of their rule, so the rules have to be objects with static lifetime
// like this one; the pages without version rows have a null pointer instead.
constexpr VersionLineRule kSmartCRule{kSmartCRows, {}, {hide, show, show, show}};

// The conversation page A's list is narrower than the others' on small screens, beside its first
// row's own limit.
constexpr int kDialogueANarrowWidth = 500;
// The settings page B's list is 20 narrower than the width rule's.
constexpr int kSettingBMargin = 20;

// In the order of MmsColorPageId.
constexpr ColorSelectPageSheet kSheets[] = {
    {
        .layoutFile = L"res_edit_mms_dialogue_seleteItem_a_color_page.xml",
        .listName = L"listMms_Dlg_selectItemA_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = true,
        .versionRule = &kDialogueARule,
        .buttonPrefix = "listMms_Dlg_selectItemA_element_line_btn_",
        .resources = kDialogueA,
        .nodePath = kColourNode,
        .initMessage = kInitMessage,
        .narrowListWidth = kDialogueANarrowWidth,
        .narrowExtraControl = L"Ver_mmslist_frist",
    },
    {
        .layoutFile = L"res_edit_mms_dialogue_seleteItem_b_color_page.xml",
        .listName = L"listMms_Dlg_selectItemB_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
        .buttonPrefix = "listMms_Dlg_selectItemB_element_line_btn_",
        .resources = kDialogueB,
        .nodePath = kColourNode,
        .initMessage = kInitMessage,
    },
    {
        .layoutFile = L"res_edit_mms_dialogue_seleteItem_c_color_page.xml",
        .listName = L"listMms_Dlg_selectItemC_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = &kDialogueCRule,
        .buttonPrefix = "listMms_Dlg_selectItemC_element_line_btn_",
        .resources = kDialogueC,
        .nodePath = kColourNode,
        .initMessage = kInitMessage,
    },
    {
        .layoutFile = L"res_edit_mms_dialogue_seleteItem_d_color_page.xml",
        .listName = L"listMms_Dlg_selectItemD_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = &kDialogueDRule,
        .buttonPrefix = "listMms_Dlg_selectItemD_element_line_btn_",
        .resources = kDialogueD,
        .nodePath = kColourNode,
        .initMessage = kInitMessage,
    },
    {
        .layoutFile = L"res_edit_mms_dialogue_seleteItem_e_color_page.xml",
        .listName = L"listMms_Dlg_selectItemE_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = &kDialogueERule,
        .buttonPrefix = "listMms_Dlg_selectItemE_element_line_btn_",
        .resources = kDialogueE,
        .nodePath = kColourNode,
        .initMessage = kInitMessage,
    },
    {
        .layoutFile = L"res_edit_mms_mmslist_color_page.xml",
        .listName = L"ResEditSystemuiListColorAColorList",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = true,
        .versionRule = &kListARule,
        .buttonPrefix = "ResEditSystemuiListColorAColorBtn",
        .resources = kListA,
        .nodePath = kColourNode,
        .initMessage = kInitMessage,
    },
    {
        .layoutFile = L"res_edit_mms_search_a_color_page.xml",
        .listName = L"ResEditMmsSearchAColorList",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
        .buttonPrefix = "ResEditMmsSearchAColorBtn",
        .resources = kSearchA,
        .nodePath = kColourNode,
        .initMessage = kInitMessage,
        .widthRule = false,
    },
    {
        .layoutFile = L"res_edit_mms_search_b_color_page.xml",
        .listName = L"ResEditMmsSearchBColorList",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
        .buttonPrefix = "ResEditMmsSearchBColorBtn",
        .resources = kSearchB,
        .nodePath = kColourNode,
        .initMessage = kInitMessage,
    },
    {
        .layoutFile = L"res_edit_mms_search_c_color_page.xml",
        .listName = L"ResEditMmsSearchCColorList",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
        .buttonPrefix = "ResEditMmsSearchCColorBtn",
        .resources = kSearchC,
        .nodePath = kColourNode,
        .initMessage = kInitMessage,
    },
    {
        .layoutFile = L"res_edit_mms_setting_a_color_page.xml",
        .listName = L"ResEditMmsSettingAColorList",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
        .buttonPrefix = "ResEditMmsSettingAColorBtn",
        .resources = kSettingA,
        .nodePath = kColourNode,
        .initMessage = kInitMessage,
    },
    {
        .layoutFile = L"res_edit_mms_setting_b_color_page.xml",
        .listName = L"ResEditMmsSettingBColorList",
        .widthMargin = kSettingBMargin,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
        .buttonPrefix = "ResEditMmsSettingBColorBtn",
        .resources = kSettingB,
        .nodePath = kColourNode,
        .initMessage = kInitMessage,
    },
    {
        .layoutFile = L"res_edit_mms_setting_c_color_page.xml",
        .listName = L"ResEditMmsSettingCColorList",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = &kSettingCRule,
        .buttonPrefix = "ResEditMmsSettingCColorBtn",
        .resources = kSettingC,
        .nodePath = kColourNode,
    },
    {
        .layoutFile = L"res_edit_mms_smart_a_color_page.xml",
        .listName = L"ResEditMmsSmartAColorList",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
        .buttonPrefix = "ResEditMmsSmartAColorBtn",
        .resources = kSmartA,
        .nodePath = kColourNode,
    },
    {
        .layoutFile = L"res_edit_mms_smart_b_color_page.xml",
        .listName = L"ResEditMmsSmartBColorList",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
        .buttonPrefix = "ResEditMmsSmartBColorBtn",
        .resources = kSmartB,
        .nodePath = kColourNode,
        .initMessage = kInitMessage,
    },
    {
        .layoutFile = L"res_edit_mms_smart_c_color_page.xml",
        .listName = L"ResEditMmsSmartCColorList",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = &kSmartCRule,
        .buttonPrefix = "ResEditMmsSmartCColorBtn",
        .resources = kSmartC,
        .nodePath = kColourNode,
        .initMessage = kInitMessage,
    },
};

// With smartC as the last enumerator, fifteen sheets mean that its value is 14. The check catches
// a missing or extra sheet but not two exchanged ones, which would open the wrong layout for both
// ids.
static_assert(std::size(kSheets) == static_cast<std::size_t>(MmsColorPageId::smartC) + 1);
// The lengths are fixed because neighbouring string literals join without a warning: a comma lost
// in kDialogueE would leave 3 names instead of 4 and give button 2 or a later one the wrong
// resource. Adding a colour on purpose means raising the number here and giving the layout a
// button for it.
static_assert(std::size(kDialogueA) == 35 && std::size(kDialogueB) == 10 && std::size(kDialogueC) == 7 &&
              std::size(kDialogueD) == 11 && std::size(kDialogueE) == 4 && std::size(kListA) == 15);
// The same check for the search, settings and smart pages. An exchange of two names keeps the
// length and passes, so the order still has to be compared with the layout.
static_assert(std::size(kSearchA) == 5 && std::size(kSearchB) == 2 && std::size(kSearchC) == 1 &&
              std::size(kSettingA) == 3 && std::size(kSettingB) == 4 && std::size(kSettingC) == 9 &&
              std::size(kSmartA) == 5 && std::size(kSmartB) == 3 && std::size(kSmartC) == 4);

}  // namespace

// Indexes without a range check, so only declared enumerators may be passed: smartC, 14, gives the
// last sheet. The result refers to a constant that lives as long as the program and needs no copy.
const ColorSelectPageSheet& MmsColorPageSheetOf(MmsColorPageId id) { return kSheets[static_cast<std::size_t>(id)]; }
