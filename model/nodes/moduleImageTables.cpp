// The app modules' picture tables.
#include "model/nodes/moduleImageTables.h"

#include "model/nodes/resNode.h"

namespace {

// Lists, as constants, the pictures from which the module image nodes build their leaves, in child
// order. A node constructor walks one set, and a row becomes a leaf with the set's node mask less
// the versions the row lacks, an exact size unless the width is 0, and the row's own folder or
// else the set's. The rows sit in arrays private to this unit; the sets at the end only refer to
// them through spans, so the arrays need static storage and must stand before the sets. Telecom
// differs: a single picture is repeated over a list of folder groups.
constexpr uint32_t kV50 = kFlagVexo50;
constexpr uint32_t kV80 = kFlagVexo80;
constexpr uint32_t kV91 = kFlagVexo91;
// makePictureLeaf clears the version bits that a row does not name. With the node mask 0x70000007
// a row of this value loses only the VEXO9.1 bit and its leaf gets 0x70000003.
constexpr uint32_t kV50V80 = kFlagVexo50 | kFlagVexo80;
// The counterpart for pictures that came with VEXO8.0: the VEXO5.0 bit is cleared, so 0x70000007
// becomes 0x70000006.
constexpr uint32_t kV80V91 = kFlagVexo80 | kFlagVexo91;
// Leaves nothing to clear, so the leaf keeps the node mask unchanged.
constexpr uint32_t kAll = kFlagsAllVersions;

// The same value that PhoneNode takes as its own flags, so its picture node applies to the same
// themes as the module. The launcher set does not use it.
constexpr uint32_t kModuleMask = 0x70000007;

// ic_edit_share.9.png stands twice: one leaf per skin version, so at most one applies to a theme.
constexpr ModulePicture kLauncherPictures[] = {
    {"btn_check_on.png", kV50V80, 57, 57, nullptr},
    {"folder_add_icon.png", kAll, 168, 168, nullptr},
    {"folder_open_shadow.9.png", kAll, 0, 0, nullptr},
    {"ic_allapps.png", kAll, 192, 192, nullptr},
    {"ic_allapps_pressed.png", kAll, 192, 192, nullptr},
    {"ic_edit_share.9.png", kV80, 0, 0, nullptr},
    {"ic_arrow.png", kV80V91, 96, 96, nullptr},
    {"ic_mark.9.png", kV80V91, 0, 0, nullptr},
    {"launcher_edit_transition_box_current.png", kV80V91, 192, 192, nullptr},
    {"launcher_edit_transition_defult_current.png", kV80V91, 192, 192, nullptr},
    {"launcher_edit_transition_filpover_current.png", kV80V91, 192, 192, nullptr},
    {"launcher_edit_transition_page_current.png", kV80V91, 192, 192, nullptr},
    {"launcher_edit_transition_prespective_current.png", kV80V91, 192, 192, nullptr},
    {"launcher_edit_transition_rotate_current.png", kV80V91, 192, 192, nullptr},
    {"launcher_edit_transition_squeeze_current.png", kV80V91, 192, 192, nullptr},
    {"launcher_edit_transition_windmill_current.png", kV80V91, 192, 192, nullptr},
    {"widget_resize_frame_holo.9.png", kV80V91, 0, 0, nullptr},
    {"widget_resize_handle_horizontal.png", kV80V91, 0, 0, nullptr},
    {"widget_resize_handle_vertical.png", kV80V91, 0, 0, nullptr},
    {"zr_recents_lock.png", kV91, 96, 96, nullptr},
    {"ic_sysbar_docked_quelta.png", kV91, 36, 36, nullptr},
    {"ic_edit_delete.9.png", kV91, 0, 0, nullptr},
    {"ic_edit_share.9.png", kV91, 0, 0, nullptr},
};

// A row's folder replaces the set's folder as a whole and is not appended to it, so it has to be
// spelled out from the module's folder on, with the closing slash.
constexpr const char* kContactsLandscape = "com.android.contacts/res/drawable-land-xxhdpi/";
// Needed because the picture lies outside the drawable-xxhdpi folder that rows with a null folder
// fall back to.
constexpr const char* kContactsNodpi = "com.android.contacts/res/drawable-nodpi/";

// profile_simple_card_background.9.png stands twice, as two files of the same name: the portrait
// picture first, then the landscape one.
constexpr ModulePicture kContactsPictures[] = {
    {"profile_simple_card_background.9.png", kAll, 0, 0, nullptr},
    {"profile_simple_card_background.9.png", kV50V80, 0, 0, kContactsLandscape},
    {"contact_edit_text_background.9.png", kV50V80, 0, 0, kContactsNodpi},
    {"company_pop_background.9.png", kAll, 0, 0, nullptr},
    {"contact_detail_list_background.9.png", kAll, 0, 0, nullptr},
    {"contact_dial_fun_menu.9.png", kAll, 0, 0, nullptr},
    {"contact_dial_fun_menu_pressed.9.png", kAll, 0, 0, nullptr},
    {"contact_dialpad.9.png", kV50V80, 0, 0, nullptr},
    {"contact_expander_close_vexo.9.png", kV50V80, 0, 0, nullptr},
    {"contact_expander_open_vexo.9.png", kV50V80, 0, 0, nullptr},
    {"contact_section_background.9.png", kV50V80, 0, 0, nullptr},
    {"contact_textfield_default_holo_light.9.png", kV50V80, 0, 0, nullptr},
    {"csp_actionbar_number_circle.9.png", kV50V80, 0, 0, nullptr},
    {"csp_actionbar_number_circle_light.9.png", kV80, 0, 0, nullptr},
    {"dial_num_0_blk.png", kAll, 0, 0, nullptr},
    {"dial_num_0_blk_press.png", kAll, 0, 0, nullptr},
    {"dial_num_1_blk.png", kAll, 0, 0, nullptr},
    {"dial_num_1_blk_press.png", kAll, 0, 0, nullptr},
    {"dial_num_2_blk.png", kAll, 0, 0, nullptr},
    {"dial_num_2_blk_press.png", kAll, 0, 0, nullptr},
    {"dial_num_3_blk.png", kAll, 0, 0, nullptr},
    {"dial_num_3_blkpress.png", kAll, 0, 0, nullptr},
    {"dial_num_4_blk.png", kAll, 0, 0, nullptr},
    {"dial_num_4_blk_press.png", kAll, 0, 0, nullptr},
    {"dial_num_5_blk.png", kAll, 0, 0, nullptr},
    {"dial_num_5_blk_press.png", kAll, 0, 0, nullptr},
    {"dial_num_6_blk.png", kAll, 0, 0, nullptr},
    {"dial_num_6_blk_press.png", kAll, 0, 0, nullptr},
    {"dial_num_7_blk.png", kAll, 0, 0, nullptr},
    {"dial_num_7_blk_press.png", kAll, 0, 0, nullptr},
    {"dial_num_8_blk.png", kAll, 0, 0, nullptr},
    {"dial_num_8_blk_press.png", kAll, 0, 0, nullptr},
    {"dial_num_9_blk.png", kAll, 0, 0, nullptr},
    {"dial_num_9_blk_press.png", kAll, 0, 0, nullptr},
    {"dialpad_button_press_state.9.png", kAll, 0, 0, nullptr},
    {"fastscroll_familyname_normal.9.png", kAll, 0, 0, nullptr},
    {"fastscroll_label_phonebook_vexo.png", kV50V80, 0, 0, nullptr},
    {"fastscroll_label_phonebook_vexo_null.png", kV50V80, 0, 0, nullptr},
    {"header_background4.9.png", kV50V80, 0, 0, nullptr},
    {"people_background.9.png", kV50V80, 0, 0, nullptr},
    {"ic_contacts_calllog_hd.png", kV80, 36, 36, nullptr},
    {"fastscroll_label_phonebook_vexo_icon.png", kV91, 0, 0, nullptr},
    {"fastscroll_label_phonebook_vexo_null_icon.png", kV91, 0, 0, nullptr},
    {"ic_sync_anim_holo.png", kV80V91, 96, 96, nullptr},
    {"jing.png", kAll, 0, 0, nullptr},
    {"jingpress.png", kAll, 0, 0, nullptr},
    {"textfield_activated_holo_light.9.png", kV50V80, 0, 0, nullptr},
    {"xing.png", kAll, 0, 0, nullptr},
    {"xingpress.png", kAll, 0, 0, nullptr},
};

// The two rows share no version: a VEXO5.0 or VEXO8.0 theme has the divider, a VEXO9.1 theme the
// category background. The second also names its own folder, as it lies under drawable-xxxhdpi and
// not in the folder of the set.
constexpr ModulePicture kPhonePictures[] = {
    {"list_section_divider_vexo.9.png", kV50V80, 0, 0, nullptr},
    {"preference_category_backgound.9.png", kV91, 0, 0, "com.android.phone/res/drawable-xxxhdpi/"},
};

// zr_recents_lock.png stops at VEXO8.0 here, while the launcher table lists the same name for
// VEXO9.1, both at 96 by 96. A change to that picture's size therefore concerns two tables.
constexpr ModulePicture kSystemuiPictures[] = {
    {"zr_recents_close_all.png", kAll, 160, 160, nullptr},
    {"zr_recents_close_all_press.png", kAll, 160, 160, nullptr},
    {"zr_recents_dismiss.png", kV50V80, 96, 96, nullptr},
    {"zr_recents_lock.png", kV50V80, 96, 96, nullptr},
    {"zr_recents_unlock.png", kV50V80, 96, 96, nullptr},
    {"ic_onekey_widget_preview.png", kAll, 192, 192, nullptr},
    {"ic_onekey_widget_shortcut.png", kAll, 192, 192, nullptr},
    {"volume_arrow_down.png", kV50V80, 72, 72, nullptr},
    {"volume_arrow_up.png", kV50V80, 72, 72, nullptr},
    {"volume_popup.9.png", kAll, 0, 0, nullptr},
};

// Row order is child order, so a new row goes where its leaf should appear, whatever its version.
// The .9.png rows have width 0, which skips the size limit; mic_st_widget_normal.png, by contrast,
// is accepted at exactly 1032 by 1032. The height is read only when the width is not 0.
constexpr ModulePicture kMmsPictures[] = {
    {"btn_gallery_check.png", kV80, 54, 54, nullptr},
    {"duoqu_has_botton_bg.9.png", kV50V80, 0, 0, nullptr},
    {"duoqu_menu_bg.9.png", kAll, 0, 0, nullptr},
    {"duoqu_no_button_bg.9.png", kV50V80, 0, 0, nullptr},
    {"duoqu_point_off.png", kV50V80, 16, 16, nullptr},
    {"duoqu_point_on.png", kV50V80, 16, 16, nullptr},
    {"duoqu_toolbar_bg.9.png", kV50V80, 0, 0, nullptr},
    {"line_split_bottom_vexo.9.png", kV50V80, 0, 0, nullptr},
    {"list_section_divider_vexo.9.png", kV50V80, 0, 0, nullptr},
    {"mic_st_widget_normal.png", kV80, 1032, 1032, nullptr},
    {"ic_message_noti_quelta.png", kV91, 0, 0, nullptr},
    {"mic_st_widget_recording_bar_glow.png", kV80V91, 688, 688, nullptr},
    {"mms_messagelist_background.9.png", kV50V80, 0, 0, nullptr},
    {"toolbar_bg.9.png", kV50V80, 0, 0, nullptr},
    {"v_bg_1.9.png", kV50V80, 0, 0, nullptr},
    {"v_bg_2.9.png", kV50V80, 0, 0, nullptr},
    {"mic_st_widget_speeching_glow.png", kV91, 0, 0, nullptr},
    {"v_bg_3.9.png", kAll, 0, 0, nullptr},
    {"v_bg_4.9.png", kAll, 0, 0, nullptr},
};

// One table serves the common settings of more than one module, and each such node builds its own
// leaves from it. Folders must stay null here: a folder in a row is used as it stands, without the
// module's path in front, so the leaves of different modules would all point to the same file.
constexpr ModulePicture kCommonSettingPictures[] = {
    {"alphaindexerlistview_bg_label.9.png", kV91, 0, 0, nullptr},
    {"background_vexo.9.png", kAll, 0, 0, nullptr},
    {"bg_edittext_item.9.png", kV91, 0, 0, nullptr},
    {"bg_scrollbar.9.png", kAll, 0, 0, nullptr},
    {"bg_scrollbar_horizontal.9.png", kAll, 0, 0, nullptr},
    {"list_section_divider_vexo.9.png", kAll, 0, 0, nullptr},
    {"btn_default_disabled_vexo.9.png", kV50V80, 0, 0, nullptr},
    {"btn_default_normal_vexo.9.png", kV50V80, 0, 0, nullptr},
    {"btn_default_pressed_vexo.9.png", kV50V80, 0, 0, nullptr},
    {"expander_close_vexo.9.png", kV50V80, 0, 0, nullptr},
    {"expander_open_vexo.9.png", kV50V80, 0, 0, nullptr},
    {"line_split_bottom_vexo.9.png", kV50V80, 0, 0, nullptr},
    {"popup_full_bright_vexo.9.png", kV50V80, 0, 0, nullptr},
    {"popup_full_bright_opaque_vexo.9.png", kV50V80, 0, 0, nullptr},
    {"button_big_bg_stroked.9.png", kV91, 0, 0, nullptr},
    {"button_big_bg_stroked_disable.9.png", kV91, 0, 0, nullptr},
    {"button_big_bg_stroked_pressed.9.png", kV91, 0, 0, nullptr},
    {"button_small_bg_stroked.9.png", kV91, 0, 0, nullptr},
    {"button_small_bg_stroked_disable.9.png", kV91, 0, 0, nullptr},
    {"button_small_bg_stroked_pressed.9.png", kV91, 0, 0, nullptr},
    {"list_selector_background_focused_middle_vexo.9.png", kV91, 0, 0, nullptr},
    {"list_selector_background_focused_top_vexo.9.png", kV91, 0, 0, nullptr},
    {"scrubber_control_disabled_vexo.png", kV91, 0, 0, nullptr},
    {"scrubber_control_normal_vexo.png", kV91, 0, 0, nullptr},
    {"scrubber_control_pressed_vexo.png", kV91, 0, 0, nullptr},
    {"search_bg_actived.9.png", kV91, 0, 0, nullptr},
    {"search_bg_normal.9.png", kV91, 0, 0, nullptr},
    {"spinner_menu.9.png", kAll, 0, 0, nullptr},
    {"textfield_bg_error.9.png", kV91, 0, 0, nullptr},
    {"textfield_default_bubble_vexo.9.png", kV80V91, 0, 0, nullptr},
    {"textfield_search_default_vexo.9.png", kV80, 0, 0, nullptr},
    {"textfield_default_linear_actived_vexo.9.png", kV91, 0, 0, nullptr},
    {"textfield_default_linear_vexo.9.png", kV91, 0, 0, nullptr},
    {"toast_frame_vexo.9.png", kV50V80, 0, 0, nullptr},
    {"toolbar_bg.9.png", kV50V80, 0, 0, nullptr},
};

// The name becomes the group node's name and the folder goes to the leaf below it. Neither is
// derived from the other, so a renamed group needs both strings changed.
constexpr TelecomPictureGroup kTelecomGroups[] = {
    {"drawable-hdpi", "com.android.server.telecom/res/drawable-hdpi/"},
    {"drawable-ldrtl-hdpi", "com.android.server.telecom/res/drawable-ldrtl-hdpi/"},
};

}  // namespace

// The header declares these sets extern, and that earlier declaration gives the constexpr
// definitions external linkage. Without the header's include they would be internal to this unit
// and the node constructors would not link. The launcher starts from the every-theme mask, yet its
// rows still lose the version bits they do not name, so a kV91 row ends with just that one version
// bit.
constexpr ModulePictureSet kLauncherPictureSet{"image", kFlagsEveryTheme,
                                               "com.quelta.android.launcher/res/drawable-xxhdpi/", kLauncherPictures};
// The folder reaches only rows whose own folder is null; the landscape and nodpi rows above bypass
// it.
constexpr ModulePictureSet kContactsPictureSet{"image", kModuleMask, "com.android.contacts/res/drawable-xxhdpi/",
                                               kContactsPictures};
// Begins with the same "com.android.phone/" that PhoneNode sets as its folder; the two are written
// separately and must agree.
constexpr ModulePictureSet kPhonePictureSet{"image", kModuleMask, "com.android.phone/res/drawable-xxhdpi/",
                                            kPhonePictures};
// The span takes its length from the array at compile time, so adding a row needs no change here.
constexpr ModulePictureSet kSystemuiPictureSet{"image", kModuleMask, "com.android.systemui/res/drawable-xxhdpi/",
                                               kSystemuiPictures};
constexpr ModulePictureSet kMmsPictureSet{"image", kModuleMask, "com.android.mms/res/drawable-xxhdpi/", kMmsPictures};
// ImageCommonSettingNode puts the module's path in front of this folder. For the dialler that
// gives "com.android.phone/framework-res-zrext/res/drawable-xxhdpi/", which is why the folder has
// no leading slash.
constexpr ModulePictureSet kCommonSettingPictureSet{"image", kModuleMask, "framework-res-zrext/res/drawable-xxhdpi/",
                                                    kCommonSettingPictures};

// The telecom arrows exist for big VEXO5.0 and VEXO8.0 themes only.
constexpr const char* kTelecomPictureNodeName = "telecom_image";
// Equals the other modules' mask 0x70000007 without the bit 0x4. ImageTelecomNode passes it on
// through its flags, so the node, its groups and their leaves start from the same mask.
constexpr uint32_t kTelecomPictureNodeMask = 0x70000003;
// The versions agree with the node mask, so clearing the missing ones changes nothing and the leaf
// keeps 0x70000003. The null folder is not used, because the constructor passes the group's folder
// instead.
constexpr ModulePicture kTelecomPicture{"ic_arrow.png", kV50V80, 48, 48, nullptr};
// Two groups give two leaves of the same name, told apart by their group node and folder.
constexpr std::span<const TelecomPictureGroup> kTelecomPictureGroups{kTelecomGroups};
