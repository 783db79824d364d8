// The theme manager: the one object through which the pages reach the open theme (the amazing
// lock-screen layout excepted, which has a door of its own above the model). It owns the model
// tree and the simple-mode tree, and keeps the theme's side file config/[theme]_config.txt.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/nodes/resNode.h"
#include "model/utils/stringMap.h"
#include "model/utils/zipResult.h"

class AmazingUnlockNode;
class ThemeNode;

using ResultMap = std::map<std::string, int32_t>;

// Version indexes of getVersion.
constexpr int kVersionVexo50 = 0;
constexpr int kVersionVexo80 = 1;
constexpr int kVersionVexo91 = 2;
constexpr int kVersionNone = 3;

class ThemeResource {
public:
    // A manager for an existing theme res/[name]/ under baseDir ("./" when empty); null for a
    // name that cannot be a theme folder's name and for a theme folder that is not there (then
    // nothing is written, no side file either).
    static std::unique_ptr<ThemeResource> open(const std::string& name, bool chinese, const std::string& baseDir);
    // Makes res/[name]/ from the version's template (or takes the folder as it is when the theme
    // is listed already) and returns its manager; null on failure.
    static std::unique_ptr<ThemeResource> create(const std::string& name, int version, bool small, bool chinese,
                                                 const std::string& baseDir);
    // Writes the side file, then destroys both trees.
    ~ThemeResource();

    ThemeResource(const ThemeResource&) = delete;
    ThemeResource& operator=(const ThemeResource&) = delete;

    // A theme name is a folder name under res/: not empty, not "." or "..", no '/', '\', NUL or
    // control character.
    static bool isValidThemeName(const std::string& name);
    // The theme folders under res/, after resolving what an interrupted import left there; a
    // folder whose name begins with '.' is never a theme.
    static std::vector<std::string> listThemes(const std::string& baseDir);
    // Resolves what an import that a kill interrupted left in res/ (only what is older than the
    // running program, so an import of another instance stays): an unpacking folder is removed;
    // an old theme moved aside goes back in place when its theme folder is missing, else it is
    // removed.
    static void resolveImportLeftovers(const std::string& baseDir);
    // For the program's start: resolveImportLeftovers, and the temporaries that an earlier run
    // left are removed: those of file writes in res/, config/ and tmp/, those of the export's
    // archives in tmp/.
    static void cleanUpLeftovers(const std::string& baseDir);
    static std::string defaultTemplateFolder(int version);
    static StringMap readDescription(const std::string& name, const std::string& baseDir);
    static uint32_t detectType(const std::string& name, const std::string& baseDir);

    std::string sideFilePath(const std::string& fileName) const;
    std::string sideFileName(const std::string& fileName) const;
    std::string themeFolderPath(const std::string& name, bool workFolder) const;
    void setThemeName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    const std::string& getBaseDir() const { return baseDir; }
    // This manager's number among those made in this run, from 1: no two managers share it, even
    // one made at the address of a destroyed one, so it tells a theme opened since apart.
    std::uint64_t serial() const { return _serial; }

    // Version, edition and size.
    int getVersion() const;
    // 0, or kResultNotAccepted (nothing changed) for an index other than the three versions'.
    int32_t changeVersion(int version);
    void setBigTheme(bool big);
    bool isBigTheme() const;
    void setUiEdition(bool chinese);
    bool isChineseEdition() const;
    bool isDynamicCalendar() const { return dynamicCalendar; }
    bool isDynamicWeather() const { return dynamicWeather; }
    bool isDynamicClock() const { return dynamicClock; }

    // Value access by node path and resource name.
    std::string getValue(const NodePath& path, const std::string& name) const;
    int32_t setValue(const NodePath& path, const std::string& name, const std::string& value);
    // Writes the node at the path; a path whose write failed is kept until a later commit of it
    // writes, so that the theme's save can tell what is not on the disk.
    bool commit(const NodePath& path);
    // Commits every path whose last commit failed once more: the paths that still fail.
    std::vector<NodePath> commitUnsaved();
    StringMap getChildren(const NodePath& path) const;
    void getChildMap(const NodePath& path, const std::string& name, StringMap& map) const;
    ResultMap setValues(const NodePath& path, const StringMap& values);
    std::string getDefaultValue(const NodePath& path, const std::string& name) const;
    std::string getValueByPathString(const NodePath& names, int occurrence) const;
    int32_t setValueByPathString(const NodePath& names, const std::string& value, int occurrence);
    bool isCompatible(uint32_t mask) const;

    // Icons, previews, module pictures and common settings.
    // Other apps' icons from picture files: the result per file name is 0, -9 for a reserved or
    // unusable name, -5 for a name that is not printable ASCII, or the code of the icon's check;
    // {"image", -6} when the theme has no such icon list.
    ResultMap addThirdPartyIcons(const std::vector<std::string>& paths);
    int32_t removeThirdPartyIcon(const std::string& name);
    // Removes every other app's icon; an icon whose file could not be deleted stays, and -10 is
    // returned.
    int32_t clearThirdPartyIcons();
    // Icon background 0 is "icon_background.png", 1 to 99 "icon_background_NN.png".
    int32_t setIconBackground(uint32_t index, const std::string& path);
    int32_t removeIconBackground(uint32_t index);
    bool isReservedIconName(const std::string& name) const;
    void setCalendarDynamicIcon(bool on) { dynamicCalendar = on; }
    void setDeskclockDynamicIcon(bool on) { dynamicClock = on; }
    void setWeatherDynamicIcon(bool on) { dynamicWeather = on; }
    void fillKnownIconNames();
    void applyEditionMasks();
    void applyEditionIconMasks();
    void applyLauncherEditImageMasks();
    // A numbered preview picture "preview_<module>_<n>.jpg" from a JPEG file, n one above the
    // highest in use for that prefix; on 0 newPath is the copied picture's path.
    int32_t addPreviewPicture(const std::string& source, const std::string& prefix, std::string& newPath);
    int32_t setPreviewPicture(const std::string& source, const std::string& target);
    int32_t deleteNodeFile(const NodePath& path);
    // Copies the contacts module's common settings into a module's ("contacts": into phone,
    // recorder and telecom).
    int32_t syncCommonSetting(const std::string& module);
    void rebuildPreviewNodes(int version);
    void recheckModuleImages();

    // The simple mode, addressed by key paths below its root ({module}, {module, group},
    // {module, group, label}). Keys of the node at a key path, in child order; the value shown for
    // a leaf, empty for any other path; setting a leaf's value does nothing for another path;
    // committing writes the leaf's colour files, false for a path that names no leaf.
    std::vector<std::string> getSimpleModeKeys(const NodePath& keyPath) const;
    std::string getSimpleModeValue(const NodePath& keyPath) const;
    void setSimpleModeValue(const NodePath& keyPath, const std::string& value);
    bool commitSimpleMode(const NodePath& keyPath);

    // The theme check, and the .zth package: export, import, removal and the theme list's queries.
    // The static icon that a theme may lack: checked and packed only when it has a value.
    static constexpr const char* kOptionalStaticIcon = "com.quelta.smartlens.png";
    // Validates every node that applies to the theme; appends one text per problem (the node's
    // name path, "/" and its code, or the amazing lock screen's missing items), after the files
    // of refusedFileErrors and, for a read-only theme folder, the code -47 alone (its read-only
    // files are then not named again); true when none failed.
    bool checkTheme(std::vector<std::string>& errors);
    // The files of the theme folder that neither the check nor the export lets through, each as
    // its path in the folder, "/" and its code: every symbolic link (-41), and "description.xml",
    // "unlock/theme.xml" and every colour file when they are there but could not be read
    // (-42, -48, -43 or -1; a colour file as it was when the theme was opened).
    std::vector<std::string> refusedFileErrors() const;
    // Nodes that neither the check nor the export looks at, each with its whole subtree.
    std::unordered_set<const ResNode*> checkExclusions() const;
    std::unordered_set<const ResNode*> lockStyleExclusions() const;
    // Nodes checked and packed only when their value is not empty.
    std::unordered_set<const ResNode*> optionalCheckNodes() const;
    int32_t validateNode(ResNode* node) const;
    void appendNodeErrors(std::vector<std::string>& errors, const ResNode* node) const;
    // The names of the node and its ancestors from the root down, joined by '/'.
    static std::string namePath(const ResNode* node);
    // Packs the theme into a package at the path through the work folder tmp/[theme]/, which is
    // removed whatever the outcome; a failure writes no package and returns the step that failed. A
    // theme with refusedFileErrors is not packed (kThemeFileRefused, the errors in the detail),
    // nor one whose folder is read-only (kWriteFile with EACCES). Temporaries of earlier exports
    // to the same package path are removed first. `stop` is asked between the steps, between the
    // nodes saved and while the archives are written: a stop ends the export with kCancelled,
    // leaving a package that was there before as it was and the work folder's files whole. A
    // theme whose nodes cannot all be written and that fails the check ends with
    // kThemeCheckFailed, the check's items in checkErrors.
    ZipResult exportPackage(const std::string& packagePath, const StopCheck& stop = {});
    // Saves the nodes that apply to the theme (this version's and edition's resources only) into
    // the folder, which ends with '/'; false, with the nodes saved so far, once `stop` asks for it.
    bool saveTo(const std::string& folder, const StopCheck& stop = {});
    // Removes the first entry equal to dirPath (which ends with '/') without its '/'.
    static void eraseFolderName(std::vector<std::string>& folderNames, const std::string& dirPath);
    // Makes res/[package stem]/ from a package; themeName receives the stem in every case. The
    // package is unpacked beside the theme folder and replaces an old theme of that name only once
    // it was unpacked whole; a failure returns the step that failed.
    static ZipResult importPackage(const std::string& packagePath, std::string& themeName, const std::string& baseDir);
    // Removes res/[name]/ and the theme's side files config/[name]_config.txt, _wallpaper.jpg and
    // _unlock.jpg; goes on past a failure and reports false at the end.
    static bool deleteTheme(const std::string& name, const std::string& baseDir);
    static int64_t lastModifiedTime(const std::string& name, const std::string& baseDir);
    static std::vector<std::string> listPreviewPictures(const std::string& name, const std::string& baseDir);

    ThemeNode* tree() const { return resTree.get(); }
    ResNode* simpleMode() const { return simpleModeTree.get(); }
    // The amazing lock-screen layout at {"unlock","amazing"}; the pages reach it only through the
    // lock-screen layout accessor, which also commits it.
    AmazingUnlockNode* amazing() const { return amazingNode; }
    // Reads the amazing layout anew from its files into a new node that takes the place of the
    // old one, which is destroyed: after a write of the layout failed, the program's layout is
    // what the files hold, whatever the change was; files that can no longer be read leave it as
    // they held it when last read or written, never empty. The lock-wallpaper switch (a side-file value)
    // stays off when it was off, and the last save's refusal is kept for its warning; the layout
    // is no longer counted unsaved.
    void rereadAmazing();

private:
    ThemeResource(const std::string& name, const std::string& baseDir);

    void buildTree(uint32_t mask);
    // The result of an export whose save failed with errno `error`: kThemeCheckFailed with the
    // check's items when the theme fails its check, else kWriteFile with the error.
    ZipResult saveFailure(int error);
    void applySideFile(const StringMap& sideFile);
    void saveConfig();
    ResNode* applyingChild(const NodePath& path, const std::string& name) const;

    // Icons, previews, module pictures and common settings.
    int32_t removeNodeFile(ResNode* node);
    // The number, in decimal, one above the highest that the pattern's first group finds in use.
    static std::string nextPreviewNumber(ResNode* preview, const std::string& pattern);
    int32_t reloadFromTemplate(ResNode* node);

    std::unique_ptr<ThemeNode> resTree;
    std::unique_ptr<ResNode> simpleModeTree;
    AmazingUnlockNode* amazingNode = nullptr;
    std::string baseDir;
    std::string _name;
    std::uint64_t _serial;
    std::set<std::string> knownIconNames;
    // The paths whose last commit failed.
    std::set<NodePath> unsavedPaths;
    bool dynamicCalendar = false;
    bool dynamicWeather = false;
    bool dynamicClock = false;
};

// The open theme; written only by the application shell, which destroys the previous one first.
extern ThemeResource* g_currentTheme;
