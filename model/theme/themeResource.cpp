// The theme manager: opening and creating themes, the side file, versions and value access.
#include "model/theme/themeResource.h"

#include <atomic>
#include <charconv>

#include "model/amazing/amazingUnlockNode.h"
#include "model/nodes/fileResNode.h"
#include "model/nodes/fileValueBatch.h"
#include "model/nodes/simpleModeNode.h"
#include "model/theme/themeNode.h"
#include "model/utils/fileUtils.h"
#include "model/utils/pathUtils.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/zassert.h"

// Manages one theme: its node tree, its side file under "config/" and access to values by path.
// open takes the mask from the side file or from detectType and builds the tree; create copies a
// template folder when the theme is new, then sets name, size, edition and version. Both build the
// simple-mode tree last, since it points into the model tree. Later calls find nodes by path, set
// values and write them with commit, which keeps failed paths in unsavedPaths for commitUnsaved.
// The destructor writes the side file.
ThemeResource* g_currentTheme = nullptr;

namespace {

constexpr const char* kSideFile = "config.txt";
constexpr const char* kTypeKey = "type";
constexpr const char* kLockWallpaperKey = "lock wallpaper";
// The one key in the result of setValues when the path itself finds no node.
constexpr const char* kParentKey = "parent key";

// The managers made in this run, which numbers each one.
std::atomic<std::uint64_t> g_managersMade{0};

// The dynamic-icon switches: side-file key, the theme folder that stands in for a missing key.
struct DynamicSwitch {
    const char* package;
    bool ThemeResource::*field;
};

// "type" as saveConfig writes it: an unsigned decimal that fits in 32 bits; anything else is
// treated as missing.
bool parseMask(const std::string& text, uint32_t& mask) {
    if (text.empty())
        return false;
    // The whole text has to be used up: "12x" parses as 12 but is refused because the end is not
    // reached. mask may then hold 12 already, so a caller must not use it after false. A number
    // such as 4294967296 is out of range and refused too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mask);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The counter is raised before it is read, so the first manager of a run gets 1.
ThemeResource::ThemeResource(const std::string& name, const std::string& baseDir)
    : baseDir(orCurrentDir(baseDir)), _name(name), _serial(++g_managersMade) {}

// The simple-mode tree goes first because its leaves point into resTree. saveConfig reads the
// flags and the amazing node, so it has to run while the tree still exists.
ThemeResource::~ThemeResource() {
    simpleModeTree.reset();
    if (resTree) {
        saveConfig();
        resTree.reset();
    }
}

// A name becomes one component of a path, so separators, "." and ".." and control characters are
// refused. Bytes from 0x80 up pass, which admits UTF-8 names; without the unsigned cast they could
// compare as negative and be taken for control characters.
bool ThemeResource::isValidThemeName(const std::string& name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F)
            return false;
    }
    return true;
}

std::unique_ptr<ThemeResource> ThemeResource::open(const std::string& name, bool chinese, const std::string& baseDir) {
    if (!ZASSERT(!name.empty()) || !isValidThemeName(name))
        return nullptr;
    std::unique_ptr<ThemeResource> theme(new ThemeResource(name, baseDir));
    // A manager without its folder would still leave a side file behind when it is destroyed.
    if (!pathExists(theme->themeFolderPath(name, false)))
        return nullptr;
    const std::string sidePath = theme->sideFilePath(kSideFile);
    const StringMap sideFile = fileExists(sidePath) ? readKeyValueFile(sidePath) : StringMap();

    uint32_t mask = 0;
    const auto type = sideFile.find(kTypeKey);
    // A missing or malformed type is replaced by a mask worked out from the theme's description
    // and folders.
    if (type == sideFile.end() || !parseMask(type->second, mask))
        mask = detectType(name, theme->baseDir);

    theme->resTree = std::make_unique<ThemeNode>(mask, theme->themeFolderPath(name, false));
    // A plain pointer into the tree, which has to be renewed whenever that node is replaced, as
    // rereadAmazing does.
    theme->amazingNode = dynamic_cast<AmazingUnlockNode*>(theme->resTree->findByPath({"unlock", "amazing"}));
    if (!ZASSERT(theme->amazingNode))
        return nullptr;
    theme->applySideFile(sideFile);
    theme->fillKnownIconNames();
    if (!ZASSERT(!theme->simpleModeTree))
        return nullptr;
    theme->simpleModeTree = buildSimpleModeTree(theme->resTree.get());
    // The caller's edition replaces the one in the mask, whether that came from the side file or
    // from detectType.
    theme->setUiEdition(chinese);
    return theme;
}

std::unique_ptr<ThemeResource> ThemeResource::create(const std::string& name, int version, bool small, bool chinese,
                                                     const std::string& baseDir) {
    // A version without a template folder is refused here, before it serves as an index into
    // kVersionBits below.
    if (!isValidThemeName(name) || defaultTemplateFolder(version).empty())
        return nullptr;
    const std::string base = orCurrentDir(baseDir);
    const std::string folder = base + "res/" + name + "/";
    const std::vector<std::string> themes = listThemes(base);
    // An existing theme is no error: its files stay, nothing is copied, and only its tree is built
    // with the requested version, size and edition.
    const bool isNew = std::find(themes.begin(), themes.end(), name) == themes.end();
    if (isNew) {
        const std::string templateFolder = base + defaultTemplateFolder(version);
        if (!pathExists(templateFolder) || !makeDirs(folder))
            return nullptr;
        // The destination is the first argument. After a failed copy the folder is removed, so
        // that listThemes does not show half a theme.
        if (!copyFolder(folder, templateFolder)) {
            removeDir(folder);
            return nullptr;
        }
    }

    static constexpr uint32_t kVersionBits[] = {kFlagVexo50, kFlagVexo80, kFlagVexo91};
    const uint32_t mask = kVersionBits[version] | (small ? kFlagSmallTheme : kFlagBigTheme) |
                          (chinese ? kFlagChineseEdition : kFlagEnglishEdition);
    // Made without a name, for which saveConfig returns at once; giving up before setThemeName
    // therefore leaves no side file behind.
    std::unique_ptr<ThemeResource> theme(new ThemeResource("", base));
    theme->resTree = std::make_unique<ThemeNode>(mask, folder);
    theme->amazingNode = dynamic_cast<AmazingUnlockNode*>(theme->resTree->findByPath({"unlock", "amazing"}));
    if (!ZASSERT(theme->amazingNode))
        return nullptr;
    theme->fillKnownIconNames();
    if (!ZASSERT(!theme->simpleModeTree))
        return nullptr;
    theme->simpleModeTree = buildSimpleModeTree(theme->resTree.get());

    theme->setThemeName(name);
    theme->setBigTheme(!small);
    theme->setUiEdition(chinese);
    // The mask holds this version already, so the picture recheck is skipped; the edition masks
    // are still applied, and for kVersionVexo91 the preview nodes are rebuilt.
    theme->changeVersion(version);
    // Only a new theme gets these English texts, so an existing theme keeps its own. The empty
    // path stands for the root, whose save writes the description file.
    if (isNew && !chinese) {
        theme->setValue({}, "title-cn", "Chinese Name");
        theme->setValue({}, "author", "Author Name");
        theme->setValue({}, "designer", "Designer Name");
        theme->commit({});
    }
    return theme;
}

void ThemeResource::applySideFile(const StringMap& sideFile) {
    static constexpr DynamicSwitch kSwitches[] = {
        {"com.android.calendar", &ThemeResource::dynamicCalendar},
        {"com.android.deskclock", &ThemeResource::dynamicClock},
        {"com.quelta.android.nimbocast", &ThemeResource::dynamicWeather},
    };
    const std::string folder = resTree->path();
    for (const DynamicSwitch& dynamic : kSwitches) {
        const auto entry = sideFile.find(dynamic.package);
        // A key that is present decides alone, and just the exact text "true" switches on. Without
        // the key the folder decides: for the calendar that is
        // "icons/dynamic_icons/com.android.calendar" in the theme.
        this->*dynamic.field = entry != sideFile.end() ? entry->second == "true"
                                                       : pathExists(folder + "icons/dynamic_icons/" + dynamic.package);
    }
    const auto lockWallpaper = sideFile.find(kLockWallpaperKey);
    // Without this key the amazing node keeps the state it was built with.
    if (lockWallpaper != sideFile.end())
        amazingNode->setLockWallpaperEnabled(lockWallpaper->second == "true");
}

void ThemeResource::saveConfig() {
    if (!resTree || _name.empty())
        return;
    const std::string path = sideFilePath(kSideFile);
    if (!makeParentDir(path))
        return;
    const auto text = [](bool on) { return std::string(on ? "true" : "false"); };
    StringMap values;
    // The whole flag mask as a decimal number, the form parseMask reads back: 0x70000007 becomes
    // "1879048199".
    values[kTypeKey] = std::to_string(resTree->flags());
    values["com.android.calendar"] = text(dynamicCalendar);
    values["com.android.deskclock"] = text(dynamicClock);
    values["com.quelta.android.nimbocast"] = text(dynamicWeather);
    values[kLockWallpaperKey] = text(amazingNode != nullptr && amazingNode->isLockWallpaperEnabled());
    writeKeyValueFile(values, path);
}

std::vector<std::string> ThemeResource::listThemes(const std::string& baseDir) {
    // Runs before the folders are listed, so the list shows the state after the leftovers were
    // dealt with.
    resolveImportLeftovers(baseDir);
    std::vector<std::string> themes = listFolders(orCurrentDir(baseDir) + "res/");
    // Names with a leading dot are left out. front() needs at least one character, so listFolders
    // must not give empty names.
    std::erase_if(themes, [](const std::string& name) { return name.front() == '.'; });
    return themes;
}

// Also serves as the test for a known version: create and changeVersion take an empty result as a
// refusal.
std::string ThemeResource::defaultTemplateFolder(int version) {
    switch (version) {
        case kVersionVexo50:
            return "default5.0/";
        case kVersionVexo80:
            return "default8.0/";
        case kVersionVexo91:
            return "default9.1/";
        default:
            return {};
    }
}

StringMap ThemeResource::readDescription(const std::string& name, const std::string& baseDir) {
    StringMap texts;
    // Every key starts with an empty text and not its default, so the result holds all keys even
    // for a refused name or a missing file, and shows which texts the file lacks.
    for (const DescriptionKey& key : kDescriptionKeys)
        texts[key.key] = "";
    if (isValidThemeName(name))
        readDescriptionTexts(orCurrentDir(baseDir) + "res/" + name + "/" + kDescriptionFile, texts);
    return texts;
}

uint32_t ThemeResource::detectType(const std::string& name, const std::string& baseDir) {
    if (!ZASSERT(!name.empty()))
        return kFlagVexo91 | kFlagSmallTheme | kFlagChineseEdition;
    const std::string version = readDescription(name, baseDir)["version"];
    // The first character of the version text decides: "5.0.1" gives kFlagVexo50, "8.0.1" gives
    // kFlagVexo80, and other texts or none keep kFlagVexo91.
    uint32_t mask = kFlagVexo91;
    if (!version.empty() && version[0] == '5')
        mask = kFlagVexo50;
    else if (!version.empty() && version[0] == '8')
        mask = kFlagVexo80;
    // The messaging module's folder marks a big theme; without it the theme counts as small.
    const bool big = isValidThemeName(name) && pathExists(orCurrentDir(baseDir) + "res/" + name + "/com.android.mms/");
    return mask | (big ? kFlagBigTheme : kFlagSmallTheme) | kFlagChineseEdition;
}

std::string ThemeResource::sideFileName(const std::string& fileName) const {
    if (!ZASSERT(!fileName.empty() && !_name.empty()))
        return {};
    // The theme name keeps side files apart in their shared folder: theme "Sea" with "config.txt"
    // gives "Sea_config.txt".
    return _name + "_" + fileName;
}

std::string ThemeResource::sideFilePath(const std::string& fileName) const {
    if (fileName.empty())
        return {};
    const std::string file = sideFileName(fileName);
    return file.empty() ? std::string() : baseDir + "config/" + file;
}

std::string ThemeResource::themeFolderPath(const std::string& name, bool workFolder) const {
    if (!isValidThemeName(name))
        return {};
    // Joined without a separator, so baseDir has to end with '/'. Theme "Sea" gives "res/Sea/" or,
    // as work folder, "tmp/Sea/" below it.
    return baseDir + (workFolder ? "tmp/" : "res/") + name + "/";
}

// If the flags held several version bits, the first one tested here would win; setVersion keeps it
// to one.
int ThemeResource::getVersion() const {
    if (!resTree)
        return kVersionNone;
    if (resTree->hasFlags(kFlagVexo50))
        return kVersionVexo50;
    if (resTree->hasFlags(kFlagVexo80))
        return kVersionVexo80;
    if (resTree->hasFlags(kFlagVexo91))
        return kVersionVexo91;
    return kVersionNone;
}

int32_t ThemeResource::changeVersion(int version) {
    // Any other index would rebuild the picture sizes for no version and clear valid pictures.
    if (defaultTemplateFolder(version).empty())
        return kResultNotAccepted;
    if (!resTree)
        return kResultOk;
    // Read before setVersion overwrites the flags; both tests below need the earlier version.
    const int old = getVersion();
    // The previews are rebuilt when kVersionVexo91 is entered, left or set again; a change between
    // the other two versions leaves them alone.
    if (old == kVersionVexo91 || version == kVersionVexo91)
        rebuildPreviewNodes(version);
    resTree->setVersion(version);
    applyEditionMasks();
    // Comes after the new flags and edition masks are in place, and is skipped when the version
    // stays the same.
    if (version != old)
        recheckModuleImages();
    return kResultOk;
}

void ThemeResource::setBigTheme(bool big) {
    if (resTree)
        resTree->setSize(big);
}

bool ThemeResource::isBigTheme() const {
    return resTree && resTree->hasFlags(kFlagBigTheme);
}

void ThemeResource::setUiEdition(bool chinese) {
    if (!resTree)
        return;
    resTree->setVariant(chinese);
    applyEditionIconMasks();
    applyLauncherEditImageMasks();
}

bool ThemeResource::isChineseEdition() const {
    // Without a tree the answer is the Chinese edition, whereas isBigTheme then says false.
    return !resTree || resTree->hasFlags(kFlagChineseEdition);
}

bool ThemeResource::isCompatible(uint32_t mask) const {
    return resTree && maskHasBits(mask, resTree->flags());
}

ResNode* ThemeResource::applyingChild(const NodePath& path, const std::string& name) const {
    ResNode* node = resTree ? resTree->findByPathAndName(path, name) : nullptr;
    // The filter behind getValue and getChildMap: a node that does not apply to the theme's
    // present flags is treated as missing. setValue and getDefaultValue look nodes up without it.
    return node != nullptr && isCompatible(node->flags()) ? node : nullptr;
}

std::string ThemeResource::getValue(const NodePath& path, const std::string& name) const {
    const ResNode* node = applyingChild(path, name);
    return node != nullptr ? node->value() : std::string();
}

int32_t ThemeResource::setValue(const NodePath& path, const std::string& name, const std::string& value) {
    ResNode* node = resTree ? resTree->findByPathAndName(path, name) : nullptr;
    return node != nullptr ? node->setValue(value) : kResultNoSuchNode;
}

bool ThemeResource::commit(const NodePath& path) {
    ResNode* node = resTree ? resTree->findByPath(path) : nullptr;
    if (node == nullptr)
        return false;
    // Passing true makes a node write even when its style is not the chosen one, as
    // VideoUnlockConfig::save shows.
    if (!node->save(true)) {
        // The path is kept and not the node, so a later attempt still works after the node was
        // replaced. A path that finds no node is not recorded.
        unsavedPaths.insert(path);
        return false;
    }
    unsavedPaths.erase(path);
    return true;
}

void ThemeResource::rereadAmazing() {
    ResNode* unlock = amazingNode != nullptr ? amazingNode->parent() : nullptr;
    if (!ZASSERT(unlock))
        return;
    auto* fresh = new AmazingUnlockNode(unlock);
    // Files that can no longer be read (gone, or a folder in their place) hold nothing to go back
    // to: the layout goes back to what they held when last read or written.
    if (!fresh->layoutRead() && !amazingNode->storedLayoutText().empty()) {
        // Not yet put into the tree, so it has to be deleted here before another takes its place.
        delete fresh;
        fresh = new AmazingUnlockNode(unlock, amazingNode->storedLayoutText());
    }
    if (!amazingNode->isLockWallpaperEnabled())
        fresh->setLockWallpaperEnabled(false);
    // Like the switch above, this is state the files do not supply, so it is carried over while
    // the old node still exists.
    fresh->takeSaveRefusalOf(*amazingNode);
    unlock->replaceChild(amazingNode, fresh);
    amazingNode = fresh;
    // The fresh node holds what was read back and no pending edits, so nothing is left to save for
    // this path.
    unsavedPaths.erase(NodePath{"unlock", "amazing"});
}

std::vector<NodePath> ThemeResource::commitUnsaved() {
    // A copy, because commit inserts into and erases from unsavedPaths, which could invalidate the
    // iterator of a loop over the set itself.
    const std::set<NodePath> paths = unsavedPaths;
    std::vector<NodePath> failed;
    for (const NodePath& path : paths) {
        if (!commit(path))
            failed.push_back(path);
    }
    return failed;
}

namespace {

// The applying children of a node by name; the first child of a name wins.
void fillApplyingChildren(const ThemeResource& theme, const ResNode* node, StringMap& map) {
    for (const ResNode* child = node->firstChild(); child != nullptr; child = child->next()) {
        if (theme.isCompatible(child->flags()))
            map.emplace(child->name(), child->value());
    }
}

}  // namespace

// An empty map can mean a missing node, a node that does not apply or one without applying
// children.
StringMap ThemeResource::getChildren(const NodePath& path) const {
    StringMap map;
    const ResNode* node = resTree ? resTree->findByPath(path) : nullptr;
    if (node != nullptr && isCompatible(node->flags()))
        fillApplyingChildren(*this, node, map);
    return map;
}

void ThemeResource::getChildMap(const NodePath& path, const std::string& name, StringMap& map) const {
    const ResNode* node = applyingChild(path, name);
    if (node == nullptr)
        return;
    // Cleared only after the node was found, so a failed lookup leaves the caller's map unchanged.
    map.clear();
    fillApplyingChildren(*this, node, map);
}

ResultMap ThemeResource::setValues(const NodePath& path, const StringMap& values) {
    ResNode* node = resTree ? resTree->findByPath(path) : nullptr;
    if (node == nullptr)
        return {{kParentKey, kResultNoSuchNode}};
    // Files (a batch of pictures) are taken in side by side; each name finds a node of its own.
    ResultMap results;
    std::vector<FileValueAssignment> files;
    // Points at the keys of values, which outlives the batch. Entry i belongs to files[i], so both
    // vectors have to grow together.
    std::vector<const std::string*> fileNames;
    for (const auto& [name, value] : values) {
        ResNode* child = node->findChild(name);
        if (auto* file = dynamic_cast<FileResNode*>(child)) {
            files.push_back({file, value});
            fileNames.push_back(&name);
        } else if (child != nullptr) {
            // Other nodes are set at once, before the files. A name that finds no child gets no
            // entry in the results.
            results[name] = child->setValue(value);
        }
    }
    // Each outcome is left in the assignment's own result field, from which the loop below copies
    // it to its name.
    SetFileValues(files);
    for (size_t i = 0; i < files.size(); ++i)
        results[*fileNames[i]] = files[i].result;
    return results;
}

std::string ThemeResource::getDefaultValue(const NodePath& path, const std::string& name) const {
    ResNode* node = resTree ? resTree->findByPathAndName(path, name) : nullptr;
    return node != nullptr ? node->defaultValue() : std::string();
}

std::string ThemeResource::getValueByPathString(const NodePath& names, int occurrence) const {
    const ResNode* node = resTree ? resTree->findByPathString(names, occurrence) : nullptr;
    // Unlike getValue, this does not ask whether the node applies to the theme's flags.
    return node != nullptr ? node->value() : std::string();
}

int32_t ThemeResource::setValueByPathString(const NodePath& names, const std::string& value, int occurrence) {
    ResNode* node = resTree ? resTree->findByPathString(names, occurrence) : nullptr;
    // A missing node has its own code; otherwise the node's result is passed on unchanged.
    return node != nullptr ? node->setValue(value) : kResultNoSuchNode;
}
