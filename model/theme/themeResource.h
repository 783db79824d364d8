// The theme manager: the one object through which the pages reach the open theme. It owns the
// model tree and the simple-mode tree, and keeps the theme's side file config/[theme]_config.txt.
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
class Decoration;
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

    // Music control of the amazing lock screen.
    void ensureMusicHideButton();
    void ensureMusicShowButton();
    int32_t getMusicHideButton(StringMap& attrs) const;
    int32_t getMusicShowButton(StringMap& attrs) const;
    void setMusicHideButton(StringMap& attrs);
    int32_t setMusicShowButton(StringMap& attrs);
    void setMusicImagePicture(const std::string& source, int32_t number);
    StringMap getMusicImage0Rect() const;
    void setMusicImage(int32_t number, StringMap& attrs);
    void getMusicImageFiles(std::string& path0, std::string& path1);
    std::vector<std::string> getMusicImagePaths();
    std::string getMusicButtonImagePath(int32_t n);
    StringMap getMusicButtonRect(int32_t n) const;
    StringMap getMusicButtonImageRect(int32_t n) const;
    int32_t setMusicButton(int32_t n, const StringMap& attrs);
    void setMusicButtonImage(int32_t n, const StringMap& attrs);
    void setMusicButtonPicture(int32_t n, const std::string& source);
    void removeMusicControl();

    // Unlockers and unlock modes of the amazing lock screen.
    int32_t getUnlockMode() const;
    int32_t setUnlockMode(int32_t mode);
    int32_t addClickUnlocker(const std::string& target, std::string& name);
    int32_t removeClickUnlocker(const std::string& name);
    int32_t setClickUnlocker(const std::string& name, const StringMap& area);
    int32_t listClickUnlockers(const std::string& target, StringMap& area) const;
    std::string findClickUnlockerForTarget(const std::string& target) const;
    int32_t getClickUnlockerCount() const;
    int32_t ensureSlideUnlocker(const std::string& target, const StringMap& area);
    int32_t setSlideStartArea(const StringMap& area);
    int32_t getSlideUnlockerAreas(const std::string& target, StringMap& area) const;
    std::string getSlideEndTargets(int32_t n) const;
    int32_t getSlideEndPointCount() const;
    std::string getUnlockerNameAt() const;
    // The node's group check: 0 when the group's first unlocker has a usable start and end area.
    int32_t checkUnlockerGroup(int32_t group) const;
    int32_t removeSlideEndPoint(const std::string& target);

    // Value access by node path and resource name.
    std::string getValue(const NodePath& path, const std::string& name) const;
    int32_t setValue(const NodePath& path, const std::string& name, const std::string& value);
    bool commit(const NodePath& path);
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

    // The amazing lock screen, handed to its node at {"unlock","amazing"}: the screen height that
    // its geometry conversions use, 1920 or 2160 (-9 for any other).
    int32_t setScreenHeight(int32_t height);

    // Pendants of the amazing lock screen, by display index d (the node gives each operation's
    // results).
    int32_t getPendantCount() const;
    StringMap getPendantAt(int32_t d) const;
    StringMap getPendantSummary(int32_t d) const;
    uint32_t getPendantKind(int32_t d) const;
    int32_t addPendant(const StringMap& attrs);
    int32_t replacePendant(int32_t d, const StringMap& attrs);
    std::shared_ptr<const Decoration> pendantCopy(int32_t d) const;
    int32_t restorePendant(int32_t d, const Decoration& copy);
    int32_t deletePendant(int32_t d);
    int32_t swapPendants(int32_t d1, int32_t d2);
    int32_t setPendantAttributes(int32_t d, const StringMap& attrs);
    std::vector<int32_t> findPendantsMatching(const StringMap& attrs) const;
    int32_t setPendantVisibility(int32_t d, const std::string& expression);
    int32_t clearPendantVisibility(int32_t d);
    std::vector<int32_t> findPendantsVisibleWhen(const std::string& expression) const;
    int32_t bindPendantMove(int32_t d, bool followX, bool followY, const std::string& name);
    std::vector<int32_t> getPendantsMovedBy(const std::string& name) const;
    int32_t addPendantAnimation(int32_t d, const StringMap& attrs);
    int32_t removePendantAnimation(int32_t d, int32_t n);
    int32_t getPendantAnimationCount(int32_t d) const;
    uint32_t getPendantAnimationType(int32_t d, int32_t n) const;
    StringMap getPendantAnimationAt(int32_t d, int32_t n) const;
    int32_t setPendantAnimationAt(int32_t d, int32_t n, const StringMap& attrs);
    StringMap getPendantAnimationSet(int32_t d) const;
    int32_t setPendantAnimationSet(int32_t d, const StringMap& attrs);
    int32_t setPendantFrameAnimation(int32_t d, const StringMap& attrs);
    int32_t updatePendantFrameAnimation(int32_t d, const StringMap& attrs);
    StringMap getPendantFrameAnimation(int32_t d) const;
    int32_t addPendantFrame(int32_t d, const StringMap& attrs);
    int32_t getPendantFrameCount(int32_t d) const;
    StringMap getPendantFrameAt(int32_t d, int32_t n) const;
    int32_t setPendantFrameAt(int32_t d, int32_t n, const StringMap& attrs);

    // Clock, texts, charge pictures, smart icon and lock wallpaper of the amazing lock screen.
    std::vector<std::string> getClockImageFiles();
    StringMap getClockElement(uint32_t bit) const;
    int32_t setClockElement(uint32_t bit, const StringMap& attrs);
    int32_t setClockPicture(int32_t n, const std::string& source);
    StringMap getTextElement(const std::string& binding);
    int32_t setTextAttribute(const std::string& binding, const std::string& name, const std::string& value);
    int32_t setTextAttributes(const std::string& binding, const StringMap& attrs);
    StringMap getChargeImageAt(int32_t n) const;
    int32_t setChargeImage(int32_t n, const StringMap& attrs);
    std::string getSmartIconAttribute(const std::string& name);
    int32_t setSmartIconAttribute(const std::string& name, const std::string& value);
    bool isLockWallpaperEnabled() const;
    void setLockWallpaperEnabled(bool enabled);
    int32_t getWallpaperSequenceMode() const;
    // A period that the picture lists do not allow is ignored.
    void setWallpaperSequenceMode(int32_t minutes);
    void getWallpaperImages(std::vector<std::string>& list1920, std::vector<std::string>& list2160) const;
    std::string getWallpaperImagePath(int32_t n, const std::string& source, bool list1920);
    void removeLockWallpaperPictures(bool list1920);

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
    // leaving a package that was there before as it was and the work folder's files whole.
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
    AmazingUnlockNode* amazing() const { return amazingNode; }

private:
    ThemeResource(const std::string& name, const std::string& baseDir);

    void buildTree(uint32_t mask);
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
    std::set<std::string> knownIconNames;
    bool dynamicCalendar = false;
    bool dynamicWeather = false;
    bool dynamicClock = false;
};

// The open theme; written only by the application shell, which destroys the previous one first.
extern ThemeResource* g_currentTheme;
