// The export dialog's preview pictures: the module screenshots of the theme's preview folder listed
// in the grid, a picture added for a module, a listed picture replaced, a batch of dropped files
// written by name, and the cover rendered from the first lock-screen screenshot.
#include <algorithm>
#include <array>
#include <memory>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/lockElementRecord.h"
#include "editkit/canvas/previewCapture.h"
#include "editkit/pictures/pictureBatchImporter.h"
#include "editkit/pictures/zResPicturePage.h"
#include "export/resEditOutPutDlg.h"
#include "model/theme/themeResource.h"
#include "model/utils/pathUtils.h"
#include "model/utils/resultCodes.h"
#include "model/utils/textUtils.h"
#include "platform/sys/utf.h"
#include "platform/win/dialogs.h"
#include "platform/win/gdi.h"
#include "ui/checkUploadImage.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/uiHelpers.h"

namespace win = zth::win;

namespace {

// The modules whose screenshots the list shows, in rank order (rank = place + 1).
struct PreviewModule {
    // prefixForMenuIndex compares this text with the key that addMenuKeys holds for the chosen
    // menu entry.
    const char* menuKey;
    // Runs up to and including the last "_", the same form isKnownPreviewPrefix cuts out of a file
    // name, so the two can be compared as whole strings.
    const char* prefix;
    // Searched for as a substring, both when the folder is listed and when a path is ranked.
    const char* marker;
    // Listed and offered in big themes only.
    bool bigOnly;
};

// The order of the rows sets the order of the grid, through both collectPreviewPaths and
// moduleRankOf. The array's size must be changed together with the rows: a row left unfilled would
// hold null pointers that the loops below would use as strings.
constexpr std::array<PreviewModule, 6> kPreviewModules = {{
    {"kMenu_unlock", "preview_unlock_", "_unlock_", false},
    {"kMenu_widget", "preview_widget_", "_widget_", false},
    {"kMenu_icons", "preview_icons_", "_icons_", false},
    {"kMenu_contacts", "preview_contacts_", "_contacts_", true},
    {"kMenu_mms", "preview_mms_", "_mms_", true},
    {"kMenu_systemui", "preview_systemui_", "_systemui_", true},
}};

// The tool tip's module name: the last of these keys that the path holds decides.
constexpr const wchar_t* kToolTipKeys[] = {L"preview_unlock",   L"preview_icons", L"preview_widget",
                                           L"preview_contacts", L"preview_mms",   L"preview_systemui"};

// Contacts screenshots that only VEXO9.1 shows.
constexpr const char* kNineOnlyContacts[] = {"_contacts_1", "_contacts_2"};

// A single replacement looks for this name inside the target path, a batch compares it with the
// whole file name. Either match makes the cover follow the screenshot.
constexpr const char* kUnlockFirstName = "preview_unlock_0.jpg";
// Serves both as the name a batch file must carry and as the key of the cover among the theme's
// "preview" values.
constexpr const wchar_t* kCoverFileName = L"cover.jpg";
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
// The screenshot height for a VEXO9.1 theme. The cover stays at kScreenHeight there, which is why
// a cover needs its own lookup and its own rendering in that version.
constexpr int kScreenHeightNine = 2160;
// A single picture of at most 300 KB; the batch importer refuses a file at its limit or above, so
// it is given one KB more for the same rule.
constexpr int kPictureLimitKB = 300;
// The most screenshots a batch fills the list up to.
constexpr std::size_t kBatchListLimit = 10;
// The expected-picture kind of the importer: exactly the target's size.
constexpr int kExactSize = 9;
// The cover canvas: its fixed size, the item it draws under its name, and where it paints.
constexpr int kCoverCanvasWidth = 252;
constexpr int kCoverCanvasHeight = 506;
constexpr const char* kCoverItemName = "slideUnlockItem_second1920_first";
// A RECT holds edges, not sizes: this one is 1080 wide and 1920 - 120 = 1800 high.
constexpr RECT kCoverPaintRect{0, 120, 1080, 1920};

constexpr const wchar_t* kSizeKey300 = L"kWarn_upload_lessthenone300_pic";

// Asks the open theme, not the version option chosen in the dialog, so the sizes demanded of
// pictures follow the theme's own version. Without a theme the answer is false and the 1920 height
// applies.
bool isNineTheme() {
    return g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91;
}

bool isBigTheme() {
    return g_currentTheme != nullptr && g_currentTheme->isBigTheme();
}

bool contains(const std::wstring& text, const std::wstring& part) {
    return text.find(part) != std::wstring::npos;
}

// The batch file of that name and exactly that size, as the importer accepted it; empty when the
// batch has none.
std::string findExactPicture(PictureBatchImporter& importer, const std::vector<std::wstring>& files,
                             const wchar_t* name, int width, int height) {
    PictureImportInfo expected;
    expected.width = width;
    expected.height = height;
    expected.sizeRule = kExactSize;
    const PictureImportMap found = importer.importFiles({{name, expected}}, files);
    const auto picture = found.find(name);
    // The test for a missing entry has to come first, because the end iterator may not be
    // dereferenced. An entry that is present but was not accepted counts as no picture.
    if (picture == found.end() || picture->second.code != kImportAccepted)
        return {};
    return WstringToUtf8(picture->second.path);
}

}  // namespace

// Keys the paths by file name before the modules take theirs. The map sorts by text, so within a
// module "preview_icons_10.jpg" comes before "preview_icons_2.jpg". Without a theme the grid is
// handed an empty list.
void CResEditOutPutDlg::fillPreviewList() {
    previewPaths.clear();
    if (g_currentTheme != nullptr) {
        std::map<std::string, std::string> byName;
        for (const std::string& path : ThemeResource::listPreviewPictures(g_currentTheme->getName(), "./"))
            byName[path.substr(path.rfind('/') + 1)] = path;
        // Whatever is still in the map after this call belongs to no listed module and is dropped
        // with it.
        collectPreviewPaths(byName);
    }
    std::vector<PictureItemInfo> items;
    buildPreviewItems(items);
    previewPage->setItems(items, false);
    previewPage->reload();
}

// Taking the modules one after another is what groups the list. A path leaves the map with the
// first marker it matches, so it cannot be listed a second time under a later module.
void CResEditOutPutDlg::collectPreviewPaths(std::map<std::string, std::string>& byName) {
    for (const PreviewModule& module : kPreviewModules)
        if (!module.bigOnly || isBigTheme())
            takePreviewPaths(module.marker, byName);
}

void CResEditOutPutDlg::takePreviewPaths(const std::string& marker, std::map<std::string, std::string>& byName) {
    const bool nine = isNineTheme();
    // The loop header has no increment because erase already returns the following entry;
    // advancing again would skip one.
    for (auto entry = byName.begin(); entry != byName.end();) {
        // A copy, since the entry holding the path is erased before the path is tested and stored.
        const std::string path = entry->second;
        if (path.find(marker) == std::string::npos) {
            ++entry;
            continue;
        }
        // Erased before the version is considered: below VEXO9.1 "preview_contacts_1.jpg" is taken
        // out of the map yet not listed, while "preview_contacts_0.jpg" is taken out and listed.
        entry = byName.erase(entry);
        const bool nineOnly = std::any_of(std::begin(kNineOnlyContacts), std::end(kNineOnlyContacts),
                                          [&](const char* name) { return path.find(name) != std::string::npos; });
        if (nine || !nineOnly)
            previewPaths.push_back(zth::sys::pathToWide(path));
    }
}

// Appends to `items`, so callers pass an empty vector. Has to run again after previewPaths is
// reordered, because each item carries its position in that list.
void CResEditOutPutDlg::buildPreviewItems(std::vector<PictureItemInfo>& items) const {
    const std::wstring folder = GetModuleDir();
    for (std::size_t i = 0; i < previewPaths.size(); ++i) {
        PictureItemInfo item;
        // checkPreviewPicture uses this index to find the theme file behind a cell.
        item.index = static_cast<int32_t>(i);
        const std::wstring& path = previewPaths[i];
        // The rfind from position 0 tests for a leading "./", which is cut before joining:
        // "./res/demo/preview/a.jpg" becomes the module folder followed by
        // "res/demo/preview/a.jpg". No separator is inserted here.
        item.filePath = folder + (path.rfind(L"./", 0) == 0 ? path.substr(2) : path);
        for (const wchar_t* key : kToolTipKeys) {
            const std::size_t at = item.filePath.find(key);
            if (at == std::wstring::npos)
                continue;
            const std::wstring tail = item.filePath.substr(at);
            const std::size_t underscore = tail.rfind(L'_');
            const std::size_t dot = tail.find(L'.');
            // The number stands between the last "_" and the first "." of the tail: in
            // "preview_icons_3.jpg" these are at 13 and 15, so one character from 14 is taken,
            // "3". Without a dot after the underscore the tip goes without a number.
            const std::wstring number =
                underscore != std::wstring::npos && dot != std::wstring::npos && dot > underscore
                    ? tail.substr(underscore + 1, dot - underscore - 1)
                    : std::wstring();
            item.toolTip = GetLanguageText(key) + number + L" " + GetLanguageText(L"name") + L": " + tail;
        }
        items.push_back(item);
    }
}

// Must have run before a batch is added, since a file whose prefix is not in this list is passed
// over. Clearing first keeps a second call from doubling the entries.
void CResEditOutPutDlg::initPreviewPrefixes() {
    previewPrefixes.clear();
    for (const PreviewModule& module : kPreviewModules)
        if (!module.bigOnly || isBigTheme())
            previewPrefixes.emplace_back(module.prefix);
}

// The first matching row decides: a path with "_mms_" matches the row at place 4 and gets rank 5.
int CResEditOutPutDlg::moduleRankOf(const std::wstring& path) {
    for (std::size_t i = 0; i < kPreviewModules.size(); ++i)
        if (contains(path, Utf8ToWstring(kPreviewModules[i].marker)))
            return static_cast<int>(i) + 1;
    // No module matched. Rank 0 sorts such a path ahead of the modules' pictures.
    return 0;
}

void CResEditOutPutDlg::rebuildPreviewList() {
    // The sort must be stable: a picture just appended to the list then ends up last within its
    // module, and the others keep their order.
    std::stable_sort(previewPaths.begin(), previewPaths.end(),
                     [](const std::wstring& a, const std::wstring& b) { return moduleRankOf(a) < moduleRankOf(b); });
    previewItems.clear();
    // Built after the sort, so that the items' indexes agree with the new positions in
    // previewPaths.
    buildPreviewItems(previewItems);
    previewPage->setItems(previewItems, false);
    previewPage->reload();
}

// "C:\pics\preview_unlock_12.jpg" loses its folder, then ".jpg", then "12", leaving
// "preview_unlock_". A path without a separator gives an empty result, and a name without a dot
// keeps its digits.
std::string CResEditOutPutDlg::prefixOfFileName(const std::string& path) {
    std::size_t separator = path.rfind('\\');
    if (separator == std::string::npos)
        separator = path.rfind('/');
    if (separator == std::string::npos)
        return {};
    std::string name = path.substr(separator + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) {
        name.erase(dot);
        // The empty test guards back(): a name made of digits alone, such as "2024.jpg", is used
        // up completely and gives an empty prefix.
        while (!name.empty() && name.back() >= '0' && name.back() <= '9')
            name.pop_back();
    }
    return name;
}

void CResEditOutPutDlg::prefixForMenuIndex(int index, std::string& prefix) const {
    const auto key = addMenuKeys.find(index);
    if (key == addMenuKeys.end())
        return;
    // The key is a std::string, so the comparison is by text and not by pointer.
    for (const PreviewModule& module : kPreviewModules)
        if (key->second == module.menuKey)
            prefix = module.prefix;
}

void CResEditOutPutDlg::onAddPicture(TNotifyUI& msg) {
    // The sender's page travels in wParam; a notification from another page is left alone.
    if (msg.wParam == 0 || reinterpret_cast<ZResPicturePage*>(msg.wParam) != previewPage)
        return;
    const std::wstring file = previewPage->chosenFile();
    if (file.empty())
        return;
    // The file's own name supplies the prefix first; the module chosen in the menu then replaces
    // it, if the menu index has one.
    std::string prefix = prefixOfFileName(WstringToUtf8(file));
    prefixForMenuIndex(previewPage->chosenMenuIndex(), prefix);
    int width = 0;
    int height = 0;
    if (!CheckUploadImage(file, width, height, true, kPictureLimitKB, kSizeKey300))
        return;
    const std::string added = addPreviewPicture(width, height, WstringToUtf8(file), prefix);
    if (added.empty())
        return;
    // Appended at the end; the rebuild moves it to the end of its module's group.
    previewPaths.push_back(zth::sys::pathToWide(added));
    rebuildPreviewList();
}

std::string CResEditOutPutDlg::addPreviewPicture(int width, int height, const std::string& source,
                                                 const std::string& prefix) {
    const bool nine = isNineTheme();
    // Both sides must match exactly: 1080 x 2160 for a VEXO9.1 theme, 1080 x 1920 for the others.
    if (width != kScreenWidth || height != (nine ? kScreenHeightNine : kScreenHeight)) {
        warn(nine ? L"kWarn_upload_correct_unlock_pic_nine" : L"kWarn_upload_correct_unlock_pic");
        return {};
    }
    std::string newPath;
    // A refusal by the theme ends in the same empty path as a wrong size, but without a message
    // from here.
    if (g_currentTheme == nullptr || g_currentTheme->addPreviewPicture(source, prefix, newPath) != 0)
        return {};
    return newPath;
}

bool CResEditOutPutDlg::checkPreviewPicture(TNotifyUI& msg) {
    if (msg.sType != kReplacePictureNotify)
        return false;
    // From here on the result is true even when nothing is replaced, as it tells the caller that
    // the notification was recognised, not that a picture was written.
    if (msg.wParam == 0 || reinterpret_cast<ZResPicturePage*>(msg.wParam) != previewPage)
        return true;
    const std::wstring file = previewPage->chosenFile();
    if (file.empty())
        return true;
    int width = 0;
    int height = 0;
    if (!CheckUploadImage(file, width, height, true, kPictureLimitKB, kSizeKey300))
        return true;
    const bool nine = isNineTheme();
    if (width != kScreenWidth || height != (nine ? kScreenHeightNine : kScreenHeight)) {
        warn(nine ? L"kWarn_upload_correct_unlock_pic_nine" : L"kWarn_upload_correct_unlock_pic");
        return true;
    }
    PictureItemInfo* entry = previewPage->selectItem(static_cast<int>(msg.lParam));
    if (entry == nullptr || g_currentTheme == nullptr)
        return true;
    // The index is checked against the list before it is used as a position. An index outside it
    // leaves the target empty, and the theme's answer to the empty target then decides whether to
    // go on.
    const bool inList = entry->index >= 0 && static_cast<std::size_t>(entry->index) < previewPaths.size();
    const std::string target = inList ? WstringToUtf8(previewPaths[static_cast<std::size_t>(entry->index)]) : "";
    if (g_currentTheme->setPreviewPicture(WstringToUtf8(file), target) != 0)
        return true;
    const bool firstUnlock = target.find(kUnlockFirstName) != std::string::npos;
    // Below VEXO9.1 the cover is the first lock-screen screenshot itself.
    if (!nine && firstUnlock &&
        g_currentTheme->setValue({"preview"}, WstringToUtf8(kCoverFileName), target) == kResultPixelSizeUnreadable)
        warn(L"KWarn_upload_JPGPNG");
    // The screenshot is written: its cell shows it whatever became of the cover.
    PictureItemInfo updated = *entry;
    // The cell switches to the chosen file while previewPaths keeps the theme's path, so replacing
    // the same cell again still writes to the same theme file.
    updated.filePath = file;
    previewPage->updateItem(updated);
    // The VEXO9.1 screenshot is 2160 high and the cover 1920, so the cover is rendered instead of
    // being set from the screenshot directly.
    if (nine && firstUnlock)
        makeCoverFromPicture(file);
    return true;
}

// A file whose name is already listed replaces that screenshot, another with a known prefix is
// added, and the cover and the two small icons are handled after the loop. Each success adds to
// `written`, which is compared with the importer's total at the end.
void CResEditOutPutDlg::addPreviewPictures(const std::vector<std::wstring>& files) {
    PictureBatchImporter importer;
    const bool nine = isNineTheme();
    // Looked up separately for VEXO9.1, because the sized import below asks for a height of 2160
    // there and the cover is 1920 high.
    std::string coverSource = nine ? findBatchCover(importer, files) : std::string();
    const PictureImportMap checked =
        importer.importSizedFiles(kScreenWidth, nine ? kScreenHeightNine : kScreenHeight, kPictureLimitKB + 1, files);
    // Read before the small icons are looked up, as those lookups use the same importer again.
    const std::vector<int32_t> counts = importer.summary();
    const int total = counts.empty() ? 0 : counts.front();
    int written = 0;
    for (const auto& [path, record] : checked) {
        if (record.code != kImportAccepted || path.empty())
            continue;
        const std::wstring name = GetFileNameW(path);
        // Remembered here and set after the loop. "cover.jpg" has no underscore, so the prefix
        // check below passes over it and it is not counted twice.
        if (name == kCoverFileName)
            coverSource = WstringToUtf8(path);
        std::string prefix;
        if (!isKnownPreviewPrefix(WstringToUtf8(name), prefix))
            continue;
        const auto listed = std::find_if(previewPaths.begin(), previewPaths.end(),
                                         [&](const std::wstring& entry) { return contains(entry, name); });
        if (listed == previewPaths.end()) {
            written += addBatchPicture(WstringToUtf8(path), prefix);
            continue;
        }
        const std::string target = WstringToUtf8(*listed);
        if (g_currentTheme == nullptr || g_currentTheme->setPreviewPicture(WstringToUtf8(path), target) != 0)
            continue;
        ++written;
        if (WstringToUtf8(name) == kUnlockFirstName)
            makeCoverFromPicture(path);
    }
    // Has to follow the loop: replacing "preview_unlock_0.jpg" may have rendered a cover, and a
    // cover supplied in the batch must be set after it to take precedence.
    written += setCoverFromFile(coverSource);
    written += setSmallIconFromBatch(importer, files, L"icon_small.jpg", 510, 345);
    written += setSmallIconFromBatch(importer, files, L"icon_small_1.jpg", 640, 640);
    rebuildPreviewList();

    const wchar_t* key = written == total ? L"kTransformation_lock_picture_wallpapers_batch_result_suc"
                                          : L"kTransformation_lock_picture_time_cut_batch_upload_result";
    // Total, written and not written, in that order: five files with three written give 5, 3, 2.
    const int values[] = {total, written, total - written};
    const std::wstring text = FormatCountedText(key, values);
    win::MessageBoxW(m_hWnd, text.c_str(), GetLanguageText(L"vexo_message_text_color").c_str(), win::MB_OK);
}

std::string CResEditOutPutDlg::findBatchCover(PictureBatchImporter& importer,
                                              const std::vector<std::wstring>& files) const {
    return findExactPicture(importer, files, kCoverFileName, kScreenWidth, kScreenHeight);
}

// "preview_unlock_3.jpg" gives "preview_unlock_", which must equal a listed prefix in full.
// `prefix` is overwritten even when the answer is false, provided the name has an underscore.
bool CResEditOutPutDlg::isKnownPreviewPrefix(const std::string& name, std::string& prefix) const {
    const std::size_t underscore = name.rfind('_');
    if (underscore == std::string::npos)
        return false;
    prefix = name.substr(0, underscore + 1);
    return std::find(previewPrefixes.begin(), previewPrefixes.end(), prefix) != previewPrefixes.end();
}

int CResEditOutPutDlg::addBatchPicture(const std::string& source, const std::string& prefix) {
    // The limit is tested for each added file, so a list of nine takes one more. Replacements do
    // not pass through here and work on a full list too.
    if (previewPaths.size() >= kBatchListLimit || g_currentTheme == nullptr)
        return 0;
    std::string newPath;
    if (g_currentTheme->addPreviewPicture(source, prefix, newPath) != 0 || newPath.empty())
        return 0;
    // Left unsorted here; the caller rebuilds the list once after the whole batch.
    previewPaths.push_back(zth::sys::pathToWide(newPath));
    return 1;
}

int CResEditOutPutDlg::setCoverFromFile(const std::string& path) {
    if (path.empty() || g_currentTheme == nullptr)
        return 0;
    return g_currentTheme->setValue({"preview"}, WstringToUtf8(kCoverFileName), path) == 0 ? 1 : 0;
}

int CResEditOutPutDlg::setSmallIconFromBatch(PictureBatchImporter& importer, const std::vector<std::wstring>& files,
                                             const wchar_t* name, int width, int height) {
    const std::string path = findExactPicture(importer, files, name, width, height);
    if (path.empty() || g_currentTheme == nullptr)
        return 0;
    return g_currentTheme->setValue({"preview"}, WstringToUtf8(name), path) == 0 ? 1 : 0;
}

// Puts the picture on a temporary canvas as background and as a named item, paints it through the
// capture window's device context and hands the canvas to the capture. Without that context it
// returns early and sets no cover.
void CResEditOutPutDlg::makeCoverFromPicture(const std::wstring& picture) {
    auto canvas = std::make_unique<CDrawPreview>(kScreenWidth, kScreenHeight, false);
    canvas->SetFixedWidth(kCoverCanvasWidth);
    canvas->SetFixedHeight(kCoverCanvasHeight);
    canvas->SetVisible(false);
    canvas->setBackgroundPicture(picture);
    // Registered before addItem, whose record carries the same name.
    canvas->registerItemName(kCoverItemName);
    LockElementRecord record;
    record.name = kCoverItemName;
    auto* item = new CDrawItem(0, 0, kScreenWidth, kScreenHeight);
    item->setImagePath(picture);
    record.item = item;
    // The item is deleted here only when the canvas refuses it; after a successful add it is the
    // canvas's, and deleting it here as well would free it twice.
    if (!canvas->addItem(record))
        delete item;
    const HDC dc = win::GetDC(captureWindow);
    if (dc == nullptr)
        return;
    // Painting comes before the capture, which receives the canvas and no picture of its own. The
    // context is released as soon as the painting is done, to match GetDC.
    canvas->paintBuffer(dc, kCoverPaintRect);
    win::ReleaseDC(captureWindow, dc);
    CapturePreviewToTheme(*canvas, "cover.jpg");
}
