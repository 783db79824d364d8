// The unlock actions tab: its four pages, the set handed down, the unlock mode's box ticked.
#include "lockscreen/host/resEditChangeUnlockAction.h"

#include <utility>

#include "lockscreen/actions/resEditChangeUnlockActionFreedom.h"
#include "lockscreen/actions/resEditChangeUnlockActionLauncher.h"
#include "lockscreen/actions/resEditChangeUnlockActionSlideApply.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/shared/unlockModeSwitch.h"
#include "lockscreen/actions/resEditChangeUnlockToApplication.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "ui/notifyTypes.h"

// Puts the chooser and the three action pages into one tab layout and passes them what they share.
// The canvas and the panel given here are kept until initControls, which makes the pages, links
// the chooser to the other three and adds them as tabs. From then on setPendantSet reaches the
// pages through the kept pointers, and a click or a reload makes showUnlockMode read the mode
// again. Without the tab layout the page pointers end up null, which is why setPendantSet and
// showFirstTab test before each use.
CResEditChangeUnlockAction::CResEditChangeUnlockAction(CPaintManagerUI* manager, CDrawPreview* canvas,
                                                       CPositionFrame* panel)
    : ZLayoutPage(manager, L"res_edit_unlock_change_action_page.xml"), _canvas(canvas), _panel(panel) {}

void CResEditChangeUnlockAction::initControls() {
    CPaintManagerUI* manager = paintManager();
    _tabs = dynamic_cast<CTabLayoutUI*>(manager->FindControl(L"ResEditUnlockActionModule"));
    _launcher = new CResEditChangeUnlockActionLauncher(manager, _canvas, _panel);
    _slidePage = new CResEditChangeUnlockActionSlideApply(manager, _canvas, _panel);
    _clickPage = new CResEditChangeUnlockToApplication(manager, _canvas, _panel);
    _freedomPage = new CResEditChangeUnlockActionFreedom(manager, _canvas, _panel);
    _launcher->setSlideApplyPage(_slidePage);
    _launcher->setToApplicationPage(_clickPage);
    _launcher->setFreedomPage(_freedomPage);
    if (_tabs == nullptr) {
        // Pages that no tab layout takes belong to nobody: none is kept.
        for (CControlUI* page : std::initializer_list<CControlUI*>{_launcher, _slidePage, _clickPage, _freedomPage})
            delete page;
        // Cleared after the delete, so that the accessors and setPendantSet find null and not a
        // freed page.
        _launcher = nullptr;
        _slidePage = nullptr;
        _clickPage = nullptr;
        _freedomPage = nullptr;
        return;
    }
    // The order gives the tab indexes: 0 chooser, 1 slide, 2 click, 3 free. The SelectItem(0)
    // below and the one in showFirstTab count on the chooser being first.
    for (CControlUI* page : std::initializer_list<CControlUI*>{_launcher, _slidePage, _clickPage, _freedomPage})
        _tabs->Add(page);
    _tabs->SelectItem(0);
}

void CResEditChangeUnlockAction::setPendantSet(UnlockPendantSet* set) {
    _set = set;
    if (_slidePage != nullptr)
        _slidePage->setPendantSet(set);
    if (_clickPage != nullptr)
        _clickPage->setPendantSet(set);
    if (_freedomPage != nullptr)
        _freedomPage->setPendantSet(set);
    if (_launcher != nullptr)
        _launcher->setPendantSet(set);
}

void CResEditChangeUnlockAction::showFirstTab() {
    if (_tabs != nullptr)
        _tabs->SelectItem(0);
}

void CResEditChangeUnlockAction::showUnlockMode() {
    const int mode = AmazingLayoutAccess().unlockMode();
    const std::pair<int, const wchar_t*> boxes[] = {{kUnlockModeClick, L"UserItSelfUnlockDeblock_Click_Check"},
                                                    {kUnlockModeSlide, L"UserItSelfUnlockDeblock_Slide_Check"},
                                                    {kUnlockModeFree, L"UserItSelfUnlockDeblock_FreeDom_Check"}};
    // Every box found is written, not just the matching one, so an earlier tick goes away: mode 2
    // gives the click box false, the slide box true and the free box false.
    for (const auto& [boxMode, name] : boxes)
        if (auto* check = dynamic_cast<CCheckBoxUI*>(paintManager()->FindControl(name)))
            check->SetCheck(boxMode == mode);
}

void CResEditChangeUnlockAction::onNotify(TNotifyUI& msg) {
    // A click needs a sender to compare names, so the pointer is tested before GetName; the reload
    // is taken only as a broadcast, which has no sender.
    if ((msg.sType == DUI_MSGTYPE_CLICK && msg.pSender != nullptr &&
         msg.pSender->GetName() == L"ResEditUnlockChangeActionBtn") ||
        (msg.sType == kNotifyReloadDataMsg && msg.pSender == nullptr))
        showUnlockMode();
}
