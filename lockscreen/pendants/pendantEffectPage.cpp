// Setting up an effect page and what the six pages share.
#include "lockscreen/pendants/pendantEffectPage.h"

#include <cstdio>
#include <vector>

#include "editkit/canvas/drawPendant.h"
#include "editkit/pictures/picturePageHelpers.h"
#include "editkit/pictures/tooltipHelpers.h"
#include "editkit/pictures/zResPicturePage.h"
#include "lockscreen/pendants/pendantFileName.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/win/windowPlacement.h"
#include "ui/checkUploadImage.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/ruleExplainDlg.h"
#include "ui/shellState.h"
#include "ui/themePicturePaths.h"
#include "ui/uiHelpers.h"

namespace {

// Carries the shared work of a pendant's effect pages: queued set-up, control look-up, the
// one-picture grid, picture replacement and help. Init queues a notification to the page itself;
// when it arrives, onNotify runs initControls and then reports the page index, while other
// notifications go to onPageNotify. A chosen picture passes the name and upload checks before it
// reaches the grid, the edit info and the preview item. The edit info is borrowed, while the
// preview item may be owned or lent, which _ownsPreviewItem tracks.
constexpr int kGridCellSide = 80;
constexpr int kHelpWidth = 220;
// FitControlToScreen caps at this width less its margin.
constexpr int kFitBaseWidth = 520;

}  // namespace

CPendantEffectPage::CPendantEffectPage(CPaintManagerUI* manager, LPCTSTR layoutFile, const wchar_t* initNotification,
                                       int pageIndex, bool fromItem, PendantEffect effect)
    : ZLayoutPage(manager, layoutFile), _initNotification(initNotification), _effect(effect), _pageIndex(pageIndex),
      _fromItem(fromItem) {
    // A page opened from an item starts with a null preview item until setPreviewItem lends one,
    // so code using it must allow for null.
    if (!fromItem) {
        _previewItem = new CDrawPendant(effect, 0, 0, 0, 0);
        _ownsPreviewItem = true;
    }
}

CPendantEffectPage::~CPendantEffectPage() {
    if (_ownsPreviewItem)
        delete _previewItem;
}

void CPendantEffectPage::Init() {
    ZLayoutPage::Init();
    // Without a paint manager the flag stays unset, so a later Init can still queue the
    // notification; once queued, further calls stop here.
    if (_initQueued || paintManager() == nullptr)
        return;
    _initQueued = true;
    paintManager()->SendNotify(this, _initNotification, 0, 0, true);
}

void CPendantEffectPage::onNotify(TNotifyUI& msg) {
    // Pages of one kind share the notification name, so the sender is compared too; otherwise one
    // page's message could set up another.
    if (msg.pSender != this || msg.sType != _initNotification) {
        onPageNotify(msg);
        return;
    }
    // The controls are set up before the notice goes out, so whoever handles it finds the page
    // ready.
    initControls();
    paintManager()->SendNotify(this, kInitResEditChangeUnlockPendantSuccess, static_cast<WPARAM>(_pageIndex), 0,
                               true);
}

void CPendantEffectPage::setEditInfo(PendantEditInfo* info) { _editInfo = info; }

void CPendantEffectPage::setPreviewItem(CDrawPendant* item) {
    if (item == nullptr)
        return;
    // The page's own item is freed before the pointer is replaced, and the flag is cleared
    // afterwards so that the destructor leaves the lent item alone.
    if (_ownsPreviewItem)
        delete _previewItem;
    _previewItem = item;
    _ownsPreviewItem = false;
}

CControlUI* CPendantEffectPage::findControl(const std::wstring& name) const {
    if (paintManager() == nullptr || name.empty())
        return nullptr;
    // The search takes a non-const control as its root, hence the cast; starting from this page
    // keeps it to the page's own controls.
    return paintManager()->FindSubControlByName(const_cast<CPendantEffectPage*>(this), name.c_str());
}

void CPendantEffectPage::loadStoredEffect(const StringMap&, const std::vector<StringMap>&, PendantEditInfo*) {}

const StringMap& CPendantEffectPage::collectAnimationAttributes() {
    // The function returns a reference, so the empty map must be static to outlive the call.
    static const StringMap none;
    return none;
}

std::vector<StringMap> CPendantEffectPage::collectFrames() { return {}; }

void CPendantEffectPage::createPictureGrid(const std::wstring& container, const wchar_t* nameFormat) {
    CControlUI* holder = findControl(container);
    if (holder == nullptr || _grid != nullptr)
        return;
    wchar_t name[128];
    std::swprintf(name, std::size(name), nameFormat, _pageIndex);
    // Read once, when the grid is made, so the edit info has to be set before this; without it the
    // pendant counts as not visible.
    const bool visible = _editInfo != nullptr && ParseBoolText(_editInfo->visible);
    _grid = CreatePicturePage(this, name, kGridCellSide, kGridCellSide, visible, false, false);
    AddToContainer(holder, _grid);
    // This single item at index 0 is the one showGridPicture later selects and changes.
    PictureItemInfo picture;
    picture.index = 0;
    picture.filePath = GetDefaultPicturePath();
    _grid->setItems({picture}, false);
    _grid->reload();
}

void CPendantEffectPage::showGridPicture(const std::wstring& path) {
    if (_grid == nullptr)
        return;
    PictureItemInfo* item = _grid->selectItem(0);
    if (item == nullptr)
        return;
    PictureItemInfo changed = *item;
    changed.filePath = path;
    _grid->updateItem(changed);
}

bool CPendantEffectPage::checkPendantPicture(const std::wstring& path, int& width, int& height) {
    return CheckPictureIntake(path, kPendantPictureRule, width, height);
}

bool CPendantEffectPage::acceptChosenPicture(std::wstring& path, int& width, int& height) const {
    if (_grid == nullptr)
        return false;
    path = _grid->chosenFile();
    width = 0;
    height = 0;
    // The checks run in this order and stop at the first failure: no chosen file ends silently,
    // and a refused name is never followed by the upload check, so one message appears at most.
    return !path.empty() && CheckPendantFileName(path) && checkPendantPicture(path, width, height);
}

void CPendantEffectPage::replacePendantPicture(int cell, bool caption) {
    std::wstring path;
    int width = 0;
    int height = 0;
    // Nothing has been changed up to here, so a refusal leaves the old picture in place.
    // Acceptance also proves that _grid is not null, which the lines below rely on.
    if (!acceptChosenPicture(path, width, height))
        return;
    if (cell >= 0 && cell < static_cast<int>(_grid->items().size())) {
        PictureItemInfo changed = _grid->items()[static_cast<std::size_t>(cell)];
        changed.filePath = path;
        if (caption)
            changed.displayName = path;
        _grid->updateItem(changed);
    }
    if (_editInfo != nullptr)
        _editInfo->picturePath = path;
    takePictureSize(width, height);
    // Sent last, so the new path and size are already in the shared edit info when the notice is
    // handled.
    paintManager()->SendNotify(this, kReplaceResEditChangeUnlockPendantFrame, 0, 0, true);
}

void CPendantEffectPage::takePictureSize(int width, int height) {
    if (width != 0 && height != 0)
        setPendantSize(width, height);
}

// Unlike takePictureSize, this passes zeros on, so an unreadable picture clears the earlier size
// instead of keeping it.
void CPendantEffectPage::takeSizeOfPicture(const std::wstring& path) {
    int width = 0;
    int height = 0;
    ReadPictureFileSize(path, width, height);
    setPendantSize(width, height);
}

// Both size routes end here, which keeps the edit info and the preview item in step; either may be
// missing.
void CPendantEffectPage::setPendantSize(int width, int height) {
    if (_editInfo != nullptr) {
        _editInfo->w = width;
        _editInfo->h = height;
    }
    if (_previewItem != nullptr)
        _previewItem->setPictureSize(width, height);
}

bool CPendantEffectPage::showHelp(const TNotifyUI& msg, std::span<const wchar_t* const> helpButtons,
                                  int height) const {
    const std::wstring name = msg.pSender->GetName().GetData();
    bool isHelp = false;
    for (const wchar_t* button : helpButtons)
        isHelp = isHelp || name == button;
    // The name alone is not enough, as another page may have a button of the same name; the sender
    // must be the very control found inside this page.
    if (!isHelp || findControl(name) != msg.pSender)
        return false;
    std::wstring text = GetLanguageText(name);
    ReplaceLineBreakTags(text);
    // Still answers true, so the caller treats the click as handled.
    if (text.empty())
        return true;
    POINT at = msg.ptMouse;
    // The click point is in client coordinates, while the dialog is placed by screen coordinates.
    zth::win::ClientToScreen(g_mainWindowHandle, &at);
    auto* dialog = new CRuleExplainDlg;
    dialog->SetRuleText(text);
    dialog->SetWidth(kHelpWidth);
    dialog->SetHeight(height);
    dialog->ShowModal(g_mainWindowHandle, L"", at.x, at.y, kRulePlaceBesideAnchor);
    // ShowModal returns once the dialog has closed, so it can be deleted here.
    delete dialog;
    return true;
}

void CPendantEffectPage::applyLabelTexts(std::span<const wchar_t* const> keys) const {
    for (const wchar_t* key : keys)
        if (CControlUI* label = findControl(GetKeyMapFirst(key)))
            label->SetText(GetLanguageText(key).c_str());
}

// FitControlToScreen subtracts its margin from 520, so the margin is chosen to leave the base: for
// 300 it is 220, and 520 - 220 gives 300.
void CPendantEffectPage::capWidth(CControlUI* control, int base) { FitControlToScreen(control, kFitBaseWidth - base); }

void CPendantEffectPage::capWidths(std::span<const WidthCap> caps) const {
    for (const WidthCap& cap : caps)
        capWidth(findControl(cap.name), cap.base);
}
