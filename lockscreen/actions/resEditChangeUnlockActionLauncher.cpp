// The unlock action chooser: the warnings, the mode switch, the box, the tab and the page of a choice.
#include "lockscreen/actions/resEditChangeUnlockActionLauncher.h"

#include <cstdint>

#include "lockscreen/actions/resEditChangeUnlockActionFreedom.h"
#include "lockscreen/actions/resEditChangeUnlockActionSlideApply.h"
#include "lockscreen/shared/unlockModeSwitch.h"
#include "lockscreen/actions/resEditChangeUnlockToApplication.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "ui/messageBoxByKeys.h"
#include "ui/shellState.h"

namespace {

// Turns a click on one of three buttons, or on the check box beside it, into a choice of unlock
// action. A click reaches onClick through onNotify and goes on to one of the choose methods, which
// switch the layout's mode, tick the box, show the tab and prepare its page. Slide and click first
// ask through confirmDrop, and a cancelled warning ends the choice before the layout or the canvas
// is touched. A cancelled box is put right in a later step: undoBoxClick remembers the boxes, and
// the next select change of the cancelled one restores the tick.
constexpr int kClickGroup = 1;
constexpr int kSlideGroup = 2;
constexpr int kOkAndCancel = 2;
constexpr int kCancelled = 2;
constexpr int kSlideTab = 1;
constexpr int kClickTab = 2;
constexpr int kFreeTab = 3;

}  // namespace

CResEditChangeUnlockActionLauncher::CResEditChangeUnlockActionLauncher(CPaintManagerUI* manager, CDrawPreview*,
                                                                       CPositionFrame*)
    : ZLayoutPage(manager, L"res_edit_unlock_change_action_launcher_page.xml") {}

void CResEditChangeUnlockActionLauncher::initControls() {
    CPaintManagerUI* manager = paintManager();
    _slideButton = manager->FindControl(L"ResEditUnlockAction_SlideBtn");
    _clickButton = manager->FindControl(L"ResEditUnlockAction_ClickBtn");
    _freeButton = manager->FindControl(L"ResEditUnlockAction_FreeDomBtn");
    _slideBox = dynamic_cast<CCheckBoxUI*>(manager->FindControl(L"UserItSelfUnlockDeblock_Slide_Check"));
    _clickBox = dynamic_cast<CCheckBoxUI*>(manager->FindControl(L"UserItSelfUnlockDeblock_Click_Check"));
    _freeBox = dynamic_cast<CCheckBoxUI*>(manager->FindControl(L"UserItSelfUnlockDeblock_FreeDom_Check"));
    _tabs = dynamic_cast<CTabLayoutUI*>(manager->FindControl(L"ResEditUnlockActionModule"));
}

void CResEditChangeUnlockActionLauncher::onNotify(TNotifyUI& msg) {
    // Controls missing from the layout are stored as null, so a null sender would match them in
    // onClick's comparisons.
    if (msg.pSender == nullptr)
        return;
    if (msg.sType == DUI_MSGTYPE_CLICK) {
        onClick(msg.pSender);
    } else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && msg.pSender == _cancelledBox) {
        CCheckBoxUI* clicked = _cancelledBox;
        // Cleared before any SetCheck below, so that a select change raised by it is not taken for
        // the cancelled click a second time.
        _cancelledBox = nullptr;
        if (_boxBefore != nullptr)
            _boxBefore->SetCheck(true);
        else
            clicked->SetCheck(false);
    }
}

void CResEditChangeUnlockActionLauncher::onClick(CControlUI* sender) {
    if (sender == _slideButton || sender == _slideBox)
        chooseSlideAction();
    else if (sender == _clickButton || sender == _clickBox)
        chooseClickAction();
    else if (sender == _freeButton || sender == _freeBox)
        chooseFreeAction();
}

bool CResEditChangeUnlockActionLauncher::confirmDrop(int droppedGroup, int keptMode, const wchar_t* textKey) {
    std::int32_t count = 0;
    const std::int32_t mode = AmazingLayoutAccess().getUnlockerCount(droppedGroup, count);
    // There is nothing to ask when the layout already has the mode being chosen or the dropped
    // group is empty. Choosing slide on a free layout (mode 3) that holds two click unlockers
    // passes all three tests and brings up the warning.
    if (mode == keptMode || mode <= 0 || count <= 0)
        return true;
    return ShowMessageBoxByKeys(textKey, L"kDialog_Title_Waning_Info", g_mainWindowHandle, kOkAndCancel, 0, L"",
                                L"") != kCancelled;
}

void CResEditChangeUnlockActionLauncher::undoBoxClick(CCheckBoxUI* clicked) {
    // The check box ticks itself once its click has been handled.
    if (clicked == nullptr || clicked->GetCheck())
        return;
    _cancelledBox = clicked;
    _boxBefore = nullptr;
    // The scan has to run now, while the ticks still show the state before the click. With free
    // ticked and slide clicked and cancelled, _cancelledBox becomes the slide box and _boxBefore
    // the free box.
    for (CCheckBoxUI* box : {_slideBox, _clickBox, _freeBox})
        if (box != nullptr && box->GetCheck())
            _boxBefore = box;
}

void CResEditChangeUnlockActionLauncher::showChoice(CCheckBoxUI* box, int tab) {
    if (box != nullptr)
        box->SetCheck(true);
    if (_tabs != nullptr)
        _tabs->SelectItem(tab);
}

void CResEditChangeUnlockActionLauncher::chooseSlideAction() {
    if (!confirmDrop(kClickGroup, kUnlockModeSlide, L"kWarn_slide_unlock_pendant_info")) {
        undoBoxClick(_slideBox);
        return;
    }
    if (_clickPage != nullptr)
        _clickPage->clearEndPendants();
    // An incomplete slide group leaves the layout as it is: the slide page completes it.
    if (_set != nullptr)
        _set->applySlideUnlockMode();
    showChoice(_slideBox, kSlideTab);
    // Comes after the mode switch, because activate loads and draws the slide pages at once.
    if (_slidePage != nullptr)
        _slidePage->activate();
}

void CResEditChangeUnlockActionLauncher::chooseClickAction() {
    if (!confirmDrop(kSlideGroup, kUnlockModeClick, L"kWarn_press_unlock_pendant_info")) {
        undoBoxClick(_clickBox);
        return;
    }
    // An incomplete click group leaves the layout as it is: the click page completes it.
    if (_set != nullptr)
        _set->applyClickUnlockMode();
    showChoice(_clickBox, kClickTab);
    if (_clickPage == nullptr)
        return;
    // The click page's OK turns this flag off, so a new choice of click turns it on again; later
    // reloads then take up the end pendants too.
    _clickPage->reloadFlag() = true;
    for (const char* target : {"default", "message", "camera", "calllog"})
        _clickPage->addEndPendant(target);
}

// Free keeps both the slide and the click unlockers, so nothing is dropped and no warning is
// needed.
void CResEditChangeUnlockActionLauncher::chooseFreeAction() {
    if (_clickPage != nullptr)
        _clickPage->clearEndPendants();
    showChoice(_freeBox, kFreeTab);
    if (_freedomPage != nullptr)
        _freedomPage->activate();
    // In memory only: the free action's OK writes it.
    AmazingLayoutAccess().setUnlockMode(kUnlockModeFree);
}
