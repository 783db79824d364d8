// The icons module page's tabs, capture button and reload.
#include "modules/global_icons/resEditIconPage.h"

#include "modules/global_icons/resEditOtherIcon.h"
#include "modules/global_icons/resEditSystemIcon.h"
#include "platform/duilib/paintManagerUI.h"
#include "ui/notifyTypes.h"
#include "ui/themePicturePaths.h"

namespace {

// Hosts the two icon sub-pages in one tab layout and passes clicks and reloads on to them.
// initControls creates both pages or, without the tab layout, neither, which is why the handlers
// test the pointers. A click first switches or notifies a sub-page, then sets the capture button,
// and last tells the page now shown about the video style.
constexpr int kSystemTab = 0;
constexpr int kOtherTab = 1;

}  // namespace

CResEditIconPage::CResEditIconPage(CPaintManagerUI* manager) : ZLayoutPage(manager, L"res_edit_icon_page.xml") {}

void CResEditIconPage::initControls() {
    CPaintManagerUI* manager = paintManager();
    _tabs = dynamic_cast<CTabLayoutUI*>(manager->FindControl(L"ResEditIconMoudle"));
    _captureButton = manager->FindControl(L"ScreenCaptureBtn");
    if (_tabs == nullptr)
        return;
    _systemPage = new CResEditSystemIcon(manager);
    _otherPage = new CResEditOtherIcon(manager);
    // The order of adding gives the tab numbers, so it must match kSystemTab and kOtherTab.
    _tabs->Add(_systemPage);
    _tabs->Add(_otherPage);
    _tabs->SelectItem(kSystemTab);
}

void CResEditIconPage::onNotify(TNotifyUI& msg) {
    if (msg.pSender != nullptr) {
        if (msg.sType == DUI_MSGTYPE_CLICK)
            onClick(msg.pSender->GetName());
        return;
    }
    if (msg.sType != kNotifyReloadDataMsg)
        return;
    // Both pages get their texts before either one reloads its data.
    if (_systemPage != nullptr)
        _systemPage->reloadTexts();
    if (_otherPage != nullptr)
        _otherPage->reloadTexts();
    if (_systemPage != nullptr)
        _systemPage->reloadData();
    if (_otherPage != nullptr)
        _otherPage->reloadData();
}

void CResEditIconPage::onClick(const CDuiString& sender) {
    // Read once, before a sub-page is switched or notified, and handed on at the end.
    const bool video = IsVideoUnlockChecked(paintManager());
    bool showSystem = false;
    if (sender == L"ResEditIconSytemBtn") {
        if (_tabs != nullptr)
            _tabs->SelectItem(kSystemTab);
        showSystem = true;
    } else if (sender == L"ResEditIconOtherBtn") {
        if (_tabs != nullptr)
            _tabs->SelectItem(kOtherTab);
        if (_otherPage != nullptr)
            _otherPage->onShown();
    } else if (sender == L"ResEditIconBtn") {
        if (_systemPage != nullptr)
            _systemPage->onModuleShown();
        // The module button keeps the tab that was open, so the capture button follows the current
        // selection.
        showSystem = _tabs != nullptr && _tabs->GetCurSel() == kSystemTab;
        if (_tabs == nullptr || (_tabs->GetCurSel() != kSystemTab && _tabs->GetCurSel() != kOtherTab))
            return;
    } else {
        return;
    }
    showCaptureButton(showSystem);
    // Only the page being shown is told; the other one gets the state when its own button is
    // clicked.
    if (showSystem && _systemPage != nullptr)
        _systemPage->setVideoUnlock(video);
    else if (!showSystem && _otherPage != nullptr)
        _otherPage->setVideoUnlock(video);
}

void CResEditIconPage::showCaptureButton(bool visible) {
    if (_captureButton != nullptr)
        _captureButton->SetVisible(visible);
}
