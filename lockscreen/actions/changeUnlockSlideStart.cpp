// The slide start-pendant page: the three states' pictures picked, shown and dragged, each change
// written into the amazing layout at once.
#include "lockscreen/actions/changeUnlockSlideStart.h"

#include <algorithm>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/pictures/zResPicturePage.h"
#include "lockscreen/actions/endPendantItems.h"
#include "lockscreen/shared/unlockModeSwitch.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/shared/timerElementGeometry.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/elementRef.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/pendantKey.h"
#include "lockscreen/pendants/resPendantDlg.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "lockscreen/pendants/visibilityExpression.h"
#include "model/theme/themeResource.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/win/screen.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"
#include "ui/uiHelpers.h"

namespace {

// The picker's result for a confirmed choice. With any other result both choosing methods return
// before they change something.
constexpr int kPickerOk = 1;
// The unlocker groups the theme checks.
constexpr int kClickGroup = 1;
constexpr int kSlideGroup = 2;
// These index _states, _rows and the arrays of the sheet alike. The constructor lists the states
// in the same order, so a change here has to be made there and in both sheets.
constexpr int kBefore = 0;
constexpr int kAfterPress = 1;
constexpr int kAfterSlide = 2;
// A grid cell is 80 wide and high around a picture of 60, which leaves room for the frame and the
// name.
constexpr int kCell = 80;
constexpr int kPicture = 60;
constexpr int kRowWidthAt1024 = 537;
constexpr int kWideScreen = 1280;
constexpr int kNarrowScreen = 1024;

// The option is part of the key because one pendant can serve several states: it then has one
// canvas item per state, and hiding it in one leaves the others alone.
std::wstring previewKey(const PendantRecord& pendant, int option) {
    return Utf8ToWstring(PendantKey(pendant.displayIndex, WstringToUtf8(pendant.name),
                                    std::to_string(option)));
}

// The rectangle straight from the record, used for the after-press and after-slide pictures. The
// start pendant goes through EndPendantItems::rectOf instead, as its rectangle also becomes the
// unlocker's start area.
RECT areaOf(const PendantRecord& pendant) {
    return RECT{pendant.x, pendant.y, pendant.x + pendant.width, pendant.y + pendant.height};
}

bool contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Left and top belong to the rectangle, right and bottom do not. A point at x 80 is outside a row
// from 0 to 80 but inside one that starts at 80, so adjoining rows never both claim a click.
bool contains(const RECT& rect, POINT at) {
    return at.x >= rect.left && at.x < rect.right && at.y >= rect.top && at.y < rect.bottom;
}

// Tells the present start pendant from the other records offered. applyStart relies on it both to
// find a new choice and to find what the choice replaces.
bool isStartPendant(const PendantRecord& item) {
    return item.inUse && item.visibilityOption == kVisibilityMoveWith;
}

void commitLayout() {
    AmazingLayoutAccess().commit();
}

void selectChooserTab(CPaintManagerUI* manager) {
    if (auto* tabs = dynamic_cast<CTabLayoutUI*>(manager->FindControl(L"ResEditUnlockActionModule")))
        tabs->SelectItem(0);
}

}  // namespace

// The last value lets the page disable the after-press and after-slide buttons until there is a
// start pendant.
const SlideStartSheet kSlideStartSheet{
    L"res_edit_unlock_change_action_slide_apply_startpendant_page.xml",
    L"ResEditUnlock_SlideToApp_StartPendant_PreviewBtn",
    L"ResEditUnlock_SlideToApp_StartPendant_OKBtn",
    {L"ResEditUnlock_SlideToApp_StartPendant_BeforePushBtn", L"ResEditUnlock_SlideToApp_StartPendant_AfterPushBtn",
     L"ResEditUnlock_SlideToApp_StartPendant_AfterSlideBtn"},
    {L"Unlock_SlideToApp_StartPendant_BefPressLayout", L"Unlock_SlideToApp_StartPendant_AftPressLayout",
     L"Unlock_SlideToApp_StartPendant_AftSlideLayout"},
    {L"ListUnlock_SlideToApp_StartPendant_Top", L"ListUnlock_SlideToApp_StartPendant_Mid",
     L"ListUnlock_SlideToApp_StartPendant_Bottom"},
    L"UserItSelfUnlockDeblock_Slide_Check",
    kUnlockModeSlide,
    true,
};

// Each state gets its visibility option here and keeps it. The option is what idsOf and gridOf
// look up and what the canvas keys contain.
CChangeUnlockSlideStart::CChangeUnlockSlideStart(CPaintManagerUI* manager, CDrawPreview* canvas,
                                                 const SlideStartSheet& sheet)
    : ZLayoutPage(manager, sheet.layoutFile),
      _sheet(sheet),
      _canvas(canvas),
      _states{{kVisibilityMoveWith, {}}, {kVisibilityState0, {}}, {kVisibilityState1, {}}} {}

// Gives 0 for "no limit" from 1280 up, which initControls takes as leaving the row alone. Between
// 1024 and 1280 the width grows in proportion: 1152 gives 537 * 1152 / 1024 = 604. At 1024 or less
// it stays 537. The multiplication comes first because dividing first in whole numbers would lose
// the scale.
int CChangeUnlockSlideStart::rowWidthFor(int screenWidth) {
    if (screenWidth >= kWideScreen)
        return 0;
    if (screenWidth > kNarrowScreen)
        return kRowWidthAt1024 * screenWidth / kNarrowScreen;
    return kRowWidthAt1024;
}

// For an option that is none of the three, the result is a shared empty list, so callers need no
// null test. The reference otherwise shows later changes to the state.
const std::vector<int>& CChangeUnlockSlideStart::idsOf(int option) const {
    static const std::vector<int> none;
    for (const State& state : _states)
        if (state.option == option)
            return state.ids;
    return none;
}

// Null for an unknown option and also for a state whose container the layout lacks, so a caller
// has to test it.
ZResPicturePage* CChangeUnlockSlideStart::gridOf(int option) const {
    for (const State& state : _states)
        if (state.option == option)
            return state.grid;
    return nullptr;
}

void CChangeUnlockSlideStart::initControls() {
    CPaintManagerUI* manager = paintManager();
    _previewButton = manager->FindControl(_sheet.previewButton);
    _okButton = manager->FindControl(_sheet.okButton);
    const int width = rowWidthFor(zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN));
    for (int i = 0; i < 3; ++i) {
        _rows[i] = manager->FindControl(_sheet.rows[i]);
        if (_rows[i] != nullptr && width > 0)
            _rows[i]->SetMaxWidth(width);
    }
    for (int i = 0; i < 3; ++i) {
        State& state = _states[i];
        state.button = manager->FindControl(_sheet.stateButtons[i]);
        auto* container = dynamic_cast<CContainerUI*>(manager->FindControl(_sheet.gridContainers[i]));
        // A missing container costs only this state's grid. The pointer stays null, and fillGrid
        // and chooseStart skip it, while the state's button and canvas items go on working.
        if (container == nullptr)
            continue;
        state.grid = new ZResPicturePage(this, false, nullptr, kCell, kCell, 0, 0);
        state.grid->setCellSize(kCell, kCell);
        state.grid->setPictureSize(kPicture, kPicture);
        state.grid->setShowInfoArea(true);
        state.grid->setNotifyClicks(true);
        state.grid->setNameAttribute(L"align", L"center");
        state.grid->setFramedPictureStyle();
        // Names can be edited in the start pendant's grid only.
        if (i == kBefore)
            state.grid->setShowNameEdit(true);
        container->Add(state.grid);
    }
}

// Empty without a theme. loadFromModel and applyStart take an empty name as "no slide unlocker to
// bind to" and write no visibility.
std::string CChangeUnlockSlideStart::unlockerName() const {
    return g_currentTheme != nullptr ? AmazingLayoutAccess().slideUnlockerName() : std::string();
}

void CChangeUnlockSlideStart::loadFromModel(UnlockPendantSet* set) {
    // Emptied before the set and the name are tested, so that a load which stops early leaves no
    // ids from the previous layout.
    for (State& state : _states)
        state.ids.clear();
    _set = set;
    if (_set == nullptr)
        return;
    const std::wstring name = Utf8ToWstring(unlockerName());
    if (name.empty())
        return;
    // The order ties the states to the expressions: the first list goes with the pendant that
    // moves with the unlocker, number 0 with after press and number 1 with after slide. Swapping
    // the numbers would swap the two pictures on the phone.
    _set->writeStateVisibility(name, _states[kBefore].ids, true);
    _set->replaceStateExpressions(name, 0, _states[kAfterPress].ids, true);
    _set->replaceStateExpressions(name, 1, _states[kAfterSlide].ids, true);
}

// The grid follows the order of the records, not of the ids: ids {7, 4} over records 4, 7 show 4
// first. An id without a record is left out.
void CChangeUnlockSlideStart::fillGrid(State& state, const std::vector<PendantRecord>& items) {
    if (state.grid == nullptr)
        return;
    std::vector<PictureItemInfo> shown;
    for (const PendantRecord& item : items)
        for (const int id : state.ids)
            if (item.displayIndex == id)
                shown.push_back(PendantGridEntry(item));
    state.grid->setItems(shown, false);
    state.grid->reload();
}

void CChangeUnlockSlideStart::enableAfterButtons(bool on) {
    if (!_sheet.enablesAfterButtons)
        return;
    for (const int i : {kAfterPress, kAfterSlide})
        if (_states[i].button != nullptr)
            _states[i].button->SetEnabled(on);
}

// Start of editing. The canvas and the grids are filled from the ids that loadFromModel left, so
// the load must come first. The two later states stay disabled while there is no start pendant, on
// a sheet that asks for it.
void CChangeUnlockSlideStart::activate() {
    _active = true;
    rebuildPreviewItems();
    if (_set != nullptr)
        for (State& state : _states)
            fillGrid(state, _set->items());
    enableAfterButtons(!_states[kBefore].ids.empty());
}

// Needs a canvas; the callers test for it. The record is kept under its key only when the canvas
// took the item, so _previewEntries lists just what is really shown and a refused item needs no
// undoing.
bool CChangeUnlockSlideStart::showItem(const PendantRecord& pendant, int option, const RECT& rect, bool areaChecked) {
    const std::wstring key = previewKey(pendant, option);
    LockElementRecord record;
    record.name = WstringToUtf8(key);
    record.elementId = pendant.displayIndex;
    const bool joined = EndPendantItems::addPendantItem(*_canvas, record, pendant, rect, areaChecked);
    if (joined)
        _previewEntries[key] = record;
    return joined;
}

// The entry goes even when there is no canvas, so the map never keeps a key that was asked to be
// hidden.
void CChangeUnlockSlideStart::hideItem(const std::wstring& key) {
    if (_canvas != nullptr) {
        _canvas->removeItem(WstringToUtf8(key));
        _canvas->Invalidate();
    }
    _previewEntries.erase(key);
}

void CChangeUnlockSlideStart::addStateItems(const State& state) {
    if (_set == nullptr || _canvas == nullptr)
        return;
    // The start pendant takes part in the canvas's area check and needs an open theme. The
    // after-press and after-slide pictures are joined unchecked, so they may lie over other items.
    const bool start = state.option == kVisibilityMoveWith;
    if (start && g_currentTheme == nullptr)
        return;
    for (const int id : state.ids)
        for (const PendantRecord& item : _set->items())
            if (item.displayIndex == id)
                showItem(item, state.option, start ? EndPendantItems::rectOf(item) : areaOf(item), start);
}

void CChangeUnlockSlideStart::rebuildPreviewItems() {
    if (_canvas == nullptr)
        return;
    // Everything goes before anything is added: the keys are the same from one build to the next,
    // and an item left behind would meet its own successor.
    removePreviewItems();
    for (const State& state : _states)
        addStateItems(state);
}

void CChangeUnlockSlideStart::removePreviewItems() {
    if (_canvas == nullptr)
        return;
    // The entries are still needed to name the items to the canvas, so the map is cleared only
    // after the loop.
    for (const auto& [key, record] : _previewEntries)
        _canvas->removeItem(record);
    _previewEntries.clear();
    _canvas->Invalidate();
}

// Unlike returnToChooser, this ends the editing: the flag falls, so a later reload does not
// rebuild the items, and the other action pages are told.
void CChangeUnlockSlideStart::finishEditing() {
    selectChooserTab(paintManager());
    _active = false;
    paintManager()->SendNotify(this, kNotifyResetCheck, 0, 0);
}

// Leaves _active as it is. The canvas is cleared, but the page still counts as being edited until
// a reset message arrives.
void CChangeUnlockSlideStart::returnToChooser() {
    selectChooserTab(paintManager());
    removePreviewItems();
}

// A button the layout lacks is null and is passed over, so it can match no sender. The pointer
// returned is into _states, which lets chooseState change the state in place.
CChangeUnlockSlideStart::State* CChangeUnlockSlideStart::stateOf(CControlUI* button) {
    for (State& state : _states)
        if (state.button != nullptr && state.button == button)
            return &state;
    return nullptr;
}

void CChangeUnlockSlideStart::onNotify(TNotifyUI& msg) {
    LayoutEditAction action;
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg || msg.sType == kNotifyLockLayoutReread) {
            auto* tab = dynamic_cast<COptionUI*>(paintManager()->FindControl(L"ResEditUnlockChangeActionBtn"));
            auto* choice =
                dynamic_cast<CCheckBoxUI*>(paintManager()->FindControl(_sheet.actionCheck));
            // The items are rebuilt only if the action tab is selected, this action is checked and
            // the page is active; otherwise they would appear on the shared canvas over another
            // page's.
            if (tab != nullptr && tab->IsSelected() && choice != nullptr && choice->GetCheck() && _active)
                rebuildPreviewItems();
        }
        return;
    }
    if (msg.sType == DUI_MSGTYPE_CLICK) {
        // Only the three state buttons are handled. The OK button matches no state, so its click
        // passes here without effect.
        if (State* state = stateOf(msg.pSender)) {
            if (state->option == kVisibilityMoveWith)
                chooseStart();
            else
                chooseState(*state);
        }
    } else if (msg.sType == kNotifyCreatePendantInPreViewSlideToApp && msg.pSender == this) {
        activate();
    } else if (msg.sType == kNotifyResetCheck) {
        _active = false;
    } else if ((msg.sType == kNotifyDelPendantPreView && msg.pSender == this) || msg.sType == kNotifyDelUnlockStyle) {
        removePreviewItems();
    } else if (msg.sType == kNotifyClickPictures) {
        // The first row's visibility stands for the whole page: a hidden page must not answer for
        // a click that falls within its old rectangles. The loop stops at the first row hit, so
        // the explanation is shown once.
        if (_rows[0] != nullptr && _rows[0]->IsVisible())
            for (CControlUI* row : _rows)
                if (row != nullptr && contains(row->GetPos(), msg.ptMouse)) {
                    ShowPendantExplain();
                    break;
                }
    }
    if (msg.sType == kNodfiySendMsgMouseMoveItem || msg.sType == kNodfiySendMsgMouseSizeItem)
        onItemMoved(reinterpret_cast<CDrawItem*>(msg.wParam));
}

// Lets the designer pick one start pendant. The canvas, the unlocker and the ids change in
// applyStart; only when it succeeds are the layout committed and the grid and canvas filled anew.
void CChangeUnlockSlideStart::chooseStart() {
    CResPendantDlg picker;
    picker.setSingleChoice(true);
    if (_set != nullptr)
        picker.setItemsMarkChosen(_set->items(), _states[kBefore].ids, kVisibilityMoveWith);
    if (picker.showModal(g_mainWindowHandle, L"") != kPickerOk)
        return;
    const std::vector<PendantRecord> offered = picker.chosenPendants();
    // True also comes back when the present pendant was kept, and then the commit and the redraw
    // below simply repeat what is there.
    if (offered.empty() || !applyStart(offered))
        return;
    commitLayout();
    std::vector<PictureItemInfo> chosen;
    for (const PendantRecord& item : offered)
        if (item.ticked)
            chosen.push_back(PendantGridEntry(item));
    if (_states[kBefore].grid != nullptr) {
        _states[kBefore].grid->setItems(chosen, false);
        _states[kBefore].grid->reload();
    }
    rebuildPreviewItems();
}

bool CChangeUnlockSlideStart::startAreaAccepted(const RECT& rect) {
    // The present start pendant is about to leave its place: it does not count against the new one.
    std::vector<CDrawItem*> leaving;
    for (const int id : _states[kBefore].ids) {
        const PendantRecord* pendant = _set != nullptr ? _set->pendantAt(id) : nullptr;
        const auto entry = pendant != nullptr ? _previewEntries.find(previewKey(*pendant, kVisibilityMoveWith))
                                              : _previewEntries.end();
        // Only items whose check was on are remembered, so that switching it back on below does
        // not turn it on for an item that had it off.
        if (entry != _previewEntries.end() && entry->second.item != nullptr && entry->second.item->isAreaChecked())
            leaving.push_back(entry->second.item);
    }
    for (CDrawItem* item : leaving)
        item->setAreaChecked(false);
    int code = 0;
    const bool accepted = _canvas->checkItemPlacement(rect, code);
    // Restored before the result is looked at, so the present pendant is checked again whether the
    // new place was accepted or refused, and already while the message box is open.
    for (CDrawItem* item : leaving)
        item->setAreaChecked(true);
    if (!accepted) {
        constexpr int kOkButtonOnly = 1;
        ShowMessageBoxByKeys(Utf8ToWstring(GetAreaWarningKey(code)), L"kDialog_Title_Waning_Info", g_mainWindowHandle,
                             kOkButtonOnly, 0, L"", L"");
    }
    return accepted;
}

void CChangeUnlockSlideStart::placeStartArea(const RECT& area) {
    // Stored before the groups are checked, so that the check sees the new area.
    AmazingLayoutAccess().setSlideStartArea(RectAttributes(area));
    // The layout holds the slide unlocker only as the unlock mode places it: the area reaches the
    // file at once while the mode holds the slide unlocker and every group it places is complete;
    // else it waits, kept in the theme, for the mode the end page sets.
    const int mode = AmazingLayoutAccess().unlockMode();
    const bool holdsSlide = mode == kUnlockModeSlide || mode == kUnlockModeFree;
    // Slide mode needs group 2 complete; free mode needs group 1 as well, because it places both.
    // If free mode has a complete slide group but an incomplete click group, the layout is only
    // committed. The mode passed on is the present one, so a pick here never changes the action.
    if (holdsSlide && AmazingLayoutAccess().checkUnlockerGroup(kSlideGroup) == 0 &&
        (mode == kUnlockModeSlide || AmazingLayoutAccess().checkUnlockerGroup(kClickGroup) == 0))
        SwitchUnlockMode(_set, mode);
    else
        commitLayout();
}

bool CChangeUnlockSlideStart::applyStart(const std::vector<PendantRecord>& offered) {
    // Takes the first ticked record that is not the start pendant already.
    const auto chosen = std::find_if(offered.begin(), offered.end(),
                                     [](const PendantRecord& item) { return item.ticked && !isStartPendant(item); });
    // The present start pendant kept, or nothing marked: nothing to write.
    if (chosen == offered.end())
        return true;
    // Without a theme or a canvas the new start pendant cannot be bound: the old one stays.
    if (g_currentTheme == nullptr || _canvas == nullptr)
        return false;
    // The place is settled before anything changes, so a refusal leaves the old pendant on the
    // canvas, in the ids and in the layout.
    const RECT area = EndPendantItems::rectOf(*chosen);
    if (!startAreaAccepted(area))
        return false;
    std::vector<ElementRef> refs;
    State& start = _states[kBefore];
    // Collects every start pendant being replaced. For example, with 3 as the old pendant and 8
    // chosen, 3 leaves the canvas and the ids, and the references become 3 off, then 8 on.
    for (const PendantRecord& item : offered) {
        if (&item == &*chosen || !isStartPendant(item))
            continue;
        const int id = item.displayIndex;
        hideItem(previewKey(item, kVisibilityMoveWith));
        refs.push_back(ElementRef{id, false, {}});
        start.ids.erase(std::remove(start.ids.begin(), start.ids.end(), id), start.ids.end());
    }
    // The area is placed before the name is read and the visibility written, so both work with the
    // unlocker as this step leaves it.
    placeStartArea(area);
    const std::string name = unlockerName();
    showItem(*chosen, kVisibilityMoveWith, area, true);
    const int id = chosen->displayIndex;
    if (!contains(start.ids, id))
        start.ids.push_back(id);
    refs.push_back(ElementRef{id, true, {}});
    if (!name.empty() && _set != nullptr) {
        // There is a start pendant now, so pictures for the later states can be chosen.
        enableAfterButtons(true);
        _set->writeElementGeometry(kVisibilityMoveWith, Utf8ToWstring(name), refs);
    }
    return true;
}

// Several pendants may be ticked for a state, as single choice is not set. Their places are
// neither checked nor tied to the unlocker's area.
void CChangeUnlockSlideStart::chooseState(State& state) {
    CResPendantDlg picker;
    if (_set != nullptr)
        picker.setItemsMarkChosen(_set->items(), state.ids, state.option);
    if (picker.showModal(g_mainWindowHandle, L"") != kPickerOk)
        return;
    const std::vector<PendantRecord> offered = picker.chosenPendants();
    if (offered.empty())
        return;
    // First pass: ticked pendants join the canvas and the ids, unticked ones leave the canvas
    // only. Their ids stay for now, because the second pass needs them to switch the pendants off
    // in the layout.
    for (const PendantRecord& item : offered) {
        const std::wstring key = previewKey(item, state.option);
        if (item.ticked) {
            if (_canvas != nullptr)
                showItem(item, state.option, areaOf(item), false);
            if (!contains(state.ids, item.displayIndex))
                state.ids.push_back(item.displayIndex);
        } else if (_previewEntries.count(key) != 0) {
            hideItem(key);
        }
    }
    std::vector<ElementRef> refs;
    // A copy, since the loop erases from state.ids while it runs. With ids {2, 5}, 2 unticked and
    // 6 newly ticked, the first pass gives {2, 5, 6}; the references are then 2 off, 5 on, 6 on,
    // and the ids end as {5, 6}. A pendant that was neither in the state nor ticked gets no
    // reference.
    const std::vector<int> examined = state.ids;
    for (const int id : examined)
        for (const PendantRecord& item : offered) {
            if (item.displayIndex != id)
                continue;
            refs.push_back(ElementRef{id, item.ticked != 0, {}});
            if (!item.ticked)
                state.ids.erase(std::remove(state.ids.begin(), state.ids.end(), id), state.ids.end());
        }
    if (!refs.empty() && g_currentTheme != nullptr && _set != nullptr)
        _set->writeElementGeometry(state.option, Utf8ToWstring(unlockerName()), refs);
    commitLayout();
    // Filled from the offered records with the ids as just updated, so the unticked pendants no
    // longer appear.
    fillGrid(state, offered);
    rebuildPreviewItems();
}

void CChangeUnlockSlideStart::onItemMoved(CDrawItem* item) {
    if (item == nullptr || _set == nullptr)
        return;
    // The item is looked up by its pointer. One that this page did not put on the canvas ends the
    // call here, before the explanation is shown.
    const auto entry = std::find_if(_previewEntries.begin(), _previewEntries.end(),
                                    [item](const auto& pair) { return pair.second.item == item; });
    if (entry == _previewEntries.end())
        return;
    ShowLockElementExplain(item, false);
    const RECT bounds = item->getBounds();
    for (const State& state : _states) {
        for (PendantRecord& pendant : _set->items()) {
            // The key holds the state's option, so it picks the one state whose item was dragged
            // even if the pendant also serves another.
            if (!contains(state.ids, pendant.displayIndex) ||
                previewKey(pendant, state.option) != entry->first)
                continue;
            // The record takes the item's bounds before the geometry is written from it: left 40
            // and right 100 give x 40 and width 60. The record is shared by the states, so the
            // pendant moves in each one that uses it.
            pendant.x = bounds.left;
            pendant.y = bounds.top;
            pendant.width = bounds.right - bounds.left;
            pendant.height = bounds.bottom - bounds.top;
            const int id = pendant.displayIndex;
            _set->writeElementsGeometry({id});
            // Only the start pendant moves the unlocker's start area; dragging an after-press or
            // after-slide picture ends with its own geometry.
            if (state.option == kVisibilityMoveWith && g_currentTheme != nullptr) {
                item->setAreaChecked(true);
                AmazingLayoutAccess().setSlideStartArea(RectAttributes(bounds));
                // The page's action, once the slide unlocker is complete (the switch would
                // otherwise drop every unlocker of the file).
                if (AmazingLayoutAccess().checkUnlockerGroup(kSlideGroup) == 0)
                    SwitchUnlockMode(_set, _sheet.unlockMode);
                // Written after the possible switch of mode, so that the pendant's binding to the
                // unlocker is the last thing set.
                _set->writeElementGeometry(kVisibilityMoveWith, Utf8ToWstring(unlockerName()),
                                           {ElementRef{id, true, {}}});
            }
            break;
        }
    }
}
