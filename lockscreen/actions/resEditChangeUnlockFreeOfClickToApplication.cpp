// The free action's click page: its sheet.
#include "lockscreen/actions/resEditChangeUnlockFreeOfClickToApplication.h"

#include "lockscreen/actions/unlockFreeOfClickToApplicationList.h"
#include "lockscreen/shared/unlockModeSwitch.h"

namespace {

// Supplies what sets the free action's click page apart from the plain one: its layout and control
// names, its list and its unlock mode.
CUnlockToApplicationList* makeFreeList(CDrawPreview* canvas) {
    return new CUnlockFreeOfClickToApplicationList(canvas, L"UnlockFreeOfClickToApp");
}

}  // namespace

// The page's initControls calls makeFreeList, so the list is created only once its container has
// been found.
const ClickPageSheet kFreeClickPageSheet{
    L"res_edit_unlock_change_freeofclicktoapplication_page.xml",
    L"FreeOfClickUnlockToAppMessage",
    L"ResUnlockChange_FreeOfClickToApply_OK_Btn",
    makeFreeList,
    L"UserItSelfUnlockDeblock_FreeDom_Check",
    kUnlockModeFree,
    false,
    true,
};
