// The target list of the free action (click and slide together): the click action's target list
// under the free action's list and button names.
#pragma once

#include "lockscreen/actions/unlockToApplicationList.h"
#include "lockscreen/actions/unlockToApplicationListItem.h"

extern const TargetListSheet kFreeTargetListSheet;

class CUnlockFreeOfClickToApplicationList : public CUnlockToApplicationList {
public:
    // Rows under "UnlockFreeOfClickToApp" (the free click page) and
    // "ListUnlock_FreeOfSlideToApply_EndPendant" (the free slide end page).
    CUnlockFreeOfClickToApplicationList(CDrawPreview* canvas, const std::wstring& name)
        : CUnlockToApplicationList(canvas, name, kFreeTargetListSheet) {}
};

using CUnlockFreeOfClickToApplicationListItem = CUnlockToApplicationListItem;
