// The free action's start-pendant page: its sheet and its OK button.
#include "lockscreen/actions/changeUnlockFreeSlideStart.h"

#include "lockscreen/actions/changeUnlockFreeSlideEnd.h"
#include "lockscreen/actions/slideModeConfirm.h"
#include "lockscreen/shared/unlockModeSwitch.h"

// The buttons, rows and grid containers are parallel arrays in the page's state order: before
// press, after press, after slide. The page reads entry i of each for state i, so an entry must
// move in all three together.
const SlideStartSheet kFreeSlideStartSheet{
    L"res_edit_unlock_change_action_freeofslide_apply_startpendant_page.xml",
    L"ResEditUnlock_FreeOfSlideToApp_StartPendant_PreviewBtn",
    L"ResEditUnlock_FreeOfSlideToApp_StartPendant_OKBtn",
    {L"ResEditUnlock_FreeOfSlideToApp_StartPendant_BeforePushBtn",
     L"ResEditUnlock_FreeOfSlideToApp_StartPendant_AfterPushBtn",
     L"ResEditUnlock_FreeOfSlideToApp_StartPendant_AfterSlideBtn"},
    {L"Unlock_FreeOfSlideToApp_StartPendant_BefPressLayout", L"Unlock_FreeOfSlideToApp_StartPendant_AftPressLayout",
     L"Unlock_FreeOfSlideToApp_StartPendant_AftSlideLayout"},
    {L"ListUnlock_FreeOfSlideToApp_StartPendant_Top", L"ListUnlock_FreeOfSlideToApp_StartPendant_Mid",
     L"ListUnlock_FreeOfSlideToApp_StartPendant_Bottom"},
    L"UserItSelfUnlockDeblock_FreeDom_Check",
    kUnlockModeFree,
    false,
};

// The click on the OK button ends here; everything else, messages without a sender included, goes
// on to the slide page, which handles reloads that way.
void CChangeUnlockFreeSlideStart::onNotify(TNotifyUI& msg) {
    if (msg.pSender != nullptr && msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == okButton())
        confirm();
    else
        CChangeUnlockSlideStart::onNotify(msg);
}

void CChangeUnlockFreeSlideStart::confirm() {
    // The end page, once linked, applies the rule and clears both pages' pictures, so the clearing
    // in returnToChooser then finds nothing left.
    const bool confirmed =
        _end != nullptr ? _end->applyFreeMode() : ConfirmSlideUnlockMode(pendantSet(), kUnlockModeFree);
    if (confirmed)
        returnToChooser();
}
