// The picture lists and batch targets of the global-settings simple page: the theme-wide pictures
// offered with the dial and the contact list, and the pictures that a batch upload recognises.
#pragma once

#include "editkit/simple/simpleSampleRows.h"

namespace goble_tables {

// Names the theme-wide picture files once and uses the arrays in two ways: kPictureGroups offers
// them beside a sample, by way of the batches, and kImports matches them in a batch upload. A name
// added to a shared array therefore reaches both. Position 0 is the dial and position 2 the
// contact list in kSamples, so reordering the samples would move the groups to other screens.
inline constexpr const char* kBackgroundPictures[] = {"background_vexo.9.png"};
inline constexpr const char* kDialerPictures[] = {
    "spinner_menu.9.png",           "button_big_bg_stroked.9.png",           "button_small_bg_stroked.9.png",
    "button_big_bg_stroked_pressed.9.png", "button_small_bg_stroked_pressed.9.png",
    "button_big_bg_stroked_disable.9.png", "button_small_bg_stroked_disable.9.png", "bg_scrollbar.9.png",
    "bg_scrollbar_horizontal.9.png"};
inline constexpr const char* kEditTextPictures[] = {"bg_edittext_item.9.png"};
inline constexpr const char* kSectionDividerPictures[] = {"list_section_divider_vexo.9.png"};
// Repeats the names of kEditTextPictures and kSectionDividerPictures as one list, because the
// import has a single row for them while the offer needs two batches. A name added to either of
// those has to be added here too.
inline constexpr const char* kMessagePictures[] = {"bg_edittext_item.9.png", "list_section_divider_vexo.9.png"};
inline constexpr const char* kLauncherPictures[] = {"alphaindexerlistview_bg_label.9.png"};
inline constexpr const char* kNewEditPictures[] = {
    "list_selector_background_focused_top_vexo.9.png", "list_selector_background_focused_middle_vexo.9.png",
    "textfield_default_bubble_vexo.9.png",             "textfield_bg_error.9.png",
    "textfield_default_linear_vexo.9.png",             "textfield_default_linear_actived_vexo.9.png"};
inline constexpr const char* kProgressPictures[] = {"progress_bg_vexo.9.png"};
inline constexpr const char* kScrubberPictures[] = {"scrubber_control_disabled_vexo.png",
                                                    "scrubber_control_normal_vexo.png",
                                                    "scrubber_control_pressed_vexo.png"};
inline constexpr const char* kSearchPictures[] = {"search_bg_normal.9.png", "search_bg_actived.9.png"};

inline constexpr SamplePictureBatch kBackground[] = {
    {kBackgroundPictures, "key_simple_pic_suggestsize1080", true, ".9.png"}};
inline constexpr SamplePictureBatch kDialer[] = {{kDialerPictures, "kIcon_no_size", true, ".9.png"}};
// Two batches in one group, since a batch holds a single size text and these two pictures show
// different ones.
inline constexpr SamplePictureBatch kMessage[] = {{kEditTextPictures, "kIcon_no_size", true, ".9.png"},
                                                  {kSectionDividerPictures, "key_simple_pic_suggestsize2", true, ".9.png"}};
inline constexpr SamplePictureBatch kLauncher[] = {
    {kLauncherPictures, "key_simple_pic_suggestsize170", true, ".9.png"}};
inline constexpr SamplePictureBatch kNewEdit[] = {{kNewEditPictures, "kIcon_no_size", true, ".9.png"}};
// The scrubber pictures are plain ".png" files, so they cannot share the batch of the ".9.png"
// progress picture. Their "120*120" text corresponds to the 120, 120 in kImports; change both
// together.
inline constexpr SamplePictureBatch kSystem[] = {{kProgressPictures, "kIcon_no_size", true, ".9.png"},
                                                 {kScrubberPictures, "120*120", false, ".png"}};
inline constexpr SamplePictureBatch kSearch[] = {{kSearchPictures, "key_simple_pic_suggestsize984", true, ".9.png"}};

// The groups by sample position: they follow the position, not the sample's name.
inline constexpr SamplePictureGroupRow kPictureGroups[] = {
    {0, "key_simple_pic_commonbk", kBackground},      {0, "key_simple_pic_commondail", kDialer},
    {0, "key_simple_pic_commonmms", kMessage},        {0, "key_simple_pic_commonlauncher", kLauncher},
    {0, "key_simple_pic_commonnew", kNewEdit},        {0, "key_simple_pic_commonsystem", kSystem},
    {2, "key_simple_pic_commonslistmms", kSearch},
};

// Only the scrubber pictures have a size of their own: 120 x 120.
inline constexpr int kSizeRuleOfBatch = 9;
// Rows with 0, 0, 0 set no size or size rule. The progress and scrubber rows share one path key
// although only the scrubbers have a size, so they stay separate rows with the same last field.
inline constexpr SampleImportRow kImports[] = {
    {kBackgroundPictures, 0, 0, 0, "simple_picpath_global_dial_background"},
    {kDialerPictures, 0, 0, 0, "simple_picpath_global_dial_dialer"},
    {kMessagePictures, 0, 0, 0, "simple_picpath_global_dial_message"},
    {kLauncherPictures, 0, 0, 0, "simple_picpath_global_dial_launcher"},
    {kNewEditPictures, 0, 0, 0, "simple_picpath_global_dial_newedit_contact"},
    {kProgressPictures, 0, 0, 0, "simple_picpath_global_dial_sys_notification"},
    {kScrubberPictures, 120, 120, kSizeRuleOfBatch, "simple_picpath_global_dial_sys_notification"},
    {kSearchPictures, 0, 0, 0, "simple_picpath_global_contactlist_contacts"},
};

}  // namespace goble_tables
