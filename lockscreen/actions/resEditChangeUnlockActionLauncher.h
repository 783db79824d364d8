// The chooser of the amazing lock screen's unlock action (tab 0 of the action tabs): slide, click
// or free. A choice that would drop the other action's unlockers asks first; then the layout is
// switched (slide and click at once, once the chosen group is complete; free in memory only, for
// the free page's OK to write), the choice's box ticked and its action page shown and prepared.
#pragma once

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CDrawPreview;
class CPositionFrame;
class CResEditChangeUnlockActionFreedom;
class CResEditChangeUnlockActionSlideApply;
class CResEditChangeUnlockToApplication;
class UnlockPendantSet;

class CResEditChangeUnlockActionLauncher : public ZLayoutPage {
public:
    // The canvas and the position panel are the amazing page's; the chooser uses neither.
    CResEditChangeUnlockActionLauncher(CPaintManagerUI* manager, CDrawPreview* canvas, CPositionFrame* panel);

    // The action pages of tabs 1, 2 and 3 and the shared set, handed over by the action host.
    void setSlideApplyPage(CResEditChangeUnlockActionSlideApply* page) { _slidePage = page; }
    void setToApplicationPage(CResEditChangeUnlockToApplication* page) { _clickPage = page; }
    void setFreedomPage(CResEditChangeUnlockActionFreedom* page) { _freedomPage = page; }
    void setPendantSet(UnlockPendantSet* set) { _set = set; }

    // The click choice: ask when slide end points would be dropped, switch to click, show tab 2
    // with the targets' end pendants taken up.
    void chooseClickAction();

protected:
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

private:
    void onClick(CControlUI* sender);
    void chooseSlideAction();
    void chooseFreeAction();
    // True unless the layout holds unlockers of the group the choice drops and the designer
    // cancels the warning of `textKey`.
    bool confirmDrop(int droppedGroup, int keptMode, const wchar_t* textKey);
    // Ticks the choice's box and shows its tab; each skipped when missing.
    void showChoice(CCheckBoxUI* box, int tab);
    // A cancelled choice made on a check box: the box the click is about to tick gives the tick
    // back to the box ticked before.
    void undoBoxClick(CCheckBoxUI* clicked);

    CControlUI* _slideButton = nullptr;
    CControlUI* _clickButton = nullptr;
    CControlUI* _freeButton = nullptr;
    CCheckBoxUI* _slideBox = nullptr;
    CCheckBoxUI* _clickBox = nullptr;
    CCheckBoxUI* _freeBox = nullptr;
    CTabLayoutUI* _tabs = nullptr;
    CResEditChangeUnlockActionSlideApply* _slidePage = nullptr;
    CResEditChangeUnlockToApplication* _clickPage = nullptr;
    CResEditChangeUnlockActionFreedom* _freedomPage = nullptr;
    UnlockPendantSet* _set = nullptr;
    // The box a cancelled click is about to tick, and the box ticked before it (null for none).
    CCheckBoxUI* _cancelledBox = nullptr;
    CCheckBoxUI* _boxBefore = nullptr;
};
