// The end-pendant page of the slide-to-application action (second tab of the slide host): for each
// action target the designer switches on, the pendant the phone's user drags the start pendant onto
// to unlock and open the target. The slide unlocker holds one EndPoint per target whose area is its
// end pendant's rectangle; the page shows the end pendants on the amazing page's preview canvas,
// keeps the areas in step when they are dragged there and sets the action's unlock mode. Each
// change is written into the amazing layout at once. The free action's slide end page is this page
// under its own sheet.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "lockscreen/actions/endPendantItems.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"

class CDrawItem;
class CDrawPreview;
class CLabelButtonUI;
class CResPendantDlg;
class CUnlockToApplicationList;
class UnlockPendantSet;

// What sets the slide end page apart from the free action's.
struct SlideEndSheet {
    const wchar_t* layoutFile;
    const wchar_t* previewButton;
    const wchar_t* okButton;
    // The container that takes the target list.
    const wchar_t* listContainer;
    // Makes the page's target list over the canvas.
    CUnlockToApplicationList* (*makeList)(CDrawPreview* canvas);
    int listHeight;
    // The chooser's check box of the action, tested on a reload.
    const wchar_t* actionCheck;
    // The unlock mode a choice, a drag and the OK button set.
    int unlockMode;
    // A load unchecks the rows and the targets in use itself (else a reload does, before loading),
    // so a reload without a pendant set leaves them as they were.
    bool resetsRowsOnLoad;
    // The end pendants shown when a check box switches their target on are plain items, never
    // marked as frame animations.
    bool plainItemsOnCheck;
};
extern const SlideEndSheet kSlideEndSheet;

class CChangeUnlockSlideEnd : public ZLayoutPage {
public:
    // The canvas is the amazing page's; the page does not own it.
    CChangeUnlockSlideEnd(CPaintManagerUI* manager, CDrawPreview* canvas, const SlideEndSheet& sheet = kSlideEndSheet);

    // Reads which targets the slide unlocker opens and their end pendants (the pendants lying
    // exactly on an EndPoint area, marked in the set); writes nothing. Nothing before the list is
    // made or without a set.
    void loadFromModel(UnlockPendantSet* set);
    // Puts the end pendants on the canvas anew, read from the model.
    void reloadTargetEndPendants();
    // Takes the end pendants off the canvas and their pictures off the list; the layout stays.
    void removePreviewItems();
    // The OK rule of the action (see ConfirmSlideUnlockMode); once it lets the editing end, back to
    // the action chooser with the canvas cleared of the page's items. False when the page stays.
    bool applySlideMode();
    // Ends the page's editing ("Notify_ResetCheck" to every action page).
    void finishEditing();

    bool active() const { return _active; }
    // The display indexes of the target's end pendants.
    const std::vector<int>& endPendantsOf(const std::string& target) const;
    bool targetInUse(const std::string& target) const;
    // Null before "windowinit" or when the layout lacks the list's container.
    CUnlockToApplicationList* targetList() const { return _list; }
    const EndPendantItems& endPendants() const { return _endPendants; }

protected:
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

    CControlUI* okButton() const { return _okButton; }

private:
    // Unchecks the four rows and sets the four targets out of use.
    void resetRows();
    void onReloadData();
    void onClick(CControlUI* sender);
    void onTargetCheck(CCheckBoxUI* box, const std::string& target, int row);
    void removeTarget(const std::string& target);
    void chooseEndPendant(CLabelButtonUI* button, const std::string& target);
    // Fills the picker of the target's end pendant with the pendants, which take their ticks: one
    // choice among those free for the target, its present end pendant ticked.
    void offerPendants(CResPendantDlg& picker, std::vector<PendantRecord>& pendants, const std::string& target);
    // Places the chosen pendant as the target's end pendant once the canvas accepts its place: the
    // old end pendants are released only then, so a refused pick changes nothing.
    void placeEndPendant(const PendantRecord& pendant, CLabelButtonUI* button, const std::string& target);
    // Shows the target's end pendants; the rectangle of the last one shown (all 0 for none).
    RECT showTargetPendants(const std::string& target);
    // Releases the target's end pendants but the one kept (-1 for none): hidden in the layout,
    // their items off the canvas.
    void releaseTargetPendants(const std::string& target, int kept);
    // The target's EndPoint takes the area, then the layout is committed: under the page's unlock
    // mode once the slide unlocker is complete, else as it stands (the area waits in the theme).
    void placeEndArea(const std::string& target, const RECT& area);
    void onItemMoved(CDrawItem* item);

    const SlideEndSheet& _sheet;
    CDrawPreview* _canvas;
    UnlockPendantSet* _set = nullptr;
    CUnlockToApplicationList* _list = nullptr;
    CControlUI* _okButton = nullptr;
    CControlUI* _previewButton = nullptr;
    EndPendantItems _endPendants;
    std::map<std::string, std::vector<int>> _endIds;
    std::map<std::string, bool> _targetsInUse;
    bool _active = false;
    // Shows the layout again once a refused write has read it back from its file.
    LayoutRereadWatch _rereadWatch{paintManager()};
};
