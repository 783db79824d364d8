// The slide part of the free action (tab 1 of the free action page): the free action's
// start-pendant and end-pendant pages under its start and stop options, freshly loaded from the
// layout and drawn on the canvas each time one is shown. The pages handle their own OK buttons.
#pragma once

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CChangeUnlockFreeSlideEnd;
class CChangeUnlockFreeSlideStart;
class CDrawPreview;
class CPositionFrame;
class UnlockPendantSet;

class CResEditChangeUnlockFreeOfSlideActionPressApply : public ZLayoutPage {
public:
    // The canvas is the amazing page's, handed to the pages; the position panel is not used.
    CResEditChangeUnlockFreeOfSlideActionPressApply(CPaintManagerUI* manager, CDrawPreview* canvas, CPositionFrame*);

    // The shared set, handed to the pages each time they load.
    void setPendantSet(UnlockPendantSet* set) { _set = set; }
    // The free action was chosen: the start page shown, both pages loaded and drawn anew.
    void activate();
    // The start option selected, the start page shown, both pages loaded from the layout and drawn.
    void showStartPage();
    // The free action's OK rule through the end page; false when the editing goes on.
    bool confirmFreeAction();

    // Null before "windowinit" or when the layout lacks the tabs or the options.
    CChangeUnlockFreeSlideStart* startPage() const { return _startPage; }
    CChangeUnlockFreeSlideEnd* endPage() const { return _endPage; }

protected:
    // Creates the start and end pages as tabs 0 and 1 and links them; a layout without the tabs
    // or the options leaves the page empty.
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

private:
    // The end option's page: shown, both pages loaded from the layout and drawn.
    void showEndPage();
    void drawPendants(CControlUI* page);

    CDrawPreview* _canvas;
    COptionUI* _startButton = nullptr;
    CControlUI* _stopButton = nullptr;
    CTabLayoutUI* _tabs = nullptr;
    CChangeUnlockFreeSlideStart* _startPage = nullptr;
    CChangeUnlockFreeSlideEnd* _endPage = nullptr;
    UnlockPendantSet* _set = nullptr;
};
