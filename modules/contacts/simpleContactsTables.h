// The picture lists and batch targets of the contacts simple page: the picture groups offered with
// each sample and the pictures that a batch upload recognises.
#pragma once

#include <iterator>

#include "editkit/simple/dialPadHotspots.h"
#include "editkit/simple/simpleSampleRows.h"

namespace contacts_tables {

// Lists the contacts pictures once by name and uses those lists for two purposes. Batches pair a
// list with a size text and a file ending, and the group rows attach batches to a sample position
// for the picture panel. The import rows use the same lists to recognise pictures in a batch
// upload. A new kind of picture therefore needs a name list, a batch, a group row and an import
// row; without the last it is offered on the page but not registered for upload.
inline constexpr const char* kDialMenuPictures[] = {"contact_dial_fun_menu.9.png",
                                                    "contact_dial_fun_menu_pressed.9.png"};
// Every key's normal and pressed picture, key 0 first.
inline constexpr const char* kDialKeyPictures[] = {
    "dial_num_0_blk.png", "dial_num_0_blk_press.png", "dial_num_1_blk.png", "dial_num_1_blk_press.png",
    "dial_num_2_blk.png", "dial_num_2_blk_press.png", "dial_num_3_blk.png", "dial_num_3_blkpress.png",
    "dial_num_4_blk.png", "dial_num_4_blk_press.png", "dial_num_5_blk.png", "dial_num_5_blk_press.png",
    "dial_num_6_blk.png", "dial_num_6_blk_press.png", "dial_num_7_blk.png", "dial_num_7_blk_press.png",
    "dial_num_8_blk.png", "dial_num_8_blk_press.png", "dial_num_9_blk.png", "dial_num_9_blk_press.png",
    "xing.png",           "xingpress.png",            "jing.png",           "jingpress.png"};
// The 24 names, two for each of ten digits and two further keys, require 12 entries in
// kDialPadKeys. Only the count is checked at compile time, so a changed name or order still has to
// be compared by hand.
static_assert(std::size(kDialKeyPictures) == 2 * std::size(kDialPadKeys));
inline constexpr const char* kClickButtonPictures[] = {"dialpad_button_press_state.9.png"};
// The page compares this name as exact text to store the divider for the phone app too, so the
// spelling must stay the same in both places.
inline constexpr const char* kDividerPictures[] = {"preference_category_backgound.9.png"};
inline constexpr const char* kMyCardPictures[] = {"profile_simple_card_background.9.png"};
inline constexpr const char* kSyncPictures[] = {"ic_sync_anim_holo.png"};
inline constexpr const char* kIndexBarPictures[] = {"fastscroll_familyname_normal.9.png"};
inline constexpr const char* kIndexIconPictures[] = {"fastscroll_label_phonebook_vexo_icon.png",
                                                     "fastscroll_label_phonebook_vexo_null_icon.png"};
// Repeats the names of the bar and icon lists above, because an import row takes a single list. A
// picture added to one of those must be added here as well.
inline constexpr const char* kIndexPictures[] = {"fastscroll_familyname_normal.9.png",
                                                 "fastscroll_label_phonebook_vexo_icon.png",
                                                 "fastscroll_label_phonebook_vexo_null_icon.png"};
// The same name appears in the contact details sample and in the page's highlight target and
// refresh call; they have to change together.
inline constexpr const char* kDetailPictures[] = {"contact_detail_list_background.9.png"};
inline constexpr const char* kCompanyPictures[] = {"company_pop_background.9.png"};

inline constexpr SamplePictureBatch kDialMenu[] = {{kDialMenuPictures, "kIcon_no_size", true, ".9.png"}};
inline constexpr SamplePictureBatch kDialKeys[] = {{kDialKeyPictures, "key_simple_pic_suggestsize", true, ".png"}};
inline constexpr SamplePictureBatch kClickButton[] = {{kClickButtonPictures, "kIcon_no_size", true, ".9.png"}};
inline constexpr SamplePictureBatch kDivider[] = {{kDividerPictures, "kIcon_no_size", true, ".9.png"}};
inline constexpr SamplePictureBatch kMyCard[] = {{kMyCardPictures, "kIcon_no_size", true, ".9.png"}};
// The only batch with a literal size text and a false flag. The size must agree with the 96, 96 of
// its import row.
inline constexpr SamplePictureBatch kSync[] = {{kSyncPictures, "96*96", false, ".png"}};
// Two batches, because the file ending belongs to the batch and these names have different ones:
// ".9.png" for the bar and ".png" for the icons.
inline constexpr SamplePictureBatch kIndex[] = {{kIndexBarPictures, "kIcon_no_size", true, ".9.png"},
                                                {kIndexIconPictures, "kIcon_no_size", true, ".png"}};
inline constexpr SamplePictureBatch kDetail[] = {
    {kDetailPictures, "key_simple_pic_suggestsize1080", true, ".9.png"}};
inline constexpr SamplePictureBatch kCompany[] = {{kCompanyPictures, "kIcon_no_size", true, ".9.png"}};

// The groups by sample position: they follow the position, not the sample's name.
inline constexpr SamplePictureGroupRow kPictureGroups[] = {
    {0, "key_simple_pic_dail", kDialMenu},
    {0, "key_simple_pic_dailbtn", kDialKeys},
    {0, "key_simple_pic_clickbtn", kClickButton},
    {0, "key_simple_pic_dailseperate", kDivider},
    {1, "key_simple_pic_mycard_bg", kMyCard},
    {1, "key_simple_pic_syn", kSync},
    {1, "key_simple_pic_index", kIndex},
    {2, "key_simple_pic_contactsdetailbk", kDetail},
    {3, "key_simple_pic_contactscompanyinfo", kCompany},
};

// Only the sync picture has a size of its own: 96 x 96.
inline constexpr int kSizeRuleOfBatch = 9;
// Each picture group has one row here, and the index group's two batches are joined in one. A row
// without a size of its own carries 0 for width, height and rule.
inline constexpr SampleImportRow kImports[] = {
    {kDialMenuPictures, 0, 0, 0, "simple_picpath_contact_dial_keyboard_keys_in_one_handed"},
    {kDialKeyPictures, 0, 0, 0, "simple_picpath_contact_dial_dialer_keys"},
    {kClickButtonPictures, 0, 0, 0, "simple_picpath_contact_dial_click_button"},
    {kDividerPictures, 0, 0, 0, "simple_picpath_contact_dial_dialer_settings_dividerbar"},
    {kDetailPictures, 0, 0, 0, "simple_picpath_contact_detail_background"},
    {kMyCardPictures, 0, 0, 0, "simple_picpath_contact_contactlist_background_color_mycard"},
    {kSyncPictures, 96, 96, kSizeRuleOfBatch, "simple_picpath_contact_contactlist_sync"},
    {kIndexPictures, 0, 0, 0, "simple_picpath_contact_contactlist_index_icon"},
    {kCompanyPictures, 0, 0, 0, "simple_picpath_contact_new_company_infomenu"},
};

}  // namespace contacts_tables
