// The lock-screen module page: its tab pages, the clicks of its tab and pendant buttons, the
// pendant pages' closing and saving, and the capture and video buttons on a reload.
#include "lockscreen/host/resEditUnlockPage.h"

#include <string>
#include <vector>

#include "lockscreen/host/resEditChangeUnlock.h"
#include "lockscreen/amazing/resEditChangeUnlockPicture.h"
#include "lockscreen/amazing/resEditPendantShowList.h"
#include "lockscreen/shared/defaultLockExplain.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/host/resEditVideoUnlock.h"
#include "lockscreen/host/unlockStylePages.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantAdd.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantEdit.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"
#include "ui/zMessageBoxDlg.h"

namespace {

// Runs the page that switches between the lock-screen styles and owns the pendant set they work
// on. initControls makes the six tab pages and the set; after that onNotify drives everything,
// with broadcasts refreshing the set, labels and buttons, and messages from controls going to
// onClick or to the pendant steps. Opening the amazing style reads the set again before its
// pointer is sent to that page. Adding or modifying a pendant moves to the edit tab, and closing
// or saving there leads back through returnToAmazing.
constexpr const wchar_t* kWarningTitle = L"kDialog_Title_Waning_Info";

void warn(const wchar_t* key) {
    ShowMessageBoxByKeys(key, kWarningTitle, g_mainWindowHandle, kMessageBoxOk, 0, L"", L"");
}

// Gives -1 for a control that is not a tab layout. reloadCaptureButtons compares the result with
// 0, so such a control counts as not showing its first tab.
int selectedTab(CControlUI* control) {
    auto* tabs = dynamic_cast<CTabLayoutUI*>(control);
    return tabs != nullptr ? tabs->GetCurSel() : -1;
}

}  // namespace

CResEditUnlockPage::CResEditUnlockPage(CPaintManagerUI* manager) : ZLayoutPage(manager, L"res_edit_unlock_page.xml") {}

// Defined here, where UnlockPendantSet is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
CResEditUnlockPage::~CResEditUnlockPage() = default;

void CResEditUnlockPage::initControls() {
    _tabs = dynamic_cast<CTabLayoutUI*>(paintManager()->FindSubControlByName(this, L"ResEditUnlockModule"));
    if (_tabs == nullptr)
        return;
    _slide = new CResEditSlideUnlock(paintManager());
    _magazine = new CResEditMagazineUnlock(paintManager());
    _video = new CResEditVideoUnlock(paintManager());
    // The order of the Add calls must match the UnlockPageTabs indexes used by selectTab: slide 0,
    // magazine 1, amazing 2, video 3, pendant add 4, pendant edit 5. Moving one Add makes the
    // buttons open the wrong page.
    _tabs->Add(_slide);
    _tabs->Add(_magazine);
    _amazing = new CResEditChangeUnlock(paintManager());
    _tabs->Add(_amazing);
    _set = std::make_unique<UnlockPendantSet>();
    _pendantAdd = new CResEditChangeUnlockPendantAdd(paintManager());
    _pendantEdit = new CResEditChangeUnlockPendantEdit(this);
    _tabs->Add(_video);
    _tabs->Add(_pendantAdd);
    _tabs->Add(_pendantEdit);
    _tabs->SelectItem(UnlockPageTabs::kSlideTab);
    // The page gets a plain pointer; the set stays owned by _set and must live as long as the
    // pages use it.
    _pendantAdd->setPendantSet(_set.get());
}

void CResEditUnlockPage::onNotify(TNotifyUI& msg) {
    // Messages without a sender are broadcasts and end here. The branches below can therefore use
    // the sender, as onClick does when it reads the name without a test.
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg) {
            // Once the amazing page holds the set, its pages list and draw it on every reload,
            // whichever tab shows: read of the open theme first (the host hears the reload before them).
            if (_amazing != nullptr && _amazing->pendantSet() != nullptr)
                _set->reload();
            applyVideoButtonRule();
            for (const wchar_t* key :
                 {L"kSlider_lock", L"kMagazine_lock", L"kTransformation_lock", L"kCustom_lock", L"kVideo_lock"})
                ApplyLanguageTextForKey(key);
            RelabelLockExplains();
            reloadCaptureButtons();
        } else if (msg.sType == kNotifyLockLayoutReread) {
            // _set needs no test of its own: initControls makes it right after _amazing, so a page
            // that exists means a set that exists.
            if (_amazing != nullptr && _amazing->pendantSet() != nullptr)
                _set->reload();
        } else if (msg.sType == kNotifyReloadUnlockPageMsg) {
            applyVideoButtonRule();
        }
        return;
    }
    if (msg.sType == DUI_MSGTYPE_CLICK)
        onClick(msg.pSender);
    else if (msg.sType == kNotifyPendantEditCloseMsg)
        returnToAmazing(false);
    else if (msg.sType == kNotifySaveEidtPendantClick)
        returnToAmazing(true);
    else if (msg.sType == kNotifyModifyShowPendantListInfo)
        openListedPendant(msg.pSender);
}

void CResEditUnlockPage::onClick(const CControlUI* sender) {
    const std::wstring name = sender->GetName().GetData();
    if (name == L"ResEditUnlockSlideBtn") {
        selectTab(UnlockPageTabs::kSlideTab);
        showCaptureButtons(true);
        if (_slide != nullptr)
            _slide->refreshOnShow();
    } else if (name == L"ResEditUnlockMagazineBtn") {
        selectTab(UnlockPageTabs::kMagazineTab);
        showCaptureButtons(true);
        if (_magazine != nullptr)
            _magazine->refreshOnShow();
    } else if (name == L"ResEditUnlockVideoBtn") {
        showCaptureButtons(true);
        // The refresh goes out before the tab changes, so the video page is asked to bring itself
        // up to date before it is selected.
        send(nullptr, kNotifyMainRefreshVideounlock);
        selectTab(UnlockPageTabs::kVideoTab);
    } else if (name == L"ResEditUnlockChangeBtn") {
        // The set is read from the layout first, because the message two lines down hands its
        // pointer to the amazing page, which would otherwise list the old pendants.
        reloadPendants();
        send(nullptr, kNotifyMainRefreshChangeunlock);
        send(_amazing, kNotifyGetPendantListInfoMsg, reinterpret_cast<WPARAM>(_set.get()));
        selectTab(UnlockPageTabs::kAmazingTab);
        showCaptureButtons(true);
        ShowDefaultLockExplain(false);
    } else if (name == L"ResEditUnlockChangePendantPic_AddBTN") {
        selectTab(UnlockPageTabs::kPendantAddTab);
        if (_pendantAdd != nullptr) {
            _pendantAdd->reload();
            showCaptureButtons(false);
        }
    } else if (name == L"ResEditUnlockChangePendantAddNextBtn") {
        confirmPendantAdd();
        send(this, kAddReset);
    } else if (name == L"ResEditUnlockChangePendantMngBtnClose") {
        reloadPendants();
        send(_amazing, kNotifyGetPendantListInfoMsg, reinterpret_cast<WPARAM>(_set.get()));
        send(_amazing != nullptr ? _amazing->wallpaperPage() : nullptr, kNotifyRefreshPendantListInfoMsg);
        selectTab(UnlockPageTabs::kAmazingTab);
        showCaptureButtons(true);
    } else if (name == L"ResEditUnlockChangePendantAddItemCloseBtn") {
        // The entries of the add page are dropped before leaving, so that a cancelled pendant does
        // not wait there the next time; the set is then refreshed without keeping its marks.
        if (_pendantAdd != nullptr)
            _pendantAdd->reset();
        returnToAmazing(false);
    }
}

void CResEditUnlockPage::confirmPendantAdd() {
    if (_pendantAdd != nullptr) {
        std::vector<CDrawPendant*> kinds;
        const std::wstring name = _pendantAdd->getChosenPendant(kinds);
        // The name is checked before the kinds, so with both missing just the name is warned
        // about. Either return leaves the add tab showing with its entries, and also skips the
        // ratio broadcast at the end.
        if (name.empty()) {
            warn(L"kWarn_parameter_cannot_empty");
            return;
        }
        if (kinds.empty()) {
            warn(L"kWarn_select_unlock_pendant_type");
            return;
        }
        if (_pendantEdit != nullptr)
            _pendantEdit->openNewPendant(name, kinds);
        _pendantAdd->resetPictures();
        selectTab(UnlockPageTabs::kPendantEditTab);
        // Sent with the last argument true, so it is queued and handled after this click is done,
        // when the edit page has its pendant and its tab is selected.
        paintManager()->SendNotify(_pendantEdit, kAddResEditChangeUnlockPendantEdit, reinterpret_cast<WPARAM>(this), 0,
                                   true);
    }
    send(nullptr, kReloadChangeUnlockPendantRatio);
}

void CResEditUnlockPage::openListedPendant(const CControlUI* sender) {
    CResEditChangeUnlockPicture* wallpaper = _amazing != nullptr ? _amazing->wallpaperPage() : nullptr;
    CResEditPendantShowList* list = wallpaper != nullptr ? wallpaper->pendantPanel() : nullptr;
    // Other lists may send the same message; only the one in the wallpaper page's pendant panel is
    // answered. Each link of the chain can be null before the pages are built.
    if (list == nullptr || sender != list || _pendantEdit == nullptr)
        return;
    if (const PendantRecord* record = list->currentItem())
        _pendantEdit->openPendant(*record, false);
    selectTab(UnlockPageTabs::kPendantEditTab);
    showCaptureButtons(false);
}

void CResEditUnlockPage::selectTab(int index) {
    if (_tabs != nullptr)
        _tabs->SelectItem(index);
}

void CResEditUnlockPage::showCaptureButtons(bool shown) {
    CControlUI* screen = paintManager()->FindControl(L"ScreenCaptureBtn");
    CControlUI* screenNew = paintManager()->FindControl(L"ScreenCaptureBtnNew");
    CControlUI* cover = paintManager()->FindControl(L"CoverCaptureBtn");
    // All or nothing: with one button missing the other two keep their state, so the three never
    // disagree.
    if (screen == nullptr || screenNew == nullptr || cover == nullptr)
        return;
    screen->SetVisible(false);
    screenNew->SetVisible(shown);
    cover->SetVisible(shown);
}

void CResEditUnlockPage::reloadCaptureButtons() {
    CPaintManagerUI* manager = paintManager();
    CControlUI* modules = manager->FindControl(L"TabLayoutModule");
    CControlUI* amazingTabs = manager->FindControl(L"ResEditUnlockChangeModule");
    auto* amazingButton = dynamic_cast<COptionUI*>(manager->FindControl(L"ResEditUnlockChangeBtn"));
    if (modules == nullptr || amazingTabs == nullptr || amazingButton == nullptr)
        return;
    // The second test runs after the first and overrides it. With module tab 0 showing, the
    // amazing button selected and its sub-page tab at 2, the buttons are shown and then hidden
    // again; with the sub-page tab at 0 they stay shown.
    if (selectedTab(modules) == 0)
        showCaptureButtons(true);
    if (amazingButton->IsSelected() && selectedTab(amazingTabs) != 0)
        showCaptureButtons(false);
}

void CResEditUnlockPage::applyVideoButtonRule() {
    // With no theme open the button is visible; the null test also guards the version call after
    // it.
    if (CControlUI* button = paintManager()->FindControl(L"ResEditUnlockVideoBtn"))
        button->SetVisible(g_currentTheme == nullptr || g_currentTheme->getVersion() != kVersionVexo50);
}

void CResEditUnlockPage::reloadPendants() {
    // The ratio broadcast goes out before the set is read, so the pages drop their panel state
    // before the pendants change.
    send(nullptr, kReloadChangeUnlockRatio);
    if (_set != nullptr)
        _set->reload();
}

void CResEditUnlockPage::returnToAmazing(bool keepMarks) {
    // The set is refreshed before the list is shown again, since the list would otherwise display
    // the pendants as they were before the edit page closed.
    if (_set != nullptr)
        _set->refresh(keepMarks);
    if (_amazing != nullptr)
        _amazing->refreshPendantList();
    selectTab(UnlockPageTabs::kAmazingTab);
    showCaptureButtons(true);
}

void CResEditUnlockPage::send(CControlUI* sender, LPCTSTR type, WPARAM wParam, LPARAM lParam) {
    paintManager()->SendNotify(sender, type, wParam, lParam);
}
