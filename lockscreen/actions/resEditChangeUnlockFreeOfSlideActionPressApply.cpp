// The free action's slide part: its two pages, options and tabs.
#include "lockscreen/actions/resEditChangeUnlockFreeOfSlideActionPressApply.h"

#include "lockscreen/actions/changeUnlockFreeSlideEnd.h"
#include "lockscreen/actions/changeUnlockFreeSlideStart.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "ui/notifyTypes.h"

namespace {

// Runs the start and end pages of the free action's slide part as two tabs over one pendant set.
// Each change of tab reloads both pages before either draws, the shown page drawing first.
// Activation goes through the same path and then has the pages rebuild their preview items and
// target end pendants. Confirming is left to the end page, whose answer is handed back to the
// caller.
constexpr int kStartTab = 0;
constexpr int kEndTab = 1;

}  // namespace

CResEditChangeUnlockFreeOfSlideActionPressApply::CResEditChangeUnlockFreeOfSlideActionPressApply(
    CPaintManagerUI* manager, CDrawPreview* canvas, CPositionFrame*)
    : ZLayoutPage(manager, L"res_edit_unlock_change_action_freeofslide_apply_page.xml"), _canvas(canvas) {}

void CResEditChangeUnlockFreeOfSlideActionPressApply::initControls() {
    CPaintManagerUI* manager = paintManager();
    _tabs = dynamic_cast<CTabLayoutUI*>(manager->FindControl(L"TabLayout_FreeOfSlideToApp_Module"));
    _startButton = dynamic_cast<COptionUI*>(manager->FindControl(L"ResEditUnlock_FreeOfSlideToApp_StartBtn"));
    _stopButton = manager->FindControl(L"ResEditUnlock_FreeOfSlideToApp_StopBtn");
    // With one control missing, the page is emptied and both page pointers stay null, which the
    // other methods take as the sign to do nothing.
    if (_tabs == nullptr || _startButton == nullptr || _stopButton == nullptr) {
        RemoveAll();
        _tabs = nullptr;
        _startButton = nullptr;
        _stopButton = nullptr;
        return;
    }
    _startPage = new CChangeUnlockFreeSlideStart(manager, _canvas);
    _endPage = new CChangeUnlockFreeSlideEnd(manager, _canvas);
    _tabs->Add(_startPage);
    _tabs->Add(_endPage);
    _tabs->SelectItem(kStartTab);
    // The pages are linked only here, after both have been created, since each needs the other's
    // pointer.
    _startPage->setEndPage(_endPage);
    _endPage->setStartPage(_startPage);
}

void CResEditChangeUnlockFreeOfSlideActionPressApply::drawPendants(CControlUI* page) {
    paintManager()->SendNotify(page, kNotifyCreatePendantInPreViewSlideToApp, 0, 0);
}

void CResEditChangeUnlockFreeOfSlideActionPressApply::showStartPage() {
    if (_startPage == nullptr)
        return;
    // The start page can be shown by activate as well as by its button, so the button is selected
    // here to match the tab.
    _startButton->Selected(true);
    _tabs->SelectItem(kStartTab);
    _endPage->loadFromModel(_set);
    _startPage->loadFromModel(_set);
    drawPendants(_startPage);
    drawPendants(_endPage);
}

void CResEditChangeUnlockFreeOfSlideActionPressApply::showEndPage() {
    if (_endPage == nullptr)
        return;
    _tabs->SelectItem(kEndTab);
    _startPage->loadFromModel(_set);
    _endPage->loadFromModel(_set);
    drawPendants(_endPage);
    drawPendants(_startPage);
}

void CResEditChangeUnlockFreeOfSlideActionPressApply::activate() {
    showStartPage();
    // showStartPage returns without a word when the pages are missing, so the test is repeated
    // before they are used.
    if (_startPage == nullptr)
        return;
    // These two steps follow the load in showStartPage, so they work on the set just read.
    _startPage->rebuildPreviewItems();
    _endPage->reloadTargetEndPendants();
}

bool CResEditChangeUnlockFreeOfSlideActionPressApply::confirmFreeAction() {
    // Without an end page there is no slide rule to fail, so the answer is true and the caller may
    // end the editing.
    return _endPage == nullptr || _endPage->applyFreeMode();
}

void CResEditChangeUnlockFreeOfSlideActionPressApply::onNotify(TNotifyUI& msg) {
    if (msg.pSender == nullptr || msg.sType != DUI_MSGTYPE_CLICK)
        return;
    if (msg.pSender == _startButton)
        showStartPage();
    else if (msg.pSender == _stopButton)
        showEndPage();
}
