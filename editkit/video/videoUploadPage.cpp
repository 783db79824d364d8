// The video pages' upload of the video and of its picture, their cell, preview and labels.
#include "editkit/video/videoUploadPage.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "editkit/canvas/drawPreview.h"
#include "editkit/pictures/fileDialogs.h"
#include "editkit/pictures/zResPicturePage.h"
#include "editkit/video/mp4Reader.h"
#include "model/theme/themeResource.h"
#include "model/utils/resultCodes.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/atomicFile.h"
#include "platform/sys/programFolder.h"
#include "platform/sys/utf.h"
#include "ui/checkUploadImage.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/recentFileState.h"

namespace fs = std::filesystem;

namespace {

// Pairs of label and pattern, each closed by a zero; the literal's own final zero ends the list.
// The length must be passed with sizeof, since a string length function would stop at the first
// inner zero.
constexpr wchar_t kMp4Filter[] = L"mp4文件(*.mp4)\0*.mp4\0";
// The video and its picture fill the phone's screen.
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
constexpr int kScreenHeightNine = 2160;
// The video's limits, compared as unsigned numbers: exactly 60 seconds and 30 frames pass.
constexpr std::uint32_t kMaxVideoBytes = 0xF00000;
// The reader rounds the duration half up before this comparison: 60.4 seconds read as 60 and pass,
// 60.5 read as 61 and are refused.
constexpr std::uint32_t kMaxVideoSeconds = 60;
// Also compared after rounding, so 29.97 and 30.4 frames per second both count as 30.
constexpr std::uint32_t kMaxFramesPerSecond = 30;
constexpr int kMaxPictureKB = 1024;
constexpr const wchar_t* kPictureSizeLimitKey = L"kWarn_upload_lessthenoneM_pic";
// The template pictures a cell shows without a usable side file.
constexpr const char* kTemplatePicture = "default8.0/wallpaper/unlock_wallpaper_1.jpg";
constexpr const char* kTemplatePictureNine = "default9.1/wallpaper/unlock_wallpaper_1.jpg";
constexpr const char* kTemplateHomeWallpaper = "default8.0/wallpaper/home_wallpaper_0.jpg";
constexpr const char* kTemplateHomeWallpaperNine = "default9.1/wallpaper/home_wallpaper_0.jpg";
const NodePath kHomeWallpaperPath{"wallpaper", "image"};
constexpr const char* kHomeWallpaperName = "home_wallpaper_0.jpg";
// The own preview's size and place: the VEXO9.1 screen is taller, so the preview is narrower and
// moves right.
constexpr int kPreviewWidth = 285;
// Both widths follow from the height of 506: 506 * 1080 / 1920 is about 285, and 506 * 1080 / 2160
// is 253, close to this value.
constexpr int kPreviewWidthNine = 252;
constexpr int kPreviewHeight = 506;
constexpr RECT kPreviewPadding{100, 7, 0, 0};
constexpr RECT kPreviewPaddingNine{130, 7, 0, 0};
constexpr RECT kPreviewLabelPadding{100, 7, 0, 0};
constexpr RECT kPreviewLabelPaddingNine{130, 0, 0, 0};

// False without a theme too, so callers then fall back to the sizes and templates of the 1920
// screen.
bool nineTheme() {
    return g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91;
}

// The parts are joined without a separator, so the program folder's path has to end with one.
std::wstring underProgramFolder(const char* relative) {
    return zth::sys::pathToWide(zth::sys::programFolder() + relative);
}

// The first two lines of the cell: the format and the size the picture must have.
void labelCell(PictureItemInfo& record) {
    // The size is fixed text for all theme versions, matching the one size that acceptPicture lets
    // through.
    record.formatText = GetLanguageText(L"kTransformation_lock_picture_format") + L"jpg";
    record.sizeText = GetLanguageText(L"kUnlock_video_file_Size") + L"1080*1920";
}

// The side file written whole in place of the old one, its folder made first.
bool writeSideFile(const std::wstring& source, const std::string& target) {
    // sidePath gives an empty path when there is no theme.
    if (target.empty())
        return false;
    // create_directories returns false for a folder that already exists, so success is judged by
    // the error code. Passing the code also keeps a file system failure from throwing.
    std::error_code error;
    const fs::path folder = fs::u8path(target).parent_path();
    if (!folder.empty())
        fs::create_directories(folder, error);
    return !error && zth::sys::copyFileAtomically(zth::sys::wideToUtf8(source), target);
}

}  // namespace

// The preview passed in may be null and belongs to the caller's layout. If the sheet names a
// preview container and initControls finds it, the page puts a preview of its own in its place;
// the later methods tell the two cases apart by _previewContainer.
CVideoUploadPage::CVideoUploadPage(CPaintManagerUI* manager, const VideoUploadSheet& sheet, CDrawPreview* preview)
    : ZLayoutPage(manager, sheet.layoutFile), _sheet(sheet), _preview(preview) {}

// Finds the sheet's controls, builds the one-cell picture grid and, where wanted, the page's own
// preview. Controls missing from the layout leave null members, which the other methods check.
void CVideoUploadPage::initControls() {
    CPaintManagerUI* manager = paintManager();
    auto* container = dynamic_cast<CContainerUI*>(manager->FindSubControlByName(this, _sheet.gridContainer));
    _uploadButton = manager->FindSubControlByName(this, _sheet.uploadButton);
    if (_sheet.previewContainer != nullptr)
        _previewContainer = dynamic_cast<CContainerUI*>(manager->FindSubControlByName(this, _sheet.previewContainer));

    PictureItemInfo record;
    record.index = 0;
    record.formatText = L"格式：jpg";
    record.sizeText = GetLanguageText(L"kSlider_lock_size_explain");
    _grid = new ZResPicturePage(this, false, nullptr, 80, 80, 0, 0);
    _grid->setShowInfoArea(true);
    _grid->setShowFileButtons(true);
    _grid->setShowSecondLabel(true);
    _grid->setShowFirstLabel(true);
    _grid->setShowCellBorder(false);
    _grid->setFitPictureOption(true);
    _grid->setNotifyClicks(true);
    _grid->setCellSize(_sheet.cellWidth, 270);
    _grid->setPictureSize(112, 224);
    _grid->setName(_sheet.gridName);
    _grid->setFileFilter(kPictureFilterJpg);
    // The cell needs one record from the start: refreshCell changes a copy of the first item and
    // gives up on an empty list.
    _grid->setItems({record}, false);
    // Once added, the grid belongs to the container. Without a container nothing else would free
    // it, and the member must become null so that refreshCell and replacePicture skip it.
    if (container != nullptr)
        container->Add(_grid);
    else
        delete std::exchange(_grid, nullptr);

    if (_previewContainer != nullptr) {
        _preview = new CDrawPreview(kScreenWidth, kScreenHeight, true);
        _preview->SetFixedWidth(kPreviewWidth);
        _preview->SetFixedHeight(kPreviewHeight);
        _preview->iconWallpaperMode = true;
        _preview->SetName(_sheet.previewName);
        _previewContainer->Add(_preview);
    }
    reload();
}

void CVideoUploadPage::onNotify(TNotifyUI& msg) {
    // Messages without a sender are broadcasts to the pages, so they are handled here and never
    // reach the button and grid branches.
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg) {
            // The layout comes before the reload because the newly loaded theme may have another
            // version, and so another screen height and preview width.
            layoutPreview();
            reload();
        } else if (_sheet.reloadNotify != nullptr && msg.sType == _sheet.reloadNotify) {
            // The sheet's own message refreshes the content only; the layout stays as it is.
            reload();
        }
        return;
    }
    if (msg.pSender == _uploadButton && _uploadButton != nullptr) {
        if (msg.sType == DUI_MSGTYPE_MOUSEENTER)
            showUploadHover();
        else if (msg.sType == DUI_MSGTYPE_MOUSELEAVE)
            labelUploadButton();
        else if (msg.sType == DUI_MSGTYPE_CLICK)
            uploadVideo();
    } else if (msg.pSender == this && msg.sType == kReplacePictureNotify) {
        // The grid reports its replacement in the name of this page; which grid it was is told by
        // wParam, checked in replacePicture.
        replacePicture(msg);
    }
}

void CVideoUploadPage::reload() {
    relabel();
    refreshPreview();
    refreshCell();
}

void CVideoUploadPage::relabel() {
    for (const wchar_t* key : _sheet.labelKeys)
        ApplyLanguageTextForKey(key);
    // Comes last so that a text the keys have put on the button gives way to the one for the
    // stored state.
    labelUploadButton();
}

// A value in the theme is not enough: it must also lead to an existing regular file, otherwise the
// button offers the upload again.
bool CVideoUploadPage::videoStored() const {
    return g_currentTheme != nullptr && RecentRegularFile(g_currentTheme->getValue(_sheet.videoPath, _sheet.videoName));
}

std::string CVideoUploadPage::sidePath() const {
    return g_currentTheme != nullptr ? g_currentTheme->sideFilePath(_sheet.sideFile) : std::string();
}

// Chooses among three texts: the upload text without a video, the sheet's text for a stored one,
// or a fixed word when the sheet has none. It also undoes the hover text when the mouse leaves.
void CVideoUploadPage::labelUploadButton() {
    if (_uploadButton == nullptr)
        return;
    // Set here rather than through the key map, which lists the button for the plain key only: the
    // language switch relabels every control without knowing whether a video is stored.
    if (!videoStored())
        _uploadButton->SetText(GetLanguageText(_sheet.uploadKey).c_str());
    else if (_sheet.uploadKeyStored != nullptr)
        _uploadButton->SetText(GetLanguageText(_sheet.uploadKeyStored).c_str());
    else
        _uploadButton->SetText(GetUiLanguage() == 1 ? L"Added" : L"已添加");
}

void CVideoUploadPage::showUploadHover() {
    if (videoStored())
        _uploadButton->SetText(GetUiLanguage() == 1 ? L"Replace" : L"替换");
}

// Runs the checks from the file's kind to its size and limits, and stores the video only after all
// of them. The first one that fails gives the only warning.
void CVideoUploadPage::uploadVideo() {
    if (g_currentTheme == nullptr)
        return;
    wchar_t file[kDialogPathCapacity] = {};
    if (OpenFileDialog(file, kDialogPathCapacity, kMp4Filter, sizeof(kMp4Filter))) {
        const std::string path = zth::sys::wideToUtf8(file);
        // The results start at 0 because the reader leaves those it cannot find untouched. A file
        // that reads successfully but gives no usable picture size thus fails the next check with
        // a width of 0.
        char brand[32] = {};
        std::uint32_t bytes = 0;
        std::uint32_t seconds = 0;
        std::uint32_t framesPerSecond = 0;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        if (!ReadMp4VideoInfo(path.c_str(), brand, sizeof brand, &bytes, &seconds, &framesPerSecond, &width, &height)) {
            // Covers a file that cannot be opened, one without an "mp4" brand, and one without a
            // video track or a duration.
            WarnByKey(L"kWarn_upload_correct_unlock_video_nine_files");
        } else if (width != kScreenWidth || height != kScreenHeight) {
            // The reader rounds odd sizes down to even ones, so a track 1081 pixels wide counts as
            // 1080 and passes, while 1082 does not.
            WarnByKey(L"kWarn_upload_correct_unlock_video_nine_format");
        } else if (bytes >= kMaxVideoBytes || seconds > kMaxVideoSeconds || framesPerSecond > kMaxFramesPerSecond) {
            // The byte limit is exclusive: a file of exactly 15,728,640 bytes is refused. One of 4
            // GiB or more is reported as the largest 32-bit number and is refused here too.
            WarnByKey(L"kWarn_upload_correct_unlock_video_nine_size");
        } else if (g_currentTheme->setValue(_sheet.videoPath, _sheet.videoName, path) != kResultOk) {
            WarnByKey(L"kWarn_upload_correct_unlock_video_nine_false");
        } else {
            // The theme holds the video now, so videoStored gives the new answer and the button
            // changes before the message appears.
            labelUploadButton();
            WarnByKey(L"kWarn_upload_correct_unlock_video_victory");
            labelUploadButton();
            if (_sheet.videoStoredNotify != nullptr)
                paintManager()->SendNotify(nullptr, _sheet.videoStoredNotify);
        }
    }
    // Outside the dialog's branch, so it also happens after a cancelled dialog or a refused file.
    if (_sheet.relabelAfterAttempt)
        relabel();
}

void CVideoUploadPage::replacePicture(TNotifyUI& msg) {
    // The pointer in wParam is only compared, not followed, so a message from another grid is
    // simply ignored.
    if (_grid == nullptr || reinterpret_cast<ZResPicturePage*>(msg.wParam) != _grid)
        return;
    const std::wstring file = _grid->chosenFile();
    if (file.empty())
        return;
    int width = 0;
    int height = 0;
    // The file's size and dimensions are checked first and its content only if they pass. The
    // first call also fills width and height for acceptPicture.
    if (!CheckUploadImage(file, width, height, true, kMaxPictureKB, kPictureSizeLimitKey) ||
        !CheckPictureContent(file, PictureKinds::PngOrJpeg))
        return;
    acceptPicture(file, width, height, static_cast<int>(msg.lParam));
}

// Stores the picture as the theme's side file, then shows it in the cell and the preview, tells
// the others and offers it as the home wallpaper. Every return before the side file is written
// leaves the page and the theme as they were.
void CVideoUploadPage::acceptPicture(const std::wstring& file, int width, int height, int cellIndex) {
    if (_grid->name() != _sheet.gridName || g_currentTheme == nullptr)
        return;
    // The same size on every version: the picture stands for the video, which has this size.
    if (width != kScreenWidth || height != kScreenHeight) {
        WarnByKey(_sheet.pictureSizeKey);
        return;
    }
    // The side file first: the cell and the preview show only a picture the theme keeps.
    if (!writeSideFile(file, sidePath())) {
        WarnByKey(L"kWarn_upload_systemui_pic");
        return;
    }
    // A cell index without an item skips only the cell's update; the picture is already stored, so
    // the preview and the notification still follow.
    if (PictureItemInfo* record = _grid->selectItem(cellIndex)) {
        PictureItemInfo changed = *record;
        labelCell(changed);
        changed.filePath = file;
        _grid->updateItem(changed);
    }
    if (_preview != nullptr) {
        // The page's own preview takes the picture's size as its design area. A preview handed in
        // by the caller shows the whole phone screen, so its height follows the theme's version.
        if (_previewContainer != nullptr) {
            _preview->setDesignRect(0, 0, kScreenWidth, kScreenHeight);
        } else {
            _preview->setDesignRect(0, 0, kScreenWidth, nineTheme() ? kScreenHeightNine : kScreenHeight);
            if (nineTheme())
                _preview->wallpaperMode = true;
        }
        _preview->setBackgroundPicture(file);
        _preview->Invalidate();
    }
    // Sent without a sender, the form in which onNotify accepts a sheet's reload message.
    if (_sheet.pictureNotify != nullptr)
        paintManager()->SendNotify(nullptr, _sheet.pictureNotify);
    // The home wallpaper has a rule of its own (its node's size); the theme answers the offer, and
    // a refusal is no failure of this upload.
    if (_sheet.offersHomeWallpaper)
        g_currentTheme->setValue(kHomeWallpaperPath, kHomeWallpaperName, zth::sys::wideToUtf8(file));
    Invalidate();
}

// Shows the theme's side file in the cell, or a template picture when there is none that can be
// used.
void CVideoUploadPage::refreshCell() {
    if (_grid == nullptr || _grid->items().empty())
        return;
    PictureItemInfo record = _grid->items().front();
    labelCell(record);
    const bool nine = nineTheme();
    // The cell's picture keeps the screen's proportions: 112 x 224 is 1 to 2 like 1080 x 2160, and
    // 117 x 208 is 9 to 16 like 1080 x 1920.
    if (nine)
        _grid->setPictureSize(112, 224);
    else
        _grid->setPictureSize(117, 208);
    const std::string side = sidePath();
    if (!RecentRegularFile(side)) {
        record.filePath = underProgramFolder(nine ? kTemplatePictureNine : kTemplatePicture);
    } else {
        const std::wstring sideFile = zth::sys::pathToWide(side);
        int width = 0;
        int height = 0;
        // The dimensions are compared after the call that fills them, and the && keeps that order.
        // A file must meet the same limits and exact size as a newly chosen picture.
        const bool usable = CheckUploadImage(sideFile, width, height, true, kMaxPictureKB, kPictureSizeLimitKey,
                                             FileLook::AsShown) &&
                            width == kScreenWidth && height == kScreenHeight;
        // A side file of another size stands for no picture of this version's screen.
        record.filePath = usable ? sideFile : underProgramFolder(kTemplatePicture);
    }
    _grid->setItems({record}, false);
    _grid->reload();
}

// Refreshes only a preview that the page made itself; one handed in by the caller is left as it
// is.
void CVideoUploadPage::refreshPreview() {
    if (_previewContainer == nullptr || _preview == nullptr || g_currentTheme == nullptr)
        return;
    const std::string side = sidePath();
    if (RecentRegularFile(side)) {
        // The 1920 height applies to every version here, since acceptPicture stores pictures of
        // that size only.
        _preview->setDesignRect(0, 0, kScreenWidth, kScreenHeight);
        _preview->setBackgroundPicture(zth::sys::pathToWide(side));
    } else {
        // Without a side file the template home wallpaper stands in, and the design area then
        // follows the theme's screen height.
        const bool nine = nineTheme();
        _preview->setDesignRect(0, 0, kScreenWidth, nine ? kScreenHeightNine : kScreenHeight);
        _preview->setBackgroundPicture(underProgramFolder(nine ? kTemplateHomeWallpaperNine : kTemplateHomeWallpaper));
    }
    _preview->Invalidate();
}

// Fits the page's own preview, its container and its label to the theme's version. It does not
// choose the picture; the reload that follows it in onNotify does.
void CVideoUploadPage::layoutPreview() {
    if (_previewContainer == nullptr)
        return;
    const bool nine = nineTheme();
    _previewContainer->SetMaxWidth(nine ? kPreviewWidthNine : kPreviewWidth);
    _previewContainer->SetPadding(nine ? kPreviewPaddingNine : kPreviewPadding);
    if (_sheet.previewLabel != nullptr)
        if (CControlUI* label = paintManager()->FindSubControlByName(this, _sheet.previewLabel))
            label->SetPadding(nine ? kPreviewLabelPaddingNine : kPreviewLabelPadding);
    if (_preview == nullptr)
        return;
    if (nine)
        _preview->setScreenHeight2160();
    else
        _preview->setScreenHeight1920();
    // Only the width changes between versions; the height stays at the 506 set in initControls.
    _preview->SetFixedWidth(nine ? kPreviewWidthNine : kPreviewWidth);
}
