// The end-pendant page of the free action (tab 1 of the free slide host): the slide end-pendant
// page under the free action's names and target list, which keeps the layout in unlock mode 3,
// resets its rows on each load and handles its own OK button, ending the editing of its start page
// with its own.
#pragma once

#include "lockscreen/actions/changeUnlockSlideEnd.h"

class CChangeUnlockFreeSlideStart;

extern const SlideEndSheet kFreeSlideEndSheet;

class CChangeUnlockFreeSlideEnd : public CChangeUnlockSlideEnd {
public:
    CChangeUnlockFreeSlideEnd(CPaintManagerUI* manager, CDrawPreview* canvas)
        : CChangeUnlockSlideEnd(manager, canvas, kFreeSlideEndSheet) {}

    // The start page whose pictures leave the canvas with the page's; not owned.
    void setStartPage(CChangeUnlockFreeSlideStart* start) { _start = start; }
    // The OK rule with mode 3 (see ConfirmSlideUnlockMode); once it lets the editing end, back to
    // the chooser with both pages' pictures off the canvas. False when the page stays.
    bool applyFreeMode();

protected:
    void onNotify(TNotifyUI& msg) override;

private:
    CChangeUnlockFreeSlideStart* _start = nullptr;
};
