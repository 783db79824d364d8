// What the picture grid does when the designer uses it: its cell buttons, the add menu, the
// file dialogs, the frame import, the batch replace, and pressing and dragging its cells.
#include "editkit/pictures/zResPicturePage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "editkit/pictures/fileDialogs.h"
#include "editkit/pictures/pathTexts.h"
#include "editkit/pictures/pendantPicker.h"
#include "editkit/pictures/pictureViewCell.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/pictureHeader.h"
#include "platform/sys/utf.h"
#include "platform/win/messages.h"
#include "platform/win/windowPlacement.h"
#include "ui/buttonGifUI.h"
#include "ui/checkUploadImage.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/recentFileState.h"
#include "ui/shellState.h"
#include "ui/zMenuUI.h"
#include "ui/messageBoxByKeys.h"

namespace {

// Sent to the owner window of a grid without an owner control when a cell is pressed.
constexpr UINT kGridClickMessage = 2049;

constexpr int kGridMenuId = 4026;
constexpr int kMenuWidth = 100;
constexpr int kMenuItemHeight = 35;
constexpr int kMenuIconSide = 16;
// Where the add menu opens, in client coordinates of the grid's window.
constexpr POINT kMenuPoint{545, 495};
constexpr int kMenuBelowPoint = 1;

// A frame animation holds at most this many frames; a GIF may give at most kMaxGifFrames.
constexpr int kMaxFrames = 10;
constexpr int kMaxGifFrames = 99;
constexpr int kFrameLimitKB = 1024;
// Frames of a GIF are written into this folder of the program folder.
constexpr const wchar_t* kGifFrameFolder = L"GifToImage/";

// Labels and patterns alternate, each ended by a null character, and the list ends at an empty
// string. The written "\0" and the literal's own terminator make that end together, which is why
// callers pass sizeof of the array and not a string length.
constexpr wchar_t kFrameFilter[] = L"Picture Files(*.png)\0*.png\0(*.jpg)\0*.jpg\0(*.gif)\0*.gif\0";
constexpr wchar_t kBatchFilter[] = L"png文件(*.png)\0*.png\0";
constexpr wchar_t kWallpaperFilter[] = L"jpg文件(*.jpg)\0*.jpg\0";

// The grids that take several files at once; the last one takes a single file as a plain add.
constexpr const wchar_t* kMultiFileGrids[] = {L"ResEditUnlockChange1920WallPic", L"ResEditUnlockChange2160WallPic",
                                              L"ResEditOutPutThemeList"};
constexpr const wchar_t* kThemeListGrid = L"ResEditOutPutThemeList";

// The picture cell that a control is, or null (the add cell and the separator are none).
CPictureViewCell* pictureCellOf(CControlUI* control) {
    auto* cell = dynamic_cast<CPictureViewCell*>(control);
    // The type alone does not decide: the cell must also carry the user data "true".
    return cell != nullptr && cell->GetUserData() == L"true" ? cell : nullptr;
}

bool pointIn(const RECT& rc, POINT pt) {
    // The right and bottom edges are outside, so a point on the border of two touching rectangles
    // belongs to one of them only. A box from 0 to 80 holds 0 to 79.
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

bool onVisibleButton(const CControlUI* button, POINT pt) {
    // A hidden button does not count, even when the point lies within its rectangle.
    return button != nullptr && button->IsVisible() && pointIn(button->GetPos(), pt);
}

// The part of a file name after its last '.'.
std::wstring extensionOf(const std::wstring& name) {
    const std::size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : name.substr(dot + 1);
}

// The GIF's frame count from its header; 0 when the file cannot be read.
unsigned gifFrameCount(const std::wstring& path) {
    // Binary mode keeps Windows from translating line ends, which would alter the bytes of the
    // picture. A file that does not open gives no bytes.
    std::ifstream in(std::filesystem::path(zth::sys::wideToUtf8(path)), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return zth::sys::readPictureHeader(bytes).frameCount;
}

std::vector<BatchFile> batchFilesOf(const std::wstring& folder, const std::vector<std::wstring>& names) {
    std::vector<BatchFile> files;
    // Path and bare name are both kept: runBatchReplace finds a result by the name and confirms it
    // by the path. The folder must already end with its separator.
    for (const std::wstring& name : names)
        files.push_back(BatchFile{folder + name, name});
    return files;
}

}  // namespace

void ZResPicturePage::Notify(TNotifyUI& msg) {
    // The manager passes the notification to every listening grid of the window, so the sender is
    // compared to keep a grid from rebuilding for another one's reload.
    if (msg.sType == kReloadPictureLists && msg.pSender == this)
        rebuildCells();
    else if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender != nullptr)
        onButtonClick(msg.pSender);
}

std::vector<std::string> ZResPicturePage::fileStatesNow() const {
    std::vector<std::string> states;
    // A file rewritten under the same path leaves the entries equal, so its state is recorded
    // apart from them. The first list comes before the second, because cellsCurrent compares the
    // states place by place.
    for (const auto* items : {&_dataSource.firstItems, &_dataSource.secondItems})
        for (const PictureItemInfo& item : *items)
            states.push_back(RecentFileState(zth::sys::wideToUtf8(item.filePath)));
    return states;
}

bool ZResPicturePage::cellsCurrent(const std::vector<std::string>& states) const {
    // Without a record, as before the first build or after a reset by swapItems or
    // setAllCellsFlag, the cells count as out of date.
    return _builtCells && _builtCells->language == GetUiLanguage() && _builtCells->fileStates == states &&
           _builtCells->source == _dataSource;
}

void ZResPicturePage::rebuildCells() {
    std::vector<std::string> states = fileStatesNow();
    // The cells of the same entries over the same files stay: nothing is built or painted again.
    if (cellsCurrent(states))
        return;
    // The record is a copy of the source, not a reference, since the pages go on changing the
    // source in place and the next comparison needs the values as they were built.
    _builtCells = BuiltCells{_dataSource, GetUiLanguage(), std::move(states)};
    _flowView->reloadData();
    _flowView->Invalidate();
    if (!_frameMode)
        return;
    const std::vector<PictureItemInfo>& first = _dataSource.firstItems;
    // Starts from the whole list and takes off what is no frame: a leading "default.png" and a
    // last entry without a file. "default.png", three frames and the placeholder give 5 - 1 - 1 =
    // 3.
    _frameTotal = static_cast<int>(first.size());
    // Looking at the first and last entries below needs a list that is not empty.
    if (first.empty())
        return;
    if (PictureBatchImporter::pathFileName(first.front().filePath) == L"default.png")
        --_frameTotal;
    if (first.back().filePath.empty())
        --_frameTotal;
}

void ZResPicturePage::onButtonClick(CControlUI* button) {
    // Every grid of the window sees every click: its own buttons are known by their names only.
    const std::wstring name = button->GetName().str();
    const bool ours = name == _addButtonName || name == _deleteButtonName || name == _replaceButtonName;
    // A grid that was never named has empty button names, which would match any button without a
    // name, so it has to be turned away first. The check button's name is not among those
    // compared, so its click runs nothing here.
    if (_pageName.empty() || !ours || button->GetTag() == 0)
        return;
    // The cell buttons carry their cell as tag.
    const CPictureViewCell* pictureCell = pictureCellOf(reinterpret_cast<CControlUI*>(button->GetTag()));
    // The button of the add cell leads to no picture cell and gives 0, which the add branch does
    // not use.
    const int index = pictureCell != nullptr ? pictureCell->index() : 0;
    if (name == _addButtonName) {
        if (_addAllowed)
            runAdd();
        else
            notifyOwner(kCannotAddMsg, reinterpret_cast<WPARAM>(this), 0, false);
    } else if (name == _deleteButtonName) {
        // The count goes down before the owner has handled the deletion. The entry itself stays in
        // the list here; the owner learns its index from lParam.
        if (_frameMode)
            --_frameCount;
        notifyOwner(kDelPictureNotify, reinterpret_cast<WPARAM>(this), index, true);
    } else if (name == _replaceButtonName) {
        runReplace(index);
    }
}

// The manager is part of the test because runAdd and runReplace take their dialog's window from it
// without asking again.
bool ZResPicturePage::usesMenu() const { return _useAddMenu && !_menuEntries.empty() && m_pManager != nullptr; }

void ZResPicturePage::runAdd() {
    // Zeroed, so that the buffer reads as an empty text as long as no dialog has written a path
    // into it.
    wchar_t path[kDialogPathCapacity] = {};
    std::wstring chosen;
    if (usesMenu()) {
        const HWND window = m_pManager->GetPaintWindow();
        ZMenuUI menu(0);
        menu.setWidth(kMenuWidth, kGridMenuId);
        // Items are numbered by their position, not by their key in the map: entries 3 and 7
        // become items 0 and 1.
        int id = 0;
        for (const auto& [number, key] : _menuEntries)
            menu.addItem(GetKeyMapText(key), L"", id++, kMenuItemHeight, kMenuIconSide, kMenuIconSide);
        POINT at = kMenuPoint;
        // The menu opens in screen coordinates. For a client area that begins at (100, 50) the
        // point (545, 495) becomes (645, 545).
        zth::win::ClientToScreen(window, &at);
        menu.showAt(window, at.x, at.y, kMenuBelowPoint, window);
        // Kept in a member for the owner to read after the notification. A negative value means
        // that no entry was taken, and then no dialog opens.
        _chosenMenuIndex = menu.selectedIndex();
        if (_chosenMenuIndex >= 0) {
            if (_multiWallpaper) {
                runMultiFile(false);
                return;
            }
            OpenPictureFileDialog(path, kPictureFilterJpg, window);
            chosen = path;
        }
    } else if (_multiFileAdd) {
        runMultiFile(false);
        return;
    } else if (_frameMode) {
        chosen = runFrameImport();
    } else {
        OpenPictureFileDialog(path, _fileFilterKind, g_mainWindowHandle);
        chosen = path;
    }
    // The frames taken from a GIF lie in the program's frame folder and not beside the GIF, so
    // that folder takes the place of the chosen one. frameFiles holds the names in it.
    _chosenFile = _importingFrames ? GetProgramFolderPath() + kGifFrameFolder : chosen;
    // Sent even when no file was chosen; the owner then finds chosenFile empty.
    notifyOwner(kAddPictureNotify, reinterpret_cast<WPARAM>(this), 0, true);
}

void ZResPicturePage::runReplace(int index) {
    wchar_t path[kDialogPathCapacity] = {};
    if (usesMenu()) {
        if (_multiWallpaper) {
            runMultiFile(true);
            return;
        }
        // Replacing opens no menu: for a grid with an add menu it goes straight to the JPG dialog,
        // with the grid's own window as the parent.
        OpenPictureFileDialog(path, kPictureFilterJpg, m_pManager->GetPaintWindow());
    } else if (_replaceByBatch || _batchReplaceNotify) {
        chooseBatchFiles(index);
        return;
    } else {
        OpenPictureFileDialog(path, _fileFilterKind, g_mainWindowHandle);
    }
    _chosenFile = path;
    std::error_code error;
    // Unlike an add, a replace is announced only when the path names an existing file, so a
    // cancelled dialog sends nothing. The error code overload keeps a failed lookup from throwing.
    if (!_chosenFile.empty() && std::filesystem::is_regular_file(zth::sys::wideToUtf8(_chosenFile), error))
        notifyOwner(kReplacePictureNotify, reinterpret_cast<WPARAM>(this), index, true);
}

void ZResPicturePage::runMultiFile(bool replace) {
    // The page name given to setName decides whether several files are taken at all; any other
    // name ends here without a dialog.
    if (std::find(std::begin(kMultiFileGrids), std::end(kMultiFileGrids), _pageName) == std::end(kMultiFileGrids))
        return;
    std::vector<std::wstring> names;
    wchar_t folder[kDialogPathCapacity] = {};
    if (!OpenPictureFilesDialog(names, folder, kWallpaperFilter, sizeof(kWallpaperFilter)))
        return;
    // Owned here until the list is handed on, so that the early returns below free it.
    auto paths = std::make_unique<std::vector<std::wstring>>();
    for (const std::wstring& name : names)
        paths->push_back(folder + name);
    if (_pageName == kThemeListGrid && paths->size() == 1) {
        _chosenFile = paths->front();
        notifyOwner(replace ? kReplacePictureNotify : kAddPictureNotify, reinterpret_cast<WPARAM>(this), 0, true);
        return;
    }
    // notifyOwner would drop the message without an owner control, and a list already released
    // would have nobody to free it. Tested here, it is still owned and goes away with the return.
    if (_ownerControl == nullptr)
        return;
    // The receiver takes the list over.
    notifyOwner(kAddMultiWallpaperNotify, reinterpret_cast<WPARAM>(paths.release()), 0, true);
}

std::wstring ZResPicturePage::runFrameImport() {
    // A GIF imported before must not make a cancelled import look like another one.
    _importingFrames = false;
    // A choice that breaks a frame limit shows its warning and opens the dialog again. The loop is
    // left by a cancel, by a file that fails its check, or with the result of an accepted choice.
    for (;;) {
        std::vector<std::wstring> names;
        wchar_t folderBuffer[kDialogPathCapacity] = {};
        if (!OpenPictureFilesDialog(names, folderBuffer, kFrameFilter, sizeof(kFrameFilter)))
            return {};
        const std::wstring folder = folderBuffer;
        for (const std::wstring& name : names) {
            // The files are checked before the frame count is touched, so a file that fails leaves
            // nothing to take back.
            int width = 0;
            int height = 0;
            // A still frame is drawn as a pendant is: whole, of a kind and within the bound of one.
            const bool taken = extensionOf(name) == L"gif"
                                   ? CheckUploadImageGif(folder + name, width, height, false, kFrameLimitKB,
                                                         L"kWarn_upload_lessthenoneM_pic")
                                   : CheckPictureIntake(folder + name, kPendantPictureRule, width, height);
            if (!taken)
                return {};
        }
        _frameFiles = names;
        const auto chosen = static_cast<int>(names.size());
        // Raised before the limits are tested, because frameLimitAccepted reads the raised count.
        // The refusals below subtract the files again or set the count to 0.
        _frameCount += chosen;
        // The first name picks the branch: still pictures are measured against the frame limit, a
        // GIF is taken apart into frames.
        if (extensionOf(names.front()) != L"gif") {
            if (frameLimitAccepted(chosen))
                return folder;
            continue;
        }
        if (chosen > 1) {
            _frameCount -= chosen;
            WarnByKey(L"kWarn_frame_upload_gifonlyone");
            continue;
        }
        // Counted from the file's header, so that no frame is written for a GIF that is refused.
        if (static_cast<int>(gifFrameCount(folder + names.front())) > kMaxGifFrames) {
            // 99 frames still pass; 100 are refused and the count starts over at 0.
            _frameCount = 0;
            WarnByKey(L"kWarn_frame_upload_hundred");
            continue;
        }
        // A folder that is not empty reports success. runAdd then puts the frame folder in its
        // place, since importGifFrames has set the import flag.
        return importGifFrames(folder + names.front()) ? folder : std::wstring();
    }
}

bool ZResPicturePage::frameLimitAccepted(int chosen) {
    _importingFrames = false;
    const int limit = _reserveOneFrame ? kMaxFrames - 1 : kMaxFrames;
    // The count already includes the new files. With 4 frames counted and held, 6 more give 10 and
    // pass, while 7 more are refused. When one frame is reserved the count may reach only 9, so 6
    // more are refused as well.
    if (chosen <= kMaxFrames && _frameCount <= limit && chosen + _frameTotal <= kMaxFrames)
        return true;
    // Takes back what runFrameImport added, so the next choice in its loop is measured from the
    // old count.
    _frameCount -= chosen;
    WarnByKey(L"kWarn_frame_upload_tenpicture");
    return false;
}

bool ZResPicturePage::importGifFrames(const std::wstring& gifPath) {
    CButtonGifUI gif;
    gif.setGifImage(gifPath.c_str());
    if (!gif.saveFramesAsJpeg())
        return false;
    // For now this is the number of all frames in the GIF; the number of ticked ones replaces it
    // at the end.
    _frameCount = static_cast<int>(gif.frameCount());
    std::vector<std::wstring> frames;
    const std::vector<std::wstring>& times = gif.frameFileTimes();
    // Each name joins the frame's time text and its number counted from 0, so the fourth frame's
    // name ends in "3.jpg".
    for (std::size_t n = 0; n < times.size(); ++n)
        frames.push_back(L"GifToPic" + times[n] + std::to_wstring(n) + L".jpg");
    _frameTotal = 0;

    std::unique_ptr<PendantPicker> picker = MakePendantPicker();
    if (picker == nullptr)
        return false;
    picker->setPictureFiles(frames);
    // Only the result 1 counts as a confirmed choice; any other way of closing the picker ends the
    // import.
    if (picker->showModal(g_mainWindowHandle, L"") != 1)
        return false;
    std::vector<std::wstring> ticked;
    for (const PictureItemInfo& entry : picker->chosenPictures())
        if (entry.ticked)
            ticked.push_back(entry.displayName);
    if (ticked.empty())
        return false;
    // The limit applies to the ticked frames and not to the GIF: from 40 frames up to 10 may be
    // taken.
    if (static_cast<int>(ticked.size()) > kMaxFrames) {
        _frameCount = 0;
        WarnByKey(L"kWarn_frame_upload_tenpicture");
        return false;
    }
    // Count and names now describe the ticked frames alone: 4 ticked out of 12 turn the count from
    // 12 into 4. frameFiles, which held the GIF's name until here, now holds theirs.
    _frameCount = static_cast<int>(ticked.size());
    _frameFiles = ticked;
    // Set last, so that none of the failures above leaves the grid claiming an import. runAdd
    // reads it right after to choose the folder.
    _importingFrames = true;
    return true;
}

void ZResPicturePage::chooseBatchFiles(int index) {
    std::vector<std::wstring> names;
    wchar_t folder[kDialogPathCapacity] = {};
    if (!OpenPictureFilesDialog(names, folder, kBatchFilter, sizeof(kBatchFilter)))
        return;
    // A single file replaces the entry whose button was clicked. With more files the clicked index
    // plays no part: the slots planned from the files decide the targets.
    if (names.size() == 1) {
        _chosenFile = folder + names.front();
        notifyOwner(kReplacePictureNotify, reinterpret_cast<WPARAM>(this), index, true);
        return;
    }
    runBatchReplace(batchFilesOf(folder, names));
}

void ZResPicturePage::importDroppedFiles(const std::vector<std::wstring>& paths) {
    std::vector<BatchFile> files;
    for (const std::wstring& path : paths)
        files.push_back(BatchFile{path, PictureBatchImporter::pathFileName(path)});
    runBatchReplace(files);
}

void ZResPicturePage::runBatchReplace(const std::vector<BatchFile>& files) {
    // The digit mode wins when both batch settings are on.
    const BatchSlotMode mode = _batchReplaceNotify ? BatchSlotMode::Digit : BatchSlotMode::Level;
    BatchSlotPlan plan = PlanBatchSlots(mode, files);
    _slotsMatched = plan.slotsMatched;
    PictureBatchImporter importer;
    const PictureImportMap results = importer.importFiles(std::move(plan.records), plan.files);
    for (const BatchFile& file : files) {
        // The results are looked up by file name in lower case, so the name is lowered the same
        // way first.
        std::wstring key = file.name;
        ToLowerW(key);
        const auto found = results.find(key);
        // Files dropped from different folders may share one name and so one result. Comparing the
        // path lets through only the file which that result stands for.
        if (found == results.end() || found->second.code != kImportAccepted || found->second.path != file.path)
            continue;
        // This one member is overwritten for each accepted file, so the notification below is sent
        // synchronously: the owner has to read the path before the next round replaces it.
        _chosenFile = found->second.path;
        notifyOwner(kReplacePictureNotify, reinterpret_cast<WPARAM>(this),
                    BatchTargetEntry(mode, _slotsMatched, found->second.tag), false);
    }
    _batchResult = importer.summary();
    // The address is that of a member and not of a local, because the notification is asynchronous
    // and may be handled after this method has returned. The next batch overwrites the same
    // vector.
    const LPARAM result = mode == BatchSlotMode::Level ? reinterpret_cast<LPARAM>(&_batchResult) : 0;
    notifyOwner(kReplaceFinishBatchPictureNotify, reinterpret_cast<WPARAM>(this), result, true);
}

void ZResPicturePage::notifyOwner(const wchar_t* type, WPARAM wParam, LPARAM lParam, bool async) {
    if (_ownerControl == nullptr)
        return;
    // The owner's own manager comes first, as the owner may sit in another window than the grid;
    // the grid's manager serves while the owner has none. The owner control is named as the
    // sender, and the grid itself travels in wParam where a handler needs it.
    CPaintManagerUI* manager = _ownerControl->GetManager() != nullptr ? _ownerControl->GetManager() : m_pManager;
    if (manager != nullptr)
        manager->SendNotify(_ownerControl, type, wParam, lParam, async);
}

LRESULT ZResPicturePage::MessageHandler(UINT uMsg, WPARAM, LPARAM lParam, bool&) {
    if (uMsg != zth::win::WM_LBUTTONDOWN && uMsg != zth::win::WM_MOUSEMOVE && uMsg != zth::win::WM_LBUTTONUP)
        return 0;
    const POINT pt{zth::win::GET_X_LPARAM(lParam), zth::win::GET_Y_LPARAM(lParam)};
    if (!IsVisible() || !pointIn(_flowView->GetPos(), pt))
        return 0;
    // A press is also noted for grids that only report clicks, whereas moves and releases matter
    // only where pictures can be dragged into a new order.
    if (uMsg == zth::win::WM_LBUTTONDOWN && (_dropReorder || _notifyClicks))
        onPress(pt);
    else if (uMsg == zth::win::WM_MOUSEMOVE && _dropReorder && _pressed)
        _moved = true;
    else if (uMsg == zth::win::WM_LBUTTONUP && _dropReorder)
        onRelease(pt);
    // The handled flag is left alone, so the buttons and other controls under the pointer still
    // get the message.
    return 0;
}

void ZResPicturePage::onPress(POINT pt) {
    _pressed = true;
    CPictureViewCell* cell = pictureCellOf(_flowView->cellAtPoint(pt));
    if (cell == nullptr)
        return;
    // Selected before the buttons are considered, so a press on a cell's button selects that cell
    // too.
    _selectedIndex = cell->index();
    // The delete and replace buttons report their own click; without this test one press would
    // also be announced as a click on the picture.
    if (!_notifyClicks || onVisibleButton(cell->deleteButton(), pt) || onVisibleButton(cell->replaceButton(), pt))
        return;
    // The owner control is preferred. The window gets the same grid and index, but by a sent
    // message that is handled before this returns.
    if (_ownerControl != nullptr)
        notifyOwner(kNotifyClickPictures, reinterpret_cast<WPARAM>(this), _selectedIndex, true);
    else if (_ownerWindow != nullptr)
        zth::win::SendMessageW(_ownerWindow, kGridClickMessage, reinterpret_cast<WPARAM>(this), _selectedIndex);
}

void ZResPicturePage::onRelease(POINT pt) {
    // Without a move in between, press and release are a plain click and swap nothing.
    if (_pressed && _moved && _selectedIndex >= 0) {
        const CPictureViewCell* target = pictureCellOf(_flowView->cellAtPoint(pt));
        const int t = target != nullptr ? target->index() : -1;
        // The upper bound shuts out the cells of the second section, whose indexes follow the
        // first list. With 5 pictures a drop counts on 0 to 4, except on the dragged cell itself.
        if (t >= 0 && t != _selectedIndex && t < pictureCount()) {
            swapItems(_selectedIndex, t);
            // The target index goes along in lParam, because the selection is set back to 0 below,
            // possibly before the owner handles this.
            notifyOwner(kDropItemPictures, reinterpret_cast<WPARAM>(this), t, true);
        }
    }
    _moved = false;
    _pressed = false;
    _selectedIndex = 0;
}

void ZResPicturePage::swapItems(int a, int b) {
    // Only pictures change places: the add cell's placeholder stays last.
    const int count = pictureCount();
    if (a < 0 || b < 0 || a >= count || b >= count)
        return;
    std::vector<PictureItemInfo>& first = _dataSource.firstItems;
    std::swap(first[static_cast<std::size_t>(a)], first[static_cast<std::size_t>(b)]);
    // The swap carries each entry's old index along: after swapping 1 and 3, the entry now at 1
    // still says 3. Both are set right before any cell is bound to them.
    first[static_cast<std::size_t>(a)].index = a;
    first[static_cast<std::size_t>(b)].index = b;
    // The cells are bound anew here; the next reload builds them anew as well.
    _builtCells.reset();
    // The cells keep their places and indexes; only those showing one of the two places are bound
    // to the entry that now lies there. The others are left as they are.
    for (int i = 0; i < _flowView->cellCount(); ++i) {
        CPictureViewCell* cell = pictureCellOf(_flowView->cellAt(i));
        if (cell != nullptr && (cell->index() == a || cell->index() == b))
            cell->bind(first[static_cast<std::size_t>(cell->index())], cell->index(), _dataSource.namePrefix);
    }
}
