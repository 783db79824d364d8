// The start-pendant page of the free action (tab 0 of the free slide host): the slide start-pendant
// page under the free action's names, which keeps the layout in unlock mode 3 when its start
// pendant is dragged, leaves the after-press and after-slide buttons as the layout gives them, and
// handles its own OK button.
#pragma once

#include "lockscreen/actions/changeUnlockSlideStart.h"

class CChangeUnlockFreeSlideEnd;

extern const SlideStartSheet kFreeSlideStartSheet;

class CChangeUnlockFreeSlideStart : public CChangeUnlockSlideStart {
public:
    CChangeUnlockFreeSlideStart(CPaintManagerUI* manager, CDrawPreview* canvas)
        : CChangeUnlockSlideStart(manager, canvas, kFreeSlideStartSheet) {}

    // The end page whose OK rule and pictures the page's OK takes in; not owned.
    void setEndPage(CChangeUnlockFreeSlideEnd* end) { _end = end; }

protected:
    void onNotify(TNotifyUI& msg) override;

private:
    // OK: the OK rule with mode 3 (through the end page once linked, which then clears its own
    // pictures too); once it lets the editing end, the page's pictures off the canvas and back to
    // the chooser, else the page stays as it was. The page stays active either way.
    void confirm();

    CChangeUnlockFreeSlideEnd* _end = nullptr;
};
