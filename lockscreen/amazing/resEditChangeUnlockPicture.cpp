// The wallpaper page: its grids, the lock-wallpaper lists with their limits and change period,
// their adds, imports, replaces and deletes, the single wallpaper and the switch.
#include "lockscreen/amazing/resEditChangeUnlockPicture.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>

#include "editkit/canvas/drawPreview.h"
#include "editkit/pictures/pictureUploadReport.h"
#include "editkit/pictures/zResPicturePage.h"
#include "lockscreen/amazing/resEditPendantShowList.h"
#include "lockscreen/pendants/lockPreviewScreen.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "model/theme/themeResource.h"
#include "model/utils/resultCodes.h"
#include "platform/duilib/comboUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "platform/sys/utf.h"
#include "platform/win/dialogs.h"
#include "platform/win/screen.h"
#include "ui/checkUploadImage.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"
#include "ui/themePicturePaths.h"
#include "ui/uiHelpers.h"
#include "ui/wallpaperBrightness.h"

namespace {

// Runs a wallpaper page with a single-picture grid and two lists, 1080*1920 and 1080*2160, that
// are meant to grow and shrink in pairs. Notifications enter at onNotify, which handles messages
// without a sender itself and passes grid messages to onPageNotify and clicks to their handlers. A
// list change goes both into the theme's layout, through AmazingLayoutAccess, and into _list1920
// or _list2160, from which applyListLimits refills the grids. Added, replaced and deleted list
// pictures are committed when both lists are equally long. reload reads everything back from the
// layout.
constexpr const wchar_t* kSingleGridName = L"ResEditUnlockChangeWallPic";
constexpr const wchar_t* kGrid1920Name = L"ResEditUnlockChange1920WallPic";
constexpr const wchar_t* kGrid2160Name = L"ResEditUnlockChange2160WallPic";
constexpr const wchar_t* kSaveButtonName = L"ResMenuSaveBtn";
constexpr const wchar_t* kPeriodRefusedKey = L"kWarn_unlock_wallpaper_period_refused";
constexpr const wchar_t* kCopyFailedKey = L"kWarn_unlock_wallpaper_copy_failed";
constexpr const wchar_t* kSwitchOnImage = L"file='png\\ryx-x.png' dest='0,3,15,18'";
constexpr const wchar_t* kSwitchOffImage = L"file='png\\ryx.png' dest='0,3,15,18'";
constexpr const wchar_t* kFoldOpenImage = L"file='png\\select_icon_up.png' dest='0,0,19,19'";
constexpr const wchar_t* kFoldedImage = L"file='png\\select_icon_down.png' dest='0,0,19,19'";
const NodePath kWallpaperImages{"wallpaper", "image"};
constexpr const char* kLockWallpaperName = "unlock_wallpaper_1.jpg";
// The position in this array is the combo's item index: 0 means 1 minute, 1 means 10 and 2 means
// 60. kTenMinutesIndex has to follow the 10 if the order changes.
constexpr std::array<int, 3> kPeriodMinutes{1, 10, 60};
constexpr int kTenMinutesIndex = 1;
constexpr int kListLimit = 10;
constexpr int kTenMinutesLimit = 6;
constexpr int kWideScreen = 1280;
// The pendant list: its columns and its border.
constexpr int kPanelWidth = CResEditPendantShowList::kColumnsWidth + 15;
constexpr int kNarrowAddRow = 330;
constexpr int kSingleCellWidth = 130;

int themeVersion() { return g_currentTheme != nullptr ? g_currentTheme->getVersion() : kVersionNone; }

bool narrowScreen() { return zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN) < kWideScreen; }

std::wstring formatCaption() { return GetLanguageText(L"kTransformation_lock_picture_format") + L"jpg"; }

std::wstring screenSizeCaption() {
    return GetLanguageText(L"kUnlock_video_file_Size") + (LockScreenIsTall() ? L"1080*2160" : L"1080*1920");
}

// A file the page can open for reading; the upload check refuses any other without a word.
bool readableFile(const std::wstring& path) {
    // The error_code overload turns a missing path or a failed query into false instead of an
    // exception. Opening the stream then proves read access, which is_regular_file does not test.
    const std::filesystem::path file(zth::sys::wideToUtf8(path));
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) && std::ifstream(file, std::ios::binary).good();
}

}  // namespace

// The preview, the path string and the position frame are kept as plain pointers, so they have to
// outlive the page.
CResEditChangeUnlockPicture::CResEditChangeUnlockPicture(CPaintManagerUI* manager, CDrawPreview* preview,
                                                         std::wstring* backgroundPath, CPositionFrame* positionFrame)
    : ZLayoutPage(manager, L"res_edit_unlock_change_picture_page.xml"),
      _preview(preview),
      _backgroundPath(backgroundPath),
      _positionFrame(positionFrame) {}

// An unknown period falls back to the first entry, so 10 gives 1 but 5 gives 0. The two
// conversions are therefore not exact inverses: 5 goes to index 0 and comes back as 1 minute.
int CResEditChangeUnlockPicture::periodIndex(int minutes) {
    const auto found = std::find(kPeriodMinutes.begin(), kPeriodMinutes.end(), minutes);
    return found == kPeriodMinutes.end() ? 0 : static_cast<int>(found - kPeriodMinutes.begin());
}

// An index outside the array, such as the -1 of a combo without a selection, gives -1, which
// applyListLimits reads as "no period".
int CResEditChangeUnlockPicture::periodMinutes(int index) {
    return index >= 0 && index < static_cast<int>(kPeriodMinutes.size()) ? kPeriodMinutes[static_cast<std::size_t>(index)]
                                                                         : -1;
}

void CResEditChangeUnlockPicture::initControls() {
    CPaintManagerUI* manager = paintManager();
    _periodCombo = dynamic_cast<CComboUI*>(manager->FindControl(L"ResEditUnlockChangeTimedurComboBox"));
    if (_periodCombo != nullptr) {
        _periodCombo->SetAttribute(L"itemalign", L"center");
        _periodCombo->SetTextPadding(RECT{-16, 0, 0, 0});
    }
    _switch = dynamic_cast<CCheckBoxUI*>(manager->FindControl(L"ResEditUnlockChangePapersSwitch_Btn"));
    _foldButton = dynamic_cast<CCheckBoxUI*>(manager->FindControl(L"ResEditUnlockChangePapersSwitch_FoldBtn"));
    _wallpaperArea = manager->FindControl(L"ResEditUnclockWallPaperArrayPaper");
    _pendantListLayout = dynamic_cast<CContainerUI*>(manager->FindControl(L"ResEditUnlockChangePendantListLayout"));
    // The null tests let initControls run again without building a second set of grids. A grid
    // whose container was not found stays null and is tried again on the next run.
    if (_singleGrid == nullptr)
        buildSingleGrid();
    if (_grid1920 == nullptr) {
        _grid1920 = buildListGrid(kGrid1920Name, L"(1080*1920:jpg)", L"ResEditUnlockChangeWall1920Pic");
        _grid2160 = buildListGrid(kGrid2160Name, L"(1080*2160:jpg)", L"ResEditUnlockChangeWall2160Pic");
    }
    // The panel goes into _pendantListLayout, so this has to follow the lookup of that container
    // above.
    buildPendantPanel();
    if (narrowScreen())
        if (CControlUI* addRow = manager->FindControl(L"Hor_ResEditUnlockChangePendantPic_AddBTN_up"))
            addRow->SetMaxWidth(kNarrowAddRow);
}

void CResEditChangeUnlockPicture::buildSingleGrid() {
    CControlUI* container = paintManager()->FindControl(L"ResEditUnlockChangeOnlyWall1920Pic");
    if (container == nullptr)
        return;
    _singleGrid = new ZResPicturePage(this, false, nullptr, 80, 80, 0, 0);
    _singleGrid->setFramedPictureStyle();
    _singleGrid->setShowInfoArea(true);
    _singleGrid->setShowFileButtons(true);
    _singleGrid->setShowFirstLabel(true);
    _singleGrid->setShowSecondLabel(true);
    _singleGrid->setShowCellBorder(false);
    _singleGrid->setFitPictureOption(true);
    _singleGrid->setNotifyClicks(true);
    // Wide enough for the size line ("Size: 1080*2160") under the picture.
    _singleGrid->setCellSize(kSingleCellWidth, 120);
    _singleGrid->setPictureSize(45, 80);
    _singleGrid->setName(kSingleGridName);
    _singleGrid->setFileFilter(1);
    // The single grid needs one item from the start: refreshSingleWallpaperCell edits the front
    // item and gives up on an empty grid. It also replaces both texts and the path set here.
    PictureItemInfo placeholder;
    placeholder.index = 0;
    placeholder.formatText = L"格式：jpg";
    placeholder.sizeText = GetLanguageText(L"kSlider_lock_size_explain");
    placeholder.filePath = L"D:/";
    _singleGrid->setItems({placeholder}, false);
    AddToContainer(container, _singleGrid);
    _singleGrid->reload();
}

// Returns null when the container is missing from the layout, so the methods that work on both
// lists test the two grids first. The caption label and the grid are stacked in one column inside
// the container.
ZResPicturePage* CResEditChangeUnlockPicture::buildListGrid(const wchar_t* name, const wchar_t* caption,
                                                            const wchar_t* container) {
    CControlUI* holder = paintManager()->FindControl(container);
    if (holder == nullptr)
        return nullptr;
    auto* label = new CLabelUI;
    label->SetPadding(RECT{10, 0, 0, 5});
    label->SetFixedHeight(24);
    label->SetText(caption);
    auto* grid = new ZResPicturePage(this, false, nullptr, 80, 80, 0, 0);
    grid->setFramedPictureStyle();
    grid->setShowInfoArea(true);
    grid->setShowFileButtons(true);
    grid->setShowFirstLabel(false);
    grid->setShowSecondLabel(false);
    grid->setShowCellBorder(false);
    grid->setFitPictureOption(true);
    grid->setShowDeleteButton(true);
    grid->setFirstPictureFixed(true);
    grid->setShowAddCell(true);
    grid->setNotifyClicks(true);
    grid->setCellSize(45, 80);
    grid->setPictureSize(45, 80);
    grid->setName(name);
    grid->setFileFilter(1);
    grid->enableScrollBar(true, false);
    auto* column = new CVerticalLayoutUI;
    column->Add(label);
    column->Add(grid);
    AddToContainer(holder, column);
    grid->setMultiFileAdd(true);
    grid->reload();
    return grid;
}

void CResEditChangeUnlockPicture::buildPendantPanel() {
    // The panel is built once, and only when the layout has a place for it; later calls leave the
    // existing one alone.
    if (_pendantListLayout == nullptr || _panel != nullptr)
        return;
    _panel = new CResEditPendantShowList(paintManager(), _preview);
    _panel->setNamePrefix(L"WallPaperPendants");
    _panel->SetFixedWidth(kPanelWidth);
    _panel->SetAttribute(L"vscroll", L"true");
    _panel->SetName(L"ResEditChangeUnlockPicture_Item");
    _pendantListLayout->Add(_panel);
}

void CResEditChangeUnlockPicture::onNotify(TNotifyUI& msg) {
    // Messages without a sender end inside this block, whether or not one of the types matched, so
    // the code below can use pSender without testing it.
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg || msg.sType == kNotifyLockLayoutReread) {
            // The pendants are drawn from the layout read back, whichever page hears it first.
            if (msg.sType == kNotifyLockLayoutReread && _pendantSet != nullptr)
                _pendantSet->reload();
            // The area is shown first: the combo inside a hidden one selects nothing.
            const bool on = g_currentTheme != nullptr && AmazingLayoutAccess().lockWallpaperEnabled();
            if (_wallpaperArea != nullptr)
                _wallpaperArea->SetVisible(on);
            reload();
            // What the preview shows of the pendants may differ from their records (a refused drag
            // moved one): it is drawn anew from the layout read back.
            if (msg.sType == kNotifyLockLayoutReread && !_previewEntries.empty()) {
                removePreviewPendants();
                createPreviewPendants();
            }
            // This has to come after reload: loadWallpaperLists turns the switch on as soon as
            // either list has a picture, and the flag stored in the layout must have the last
            // word.
            setSwitchState(on);
        } else if (msg.sType == kNotifyDragFile) {
            // The drop handle travels in wParam. Files count only when the switch is on and they
            // were dropped over the wallpaper area, and they replace the lists instead of
            // extending them.
            const auto drop = reinterpret_cast<zth::win::HDROP>(msg.wParam);
            if (_switch != nullptr && _switch->GetCheck() && _wallpaperArea != nullptr &&
                IsDropPointInControl(drop, _wallpaperArea))
                importWallpaperPairs(GetDroppedFiles(drop), true);
        } else if (msg.sType == kNotifyResetMultiWallpaper && IsVisible()) {
            // Only a visible page answers, so a hidden one does not change the picture on the
            // preview.
            showFirstWallpaper();
        }
        return;
    }
    // The save command answers by the lists as they stand at its click.
    if (msg.pSender->GetName() == kSaveButtonName) {
        // Two empty lists count as balanced here, unlike in updatePeriodCombo, which asks for at
        // least two pictures in each.
        g_unlockWallpapersBalanced = _list1920.size() == _list2160.size();
        return;
    }
    // The pendant handler sees the message first and can consume it; the branches below get what
    // it declined.
    if (onPendantNotify(msg))
        return;
    if (msg.pSender == this) {
        onPageNotify(msg);
    } else if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == _switch) {
        onSwitchClick();
    } else if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == _foldButton) {
        onFoldClick();
    } else if (msg.sType == DUI_MSGTYPE_ITEMSELECT && msg.pSender == _periodCombo) {
        onPeriodSelected(static_cast<int>(msg.wParam));
    }
}

// wParam has two meanings: a heap-allocated vector of paths for the multi-file add, and the grid
// for the other messages. The add therefore has to be handled before the cast to a grid. lParam is
// the replace flag in the first case and the picture's index in the second.
void CResEditChangeUnlockPicture::onPageNotify(TNotifyUI& msg) {
    if (msg.sType == kAddMultiWallpaperNotify) {
        // The grid hands its list over.
        std::unique_ptr<std::vector<std::wstring>> files(reinterpret_cast<std::vector<std::wstring>*>(msg.wParam));
        if (files != nullptr)
            importWallpaperPairs(*files, msg.lParam != 0);
        return;
    }
    auto* grid = reinterpret_cast<ZResPicturePage*>(msg.wParam);
    // The pointer is compared with the page's own grids before anything is called on it, so a
    // message from another grid is dropped without touching that grid.
    if (grid == nullptr || (grid != _singleGrid && grid != _grid1920 && grid != _grid2160))
        return;
    const int index = static_cast<int>(msg.lParam);
    // A blocked add sends the designer to the other list: the 2160 grid asks for the small picture
    // first and the 1920 grid for the big one, because the open pair has to be completed before
    // the longer list may grow.
    if (msg.sType == kReplacePictureNotify)
        onReplacePicture(grid, index);
    else if (msg.sType == kDelPictureNotify)
        onDeletePicture(grid, index);
    else if (msg.sType == kNotifyClickPictures)
        showPictureInPreview(grid, index);
    else if (msg.sType == kCannotAddMsg)
        WarnByKey(grid == _grid2160 ? L"kWarn_upload_small_wallpaper_pic_first" : L"kWarn_upload_big_wallpaper_pic_first");
}

void CResEditChangeUnlockPicture::reload() {
    loadWallpaperLists();
    bindPendantSet();
    // Pendants are put on the preview only while this page's tab is selected; otherwise just the
    // panel's rows are refreshed.
    auto* tab = dynamic_cast<COptionUI*>(paintManager()->FindControl(L"ResEditUnlockChangePictureBtn"));
    // The panel's rows are laid once, with the pendants the preview shows.
    if (tab != nullptr && tab->IsSelected())
        createPreviewPendants();
    else if (_panel != nullptr)
        _panel->reload();
    updatePeriodCombo();
}

// Rebuilds both vectors from the layout. Without a theme it returns before clearing, so the former
// lists stay.
void CResEditChangeUnlockPicture::loadWallpaperLists() {
    if (g_currentTheme == nullptr)
        return;
    _list1920.clear();
    _list2160.clear();
    std::vector<std::string> paths1920;
    std::vector<std::string> paths2160;
    AmazingLayoutAccess().wallpaperPictures(paths1920, paths2160);
    // The argument is built before push_back runs, so size() is the new picture's index: 0 for the
    // first, 1 for the second.
    for (const std::string& path : paths1920)
        _list1920.push_back(listPicture(_grid1920, static_cast<int>(_list1920.size()), zth::sys::pathToWide(path)));
    for (const std::string& path : paths2160)
        _list2160.push_back(listPicture(_grid2160, static_cast<int>(_list2160.size()), zth::sys::pathToWide(path)));
    refreshSingleWallpaperCell();
    // Pictures in either list turn the switch on here whatever the stored flag says; onNotify sets
    // the switch from that flag once reload is done.
    if (!_list1920.empty() || !_list2160.empty())
        setSwitchState(true);
    // The period has to be selected before applyListLimits, which takes the limit from the combo:
    // a stored 10 selects index 1 and lowers the limit from 10 pictures to 6.
    showPeriod(periodIndex(AmazingLayoutAccess().wallpaperChangePeriod()));
    applyListLimits();
    updatePeriodCombo();
    if (CControlUI* tip = paintManager()->FindControl(L"ResEditUnlockChangePapersSwitch_Tip"))
        tip->SetToolTip(GetLanguageText(L"kTransformation_lock_picture_wallpapers_batch").c_str());
}

void CResEditChangeUnlockPicture::refreshSingleWallpaperCell() {
    if (_singleGrid == nullptr || _singleGrid->items().empty())
        return;
    PictureItemInfo& cell = _singleGrid->items().front();
    cell.formatText = formatCaption();
    cell.sizeText = screenSizeCaption();
    // A missing, unreadable or wrong-size wallpaper shows the template's.
    const std::wstring stored = GetUnlockWallpaperPath();
    // Without a stored path both sizes stay 0, the comparison below fails and the template's
    // wallpaper is taken.
    int width = 0;
    int height = 0;
    if (!stored.empty())
        ReadPictureFileSize(stored, width, height, FileLook::AsShown);
    const bool fits = width == kLockScreenWidth && height == LockScreenHeight();
    cell.filePath = fits ? stored : GetTemplateWallpaperPath(themeVersion(), false);
    _singleGrid->reload();
}

PictureItemInfo CResEditChangeUnlockPicture::listPicture(const ZResPicturePage* grid, int index,
                                                         const std::wstring& path) const {
    // A grid other than _grid2160 is described as the small size, so this is meant for the two
    // list grids and not for the single one.
    const bool big = grid == _grid2160;
    PictureItemInfo picture;
    picture.index = index;
    picture.elementKind = index;
    picture.formatText = formatCaption();
    picture.sizeText = GetLanguageText(big ? L"kTransformation_lock_picture_big_size"
                                           : L"kTransformation_lock_picture_small_size");
    picture.resourceName = big ? kGrid2160Name : kGrid1920Name;
    picture.displayName = picture.resourceName;
    picture.filePath = path;
    return picture;
}

// Gives null for the single grid. Several callers dereference the result at once and so must be
// given one of the two list grids; onDeletePicture and replaceCell test it.
std::vector<PictureItemInfo>* CResEditChangeUnlockPicture::listOf(const ZResPicturePage* grid) {
    if (grid == _grid1920)
        return &_list1920;
    if (grid == _grid2160)
        return &_list2160;
    return nullptr;
}

// Decides for each list whether it shows its add cell and whether adding is allowed, then refills
// both grids from the vectors. It has to run after a change of list length or period.
void CResEditChangeUnlockPicture::applyListLimits() {
    if (_grid1920 == nullptr || _grid2160 == nullptr)
        return;
    const int n1920 = static_cast<int>(_list1920.size());
    const int n2160 = static_cast<int>(_list2160.size());
    const int period = _periodCombo != nullptr ? _periodCombo->GetCurSel() : -1;
    if (periodMinutes(period) > 0) {
        const int limit = period == kTenMinutesIndex ? kTenMinutesLimit : kListLimit;
        // The longer list is blocked until its twin catches up. With a limit of 10, 3 and 2
        // pictures block the 1920 grid and leave the 2160 grid's permission as it was; 3 and 3
        // open both again.
        if (n2160 > n1920 && n2160 < limit) {
            _grid2160->setAddAllowed(false);
        } else if (n2160 < n1920 && n1920 < limit) {
            _grid1920->setAddAllowed(false);
        } else if (n2160 == n1920 && n1920 < limit) {
            for (ZResPicturePage* grid : {_grid1920, _grid2160})
                grid->setAddAllowed(true);
        }
        // A full list hides its add cell, and its permission is reset to true. At a limit of 6,
        // lists of 6 and 5 hide the cell of the first and keep that of the second, so the pair can
        // still be completed.
        for (ZResPicturePage* grid : {_grid1920, _grid2160}) {
            const bool below = static_cast<int>(listOf(grid)->size()) < limit;
            grid->setShowAddCell(below);
            if (!below)
                grid->setAddAllowed(true);
        }
    } else {
        // Without a selected period the limit is 10 and each permission is worked out directly: a
        // list may grow while it is not full and not longer than the other. With 3 and 2 pictures
        // only the 2160 grid may add.
        _grid1920->setShowAddCell(n1920 < kListLimit);
        _grid1920->setAddAllowed(n1920 < kListLimit && n1920 <= n2160);
        _grid2160->setShowAddCell(n2160 < kListLimit);
        _grid2160->setAddAllowed(n2160 < kListLimit && n2160 <= n1920);
    }
    _grid1920->setItems(_list1920, false);
    _grid1920->reload();
    _grid2160->setItems(_list2160, false);
    _grid2160->reload();
}

// Enables the period only for two or more complete pairs: 2 and 2 qualify, while 1 and 1 or 3 and
// 2 do not. On a visible page with such lists it also puts the first wallpaper back on the
// preview, so each caller causes that too.
void CResEditChangeUnlockPicture::updatePeriodCombo() {
    if (_periodCombo == nullptr)
        return;
    const bool balanced = _list1920.size() >= 2 && _list1920.size() == _list2160.size();
    _periodCombo->SetEnabled(balanced);
    if (balanced && IsVisible())
        showFirstWallpaper();
}

void CResEditChangeUnlockPicture::showPeriod(int index) {
    if (_periodCombo == nullptr)
        return;
    // Selecting an item raises the same notification as a choice by the designer. The flag makes
    // onPeriodSelected ignore it, which works because the notification arrives while SelectItem is
    // still running.
    _showingPeriod = true;
    _periodCombo->SelectItem(index, false);
    _showingPeriod = false;
}

void CResEditChangeUnlockPicture::onPeriodSelected(int index) {
    // Every choice of the designer is stored, from the list or by the keys; the page's own is not.
    if (_showingPeriod || g_currentTheme == nullptr)
        return;
    const int minutes = periodMinutes(index);
    AmazingLayoutAccess().setWallpaperChangePeriod(minutes);
    // The period is read back to learn whether the model took it. If 60 was chosen and 10 comes
    // back, the designer is warned, the combo returns to index 1 and nothing is committed.
    const int stored = AmazingLayoutAccess().wallpaperChangePeriod();
    if (stored != minutes) {
        WarnByKey(kPeriodRefusedKey);
        showPeriod(periodIndex(stored));
        return;
    }
    AmazingLayoutAccess().commit();
    // The list limit depends on the period, 6 pictures at 10 minutes and 10 otherwise, so the add
    // cells have to be worked out again.
    reload();
}

// Checks in turn that the file can be read, that it meets the intake rule and that its pixel size
// is exactly right. The order matters: the size comparison needs the width and height filled in by
// the intake check.
bool CResEditChangeUnlockPicture::acceptFile(ZResPicturePage* grid, const std::wstring& file) {
    if (!readableFile(file)) {
        // The language files hold the result codes' own texts under their numbers.
        WarnByKey(std::to_wstring(kResultFileMissing));
        return false;
    }
    int width = 0;
    int height = 0;
    if (!CheckPictureIntake(file, kLockWallpaperRule, width, height))
        return false;
    // Each list grid has one fixed size, while the single grid follows the theme's lock screen,
    // tall or not. A refusal that is still null after the chain means the file is accepted.
    const wchar_t* refusal = nullptr;
    if (grid == _grid1920 && (width != kLockScreenWidth || height != kLockScreenHeight))
        refusal = L"kWarn_upload_correct_unlock_pic";
    else if (grid == _grid2160 && (width != kLockScreenWidth || height != kLockScreenHeightTall))
        refusal = L"kWarn_upload_correct_unlock_wallpaper_pic";
    else if (grid == _singleGrid && LockScreenIsTall() &&
             (width != kLockScreenWidth || height != kLockScreenHeightTall))
        refusal = L"kWarn_upload_correct_unlock_pic_nine";
    else if (grid == _singleGrid && !LockScreenIsTall() && (width != kLockScreenWidth || height != kLockScreenHeight))
        refusal = L"kWarn_upload_correct_unlock_pic";
    if (refusal != nullptr) {
        WarnByKey(refusal);
        return false;
    }
    return true;
}

// Adds one picture at the end of a list, in the theme first and then in the vector. When the theme
// cannot store it the list stays unchanged, the designer is warned and false is returned. The grid
// must be one of the two list grids.
bool CResEditChangeUnlockPicture::appendWallpaper(ZResPicturePage* grid, const std::wstring& file) {
    std::vector<PictureItemInfo>& list = *listOf(grid);
    const int index = static_cast<int>(list.size());
    std::wstring path = file;
    if (g_currentTheme != nullptr) {
        std::vector<std::string> before1920;
        std::vector<std::string> before2160;
        AmazingLayoutAccess().wallpaperPictures(before1920, before2160);
        // The count before the store is needed to tell afterwards whether a failed store left a
        // name behind.
        const std::size_t before = is1920(grid) ? before1920.size() : before2160.size();
        const std::string stored =
            AmazingLayoutAccess().storeWallpaperPicture(index, zth::sys::wideToUtf8(file), is1920(grid));
        if (stored.empty()) {
            // The model names the new picture before it copies it: a failed copy takes the name out.
            std::vector<std::string> after1920;
            std::vector<std::string> after2160;
            AmazingLayoutAccess().wallpaperPictures(after1920, after2160);
            // Only a count that grew is taken back. With 3 names before and 4 after, the last is
            // removed; with 3 after, a removal would cost a picture that was there before.
            if ((is1920(grid) ? after1920.size() : after2160.size()) > before)
                AmazingLayoutAccess().removeLastWallpaperPicture(is1920(grid));
            WarnByKey(kCopyFailedKey);
            return false;
        }
        // From here on the grid shows the path the theme returned. Without a theme the designer's
        // own file is listed.
        path = zth::sys::pathToWide(stored);
    }
    list.push_back(listPicture(grid, index, path));
    commitIfBalanced();
    applyListLimits();
    updatePeriodCombo();
    return true;
}

void CResEditChangeUnlockPicture::commitIfBalanced() {
    // One picture of a pair stays uncommitted until its twin arrives, and a first pair of 1 and 1
    // waits for the second.
    if (g_currentTheme != nullptr && _list1920.size() >= 2 && _list1920.size() == _list2160.size())
        AmazingLayoutAccess().commit();
}

// Sorts the files by pixel size, works out how many of each keep the lists paired, appends them
// and reports the result in one message. The order within each size is kept, so the first small
// file is paired with the first big one.
void CResEditChangeUnlockPicture::importWallpaperPairs(const std::vector<std::wstring>& files, bool replace) {
    if (_grid1920 == nullptr || _grid2160 == nullptr)
        return;
    const auto limit = static_cast<std::size_t>(
        _periodCombo != nullptr && _periodCombo->GetCurSel() == kTenMinutesIndex ? kTenMinutesLimit : kListLimit);
    std::vector<std::wstring> files1920;
    std::vector<std::wstring> files2160;
    std::vector<std::wstring> notAdded;
    for (const std::wstring& file : files) {
        int width = 0;
        int height = 0;
        // This check returns its refusal as text, so that a batch with several unsuitable files
        // ends in one summary and not in a box per file.
        const std::wstring refusal = PictureIntakeRefusal(file, kLockWallpaperRule, width, height);
        if (!refusal.empty())
            notAdded.push_back(refusal);
        else if (width == kLockScreenWidth && height == kLockScreenHeight)
            files1920.push_back(file);
        else if (width == kLockScreenWidth && height == kLockScreenHeightTall)
            files2160.push_back(file);
        else
            notAdded.push_back(
                FileRefusalText(file, FormatIntegersChecked(GetLanguageText(L"kWarn_wallpaper_batch_size"),
                                                            std::vector<int>{width, height})));
    }
    // The lists are shown in pairs: both end as long as each other, within the period's limit.
    const std::size_t have1920 = replace ? 0 : _list1920.size();
    const std::size_t have2160 = replace ? 0 : _list2160.size();
    // The target is the common length both lists can reach. With 3 and 3 pictures, 4 small and 2
    // big files and a limit of 10 it is min(7, 5, 10) = 5, so each list takes 2 and two small
    // files stay over.
    const std::size_t target = std::min({have1920 + files1920.size(), have2160 + files2160.size(), limit});
    // The comparison guards the unsigned subtraction: with 8 pictures and a limit of 6 the target
    // is below the present length, and the difference would wrap to a huge number.
    const std::size_t add1920 = target > have1920 ? target - have1920 : 0;
    const std::size_t add2160 = target > have2160 ? target - have2160 : 0;
    std::size_t added1920 = 0;
    std::size_t added2160 = 0;
    std::vector<std::wstring> notWritten;
    // The old lists are cleared only when something will take their place. A replacing drop of
    // small files alone has a target of 0 and leaves both lists as they are.
    if (add1920 + add2160 > 0) {
        if (replace) {
            clearList(_grid1920);
            clearList(_grid2160);
        }
        // A picture the theme could not take ends its list's part; what its twin list took beyond
        // the other goes again, so that the lists stay pairs.
        const auto append = [&](ZResPicturePage* grid, const std::vector<std::wstring>& chosen, std::size_t count) {
            // The count is at most the number of chosen files, because the target does not exceed
            // the present length plus those files. chosen[added] is therefore valid in the loop
            // and for the file that failed.
            std::size_t added = 0;
            while (added < count && appendWallpaper(grid, chosen[added]))
                ++added;
            if (added < count)
                notWritten.push_back(chosen[added]);
            return added;
        };
        added1920 = append(_grid1920, files1920, add1920);
        // The second list aims only as far as the first one got. With 3 pictures in each list and
        // a target of 5, a first list that took 1 gives 4, so the second takes 1 and not 2.
        const std::size_t reached = std::min(target, have1920 + added1920);
        added2160 = append(_grid2160, files2160, reached > have2160 ? reached - have2160 : 0);
        // The test of added1920 limits this to pictures of the present import; an excess that was
        // there before stays.
        while (added1920 > 0 && _list1920.size() > _list2160.size()) {
            dropLastPicture(_grid1920);
            --added1920;
        }
        if (replace)
            showFirstWallpaper();
        updatePeriodCombo();
    }
    // Tells the file the theme could not take from those left over for want of a partner, since
    // the two get different reasons.
    const auto written = [&notWritten](const std::wstring& file) {
        return std::find(notWritten.begin(), notWritten.end(), file) == notWritten.end();
    };
    for (const auto& [chosen, added] : {std::pair{&files1920, added1920}, std::pair{&files2160, added2160}}) {
        // The files were appended from the front, so those from position added onwards are not in
        // the list. With 4 chosen and 2 added, files 2 and 3 are reported.
        for (std::size_t n = added; n < chosen->size(); ++n) {
            const std::wstring& file = (*chosen)[n];
            notAdded.push_back(
                FileRefusalText(file, GetLanguageText(written(file) ? L"kWarn_wallpaper_batch_unpaired"
                                                                    : L"kWarn_wallpaper_batch_not_written")));
        }
    }
    showImportResult(static_cast<int>(added1920), static_cast<int>(added2160), notAdded);
}

// Empties the list from its end, because the model's removal also takes the last picture. It does
// not commit.
void CResEditChangeUnlockPicture::clearList(ZResPicturePage* grid) {
    while (!listOf(grid)->empty())
        dropLastPicture(grid);
    grid->reload();
}

// Removes the last picture from the grid, the vector and the theme, which have to stay equally
// long. The list must not be empty, since pop_back on an empty vector is undefined. Committing is
// left to the caller.
void CResEditChangeUnlockPicture::dropLastPicture(ZResPicturePage* grid) {
    std::vector<PictureItemInfo>& list = *listOf(grid);
    grid->removeItemAt(static_cast<int>(list.size()) - 1);
    list.pop_back();
    if (g_currentTheme != nullptr)
        AmazingLayoutAccess().removeLastWallpaperPicture(is1920(grid));
}

void CResEditChangeUnlockPicture::showImportResult(int added1920, int added2160,
                                                   const std::vector<std::wstring>& notAdded) {
    // The numbers are passed as total, small and big, and the language text has to use them in
    // that order.
    std::wstring text = FormatCountedText(L"kTransformation_lock_picture_wallpapers_batch_added",
                                          std::vector<int>{added1920 + added2160, added1920, added2160});
    if (!notAdded.empty()) {
        text += L"\n" + FormatCountedText(L"kTransformation_lock_picture_wallpapers_batch_not_added",
                                          std::vector<int>{static_cast<int>(notAdded.size())});
        for (const std::wstring& reason : notAdded)
            text += L"\n" + reason;
    }
    zth::win::MessageBoxW(g_mainWindowHandle, text.c_str(),
                          GetLanguageText(L"kTransformation_lock_picture_wallpapers_batch_title").c_str(),
                          zth::win::MB_OK);
}

void CResEditChangeUnlockPicture::onReplacePicture(ZResPicturePage* grid, int index) {
    const std::wstring file = grid->chosenFile();
    if (file.empty() || !acceptFile(grid, file))
        return;
    // The single wallpaper is a value of the theme and not part of the paired lists, so it is
    // stored by another way and none of the list handling below applies to it.
    if (grid == _singleGrid) {
        if (storeSingleWallpaper(file))
            replaceCell(grid, index, file);
        return;
    }
    std::wstring path = file;
    if (g_currentTheme != nullptr) {
        // The existing index is passed, so the picture takes the place of the one in that position
        // and the list keeps its length. If storing fails, the cell is left as it was.
        const std::string stored =
            AmazingLayoutAccess().storeWallpaperPicture(index, zth::sys::wideToUtf8(file), is1920(grid));
        if (stored.empty()) {
            WarnByKey(kCopyFailedKey);
            return;
        }
        path = zth::sys::pathToWide(stored);
    }
    replaceCell(grid, index, path);
    // Equal length is enough here, so a single pair is committed too, unlike in commitIfBalanced.
    if (g_currentTheme != nullptr && _list1920.size() == _list2160.size())
        AmazingLayoutAccess().commit();
}

bool CResEditChangeUnlockPicture::storeSingleWallpaper(const std::wstring& file) {
    if (_preview == nullptr)
        return true;
    if (g_currentTheme != nullptr) {
        // Whatever the model refuses leaves the cell and the preview as they were.
        const int32_t result = g_currentTheme->setValue(kWallpaperImages, kLockWallpaperName, zth::sys::wideToUtf8(file));
        if (result != kResultOk) {
            WarnByKey(PictureUploadWarningKey(result));
            return false;
        }
    }
    // The preview follows only after the theme has accepted the file, so the two do not show
    // different wallpapers after a refusal.
    _preview->setBackgroundPicture(file);
    paintManager()->SendNotify(nullptr, kNotifyDeepTintMsg, 0, 0, true);
    _preview->setExactBackground(false);
    return true;
}

void CResEditChangeUnlockPicture::replaceCell(ZResPicturePage* grid, int index, const std::wstring& path) {
    PictureItemInfo* cell = grid->selectItem(index);
    if (cell == nullptr)
        return;
    cell->formatText = formatCaption();
    cell->sizeText = screenSizeCaption();
    cell->filePath = path;
    // The path has to go into the vector as well as the cell: applyListLimits refills the grids
    // from the vectors and would otherwise bring back the old picture.
    if (std::vector<PictureItemInfo>* list = listOf(grid))
        if (index >= 0 && index < static_cast<int>(list->size()))
            (*list)[static_cast<std::size_t>(index)].filePath = path;
    grid->updateItem(*cell);
    grid->reload();
}

// Pictures leave the lists from the end and, when both are equally long, in pairs. The warned flag
// is shared by both deletions, so a refused pair gives one warning and not two.
void CResEditChangeUnlockPicture::onDeletePicture(ZResPicturePage* grid, int index) {
    if (listOf(grid) == nullptr)
        return;
    const int n1920 = static_cast<int>(_list1920.size());
    const int n2160 = static_cast<int>(_list2160.size());
    bool warned = false;
    if (n1920 != n2160) {
        // With unequal lists only the surplus end may go: at 4 and 3 pictures that is index 3, and
        // any other index brings the reminder.
        if (index != std::max(n1920, n2160) - 1) {
            WarnByKey(L"kWarn_delete_remind");
            return;
        }
        deleteFromList(grid, index, warned);
        return;
    }
    // The first call leaves the lists unequal and so does not commit; the second makes them equal
    // again and does. From 4 and 4, deleting index 3 goes through 3 and 4 to 3 and 3.
    deleteFromList(grid, index, warned);
    deleteFromList(grid == _grid1920 ? _grid2160 : _grid1920, index, warned);
    grid->reload();
    // With no pairs left, showFirstWallpaper falls back to the single wallpaper.
    if (_list1920.empty() && _list2160.empty())
        showFirstWallpaper();
}

void CResEditChangeUnlockPicture::deleteFromList(ZResPicturePage* grid, int index, bool& warned) {
    std::vector<PictureItemInfo>& list = *listOf(grid);
    // Only the last picture can go, since dropLastPicture takes no index and would otherwise
    // remove a different one from the one clicked.
    if (index != static_cast<int>(list.size()) - 1) {
        if (!warned)
            WarnByKey(L"kWarn_delete_from_lastone");
        warned = true;
        return;
    }
    dropLastPicture(grid);
    applyListLimits();
    updatePeriodCombo();
    if (g_currentTheme != nullptr && _list1920.size() == _list2160.size())
        AmazingLayoutAccess().commit();
}

// Shows the list picture that fits the theme's screen, not always the one clicked: on a tall
// screen a click on picture 1 of the 1920 grid shows picture 1 of the 2160 grid. This relies on
// both lists holding a pair at the same index.
void CResEditChangeUnlockPicture::showPictureInPreview(ZResPicturePage* grid, int index) {
    if (_preview == nullptr)
        return;
    const bool tall = LockScreenIsTall();
    const unsigned long long before = _preview->contentVersion();
    const bool listPicture = grid == _grid2160 || grid == _grid1920;
    _preview->setExactBackground(listPicture);
    ZResPicturePage* shown = grid;
    if (grid == _grid2160 && !tall)
        shown = _grid1920;
    else if (grid == _grid1920 && tall)
        shown = _grid2160;
    _preview->setDesignRect(0, 0, kLockScreenWidth, tall ? kLockScreenHeightTall : kLockScreenHeight);
    // The same wallpaper shown again (every reload shows the first one) is not painted again.
    if (_preview->contentVersion() != before)
        _preview->Invalidate();
    // The twin list can be shorter than the one clicked: with 3 and 2 pictures, index 2 may have
    // no counterpart. The preview then keeps its picture, though its design size is already set.
    if (shown == nullptr || index < 0 || index >= static_cast<int>(shown->items().size()))
        return;
    const std::wstring& path = shown->items()[static_cast<std::size_t>(index)].filePath;
    if (path.empty())
        return;
    // The string belongs to the host, which can read the path of the shown wallpaper from it.
    if (_backgroundPath != nullptr)
        *_backgroundPath = path;
    _preview->setBackgroundPicture(path);
}

void CResEditChangeUnlockPicture::showFirstWallpaper() {
    // The theme is tested before AmazingLayoutAccess is asked. Lists with fewer than two pictures
    // each do not count, and the single wallpaper is shown instead.
    const bool lists = _list1920.size() >= 2 && _list2160.size() >= 2 && g_currentTheme != nullptr &&
                       AmazingLayoutAccess().lockWallpaperEnabled();
    // Passing the 1920 grid is enough for both screen shapes, because showPictureInPreview changes
    // to the 2160 grid on a tall one.
    showPictureInPreview(lists ? _grid1920 : _singleGrid, 0);
}

void CResEditChangeUnlockPicture::onSwitchClick() {
    // The box still shows the state before the click.
    const bool on = !_switch->GetCheck();
    showWallpaperArea(on);
    // Only the picture is set and not the check state, which the box changes itself after this
    // notification; that is why setSwitchState is not used here.
    _switch->SetAttribute(L"bkimage", on ? kSwitchOnImage : kSwitchOffImage);
    if (_foldButton != nullptr) {
        _foldButton->SetVisible(on);
        if (on) {
            // A checked fold button stands for an open area, so switching on always starts
            // unfolded.
            _foldButton->SetCheck(true);
            _foldButton->SetAttribute(L"bkimage", kFoldOpenImage);
        }
    }
    // The switch is part of the layout: it is written at once like every other change.
    if (g_currentTheme != nullptr) {
        AmazingLayoutAccess().setLockWallpaperEnabled(on);
        AmazingLayoutAccess().commit();
    }
    // This has to follow the write above, because showFirstWallpaper reads the flag back from the
    // layout to choose between the lists and the single wallpaper.
    showFirstWallpaper();
}

void CResEditChangeUnlockPicture::onFoldClick() {
    // As with the switch, the check state is the one before the click: checked means the area is
    // open and is now being folded. Folding only hides the area and leaves the switch and the
    // layout alone.
    const bool folding = _foldButton->GetCheck();
    _foldButton->SetAttribute(L"bkimage", folding ? kFoldedImage : kFoldOpenImage);
    showWallpaperArea(!folding);
}

void CResEditChangeUnlockPicture::showWallpaperArea(bool on) {
    if (_wallpaperArea == nullptr)
        return;
    _wallpaperArea->SetVisible(on);
}

// Brings the switch and the fold button in line with a known state without writing to the layout.
// The visibility of the wallpaper area is left to the caller.
void CResEditChangeUnlockPicture::setSwitchState(bool on) {
    if (_switch == nullptr)
        return;
    _switch->SetCheck(on);
    _switch->SetAttribute(L"bkimage", on ? kSwitchOnImage : kSwitchOffImage);
    if (_foldButton == nullptr)
        return;
    _foldButton->SetVisible(on);
    if (on) {
        _foldButton->SetCheck(true);
        _foldButton->SetAttribute(L"bkimage", kFoldOpenImage);
    }
}
