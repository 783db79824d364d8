// The free action page: its two parts, their tabs and the OK button.
#include "lockscreen/actions/resEditChangeUnlockActionFreedom.h"

#include "lockscreen/actions/resEditChangeUnlockFreeOfClickToApplication.h"
#include "lockscreen/actions/resEditChangeUnlockFreeOfSlideActionPressApply.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "ui/notifyTypes.h"

// Hosts the click part and the slide part of the free action as two tabs working on the same
// canvas, panel and pendant set. The set may arrive before or after the controls are built and
// reaches both parts either way. Activation goes to both parts, and OK leaves the page only if the
// slide part agrees.
CResEditChangeUnlockActionFreedom::CResEditChangeUnlockActionFreedom(CPaintManagerUI* manager, CDrawPreview* canvas,
                                                                     CPositionFrame* panel)
    : ZLayoutPage(manager, L"res_edit_unlock_change_action_freedom_page.xml"), _canvas(canvas), _panel(panel) {}

void CResEditChangeUnlockActionFreedom::initControls() {
    CPaintManagerUI* manager = paintManager();
    _okButton = manager->FindControl(L"ResEditUnlock_FreedomGroup_StartPendant_OKBtn");
    _clickTabButton = manager->FindControl(L"ResEditUnlock_Click_Btn");
    _slideTabButton = manager->FindControl(L"ResEditUnlock_Slide_Btn");
    _tabs = dynamic_cast<CTabLayoutUI*>(manager->FindControl(L"TabLayout_FreeDomToApp_Module"));
    // The tab buttons and the tab layout are required, the OK button is not. If one is missing the
    // page is emptied and no parts are made, so the null tests in the other methods skip them.
    if (_clickTabButton == nullptr || _slideTabButton == nullptr || _tabs == nullptr) {
        RemoveAll();
        _okButton = _clickTabButton = _slideTabButton = nullptr;
        _tabs = nullptr;
        return;
    }
    _clickPart = new CResEditChangeUnlockFreeOfClickToApplication(manager, _canvas, _panel);
    _slidePart = new CResEditChangeUnlockFreeOfSlideActionPressApply(manager, _canvas, _panel);
    _clickPart->setPendantSet(_set);
    _slidePart->setPendantSet(_set);
    // The order of adding fixes the tab indexes that onNotify selects: 0 for click, 1 for slide.
    _tabs->Add(_clickPart);
    _tabs->Add(_slidePart);
    _tabs->SelectItem(0);
}

void CResEditChangeUnlockActionFreedom::setPendantSet(UnlockPendantSet* set) {
    // Kept as well as passed on, because initControls hands it to parts that do not exist yet.
    _set = set;
    if (_clickPart != nullptr)
        _clickPart->setPendantSet(set);
    if (_slidePart != nullptr)
        _slidePart->setPendantSet(set);
}

void CResEditChangeUnlockActionFreedom::activate() {
    if (_clickPart != nullptr)
        _clickPart->addTargetEndPendants();
    if (_slidePart != nullptr)
        _slidePart->activate();
}

void CResEditChangeUnlockActionFreedom::onNotify(TNotifyUI& msg) {
    // The null test matters after a failed initControls: a null sender would equal the nulled
    // buttons and lead to a null tab layout.
    if (msg.pSender == nullptr || msg.sType != DUI_MSGTYPE_CLICK)
        return;
    if (msg.pSender == _okButton)
        confirm();
    else if (msg.pSender == _clickTabButton)
        _tabs->SelectItem(0);
    else if (msg.pSender == _slideTabButton)
        _tabs->SelectItem(1);
}

void CResEditChangeUnlockActionFreedom::confirm() {
    // The OK rule decides first: when it keeps the designer here, nothing else changes.
    if (_slidePart != nullptr && !_slidePart->confirmFreeAction())
        return;
    // If the tab layout is not found, only the switch is skipped; the clearing and the
    // notification still follow.
    if (auto* actions = dynamic_cast<CTabLayoutUI*>(paintManager()->FindControl(L"ResEditUnlockActionModule")))
        actions->SelectItem(0);
    if (_clickPart != nullptr)
        _clickPart->clearEndPendants();
    paintManager()->SendNotify(this, kNotifyResetCheck, 0, 0);
}
