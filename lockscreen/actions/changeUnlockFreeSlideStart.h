// The start-pendant page of the free action (tab 0 of the free slide host): the slide start-pendant
// page under the free action's names, which keeps the layout in unlock mode 3 when its start
// pendant is dragged, leaves the after-press and after-slide buttons as the layout gives them, and
// handles its own OK button.
#pragma once

#include "lockscreen/actions/changeUnlockSlideStart.h"

extern const SlideStartSheet kFreeSlideStartSheet;

class CChangeUnlockFreeSlideStart : public CChangeUnlockSlideStart {
public:
    CChangeUnlockFreeSlideStart(CPaintManagerUI* manager, CDrawPreview* canvas)
        : CChangeUnlockSlideStart(manager, canvas, kFreeSlideStartSheet) {}

protected:
    void onNotify(TNotifyUI& msg) override;

private:
    // OK: the free action's mode once the slide unlocker is complete, the page's pictures off the
    // canvas, back to the chooser; the page stays active.
    void confirm();
};
