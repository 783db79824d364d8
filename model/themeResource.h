// The theme manager: the one object through which the pages reach the open theme. It owns the
// model tree and the simple-mode tree, and keeps the theme's side file config/[theme]_config.txt.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/resNode.h"

class AmazingUnlockNode;
class ThemeNode;

using ValueMap = std::map<std::string, std::string>;
using ResultMap = std::map<std::string, int32_t>;

// Version indexes of getVersion.
constexpr int kVersionVexo50 = 0;
constexpr int kVersionVexo80 = 1;
constexpr int kVersionVexo91 = 2;
constexpr int kVersionNone = 3;

class ThemeResource {
public:
    // A manager for an existing theme res/[name]/ under baseDir ("./" when empty); null for a
    // name that cannot be a theme folder's name.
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
    static std::vector<std::string> listThemes(const std::string& baseDir);
    static std::string defaultTemplateFolder(int version);
    static ValueMap readDescription(const std::string& name, const std::string& baseDir);
    static uint32_t detectType(const std::string& name, const std::string& baseDir);

    std::string sideFilePath(const std::string& fileName) const;
    std::string sideFileName(const std::string& fileName) const;
    std::string themeFolderPath(const std::string& name, bool workFolder) const;
    void setThemeName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    const std::string& getBaseDir() const { return baseDir; }

    // Version, edition and size.
    int getVersion() const;
    void changeVersion(int version);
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
    bool commit(const NodePath& path);
    ValueMap getChildren(const NodePath& path) const;
    void getChildMap(const NodePath& path, const std::string& name, ValueMap& map) const;
    ResultMap setValues(const NodePath& path, const ValueMap& values);
    std::string getDefaultValue(const NodePath& path, const std::string& name) const;
    std::string getValueByPathString(const NodePath& names, int occurrence) const;
    int32_t setValueByPathString(const NodePath& names, const std::string& value, int occurrence);
    bool isCompatible(uint32_t mask) const;

    // Icon masks and names that depend on the theme's version and edition.
    void fillKnownIconNames();
    void applyEditionMasks();
    void applyEditionIconMasks();
    void applyLauncherEditImageMasks();

    // Version change steps for previews and module pictures.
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
    ValueMap getPendantAt(int32_t d) const;
    ValueMap getPendantSummary(int32_t d) const;
    uint32_t getPendantKind(int32_t d) const;
    int32_t addPendant(const ValueMap& attrs);
    int32_t replacePendant(int32_t d, const ValueMap& attrs);
    int32_t deletePendant(int32_t d);
    int32_t swapPendants(int32_t d1, int32_t d2);
    int32_t setPendantAttributes(int32_t d, const ValueMap& attrs);
    std::vector<int32_t> findPendantsMatching(const ValueMap& attrs) const;
    int32_t setPendantVisibility(int32_t d, const std::string& expression);
    int32_t clearPendantVisibility(int32_t d);
    std::vector<int32_t> findPendantsVisibleWhen(const std::string& expression) const;
    int32_t bindPendantMove(int32_t d, bool followX, bool followY, const std::string& name);
    std::vector<int32_t> getPendantsMovedBy(const std::string& name) const;
    int32_t addPendantAnimation(int32_t d, const ValueMap& attrs);
    int32_t removePendantAnimation(int32_t d, int32_t n);
    int32_t getPendantAnimationCount(int32_t d) const;
    uint32_t getPendantAnimationType(int32_t d, int32_t n) const;
    ValueMap getPendantAnimationAt(int32_t d, int32_t n) const;
    int32_t setPendantAnimationAt(int32_t d, int32_t n, const ValueMap& attrs);
    ValueMap getPendantAnimationSet(int32_t d) const;
    int32_t setPendantAnimationSet(int32_t d, const ValueMap& attrs);
    int32_t setPendantFrameAnimation(int32_t d, const ValueMap& attrs);
    int32_t updatePendantFrameAnimation(int32_t d, const ValueMap& attrs);
    ValueMap getPendantFrameAnimation(int32_t d) const;
    int32_t addPendantFrame(int32_t d, const ValueMap& attrs);
    int32_t getPendantFrameCount(int32_t d) const;
    ValueMap getPendantFrameAt(int32_t d, int32_t n) const;
    int32_t setPendantFrameAt(int32_t d, int32_t n, const ValueMap& attrs);

    // Clock, texts, charge pictures, smart icon and lock wallpaper of the amazing lock screen.
    std::vector<std::string> getClockImageFiles();
    ValueMap getClockElement(uint32_t bit) const;
    int32_t setClockElement(uint32_t bit, const ValueMap& attrs);
    int32_t setClockPicture(int32_t n, const std::string& source);
    ValueMap getTextElement(const std::string& binding);
    int32_t setTextAttribute(const std::string& binding, const std::string& name, const std::string& value);
    int32_t setTextAttributes(const std::string& binding, const ValueMap& attrs);
    ValueMap getChargeImageAt(int32_t n) const;
    int32_t setChargeImage(int32_t n, const ValueMap& attrs);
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

    ThemeNode* tree() const { return resTree.get(); }
    ResNode* simpleMode() const { return simpleModeTree.get(); }
    AmazingUnlockNode* amazing() const { return amazingNode; }

private:
    ThemeResource(const std::string& name, const std::string& baseDir);

    void buildTree(uint32_t mask);
    void applySideFile(const std::map<std::string, std::string>& sideFile);
    void saveConfig();
    ResNode* applyingChild(const NodePath& path, const std::string& name) const;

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
