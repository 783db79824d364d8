// Loading, labelling and replacing the pictures of a picture selection page.
#include "editkit/modulePage/pictureSelectPage.h"

#include <string_view>

#include "editkit/pictures/fileChecks.h"
#include "editkit/pictures/pathTexts.h"
#include "editkit/pictures/picturePageHelpers.h"
#include "editkit/pictures/pictureUploadReport.h"
#include "editkit/pictures/zResPicturePage.h"
#include "model/theme/themeResource.h"
#include "model/utils/fileUtils.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "platform/win/screen.h"
#include "ui/checkUploadImage.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/themePicturePaths.h"
#include "ui/uiHelpers.h"

namespace {

// On screens narrower than this the grid's container is at most kNarrowLayoutWidth wide.
constexpr int kWideScreenWidth = 1280;
constexpr int kNarrowLayoutWidth = 520;
constexpr int kGridPictureSide = 80;
// The replace dialog offers PNG files.
constexpr int kPngFileFilter = 0;
// The first and the second file of one name under a node.
constexpr int kFirstFile = 1;
constexpr int kSecondFile = 2;

std::wstring sizeKeyText() { return GetLanguageText(L"kIcon_systemIcon_static_size"); }
std::wstring formatKeyText(const PictureSelectPageSheet& sheet) { return GetLanguageText(sheet.formatKey); }
std::wstring anySizeText(const PictureSelectPageSheet& sheet) { return sizeKeyText() + GetLanguageText(sheet.anySizeKey); }


}  // namespace

// `folder` is dereferenced, so a node of two names must carry "" and not null. {"mms",
// "commonSetting", "image"} gives a path of three names, {"mms", "image", ""} one of two.
NodePath PictureNode::path() const {
    NodePath path{module, kind};
    if (*folder != '\0')
        path.emplace_back(folder);
    return path;
}

// The sheet is kept by reference, so it must outlive the page. No control is looked up yet:
// `_layout` and `_grid` stay null until initControls.
CPictureSelectPage::CPictureSelectPage(CPaintManagerUI* manager, const PictureSelectPageSheet& sheet)
    : ZLayoutPage(manager, sheet.layoutFile), _sheet(sheet) {}

void CPictureSelectPage::initControls() {
    _layout = paintManager()->FindControl(_sheet.layoutControl);
    if (_sheet.narrowLayout && _layout != nullptr &&
        zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN) < kWideScreenWidth)
        _layout->SetMaxWidth(kNarrowLayoutWidth);
    // Comes before the grid is made, so that `_entries` is filled by the time the grid takes its
    // items below.
    if (_sheet.placeholders != nullptr)
        buildPlaceholderItems();
    // No drop reordering, no owner window; the cell and picture sizes are set below.
    _grid = new ZResPicturePage(this, false, nullptr, kGridPictureSide, kGridPictureSide, 0, 0);
    // Rows of cells that scroll, as the lists are longer than the page is high.
    if (_sheet.scrollBars) {
        _grid->EnableScrollBar(true, false);
        _grid->enableScrollBar(true, false);
    }
    _grid->setShowInfoArea(true);
    _grid->setShowFileButtons(true);
    _grid->setShowFirstLabel(true);
    _grid->setShowSecondLabel(true);
    _grid->setShowNameEdit(true);
    _grid->setNotifyClicks(_sheet.notifyClicks);
    _grid->setFitPictureOption(true);
    _grid->setCellStateFlag(true);
    _grid->setFitPicture(true);
    _grid->setCellSize(_sheet.cellWidth, _sheet.cellHeight);
    if (_sheet.pictureSide != 0)
        _grid->setPictureSize(_sheet.pictureSide, _sheet.pictureSide);
    if (_sheet.pngFilter)
        _grid->setFileFilter(kPngFileFilter);
    _grid->setName(_sheet.cellPrefix);
    // When the sheet does not show them, the placeholders wait in `_entries`, from where a label
    // reset or a rebuild without a theme still hands them to the grid.
    if (_sheet.placeholdersShown)
        _grid->setItems(_entries, false);
    // A layout without the container still gets a working grid.
    AddToContainer(_layout != nullptr ? _layout : this, _grid);
}

// One cell for each picture of the first list, whatever the theme's version, as the version flags
// are read in LoadPictures alone. The sheet must have `placeholders` and at least one list.
void CPictureSelectPage::buildPlaceholderItems() {
    const PicturePlaceholderStyle& style = *_sheet.placeholders;
    const std::wstring missing = GetProgramFolderPath() + L"missdefault.png";
    _entries.clear();
    for (const PictureEntry& picture : _sheet.lists.front().entries) {
        PictureItemInfo entry;
        // The length before the push is the new cell's position: 0 for the first picture, 1 for
        // the second.
        entry.index = static_cast<int>(_entries.size());
        entry.displayName = Utf8ToWstring(picture.fileName);
        entry.filePath = missing;
        entry.formatText =
            style.formatPrefix + (style.formatEnding != nullptr ? style.formatEnding : IsNinePatchName(picture.fileName));
        entry.sizeText = style.sizeText != nullptr ? style.sizeText : anySizeText(_sheet);
        _entries.push_back(entry);
    }
}

PictureItemInfo CPictureSelectPage::makeEntry(const PictureList& list,
                                                      const PictureEntry& picture, const std::string& value,
                                                      int index) const {
    PictureItemInfo entry;
    entry.index = index;
    // A size text of L"90*90" gives the size key's text followed by 90*90, a null one the same
    // text followed by the any-size text. `bareSizeText` wins over both.
    entry.sizeText =
        picture.bareSizeText
            ? GetLanguageText(_sheet.anySizeKey)
            : sizeKeyText() + (picture.sizeText != nullptr ? picture.sizeText : GetLanguageText(_sheet.anySizeKey));
    entry.formatText = formatKeyText(_sheet) +
                       (picture.formatEnding != nullptr ? picture.formatEnding : IsNinePatchName(picture.fileName));
    // WritePicture turns this name back into the key that it writes in the theme, so it must stay
    // the file name and not become a label.
    entry.resourceName = Utf8ToWstring(picture.fileName);
    entry.displayName = entry.resourceName;
    entry.filePath = zth::sys::pathToWide(value);
    if (!fileExists(value)) {
        entry.fileMissing = true;
        // Leaves before the template lookup, so `defaultsModule` and `defaultNodes` have no effect
        // on a page that shows the mark.
        if (_sheet.missingShowsMark) {
            entry.filePath = GetMissingPicturePath();
            return entry;
        }
        // A copy, since the changes below concern the template lookup alone; WritePicture still
        // writes to the list's own node.
        PictureNode node = list.node;
        if (_sheet.defaultsModule != nullptr)
            node.module = _sheet.defaultsModule;
        // Runs after the module swap, so a picture's own node replaces all the names, the module
        // included. The string_view compares characters where two plain pointers would compare
        // addresses. If a name is listed twice, the last one counts.
        for (const PictureDefaultNode& own : _sheet.defaultNodes)
            if (std::string_view(own.fileName) == picture.fileName)
                node = own.node;
        GetThemePicturePath(node.module, node.kind, entry.filePath, entry.resourceName, node.folder);
    }
    return entry;
}

// Both early returns come before the list is cleared, so the former entries or the placeholders
// stay as they are.
void CPictureSelectPage::LoadPictures(const StringMap& children) {
    if (children.empty() || (_sheet.loadNeedsTheme && g_currentTheme == nullptr))
        return;
    const PictureList& list = _sheet.lists.front();
    const int version = g_currentTheme != nullptr ? g_currentTheme->getVersion() : kVersionNone;
    // No theme counts as VEXO9.1 for the pictures that newer themes lack.
    const bool vexo91OrNone = g_currentTheme == nullptr || version == kVersionVexo91;
    _entries.clear();
    for (const PictureEntry& picture : list.entries) {
        // With no theme open `version` is kVersionNone: a `notOnVexo50` picture is offered, while
        // `onlyOnVexo91` and `notOnVexo91` pictures are both skipped.
        if ((picture.notOnVexo50 && version == kVersionVexo50) || (picture.onlyOnVexo91 && version != kVersionVexo91) ||
            (picture.notOnVexo91 && vexo91OrNone))
            continue;
        const auto found = children.find(picture.fileName);
        if (found == children.end())
            continue;
        std::string value = found->second;
        // The map has one path per file name, so the second file is asked for by the full path,
        // the file name as its last part, and the file's number.
        if (picture.twoFiles && g_currentTheme != nullptr) {
            NodePath path = list.node.path();
            path.emplace_back(picture.fileName);
            value = g_currentTheme->getValueByPathString(path, kSecondFile);
        }
        // The index counts the entries kept, not the table's rows: if the second of three pictures
        // is skipped, the others get 0 and 1.
        _entries.push_back(makeEntry(list, picture, value, static_cast<int>(_entries.size())));
    }
    // The grid must have the new entries before refreshTooltips, which fills `_entries` from the
    // grid. If no picture matched, showEntries leaves the grid alone and its former items come
    // back into `_entries`.
    showEntries();
    refreshTooltips();
}

void CPictureSelectPage::showEntries() {
    if (_entries.empty() || _grid == nullptr)
        return;
    _grid->setItems(_entries, false);
    _grid->reload();
}

void CPictureSelectPage::refreshTooltips() { CollectPictureItems(_entries, _grid); }

// Works on whatever `_entries` holds, placeholders included, and ignores the endings given in the
// picture table. Pages that reload their pictures afterwards get those endings back through
// makeEntry.
void CPictureSelectPage::resetPictureLabels() {
    if (_entries.empty() || _grid == nullptr)
        return;
    // The module-global pictures are of any size, their format by the name.
    const bool ninePatch = _sheet.reload == PictureReload::resetNinePatchLabelsThenTooltips;
    for (PictureItemInfo& entry : _entries) {
        entry.formatText =
            formatKeyText(_sheet) + (ninePatch ? IsNinePatchName(WstringToUtf8(entry.displayName)) : L"png");
        // Other pages keep their size lines, which may name a fixed size.
        if (ninePatch)
            entry.sizeText = anySizeText(_sheet);
    }
    _grid->setItems(_entries, false);
    _grid->reload();
}

// Without a theme nothing is loaded, whatever `loadNeedsTheme` says; that flag matters to callers
// that run LoadPictures with children of their own.
void CPictureSelectPage::reloadPictures() {
    if (g_currentTheme != nullptr)
        LoadPictures(g_currentTheme->getChildren(_sheet.lists.front().node.path()));
}

void CPictureSelectPage::onReloadData() {
    switch (_sheet.reload) {
    case PictureReload::resetLabelsThenPictures:
        resetPictureLabels();
        reloadPictures();
        return;
    case PictureReload::pictures:
        reloadPictures();
        return;
    // The reset hands the new labels to the grid first; otherwise refreshTooltips would bring the
    // old ones back from it.
    case PictureReload::resetNinePatchLabelsThenTooltips:
        resetPictureLabels();
        refreshTooltips();
        return;
    // No steps here, as the loads of this class read only the sheet's first list.
    case PictureReload::slots:
        return;
    case PictureReload::rebuild:
        rebuildPictures();
        return;
    case PictureReload::tooltips:
        refreshTooltips();
        return;
    }
}

// Without a theme the present entries are kept and handed to the grid again.
void CPictureSelectPage::rebuildPictures() {
    if (g_currentTheme != nullptr) {
        // The grid is emptied first, so that a node without any of the pictures leaves no entries
        // behind when the tooltips are taken from the grid.
        _entries.clear();
        if (_grid != nullptr)
            _grid->clearItems();
        // An empty map makes LoadPictures return at once, which leaves the cleared list empty.
        LoadPictures(g_currentTheme->getChildren(_sheet.lists.front().node.path()));
    }
    if (_grid == nullptr)
        return;
    // Unlike showEntries this also hands over an empty list. After a load it passes the entries on
    // a second time, now as refreshTooltips left them.
    _grid->clearItems();
    _grid->setItems(_entries, false);
    _grid->reload();
}

void CPictureSelectPage::afterReplace() {
    if (_sheet.reload == PictureReload::rebuild)
        refreshTooltips();
}

// A message without a sender can only start a reload, and a reload message with a sender is
// ignored. The null check on `initMessage` comes before the comparison with `sType`, as pages
// without such a message leave it null.
void CPictureSelectPage::onNotify(TNotifyUI& msg) {
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg)
            onReloadData();
        return;
    }
    if (msg.pSender == this && msg.sType == kReplacePictureNotify)
        replacePicture(msg.lParam);
    else if (_sheet.reload == PictureReload::rebuild && _sheet.initMessage != nullptr &&
             msg.sType == _sheet.initMessage)
        rebuildPictures();
}

void CPictureSelectPage::replacePicture(LPARAM index) {
    if (_grid == nullptr)
        return;
    const std::wstring path = _grid->chosenFile();
    // An empty path or a refused extension ends the replace before the theme is touched, with no
    // report and no afterReplace.
    if (path.empty() || !CheckLowerCaseExtension(path))
        return;
    // The entry belongs to the grid, not to `_entries`, so the report works on what the grid
    // shows. A null answer skips the write, but afterReplace still runs.
    if (PictureItemInfo* entry = _grid->selectItem(static_cast<int>(index))) {
        const int result = WritePicture(*entry, WstringToUtf8(path));
        ReportPictureUploadResult(result, *entry, path, _grid);
    }
    afterReplace();
}

// Compares by content and returns a pointer into the sheet's table. Null means a name outside the
// first list, which WritePicture treats as a picture with a single file.
const PictureEntry* CPictureSelectPage::entryNamed(const std::string& name) const {
    for (const PictureEntry& picture : _sheet.lists.front().entries)
        if (name == picture.fileName)
            return &picture;
    return nullptr;
}

int CPictureSelectPage::WritePicture(const PictureItemInfo& entry, const std::string& sourcePath) {
    if (g_currentTheme == nullptr)
        return kNoThemeOpen;
    const std::string name = WstringToUtf8(entry.resourceName);
    NodePath path = _sheet.lists.front().node.path();
    const PictureEntry* picture = entryNamed(name);
    // For a single file the node's path and the name go in separately; for two files the name
    // becomes the path's last part and the number tells the files apart.
    if (picture == nullptr || !picture->twoFiles)
        return g_currentTheme->setValue(path, name, sourcePath);
    path.push_back(name);
    g_currentTheme->setValueByPathString(path, sourcePath, kFirstFile);
    return g_currentTheme->setValueByPathString(path, sourcePath, kSecondFile);
}
