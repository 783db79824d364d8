// The video lock-screen style page: its preview and overlay, the position panel, the two
// sub-pages, the style mirror and the video flag, the reserved-area check and the captures.
#include "lockscreen/host/resEditVideoUnlock.h"

#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <system_error>
#include <vector>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/lockElementRecord.h"
#include "editkit/canvas/positionFrame.h"
#include "lockscreen/amazing/lockElementKinds.h"
#include "lockscreen/amazing/resEditChangeUnlockTimer.h"
#include "lockscreen/amazing/timerPageSheet.h"
#include "lockscreen/amazing/timerPreviewItems.h"
#include "lockscreen/host/lockScreenCapture.h"
#include "lockscreen/host/resEditUnlockPage.h"
#include "lockscreen/host/resEditVideoUnlockPicture.h"
#include "lockscreen/host/unlockStyleMirror.h"
#include "lockscreen/pendants/pendantOverlays.h"
#include "lockscreen/pendants/pendantResize.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "model/theme/themeResource.h"
#include "model/utils/pathUtils.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/utf.h"
#include "platform/win/messages.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/themePicturePaths.h"
#include "ui/wallpaperBrightness.h"

namespace {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
constexpr int kScreenHeightNine = 2160;
constexpr int kPreviewWidth = 285;
constexpr int kPreviewWidthNine = 252;
constexpr int kPreviewHeight = 506;
constexpr RECT kPreviewPadding{30, 5, 0, 0};
// The picture kind of the overlay's brightness rule.
constexpr int kOverlayShowType = 4;
// An Enter this soon after a lost focus belongs to that focus change.
constexpr DWORD kKillFocusGraceMs = 50;

constexpr const char* kVideoItem = "VideoUnlockItem";
constexpr const char* kCoverItem = "videoUnlockItem_second1920";
constexpr const char* kTextItems[] = {"system.date", "system.time.ampm", "system.ownerinfo.text", "ItemVideoTimeShow"};
constexpr const wchar_t* kPositionEdits[] = {L"videopositionx", L"videopositiony", L"videopositionw",
                                             L"videopositionh"};
constexpr const wchar_t* kTextKeys[] = {L"kUserItSelfUnlockVideoName", L"kResEditUnlockVideoPreviewName",
                                        L"kResEditUnlockVideoPictureBtn", L"kResEditUnlockVideoTimeBtn",
                                        L"kKey_video_scale_ratio"};

// Ratio button colours: text, and background locked, unlocked and for a clock.
constexpr DWORD kRatioText = 0xFF000000;
constexpr DWORD kRatioTextOff = 0xFF878E9D;
constexpr DWORD kRatioLocked = 0xFFBADAFB;
constexpr DWORD kRatioUnlocked = 0xFFD0D0D2;
constexpr DWORD kRatioIdle = 0xFFDCDCDC;

bool nineTheme() {
    return g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91;
}

int screenHeight() {
    return nineTheme() ? kScreenHeightNine : kScreenHeight;
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::u8path(path), error);
}

// The theme's side file "unlock.jpg", the picture that stands for the video; empty when it does
// not exist.
std::wstring videoPicture() {
    if (g_currentTheme == nullptr)
        return {};
    const std::string path = g_currentTheme->sideFilePath("unlock.jpg");
    return fileExists(path) ? zth::sys::utf8ToWide(path) : std::wstring();
}

std::wstring overlayPicture(const wchar_t* nine, const wchar_t* other) {
    bool light = false;
    const std::wstring path = GetResourcePicturePath(nine, nine, other, other, light, false, true, kOverlayShowType);
    return fileExists(zth::sys::wideToUtf8(path)) ? path : GetMissingPicturePath();
}

// The reserved areas of the tall lock screen: the unlock circle's band and the bottom safe area.
bool inReservedArea(const RECT& b) {
    const bool across = b.right > 420 && b.left < 660;
    return across && ((b.bottom > 1218 && b.top < 1578) || (b.bottom > 1716 && b.top < 2136));
}

int number(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

int editNumber(const CEditUI* edit) {
    return edit != nullptr ? number(zth::sys::wideToUtf8(edit->GetText().GetData())) : 0;
}

}  // namespace

CResEditVideoUnlock::CResEditVideoUnlock(CPaintManagerUI* manager)
    : ZLayoutPage(manager, L"res_edit_unlock_video_page.xml"), _pendantSet(std::make_unique<UnlockPendantSet>()) {}

CResEditVideoUnlock::~CResEditVideoUnlock() {
    if (g_videoPreviewDesc == _description)
        g_videoPreviewDesc = nullptr;
}

void CResEditVideoUnlock::initControls() {
    CPaintManagerUI* manager = paintManager();
    _proportionsLocked = true;
    const auto find = [this, manager](const wchar_t* name) { return manager->FindSubControlByName(this, name); };
    _videoCheck = dynamic_cast<COptionUI*>(find(L"UserItSelfUnlockVideo_Check"));
    _pictureTabButton = dynamic_cast<COptionUI*>(find(L"ResEditUnlockVideoPictureBtn"));
    _textTabButton = dynamic_cast<COptionUI*>(find(L"ResEditUnlockVideoTimeBtn"));
    _previewContainer = dynamic_cast<CContainerUI*>(find(L"UnlockVideoPreview"));
    _lockIndicator = find(L"Res_Unlock_video_picture");
    _positionPanel = find(L"UnlockVideoPreviewPosition");
    _description = find(L"UnlockVideoPreviewDesc");
    if (_description != nullptr)
        g_videoPreviewDesc = _description;
    if (_previewContainer != nullptr) {
        _preview = new CDrawPreview(kScreenWidth, kScreenHeightNine, true);
        _preview->SetName(L"VideoUnlockDrawPreview");
        _preview->SetFixedWidth(kPreviewWidthNine);
        _preview->SetFixedHeight(kPreviewHeight);
        _preview->setMouseEditing(true);
        // A click on an item tells the page and the text and clock page; a drag tells them too.
        _preview->setNotifyEnabled(true);
        _preview->setConstrainProportions(1);
        _preview->setBackgroundPicture(videoPicture());
        _previewContainer->Add(_preview);
        _preview->Invalidate();
    }
    _subPages = dynamic_cast<CTabLayoutUI*>(find(L"ResEditUnlockVideoModule"));
    _positionFrame = std::make_unique<CPositionFrame>();
    CPositionFrame& frame = *_positionFrame;
    frame.manager = manager;
    frame.upButton = find(L"UnlockVideoPreviewPositionBtnup");
    frame.panel = find(L"UnlockVideoPreviewPositionDown");
    frame.downButton = find(L"UnlockVideoPreviewPositionBtnDown");
    frame.floorButton = find(L"Videobtnupfloor");
    CEditUI** edits[] = {&frame.xEdit, &frame.yEdit, &frame.widthEdit, &frame.heightEdit};
    for (int i = 0; i < 4; ++i) {
        *edits[i] = dynamic_cast<CEditUI*>(find(kPositionEdits[i]));
        if (*edits[i] != nullptr)
            (*edits[i])->SetText(L"");
    }
    if (frame.upButton != nullptr)
        frame.upButton->SetVisible(true);
    if (frame.panel != nullptr)
        frame.panel->SetVisible(false);
    if (frame.floorButton != nullptr)
        frame.floorButton->SetBkColor(kRatioIdle);
    if (_subPages != nullptr) {
        _picturePage = new CResEditVideoUnlockPicture(manager, _preview, _positionFrame.get());
        _textPage = new CResEditChangeUnlockTimer(manager, _preview, _positionFrame.get(), VideoTimerSheet());
        _subPages->Add(_picturePage);
        _subPages->Add(_textPage);
        _subPages->SelectItem(0);
        manager->SendNotify(_picturePage, kNotifyCreatePendantInPreViewUnlockWallPaper);
    }
    styleRatioButton(kRatioText, kRatioLocked);
    clearSelectionPanel();
    openPositionPanel();
}

void CResEditVideoUnlock::onNotify(TNotifyUI& msg) {
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg) {
            refresh();
            layoutPreview();
            if (_previewContainer != nullptr)
                buildVideoItem();
        } else if (msg.sType == kNotifyVideoToMainframeMsg) {
            _hasVideo = true;
        } else if (msg.sType == kNotifyVideoToMainframeWithoutMsg) {
            _hasVideo = false;
        } else if (msg.sType == kReloadChangeUnlockRatio) {
            clearSelectionPanel();
        } else if (msg.sType == kNotifyMainRefreshVideounlock) {
            refresh();
            showPicturePage();
        } else if (msg.sType == kNotifyDeepTintVideoMsg) {
            retintVideoItem();
        }
        return;
    }
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS) {
        _lastKillFocusTick = zth::win::GetTickCount();
        _killFocusSeen = true;
    }
    if (msg.sType == DUI_MSGTYPE_CLICK)
        onClick(msg.pSender);
    else if (msg.sType == kNodfiySendMsgVideoSelectItem)
        onItemSelected(reinterpret_cast<CDrawItem*>(msg.wParam));
    else if (msg.sType == kSetVideoSourceRectValue && msg.pSender == this)
        restoreRefusedEdit();
    else if (msg.sType == DUI_MSGTYPE_KILLFOCUS || msg.sType == DUI_MSGTYPE_RETURN)
        onPositionEdit(msg);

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
    const CPositionFrame& frame = *_positionFrame;
    if (sender == frame.upButton)
        openPositionPanel();
    else if (sender == frame.downButton)
        closePositionPanel();
    else if (sender == frame.floorButton)
        toggleProportions();
}

void CResEditVideoUnlock::onVideoCheckClick() {
    // The main window writes the style, and refuses it without a video.
    if (!_hasVideo)
        return;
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
        if (background.empty())
            background = GetModuleDir() + (nineTheme() ? L"default9.1/wallpaper/unlock_wallpaper_1.jpg"
                                                       : L"default8.0/wallpaper/unlock_wallpaper_1.jpg");
        _preview->setBackgroundPicture(background);
    }
    if (_positionPanel != nullptr)
        _positionPanel->SetAttribute(L"pos", nineTheme() ? L"286,420,0,0" : L"317,420,0,0");
    if (g_currentTheme != nullptr)
        syncStyleChecks(g_currentTheme->getValue({}, "unlock"));
    if (nineTheme())
        checkSafeArea();
    if (g_currentTheme != nullptr) {
        const std::string video = g_currentTheme->getValue({"unlock", "video", "image_set"}, "unlock.mp4");
        _hasVideo = fileExists(video);
        paintManager()->SendNotify(nullptr, _hasVideo ? kNotifyVideoToMainframeMsg : kNotifyVideoToMainframeWithoutMsg);
    }
    if (_description != nullptr) {
        g_videoPreviewDesc = _description;
        _description->SetText(L"");
    }
}

void CResEditVideoUnlock::syncStyleChecks(const std::string& style) {
    if (_videoCheck == nullptr || MirrorUnlockStyle(paintManager(), style) < 0)
        return;
    _videoStyleActive = style == "video";
    if (!_videoStyleActive)
        _videoTurnedOn = 0;
}

void CResEditVideoUnlock::layoutPreview() {
    if (_previewContainer == nullptr)
        return;
    if (nineTheme()) {
        _previewContainer->SetMaxWidth(kPreviewWidthNine);
        _previewContainer->SetPadding(RECT{0, 0, 0, 0});
    } else {
        _previewContainer->SetMaxWidth(kPreviewWidth);
        _previewContainer->SetPadding(kPreviewPadding);
    }
}

void CResEditVideoUnlock::buildVideoItem() {
    if (g_currentTheme == nullptr || _preview == nullptr)
        return;
    const bool nine = nineTheme();
    if (nine)
        _preview->setScreenHeight2160();
    else
        _preview->setScreenHeight1920();
    _preview->SetFixedWidth(nine ? kPreviewWidthNine : kPreviewWidth);
    _preview->wallpaperMode = nine;
    // The register of the texts and the clock empties with the canvas.
    _preview->removeAllItems();
    _selectedItem = nullptr;
    LockElementRecord record;
    record.name = kVideoItem;
    record.rect = {0, 0, kScreenWidth, screenHeight()};
    _preview->registerItemName(record.name);
    record.item = new CDrawItem(0, 0, kScreenWidth, screenHeight());
    record.item->pageMark = CDrawItem::PageMark::Background;
    record.item->setImagePath(overlayPicture(L"change_tint_2160_9.png", L"change_tint_1920_9.png"));
    record.item->setFixed(true);
    if (!_preview->addItem(record))
        delete record.item;
    if (nine) {
        AddHotRectOverlay(_preview);
        AddSafeRectOverlay(_preview);
    }
}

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
        if (item != nullptr && inReservedArea(item->getBounds())) {
            WarnByKey(L"kWarn_SafeArea_duplication");
            return;
        }
    }
}

// --- Sub-pages and panel ---

void CResEditVideoUnlock::showPicturePage() {
    clearPanelUnlessTextItem();
    if (_preview != nullptr) {
        _preview->setDesignRect(0, 0, kScreenWidth, screenHeight());
        _preview->Invalidate();
    }
    if (_pictureTabButton != nullptr)
        _pictureTabButton->Selected(true);
    if (_subPages != nullptr)
        _subPages->SelectItem(0);
    paintManager()->SendNotify(_picturePage, kNotifyCreatePendantInPreViewUnlockWallPaper);
}

void CResEditVideoUnlock::showTextPage() {
    clearPanelUnlessTextItem();
    if (_preview != nullptr) {
        _preview->setDesignRect(0, 0, kScreenWidth, screenHeight());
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
    const std::string name = selection != nullptr ? _preview->getItemName(selection) : std::string();
    for (const char* text : kTextItems)
        if (name == text)
            return;
    clearSelectionPanel();
}

void CResEditVideoUnlock::clearSelectionPanel() {
    if (_preview != nullptr && _preview->getSelection() != nullptr)
        _preview->getSelection()->setSelected(false);
    _textItemMode = false;
    for (CEditUI* edit :
         {_positionFrame->xEdit, _positionFrame->yEdit, _positionFrame->widthEdit, _positionFrame->heightEdit})
        if (edit != nullptr)
            edit->SetText(L"");
    setPositionEditsEnabled(false, false);
    if (_positionFrame->floorButton != nullptr)
        _positionFrame->floorButton->SetEnabled(false);
}

void CResEditVideoUnlock::openPositionPanel() {
    _panelOpen = true;
    if (_positionFrame->upButton != nullptr)
        _positionFrame->upButton->SetVisible(false);
    if (_positionFrame->panel != nullptr)
        _positionFrame->panel->SetVisible(true);
    if (_lockIndicator != nullptr)
        _lockIndicator->SetVisible(_proportionsLocked);
}

void CResEditVideoUnlock::closePositionPanel() {
    _panelOpen = false;
    if (_positionFrame->upButton != nullptr)
        _positionFrame->upButton->SetVisible(true);
    if (_positionFrame->panel != nullptr)
        _positionFrame->panel->SetVisible(false);
    if (_lockIndicator != nullptr)
        _lockIndicator->SetVisible(false);
}

void CResEditVideoUnlock::setPositionEditsEnabled(bool xy, bool size) {
    for (CEditUI* edit : {_positionFrame->xEdit, _positionFrame->yEdit})
        if (edit != nullptr)
            edit->SetEnabled(xy);
    for (CEditUI* edit : {_positionFrame->widthEdit, _positionFrame->heightEdit})
        if (edit != nullptr)
            edit->SetEnabled(size);
}

void CResEditVideoUnlock::setProportionsLocked(bool locked) {
    _proportionsLocked = locked;
    if (_lockIndicator != nullptr)
        _lockIndicator->SetVisible(locked && _panelOpen);
    if (_preview != nullptr)
        _preview->setConstrainProportions(locked ? 1 : 0);
}

void CResEditVideoUnlock::styleRatioButton(DWORD textColor, DWORD background) {
    auto* button = dynamic_cast<CLabelUI*>(_positionFrame->floorButton);
    if (button == nullptr)
        return;
    button->SetTextColor(textColor);
    button->SetBkColor(background);
}

void CResEditVideoUnlock::onItemSelected(CDrawItem* item) {
    if (item == nullptr)
        return;
    _selectedItem = item;
    const RECT bounds = item->getBounds();
    _referenceWidth = bounds.right - bounds.left;
    _referenceHeight = bounds.bottom - bounds.top;
    CControlUI* ratio = _positionFrame->floorButton;
    using Mark = CDrawItem::PageMark;
    if (item->pageMark == Mark::Overlay || item->pageMark == Mark::Background) {
        _textItemMode = false;
        item->setSelected(false);
        setPositionEditsEnabled(false, false);
        if (ratio != nullptr)
            ratio->SetEnabled(false);
    } else if (item->pageMark == Mark::Clock) {
        // The clock's pieces keep their sizes: it only moves.
        _textItemMode = false;
        setPositionEditsEnabled(true, false);
        if (ratio != nullptr)
            ratio->SetEnabled(false);
        setProportionsLocked(true);
        styleRatioButton(kRatioTextOff, kRatioIdle);
    } else if (item->pageMark != Mark::Text) {
        _textItemMode = false;
        setPositionEditsEnabled(true, true);
        if (ratio != nullptr)
            ratio->SetEnabled(false);
        setProportionsLocked(true);
        styleRatioButton(kRatioText, kRatioLocked);
    } else if (!_textItemMode) {
        _textItemMode = true;
        setPositionEditsEnabled(true, true);
        if (ratio != nullptr)
            ratio->SetEnabled(true);
        setProportionsLocked(false);
        styleRatioButton(kRatioTextOff, kRatioUnlocked);
    }
}

CDrawItem* CResEditVideoUnlock::selectedItem() {
    // The text and clock page rebuilds its items, deleting the ones before.
    if (_selectedItem != nullptr && (_preview == nullptr || _preview->getItemName(_selectedItem).empty()))
        _selectedItem = nullptr;
    return _selectedItem;
}

void CResEditVideoUnlock::toggleProportions() {
    if (_proportionsLocked) {
        setProportionsLocked(false);
        styleRatioButton(kRatioTextOff, kRatioUnlocked);
    } else if (selectedItem() != nullptr) {
        _referenceWidth = editNumber(_positionFrame->widthEdit);
        _referenceHeight = editNumber(_positionFrame->heightEdit);
        setProportionsLocked(true);
        if (_lockIndicator != nullptr)
            _lockIndicator->SetVisible(true);
        styleRatioButton(kRatioText, kRatioLocked);
    } else {
        WarnByKey(L"kWarn_unlock_open_Constrain_Proportions");
    }
}

void CResEditVideoUnlock::onPositionEdit(TNotifyUI& msg) {
    const std::wstring name = msg.pSender->GetName().GetData();
    bool positionEdit = false;
    for (const wchar_t* edit : kPositionEdits)
        positionEdit = positionEdit || name == edit;
    if (!positionEdit)
        return;
    // A lost focus never applies the edits (it was just recorded), nor does an Enter that comes
    // with it.
    if (_killFocusSeen && zth::win::GetTickCount() - _lastKillFocusTick < kKillFocusGraceMs)
        return;
    applyPositionEdits(msg.pSender);
}

void CResEditVideoUnlock::applyPositionEdits(CControlUI* sender) {
    if (_proportionsLocked && sender == _positionFrame->widthEdit)
        ResizePendantProportionally(_positionFrame.get(), _referenceWidth, _referenceHeight, false, nullptr);
    else if (_proportionsLocked && sender == _positionFrame->heightEdit)
        ResizePendantProportionally(_positionFrame.get(), _referenceWidth, _referenceHeight, true, nullptr);
    applyEditedRect(sender);
    if (CDrawItem* item = selectedItem())
        paintManager()->SendNotify(this, kNodfiySendMsgMouseSizeItem, reinterpret_cast<WPARAM>(item), 0, true);
}

void CResEditVideoUnlock::applyEditedRect(CControlUI* sender) {
    StringMap values;
    _positionFrame->getValues(values);
    const int x = number(values["x"]);
    const int y = number(values["y"]);
    const RECT rect{x, y, x + number(values["w"]), y + number(values["h"])};
    if (CDrawItem* item = selectedItem()) {
        _savedBounds = item->getBounds();
        if (!item->canMoveTo(rect.left, rect.top, rect.right, rect.bottom)) {
            _pendingEditName = sender->GetName().GetData();
            _pendingEdit = sender;
            paintManager()->SendNotify(this, kSetVideoSourceRectValue, 0, 0, true);
        } else {
            item->setPos(rect.left, rect.top, rect.right, rect.bottom, 0, 0);
            if (item->isZoneChecked() && _preview != nullptr && !_preview->isOutsideReservedZones(rect)) {
                WarnByKey(item->videoItem ? L"kWarn_SafeArea_duplication_text" : L"kWarn_SafeArea_duplication");
                item->setPos(_savedBounds.left, _savedBounds.top, _savedBounds.right, _savedBounds.bottom, 0, 0);
                return;
            }
        }
    }
    if (_preview != nullptr)
        _preview->Invalidate();
}

void CResEditVideoUnlock::restoreRefusedEdit() {
    CDrawItem* item = selectedItem();
    if (item == nullptr)
        return;
    const RECT& b = _savedBounds;
    item->setPos(b.left, b.top, b.right, b.bottom, 0, 0);
    int value = 0;
    bool known = true;
    if (_pendingEditName == kPositionEdits[0])
        value = b.left;
    else if (_pendingEditName == kPositionEdits[1])
        value = b.top;
    else if (_pendingEditName == kPositionEdits[2])
        value = b.right - b.left;
    else if (_pendingEditName == kPositionEdits[3])
        value = b.bottom - b.top;
    else
        known = false;
    wchar_t text[8] = {};
    if (known)
        std::swprintf(text, 8, L"%d", value);
    if (_pendingEdit != nullptr)
        _pendingEdit->SetText(text);
}

// --- Captures ---

bool CResEditVideoUnlock::captureAllowed() {
    return LockCaptureAllowed(paintManager(), _videoCheck != nullptr, CResEditUnlockPage::kVideoTab,
                              _videoStyleActive);
}

void CResEditVideoUnlock::requestCapture(int kind) {
    if (_preview == nullptr)
        return;
    if (nineTheme())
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
    const bool nine = nineTheme();
    EndLockCapture(*_preview, nine, nine);
}

void CResEditVideoUnlock::captureCover() {
    std::wstring background = videoPicture();
    if (background.empty())
        background = GetDefaultHomeWallpaperPath();
    refresh();
    LockCoverCapture cover(background);
    std::vector<PictureItemInfo> items;
    _pendantSet->BuildPreviewItems(items, kPreviewDateTime);
    cover.addItems(items, true);
    bool light = false;
    const std::wstring picture =
        GetResourcePicturePath(L"change_deep_1920_9new.png", L"change_tint_1920_9new.png", L"change_deep_1920_9new.png",
                               L"change_tint_1920_9new.png", light, false, false, kOverlayShowType);
    cover.store(kCoverItem, picture, RECT{0, 0, kScreenWidth, kScreenHeight});
}
