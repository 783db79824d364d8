// The free action page (tab 3 of the action tabs): the free action unlocks both by a tap on an end
// pendant and by the slide of the start pendant (unlock mode 3). The page switches between its
// click part (the free click page) and its slide part (the free slide host), prepares both when
// the free action is chosen, and ends the action's editing with its OK button.
#pragma once

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CDrawPreview;
class CPositionFrame;
class CResEditChangeUnlockFreeOfClickToApplication;
class CResEditChangeUnlockFreeOfSlideActionPressApply;
class UnlockPendantSet;

class CResEditChangeUnlockActionFreedom : public ZLayoutPage {
public:
    // The canvas and the position panel are the amazing page's, handed to both parts.
    CResEditChangeUnlockActionFreedom(CPaintManagerUI* manager, CDrawPreview* canvas, CPositionFrame* panel);

    // The shared set, handed on to both parts.
    void setPendantSet(UnlockPendantSet* set);
    // The free action was chosen: the click part takes up the targets' end pendants, the slide
    // part shows its start page freshly loaded.
    void activate();

    // Null before "windowinit" or when the layout lacks the tab buttons or the tab layout.
    CResEditChangeUnlockFreeOfClickToApplication* clickPart() const { return _clickPart; }
    CResEditChangeUnlockFreeOfSlideActionPressApply* slidePart() const { return _slidePart; }

protected:
    // Creates the two parts as tabs 0 and 1 and shows the click part; a layout without the tab
    // buttons or the tab layout leaves the page empty.
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

private:
    // OK: the free action's OK rule (unlock mode 3) through the slide part; once it lets the
    // editing end, back to the chooser, the click part's end pendants off the canvas, and every
    // action page told that the editing ended ("Notify_ResetCheck").
    void confirm();

    CDrawPreview* _canvas;
    CPositionFrame* _panel;
    UnlockPendantSet* _set = nullptr;
    CControlUI* _okButton = nullptr;
    CControlUI* _clickTabButton = nullptr;
    CControlUI* _slideTabButton = nullptr;
    CTabLayoutUI* _tabs = nullptr;
    CResEditChangeUnlockFreeOfClickToApplication* _clickPart = nullptr;
    CResEditChangeUnlockFreeOfSlideActionPressApply* _slidePart = nullptr;
};
