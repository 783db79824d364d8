// The free action's end-pendant page: its sheet and its OK button.
#include "lockscreen/actions/changeUnlockFreeSlideEnd.h"

#include "lockscreen/actions/changeUnlockFreeSlideStart.h"
#include "lockscreen/actions/unlockFreeOfClickToApplicationList.h"
#include "lockscreen/shared/unlockModeSwitch.h"

namespace {

CUnlockToApplicationList* makeFreeList(CDrawPreview* canvas) {
    return new CUnlockFreeOfClickToApplicationList(canvas, L"ListUnlock_FreeOfSlideToApply_EndPendant");
}

}  // namespace

const SlideEndSheet kFreeSlideEndSheet{
    L"res_edit_unlock_change_action_freeofslide_apply_endpendant_page.xml",
    L"ResEditUnlock_FreeOfSlideToApp_EndPendant_PreviewBtn",
    L"ResEditUnlock_FreeOfSlideToApp_EndPendant_OKBtn",
    L"ResEditUnlock_FreeOfSlideToApp_EndPendant_Page_Hor",
    makeFreeList,
    // The header and the four rows whole, within the free action page's slide part.
    410,
    L"UserItSelfUnlockDeblock_FreeDom_Check",
    kUnlockModeFree,
    true,
    true,
};

bool CChangeUnlockFreeSlideEnd::applyFreeMode() {
    if (!applySlideMode())
        return false;
    if (_start != nullptr)
        _start->removePreviewItems();
    return true;
}

void CChangeUnlockFreeSlideEnd::onNotify(TNotifyUI& msg) {
    if (msg.pSender != nullptr && msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == okButton())
        applyFreeMode();
    else
        CChangeUnlockSlideEnd::onNotify(msg);
}
