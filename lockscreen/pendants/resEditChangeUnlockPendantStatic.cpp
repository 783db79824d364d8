// Showing and replacing a pendant's still picture.
#include "lockscreen/pendants/resEditChangeUnlockPendantStatic.h"

#include "editkit/canvas/drawPendant.h"
#include "platform/duilib/paintManagerUI.h"
#include "ui/notifyTypes.h"

namespace {

// Shows a pendant's single picture in a grid and keeps its path in the shared edit info, not in a
// member. A replace notification from the page's own grid goes to replacePendantPicture, and
// buildPreviewItem copies the path into the preview item together with fixed transform and timing
// values.
constexpr const wchar_t* kLabelKeys[] = {L"kTransformation_lock_pendant_static_title",
                                         L"kTransformation_lock_pendant_static_resources"};

}  // namespace

CResEditChangeUnlockPendantStatic::CResEditChangeUnlockPendantStatic(CPaintManagerUI* manager, int pageIndex,
                                                                     bool fromItem)
    : CPendantEffectPage(manager, L"res_edit_unlock_change_pendant_static_page.xml",
                         kInitResEditChangeUnlockPendantStatic, pageIndex, fromItem, PendantEffect::Still) {}

void CResEditChangeUnlockPendantStatic::setEditInfo(PendantEditInfo* info) {
    // Comes first, because showPendantPicture reads the picture back through editInfo().
    CPendantEffectPage::setEditInfo(info);
    showPendantPicture();
}

void CResEditChangeUnlockPendantStatic::showPendantPicture() {
    if (editInfo() != nullptr && editInfo()->picturePath.size() >= 2)
        showGridPicture(editInfo()->picturePath);
}

void CResEditChangeUnlockPendantStatic::initControls() {
    // A second run would create the grid again.
    if (_initialised)
        return;
    applyLabelTexts(kLabelKeys);
    createPictureGrid(L"ResEditUnlockChangeStaticPicture", L"ResEditUnlockChangeStaticResPicture_%d");
    _initialised = true;
    PendantEditInfo* info = editInfo();
    // The direction depends on how the page was opened: from a preview item, the item's picture
    // goes into the edit info; otherwise the item receives the edit info's picture and rectangle.
    if (isFromItem()) {
        if (previewItem() != nullptr && info != nullptr) {
            info->picturePath = previewItem()->getImagePath();
            showPendantPicture();
        }
        return;
    }
    showPendantPicture();
    if (previewItem() != nullptr && info != nullptr) {
        previewItem()->setImagePathByValue(info->picturePath);
        previewItem()->setGeometry(info->x, info->y, info->w, info->h);
    }
}

void CResEditChangeUnlockPendantStatic::onPageNotify(TNotifyUI& msg) {
    // The grid's address in wParam is only compared, which keeps out notifications about other
    // grids.
    if (msg.pSender == this && msg.sType == kReplacePictureNotify &&
        msg.wParam == reinterpret_cast<WPARAM>(pictureGrid()))
        replacePendantPicture(static_cast<int>(msg.lParam), true);
}

CDrawPendant* CResEditChangeUnlockPendantStatic::buildPreviewItem() {
    CDrawPendant* item = previewItem();
    if (item == nullptr)
        return nullptr;
    if (editInfo() != nullptr)
        item->setImagePathByValue(editInfo()->picturePath);
    item->setTransformValues1to4(10, 10, 1000, 1600);
    item->setTransformValues7to8(100, 100);
    item->setTransformValues5to6(0.1f, 1);
    item->setAllTiming(10000, 1000, 0, 0);
    // Uses the edit info's path, the same one the item was given above.
    if (isFromItem() && editInfo() != nullptr)
        takeSizeOfPicture(editInfo()->picturePath);
    return item;
}
