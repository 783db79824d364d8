// The slide-to-application host (tab 1 of the unlock actions): it will hold the start-pendant and
// end-pendant pages of the slide unlocker. Its pages are still to come.
#pragma once

#include "ui/zLayoutPage.h"

class CDrawPreview;
class CPositionFrame;
class UnlockPendantSet;

class CResEditChangeUnlockActionSlideApply : public ZLayoutPage {
public:
    // The canvas and position panel are the amazing page's.
    CResEditChangeUnlockActionSlideApply(CPaintManagerUI* manager, CDrawPreview*, CPositionFrame*)
        : ZLayoutPage(manager, L"res_edit_unlock_change_action_slide_apply_page.xml") {}

    // The shared pendant set, handed to the pages each time they reload.
    void setPendantSet(UnlockPendantSet* set) { _set = set; }
    // Shown because the designer chose the slide action: opens the start-pendant page.
    void activate() {}

private:
    UnlockPendantSet* _set = nullptr;
};
