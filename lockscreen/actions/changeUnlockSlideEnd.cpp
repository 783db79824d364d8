// The slide end-pendant page: targets switched on and off, end pendants picked, shown and dragged,
// each change written into the amazing layout at once.
#include "lockscreen/actions/changeUnlockSlideEnd.h"

#include <algorithm>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/pictures/labelButtonUI.h"
#include "lockscreen/actions/slideModeConfirm.h"
#include "lockscreen/shared/unlockModeSwitch.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/shared/timerElementGeometry.h"
#include "lockscreen/actions/unlockToApplicationList.h"
#include "lockscreen/actions/unlockToApplicationListItem.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantAttributes.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/resPendantDlg.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "lockscreen/pendants/visibilityExpression.h"
#include "model/theme/themeResource.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"

namespace {

// The result of the picker's showModal that counts as a choice; any other leaves the page and the
// layout untouched.
constexpr int kPickerOk = 1;
constexpr int kSlideGroup = 2;
// The targets in the order a refresh shows their end pendants.
const char* const kRefreshOrder[] = {"default", "camera", "message", "calllog"};

// Stands in the sheet as a plain function pointer, so that initControls can make the list without
// knowing which of the two actions it serves.
CUnlockToApplicationList* makeSlideList(CDrawPreview* canvas) {
    return new CUnlockToApplicationList(canvas, L"ListUnlock_SlideToApply_EndPendant");
}

// A target's place in kActionTargets is also its row number in the list, so the table and the rows
// must keep one order. Gives -1 for a name that the table lacks.
int rowOfTarget(const std::string& target) {
    for (size_t row = 0; row < kActionTargets.size(); ++row)
        if (target == kActionTargets[row].target)
            return static_cast<int>(row);
    return -1;
}

// Both parts count: a pendant shown on the unlock area but not in use is free to be chosen, and
// one in use under another visibility is no end pendant.
bool isEndPendant(const PendantRecord& item) {
    return item.inUse && item.visibilityOption == kVisibilityOnUnlockArea;
}

}  // namespace

// With both flags false, onReloadData resets the rows instead of loadFromModel, and items shown by
// a check box keep the mark they were made with.
const SlideEndSheet kSlideEndSheet{
    L"res_edit_unlock_change_action_slide_apply_endpendant_page.xml",
    L"ResEditUnlock_SlideToApp_EndPendant_PreviewBtn",
    L"ResEditUnlock_SlideToApp_EndPendant_OKBtn",
    L"ResEditUnlock_SlideToApp_EndPendant_Page_Hor",
    makeSlideList,
    450,
    L"UserItSelfUnlockDeblock_Slide_Check",
    kUnlockModeSlide,
    false,
    false,
};

// The sheet is kept by reference, so it must outlive the page. The two sheets in use are constants
// at namespace scope; a temporary would dangle.
CChangeUnlockSlideEnd::CChangeUnlockSlideEnd(CPaintManagerUI* manager, CDrawPreview* canvas, const SlideEndSheet& sheet)
    : ZLayoutPage(manager, sheet.layoutFile), _sheet(sheet), _canvas(canvas), _endPendants(canvas) {}

// The reference points into _endIds, or to a shared empty list for an unknown target. The next
// loadFromModel clears the map, so a caller must not hold it across a reload.
const std::vector<int>& CChangeUnlockSlideEnd::endPendantsOf(const std::string& target) const {
    static const std::vector<int> none;
    const auto found = _endIds.find(target);
    return found != _endIds.end() ? found->second : none;
}

// A target without an entry counts as switched off. The lookup uses find because operator[] would
// add an entry, which a const method cannot do.
bool CChangeUnlockSlideEnd::targetInUse(const std::string& target) const {
    const auto found = _targetsInUse.find(target);
    return found != _targetsInUse.end() && found->second;
}

void CChangeUnlockSlideEnd::initControls() {
    CPaintManagerUI* manager = paintManager();
    _previewButton = manager->FindControl(_sheet.previewButton);
    _okButton = manager->FindControl(_sheet.okButton);
    // Without either button the page is emptied and _list stays null. Loading and clicks test
    // _list first, so the page then does nothing rather than work half built.
    if (_previewButton == nullptr || _okButton == nullptr) {
        RemoveAll();
        return;
    }
    auto* container = dynamic_cast<CContainerUI*>(manager->FindControl(_sheet.listContainer));
    if (container == nullptr)
        return;
    _list = _sheet.makeList(_canvas);
    _list->SetFixedHeight(_sheet.listHeight);
    container->Add(_list);
}

void CChangeUnlockSlideEnd::loadFromModel(UnlockPendantSet* set) {
    if (_list == nullptr || set == nullptr)
        return;
    // Cleared ahead of the theme test, so that without an open theme no target keeps pendants from
    // an earlier load.
    _endIds.clear();
    _set = set;
    _endPendants.setPendantSet(set);
    if (_sheet.resetsRowsOnLoad)
        resetRows();
    if (g_currentTheme == nullptr)
        return;
    const int count = AmazingLayoutAccess().slideEndPointCount();
    for (int i = 0; i < count; ++i) {
        const std::string target = AmazingLayoutAccess().slideEndTarget(i);
        StringMap area;
        AmazingLayoutAccess().slideEndPointArea(target, area);
        // Both sizes start at 0, so an area that lacks "w" or "h" is skipped below like one of
        // size 0.
        int w = 0;
        int h = 0;
        GetPendantIntAttr(&area, "w", w);
        GetPendantIntAttr(&area, "h", h);
        const int row = rowOfTarget(target);
        // An EndPoint without a size is none the phone's user can reach; a package name is no target.
        if (w == 0 || h == 0 || row < 0)
            continue;
        // Loading only switches targets on. One whose EndPoint has gone is switched off by
        // resetRows, which must therefore run before this loop.
        _targetsInUse[target] = true;
        _list->setRowChecked(row, true);
        _endIds[target] = _endPendants.pendantsOnArea(area);
    }
}

RECT CChangeUnlockSlideEnd::showTargetPendants(const std::string& target) {
    RECT last{0, 0, 0, 0};
    if (_set == nullptr || _canvas == nullptr)
        return last;
    for (const int id : endPendantsOf(target)) {
        // The ids are display indexes, not positions in the set, so each is matched against the
        // records. An id that no record carries shows nothing.
        for (const PendantRecord& pendant : _set->items()) {
            if (pendant.displayIndex != id)
                continue;
            last = EndPendantItems::rectOf(pendant);
            if (_endPendants.show(pendant, target, last, true) && _list != nullptr)
                _list->setApp(target, pendant.picturePath);
        }
    }
    return last;
}

void CChangeUnlockSlideEnd::reloadTargetEndPendants() {
    if (_canvas == nullptr)
        return;
    // The old items leave the canvas before the set is tested, so a page without a set ends up
    // with none. After that the order matters: the load fills _endIds, showing reads them and
    // gives the rows their pictures, and the list reloads last to take those pictures in.
    _endPendants.clear();
    if (_set == nullptr)
        return;
    loadFromModel(_set);
    for (const char* target : kRefreshOrder)
        showTargetPendants(target);
    if (_list != nullptr)
        _list->reload();
}

void CChangeUnlockSlideEnd::removePreviewItems() {
    if (_canvas == nullptr)
        return;
    _endPendants.clear();
    if (_list != nullptr)
        _list->clearApps();
    _canvas->Invalidate();
}

bool CChangeUnlockSlideEnd::applySlideMode() {
    // The rule is asked first: when it refuses, neither the chooser's tab nor the canvas has been
    // touched and the designer can go on editing.
    if (!ConfirmSlideUnlockMode(_set, _sheet.unlockMode))
        return false;
    if (auto* tabs = dynamic_cast<CTabLayoutUI*>(paintManager()->FindControl(L"ResEditUnlockActionModule")))
        tabs->SelectItem(0);
    removePreviewItems();
    return true;
}

void CChangeUnlockSlideEnd::finishEditing() {
    // Once inactive, the page no longer puts its end pendants back on the canvas when the data is
    // reloaded.
    _active = false;
    paintManager()->SendNotify(this, kNotifyResetCheck, 0, 0);
}

void CChangeUnlockSlideEnd::onNotify(TNotifyUI& msg) {
    LayoutEditAction action;
    // Messages without a sender are settled here: the two reload kinds are handled and the others
    // dropped, so the branches below can rely on a sender.
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg || msg.sType == kNotifyLockLayoutReread)
            onReloadData();
        return;
    }
    if (msg.sType == DUI_MSGTYPE_CLICK) {
        onClick(msg.pSender);
    } else if (msg.sType == kNotifyCreatePendantInPreViewSlideToApp && msg.pSender == this) {
        _active = true;
        reloadTargetEndPendants();
    } else if (msg.sType == kNotifyResetCheck) {
        _active = false;
    } else if ((msg.sType == kNotifyDelPendantPreView && msg.pSender == this) || msg.sType == kNotifyDelUnlockStyle) {
        removePreviewItems();
    } else if (msg.sType == kNodfiySendMsgMouseMoveItem || msg.sType == kNodfiySendMsgMouseSizeItem) {
        // The message carries the moved item in wParam. Items of other pages arrive here too;
        // onItemMoved drops those that have no record among the end pendants.
        onItemMoved(reinterpret_cast<CDrawItem*>(msg.wParam));
    }
}

// The map is reset even when the list was never made, so targetInUse gives false for all targets
// afterwards.
void CChangeUnlockSlideEnd::resetRows() {
    if (_list != nullptr)
        for (int row = 0; row < static_cast<int>(kActionTargets.size()); ++row)
            _list->setRowChecked(row, false);
    for (const ActionTarget& target : kActionTargets)
        _targetsInUse[target.target] = false;
}

void CChangeUnlockSlideEnd::onReloadData() {
    // The sheet decides which of the two places resets, so the rows are reset once before the
    // load. Here it happens even without a set, in which case the load returns early and the rows
    // stay unchecked.
    if (!_sheet.resetsRowsOnLoad)
        resetRows();
    loadFromModel(_set);
    if (_list != nullptr)
        _list->reload();
    auto* tab = dynamic_cast<COptionUI*>(paintManager()->FindControl(L"ResEditUnlockChangeActionBtn"));
    auto* choice = dynamic_cast<CCheckBoxUI*>(paintManager()->FindControl(_sheet.actionCheck));
    // The canvas is shared with other pages, so it is refilled only while the action tab is
    // selected, this action is checked and the page is being edited. Otherwise just the list and
    // the stored targets follow the reload.
    if (tab != nullptr && tab->IsSelected() && choice != nullptr && choice->GetCheck() && _active)
        reloadTargetEndPendants();
}

void CChangeUnlockSlideEnd::onClick(CControlUI* sender) {
    // The preview button has nothing to show; the OK button is the host's.
    if (_list == nullptr || sender == _previewButton)
        return;
    if (CUnlockToApplicationListItem* row = _list->rowOfPictureButton(sender)) {
        // chooseEndPendant uses the set without testing it, so the test has to stay here.
        if (_set != nullptr && row->plusAllowed())
            chooseEndPendant(row->pictureButton(), CUnlockToApplicationList::targetOfRow(row->targetRow()));
    } else if (CUnlockToApplicationListItem* checked = _list->rowOfCheckBox(sender)) {
        onTargetCheck(checked->checkBox(), CUnlockToApplicationList::targetOfRow(checked->targetRow()),
                      checked->targetRow());
    }
}

// The EndPoint is placed before the group is checked, so the check judges the unlocker with its
// new area. A result of 0 means the group is complete, and the first area placed may be what
// completes it.
void CChangeUnlockSlideEnd::placeEndArea(const std::string& target, const RECT& area) {
    AmazingLayoutAccess().placeSlideEndPoint(target, RectAttributes(area));
    // The theme drops every unlocker of a group it refuses: the mode is only set for a complete one.
    if (AmazingLayoutAccess().checkUnlockerGroup(kSlideGroup) == 0)
        SwitchUnlockMode(_set, _sheet.unlockMode);
    else
        AmazingLayoutAccess().commit();
}

// Switching on shows the pendants already known for the target and writes their area; switching
// off hands over to removeTarget. The tests at the top also cover removeTarget, which uses the
// list and the theme without testing them.
void CChangeUnlockSlideEnd::onTargetCheck(CCheckBoxUI* box, const std::string& target, int row) {
    if (box == nullptr || g_currentTheme == nullptr || _list == nullptr)
        return;
    // The box still shows its old state.
    const bool on = !box->GetCheck();
    _list->setRowChecked(row, on);
    if (!on) {
        removeTarget(target);
        return;
    }
    _targetsInUse[target] = true;
    // A target switched on without end pendants waits for its first choice.
    const RECT area = showTargetPendants(target);
    if (_sheet.plainItemsOnCheck) {
        // The records hold the items of every target on the canvas, so the target is compared to
        // leave the others' marks alone.
        for (const auto& [name, record] : _endPendants.records())
            if (record.target == target && record.item != nullptr)
                record.item->pageMark = CDrawItem::PageMark::UnlockerPendant;
    }
    _list->reload();
    // An area of no width means there was nothing to show, and writing it would create an EndPoint
    // of size 0. For example, left 100 and right 180 is written, while the all-zero rectangle is
    // not. Switching a target off forgets its ids, so switching it on again normally comes here
    // with zeros.
    if (area.right > area.left)
        placeEndArea(target, area);
    // The target waits for a choice the picker cannot offer: the designer learns why at once.
    if (_set != nullptr) {
        // Filled from a copy: the set's pendants keep their ticks, as no pick is made.
        std::vector<PendantRecord> pendants = _set->items();
        CResPendantDlg picker;
        offerPendants(picker, pendants, target);
        picker.explainWhenEmpty();
    }
}

// Takes the shown items first, then the ids left over. With ids {4, 7} and 7 kept, 4 is hidden and
// the list becomes {7}. With 9 kept, both are hidden and the list becomes empty; the caller then
// adds 9 itself.
void CChangeUnlockSlideEnd::releaseTargetPendants(const std::string& target, int kept) {
    std::vector<int>& ids = _endIds[target];
    _endPendants.releaseTarget(target);
    // Pendants the canvas did not show are released in the layout too.
    for (const int id : ids) {
        const PendantRecord* pendant = _set != nullptr ? _set->pendantAt(id) : nullptr;
        // The record is read afresh for each id, so one that no longer counts as an end pendant is
        // not marked a second time.
        if (id != kept && pendant != nullptr && isEndPendant(*pendant))
            _endPendants.mark(id, false);
    }
    if (kept < 0 || std::find(ids.begin(), ids.end(), kept) == ids.end())
        ids.clear();
    else
        ids.assign(1, kept);
}

// Reached only from onTargetCheck, which has made sure of the theme and the list and has unchecked
// the row already.
void CChangeUnlockSlideEnd::removeTarget(const std::string& target) {
    _targetsInUse[target] = false;
    // The EndPoint goes first, so the commits that hide its pendants leave no EndPoint behind.
    AmazingLayoutAccess().removeSlideEndPoint(target);
    releaseTargetPendants(target, -1);
    _list->setApp(target, L"");
    _list->reload();
    if (_canvas != nullptr)
        _canvas->Invalidate();
}

void CChangeUnlockSlideEnd::chooseEndPendant(CLabelButtonUI* button, const std::string& target) {
    // The picture button of a row that is switched off does nothing: its target must be checked
    // first.
    if (!targetInUse(target))
        return;
    CResPendantDlg picker;
    // The set's own records go in here, not a copy as in onTargetCheck, so the picker's ticks land
    // in the set.
    offerPendants(picker, _set->items(), target);
    if (picker.showModal(g_mainWindowHandle, L"") != kPickerOk)
        return;
    for (const PendantRecord& offered : picker.chosenPendants()) {
        // The target's present end pendant, or another target's, is no new choice.
        if (!offered.ticked || isEndPendant(offered))
            continue;
        // The record placed is the set's own, found by display index. The return below ends the
        // loop at the first new choice, since a target takes one pick.
        if (const PendantRecord* pendant = _set->pendantAt(offered.displayIndex))
            placeEndPendant(*pendant, button, target);
        return;
    }
}

void CChangeUnlockSlideEnd::offerPendants(CResPendantDlg& picker, std::vector<PendantRecord>& pendants,
                                          const std::string& target) {
    picker.setSingleChoice(true);
    picker.setItemsMarkChosen(pendants, endPendantsOf(target), kVisibilityOnUnlockArea);
}

void CChangeUnlockSlideEnd::placeEndPendant(const PendantRecord& pendant, CLabelButtonUI* button,
                                            const std::string& target) {
    const RECT rect = EndPendantItems::rectOf(pendant);
    // Tested before anything is released or written. The target's name goes along with the
    // rectangle, as the place is judged for that target.
    if (!_endPendants.placementAllowed(rect, target))
        return;
    const int id = pendant.displayIndex;
    // Without a theme nothing of the model changes; the canvas and the list still show the choice.
    if (g_currentTheme != nullptr) {
        // The EndPoint moves first, so the commits that follow hold it beside its pendants.
        AmazingLayoutAccess().placeSlideEndPoint(target, RectAttributes(rect));
        releaseTargetPendants(target, id);
    }
    if (_endPendants.show(pendant, target, rect, true)) {
        if (_list != nullptr)
            _list->setApp(target, pendant.picturePath);
        if (button != nullptr)
            button->setPicture(pendant.picturePath);
    }
    // With a theme the release above left either {id} or an empty list, so the result is exactly
    // {id}. For example, {4} with 9 chosen becomes empty and then {9}. Without a theme nothing was
    // released, so 9 joins 4.
    std::vector<int>& ids = _endIds[target];
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
    if (g_currentTheme == nullptr)
        return;
    // The mark and the geometry must be written before the reload at the end. That reload reads
    // the end pendants back as those lying exactly on the EndPoint's area, so a pendant not yet
    // written there would drop out of the target.
    placeEndArea(target, rect);
    _endPendants.mark(id, true);
    _set->writeElementsGeometry({id});
    reloadTargetEndPendants();
}

void CChangeUnlockSlideEnd::onItemMoved(CDrawItem* item) {
    // Finds out whether the item is one of this page's end pendants; the record also tells which
    // target's EndPoint has to follow the drag.
    const LockElementRecord* record = _endPendants.recordOfItem(item);
    if (record == nullptr)
        return;
    ShowLockElementExplain(item, false);
    const RECT bounds = item->getBounds();
    // A copy taken before the layout is written, so that the follow step below does not depend on
    // the record still being in place.
    const std::wstring name = Utf8ToWstring(record->name);
    // The EndPoint follows first, so the geometry's commit holds both.
    if (g_currentTheme != nullptr)
        placeEndArea(record->target, bounds);
    _endPendants.follow(name, bounds);
}
