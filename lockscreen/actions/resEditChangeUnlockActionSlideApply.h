// The slide-to-application host (tab 1 of the unlock actions): two tab buttons over the start-pendant
// and end-pendant pages of the slide unlocker. It has them reload from the model and draw their
// pendants on the preview when a tab is chosen, and routes their OK buttons.
#pragma once

#include "ui/zLayoutPage.h"

class CChangeUnlockSlideEnd;
class CChangeUnlockSlideStart;
class CDrawPreview;
class COptionUI;
class CPositionFrame;
class CTabLayoutUI;
class UnlockPendantSet;

class CResEditChangeUnlockActionSlideApply : public ZLayoutPage {
public:
    // The canvas and position panel are the amazing page's; the pages draw on the canvas.
    CResEditChangeUnlockActionSlideApply(CPaintManagerUI* manager, CDrawPreview* canvas, CPositionFrame* panel);

    // The shared pendant set, handed to the pages each time they reload.
    void setPendantSet(UnlockPendantSet* set) { _set = set; }
    // Shown because the designer chose the slide action: opens the start-pendant page.
    void activate() { showStartPage(); }

    // Null before "windowinit" or when the layout lacks the tabs or a tab button.
    CChangeUnlockSlideStart* startPage() const { return _start; }
    CChangeUnlockSlideEnd* endPage() const { return _end; }

protected:
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

private:
    // The start tab, both pages loaded anew, the start page's pendants drawn first.
    void showStartPage();
    // The end tab, both pages loaded anew, the end page's pendants drawn first.
    void showEndPage();
    void onStartOk();
    void onEndOk();
    void drawPendants(CControlUI* page);

    CDrawPreview* _canvas;
    UnlockPendantSet* _set = nullptr;
    COptionUI* _startButton = nullptr;
    CControlUI* _stopButton = nullptr;
    CTabLayoutUI* _tabs = nullptr;
    CChangeUnlockSlideStart* _start = nullptr;
    CChangeUnlockSlideEnd* _end = nullptr;
};
