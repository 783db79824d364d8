// The contacts More screen's colour pages: layouts, swatches, resources and the D list's version
// lines.
#include "modules/contacts/contactsMoreColorPages.h"

#include <iterator>

namespace {

using enum LineChange;

// All four sheets read and write this node, so a resource kept by another app cannot simply be
// added to one of the lists below; its page would need a node of its own.
constexpr const char* kColourNode[] = {"contacts", "text"};
// The editing page's notification that the messaging module opens: the swatches are read again.
constexpr const wchar_t* kRereadMessage = L"Notify_Select_initItem_mms_Msg";

// Button k edits resource k (counted from 1); the theme's own spellings.
constexpr const char* kItemA[] = {"contact_eidtor_title_color", "contact_account_header_number_color",
                                  "contact_account_header_name_color"};
// The place in the list is the link to the button: "ContactsMore_selectItemB_element_line_btn_2"
// edits the second entry, "shortcut_item_data_textcolor". Inserting a name in the middle moves
// every later button to another colour.
constexpr const char* kItemB[] = {"draglistview_backgroud_selected_color", "shortcut_item_data_textcolor"};
constexpr const char* kItemC[] = {"contact_bt_prepare_title_color", "contact_dialog_content"};
// Buttons count from 1 but the rows in kItemDLaterRows count from 0, so mind the difference when
// changing this list and its version rule together.
constexpr const char* kItemD[] = {"contacts_list_text_color_vexo_summary", "download_selector_color_state_default",
                                  "associate_account_statement_text_color", "contact_section_background_color",
                                  "list_text_color_vexo_summary"};

// The D list's first three lines are not in VEXO5.0 themes.
constexpr int kItemDLaterRows[] = {0, 1, 2};
// Only the first of the four changes hides; the second row list is empty. The sheet stores the
// address of this rule, which is why it has to be a constant of the file and not a temporary.
// Pages A to C have a null rule instead.
constexpr VersionLineRule kItemDRule{kItemDLaterRows, {}, {hide, show, show, show}};

// In the order of ContactsMoreColorPageId.
const ColorSelectPageSheet kSheets[] = {
    {
        .layoutFile = L"res_edit_contacts_more_seleteItem_a_color_page.xml",
        .listName = L"ContactsMore_selectItemA_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
        .buttonPrefix = "ContactsMore_selectItemA_element_line_btn_",
        .resources = kItemA,
        .nodePath = kColourNode,
        .initMessage = kRereadMessage,
    },
    {
        .layoutFile = L"res_edit_contacts_more_seleteItem_b_color_page.xml",
        .listName = L"ContactsMore_selectItemB_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
        .buttonPrefix = "ContactsMore_selectItemB_element_line_btn_",
        .resources = kItemB,
        .nodePath = kColourNode,
        .initMessage = kRereadMessage,
    },
    {
        .layoutFile = L"res_edit_contacts_more_seleteItem_c_color_page.xml",
        .listName = L"ContactsMore_selectItemC_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = nullptr,
        .buttonPrefix = "ContactsMore_selectItemC_element_line_btn_",
        .resources = kItemC,
        .nodePath = kColourNode,
        .initMessage = kRereadMessage,
    },
    {
        .layoutFile = L"res_edit_contacts_more_seleteItem_d_color_page.xml",
        .listName = L"ContactsMore_selectItemD_color",
        .widthMargin = 0,
        .topPadding = false,
        .heightCap = false,
        .versionRule = &kItemDRule,
        .buttonPrefix = "ContactsMore_selectItemD_element_line_btn_",
        .resources = kItemD,
        .nodePath = kColourNode,
        .initMessage = kRereadMessage,
    },
};

// itemD has the value 3, so four sheets are expected. A page added after itemD must be named here
// in its place, because the check relies on the last enumerator.
static_assert(std::size(kSheets) == static_cast<std::size_t>(ContactsMoreColorPageId::itemD) + 1);

}  // namespace

const ColorSelectPageSheet& ContactsMoreColorPageSheetOf(ContactsMoreColorPageId id) {
    // The enumerator is used directly as the index, so itemC picks kSheets[2], and id must be one
    // of the declared values. The page template passes its own Id here from its constructor.
    return kSheets[static_cast<std::size_t>(id)];
}
