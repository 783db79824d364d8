// The free action's slide part: its start page, options and tabs.
#include "lockscreen/actions/resEditChangeUnlockFreeOfSlideActionPressApply.h"

#include "lockscreen/actions/changeUnlockFreeSlideStart.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "ui/notifyTypes.h"

namespace {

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
    if (_tabs == nullptr || _startButton == nullptr || _stopButton == nullptr) {
        RemoveAll();
        _tabs = nullptr;
        _startButton = nullptr;
        _stopButton = nullptr;
        return;
    }
    _startPage = new CChangeUnlockFreeSlideStart(manager, _canvas);
    _tabs->Add(_startPage);
    _tabs->SelectItem(kStartTab);
}

void CResEditChangeUnlockFreeOfSlideActionPressApply::showStartPage() {
    if (_startButton != nullptr)
        _startButton->Selected(true);
    if (_tabs != nullptr)
        _tabs->SelectItem(kStartTab);
    if (_startPage == nullptr)
        return;
    _startPage->loadFromModel(_set);
    paintManager()->SendNotify(_startPage, kNotifyCreatePendantInPreViewSlideToApp, 0, 0);
}

void CResEditChangeUnlockFreeOfSlideActionPressApply::activate() {
    showStartPage();
    if (_startPage != nullptr)
        _startPage->rebuildPreviewItems();
}

void CResEditChangeUnlockFreeOfSlideActionPressApply::onNotify(TNotifyUI& msg) {
    if (msg.pSender == nullptr || msg.sType != DUI_MSGTYPE_CLICK)
        return;
    if (msg.pSender == _startButton) {
        showStartPage();
    } else if (msg.pSender == _stopButton) {
        _tabs->SelectItem(kEndTab);
        if (_startPage != nullptr)
            _startPage->loadFromModel(_set);
    }
}
