// The click half of the free action (tab 0 of the free action page): the click-to-application
// page that keeps the slide beside the click unlockers (unlock mode 3), whose reloads stop taking
// up the end pendants when the free action is confirmed ("Notify_ResetCheck"), and whose refused
// pick shows the "add" picture again.
#pragma once

#include "lockscreen/actions/resEditChangeUnlockToApplication.h"

extern const ClickPageSheet kFreeClickPageSheet;

class CResEditChangeUnlockFreeOfClickToApplication : public CResEditChangeUnlockToApplication {
public:
    CResEditChangeUnlockFreeOfClickToApplication(CPaintManagerUI* manager, CDrawPreview* canvas,
                                                 CPositionFrame* panel)
        : CResEditChangeUnlockToApplication(manager, canvas, panel, kFreeClickPageSheet) {}
};
