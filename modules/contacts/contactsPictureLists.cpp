// The contacts picture lists and the picture pages that show them.
#include "modules/contacts/contactsPictureLists.h"

#include <iterator>

#include "editkit/modulePage/moduleGlobalTables.h"

namespace {

constexpr const wchar_t* kArrowSize = L"48*48";
constexpr const wchar_t* kCallLogSize = L"36*36";
// The compiler joins the two literals into one text, "≤360*168": an upper limit, where the other
// two sizes are exact.
constexpr const wchar_t* kDialKeySize = L"\u2264" L"360*168";

// Used by the add-contacts, detail, list and dialling lists. The call-settings and module-global
// lists name their nodes themselves.
constexpr PictureNode kContactsImage{"contacts", "image", ""};

// Android reads a ".9.png" as a nine-patch, whose one-pixel border marks the stretchable parts, so
// the ending belongs to the file name and must stay.
constexpr PictureEntry kAddContacts[] = {
    {"contact_edit_text_background.9.png"},
    {"people_background.9.png"},
    {"company_pop_background.9.png"},
};

constexpr PictureEntry kDivider[] = {{"list_section_divider_vexo.9.png"}};
// One entry serves two slots: both arrow lists below point to it and differ only in the directory
// of their node. "ldrtl" is Android's qualifier for right-to-left layouts.
constexpr PictureEntry kArrow[] = {{"ic_arrow.png", kArrowSize}};

// The second entry names its fields because it sets twoFiles and skips those between; C++ does not
// allow positional and named values in the same braces.
constexpr PictureEntry kDetail[] = {
    {"contact_detail_list_background.9.png"},
    {.fileName = "profile_simple_card_background.9.png", .twoFiles = true},
};

constexpr PictureEntry kList[] = {
    {"fastscroll_familyname_normal.9.png"},
    {"fastscroll_label_phonebook_vexo.png"},
    {"fastscroll_label_phonebook_vexo_null.png"},
    {"contact_textfield_default_holo_light.9.png"},
    {"textfield_activated_holo_light.9.png"},
};

// The pressed 3 is spelt without the underscore that the other pressed digits have.
constexpr PictureEntry kDialing[] = {
    {"contact_dial_fun_menu.9.png"},
    {"contact_dial_fun_menu_pressed.9.png"},
    {"contact_dialpad.9.png"},
    {"header_background4.9.png"},
    {.fileName = "ic_contacts_calllog_hd.png", .sizeText = kCallLogSize, .formatEnding = L"png", .notOnVexo50 = true},
    {"dial_num_0_blk.png", kDialKeySize},
    {"dial_num_0_blk_press.png", kDialKeySize},
    {"dial_num_1_blk.png", kDialKeySize},
    {"dial_num_1_blk_press.png", kDialKeySize},
    {"dial_num_2_blk.png", kDialKeySize},
    {"dial_num_2_blk_press.png", kDialKeySize},
    {"dial_num_3_blk.png", kDialKeySize},
    {"dial_num_3_blkpress.png", kDialKeySize},
    {"dial_num_4_blk.png", kDialKeySize},
    {"dial_num_4_blk_press.png", kDialKeySize},
    {"dial_num_5_blk.png", kDialKeySize},
    {"dial_num_5_blk_press.png", kDialKeySize},
    {"dial_num_6_blk.png", kDialKeySize},
    {"dial_num_6_blk_press.png", kDialKeySize},
    {"dial_num_7_blk.png", kDialKeySize},
    {"dial_num_7_blk_press.png", kDialKeySize},
    {"dial_num_8_blk.png", kDialKeySize},
    {"dial_num_8_blk_press.png", kDialKeySize},
    {"dial_num_9_blk.png", kDialKeySize},
    {"dial_num_9_blk_press.png", kDialKeySize},
    {"dialpad_button_press_state.9.png", kDialKeySize},
    {"jing.png", kDialKeySize},
    {"jingpress.png", kDialKeySize},
    {"xing.png", kDialKeySize},
    {"xingpress.png", kDialKeySize},
};

constexpr PictureList kAddContactsLists[] = {{kContactsImage, kAddContacts}};
// By slot: the divider, the arrow of "drawable-hdpi", the arrow of "drawable-ldrtl-hdpi".
constexpr PictureList kCallSettingLists[] = {
    {{"phone", "image", ""}, kDivider},
    {{"telecom", "telecom_image", "drawable-hdpi"}, kArrow},
    {{"telecom", "telecom_image", "drawable-ldrtl-hdpi"}, kArrow},
};
constexpr PictureList kDetailLists[] = {{kContactsImage, kDetail}};
constexpr PictureList kListLists[] = {{kContactsImage, kList}};
// Of the 30 entries, the digit keys start at index 5 in pairs, normal before pressed: digit d is
// at 5 + 2d and 6 + 2d, so the 3 is at 11 and 12. An entry inserted before them shifts every later
// picture by one cell.
constexpr PictureList kDialingLists[] = {{kContactsImage, kDialing}};
// The entries come from the table shared by the module-global pages, so a change to them is not
// made in this file. Only the node is particular to contacts.
const PictureList kModuleGlobalLists[] = {{{"contacts", "commonSetting", "image"}, ModuleGlobalPictures()}};

// The placeholders' texts are the pages' own, not language texts.
constexpr PicturePlaceholderStyle kDetailPlaceholders{L"格式：", L"png", L"192*192"};
// The label ends in a half-width colon here and in a full-width one in the other three styles. The
// list page's sheet supplies this style but leaves placeholdersShown off.
constexpr PicturePlaceholderStyle kListPlaceholders{L"格式:", L"png", L"192*192"};
// Sizes differ from row to row in this list: 36*36 for the call log icon, at most 360*168 for the
// 25 key pictures, and none for the four backgrounds.
constexpr PicturePlaceholderStyle kDialingPlaceholders{L"格式：", L"png", L""};
// The last two texts are null pointers and not empty strings, so code that reads a style must test
// them before use.
constexpr PicturePlaceholderStyle kModuleGlobalPlaceholders{L"格式：", nullptr, nullptr};

constexpr int kCellHeight = 160;
// Only the module-global page has the lower cells; the other five use kCellHeight.
constexpr int kModuleGlobalCellHeight = 140;

using enum PictureReload;

// In the order of ContactsPicturePageId.
const PictureSelectPageSheet kSheets[] = {
    {
        .layoutFile = L"res_edit_contacts_addcontacts_selectItem_a_picture_page.xml",
        .layoutControl = L"ResEditContactsAddContactsSelectAPictureLayout",
        .cellPrefix = L"ResEditContactsAddContactsSelectAPicture",
        .lists = kAddContactsLists,
        .placeholders = nullptr,
        .placeholdersShown = false,
        .cellHeight = kCellHeight,
        .notifyClicks = true,
        .loadNeedsTheme = false,
        .reload = resetLabelsThenPictures,
    },
    {
        .layoutFile = L"res_edit_contacts_callSetting_selectItem_a_picture_page.xml",
        .layoutControl = L"ResEditContactsCallSettingSelectAPictureLayout",
        .cellPrefix = L"listResEditContactsCallSettingSelectAPicture",
        .lists = kCallSettingLists,
        .placeholders = nullptr,
        .placeholdersShown = false,
        .cellHeight = kCellHeight,
        .notifyClicks = true,
        .loadNeedsTheme = false,
        .reload = slots,
    },
    {
        .layoutFile = L"res_edit_contacts_contactsdetail_select_a_picture_page.xml",
        .layoutControl = L"ResEditContactsDetailSelectAPictureLayout",
        .cellPrefix = L"ResEditContactsDetailPictureList",
        .lists = kDetailLists,
        .placeholders = &kDetailPlaceholders,
        .placeholdersShown = true,
        .cellHeight = kCellHeight,
        .notifyClicks = true,
        .loadNeedsTheme = true,
        .reload = pictures,
    },
    {
        .layoutFile = L"res_edit_contacts_contactslist_select_a_picture_page.xml",
        .layoutControl = L"ResEditContacts_ContactsListSelectAPictureLayout",
        .cellPrefix = L"ResEditContactsListPicturer",
        .lists = kListLists,
        .placeholders = &kListPlaceholders,
        .placeholdersShown = false,
        .cellHeight = kCellHeight,
        .notifyClicks = true,
        .loadNeedsTheme = false,
        .reload = resetLabelsThenPictures,
    },
    {
        .layoutFile = L"res_edit_contacts_dialing_select_a_picture_page.xml",
        .layoutControl = L"ResEditContacts_DialingSelectAPictureLayout",
        .cellPrefix = L"ListResEditContactsDialingSelectAPicturer",
        .lists = kDialingLists,
        .placeholders = &kDialingPlaceholders,
        .placeholdersShown = true,
        .cellHeight = kCellHeight,
        .notifyClicks = true,
        .loadNeedsTheme = false,
        .reload = pictures,
    },
    {
        .layoutFile = L"res_edit_contacts_moduleglobal_selectItem_a_picture_page.xml",
        .layoutControl = L"ResEditContacts_ModuleGlobal_SelectItem_A_Picture_AppListLayout",
        .cellPrefix = L"ResEditcontactsglobamoduleAppList",
        .lists = kModuleGlobalLists,
        .placeholders = &kModuleGlobalPlaceholders,
        .placeholdersShown = true,
        .cellHeight = kModuleGlobalCellHeight,
        .notifyClicks = false,
        .loadNeedsTheme = false,
        .reload = resetNinePatchLabelsThenTooltips,
    },
};

// moduleGlobal has the value 5, so six sheets are expected. A page added behind it must take its
// place in this check.
static_assert(std::size(kSheets) == static_cast<std::size_t>(ContactsPicturePageId::moduleGlobal) + 1);

}  // namespace

// The sheets look alike but differ in a few switches that are easily lost when one is copied: only
// detail sets loadNeedsTheme, only moduleGlobal turns notifyClicks off, and only callSetting
// reloads by slots, its three lists holding one picture each in separate nodes.
const PictureSelectPageSheet& ContactsPicturePageSheetOf(ContactsPicturePageId id) {
    // The enumerator's value is the index, so dialing picks kSheets[4]; swapping two sheets
    // without their enumerators would give both pages the wrong layout and pictures. The reference
    // stays valid for the whole run.
    return kSheets[static_cast<std::size_t>(id)];
}
