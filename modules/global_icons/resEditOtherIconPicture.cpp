// The other apps' icon pictures page: grid, preview pages, upload, replace, delete and empty all.
#include "modules/global_icons/resEditOtherIconPicture.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "editkit/canvas/drawPreview.h"
#include "editkit/device/resApkPackLoading.h"
#include "editkit/pictures/fileDialogs.h"
#include "editkit/pictures/zResPicturePage.h"
#include "model/theme/themeResource.h"
#include "modules/global_icons/drawnIconPreview.h"
#include "modules/global_icons/iconGridLayout.h"
#include "modules/global_icons/otherIconRules.h"
#include "modules/global_icons/otherIconShared.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "platform/win/dialogs.h"
#include "platform/win/messages.h"
#include "ui/checkUploadImage.h"
#include "ui/colorHelpers.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/resourceDisplayNames.h"
#include "ui/ruleExplainDlg.h"
#include "ui/shellState.h"
#include "ui/shellWorkers.h"
#include "ui/uiHelpers.h"
#include "ui/zMessageBoxDlg.h"

namespace {

// Keeps the theme's third-party icons in _names and derives two views from it: the _pictures list
// for the grid and one page of icons on the shared preview. ReloadFromTheme reads the names from
// the theme, and refresh rebuilds both views after a change. Uploads from the file dialog and from
// dropped files meet in BatchUpload, which stores small batches directly and larger ones on a
// worker behind a wait window. Replacing, deleting and emptying change the theme first and touch
// the page's own data only when that succeeded.
const NodePath kImageNode{"icons", "thirdparty", "image"};
const NodePath kLauncherText{"launcher", "text"};

constexpr int kCellSide = 160;
constexpr int kGridCell = 80;
constexpr int kPngFilter = 0;
// Arrangement of IconGridLayout with the labels under the icons.
constexpr int kPictureArrangement = 4;
// Pairs of label and pattern, each closed by a null character; the literal's own terminator adds
// the second null that ends the list.
constexpr wchar_t kPngFilterText[] = L"png文件(*.png)\0*.png\0";

// The upload button while an upload runs, and at rest.
constexpr const wchar_t* kBusyIcon = L"file='png\\morea.png' dest='0,7,15,22'";
constexpr const wchar_t* kIdleIcon = L"file='png\\moreb.png' dest='0,7,15,22'";

}  // namespace

CResEditOtherIconPicture::CResEditOtherIconPicture(CPaintManagerUI* manager, CDrawPreview* preview)
    : ZLayoutPage(manager, L"res_edit_icon_other_picture_page.xml"), _preview(preview) {}

// Defined here, where CResApkPackLoading is a complete type, as destroying the owned wait window
// requires.
CResEditOtherIconPicture::~CResEditOtherIconPicture() = default;

void CResEditOtherIconPicture::initControls() {
    CPaintManagerUI* manager = paintManager();
    _gridHost = manager->FindControl(L"ResEditIconOtherPicFirst");
    _uploadButton = manager->FindControl(L"ResEditIconOtherPictureRuleLoadBtn");
    _uploadIcon = manager->FindControl(L"ResEditIconOtherPictureiconlab");
    _topLayout = manager->FindControl(L"ResEditIconOtherPictureTopLayout");
    _emptyButton = manager->FindControl(L"ResEditIconOtherPicEmptyBtn");
    // Runs while _grid is still null: it touches only the preview and _pictures, so the list is
    // ready for setItems below.
    refresh(0);
    _grid = new ZResPicturePage(this, false, nullptr, kGridCell, kGridCell, 0, 0);
    _grid->setEditableCells(false);
    _grid->setShowFileButtons(true);
    _grid->setShowInfoArea(true);
    _grid->setShowNameEdit(true);
    _grid->setShowSecondLabel(true);
    _grid->setShowDeleteButton(true);
    _grid->setShowFirstLabel(true);
    _grid->setCellSize(kCellSide, kCellSide);
    _grid->setFileFilter(kPngFilter);
    _grid->setName(L"ResEditIconOtherPicFirst");
    _grid->setItems(_pictures, false);
    _grid->enableScrollBar(true, false);
    _grid->setFramedPictureStyle();
    // Without its host the grid is placed directly on the page.
    AddToContainer(_gridHost != nullptr ? _gridHost : this, _grid);
    _grid->reload();
}

void CResEditOtherIconPicture::onNotify(TNotifyUI& msg) {
    if (msg.pSender == nullptr) {
        // A drop carries no sender, so uploadDroppedFiles decides for itself whether the files are
        // meant for this page.
        if (msg.sType == kNotifyDragFile)
            uploadDroppedFiles(msg);
        return;
    }
    if (msg.sType == DUI_MSGTYPE_CLICK) {
        onClick(msg.pSender->GetName());
        return;
    }
    if (msg.pSender != this)
        return;
    if (msg.sType == kReplacePictureNotify) {
        if (_grid != nullptr)
            onReplacePicture(static_cast<int>(msg.lParam));
    } else if (msg.sType == kDelPictureNotify) {
        const int index = static_cast<int>(msg.lParam);
        // onDeletePicture indexes the items unchecked, so the range is tested here.
        if (msg.wParam != 0 && _grid != nullptr && index >= 0 && index < static_cast<int>(_grid->items().size()))
            onDeletePicture(index);
    } else if (msg.sType == kNofitySelectOtherPicture) {
        ReloadFromTheme();
    } else if (msg.sType == kNotifyUploadFileFinishMsg) {
        onUploadFinished(msg.wParam);
    }
}

void CResEditOtherIconPicture::ReloadFromTheme() {
    if (g_currentTheme == nullptr)
        return;
    _names = g_currentTheme->getChildren(kImageNode);
    // The first preview page is laid out afresh unless the canvas still holds the drawing of the
    // same pictures: a reload that changed none of them leaves the preview as it is.
    std::string key = firstPageKey();
    if (_currentIndex == 0 && _drawn.holds(key, _preview)) {
        // This branch does what refresh does except for laying out the preview.
        _iconCount = static_cast<int>(_names.size());
        rebuildPictureList();
        applyTextSettings();
    } else {
        refresh(0);
    }
    showPictures();
    // Recorded after the drawing is up to date, for the next reload to compare with.
    _drawn.record(std::move(key), _preview);
}

// Takes the same leading entries of _names that showPreviewPage puts on its first page, so a
// change further back does not force a new layout.
std::string CResEditOtherIconPicture::firstPageKey() const {
    std::vector<std::pair<std::string, std::string>> pictures;
    for (auto it = _names.begin(); it != _names.end() && static_cast<int>(pictures.size()) < kPageSize; ++it)
        pictures.emplace_back(it->first, it->second);
    return DrawnIconPreview::keyOf(paintManager(), pictures);
}

void CResEditOtherIconPicture::ApplyLanguage() {
    const bool english = GetUiLanguage() == 1;
    if (_uploadButton != nullptr && _topLayout != nullptr) {
        // Button and surrounding layout both grow by 30 for English, 50 to 80 and 185 to 215,
        // which leaves the other controls their room.
        _uploadButton->SetAttribute(L"width", english ? L"80" : L"50");
        _topLayout->SetAttribute(L"width", english ? L"215" : L"185");
    }
    for (const wchar_t* key : {L"kIcon_thirdIcon_picupload", L"kIcon_thirdIcon_empty", L"kIcon_thirdIcon_rule_explain",
                               L"kIcon_thirdIcon_size", L"kIcon_thirdIcon_fomat"})
        ApplyLanguageTextForKey(key);
}

void CResEditOtherIconPicture::onClick(const CDuiString& name) {
    if (name == L"ResEditIconOtherPictureRuleLoadBtn") {
        // The dialog and the wait window process messages while open, so another click can arrive
        // before the first upload has ended.
        if (_uploadBusy)
            return;
        setUploadBusy(true);
        chooseAndUpload();
        setUploadBusy(false);
    } else if (name == L"ResEditIconOtherPicEmptyBtn") {
        if (_pictures.empty())
            return;
        if (ShowMessageBoxByKeys(L"kWarn_make_sure_emptyAll", L"kDialog_Title_Waning_Info", g_mainWindowHandle,
                                 kMessageBoxOkCancel, 0, L"", L"") != kMessageBoxOk)
            return;
        // Both buttons are off until the theme has been emptied and read again, so neither can
        // start work in between.
        for (CControlUI* button : {_uploadButton, _emptyButton})
            if (button != nullptr)
                button->SetEnabled(false);
        clearAll();
        // Shows what the theme really holds afterwards, also when the emptying failed.
        ReloadFromTheme();
        for (CControlUI* button : {_uploadButton, _emptyButton})
            if (button != nullptr)
                button->SetEnabled(true);
    } else if (name == L"ResEditIconOtherPicRuleExplainBtn") {
        showRules();
    }
}

void CResEditOtherIconPicture::setUploadBusy(bool busy) {
    // Without the button the busy flag stays unset as well.
    if (_uploadButton == nullptr)
        return;
    _uploadBusy = busy;
    if (_uploadIcon != nullptr)
        _uploadIcon->SetAttribute(L"bkimage", busy ? kBusyIcon : kIdleIcon);
    _uploadButton->SetAttribute(L"textcolor", busy ? L"#FF6C6F78" : L"#FF878E9D");
}

void CResEditOtherIconPicture::showRules() {
    auto* dialog = new CRuleExplainDlg;
    dialog->SetRuleText(OtherIconRuleText(GetUiLanguage()));
    dialog->ShowModalAt(g_mainWindowHandle, L"", kRulePlaceCentred);
    delete dialog;
}

void CResEditOtherIconPicture::chooseAndUpload() {
    std::vector<std::wstring> names;
    std::array<wchar_t, kDialogPathCapacity> folder{};
    // The size passed is that of the whole filter array in bytes, its closing nulls included.
    if (!OpenPictureFilesDialog(names, folder.data(), kPngFilterText, sizeof(kPngFilterText)))
        return;
    const std::string base = zth::sys::wideToUtf8(folder.data());
    if (base.empty())
        return;
    std::vector<std::string> paths;
    // Folder and name are joined as they are, so the folder has to come back with its closing
    // separator.
    for (const std::wstring& name : names)
        paths.push_back(base + zth::sys::wideToUtf8(name));
    BatchUpload(std::move(paths));
}

void CResEditOtherIconPicture::uploadDroppedFiles(TNotifyUI& msg) {
    const auto drop = reinterpret_cast<zth::win::HDROP>(msg.wParam);
    // Only a drop on the visible grid area counts; elsewhere the notice is ignored.
    if (_gridHost == nullptr || !_gridHost->IsVisible() || !IsDropPointInControl(drop, _gridHost))
        return;
    std::vector<std::string> paths;
    for (const std::wstring& path : GetDroppedFiles(drop))
        paths.push_back(zth::sys::wideToUtf8(path));
    BatchUpload(std::move(paths));
}

// Runs on the UI thread for small batches and on a worker for larger ones, so it must not touch
// controls or members of the page.
CResEditOtherIconPicture::BatchCounts CResEditOtherIconPicture::storeBatch(ThemeResource* theme,
                                                                           const std::vector<std::string>& paths) {
    BatchCounts counts;
    counts.total = static_cast<int>(paths.size());
    // Without a theme the total still counts the paths, with none succeeded.
    if (theme == nullptr)
        return counts;
    // There is one code per picture, and 0 means it was stored; a refused picture does not count
    // as succeeded.
    for (const auto& [name, code] : theme->addThirdPartyIcons(paths))
        counts.succeeded += code == 0 ? 1 : 0;
    return counts;
}

void CResEditOtherIconPicture::BatchUpload(std::vector<std::string> paths) {
    // The wait window and the closing message keep processing messages, so another drop can come
    // in here while a batch is running; it is turned away.
    if (_batchRunning || paths.empty())
        return;
    _batchRunning = true;
    const bool themeOpen = g_currentTheme != nullptr;
    BatchCounts counts;
    if (paths.size() <= kDirectBatchLimit) {
        counts = storeBatch(g_currentTheme, paths);
    } else {
        uploadOnWorker(paths);
        // uploadOnWorker returns only when the result is there, so this does not block; get
        // empties the future, so it can be called just once per batch.
        counts = _workerResult.get();
    }
    _lastTotal = counts.total;
    _lastSucceeded = counts.succeeded;
    if (themeOpen)
        showSituation(counts);
    // Done whatever the counts say, since part of a batch may have been stored.
    ReloadFromTheme();
    if (_grid != nullptr)
        _grid->reload();
    repaintPreview();
    // Cleared last, after the message and the reload, so that no second batch starts during
    // either.
    _batchRunning = false;
}

void CResEditOtherIconPicture::uploadOnWorker(const std::vector<std::string>& paths) {
    const WPARAM batch = ++_batchNumber;
    // Shared so that the worker holds the promise too: setting the value wakes this method, which
    // may return while the worker is still inside set_value.
    auto result = std::make_shared<std::promise<BatchCounts>>();
    _workerResult = result->get_future();
    _waitWindow = std::make_unique<CResApkPackLoading>();
    _waitWindow->setTimeoutSeconds(kWaitSeconds);
    // If the window cannot be created, the upload still runs and the wait at the end blocks until
    // it is done.
    const bool shown = _waitWindow->Create(g_mainWindowHandle, L"ApkPackLoading", CResApkPackLoading::kStyle,
                                           CResApkPackLoading::kExStyle) != nullptr;
    if (shown) {
        _waitWindow->CenterWindow();
        _waitWindow->setText(GetLanguageText(L"kIcon_Simple_BatchUpload_Loading"));
    }
    CPaintManagerUI* manager = paintManager();
    // The theme stays open while the wait window keeps the designer out of the rest of the program.
    ThemeResource* theme = g_currentTheme;
    // The worker gets its own copy of the paths, and uses the manager and page pointers only
    // inside the call it hands to the UI thread.
    StartShellWorker([theme, paths, result, manager, page = static_cast<CControlUI*>(this), batch](std::stop_token) {
        // The result is set before the window is told to finish, so after a normal close the wait
        // below returns at once.
        result->set_value(storeBatch(theme, paths));
        zth::win::RunOnUiThread(
            [manager, page, batch] { manager->SendNotify(page, kNotifyUploadFileFinishMsg, batch, 0); });
    });
    if (shown)
        _waitWindow->ShowModal();
    // Once this is null, a finish notice that arrives late has no window left to close.
    _waitWindow.reset();
    // The worker's result is awaited also when the wait window gave up first.
    _workerResult.wait();
}

void CResEditOtherIconPicture::onUploadFinished(WPARAM batch) {
    // The notice is sent after the result is set and can arrive when its batch is already over;
    // the number keeps it from closing the window of a later batch.
    if (batch == _batchNumber && _waitWindow != nullptr)
        _waitWindow->finish();
}

void CResEditOtherIconPicture::showSituation(const BatchCounts& counts) {
    // Total, stored and refused, in the order the text takes them: 12 pictures with 10 stored give
    // 12, 10 and 2.
    const std::array<int, 3> values{counts.total, counts.succeeded, counts.total - counts.succeeded};
    const std::wstring text = FormatCountedText(L"kIcon_thirdIcon_Upload_Situation", values);
    zth::win::MessageBoxW(g_mainWindowHandle, text.c_str(), GetLanguageText(L"vexo_message_text_color").c_str(),
                          zth::win::MB_OK);
}

// Relies on onNotify having tested _grid.
void CResEditOtherIconPicture::onReplacePicture(int index) {
    const std::wstring file = _grid->chosenFile();
    if (file.empty() || !CheckLowerCaseExtension(file))
        return;
    if (index < 0 || index >= static_cast<int>(_grid->items().size()))
        return;
    // Works on a copy, so the grid's own item stays as it was if the theme refuses the picture.
    PictureItemInfo item = _grid->items()[index];
    const std::string name = zth::sys::wideToUtf8(item.resourceName);
    const std::string path = zth::sys::wideToUtf8(file);
    // Without an open theme the code is 1, which ends in the warning like a refusal.
    const int code = g_currentTheme != nullptr ? g_currentTheme->setValue(kImageNode, name, path) : 1;
    if (code != 0) {
        WarnIconUploadCode(code);
        return;
    }
    // Updated by hand, so that refresh lists the new file without reading the theme again.
    _names[name] = path;
    item.filePath = file;
    _grid->updateItem(item);
    // Moves the preview to the page that holds the replaced picture, if it shows another one.
    refresh(index);
    showPictures();
    repaintPreview();
}

void CResEditOtherIconPicture::onDeletePicture(int index) {
    const std::string name = zth::sys::wideToUtf8(_grid->items()[index].resourceName);
    // The name leaves the page's data only after the theme has removed it; any code but 0 leaves
    // everything as it was.
    if (g_currentTheme == nullptr || g_currentTheme->removeThirdPartyIcon(name) != 0)
        return;
    _names.erase(name);
    if (_preview != nullptr)
        _preview->removeAllItems();
    // The later pictures have moved up by one place, so the preview starts again at the first
    // page, laid out without the deleted icon.
    refresh(0);
    showPictures();
    repaintPreview();
}

// Leaves _iconCount as it was; the ReloadFromTheme that onClick calls next sets it.
void CResEditOtherIconPicture::clearAll() {
    if (g_currentTheme == nullptr || g_currentTheme->clearThirdPartyIcons() != 0)
        return;
    _pictures.clear();
    _names.clear();
    if (_preview != nullptr)
        _preview->removeAllItems();
    showPictures();
    repaintPreview();
}

void CResEditOtherIconPicture::refresh(int index) {
    // Must come first, because showPreviewPage checks its index against this count.
    _iconCount = static_cast<int>(_names.size());
    showPreviewPage(index);
    rebuildPictureList();
    applyTextSettings();
}

void CResEditOtherIconPicture::applyTextSettings() {
    if (_preview == nullptr || g_currentTheme == nullptr)
        return;
    std::string text = g_currentTheme->getValue(kLauncherText, "workspace_app_text_color");
    std::string shadow = g_currentTheme->getValue(kLauncherText, "icon_shadow");
    const zth::gdiplus::ARGB shadowColour = TextToColor(shadow);
    _preview->setTextColor(TextToColor(text));
    // The top byte is the alpha value: 0x80000000 gives 0x80 and turns the tint on, while a fully
    // transparent colour gives 0 and turns it off.
    _preview->setItemsTintEnabled((shadowColour >> 24) != 0);
    _preview->setItemsTintColor(shadowColour);
}

void CResEditOtherIconPicture::showPreviewPage(int index) {
    // An index equal to the count is let through, so that index 0 still works with no icons, and
    // the page then holds just the status bar.
    if (index < 0 || index > _iconCount || _preview == nullptr || g_currentTheme == nullptr)
        return;
    int start = 0;
    bool changed = false;
    // Both divisions round down to page numbers. If a page held 20 icons, going from 3 to 45 would
    // compare 2 with 0 and start at 45 / 20 * 20 = 40.
    if (index != _currentIndex && index / kPageSize != _currentIndex / kPageSize) {
        start = index / kPageSize * kPageSize;
        _preview->removeAllItems();
        changed = true;
    }
    _currentIndex = index;
    // On the same page the items draw their files anew, so a replaced picture shows.
    if (!changed && _currentIndex != 0) {
        repaintPreview();
        return;
    }
    _preview->removeAllItems();
    std::vector<IconGridEntry> entries;
    auto it = _names.begin();
    // The start is capped at the count, so the iterator stops at the end at the latest.
    std::advance(it, std::min(start, _iconCount));
    for (; it != _names.end() && static_cast<int>(entries.size()) < kPageSize; ++it)
        entries.push_back(IconGridEntry{it->first, it->second});
    IconGridLayout layout(_preview);
    // The version and language are set before arrange places the icons.
    layout.setMode(g_currentTheme->getVersion(), GetUiLanguage());
    layout.arrange(kPictureArrangement, entries);
    ++_previewBuilds;
    // Laying the page out anew took the status bar away with the other items.
    AddOtherIconStatusBar(_preview, paintManager());
    repaintPreview();
}

void CResEditOtherIconPicture::rebuildPictureList() {
    const bool nine = g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91;
    const std::wstring size = GetLanguageText(L"kIcon_thirdIcon_size") + (nine ? L"192*192" : L"192*192/256*256");
    const std::wstring format = GetLanguageText(L"kIcon_thirdIcon_fomat") + L"png";
    _pictures.clear();
    // Follows the order of _names, so a grid index counts to the same picture in showPreviewPage.
    for (const auto& [name, path] : _names) {
        PictureItemInfo entry;
        entry.index = static_cast<int>(_pictures.size());
        // The cell's first line shows formatText, the second sizeText: this page leads with the size.
        entry.formatText = size;
        entry.sizeText = format;
        entry.resourceName = zth::sys::utf8ToWide(name);
        entry.displayName = GetResourceDisplayName(name);
        entry.filePath = zth::sys::pathToWide(path);
        _pictures.push_back(std::move(entry));
    }
}

void CResEditOtherIconPicture::showPictures() {
    // Null while initControls runs its first refresh; there the grid gets its items directly.
    if (_grid == nullptr)
        return;
    _grid->setItems(_pictures, false);
    _grid->reload();
}

void CResEditOtherIconPicture::repaintPreview() {
    if (_preview != nullptr)
        _preview->Invalidate();
}
