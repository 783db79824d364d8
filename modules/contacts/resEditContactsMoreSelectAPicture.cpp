// The contacts More screen's pictures and their rebuild on the module button.
#include "modules/contacts/resEditContactsMoreSelectAPicture.h"

#include "platform/duilib/controlUI.h"
#include "platform/duilib/uiEvents.h"

namespace {

constexpr PictureNode kImageNode{"contacts", "image", ""};

// In grid order; the animation and the light counter circle are not in VEXO5.0 themes.
constexpr PictureEntry kPictures[] = {
    {.fileName = "ic_sync_anim_holo.png", .sizeText = L"96*96", .notOnVexo50 = true},
    {"csp_actionbar_number_circle.9.png"},
    {.fileName = "csp_actionbar_number_circle_light.9.png", .notOnVexo50 = true},
    {"contact_section_background.9.png"},
    {"contact_expander_open_vexo.9.png"},
    {"contact_expander_close_vexo.9.png"},
};
constexpr PictureList kLists[] = {{kImageNode, kPictures}};

constexpr int kCellSide = 160;

// Cells of 160 x 160 whose pictures fit the cell; the replace dialog keeps the grid's own filter.
const PictureSelectPageSheet kSheet{
    .layoutFile = L"res_edit_contacts_more_selectItem_a_picture_page.xml",
    .layoutControl = L"ResEditContactsMoreSelectAPictureLayout",
    .cellPrefix = L"ResEditContactsMore",
    .lists = kLists,
    .placeholders = nullptr,
    .placeholdersShown = false,
    .cellHeight = kCellSide,
    .notifyClicks = false,
    .loadNeedsTheme = true,
    .reload = PictureReload::rebuild,
    .cellWidth = kCellSide,
    .pictureSide = 0,
    .pngFilter = false,
};

// The main window's contacts module button.
constexpr const wchar_t* kContactsModuleButton = L"ResEditContactsBtn";

}  // namespace

CResEditContactsMoreSelectAPicture::CResEditContactsMoreSelectAPicture(CPaintManagerUI* manager)
    : CPictureSelectPage(manager, kSheet) {}

void CResEditContactsMoreSelectAPicture::onNotify(TNotifyUI& msg) {
    if (msg.pSender != nullptr && msg.sType == DUI_MSGTYPE_CLICK && msg.pSender->GetName() == kContactsModuleButton) {
        onReloadData();
        return;
    }
    CPictureSelectPage::onNotify(msg);
}
