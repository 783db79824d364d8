// The amazing lock-screen style page: its controls, preview and sub-pages, the reload and tint of
// the preview, the tab buttons, the selection rules of the position panel and the safe-area check.
#include "lockscreen/host/resEditChangeUnlock.h"

#include <vector>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/lockElementRecord.h"
#include "lockscreen/shared/defaultLockExplain.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/host/resEditChangeUnlockAction.h"
#include "lockscreen/amazing/resEditChangeUnlockPicture.h"
#include "lockscreen/amazing/resEditChangeUnlockTimer.h"
#include "lockscreen/shared/lockPositionPanel.h"
#include "lockscreen/shared/lockPreviewFit.h"
#include "lockscreen/pendants/lockPreviewScreen.h"
#include "lockscreen/pendants/lockPreviewItem.h"
#include "lockscreen/pendants/pendantOverlays.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "lockscreen/reminders/resEditChangeUnlockMsg.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/utf.h"
#include "platform/win/screen.h"
#include "ui/checkThemePictureUpload.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/previewMasks.h"
#include "ui/themePicturePaths.h"
#include "ui/wallpaperBrightness.h"

namespace {

// Builds the phone preview, its position panel and four sub-pages, then keeps them in step through
// notifications. A reload reads the wallpaper again, rebuilds the canvas unless its frame is
// unchanged, and resizes the host. A tab click refreshes the wallpaper, settles the selection,
// reframes the canvas and tells the sub-pages which elements to draw or drop. When an item is
// selected, its page mark picks the rule given to the panel. The canvas, the panel's frame and the
// wallpaper path are shared with the sub-pages by pointer, so they are created before them.
constexpr RECT kPreviewPadding{30, 5, 0, 0};
// The picture and mask kind of the amazing style.
constexpr int kAmazingShowType = 3;

constexpr const char* kTintItem = "changeUnlockItem";
// The order is that of the tab constants: the button at index 2, for example, opens kReminderTab.
// initControls fills _tabButtons by this index and onClick compares by the constants, so both
// lists must change together.
constexpr const wchar_t* kTabButtonNames[] = {L"ResEditUnlockChangePictureBtn", L"ResEditUnlockChangeTimeBtn",
                                              L"ResEditUnlockChangeChargeBtn", L"ResEditUnlockChangeActionBtn",
                                              L"ResEditUnlockChangeAudioBtn"};
// The selections a tab change keeps.
constexpr const char* kKeptSelections[] = {"system.date", "system.time.ampm", "system.ownerinfo.text", "ItemTimeShow"};

using Rule = LockPositionPanel::Rule;
using Ratio = LockPositionPanel::Ratio;
using Look = LockPositionPanel::Look;

// What each class of item allows in the panel, in the order the classes are tested.
const Rule kDeselected{true};
const Rule kVerticalOnly{false, false, true, false, false, false, Ratio::Off, Look::Off};
// Equals kVerticalOnly except for the second field. kUnlockerPendant in turn equals this rule with
// ratio and look on, and kPlainItem adds the fourth and fifth fields to that.
const Rule kClockGroup{false, true, true, false, false, false, Ratio::Off, Look::Off};
const Rule kUnlockerPendant{false, true, true, false, false, false, Ratio::On, Look::On};
const Rule kTextElement{false, true, true, true, true, true, Ratio::Off, Look::Off, true};
const Rule kPlainItem{false, true, true, true, true, false, Ratio::On, Look::On};

// The first match wins, so the order of the tests matters: a clock item that is also vertical-only
// gets kVerticalOnly, while an overlay is deselected whatever else it is. An item that matches no
// test is a plain one. The reference returned is to a constant of this file and stays valid.
const Rule& ruleOf(const CDrawItem& item) {
    using Mark = CDrawItem::PageMark;
    if (item.pageMark == Mark::Overlay)
        return kDeselected;
    if (item.isVerticalOnly())
        return kVerticalOnly;
    if (item.pageMark == Mark::Clock)
        return kClockGroup;
    if (item.pageMark == Mark::UnlockerPendant || item.pageMark == Mark::UnlockerFramePendant)
        return kUnlockerPendant;
    if (item.pageMark == Mark::TintOverlay)
        return kDeselected;
    if (item.pageMark == Mark::Text)
        return kTextElement;
    return kPlainItem;
}

std::wstring tintPicture() {
    bool light = false;
    return GetResourcePicturePath(L"change_tint_2160_9.png", L"change_tint_1920_9.png", L"", L"", light, false, true,
                                  kAmazingShowType);
}

}  // namespace

CResEditChangeUnlock::CResEditChangeUnlock(CPaintManagerUI* manager)
    : ZLayoutPage(manager, L"res_edit_unlock_change_page.xml") {}

CResEditChangeUnlock::~CResEditChangeUnlock() {
    // The callback captures this page and uses _panel, which is destroyed before the base class
    // releases the child controls. A canvas still alive at that point must no longer be able to
    // call it.
    if (_preview != nullptr)
        _preview->setOnSelectionDropped(nullptr);
    // Cleared only while it still points to this page's label, so that a label recorded since by
    // another page is kept.
    if (g_amazingPreviewDesc == _description && _description != nullptr)
        g_amazingPreviewDesc = nullptr;
}

bool CResEditChangeUnlock::keepsRatio() const { return _panel != nullptr && _panel->keepsRatio(); }

void CResEditChangeUnlock::initControls() {
    CPaintManagerUI* manager = paintManager();
    const auto find = [this, manager](const wchar_t* name) { return manager->FindSubControlByName(this, name); };
    adaptToScreen();
    _styleCheck = find(L"UserItSelfUnlockChangeCheck");
    _previewHost = dynamic_cast<CContainerUI*>(find(L"UnlockChangePreview"));
    _panelHost = find(L"UnlockChangePreviewPosition");
    _ratioPicture = find(L"Res_Unlock_picture");
    // The capture buttons are searched for in the whole window, whereas find looks only inside
    // this page.
    _screenCaptureButton = manager->FindControl(L"ScreenCaptureBtn");
    _coverCaptureButton = manager->FindControl(L"CoverCaptureBtn");
    _screenCaptureNewButton = manager->FindControl(L"ScreenCaptureBtnNew");

    LockPositionPanel::Setup setup;
    setup.owner = this;
    setup.manager = manager;
    setup.ratioPicture = _ratioPicture;
    setup.restoreType = kSetSourceRectValue;
    setup.placementRefusalKey = L"kWarn_SafeArea_duplication_interaction";
    setup.apply = LockPositionPanel::ApplyRule::EnterOrLeave;
    setup.strictFields = true;
    _panel = std::make_unique<LockPositionPanel>(setup);
    // The frame belongs to the panel, and its address goes to all four sub-pages below, so the
    // panel must not be replaced once they exist.
    CPositionFrame& frame = _panel->frame();
    frame.findControls(manager, this,
                       {L"UnlockChangePreviewPositionBtnup", L"UnlockChangePreviewPositionDown",
                        L"UnlockChangePreviewPositionBtnDown", L"btnupfloor", L"positionx", L"positiony", L"positionw",
                        L"positionh"});
    _panel->setKeepRatio(true);
    _panel->reset();
    // The panel stays closed while the canvas and the sub-pages are built, and opens as the last
    // step of this method.
    _panel->close();
    _panel->showLook(Look::On);

    if (_previewHost != nullptr) {
        // The host owns the canvas once it is added, so _preview is a plain pointer that is not
        // deleted here. Without a host there is no canvas and no _previewFit, and the sub-pages
        // are built with a null canvas.
        _preview = new CDrawPreview(kLockScreenWidth, kLockScreenHeight, true);
        _preview->SetName(L"ChangeUnlockDrawPreview");
        _preview->SetFixedWidth(kLockPreviewWidth);
        _preview->SetFixedHeight(kLockPreviewHeight);
        _preview->setMouseEditing(true);
        // A click on an item tells the page and the sub-pages; a drag tells them too.
        _preview->setNotifyEnabled(true);
        _preview->setConstrainProportions(1);
        // Read before the wallpaper page is built, because that page receives the address of this
        // string and not a copy.
        _wallpaperPath = GetUnlockWallpaperPath();
        _preview->setBackgroundPicture(_wallpaperPath);
        _previewHost->Add(_preview);
        _previewFit = std::make_unique<LockPreviewFit>(_preview, find(L"UnlockChangePreviewColumn"),
                                                       std::vector<CControlUI*>{_previewHost}, _panelHost,
                                                       find(L"ResEditUnlockChangePreviewLab"));
        _panel->setCanvas(_preview);
        // With nothing selected the panel shows no numbers and the label its general explanation,
        // whatever took the selection away.
        _preview->setOnSelectionDropped([this] {
            _panel->reset();
            ShowDefaultLockExplain(false);
        });
        addZoneMarks();
        _preview->Invalidate();
    }

    for (int i = 0; i < 5; ++i)
        _tabButtons[i] = find(kTabButtonNames[i]);
    _subPages = dynamic_cast<CTabLayoutUI*>(find(L"ResEditUnlockChangeModule"));
    if (_previewFit != nullptr)
        _previewFit->setSubPages(_subPages);
    if (_subPages != nullptr) {
        _wallpaperPage = new CResEditChangeUnlockPicture(manager, _preview, &_wallpaperPath, &frame);
        _textPage = new CResEditChangeUnlockTimer(manager, _preview, &frame);
        _reminderPage = new CResEditChangeUnlockMsg(manager, _preview, &frame);
        _actionPage = new CResEditChangeUnlockAction(manager, _preview, &frame);
        // The order of adding gives each page its index, which must match the tab constants:
        // wallpaper 0, text 1, reminders 2, actions 3. With four pages, kMusicTab (4) is one past
        // the last.
        _subPages->Add(_wallpaperPage);
        _subPages->Add(_textPage);
        _subPages->Add(_reminderPage);
        _subPages->Add(_actionPage);
        _subPages->SelectItem(kWallpaperTab);
        send(nullptr, kNotifyDelPendantPreView);
        send(_wallpaperPage, kNotifyCreatePendantInPreViewUnlockWallPaper);
    }
    _panel->open();
}

void CResEditChangeUnlock::adaptToScreen() {
    // Only the page's own controls: the editing page narrows its own rows by its own rule.
    CPaintManagerUI* manager = paintManager();
    const auto maxWidth = [this, manager](const wchar_t* name, int width) {
        if (CControlUI* control = manager->FindSubControlByName(this, name))
            control->SetMaxWidth(width);
    };
    // The limits add up as the screen narrows. At 1280 the preview only loses its padding, at 1279
    // it is also held to 390, and at 1024 or less the three button-row controls shrink too. At
    // 1920 nothing changes.
    const int width = zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN);
    if (width <= 1280)
        if (CControlUI* preview = manager->FindSubControlByName(this, L"ResEditUnlockChangePreview"))
            preview->SetPadding(RECT{0, 0, 0, 0});
    if (width < 1280)
        maxWidth(L"ResEditUnlockChangePreview", 390);
    if (width <= 1024) {
        maxWidth(L"Hor_unlockchangependantup", 0);
        maxWidth(L"ResEditUnlockChangeAudioBtn", 60);
        maxWidth(L"Hor_ResEditUnlockChangeActionBtn", 100);
    }
    _description = manager->FindSubControlByName(this, L"ResEditUnlockChangePreviewDesc");
    g_amazingPreviewDesc = _description;
}

void CResEditChangeUnlock::SetPos(RECT rc, bool bNeedInvalidate) {
    // The settings column beside the preview's column is as wide as its shown sub-page needs.
    const auto* layout = dynamic_cast<const CContainerUI*>(GetItemAt(0));
    // The fit comes before the base layout because it sets the sizes that layout uses. The panel
    // is placed afterwards, when the controls around it have their new positions.
    if (_previewFit != nullptr && layout != nullptr)
        _previewFit->fitInPage(rc, *layout);
    ZLayoutPage::SetPos(rc, bNeedInvalidate);
    if (_previewFit != nullptr)
        _previewFit->placePanel();
}

// --- Notifications ---

void CResEditChangeUnlock::onNotify(TNotifyUI& msg) {
    // The null test matters when the layout has no tab control: a notification without a sender
    // would otherwise equal the null _subPages and end here.
    if (msg.sType == DUI_MSGTYPE_TABSELECT && msg.pSender != nullptr && msg.pSender == _subPages) {
        // The settings column takes the width of the page shown: the whole page is laid out anew.
        NeedUpdate();
        return;
    }
    // Notifications without a sender are handled in this block alone and return at its end, so
    // neither the click handler nor the panel gets them.
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifySelectChangeUnlockButton) {
            if (_styleCheck != nullptr)
                _amazingActive = msg.wParam != 0;
        } else if (msg.sType == kNotifyReloadDataMsg) {
            // The order counts: reloadWallpaper sets the panel's place, which the refit in
            // rebuildPreview then works with, and the host is sized last.
            relabel();
            reloadWallpaper();
            rebuildPreview();
            layoutPreviewHost();
        } else if (msg.sType == kNotifyDeepTintMsg) {
            retint();
        } else if (msg.sType == kReloadChangeUnlockRatio) {
            if (_panel != nullptr)
                _panel->reset();
        } else if (msg.sType == kNotifyLockLayoutReread) {
            // The sub-pages draw the layout again; nothing stays selected of what they drew.
            if (_panel != nullptr)
                _panel->reset();
            ResetLockElementExplain(false);
        }
        return;
    }
    if (msg.sType == DUI_MSGTYPE_CLICK)
        onClick(msg.pSender);
    else if (msg.sType == kNotifyGetPendantListInfoMsg && msg.pSender == this)
        onPendantSet(reinterpret_cast<UnlockPendantSet*>(msg.wParam));
    else if (msg.sType == kNotifyScreenCaptureMsg || msg.sType == kNotifyCoverCaptureMsg) {
        if (captureAllowed())
            requestCapture(msg.sType == kNotifyScreenCaptureMsg ? kCaptureScreen : kCaptureCover);
    } else if (msg.sType == kNotifyScreenCaptureChangeUnlockMsg && msg.pSender == _preview)
        onCaptureReady(static_cast<int>(msg.wParam));

    // A separate test after the chain above. The sender tells a click on the canvas from a
    // selection made by a sub-page. The panel gets the message last, when select has already given
    // it the item and its rule.
    if (msg.sType == kNodfiySendMsgSelectItem)
        onSelectItem(reinterpret_cast<CDrawItem*>(msg.wParam), msg.pSender == _preview);
    if (_panel != nullptr)
        _panel->notify(msg);
}

void CResEditChangeUnlock::onClick(CControlUI* sender) {
    // The sender is never null here, so a tab button missing from the layout, whose entry is null,
    // cannot match by accident.
    if (sender == _tabButtons[kWallpaperTab])
        onWallpaperTab();
    else if (sender == _tabButtons[kTextTab])
        onTextTab();
    else if (sender == _tabButtons[kReminderTab])
        onReminderTab();
    else if (sender == _tabButtons[kActionTab])
        onActionTab();
    else if (sender == _tabButtons[kMusicTab])
        onMusicTab();
}

void CResEditChangeUnlock::onSelectItem(CDrawItem* item, bool clicked) {
    // A null item leaves the panel as it is. The loss of a selection reaches the page through the
    // canvas callback set in initControls.
    if (item == nullptr)
        return;
    // A click on the preview explains whatever it selected (a pendant as well as a text); the
    // sub-pages that select an item themselves explain it before they tell.
    if (clicked)
        ShowLockElementExplain(item, false);
    if (_panel != nullptr)
        _panel->select(item, ruleOf(*item));
}

void CResEditChangeUnlock::onPendantSet(UnlockPendantSet* set) {
    // The page keeps the pointer without owning the set. The wallpaper page gets it before its tab
    // is shown, because showing the tab asks that page to create its pendants.
    _pendantSet = set;
    if (_wallpaperPage != nullptr)
        _wallpaperPage->setPendantSet(set);
    showWallpaperTab();
    if (LockScreenIsTall())
        checkSafeArea();
}

void CResEditChangeUnlock::refreshPendantList() {
    if (_wallpaperPage != nullptr)
        _wallpaperPage->refreshPendantList();
}

void CResEditChangeUnlock::checkSafeArea() {
    if (!LockScreenIsTall() || _pendantSet == nullptr)
        return;
    std::vector<LockPreviewItem> records;
    for (const int kind : {kPreviewDateTime, kPreviewSwipeUp, kPreviewMusic})
        _pendantSet->BuildPreviewItems(records, kind);
    for (const LockPreviewItem& r : records) {
        // Position and size become edges: an element at 100, 200 that is 300 wide and 50 high is
        // tested as 100, 200, 400, 250. The first hit warns and ends the check, so several
        // offenders give one message.
        if (CrossesReservedZones(RECT{r.x, r.y, r.x + r.width, r.y + r.height})) {
            WarnByKey(L"kWarn_SafeArea_duplication");
            return;
        }
    }
}

// --- Reload and tint ---

void CResEditChangeUnlock::relabel() { ApplyLanguageTextForKey(L"kKey_limit_move"); }

void CResEditChangeUnlock::reloadWallpaper() {
    if (g_currentTheme != nullptr) {
        const StringMap images = g_currentTheme->getChildren({"wallpaper", "image"});
        const auto found = images.find("unlock_wallpaper_1.jpg");
        // A theme without this picture keeps the path already held. With it, the path is updated
        // before the upload check, which takes both path and canvas; the canvas may be null.
        if (found != images.end()) {
            _wallpaperPath = zth::sys::pathToWide(found->second);
            if (_preview != nullptr)
                _preview->setExactBackground(false);
            CheckThemePictureUpload(_wallpaperPath, _preview, kThemePictureLockWallpaper);
        }
    }
    // The tall screen moves the panel 31 to the left, from 317 to 286, at the same height. With a
    // fit object the place goes through it, since it also positions the panel; the host is moved
    // directly only when there is none.
    const POINT panelPlace = LockScreenIsTall() ? POINT{286, 418} : POINT{317, 418};
    if (_previewFit != nullptr)
        _previewFit->setPanelPlace(panelPlace);
    else if (_panelHost != nullptr)
        _panelHost->SetFixedXY(SIZE{panelPlace.x, panelPlace.y});
    // This only raises the flag. Another style's theme leaves it unchanged; the
    // kNotifySelectChangeUnlockButton notification is what can lower it.
    if (g_currentTheme != nullptr && g_currentTheme->getValue({}, "unlock") == "amazing")
        _amazingActive = true;
}

void CResEditChangeUnlock::rebuildPreview() {
    if (_previewHost == nullptr || _preview == nullptr)
        return;
    // Needs no test of its own: initControls creates _previewFit together with _preview.
    _previewFit->refit();
    // A panel under the preview follows where the preview now stands (a caption on other lines,
    // another version's padding) when the page is laid out again as a whole.
    if (_previewFit->panelUnder())
        NeedUpdate();
    const std::wstring picture = tintPicture();
    const std::string frame = LockFrameSignature(picture);
    // The signature is made from the tint picture and was stored with the tint item when it was
    // added. A match means the frame on the canvas is still the right one, so the elements need
    // not be removed and drawn again.
    if (_preview->holdsItem(kTintItem, frame)) {
        // The frame stays, and the sub-pages keep what they find unchanged; as after a rebuild,
        // nothing stays selected.
        if (CDrawItem* selection = _preview->getSelection()) {
            // The selection is held twice, as a flag on the item and as a pointer in the canvas,
            // and both have to be cleared.
            selection->setSelected(false);
            _preview->setSelection(nullptr);
        }
        return;
    }
    // The wallpaper page clears its pendants while they are still on the canvas. Only then is the
    // canvas emptied, and the tint item and the zone marks are put back in that order.
    if (_wallpaperPage != nullptr)
        _wallpaperPage->clearPreviewPendants();
    _preview->removeAllItems();
    addTintItem(picture, frame);
    addZoneMarks();
}

void CResEditChangeUnlock::layoutPreviewHost() {
    if (_previewHost == nullptr)
        return;
    if (LockScreenIsTall()) {
        _previewHost->SetMaxWidth(kLockPreviewWidthTall);
    } else {
        _previewHost->SetMaxWidth(kLockPreviewWidth);
        _previewHost->SetPadding(kPreviewPadding);
    }
}

void CResEditChangeUnlock::addTintItem(const std::wstring& picture, const std::string& signature) {
    LockElementRecord record;
    record.name = kTintItem;
    record.rect = {0, 0, kLockScreenWidth, LockScreenHeight()};
    record.signature = signature;
    _preview->registerItemName(record.name);
    // The item's size repeats record.rect: the width is fixed, while the height is asked for each
    // time because it depends on the screen kind.
    record.item = new CDrawItem(0, 0, kLockScreenWidth, LockScreenHeight());
    AddMaskPreviewItems(_preview, false, false, kAmazingShowType, true);
    record.item->pageMark = CDrawItem::PageMark::TintOverlay;
    record.item->setImagePath(picture);
    record.item->setFixed(true);
    // The canvas takes over the item only when it accepts the record. After a refusal it still
    // belongs to this method and would leak without the delete.
    if (!_preview->addItem(record))
        delete record.item;
}

void CResEditChangeUnlock::retint() {
    // The existing tint item is changed in place, so the other elements and the selection stay.
    // Before the first rebuild there is no such item and nothing is done.
    CDrawItem* item = _preview != nullptr ? _preview->findItem(kTintItem) : nullptr;
    if (item == nullptr)
        return;
    item->pageMark = CDrawItem::PageMark::TintOverlay;
    const std::wstring picture = tintPicture();
    AddMaskPreviewItems(_preview, false, false, kAmazingShowType, true);
    item->setImagePath(picture);
    _preview->Invalidate();
}

void CResEditChangeUnlock::addZoneMarks() {
    // Both callers make sure that the canvas exists; there is no test here. rebuildPreview calls
    // this again because it has just emptied the canvas.
    AddHotRectOverlay(_preview);
    if (LockScreenIsTall())
        AddSafeRectOverlay(_preview);
}

// --- Tabs ---

void CResEditChangeUnlock::onWallpaperTab() {
    reloadWallpaper();
    showCaptureButtons(true);
    checkSelection();
    showWallpaperTab();
    if (_wallpaperPage != nullptr)
        _wallpaperPage->setPendantSet(_pendantSet);
    ResetLockElementExplain(false);
}

void CResEditChangeUnlock::showWallpaperTab() {
    frameCanvas();
    // The button is set by code because onPendantSet also comes here, without any click that would
    // have selected it.
    if (auto* button = dynamic_cast<COptionUI*>(_tabButtons[kWallpaperTab]))
        button->Selected(true);
    if (_subPages != nullptr)
        _subPages->SelectItem(kWallpaperTab);
    // These messages are delivered in the order written, so the pendants are dropped before the
    // wallpaper page is asked to create its own.
    send(nullptr, kNotifyDelPendantPreView);
    send(_wallpaperPage, kNotifyCreatePendantInPreViewUnlockWallPaper);
    send(_reminderPage, kNotifyDelPendantPreView);
    send(_actionPage, kNotifyDelUnlockStyle);
    send(this, kNotifyResetCheck);
    send(_reminderPage, kNotifyDelUnlockMsgCtrl);
}

void CResEditChangeUnlock::onTextTab() {
    reloadWallpaper();
    checkSelection();
    frameCanvas();
    if (_subPages != nullptr)
        _subPages->SelectItem(kTextTab);
    // The text page gets no message of its own. The wallpaper, reminder and action pages are each
    // told to take their elements off the canvas.
    send(nullptr, kNotifyDelPendantPreView);
    send(_wallpaperPage, kNotifyDelPendantPreView);
    send(_reminderPage, kNotifyDelPendantPreView);
    send(_actionPage, kNotifyDelUnlockStyle);
    send(this, kNotifyResetCheck);
    send(_reminderPage, kNotifyDelUnlockMsgCtrl);
    showCaptureButtons(false);
    ResetLockElementExplain(false);
}

void CResEditChangeUnlock::onReminderTab() {
    reloadWallpaper();
    // A click on the tab already shown ends here: the wallpaper has been read again, but the
    // selection stays and the reminders are not loaded a second time.
    if (_subPages != nullptr && _subPages->GetCurSel() == kReminderTab)
        return;
    checkSelection();
    // Raised before loadReminders, so that code run by the loading already sees it. It is not
    // lowered here.
    g_reminderTabOpening = true;
    if (_reminderPage != nullptr)
        _reminderPage->loadReminders(_pendantSet);
    frameCanvas();
    if (_subPages != nullptr)
        _subPages->SelectItem(kReminderTab);
    send(nullptr, kNotifyDelPendantPreView);
    send(_wallpaperPage, kNotifyDelPendantPreView);
    send(_reminderPage, kNotifyCreatePendantInPreViewUnlockWallPaper);
    send(_actionPage, kNotifyDelUnlockStyle);
    send(this, kNotifyResetCheck);
    send(_reminderPage, kNotifyAddUnlockMsgCtrl);
    showCaptureButtons(false);
    ResetLockElementExplain(false);
}

void CResEditChangeUnlock::onActionTab() {
    reloadWallpaper();
    checkSelection();
    // The set is handed over before the page is shown, and its first inner tab is chosen only
    // after the page has become the current one.
    if (_actionPage != nullptr)
        _actionPage->setPendantSet(_pendantSet);
    frameCanvas();
    if (_subPages != nullptr)
        _subPages->SelectItem(kActionTab);
    if (_actionPage != nullptr)
        _actionPage->showFirstTab();
    send(nullptr, kNotifyDelPendantPreView);
    send(_wallpaperPage, kNotifyDelPendantPreView);
    send(_reminderPage, kNotifyDelPendantPreView);
    send(_reminderPage, kNotifyDelUnlockMsgCtrl);
    send(_actionPage, kNotifyDelUnlockStyle);
    showCaptureButtons(false);
    ResetLockElementExplain(false);
}

void CResEditChangeUnlock::onMusicTab() {
    reloadWallpaper();
    checkSelection();
    frameCanvas();
    // Here the message without a sender asks for pendants to be created, where the other tabs send
    // the one that removes them. The sub-pages still drop theirs.
    send(nullptr, kNotifyCreatePendantInPreView);
    send(_wallpaperPage, kNotifyDelPendantPreView);
    send(_reminderPage, kNotifyDelPendantPreView);
    send(_actionPage, kNotifyDelUnlockStyle);
    send(this, kNotifyResetCheck);
    send(_reminderPage, kNotifyDelUnlockMsgCtrl);
    // There is no music page: the tab layout stays where it was.
    if (_subPages != nullptr)
        _subPages->SelectItem(kMusicTab);
    showCaptureButtons(false);
    ResetLockElementExplain(false);
}

// The kept names are the texts and the clock: with "system.date" selected, a change of tab leaves
// the panel filled, while a selected pendant is dropped. With no selection the panel is reset as
// well.
void CResEditChangeUnlock::checkSelection() {
    const CDrawItem* selection = _panel != nullptr ? _panel->selection() : nullptr;
    if (selection != nullptr) {
        const std::string name = _preview->getItemName(selection);
        for (const char* kept : kKeptSelections)
            if (name == kept)
                return;
    }
    if (_panel != nullptr)
        _panel->reset();
}

void CResEditChangeUnlock::frameCanvas() {
    if (_preview == nullptr)
        return;
    // Set on each tab change because the height follows the theme's screen kind, which may have
    // changed since the last one.
    _preview->setDesignRect(0, 0, kLockScreenWidth, LockScreenHeight());
    _preview->Invalidate();
}

void CResEditChangeUnlock::showCaptureButtons(bool shown) {
    if (_screenCaptureButton == nullptr)
        return;
    // The old button is hidden whatever the argument; only the other two follow it. If the old
    // button is missing, the method has already returned and they keep their state.
    _screenCaptureButton->SetVisible(false);
    for (CControlUI* button : {_coverCaptureButton, _screenCaptureNewButton})
        if (button != nullptr)
            button->SetVisible(shown);
}

// The sender serves as the address: receivers compare it with themselves, and null marks a message
// for whoever handles its type. Delivery is immediate, so the handlers have finished when this
// returns.
void CResEditChangeUnlock::send(CControlUI* sender, LPCTSTR type) { paintManager()->SendNotify(sender, type); }
