// The slide-to-application host: its two tabs and the OK buttons of its pages.
#include "lockscreen/actions/resEditChangeUnlockActionSlideApply.h"

#include "lockscreen/actions/changeUnlockSlideEnd.h"
#include "lockscreen/actions/changeUnlockSlideStart.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "ui/notifyTypes.h"

// Keeps a start page and an end page under two tab buttons, both fed from the one pendant set.
// Choosing a tab reloads both pages and then notifies each to draw, the chosen one first. Either
// OK button goes through the end page's applySlideMode, and editing ends only when that succeeds.
// The pages exist once initControls has found its controls; before that, clicks and activate do
// nothing.
CResEditChangeUnlockActionSlideApply::CResEditChangeUnlockActionSlideApply(CPaintManagerUI* manager,
                                                                           CDrawPreview* canvas, CPositionFrame*)
    : ZLayoutPage(manager, L"res_edit_unlock_change_action_slide_apply_page.xml"), _canvas(canvas) {}

void CResEditChangeUnlockActionSlideApply::initControls() {
    CPaintManagerUI* manager = paintManager();
    _tabs = dynamic_cast<CTabLayoutUI*>(manager->FindControl(L"TabLayout_SlideToApp_Module"));
    _startButton = dynamic_cast<COptionUI*>(manager->FindControl(L"ResEditUnlock_SlideToApp_StartBtn"));
    _stopButton = manager->FindControl(L"ResEditUnlock_SlideToApp_StopBtn");
    // All or nothing: the pages are created only when the three controls exist, so later methods
    // need to test just one page pointer before using any of them.
    if (_tabs == nullptr || _startButton == nullptr || _stopButton == nullptr) {
        _tabs = nullptr;
        _startButton = nullptr;
        _stopButton = nullptr;
        RemoveAll();
        return;
    }
    _start = new CChangeUnlockSlideStart(manager, _canvas);
    _end = new CChangeUnlockSlideEnd(manager, _canvas);
    _tabs->Add(_start);
    _tabs->Add(_end);
    _tabs->SelectItem(0);
}

void CResEditChangeUnlockActionSlideApply::drawPendants(CControlUI* page) {
    paintManager()->SendNotify(page, kNotifyCreatePendantInPreViewSlideToApp, 0, 0);
}

void CResEditChangeUnlockActionSlideApply::showStartPage() {
    if (_start == nullptr)
        return;
    // Needed because activate also comes here, without a click on the start button; the end page
    // is reached only through its own button.
    _startButton->Selected(true);
    _tabs->SelectItem(0);
    // Both pages load before either draws, so no drawing mixes fresh data with data from an
    // earlier load.
    _end->loadFromModel(_set);
    _start->loadFromModel(_set);
    drawPendants(_start);
    drawPendants(_end);
}

void CResEditChangeUnlockActionSlideApply::showEndPage() {
    if (_end == nullptr)
        return;
    _tabs->SelectItem(1);
    _start->loadFromModel(_set);
    _end->loadFromModel(_set);
    drawPendants(_end);
    drawPendants(_start);
}

void CResEditChangeUnlockActionSlideApply::onStartOk() {
    // The start page's pictures come off before the mode is applied, so a refusal has to build
    // them again.
    _start->removePreviewItems();
    // A slide unlocker that cannot be confirmed keeps the designer on the page, pictures and all.
    if (!_end->applySlideMode()) {
        _start->rebuildPreviewItems();
        return;
    }
    _start->finishEditing();
}

void CResEditChangeUnlockActionSlideApply::onEndOk() {
    if (!_end->applySlideMode())
        return;
    _start->returnToChooser();
    _end->finishEditing();
}

void CResEditChangeUnlockActionSlideApply::onNotify(TNotifyUI& msg) {
    if (msg.pSender == nullptr || msg.sType != DUI_MSGTYPE_CLICK || _start == nullptr)
        return;
    CPaintManagerUI* manager = paintManager();
    // The OK buttons are looked up at each click; a missing one gives null, which cannot equal the
    // sender tested above.
    if (msg.pSender == _startButton)
        showStartPage();
    else if (msg.pSender == _stopButton)
        showEndPage();
    else if (msg.pSender == manager->FindControl(L"ResEditUnlock_SlideToApp_StartPendant_OKBtn"))
        onStartOk();
    else if (msg.pSender == manager->FindControl(L"ResEditUnlock_SlideToApp_EndPendant_OKBtn"))
        onEndOk();
}
