// The simple page's picture side: the picture lists and batch targets built from the open theme,
// one picture replaced by hand (format and size checks, storing, refreshing list and preview), and
// a batch upload's results applied to the lists and the theme.
#include <algorithm>
#include <cwchar>

#include "editkit/simple/cDrawPictureCell.h"
#include "editkit/simple/colorAndPictureManagerPage.h"
#include "editkit/simple/colorAndPictureSetPage.h"
#include "editkit/simple/drawPictrue.h"
#include "editkit/simple/pictureItem.h"
#include "model/theme/themeResource.h"
#include "model/utils/pathUtils.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "ui/checkUploadImage.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/shellState.h"
#include "ui/themePicturePaths.h"
#include "ui/uiHelpers.h"

namespace {

// Serves both as the value compared with _moduleKey and as a node name in theme paths, so the two
// uses must stay the same text.
constexpr const char* kCommonSettingModule = "commonSetting";
constexpr int kOkButtonOnly = 1;
// Model results with a message of their own when a replacement cannot be stored.
constexpr int kNoSuchResource = -14;
constexpr int kPictureTooLarge = -20;
constexpr int kNotJpgOrPng = -23;
// A replacement is a picture of less than 1 MB.
constexpr int kReplaceLimitKB = 1024;
// "*" of an exact size stands within the first digits: "96*96" up to "9999*9999".
constexpr std::size_t kLastStarPosition = 4;
// Compared with the tail of an entry's format text and searched for in a chosen file's path.
const std::wstring kNinePatch = L".9.png";

// The global settings' pictures are the contacts module's; the other modules keep copies of them.
constexpr const char* kOtherModulePackages[] = {
    "com.android.mms",      "com.android.phone",   "com.android.phone.recorder", "com.android.server.telecom",
    "com.android.systemui", "com.quelta.android.launcher"};
const std::wstring kContactsPackage = L"com.android.contacts";
// Pictures of the phone module that other modules show.
constexpr const char* kPhonePictures[] = {"preference_category_backgound.9.png", "list_section_divider_vexo.9.png"};

// Used for picture names, theme values and control names as well as for paths.
std::wstring wide(const std::string& text) {
    return zth::sys::pathToWide(text);
}
std::string narrow(const std::wstring& text) {
    return zth::sys::wideToUtf8(text);
}

void warn(const std::wstring& key) {
    ShowMessageBoxByKeys(key, L"kDialog_Title_Waning_Info", g_mainWindowHandle, kOkButtonOnly, 0, L"", L"");
}

// A global-settings picture is whole only while every module's copy exists.
bool otherModuleCopiesExist(const std::wstring& path) {
    // Only the first occurrence of the contacts package is swapped, and a path that doesn't
    // contain it returns true, since no sibling copies can be derived from it. For a path with
    // ...\com.android.contacts\x.png, the check looks for ...\com.android.mms\x.png, then the
    // phone's copy and so on, and stops at the first one missing.
    const std::size_t at = path.find(kContactsPackage);
    if (at == std::wstring::npos)
        return true;
    for (const char* package : kOtherModulePackages) {
        // Each round starts again from the original path because the position was measured there;
        // the package names differ in length.
        std::wstring copy = path;
        copy.replace(at, kContactsPackage.size(), wide(package));
        if (!IsRegularFile(copy))
            return false;
    }
    return true;
}

}  // namespace

// Fills the two name-to-path maps that the entry builders read, so it has to run before
// addPictureToGroup and addThemePictureEntries. Without an open theme both maps keep their former
// content.
void CColorAndPictureManagerPage::collectThemePictures(const std::string& subNode, bool withPhonePictures) {
    if (g_currentTheme == nullptr)
        return;
    NodePath path;
    if (_moduleKey == kCommonSettingModule) {
        path = {"contacts", kCommonSettingModule, subNode};
    } else {
        // Filled for ordinary modules only; on the global settings page this map is left as it
        // was.
        _moduleGlobalPictures = g_currentTheme->getChildren({_moduleKey, kCommonSettingModule, "image"});
        path = {_moduleKey, subNode};
    }
    _modulePictures = g_currentTheme->getChildren(path);
    // emplace doesn't overwrite, so where the module and the phone both have a picture of the same
    // name, the module's own path stays.
    if (withPhonePictures)
        for (const auto& [name, value] : g_currentTheme->getChildren({"phone", "image"}))
            _modulePictures.emplace(name, value);
}

// Shared builder behind addPictureToGroup and addThemePictureEntries. Entries follow the order of
// names, not that of the map. A file missing on disk still gives an entry, but a highlighted one.
void CColorAndPictureManagerPage::appendPictureEntries(std::vector<SimplePictureEntry>& entries,
                                                       const std::vector<std::string>& names,
                                                       const std::map<std::string, std::string>& pictures,
                                                       const std::wstring& sizeText, const std::wstring& format,
                                                       bool moduleGlobal) const {
    const bool commonSetting = _moduleKey == kCommonSettingModule;
    for (const std::string& name : names) {
        const auto found = pictures.find(name);
        // A name the theme doesn't list is left out without any mark, unlike a listed name whose
        // file is missing.
        if (found == pictures.end())
            continue;
        SimplePictureEntry entry;
        entry.pictureName = wide(name);
        entry.sizeText = sizeText;
        entry.formatText = GetLanguageText(L"kIcon_systemIcon_static_format") + format;
        // Kept apart from entry.filePath, which may be handed to GetThemePicturePath below, so
        // that the check of the module copies still works on the theme's own path.
        const std::wstring themePath = ResolveModulePath(wide(found->second));
        entry.filePath = themePath;
        if (!IsRegularFile(themePath)) {
            entry.highlighted = true;
            const bool phone = std::find(std::begin(kPhonePictures), std::end(kPhonePictures), name) !=
                               std::end(kPhonePictures);
            // The order of the cases matters: a name from kPhonePictures is looked up under
            // contacts when it is a global picture or the page is the global settings, and under
            // phone only otherwise.
            if (moduleGlobal || commonSetting)
                GetThemePicturePath("contacts", kCommonSettingModule, entry.filePath, entry.pictureName, "image");
            else if (phone)
                GetThemePicturePath("phone", "image", entry.filePath, entry.pictureName);
            else
                GetThemePicturePath(_moduleKey, "image", entry.filePath, entry.pictureName);
        }
        // Can only add a highlight, never remove one: the file shown may exist while, say, the mms
        // copy is missing. Module-global entries are exempt.
        if (commonSetting && !moduleGlobal && !otherModuleCopiesExist(themePath))
            entry.highlighted = true;
        entries.push_back(entry);
    }
}

void CColorAndPictureManagerPage::addPictureToGroup(std::vector<SimplePictureEntry>& entries,
                                                    const std::vector<std::string>& names,
                                                    const std::wstring& sizeText, const std::wstring& format) {
    appendPictureEntries(entries, names, _modulePictures, sizeText, format, false);
}

void CColorAndPictureManagerPage::addThemePictureEntries(std::vector<SimplePictureEntry>& entries,
                                                         const std::vector<std::string>& names,
                                                         const std::wstring& sizeText, const std::wstring& format) {
    appendPictureEntries(entries, names, _moduleGlobalPictures, sizeText, format, true);
}

// The targets are keyed by file name alone. A name added twice keeps its first size and rule,
// because emplace ignores the second.
void CColorAndPictureManagerPage::addBatchTarget(const std::vector<std::string>& names, int width, int height,
                                                 int sizeRule, const std::wstring& name) {
    for (const std::string& file : names) {
        PictureImportInfo target;
        target.width = width;
        target.height = height;
        target.sizeRule = sizeRule;
        target.name = name;
        target.bigThemeOnly = _moduleKey != "launcher";
        _batchTargets.emplace(wide(file), target);
    }
}

// A name already in g_batchResults keeps its present record, so publishing again doesn't reset a
// result.
void CColorAndPictureManagerPage::publishBatchTargets() {
    for (const auto& [name, target] : _batchTargets)
        g_batchResults.emplace(name, target);
}

// Runs the checks from cheap to costly, then stores, and only then touches the list, the row and
// the preview, so a refused picture leaves all three as they were. chosenPath is the caller's
// variable and holds the choice even when a later check refuses it.
void CColorAndPictureManagerPage::replacePicture(CControlUI* sender, const std::wstring& previewName,
                                                 const std::wstring& entryName, int previewIndex,
                                                 std::wstring& chosenPath) {
    CColorAndPictureSetPage* setPage = setPageAt(previewIndex);
    // The sender's tag must be zero or a pointer to a CPictureItem; the cast itself checks
    // nothing.
    auto* row = sender != nullptr ? reinterpret_cast<CPictureItem*>(sender->GetTag()) : nullptr;
    if (setPage == nullptr || row == nullptr)
        return;
    const SimplePictureEntry entry = row->entry();
    // The format starts at the first dot of the text built in appendPictureEntries, so the
    // translated label before it must not contain one. A tail of ".9.png" means nine-patch; ".png"
    // doesn't.
    const std::size_t dot = entry.formatText.find(L'.');
    if (dot == std::wstring::npos)
        return;
    const bool ninePatch = entry.formatText.substr(dot) == kNinePatch;
    chosenPath = setPage->choosePicture(ninePatch);
    // A choice that names no existing file ends the replacement without a message.
    if (!IsRegularFile(chosenPath))
        return;
    if (isFormatMismatch(ninePatch, chosenPath.find(kNinePatch))) {
        warn(L"kWarn_replace_right_format_picture");
        return;
    }
    int width = 0;
    int height = 0;
    const int rule = parseSuggestedSize(entry, width, height);
    if (!checkReplaceSize(chosenPath, width, height, rule))
        return;
    // On failure the user has already been told, because the last argument turns the messages on.
    if (storeReplacedPicture(previewIndex, entryName, chosenPath, true) != 0)
        return;
    // If no indices are filled in, -1 makes updateGroupPicture return without a change.
    int group = -1;
    int index = -1;
    row->getIndices(group, index);
    // The list entry, the row and the preview each hold a path of their own, so all three need the
    // new one.
    updateGroupPicture(previewName, group, index, chosenPath);
    row->setImagePath(chosenPath);
    updatePreviewPicture(previewIndex, narrow(entryName), chosenPath);
    row->setHighlighted(false);
    // Otherwise markBatchProblems would highlight the replaced picture again from an earlier batch
    // failure.
    _batchProblems.erase(entryName);
}

// Turns an entry's size text into a rule for checkReplaceSize. "建议96*96" is advice and gives no
// rule, "≤200*200" gives an upper limit of 200 by 200, and "96*96" an exact size. Without a rule,
// width and height keep the caller's values.
int CColorAndPictureManagerPage::parseSuggestedSize(const SimplePictureEntry& entry, int& width, int& height) {
    const std::wstring& text = entry.sizeText;
    // Tested first, so a text with the word for advice anywhere in it never binds, even if it also
    // holds a size.
    if (text.find(L"建议") != std::wstring::npos || text.find(L"Suggest") != std::wstring::npos)
        return kSizeTextNoRule;
    if (text.starts_with(L"≤")) {
        std::swscanf(text.c_str(), L"≤%d*%d", &width, &height);
        return kSizeTextAtMost;
    }
    const std::size_t star = text.find(L'*');
    // In "96*96" the star is at position 2 and the size counts; in "12345*10" it is at 5, so the
    // text falls through to no rule. A leading star has no width before it.
    if (star != std::wstring::npos && star >= 1 && star <= kLastStarPosition) {
        std::swscanf(text.c_str(), L"%d*%d", &width, &height);
        return kSizeTextExactly;
    }
    return kSizeTextNoRule;
}

// Only a nine-patch file offered for a plain entry counts as a mismatch; the opposite case returns
// false here.
bool CColorAndPictureManagerPage::isFormatMismatch(bool entryIsNinePatch, std::size_t ninePatchPosition) {
    return !entryIsNinePatch && ninePatchPosition != std::wstring::npos && ninePatchPosition > 0;
}

bool CColorAndPictureManagerPage::checkReplaceSize(const std::wstring& path, int width, int height, int rule) {
    int fileWidth = 0;
    int fileHeight = 0;
    // Also fills in the file's width and height, which the comparison below relies on.
    if (!CheckUploadImage(path, fileWidth, fileHeight, true, kReplaceLimitKB, L"kWarn_upload_lessthenoneM_png_pic"))
        return false;
    // A file without a whole picture is refused for that, not as of the wrong size.
    if (!CheckPictureContent(path, PictureKinds::PngOrJpeg))
        return false;
    // At a limit of 200*200 a 200 by 150 picture fits and a 201 by 100 one doesn't; an exact rule
    // needs both sides equal. With no rule, any size passes.
    const bool fits = rule == kSizeTextAtMost   ? fileWidth <= width && fileHeight <= height
                      : rule == kSizeTextExactly ? fileWidth == width && fileHeight == height
                                                 : true;
    if (!fits)
        warn(L"kWarn_replace_right_size_picture");
    return fits;
}

// Returns 0 for no error, which includes the case of no open theme, otherwise the first error code
// met. Shared by the single replacement, which wants messages, and the batch, which doesn't.
int CColorAndPictureManagerPage::storeReplacedPicture(int previewIndex, const std::wstring& entryName,
                                                      const std::wstring& path, bool showMessages) {
    if (g_currentTheme == nullptr)
        return 0;
    int stored = 0;
    // The global settings write their pictures in onPictureChanged, into every module's copy.
    if (_moduleKey != kCommonSettingModule) {
        stored = g_currentTheme->setValue({_moduleKey, "image"}, narrow(entryName), narrow(path));
        // A picture the model doesn't know is not an error at this point; onPictureChanged still
        // gets its turn and may report its own.
        if (stored == kNoSuchResource)
            stored = 0;
    }
    int changed = 0;
    // Skipped after a failed store, so the page doesn't react to a picture the theme has refused.
    if (stored == 0)
        changed = onPictureChanged(previewIndex, entryName, path, 0, 0);
    const int result = stored != 0 ? stored : changed;
    // Too large and wrong file type have their own texts; every other code shares the general one.
    if (result != 0 && showMessages)
        warn(result == kPictureTooLarge ? L"kWarn_upload_lessthenoneM_png_pic"
             : result == kNotJpgOrPng   ? L"KWarn_upload_JPGPNG"
                                        : L"kWarn_upload_systemui_pic");
    return result;
}

void CColorAndPictureManagerPage::updateGroupPicture(const std::wstring& previewName, int group, int index,
                                                     const std::wstring& path) {
    std::vector<SimplePictureGroup>* groups = pictureDataOf(previewName);
    if (groups == nullptr || group < 0 || static_cast<std::size_t>(group) >= groups->size())
        return;
    // A reference, so the changes below land in the page's own list and not in a copy.
    std::vector<SimplePictureEntry>& entries = (*groups)[group].entries;
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        return;
    entries[index].filePath = path;
    entries[index].highlighted = false;
}

// Works on the preview's hotspots, while refreshPictureCell works on its drawn layers.
void CColorAndPictureManagerPage::updatePreviewPicture(int previewIndex, const std::string& pictureName,
                                                       const std::wstring& path) {
    CCDrawPictureCell* cell = previewCellAt(previewIndex);
    CDrawPictrue* picture = cell != nullptr ? cell->picture() : nullptr;
    if (picture == nullptr)
        return;
    if (SimplePreviewHotspot* spot = picture->findPoint(pictureName)) {
        spot->picturePath = path;
        spot->repaint = true;
    }
    // Cleared even when no hotspot has this name, and before the invalidation, so that the repaint
    // finds the picture marked as not drawn.
    picture->drawnFlag() = false;
    cell->invalidatePicture();
}

// Redraws a layer only if the preview at the index is previewName and the changed entry is
// pictureName; any other call does nothing. The index is checked before it is used on
// _previewNames.
void CColorAndPictureManagerPage::refreshPictureCell(int previewIndex, const std::wstring& entryName,
                                                     const std::wstring& picturePath, const std::string& previewName,
                                                     const std::string& pictureName) {
    if (previewIndex < 0 || static_cast<std::size_t>(previewIndex) >= _previewNames.size() ||
        _previewNames[previewIndex] != previewName || narrow(entryName) != pictureName)
        return;
    const auto data = _previewData.find(wide(previewName));
    if (data == _previewData.end())
        return;
    // The preview's data only tells whether such a layer exists; the new path goes into the drawn
    // item, and _previewData stays unchanged.
    for (const SimpleItem& layer : data->second.items) {
        if (layer.resourceName != pictureName)
            continue;
        CCDrawPictureCell* cell = previewCellAt(previewIndex);
        CDrawPictrue* picture = cell != nullptr ? cell->picture() : nullptr;
        if (picture == nullptr)
            return;
        if (SimpleItem* drawn = picture->findItemByName(pictureName))
            drawn->picturePath = picturePath;
        picture->drawnFlag() = false;
        cell->invalidatePicture();
    }
}

// Puts the highlights of the last batch back onto the lists. It only sets them; clearing is left
// to a later replacement or batch.
void CColorAndPictureManagerPage::markBatchProblems() {
    for (const auto& [name, result] : _batchProblems) {
        if (result.code == kImportAccepted || result.code == kImportUntouched)
            continue;
        for (auto& [preview, groups] : _pictureData)
            for (SimplePictureGroup& group : groups)
                for (SimplePictureEntry& entry : group.entries)
                    if (entry.pictureName == name)
                        entry.highlighted = true;
    }
}

// Matches each result with every entry of the same name in all previews, so a picture shown in two
// previews is stored once for each. The results are taken by reference because storing may change
// their code.
void CColorAndPictureManagerPage::applyBatchResults() {
    _batchProblems.clear();
    for (auto& [name, result] : g_batchResults) {
        if (result.code == kImportUntouched)
            continue;
        for (auto& [preview, groups] : _pictureData)
            for (SimplePictureGroup& group : groups)
                for (SimplePictureEntry& entry : group.entries) {
                    if (entry.pictureName != name)
                        continue;
                    // A failed store changes result.code, so a later entry of the same name in
                    // this loop isn't tried again.
                    if (storeBatchPicture(result.path, result.code, narrow(preview))) {
                        entry.filePath = result.path;
                        entry.highlighted = false;
                    } else {
                        // Copied after the store attempt, so the problem carries the code for a
                        // failed store and not the accepted one, which markBatchProblems would
                        // skip.
                        _batchProblems[name] = result;
                        entry.highlighted = true;
                    }
                }
    }
}

// Stores one accepted upload and shows the outcome on its row. A result that already carries an
// error is not stored, and its code stays as it is.
bool CColorAndPictureManagerPage::storeBatchPicture(const std::wstring& path, int32_t& code,
                                                    const std::string& previewName) {
    const int index = previewIndexOf(wide(previewName));
    // The picture is stored under the file's own name, so the last part of the path must be the
    // name the theme uses.
    const std::wstring name = GetFileNameW(path);
    bool stored = false;
    if (code == kImportAccepted) {
        // Messages are off, so a batch with several failures doesn't open a box for each; the code
        // and the highlight report them instead.
        if (storeReplacedPicture(index, name, path, false) == 0)
            stored = true;
        else
            code = kImportStoreFailed;
    }
    // The parts must match the name the row's button was created with, for example
    // "launcher|home|a.png|picture|button". The same call also removes an older highlight after a
    // success.
    setPictureRowProblem(_moduleKey + "|" + previewName + "|" + narrow(name) + "|picture|button", !stored);
    return stored;
}

// Does nothing if the button can't be found or has no tag; the entry's own flag, set by
// applyBatchResults, still records the problem.
void CColorAndPictureManagerPage::setPictureRowProblem(const std::string& buttonName, bool problem) {
    CControlUI* button = _manager != nullptr ? _manager->FindControl(wide(buttonName).c_str()) : nullptr;
    auto* row = button != nullptr ? reinterpret_cast<CPictureItem*>(button->GetTag()) : nullptr;
    if (row != nullptr)
        row->setHighlighted(problem);
}

// Empty text stands for no open theme, a missing name and an empty value alike, so callers can't
// tell these apart.
std::wstring CColorAndPictureManagerPage::themeChildText(const std::string& name, const NodePath& path, bool) {
    if (g_currentTheme == nullptr)
        return {};
    const StringMap children = g_currentTheme->getChildren(path);
    const auto found = children.find(name);
    // The system code page is UTF-8 here, so both forms of the text convert alike.
    return found != children.end() ? wide(found->second) : std::wstring();
}
