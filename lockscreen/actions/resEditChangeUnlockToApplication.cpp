// The click-to-application page: targets switched on and off, end pendants picked, shown and
// dragged, each change written into the amazing layout at once.
#include "lockscreen/actions/resEditChangeUnlockToApplication.h"

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/positionFrame.h"
#include "editkit/pictures/labelButtonUI.h"
#include "lockscreen/shared/unlockModeSwitch.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/shared/timerElementGeometry.h"
#include "lockscreen/actions/unlockToApplicationListItem.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/resPendantDlg.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "lockscreen/pendants/visibilityExpression.h"
#include "model/theme/themeResource.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "ui/linesAndBoxes.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"

namespace {

// The list's header and its four rows whole.
constexpr int kListHeight = 408;
// The picker's result for a confirmed choice; any other result ends chooseEndPendant before a
// pendant is placed.
constexpr int kPickerOk = 1;

CUnlockToApplicationList* makeClickList(CDrawPreview* canvas) {
    return new CUnlockToApplicationList(canvas, L"UnlockToApp");
}

}  // namespace

// Here the page's own OK stops the reloads from taking up end pendants, and a refused pick leaves
// the button's picture alone.
const ClickPageSheet kClickPageSheet{
    L"res_edit_unlock_change_toapplication_page.xml",
    L"UnlockToAppMessage",
    L"ResUnlockChange_ClickToApply_OK_Btn",
    makeClickList,
    L"UserItSelfUnlockDeblock_Click_Check",
    kUnlockModeClick,
    true,
    false,
};

// One class serves both the click action and the click half of the free action; what differs
// between them comes from the sheet. The base class takes the layout file from the parameter
// because _sheet is not yet set when it is constructed.
CResEditChangeUnlockToApplication::CResEditChangeUnlockToApplication(CPaintManagerUI* manager, CDrawPreview* canvas,
                                                                     CPositionFrame* panel,
                                                                     const ClickPageSheet& sheet)
    : ZLayoutPage(manager, sheet.layoutFile), _sheet(sheet), _canvas(canvas), _panel(panel), _endPendants(canvas) {}

// The end pendants get the same set as the page, because the display indexes they return are
// looked up in _set.
void CResEditChangeUnlockToApplication::setPendantSet(UnlockPendantSet* set) {
    _set = set;
    _endPendants.setPendantSet(set);
}

void CResEditChangeUnlockToApplication::initControls() {
    auto* container = dynamic_cast<CContainerUI*>(paintManager()->FindControl(_sheet.listContainer));
    // Leaving here keeps _list null, which the methods that use the list test for.
    if (container == nullptr)
        return;
    auto* box = new ZHorizontalBox;
    _list = _sheet.makeList(_canvas);
    _list->SetTag(reinterpret_cast<UINT_PTR>(this));
    _list->SetFixedHeight(kListHeight);
    // In DuiLib a container deletes its added children with itself, so neither the box nor the
    // list is deleted here.
    box->Add(_list);
    container->Add(box);
    _okButton = paintManager()->FindControl(_sheet.okButton);
}

void CResEditChangeUnlockToApplication::onNotify(TNotifyUI& msg) {
    LayoutEditAction action;
    // Reloads are accepted only without a sender, and are settled here before the branches that
    // depend on one.
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg || msg.sType == kNotifyLockLayoutReread)
            onReloadData();
        return;
    }
    // wParam is read as a CDrawItem pointer for the two mouse messages alone, so whoever sends
    // them has to put one there.
    if (msg.sType == DUI_MSGTYPE_CLICK)
        onClick(msg.pSender);
    else if (msg.sType == kNodfiySendMsgMouseMoveItem || msg.sType == kNodfiySendMsgMouseSizeItem)
        onItemMoved(reinterpret_cast<CDrawItem*>(msg.wParam));
    else if (msg.sType == kNotifyDelUnlockStyle)
        clearEndPendants();
    else if (msg.sType == kNotifyResetCheck && !_sheet.okEndsReloads)
        _reloadFlag = false;
}

void CResEditChangeUnlockToApplication::onReloadData() {
    if (_list == nullptr)
        return;
    _list->reload();
    // The rows are always refreshed, but end pendants return to the canvas only while this option
    // is selected, the page's own action is ticked and the reload flag is on. The plain and the
    // free page test different check boxes, so the one whose action is not ticked stays off the
    // canvas.
    auto* tab = dynamic_cast<COptionUI*>(paintManager()->FindControl(L"ResEditUnlockChangeActionBtn"));
    auto* choice = dynamic_cast<CCheckBoxUI*>(paintManager()->FindControl(_sheet.actionCheck));
    if (tab != nullptr && tab->IsSelected() && choice != nullptr && choice->GetCheck() && _reloadFlag)
        addTargetEndPendants();
}

void CResEditChangeUnlockToApplication::addTargetEndPendants() {
    // Taking up the targets also turns the flag on, so later reloads repeat it until an OK or a
    // reset notification turns it off.
    _reloadFlag = true;
    for (const ActionTarget& target : kActionTargets)
        addEndPendant(target.target);
}

void CResEditChangeUnlockToApplication::addEndPendant(const std::string& target) {
    if (_set == nullptr || _set->items().empty() || g_currentTheme == nullptr)
        return;
    StringMap area;
    // A target without a click unlocker area has no end pendant to show. Otherwise the pendant is
    // found by position: the area gives the indexes of the pendants lying on it, and the first of
    // them stands for the target.
    if (AmazingLayoutAccess().clickUnlockerArea(target, area) != 0)
        return;
    const std::vector<int> found = _endPendants.pendantsOnArea(area);
    const PendantRecord* pendant = found.empty() ? nullptr : _set->pendantAt(found.front());
    if (pendant == nullptr)
        return;
    // The row takes the picture only when the pendant really went onto the canvas, so list and
    // canvas agree.
    if (_endPendants.show(*pendant, target, EndPendantItems::rectOf(*pendant), true) && _list != nullptr) {
        _list->setApp(target, pendant->picturePath);
        _list->reload();
    }
}

void CResEditChangeUnlockToApplication::clearEndPendants() {
    _endPendants.clear();
    if (_list != nullptr)
        _list->clearApps();
}

void CResEditChangeUnlockToApplication::onClick(CControlUI* sender) {
    if (sender == _okButton && _okButton != nullptr) {
        applyMode();
        if (auto* tabs = dynamic_cast<CTabLayoutUI*>(paintManager()->FindControl(L"ResEditUnlockActionModule")))
            tabs->SelectItem(0);
        clearEndPendants();
        // With the flag off, a later reload does not bring back the end pendants just cleared. A
        // sheet that leaves it on waits for kNotifyResetCheck in onNotify.
        if (_sheet.okEndsReloads)
            _reloadFlag = false;
        return;
    }
    if (_list == nullptr)
        return;
    // A row offers two controls: its picture button opens the picker, if the row allows it, and
    // its check box switches the target on or off. A sender belonging to neither is ignored.
    if (CUnlockToApplicationListItem* row = _list->rowOfPictureButton(sender)) {
        if (row->plusAllowed())
            chooseEndPendant(row->pictureButton(), CUnlockToApplicationList::targetOfRow(row->targetRow()));
    } else if (CUnlockToApplicationListItem* checked = _list->rowOfCheckBox(sender))
        onTargetCheck(checked->checkBox(), CUnlockToApplicationList::targetOfRow(checked->targetRow()),
                      checked->targetRow());
}

// Called after a target is removed, placed or dragged, and again on OK, so the layout's mode is
// brought up to date after each edit.
void CResEditChangeUnlockToApplication::applyMode() { SwitchUnlockMode(_set, _sheet.unlockMode); }

void CResEditChangeUnlockToApplication::onTargetCheck(CCheckBoxUI* box, const std::string& target, int row) {
    if (box == nullptr || g_currentTheme == nullptr || _list == nullptr)
        return;
    // The box still shows its old state.
    const bool on = !box->GetCheck();
    // The new state is passed to the row explicitly, since reading the box here would give the old
    // one.
    _list->setRowChecked(row, on);
    // Switching on only opens the picker for the target: its click unlocker is made with the
    // first end pendant placed.
    if (on)
        _targetsInUse[target] = true;
    else
        removeTarget(target);
}

void CResEditChangeUnlockToApplication::removeTarget(const std::string& target) {
    _targetsInUse[target] = false;
    StringMap area;
    // The area has to be read before the unlocker is removed, because it is looked up through the
    // target's unlocker; the indexes are needed at the end to take the marks off.
    const std::vector<int> onArea = AmazingLayoutAccess().clickUnlockerArea(target, area) == 0
                                        ? _endPendants.pendantsOnArea(area)
                                        : std::vector<int>();
    // When the removal fails, the row's picture, the canvas and the marks stay as they were.
    if (AmazingLayoutAccess().removeClickUnlocker(AmazingLayoutAccess().clickUnlockerFor(target)) != 0)
        return;
    applyMode();
    _list->setApp(target, L"");
    _list->reload();
    _endPendants.releaseTarget(target);
    for (const int d : onArea)
        _endPendants.mark(d, false);
}

void CResEditChangeUnlockToApplication::chooseEndPendant(CLabelButtonUI* button, const std::string& target) {
    CResPendantDlg picker;
    picker.setSingleChoice(true);
    // A layout without pendants still gets the picker, which says why it offers none.
    if (_set == nullptr || g_currentTheme == nullptr)
        return;
    StringMap area;
    std::vector<int> previous;
    // A target that already has an area counts as in use even if its box was not clicked in this
    // session, as with a layout that was opened with click unlockers in it.
    if (AmazingLayoutAccess().clickUnlockerArea(target, area) == 0) {
        _targetsInUse[target] = true;
        previous = _endPendants.pendantsOnArea(area);
    }
    // A target neither switched on nor present in the layout gets no picker; looking up an unknown
    // target here enters it as false.
    if (!_targetsInUse[target])
        return;
    picker.setItemsMarkChosen(_set->items(), previous, kVisibilityOnUnlockArea);
    if (picker.showModal(g_mainWindowHandle, L"") != kPickerOk)
        return;
    // The first ticked pendant that is not already an end pendant is taken, and the loop ends
    // there. Given A in use on an unlock area, B unticked and C ticked, A and B are passed over
    // and C is placed.
    for (const PendantRecord& offered : picker.chosenPendants()) {
        // The target's present end pendant, or another target's, is no new choice.
        if (offered.inUse && offered.visibilityOption == kVisibilityOnUnlockArea)
            continue;
        if (!offered.ticked)
            continue;
        // The picker's records only identify the choice; the pendant placed is the set's own,
        // found by its display index.
        if (const PendantRecord* pendant = _set->pendantAt(offered.displayIndex))
            placeEndPendant(*pendant, button, target, previous);
        return;
    }
}

void CResEditChangeUnlockToApplication::placeEndPendant(const PendantRecord& pendant, CLabelButtonUI* button,
                                                       const std::string& target, const std::vector<int>& previous) {
    const RECT rect = EndPendantItems::rectOf(pendant);
    // Tested before anything is released or written, so a refused place leaves the target with its
    // present end pendant.
    if (!_endPendants.placementAllowed(rect, target)) {
        if (_sheet.refusedPickShowsAdd && button != nullptr)
            button->setPicture(kAddPendantPicture);
        return;
    }
    _endPendants.releaseTarget(target);
    // The chosen pendant may be among the previous ones and must keep its mark: with previous
    // indexes 2 and 5 and pendant 5 chosen, only 2 loses it.
    for (const int d : previous) {
        if (d != pendant.displayIndex)
            _endPendants.mark(d, false);
    }
    if (_endPendants.show(pendant, target, rect, true)) {
        if (_list != nullptr)
            _list->setApp(target, pendant.picturePath);
        if (button != nullptr)
            button->setPicture(pendant.picturePath);
    }
    // The area is written before applyMode, because a click group that is still incomplete would
    // leave the layout's mode unchanged.
    writeClickArea(target, rect);
    _endPendants.follow(Utf8ToWstring(EndPendantItems::itemName(pendant, target)), rect);
    applyMode();
}

void CResEditChangeUnlockToApplication::writeClickArea(const std::string& target, const RECT& rect) {
    // The target's unlocker is reused when it has one, so moving an end pendant does not add a
    // second. For a new one, addClickUnlocker has to fill in the name that the next call needs.
    std::string name = AmazingLayoutAccess().clickUnlockerFor(target);
    if (name.empty())
        AmazingLayoutAccess().addClickUnlocker(target, name);
    AmazingLayoutAccess().setClickUnlockerArea(name, RectAttributes(rect));
}

void CResEditChangeUnlockToApplication::onItemMoved(CDrawItem* item) {
    if (item == nullptr)
        return;
    const RECT bounds = item->getBounds();
    // The position panel follows whichever item was moved or sized; the steps after the record
    // test apply to end pendants alone.
    if (_panel != nullptr) {
        StringMap values = RectAttributes(bounds);
        _panel->setValues(values);
    }
    const LockElementRecord* record = _endPendants.recordOfItem(item);
    if (record == nullptr || g_currentTheme == nullptr)
        return;
    ShowLockElementExplain(item, false);
    // Target and name are copied out first, so the steps below do not depend on the record pointer
    // staying valid while the layout and the end pendants change.
    const std::string target = record->target;
    const std::wstring name = Utf8ToWstring(record->name);
    // A drag only updates an existing unlocker; unlike placeEndPendant, it does not create a
    // missing one.
    const std::string unlocker = AmazingLayoutAccess().clickUnlockerFor(target);
    if (!unlocker.empty())
        AmazingLayoutAccess().setClickUnlockerArea(unlocker, RectAttributes(bounds));
    _endPendants.follow(name, bounds);
    applyMode();
}
