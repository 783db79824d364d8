// The unlock actions tab of the amazing lock screen: it holds the four pages that set how the lock
// screen unlocks (the chooser, then the slide, click and free action pages) in its tab layout,
// hands them the shared pendant set, and ticks the chooser's box of the layout's unlock mode when
// the designer opens the tab. It decides nothing itself.
#pragma once

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CDrawPreview;
class CPositionFrame;
class CResEditChangeUnlockActionFreedom;
class CResEditChangeUnlockActionLauncher;
class CResEditChangeUnlockActionSlideApply;
class CResEditChangeUnlockToApplication;
class UnlockPendantSet;

class CResEditChangeUnlockAction : public ZLayoutPage {
public:
    // The canvas and the position panel are the amazing page's, handed to the four pages.
    CResEditChangeUnlockAction(CPaintManagerUI* manager, CDrawPreview* canvas, CPositionFrame* panel);

    // The shared set, handed to every page that exists; the click page keeps its record list
    // when the set is null.
    void setPendantSet(UnlockPendantSet* set);
    // Shows the chooser.
    void showFirstTab();
    // The chooser's boxes show the open layout's unlock mode: its box ticked (1 click, 2 slide,
    // 3 free), the others not; any other mode, or no theme, ticks none. Done on the click of the
    // amazing page's actions tab button "ResEditUnlockChangeActionBtn" and when a theme is opened,
    // so that a box ticked on one theme is not shown on the next.
    void showUnlockMode();

    // Null before "windowinit".
    CResEditChangeUnlockActionLauncher* launcher() const { return _launcher; }
    CResEditChangeUnlockActionSlideApply* slidePage() const { return _slidePage; }
    CResEditChangeUnlockToApplication* clickPage() const { return _clickPage; }
    CResEditChangeUnlockActionFreedom* freedomPage() const { return _freedomPage; }

protected:
    // Creates the four pages as tabs 0 to 3 and shows the chooser.
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

private:
    CResEditChangeUnlockActionLauncher* _launcher = nullptr;
    CResEditChangeUnlockActionSlideApply* _slidePage = nullptr;
    CResEditChangeUnlockToApplication* _clickPage = nullptr;
    CResEditChangeUnlockActionFreedom* _freedomPage = nullptr;
    CTabLayoutUI* _tabs = nullptr;
    CDrawPreview* _canvas;
    CPositionFrame* _panel;
    UnlockPendantSet* _set = nullptr;
};
