// The video lock-screen style page: its preview and overlay, the position panel, the two
// sub-pages, the style mirror and the video flag, the reserved-area check and the captures.
#include "lockscreen/host/resEditVideoUnlock.h"

#include <vector>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/lockElementRecord.h"
#include "lockscreen/shared/defaultLockExplain.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/amazing/resEditChangeUnlockTimer.h"
#include "lockscreen/amazing/timerPageSheet.h"
#include "lockscreen/amazing/timerPreviewItems.h"
#include "lockscreen/shared/lockPositionPanel.h"
#include "lockscreen/shared/lockPreviewFit.h"
#include "lockscreen/pendants/lockPreviewScreen.h"
#include "lockscreen/shared/lockScreenCapture.h"
#include "lockscreen/shared/unlockPageTabs.h"
#include "lockscreen/host/resEditVideoUnlockPicture.h"
#include "lockscreen/host/unlockStyleMirror.h"
#include "lockscreen/pendants/pendantOverlays.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "model/theme/themeResource.h"
#include "model/utils/pathUtils.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/utf.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/recentFileState.h"
#include "ui/themePicturePaths.h"
#include "ui/wallpaperBrightness.h"

namespace {

// Shows the video style on a canvas and keeps its controls in step with the open theme.
// initControls builds the canvas, the position panel and the two sub-pages, in an order where each
// part gets the ones it needs. A reload broadcast then runs refresh for the background, the checks
// and the video flag, layoutPreview for the container and buildVideoItem for the overlay.
// Selections on the canvas go through ruleOf to the panel, and capture requests go to the canvas,
// whose answer comes back as a message that stores the picture.
constexpr RECT kPreviewPadding{30, 5, 0, 0};
// The picture kind of the overlay's brightness rule.
constexpr int kOverlayShowType = 4;

constexpr const char* kVideoItem = "VideoUnlockItem";
constexpr const char* kCoverItem = "videoUnlockItem_second1920";
// The item names that clearPanelUnlessTextItem compares with the selection; they must match the
// names under which the texts and the clock are registered on the canvas.
constexpr const char* kTextItems[] = {"system.date", "system.time.ampm", "system.ownerinfo.text", "ItemVideoTimeShow"};
constexpr const wchar_t* kTextKeys[] = {L"kUserItSelfUnlockVideoName", L"kResEditUnlockVideoPreviewName",
                                        L"kResEditUnlockVideoPictureBtn", L"kResEditUnlockVideoTimeBtn",
                                        L"kKey_video_scale_ratio"};

// The theme's side file "unlock.jpg", the picture that stands for the video; empty when it does
// not exist.
std::wstring videoPicture() {
    if (g_currentTheme == nullptr)
        return {};
    const std::string path = g_currentTheme->sideFilePath("unlock.jpg");
    // The path is handed out only when the file is there, so callers can test for an empty string
    // and choose their own fallback.
    return RecentRegularFile(path) ? zth::sys::pathToWide(path) : std::wstring();
}

std::wstring overlayPicture(const wchar_t* nine, const wchar_t* other) {
    bool light = false;
    // Each pair gets the same name twice, where captureCover gives a deep and a tint picture, so
    // the brightness makes no difference to the overlay.
    const std::wstring path = GetResourcePicturePath(nine, nine, other, other, light, false, true, kOverlayShowType);
    // A file that is not there is replaced by the missing-picture path, so the overlay item still
    // gets a path to draw.
    return RecentRegularFile(zth::sys::wideToUtf8(path)) ? path : GetMissingPicturePath();
}

using Rule = LockPositionPanel::Rule;
using Ratio = LockPositionPanel::Ratio;
using Look = LockPositionPanel::Look;

// What each class of item allows in the panel: the clock's pieces keep their sizes, it only moves.
const Rule kDeselected{true};
const Rule kClock{false, true, true, false, false, false, Ratio::On, Look::Idle};
const Rule kText{false, true, true, true, true, true, Ratio::Off, Look::Off, true};
const Rule kOther{false, true, true, true, true, false, Ratio::On, Look::On};

// Picks the rule by the item's mark. The overlay and the background count as nothing selected, so
// clicking them leaves no fields to edit; an item with any mark not named here gets kOther. The
// reference is to a constant of this file and stays valid.
const Rule& ruleOf(const CDrawItem& item) {
    using Mark = CDrawItem::PageMark;
    if (item.pageMark == Mark::Overlay || item.pageMark == Mark::Background)
        return kDeselected;
    if (item.pageMark == Mark::Clock)
        return kClock;
    return item.pageMark == Mark::Text ? kText : kOther;
}

}  // namespace

CResEditVideoUnlock::CResEditVideoUnlock(CPaintManagerUI* manager)
    : ZLayoutPage(manager, L"res_edit_unlock_video_page.xml"), _pendantSet(std::make_unique<UnlockPendantSet>()) {}

CResEditVideoUnlock::~CResEditVideoUnlock() {
    // The callback holds this page and uses _panel. The members are gone by the time the base
    // class destructor runs, so a canvas that drops its selection after that must not call back.
    if (_preview != nullptr)
        _preview->setOnSelectionDropped(nullptr);
    // Cleared only while it still points to this page's label; another control may have been put
    // there since.
    if (g_videoPreviewDesc == _description)
        g_videoPreviewDesc = nullptr;
}

bool CResEditVideoUnlock::proportionsLocked() const { return _panel != nullptr && _panel->keepsRatio(); }

void CResEditVideoUnlock::initControls() {
    CPaintManagerUI* manager = paintManager();
    const auto find = [this, manager](const wchar_t* name) { return manager->FindSubControlByName(this, name); };
    _videoCheck = dynamic_cast<COptionUI*>(find(L"UserItSelfUnlockVideo_Check"));
    _pictureTabButton = dynamic_cast<COptionUI*>(find(L"ResEditUnlockVideoPictureBtn"));
    _textTabButton = dynamic_cast<COptionUI*>(find(L"ResEditUnlockVideoTimeBtn"));
    _previewContainer = dynamic_cast<CContainerUI*>(find(L"UnlockVideoPreview"));
    _positionPanel = find(L"UnlockVideoPreviewPosition");
    _description = find(L"UnlockVideoPreviewDesc");
    // The global lets code outside the page write the explaining text; refresh sets it again and
    // the destructor takes it back.
    if (_description != nullptr)
        g_videoPreviewDesc = _description;
    if (_previewContainer != nullptr) {
        // The canvas starts with the tall size; its container takes the width for the theme's
        // screen later, in layoutPreview.
        _preview = new CDrawPreview(kLockScreenWidth, kLockScreenHeightTall, true);
        _preview->SetName(L"VideoUnlockDrawPreview");
        _preview->SetFixedWidth(kLockPreviewWidthTall);
        _preview->SetFixedHeight(kLockPreviewHeight);
        _preview->setMouseEditing(true);
        // A click on an item tells the page and the text and clock page; a drag tells them too.
        _preview->setNotifyEnabled(true);
        _preview->setConstrainProportions(1);
        // This may be an empty path when the theme has no picture; refresh then puts the default
        // wallpaper in its place.
        _preview->setBackgroundPicture(videoPicture());
        _previewContainer->Add(_preview);
        // Made together with _preview, so wherever _preview exists _previewFit does too;
        // buildVideoItem relies on this when it calls refit without a test.
        _previewFit = std::make_unique<LockPreviewFit>(
            _preview, find(L"UnlockVideoPreviewColumn"),
            std::vector<CControlUI*>{_previewContainer, find(L"UnlockVideoPreviewArea")}, _positionPanel,
            find(L"UnlockVideoPreviewLab"));
        _preview->Invalidate();
    }
    _subPages = dynamic_cast<CTabLayoutUI*>(find(L"ResEditUnlockVideoModule"));
    // Given afterwards, because the tab layout is looked up after the canvas is built. Both can be
    // missing in the layout, and each is tested on its own.
    if (_previewFit != nullptr)
        _previewFit->setSubPages(_subPages);
    LockPositionPanel::Setup setup;
    setup.owner = this;
    setup.manager = manager;
    setup.ratioPicture = find(L"Res_Unlock_video_picture");
    setup.restoreType = kSetVideoSourceRectValue;
    // As on the amazing page: an empty or mistyped field must not apply as 0 and hide the element.
    setup.strictFields = true;
    // Made even when there is no canvas, so the sub-pages below have a frame to take. The frame
    // belongs to _panel, and the pages keep a pointer into it.
    _panel = std::make_unique<LockPositionPanel>(setup);
    CPositionFrame& frame = _panel->frame();
    frame.findControls(manager, this,
                       {L"UnlockVideoPreviewPositionBtnup", L"UnlockVideoPreviewPositionDown",
                        L"UnlockVideoPreviewPositionBtnDown", L"Videobtnupfloor", L"videopositionx", L"videopositiony",
                        L"videopositionw", L"videopositionh"});
    _panel->setCanvas(_preview);
    // With nothing selected the panel shows no numbers and the label explains nothing, whatever
    // took the selection away (a click beside every item, the item redrawn).
    if (_preview != nullptr)
        _preview->setOnSelectionDropped([this] {
            _panel->reset();
            ShowDefaultLockExplain(true);
        });
    _panel->setKeepRatio(true);
    _panel->close();
    if (_subPages != nullptr) {
        _picturePage = new CResEditVideoUnlockPicture(manager, _preview, &frame);
        _textPage = new CResEditChangeUnlockTimer(manager, _preview, &frame, VideoTimerSheet());
        // The order gives index 0 to the picture page and 1 to the text page, which
        // showPicturePage and showTextPage select by number.
        _subPages->Add(_picturePage);
        _subPages->Add(_textPage);
        _subPages->SelectItem(0);
        // The same message as showPicturePage sends, as the picture page is the one showing from
        // the start.
        manager->SendNotify(_picturePage, kNotifyCreatePendantInPreViewUnlockWallPaper);
    }
    _panel->showLook(Look::On);
    _panel->reset();
    _panel->open();
}

void CResEditVideoUnlock::onNotify(TNotifyUI& msg) {
    // The null test is needed: _subPages is null without its layout, and a broadcast's null sender
    // would then be equal to it.
    if (msg.sType == DUI_MSGTYPE_TABSELECT && msg.pSender != nullptr && msg.pSender == _subPages) {
        // The settings column takes the width of the page shown: the whole page is laid out anew.
        NeedUpdate();
        return;
    }
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg) {
            // refresh comes first, as it sets the background and the panel's place; the container
            // is then sized for the screen, and the overlay is built last on the canvas that
            // stands in it.
            refresh();
            layoutPreview();
            if (_previewContainer != nullptr)
                buildVideoItem();
        } else if (msg.sType == kNotifyVideoToMainframeMsg) {
            // refresh broadcasts this message itself, so its own result comes back here as well;
            // sent from elsewhere, it keeps the flag right between reloads.
            _hasVideo = true;
        } else if (msg.sType == kNotifyVideoToMainframeWithoutMsg) {
            _hasVideo = false;
        } else if (msg.sType == kReloadChangeUnlockRatio) {
            if (_panel != nullptr)
                _panel->reset();
        } else if (msg.sType == kNotifyLockLayoutReread) {
            // The text page draws the layout again; nothing stays selected of what it drew.
            if (_panel != nullptr)
                _panel->reset();
            ResetLockElementExplain(true);
        } else if (msg.sType == kNotifyMainRefreshVideounlock) {
            refresh();
            showPicturePage();
        } else if (msg.sType == kNotifyDeepTintVideoMsg) {
            retintVideoItem();
        }
        return;
    }
    // A click does not end the method: the panel below gets the same message, since its own
    // buttons send clicks too.
    if (msg.sType == DUI_MSGTYPE_CLICK)
        onClick(msg.pSender);
    if (_panel != nullptr) {
        // wParam is a pointer to an item only for the select message; for the others the cast
        // value is not used. The item is selected before notify, so the panel handles the message
        // with the right one.
        auto* selected = reinterpret_cast<CDrawItem*>(msg.wParam);
        if (msg.sType == kNodfiySendMsgVideoSelectItem && selected != nullptr)
            _panel->select(selected, ruleOf(*selected));
        _panel->notify(msg);
    }

    // The request is heard whichever style shows, so captureAllowed decides whether this page is
    // the one to answer.
    if (msg.sType == kNotifyScreenCaptureMsg) {
        if (captureAllowed())
            requestCapture(kCapturePreview);
    } else if (msg.sType == kNotifyCoverCaptureMsg) {
        if (captureAllowed())
            requestCapture(kCaptureCover);
    } else if (msg.sType == kNotifyScreenCaptureVideoUnlockMsg && msg.pSender == _preview) {
        onCaptureReady(static_cast<int>(msg.wParam));
    }
}

void CResEditVideoUnlock::onClick(CControlUI* sender) {
    if (sender == _videoCheck)
        onVideoCheckClick();
    if (sender == _pictureTabButton)
        showPicturePage();
    if (sender == _textTabButton)
        showTextPage();
}

void CResEditVideoUnlock::onVideoCheckClick() {
    // The main window writes the style, and refuses it without a video.
    if (!_hasVideo)
        return;
    // From 0, the first click with a video sets the flag to 1 and the style active; a second click
    // finds 1 and warns. syncStyleChecks puts it back to 0 once the theme has another style.
    if (_videoTurnedOn != 1) {
        _videoStyleActive = true;
        _videoTurnedOn = 1;
    } else {
        WarnByKey(L"kWarn_unlock_ways_last_notice");
    }
}

// --- Reload ---

void CResEditVideoUnlock::refresh() {
    for (const wchar_t* key : kTextKeys)
        ApplyLanguageTextForKey(key);
    if (_preview != nullptr) {
        std::wstring background = videoPicture();
        // Without the theme's own picture a wallpaper from the program folder is used, chosen by
        // the screen: default9.1 for the tall one, default8.0 for the other.
        if (background.empty())
            background = GetModuleDir() + (LockScreenIsTall() ? L"default9.1/wallpaper/unlock_wallpaper_1.jpg"
                                                       : L"default8.0/wallpaper/unlock_wallpaper_1.jpg");
        _preview->setBackgroundPicture(background);
    }
    // The place moves left on the tall screen, x 286 against 317, at the same height. It goes
    // through _previewFit when there is one, which places the panel itself.
    const POINT panelPlace = LockScreenIsTall() ? POINT{286, 420} : POINT{317, 420};
    if (_previewFit != nullptr)
        _previewFit->setPanelPlace(panelPlace);
    else if (_positionPanel != nullptr)
        _positionPanel->SetFixedXY(SIZE{panelPlace.x, panelPlace.y});
    if (g_currentTheme != nullptr)
        syncStyleChecks(g_currentTheme->getValue({}, "unlock"));
    if (LockScreenIsTall())
        checkSafeArea();
    if (g_currentTheme != nullptr) {
        const std::string video = g_currentTheme->getValue({"unlock", "video", "image_set"}, "unlock.mp4");
        // The flag follows the file, not the setting: a theme that names a video that is not on
        // disk counts as having none, and onVideoCheckClick then does nothing.
        _hasVideo = RecentRegularFile(video);
        paintManager()->SendNotify(nullptr, _hasVideo ? kNotifyVideoToMainframeMsg : kNotifyVideoToMainframeWithoutMsg);
    }
    // The label is emptied and hidden, so that the text of an item from before the reload does not
    // remain.
    if (_description != nullptr) {
        g_videoPreviewDesc = _description;
        _description->SetText(L"");
        _description->SetVisible(false);
    }
}

void CResEditVideoUnlock::SetPos(RECT rc, bool bNeedInvalidate) {
    // The settings column beside the preview's column is as wide as its shown sub-page needs.
    const auto* layout = dynamic_cast<const CContainerUI*>(GetItemAt(0));
    if (_previewFit != nullptr && layout != nullptr)
        _previewFit->fitInPage(rc, *layout);
    // The fit must come before the base call, which lays the children out with the widths it set;
    // the panel comes after it, when the preview has its final place.
    ZLayoutPage::SetPos(rc, bNeedInvalidate);
    if (_previewFit != nullptr)
        _previewFit->placePanel();
}

void CResEditVideoUnlock::syncStyleChecks(const std::string& style) {
    // A negative result from MirrorUnlockStyle leaves both flags as they were. Otherwise "video"
    // makes the style active and keeps _videoTurnedOn, and any other style clears both.
    if (_videoCheck == nullptr || MirrorUnlockStyle(paintManager(), style) < 0)
        return;
    _videoStyleActive = style == "video";
    if (!_videoStyleActive)
        _videoTurnedOn = 0;
}

void CResEditVideoUnlock::layoutPreview() {
    if (_previewContainer == nullptr)
        return;
    if (LockScreenIsTall()) {
        _previewContainer->SetMaxWidth(kLockPreviewWidthTall);
        _previewContainer->SetPadding(RECT{0, 0, 0, 0});
    } else {
        _previewContainer->SetMaxWidth(kLockPreviewWidth);
        _previewContainer->SetPadding(kPreviewPadding);
    }
}

void CResEditVideoUnlock::buildVideoItem() {
    if (g_currentTheme == nullptr || _preview == nullptr)
        return;
    const bool nine = LockScreenIsTall();
    // refit runs before panelUnder is asked, since it can change whether the panel lies under the
    // preview.
    _previewFit->refit();
    // A panel under the preview follows where the preview now stands (a caption on other lines,
    // another version's padding) when the page is laid out again as a whole.
    if (_previewFit->panelUnder())
        NeedUpdate();
    _preview->wallpaperMode = nine;
    const std::wstring picture = overlayPicture(L"change_tint_2160_9.png", L"change_tint_1920_9.png");
    LockElementRecord record;
    record.name = kVideoItem;
    // The signature is made from the picture, so a theme with the other screen kind gives a
    // different one and the canvas is rebuilt, while a plain reload finds its item and returns.
    record.signature = LockFrameSignature(picture);
    // The overlay and the zone marks as they are made already: the text and clock page keeps its
    // unchanged items too.
    if (_preview->holdsItem(record.name, record.signature))
        return;
    // The register of the texts and the clock empties with the canvas.
    _preview->removeAllItems();
    record.rect = {0, 0, kLockScreenWidth, LockScreenHeight()};
    // Registered after removeAllItems, which would have taken the name away again.
    _preview->registerItemName(record.name);
    record.item = new CDrawItem(0, 0, kLockScreenWidth, LockScreenHeight());
    record.item->pageMark = CDrawItem::PageMark::Background;
    record.item->setImagePath(picture);
    record.item->setFixed(true);
    // The canvas keeps the item when addItem returns true; when it refuses, nobody else holds it
    // and it is deleted here.
    if (!_preview->addItem(record))
        delete record.item;
    // The zone marks belong to the tall screen. They are made anew here because removeAllItems
    // took the old ones off the canvas.
    if (nine) {
        AddHotRectOverlay(_preview);
        AddSafeRectOverlay(_preview);
    }
}

// Swaps the picture on the item already there, so the texts and the clock stay on the canvas,
// unlike a rebuild. Before the first build there is no item and nothing happens.
void CResEditVideoUnlock::retintVideoItem() {
    CDrawItem* item = _preview != nullptr ? _preview->findItem(kVideoItem) : nullptr;
    if (item == nullptr)
        return;
    item->pageMark = CDrawItem::PageMark::Background;
    item->setImagePath(overlayPicture(L"change_tint_2160_9.png", L"change_tint_1920_9.png"));
    _preview->Invalidate();
}

void CResEditVideoUnlock::checkSafeArea() {
    for (const auto& [name, item] : VideoPreviewItems()) {
        // One warning is enough: the loop ends at the first item that crosses a zone, so three
        // such items still open one message box.
        if (item != nullptr && CrossesReservedZones(item->getBounds())) {
            WarnByKey(L"kWarn_SafeArea_duplication");
            return;
        }
    }
}

// --- Sub-pages and panel ---

void CResEditVideoUnlock::showPicturePage() {
    // Done before the tab changes, while the selection is still the one the panel's numbers belong
    // to.
    clearPanelUnlessTextItem();
    if (_preview != nullptr) {
        _preview->setDesignRect(0, 0, kLockScreenWidth, LockScreenHeight());
        _preview->Invalidate();
    }
    if (_pictureTabButton != nullptr)
        _pictureTabButton->Selected(true);
    if (_subPages != nullptr)
        _subPages->SelectItem(0);
    // showTextPage sends the counterpart, kNotifyDelPendantPreView. Both name the picture page as
    // sender, also when the text page is the one being shown.
    paintManager()->SendNotify(_picturePage, kNotifyCreatePendantInPreViewUnlockWallPaper);
}

void CResEditVideoUnlock::showTextPage() {
    clearPanelUnlessTextItem();
    if (_preview != nullptr) {
        _preview->setDesignRect(0, 0, kLockScreenWidth, LockScreenHeight());
        _preview->Invalidate();
    }
    if (_subPages != nullptr)
        _subPages->SelectItem(1);
    paintManager()->SendNotify(_picturePage, kNotifyDelPendantPreView);
}

void CResEditVideoUnlock::clearPanelUnlessTextItem() {
    if (_preview == nullptr)
        return;
    const CDrawItem* selection = _preview->getSelection();
    // No selection gives an empty name, which matches none of the four, so the panel is reset.
    // With "system.date" selected the loop returns at the first name and the panel keeps its
    // numbers.
    const std::string name = selection != nullptr ? _preview->getItemName(selection) : std::string();
    for (const char* text : kTextItems)
        if (name == text)
            return;
    // _panel needs no test: the same initControls run makes it after _preview, and a missing
    // _preview has already returned above.
    _panel->reset();
}

// --- Captures ---

bool CResEditVideoUnlock::captureAllowed() {
    return LockCaptureAllowed(paintManager(), _videoCheck != nullptr, UnlockPageTabs::kVideoTab,
                              _videoStyleActive);
}

void CResEditVideoUnlock::requestCapture(int kind) {
    if (_preview == nullptr)
        return;
    // Set for the capture on the tall screen in case no overlay has been built yet; buildVideoItem
    // sets the same switch.
    if (LockScreenIsTall())
        _preview->wallpaperMode = true;
    BeginLockCapture(*_preview, kind);
}

void CResEditVideoUnlock::onCaptureReady(int kind) {
    if (_preview == nullptr)
        return;
    if (g_currentTheme != nullptr) {
        if (kind == kCaptureCover)
            captureCover();
        else
            StoreLockPreviewCapture(*_preview);
    }
    const bool nine = LockScreenIsTall();
    // Runs without a theme too: nothing is stored then, but the canvas must still leave the state
    // that BeginLockCapture put it in.
    EndLockCapture(*_preview, nine, nine);
}

void CResEditVideoUnlock::captureCover() {
    std::wstring background = videoPicture();
    // The cover falls back to the default home wallpaper, not to the unlock wallpaper that refresh
    // shows on the canvas.
    if (background.empty())
        background = GetDefaultHomeWallpaperPath();
    refresh();
    LockCoverCapture cover(background);
    std::vector<LockPreviewItem> items;
    // The cover carries the date and time alone; the amazing page's cover adds the items of its
    // open sub-page as well.
    _pendantSet->BuildPreviewItems(items, kPreviewDateTime);
    cover.addItems(items, true);
    bool light = false;
    // Both pairs hold the same two names, so the screen kind makes no difference here and the
    // choice left is between the deep and the tint picture.
    const std::wstring picture =
        GetResourcePicturePath(L"change_deep_1920_9new.png", L"change_tint_1920_9new.png", L"change_deep_1920_9new.png",
                               L"change_tint_1920_9new.png", light, false, false, kOverlayShowType);
    // The area has the fixed kLockScreenHeight, not LockScreenHeight(), so the cover has the same
    // size on both screen kinds.
    cover.store(kCoverItem, picture, RECT{0, 0, kLockScreenWidth, kLockScreenHeight});
}
