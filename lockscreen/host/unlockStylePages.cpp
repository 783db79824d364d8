// The slide and magazine style pages: their sheets, the preview, the upload of the lock
// wallpaper, the mirror of the active style and the captures.
#include "lockscreen/host/unlockStylePages.h"

#include <filesystem>
#include <system_error>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/lockElementRecord.h"
#include "editkit/canvas/previewCapture.h"
#include "editkit/pictures/fileDialogs.h"
#include "editkit/pictures/pictureUploadReport.h"
#include "lockscreen/pendants/lockPreviewScreen.h"
#include "lockscreen/shared/lockScreenCapture.h"
#include "lockscreen/shared/unlockPageTabs.h"
#include "lockscreen/host/unlockStyleMirror.h"
#include "model/theme/themeResource.h"
#include "model/utils/resultCodes.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/programFolder.h"
#include "platform/sys/utf.h"
#include "ui/checkThemePictureUpload.h"
#include "ui/checkUploadImage.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/previewMasks.h"
#include "ui/recentFileState.h"
#include "ui/resourceDisplayNames.h"
#include "ui/shellState.h"
#include "ui/themePicturePaths.h"
#include "ui/wallpaperBrightness.h"
#include "ui/zMessageBoxDlg.h"

namespace {

// Runs both style pages with one class, whose differences lie in the two sheets of control names,
// pictures and text keys. initControls finds the controls and builds the canvas, and onNotify then
// leads every later change: a reload renews texts, switches and preview, and a tint message renews
// the overlay and the upload area's picture. An upload goes through the theme first and reaches
// the rest of the page by that tint message. Captures are first checked against the page's tab and
// its own switch.
const UnlockStyleSheet kSlideSheet{
    .layoutFile = L"res_edit_unlock_slide_page.xml",
    .style = "slide",
    .activeAtStart = true,
    .tab = UnlockPageTabs::kSlideTab,
    .ownCheck = L"UserItSelfUnlockSlide_Check",
    .uploadButton = L"ResEditUnlockSlideUploadPicBtn",
    .uploadThumb = L"ResEditUnlockSlideUploadPicThumb",
    .previewContainer = L"ResEditUnlockSlidePreviewPic",
    .description = L"ResEditUnlockSlidePreviewDesc",
    .canvasName = L"SlideUnlockDrawPreview",
    .showType = 1,
    .overlayEntry = "slideUnlockItem",
    .overlayPictures = {L"slide_deep_2160_9.png", L"slide_tint_2160_9.png", L"slide_deep_5.png", L"slide_tint_5.png"},
    .coverEntry = "slideUnlockItem_second1920",
    .coverPictures = {L"slide_deep_1920_9new.png", L"slide_tint_1920_9new.png", L"slide_deep_5new.png",
                      L"slide_tint_5new.png"},
    .dateItem = "slidestrData",
    .weekItem = "slidestrWeek",
    .textKeys = {L"kSlider_lock_use_lock_way", L"kSlider_lock_preview", L"kSlider_lock_explain",
                 L"kSlider_lock_wallpaper_picture_use_description", L"kSlider_lock_upload_wallpaper_picture",
                 L"kSlider_lock_format_explain"},
    .sizeKeyNine = L"kSlider_lock_size_explain_nine",
    .sizeKey = L"kSlider_lock_size_explain",
    .descriptionKeyNine = nullptr,
    .descriptionKey = nullptr,
};

const UnlockStyleSheet kMagazineSheet{
    .layoutFile = L"res_edit_unlock_magazine_page.xml",
    .style = "magazine",
    .activeAtStart = false,
    .tab = UnlockPageTabs::kMagazineTab,
    .ownCheck = L"UserItSelfUnlockMagazine_Check",
    .uploadButton = L"ResEditUnlockMagazineUploadPicBtn",
    .uploadThumb = L"ResEditUnlockMagazineUploadPicThumb",
    .previewContainer = L"ResEditUnlockMagazinePreviewPic",
    .description = L"ResEditUnlockMagazinePreviewDesc",
    .canvasName = L"MagazineDrawPreview",
    .showType = 2,
    .overlayEntry = "magazineUnlockItem",
    .overlayPictures = {L"magazine_deep_2160_9.png", L"magazine_tint_2160_9.png", L"magazine_deep_5.png",
                        L"magazine_tint_5.png"},
    .coverEntry = "magazineUnlockItem_second1920",
    .coverPictures = {L"magazine_deep_1920_9new.png", L"magazine_tint_1920_9new.png", L"magazine_deep_5new.png",
                      L"magazine_tint_5new.png"},
    .dateItem = "magazinestrData",
    .weekItem = "magazinestrWeek",
    .textKeys = {L"kMagaziner_lock_use_lock_way", L"kMagaziner_lock_preview", L"kMagazine_lock_explain",
                 L"kMagazine_lock_wallpaper_picture_use_description", L"kMagaziner_lock_upload_wallpaper_picture",
                 L"kMagaziner_lock_size_explain", L"kMagazine_lock_format_explain"},
    .sizeKeyNine = L"kMagazine_lock_size_explain_nine",
    .sizeKey = L"kMagazine_lock_size_explain",
    .descriptionKeyNine = L"kMagazine_lock_explain_VEXO9",
    .descriptionKey = L"kMagazine_lock_explain",
};

constexpr const wchar_t* kWarningTitle = L"kDialog_Title_Waning_Info";
// Holds a label and a pattern, each ended by a null, and the literal's own null closes the list.
// The caller passes sizeof because a string length would stop at the first null.
constexpr wchar_t kJpgFilter[] = L"jpg文件(*.jpg)\0*.jpg\0";
// The upload area's picture of the wallpaper: as high as the area, as wide as the screen's
// proportions give (1080 x 1920 and 1080 x 2160).
constexpr int kThumbHeight = 118;
// 118 * 1080 / 1920 is 66.4, cut to 66; for the tall screen 118 * 1080 / 2160 is exactly 59. A
// change of kThumbHeight needs both widths worked out again.
constexpr int kThumbWidth = 66;
constexpr int kThumbWidthTall = 59;
constexpr RECT kPreviewPadding{100, 7, 0, 0};
const NodePath kWallpaperPath{"wallpaper", "image"};
constexpr const char* kLockWallpaper = "unlock_wallpaper_1.jpg";

void warn(const std::wstring& key) {
    ShowMessageBoxByKeys(key, kWarningTitle, g_mainWindowHandle, kMessageBoxOk, 0, L"", L"");
}

// The style's picture for the open theme's wallpaper, or the missing-picture mark.
std::wstring stylePicture(const wchar_t* const (&names)[4], int showType) {
    bool light = false;
    const std::wstring path =
        GetResourcePicturePath(names[0], names[1], names[2], names[3], light, false, false, showType);
    // The state "-" stands for a file that is not there. Both cases give the mark, so the canvas
    // is not handed an empty or dead path.
    if (path.empty() || RecentFileState(zth::sys::wideToUtf8(path)) == "-")
        return GetMissingPicturePath();
    return path;
}

}  // namespace

const UnlockStyleSheet& SlideStyleSheet() {
    return kSlideSheet;
}
const UnlockStyleSheet& MagazineStyleSheet() {
    return kMagazineSheet;
}

// The flag starts at 1 for the slide page and 0 for the magazine page, before any theme is read.
// Afterwards syncStyleChecks only clears it, and a click on the page's own switch sets it.
CUnlockStylePage::CUnlockStylePage(CPaintManagerUI* manager, const UnlockStyleSheet& sheet)
    : ZLayoutPage(manager, sheet.layoutFile), _sheet(sheet), _ownStyleActive(sheet.activeAtStart ? 1 : 0) {}

void CUnlockStylePage::initControls() {
    CPaintManagerUI* manager = paintManager();
    _ownCheck = dynamic_cast<COptionUI*>(manager->FindSubControlByName(this, _sheet.ownCheck));
    _uploadButton = manager->FindSubControlByName(this, _sheet.uploadButton);
    _uploadThumb = manager->FindSubControlByName(this, _sheet.uploadThumb);
    _description = manager->FindSubControlByName(this, _sheet.description);
    _previewContainer = dynamic_cast<CContainerUI*>(manager->FindSubControlByName(this, _sheet.previewContainer));
    // Without the container no canvas is made here, so the methods that use _canvas test it for
    // null.
    if (_previewContainer == nullptr)
        return;
    // The canvas is added to the container once, here. Later calls of buildPreview reuse the same
    // canvas and change only its size and items.
    buildPreview();
    if (_canvas != nullptr)
        _previewContainer->Add(_canvas);
}

void CUnlockStylePage::onNotify(TNotifyUI& msg) {
    // Messages with a sender are clicks and capture requests and end here. Reload and tint
    // messages count only without a sender, as uploadWallpaper sends its own.
    if (msg.pSender != nullptr) {
        if (msg.sType == DUI_MSGTYPE_CLICK)
            onClick(msg.pSender);
        else if (msg.sType == kNotifyScreenCaptureMsg)
            screenCapture();
        else if (msg.sType == kNotifyCoverCaptureMsg)
            coverCapture();
        return;
    }
    if (msg.sType == kNotifyReloadDataMsg) {
        applyTexts();
        refreshOnShow();
        if (_previewContainer != nullptr)
            buildPreview();
        layoutPreview();
    } else if (msg.sType == kNotifyDeepTintMsg) {
        // The wallpaper may now call for the other of the deep and tint overlays, so the picture
        // is chosen again; buildPreview returns early when the choice is unchanged.
        buildPreview();
        showWallpaperInUploadArea();
    }
}

// Does two jobs: it mirrors the theme's style in the switches and returns the path of the lock
// wallpaper, empty when no theme is open.
std::string CUnlockStylePage::syncStyleChecks() {
    if (g_currentTheme == nullptr)
        return {};
    const int active = MirrorUnlockStyle(paintManager(), g_currentTheme->getValue({}, "unlock"));
    // An index of -1 means that a switch was not found, and the flag then keeps its value. The
    // std::string makes this a comparison of the texts rather than of two pointers.
    if (active >= 0 && kUnlockStyles[active] != std::string(_sheet.style))
        _ownStyleActive = 0;
    return g_currentTheme->getValue(kWallpaperPath, kLockWallpaper);
}

void CUnlockStylePage::refreshOnShow() {
    const std::string path = syncStyleChecks();
    CheckThemePictureUpload(zth::sys::pathToWide(path), _canvas, kThemePictureLockWallpaper);
    showWallpaperInUploadArea();
}

void CUnlockStylePage::showWallpaperInUploadArea() {
    CControlUI* thumb = _uploadThumb;
    if (thumb == nullptr)
        return;
    const std::string path = g_currentTheme != nullptr ? g_currentTheme->getValue(kWallpaperPath, kLockWallpaper) : "";
    std::string state = path.empty() ? "-" : RecentFileState(path);
    // The size is set before the early return below, because the screen's proportions can change
    // while path and state stay the same.
    thumb->SetFixedWidth(LockScreenIsTall() ? kThumbWidthTall : kThumbWidth);
    thumb->SetFixedHeight(kThumbHeight);
    // Both must match to skip the work: a picture replaced under the same name keeps its path but
    // changes its state, and so still gets through.
    if (path == _thumbPath && state == _thumbState)
        return;
    const bool stored = state != "-";
    // Named whole: the control library reads a relative name from the skin folder, not from the
    // working folder the theme's paths are relative to.
    std::error_code error;
    // The overload with an error code does not throw for a path that can't be resolved. It returns
    // an empty path instead, which clears the picture below.
    const std::filesystem::path whole = stored ? std::filesystem::absolute(std::filesystem::u8path(path), error)
                                               : std::filesystem::path();
    thumb->SetBkImage(stored && !whole.empty() ? zth::sys::pathToWide(whole.string()).c_str() : L"");
    // The same name over a picture replaced since shows the new one.
    if (state != _thumbState)
        thumb->Invalidate();
    _thumbPath = path;
    _thumbState = std::move(state);
}

// The first call makes the canvas, and later ones only fit its size to the theme. Both then go on
// to the overlay, which is remade only when its picture has changed.
void CUnlockStylePage::buildPreview() {
    if (_canvas == nullptr) {
        _canvas = new CDrawPreview(kLockScreenWidth, kLockScreenHeight, true);
        _canvas->SetFixedWidth(kLockPreviewWidth);
        _canvas->SetFixedHeight(kLockPreviewHeight);
        _canvas->SetName(_sheet.canvasName);
        // syncStyleChecks supplies the path but also sets the style switches, so making the canvas
        // already mirrors the theme's style. The wallpaper is set in this branch only; a new
        // upload sets it in uploadWallpaper.
        _canvas->setBackgroundPicture(zth::sys::pathToWide(syncStyleChecks()));
    } else {
        FitLockPreview(*_canvas);
    }
    const std::wstring picture = stylePicture(_sheet.overlayPictures, _sheet.showType);
    LockElementRecord record;
    record.name = _sheet.overlayEntry;
    // The signature is taken from the chosen picture, so a change from the deep to the tint file
    // no longer matches the item held and leads to a rebuild.
    record.signature = LockFrameSignature(picture);
    // The overlay and the masks as they are made already: nothing to make or paint again.
    if (_canvas->holdsItem(record.name, record.signature))
        return;
    // Everything goes, masks included, because AddMaskPreviewItems below adds the masks anew;
    // keeping the old ones would double them.
    _canvas->removeAllItems();
    record.rect = {0, 0, kLockScreenWidth, LockScreenHeight()};
    _canvas->registerItemName(record.name);
    record.item = new CDrawItem(record.rect.left, record.rect.top, record.rect.right, record.rect.bottom);
    AddMaskPreviewItems(_canvas, false, false, _sheet.showType, false);
    record.item->setImagePath(picture);
    // A refused item still belongs to this method and is deleted here; an accepted one is left to
    // the canvas and must not be deleted.
    if (!_canvas->addItem(record))
        delete record.item;
}

void CUnlockStylePage::layoutPreview() {
    const bool nine = LockScreenIsTall();
    const int width = nine ? kLockPreviewWidthTall : kLockPreviewWidth;
    if (_previewContainer != nullptr) {
        _previewContainer->SetMaxWidth(width);
        if (!nine)
            _previewContainer->SetPadding(kPreviewPadding);
    }
    ApplyLanguageTextForKey(nine ? _sheet.sizeKeyNine : _sheet.sizeKey);
    if (_description != nullptr) {
        _description->SetMaxWidth(width);
        // A null key leaves the description's text alone. The slide sheet has null for both keys,
        // so there only the width is changed.
        if (const wchar_t* key = nine ? _sheet.descriptionKeyNine : _sheet.descriptionKey)
            _description->SetText(GetLanguageText(key).c_str());
    }
}

void CUnlockStylePage::applyTexts() {
    // Null entries are passed over, so a sheet may fill fewer keys than another: the slide sheet
    // names six, the magazine sheet seven.
    for (const wchar_t* key : _sheet.textKeys)
        if (key != nullptr)
            ApplyLanguageTextForKey(key);
    if (_canvas == nullptr)
        return;
    std::wstring date;
    std::wstring weekday;
    std::wstring time;
    FormatPreviewClockTexts(date, weekday, time);
    _canvas->setItemText(_sheet.dateItem, date);
    _canvas->setItemText(_sheet.weekItem, weekday);
}

void CUnlockStylePage::onClick(CControlUI* sender) {
    if (sender == _uploadButton && _uploadButton != nullptr) {
        uploadWallpaper();
    } else if (sender == _ownCheck && _ownCheck != nullptr) {
        // The main window writes the style; the page only notices a click on the active one.
        if (_ownStyleActive == 1)
            warn(L"kWarn_unlock_ways_last_notice");
        else
            _ownStyleActive = 1;
    }
}

void CUnlockStylePage::uploadWallpaper() {
    wchar_t file[kDialogPathCapacity] = {};
    if (!OpenFileDialog(file, kDialogPathCapacity, kJpgFilter, sizeof(kJpgFilter)))
        return;
    int width = 0;
    int height = 0;
    // Fills in the width and height that the size test below relies on, so it has to come before
    // that test.
    if (!CheckPictureIntake(file, kLockWallpaperRule, width, height))
        return;
    if (g_currentTheme == nullptr)
        return;
    // The size first, so that a picture of the wrong size is never stored.
    const bool nine = LockScreenIsTall();
    // Both sides must match exactly, with no scaling. A picture kLockScreenHeight high is right
    // for the normal screen but refused on a tall one, with the warning whose key ends in "_nine".
    if (width != kLockScreenWidth || height != (nine ? kLockScreenHeightTall : kLockScreenHeight)) {
        warn(nine ? L"kWarn_upload_correct_unlock_pic_nine" : L"kWarn_upload_correct_unlock_pic");
        return;
    }
    const int32_t result = g_currentTheme->setValue(kWallpaperPath, kLockWallpaper, zth::sys::wideToUtf8(file));
    // Only a picture the theme took is shown; the preview keeps the stored one otherwise.
    if (result != kResultOk) {
        warn(PictureUploadWarningKey(result));
        return;
    }
    if (_canvas != nullptr)
        _canvas->setBackgroundPicture(file);
    // Sent without a sender, so that onNotify takes it as a tint message and renews the overlay
    // and the upload area's picture; that is why neither is done here. The last argument makes it
    // asynchronous, so it is handled after this method has finished.
    paintManager()->SendNotify(nullptr, kNotifyDeepTintMsg, 0, 0, true);
    Invalidate();
}

bool CUnlockStylePage::captureAllowed() {
    // The third argument tells which page is asking, since both pages run this code. The switch's
    // state is read only when the switch was found.
    return LockCaptureAllowed(paintManager(), _ownCheck != nullptr, _sheet.tab,
                              _ownCheck != nullptr && _ownCheck->IsSelected());
}

void CUnlockStylePage::screenCapture() {
    if (!captureAllowed() || g_currentTheme == nullptr || _canvas == nullptr)
        return;
    StoreLockPreviewCapture(*_canvas);
}

void CUnlockStylePage::coverCapture() {
    if (!captureAllowed() || g_currentTheme == nullptr)
        return;
    // The cover is composed on a hidden canvas of its own, so the items of the visible preview
    // stay as they are. It lives only until this method returns, so the capture must be done with
    // it by then.
    CDrawPreview cover(kLockScreenWidth, kLockScreenHeight, false);
    cover.SetFixedWidth(kLockPreviewWidthTall);
    cover.SetFixedHeight(kLockPreviewHeight);
    cover.SetVisible(false);
    std::wstring wallpaper = GetUnlockWallpaperPath();
    // With no lock wallpaper to show, the default picture for the screen's proportions stands in.
    // The folder is joined without a separator, so programFolder has to end in one.
    if (wallpaper.empty())
        wallpaper = zth::sys::pathToWide(zth::sys::programFolder()) +
                    (LockScreenIsTall() ? L"default9.1/wallpaper/unlock_wallpaper_1.jpg"
                                 : L"default8.0/wallpaper/unlock_wallpaper_1.jpg");
    cover.setBackgroundPicture(wallpaper);
    applyTexts();
    refreshOnShow();
    layoutPreview();
    LockElementRecord record;
    record.name = _sheet.coverEntry;
    // The cover's item uses kLockScreenHeight on tall themes too, unlike the overlay in
    // buildPreview, which follows LockScreenHeight().
    record.rect = {0, 0, kLockScreenWidth, kLockScreenHeight};
    cover.registerItemName(record.name);
    record.item = new CDrawItem(0, 0, kLockScreenWidth, kLockScreenHeight);
    CaptureCoverPicture(stylePicture(_sheet.coverPictures, _sheet.showType), record, cover);
}
