// The click-to-application page of the amazing lock screen's unlock actions (tab 2 of the action
// tabs): for each action target the designer switches on, the tap on an end pendant unlocks the
// phone and opens the target. The page keeps one click unlocker per target in the layout whose
// area is its end pendant's rectangle, shows the end pendants on the preview canvas, keeps the
// area in step when one is dragged there, and sets the unlock mode after every change. The free
// action's click page is this page under its own sheet.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "lockscreen/actions/endPendantItems.h"
#include "lockscreen/actions/unlockToApplicationList.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"

class CDrawItem;
class CDrawPreview;
class CLabelButtonUI;
class CPositionFrame;
class UnlockPendantSet;

// What sets the click page apart from the free action's click page.
struct ClickPageSheet {
    const wchar_t* layoutFile;
    // The container that takes the target list, and the OK button.
    const wchar_t* listContainer;
    const wchar_t* okButton;
    // Makes the page's target list over the canvas.
    CUnlockToApplicationList* (*makeList)(CDrawPreview* canvas);
    // The chooser's check box of the action, tested on a reload.
    const wchar_t* actionCheck;
    // The unlock mode written after every change.
    int unlockMode;
    // The OK button ends the taking up of end pendants on reloads (else "Notify_ResetCheck" does).
    bool okEndsReloads;
    // A refused pick puts the "add" picture back on the picture button.
    bool refusedPickShowsAdd;
};
extern const ClickPageSheet kClickPageSheet;

class CResEditChangeUnlockToApplication : public ZLayoutPage {
public:
    // The canvas and the position panel are the amazing page's; the page owns neither.
    CResEditChangeUnlockToApplication(CPaintManagerUI* manager, CDrawPreview* canvas, CPositionFrame* panel,
                                      const ClickPageSheet& sheet = kClickPageSheet);

    // The shared pendant set, handed down by the action host.
    void setPendantSet(UnlockPendantSet* set);
    // While set, every reload with the action's tab and choice on shows the end pendants again.
    bool& reloadFlag() { return _reloadFlag; }
    // Takes up the end pendants of every target and keeps taking them up on reloads.
    void addTargetEndPendants();
    // Shows the end pendant lying exactly on the target's click area, if any.
    void addEndPendant(const std::string& target);
    // Takes every end-pendant item off the canvas and the pictures off the list; the layout stays.
    void clearEndPendants();

    // Null before "windowinit" or when the layout lacks the list's container.
    CUnlockToApplicationList* targetList() const { return _list; }
    const EndPendantItems& endPendants() const { return _endPendants; }

protected:
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

private:
    void onReloadData();
    void onClick(CControlUI* sender);
    void onTargetCheck(CCheckBoxUI* box, const std::string& target, int row);
    void removeTarget(const std::string& target);
    void chooseEndPendant(CLabelButtonUI* button, const std::string& target);
    // Places the pendant as the target's end pendant once the canvas accepts its place: the old
    // end pendants are released only then, so a refused pick changes nothing.
    void placeEndPendant(const PendantRecord& pendant, CLabelButtonUI* button, const std::string& target,
                         const std::vector<int>& previous);
    void onItemMoved(CDrawItem* item);
    // The target's click unlocker takes the area; made first when the target has none.
    void writeClickArea(const std::string& target, const RECT& rect);
    void applyMode();

    const ClickPageSheet& _sheet;
    CDrawPreview* _canvas;
    CPositionFrame* _panel;
    CUnlockToApplicationList* _list = nullptr;
    CControlUI* _okButton = nullptr;
    UnlockPendantSet* _set = nullptr;
    EndPendantItems _endPendants;
    std::map<std::string, bool> _targetsInUse;
    bool _reloadFlag = false;
    // Shows the layout again once a refused write has read it back from its file.
    LayoutRereadWatch _rereadWatch{paintManager()};
};
