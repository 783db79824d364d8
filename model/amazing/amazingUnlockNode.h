// The "amazing" lock-screen style: its layout file of pictures, texts, clock digits, lock
// wallpaper, pendants, charge pictures, music control and unlockers, kept as one element list
// beside direct references to the elements that the pages edit by role.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/amazing/amazingChild.h"
#include "model/nodes/resNode.h"
#include "platform/sys/fileStamp.h"

class Decoration;
class LockWallPaper;
class TimeAboutImage;

// Element kinds, decided by the tag alone.
constexpr int32_t kTagKindText = 0;
constexpr int32_t kTagKindImage = 1;
constexpr int32_t kTagKindUnlocker = 2;
constexpr int32_t kTagKindMusicControl = 3;
constexpr int32_t kTagKindButton = 4;
constexpr int32_t kTagKindOther = 5;

// Clock parts, as bits of the parts recognised while reading and as selectors of a clock element.
constexpr uint32_t kClockHour1 = 1;
constexpr uint32_t kClockHour2 = 2;
constexpr uint32_t kClockMinute1 = 4;
constexpr uint32_t kClockMinute2 = 8;
constexpr uint32_t kClockColon = 16;

// The only screen heights the geometry conversions know.
constexpr int32_t kScreenHeight1920 = 1920;
constexpr int32_t kScreenHeight2160 = 2160;

// A picture brought into the layout holds at most this many bytes.
constexpr uint64_t kMaxLayoutPictureBytes = 0x100000;

// Missing-item text of a video lock screen whose layout has no minute-units clock digit, the
// element that names the digit pictures and without which the video layout cannot be written.
inline constexpr const char* kMissingClockItem = "clock/-2";

// Ownership of the layout elements: every top-level element is held by std::shared_ptr, in
// `elements` and, for unlockers, in the unlocker groups, so that one unlocker can stand in its
// group and in the element list at once and is released when the last of them lets it go. Every
// other element reference of the node (clock, lock wallpaper, charge slots, music parts) is a
// non-owning pointer into a tree held through `elements`, or null; an operation that takes an
// element out of `elements` clears the references into it.
class AmazingUnlockNode : public ResNode {
public:
    using ElementPtr = std::shared_ptr<AmazingChild>;
    using ElementList = std::vector<ElementPtr>;

    static constexpr size_t kChargeSlotCount = 10;

    // Built by the "unlock" node, after its "config" child; reads the layout file.
    explicit AmazingUnlockNode(ResNode* parent);
    // Reads the layout from `layoutText` (a text storedLayoutText() gave) in place of the files.
    AmazingUnlockNode(ResNode* parent, const std::string& layoutText);
    ~AmazingUnlockNode() override;

    // Writes the layout of the parent's style: the amazing layout when allVersions is set or the
    // style is "amazing", the video layout for the style "video", nothing for another style.
    // False on a failure, also when a picture folder of another theme folder cannot be made.
    bool save(bool allVersions) override;
    // Checks the layout of the parent's style: 0, -2 (a picture missing or out of the picture
    // folder) or -4 (the music control incomplete, a toggle button over the reserved areas, a
    // value the phone cannot use, layoutValueRules.h, or a layout the save would refuse as too
    // large); the items found stand in getCheckErrors()
    // afterwards. The value is not used.
    int32_t validate(const std::string& value) override;
    std::vector<std::string> getCheckErrors() const { return missingItems; }

    // The music control: the "MusicControl" element with its background pictures, its items n 0-5
    // (previous, previous pressed, play, pause, next, next pressed: a picture each, with its
    // touch-area button) and the two toggle buttons beside it whose double tap shows it. Parts
    // are created with their defaults on first use; a setter of a missing part creates nothing.
    // Maps going out carry "x" and "y" in pixels; pictures come in as source file paths and are
    // copied into the picture folder under the part's own name and the source's extension.
    int32_t ensureMusicHideButton();
    int32_t ensureMusicShowButton();
    // -14 without the button; else the map holds its attributes. (The plain names belong to the
    // button references.)
    int32_t getMusicHideButton(StringMap& attrs) const;
    int32_t getMusicShowButton(StringMap& attrs) const;
    // The map's "y" is put into its screen-height form in place; -1 for an empty map or without
    // the button, -11 when one of "x", "y", "w", "h" is absent; else its non-empty values are
    // stored and the result is 0.
    int32_t setMusicHideButton(StringMap& attrs);
    int32_t setMusicShowButton(StringMap& attrs);
    // Only background 0 takes a picture: -1 for another number, -2 no source file, -3 not copied.
    int32_t setMusicBackgroundPicture(const std::string& source, int32_t number);
    StringMap musicBackground0Rect() const;
    // The map's "y" is put into its screen-height form in place; -1 without that background.
    int32_t setMusicBackground(int32_t number, StringMap& attrs);
    // The paths of the background pictures that exist: how many were set, or -2 when a picture
    // file is missing (the first missing one ends the search).
    int32_t musicBackgroundFiles(std::string& path0, std::string& path1);
    // Paths of the item pictures (empty where there is none); the list holds the items 0, 1, 4,
    // 5, 3, 2.
    std::string musicItemImagePath(int32_t n);
    std::vector<std::string> musicItemImagePaths();
    StringMap musicButtonRect(int32_t n) const;
    StringMap musicItemImageRect(int32_t n) const;
    // -1 without the item's button / picture.
    int32_t setMusicButton(int32_t n, const StringMap& attrs);
    int32_t setMusicItemImage(int32_t n, const StringMap& attrs);
    // -1 for an item outside 0-5, -2 no source file, -3 not copied; else 0.
    int32_t setMusicItemPicture(int32_t n, const std::string& source);
    // Takes the music control and both toggle buttons out of the element list and deletes them.
    void removeMusicControl();

    // Unlockers: the click group and the slide group, edited by the pages, and the unlock mode
    // (1 click, 2 slide, 3 both, -1 none) by which setUnlockMode puts the chosen groups'
    // unlocker elements themselves into the element list. Groups are numbered 1 click, 2 slide,
    // 3 third; any other number is an empty group. Areas are maps with "x", "y", "w" and "h" in
    // pixels; a "y" is stored in its screen-height form.
    int32_t getUnlockMode() const { return unlockMode; }
    // 0; -1 for the mode -1 (nothing changes) or a mode outside 1-3; -4 when a group the mode
    // needs fails checkUnlockerGroup.
    int32_t setUnlockMode(int32_t mode);
    // Whether the mode is the layout's and its unlocker elements write, in order, as the groups
    // the mode places (wherever they stand): setting the mode again would change nothing but their
    // place in the list.
    bool unlockModeInPlace(int32_t mode) const;
    int32_t addClickUnlocker(const std::string& target, std::string& name);
    int32_t removeClickUnlocker(const std::string& name);
    // Sets the start and end areas of the click unlockers of that name: 0, or -1 when none was set.
    int32_t setClickUnlocker(const std::string& name, const StringMap& area);
    // Adds the start area of the click unlockers of that name to the map (present keys stay).
    int32_t getClickUnlocker(const std::string& name, StringMap& area) const;
    std::string clickUnlockerTarget(const std::string& name) const;
    // The start area of the last click unlocker that opens the target: 0, or -1 and an empty map.
    int32_t listClickUnlockers(const std::string& target, StringMap& area) const;
    std::string findClickUnlockerForTarget(const std::string& target) const;
    // Creates the slide unlocker or the end area for the target when missing, then places that
    // end area: 0, or -1 when there is no end area for the target.
    int32_t ensureSlideUnlocker(const std::string& target, const StringMap& area);
    // Places the slide unlockers' start areas and recomputes every end area's path: 0, or -1
    // when there is no start area.
    int32_t setSlideStartArea(const StringMap& area);
    int32_t slideUnlockerAreas(const std::string& target, StringMap& area) const;
    std::string slideEndTargets(int32_t n) const;
    // -1 when the slide group holds neither a start nor an end area.
    int32_t slideEndPointCount() const;
    // Removes the end areas of the target from the first slide unlocker: 0, or -1 when none.
    int32_t removeSlideEndPoint(const std::string& target);
    int32_t unlockerCount(int32_t group) const;
    // The "name" of unlocker n of the group; empty when there is none. The two are one operation.
    std::string getUnlockerName(int32_t group, int32_t n) const;
    std::string unlockerNameAt(int32_t group, int32_t n) const { return getUnlockerName(group, n); }
    // 0 when the group's first unlocker has a start and an end area, each with "x" and "y" and a
    // width and height of at least 1; else -1.
    int32_t checkUnlockerGroup(int32_t group) const;
    // "unlocker" + N for the highest N up to the number of recorded names + 1 that is free.
    std::string makeUnlockerName() const;
    void registerUnlockerName(const std::string& name) { unlockerNames[name] = name; }

    // Element kind 0-5 of a tag, compared case-sensitively.
    static int32_t tagKind(const std::string& tag);
    // The "layout" item of the lock-screen configuration; "layout1" when there is none.
    std::string layoutName() const;
    static std::string layoutFolder(const std::string& root);
    static std::string imageFolderOf(const std::string& root);
    std::string imageFolderPath();
    // The picture's path in the theme's picture folder; empty for an empty name.
    std::string imagePath(const std::string& fileName) const;

    // Attribute maps between the pages and the elements. The pages see "x" and "y" in pixels and
    // "src" as a path, and a whole number of pixels held within the bounds of a phone's screen
    // (layoutValueRules.h) for each of "x", "y", "w" and "h"; a "y" from the pages is stored in its
    // screen-height form. A "src" that is
    // not a bare file name forms no path: it becomes empty.
    void absoluteSrc(StringMap& attrs) const;
    void toPixelPosition(StringMap& attrs) const;
    void toScreenHeightFormY(StringMap& attrs) const;
    // -14 for a null element; -1 for an empty name; else 0.
    int32_t setElementAttribute(AmazingChild* element, const std::string& name, const std::string& value) const;
    // -14 for a null element; else the non-empty values are stored and the result is 0.
    int32_t setElementAttributes(AmazingChild* element, const StringMap& attrs) const;
    // After the element at removedIndex left `elements`: every display entry not below the index
    // is lowered by one, so that each keeps designating its pendant.
    void shiftOrderDown(int32_t removedIndex);

    // 1920 or 2160; -9 for any other height, which no conversion supports.
    int32_t setScreenHeight(int32_t height);

    // The lock-wallpaper switch kept in the theme's side file.
    bool isLockWallpaperEnabled() const { return lockWallpaperEnabled; }

    // Reading the layout file, or `text` in its place when given (done once, by the constructor):
    // false when it cannot be loaded as XML or has no element.
    bool readLayout(const std::string& path, const std::string* text = nullptr);
    // Whether the layout file was read: there, loaded and taken (a layout refused on reading, or
    // a file not there, is not).
    bool layoutRead() const { return _layoutRead; }
    // Why the layout file that exists was refused on reading, else 0: kResultLayoutTooLarge (over
    // kMaxLayoutFileBytes), kResultXmlMalformed (not XML), kResultLayoutNotRead (no element, or
    // not readable) or kResultLayoutTooDeep (cut: elements nested deeper than
    // kMaxLayoutElementDepth). The theme check reports it under the file's name. Such
    // a file is the designer's own work, which the few elements read cannot stand in for: every
    // save that would write the layout then fails with this code and leaves the file as it is.
    int32_t layoutReadResult() const { return _layoutReadResult; }
    // The element's attributes; a nameless one is left out, a missing value reads as empty.
    static StringMap readAttributes(const tinyxml2::XMLElement* element);
    // Full screen from the top: x "0", y "0", w "1080" and a screen's height as "h".
    static bool isLockWallpaperGeometry(const StringMap& attrs);
    // The clock part a picture's "src" names: a digit bit for "'...'+system.time.hourN+'.png'" or
    // "...minN...", the colon bit for any other ".png" picture, else 0.
    static uint32_t clockBitOf(const std::string& src);

    // Writing. writeLayout stores the element list for the open theme's version (no smart icon
    // before VEXO9.1; no switched-off lock wallpaper in an export); writeLayoutFile writes the
    // listed elements as a layout file, replacing the file whole. Neither writes a file larger
    // than kMaxLayoutFileBytes, which the reader would refuse: false, and nothing written; a save
    // refused so records kResultLayoutWouldBeTooLarge.
    bool writeLayout(const std::string& path, bool allVersions);
    // Why the last save wrote nothing although it had a layout to write: kResultLayoutWouldBeTooLarge
    // (refusedLayoutBytes() is the size the larger file would have had), the layoutReadResult() of
    // a refused file; 0 after a save that wrote, or failed on the disk (errno tells why).
    int32_t lastSaveRefusal() const { return _saveRefusal; }
    uint64_t refusedLayoutBytes() const { return _refusedLayoutBytes; }
    // A node read anew in place of another answers for the other's last save.
    void takeSaveRefusalOf(const AmazingUnlockNode& other) {
        _saveRefusal = other._saveRefusal;
        _refusedLayoutBytes = other._refusedLayoutBytes;
    }
    // The layout as a save of every version writes it, as the theme's own files held it when
    // they were read or last written; empty while not known (a layout refused on reading, or none
    // read). A node built from it is the layout of the files' last known state.
    const std::string& storedLayoutText() const { return _storedLayoutText; }
    // Whether the layout as it was read, written out as a commit writes it, already goes past
    // kMaxLayoutFileBytes: its saves are refused whatever changes, the writer's form of the file
    // being too large.
    bool readPastTheBound() const { return _readPastTheBound; }
    // While on, a save of every version into the theme's own folder whose texts its layout files
    // hold already (as the node read or last wrote them, the files untouched since) writes
    // nothing and succeeds: the pages' commits of a layout they did not change. Off, every save
    // writes the layout out.
    void setWritesOnlyChanges(bool on) { _writesOnlyChanges = on; }
    // Weighs the layout as the next save of every version (a commit) would write it, and writes
    // nothing: false when that save would be refused, with lastSaveRefusal() and
    // refusedLayoutBytes() as that refusal would leave them.
    bool checkSave();
    // The size of the larger file an export's save of the style would write when it is beyond
    // kMaxLayoutFileBytes, else 0: the check refuses what the save would refuse.
    uint64_t oversizeOfStored();
    static bool writeLayoutFile(const std::string& path, const std::vector<const AmazingChild*>& list);
    // The text writeLayoutFile writes.
    static std::string layoutText(const std::vector<const AmazingChild*>& list);
    // The elements whose pictures are copied and checked: all but a switched-off lock wallpaper.
    ElementList elementsToStore() const;

    // Brings the picture named by the map's "src" (a file path) into the picture folder and
    // points "src" at its file name there: 0 (also for a map without "src"), -2 missing file,
    // -5 a file name outside printable ASCII, -20 empty or above kMaxLayoutPictureBytes, -3 not
    // copied. A different picture that already has the name in the folder is never replaced: the
    // new one gets the first free name of the form stem_N.ext, which "src" then holds. The same
    // file, or one of identical content, keeps the name.
    int32_t importPicture(StringMap& attrs);

    // Pendants, addressed by their display index d in `pendantOrder`. A "src" coming in names the
    // designer's picture file, which is imported first; "y" coming in is stored in its
    // screen-height form; maps going out carry pixels and absolute picture paths.
    int32_t pendantCount() const { return static_cast<int32_t>(pendantOrder.size()); }
    StringMap pendantAt(int32_t d) const;
    StringMap pendantSummary(int32_t d) const;
    // The pendant's "name" alone (empty without one or without pendant).
    std::string pendantName(int32_t d) const;
    uint32_t pendantKind(int32_t d) const;
    // The new display index, or the import code -2, -5, -20 or -3. The pendant is inserted before
    // the hour tens clock digit, so that the clock is drawn over it.
    int32_t addPendant(const StringMap& attrs);
    // 0; -3 when the picture is not imported; -14 for a display index without element.
    int32_t replacePendant(int32_t d, const StringMap& attrs);
    // A deep copy of the pendant's element with its animations and frames; null without pendant.
    std::shared_ptr<const Decoration> pendantCopy(int32_t d) const;
    // 0; -13 for an index not below the count; -14 for an entry outside the element list.
    int32_t deletePendant(int32_t d);
    // Exchanges the two pendants' elements, and so their display indexes and drawing order; 0 or -4.
    int32_t swapPendants(int32_t d1, int32_t d2);
    // -14 without pendant; else the import code, and only with 0 are the non-empty values stored.
    int32_t setPendantAttributes(int32_t d, const StringMap& attrs);
    // The pendants whose attributes ("x" and "y" as pixels) equal every pair of a non-empty map;
    // a pendant whose "visible" is "false" never matches.
    std::vector<int32_t> pendantsMatching(const StringMap& attrs) const;
    // The whole visibility text of a pendant: -6 without pendant, else 0.
    int32_t setPendantVisibility(int32_t d, const std::string& expression);
    int32_t clearPendantVisibility(int32_t d);
    // The pendants whose visibility text contains the expression; for "true" or a tautology, the
    // pendants that are always shown.
    std::vector<int32_t> pendantsVisibleWhen(const std::string& expression) const;
    // "A or !A" and "!A or A" with a non-empty A.
    static bool isTautology(const std::string& text);
    // Makes the pendant follow (or stop following) the drag of the pendant of that name on each
    // axis: 0; -4 for an empty name, one with a character that no expression name holds, or a
    // move term that cannot be taken off; -14 without pendant.
    int32_t bindPendantMove(int32_t d, bool followX, bool followY, const std::string& name);
    std::vector<int32_t> pendantsMovedBy(const std::string& name) const;
    // A name that may stand in a geometry or visibility expression: ASCII letters, digits, '_'
    // and '.', the characters of one expression operand. The pages test a name with it before
    // they build an expression of it.
    static bool isExpressionName(const std::string& name);
    // Animations and frames of a pendant; -6 (an empty map, 0) without pendant.
    int32_t addPendantAnimation(int32_t d, const StringMap& attrs);
    int32_t removePendantAnimation(int32_t d, int32_t n);
    int32_t pendantAnimationCount(int32_t d) const;
    uint32_t pendantAnimationType(int32_t d, int32_t n) const;
    StringMap pendantAnimationAt(int32_t d, int32_t n) const;
    int32_t setPendantAnimationAt(int32_t d, int32_t n, const StringMap& attrs);
    StringMap pendantAnimationSet(int32_t d) const;
    int32_t setPendantAnimationSet(int32_t d, const StringMap& attrs);
    int32_t setPendantFrameAnimation(int32_t d, const StringMap& attrs);
    int32_t updatePendantFrameAnimation(int32_t d, const StringMap& attrs);
    StringMap pendantFrameAnimation(int32_t d) const;
    // The new frame's index; -3 when its picture is not imported; -6 without frame animation.
    int32_t addPendantFrame(int32_t d, const StringMap& attrs);
    int32_t pendantFrameCount(int32_t d) const;
    StringMap pendantFrameAt(int32_t d, int32_t n) const;
    int32_t setPendantFrameAt(int32_t d, int32_t n, const StringMap& attrs);

    // Clock, texts, charge pictures, smart icon and lock wallpaper; the elements the pages edit by
    // role are created with their defaults on first use.
    void ensureClockElements();
    // The ten digit pictures, then the colon picture, as paths.
    std::vector<std::string> clockImageFiles();
    // By one selector bit (kClockHour1 ... kClockColon): pixels; empty / -14 for another value.
    StringMap clockElement(uint32_t bit) const;
    int32_t setClockElement(uint32_t bit, const StringMap& attrs);
    // Replaces picture n (0-9 the digits, 10 the colon) with the source file: 0 or -1.
    int32_t setClockPicture(int32_t n, const std::string& source);
    // The text bound to the binding (its "src"); one of the default bindings that has no text yet
    // gets its default text, whose map is returned as stored. Empty for any other binding.
    StringMap textElementFor(const std::string& binding);
    // -1 when there is no text of that binding or the name is empty; else 0.
    int32_t setTextAttribute(const std::string& binding, const std::string& name, const std::string& value);
    int32_t setTextAttributes(const std::string& binding, const StringMap& attrs);
    StringMap chargeImageAt(int32_t n) const;
    // 0; -14 for a slot above 9; the import code.
    int32_t setChargeImage(int32_t n, const StringMap& attrs);
    // Only "y" and "color", only on VEXO9.1: the value, or the empty text.
    std::string smartIconAttribute(const std::string& name);
    // 0; -7 not VEXO9.1; -9 another name; -1 no smart icon.
    int32_t setSmartIconAttribute(const std::string& name, const std::string& value);
    // Switching on creates the lock wallpaper when there is none; switching off keeps it.
    void setLockWallpaperEnabled(bool enabled);
    // 1, 10 or 60 minutes; -1 without lock wallpaper or time term.
    int32_t wallpaperChangePeriod() const;
    int32_t setWallpaperChangePeriod(int32_t minutes);
    // Both picture lists as paths; untouched without lock wallpaper.
    void wallpaperImages(std::vector<std::string>& list1920, std::vector<std::string>& list2160) const;
    // Stores the source as picture n of one list (n equal to the list's length adds a picture):
    // the stored picture's path, or empty.
    std::string wallpaperImagePath(int32_t n, const std::string& source, bool list1920);
    // Deletes the last picture of one list; the lock wallpaper goes when none of its pictures is
    // left in the picture folder.
    void removeLockWallpaperPicture(bool list1920);

private:
    AmazingUnlockNode(ResNode* parent, const std::string* layoutText);
    friend struct AmazingUnlockNodeTestAccess;

    // Reading, one element kind each.
    void readElement(tinyxml2::XMLElement* xml);
    void readImage(const tinyxml2::XMLElement* xml, const StringMap& attrs);
    void readClockPart(const tinyxml2::XMLElement* xml, uint32_t bit);
    void readUnlocker(const tinyxml2::XMLElement* xml);
    void readMusicControl(const tinyxml2::XMLElement* xml);
    void readButton(const tinyxml2::XMLElement* xml, const StringMap& attrs);
    AmazingChild* appendElement(ElementPtr element);

    // Pendant helpers: the element index behind a display index, the pendant there (null when
    // there is none), and the element and attribute that hold its visibility.
    int32_t pendantElementIndex(int32_t d) const;
    Decoration* pendantElement(int32_t d) const;
    std::pair<AmazingChild*, std::string> visibilityTarget(int32_t d) const;
    void removePendantOrder(int32_t d);
    // One axis of a move binding: 0, or -4 when the term cannot be taken off.
    static int32_t removeMoveTerm(AmazingChild& pendant, const char* axis, const std::string& suffix);
    static void addMoveTerm(AmazingChild& pendant, const char* axis, const std::string& suffix,
                            const std::string& name);

    // Role helpers of the clock, texts, charge pictures, smart icon and lock wallpaper.
    AmazingChild* clockPart(uint32_t bit) const;
    AmazingChild* findText(const std::string& binding) const;
    void createChargeImage(size_t slot, const StringMap& attrs);
    AmazingChild* findSmartIcon() const;
    AmazingChild* createSmartIcon();
    void createLockWallpaper();
    void removeLockWallpaperElement();

    // Saving.
    static bool writeLayoutText(const std::string& path, const std::string& text);
    // The texts of the amazing form's save: the layout, and on VEXO5.0 its fixed-height twin
    // (empty on the other versions).
    std::pair<std::string, std::string> amazingTexts(bool allVersions);
    // True, with the refusal recorded, when the larger text is beyond kMaxLayoutFileBytes.
    bool refusedAsOversize(const std::string& text, const std::string& twin);
    // The same weighing, noted for lastSaveRefusal() without recording an error.
    bool noteOversize(const std::string& text, const std::string& twin);
    bool saveAmazing(bool allVersions);
    // The VEXO5.0 plain layout's text of the listed elements (fixedHeightCopies).
    std::string fixedHeightText(const std::vector<const AmazingChild*>& list) const;
    // The mark that stands beside a VEXO5.0 layout pair while a save writes it into the theme's
    // folder; found at an open, the plain file is written anew from the full one and the mark goes.
    std::string pairMarkPath(const std::string& themeFolder) const;
    void mendLayoutPair();
    bool saveVideo();
    // What the video style keeps of the layout: the clock, then the date and am/pm texts.
    std::vector<const AmazingChild*> videoLayoutList() const;
    // Into another theme folder's picture folder; true when there is nothing to copy.
    bool copyPictures(const std::string& rootFolder, const std::vector<const AmazingChild*>& list) const;
    std::vector<const AmazingChild*> layoutToStore(bool allVersions);
    // The VEXO5.0 plain layout: the elements with every "y" in pixels and the lock wallpaper's
    // screen-height prefix and height made fixed, as copies that leave the model untouched.
    std::vector<std::unique_ptr<AmazingChild>> fixedHeightCopies(const std::vector<const AmazingChild*>& list) const;

    // Checking.
    int32_t validateAmazing();
    int32_t validateVideo();
    bool musicControlComplete();
    // Adds an item per value of the listed elements (nulls passed over) that the phone cannot
    // use (layoutValueRules.h); true when there is none.
    bool valuesUsable(std::vector<const AmazingChild*> list);
    // Adds the item "layout-hdpi/[layout].xml/[size] B/-56" when an export's save would refuse
    // the layout as larger than the reader takes back; true when it fits.
    bool layoutFitsReadBound();
    // The phone keeps one area (two on VEXO9.1) of the lock screen for itself; a toggle button
    // that covers every one of them cannot be tapped.
    bool toggleButtonOverReservedAreas(const AmazingChild& button, bool vexo91) const;

    // Music control helpers: the parts by item (null for an item outside 0-5), their creation
    // with the defaults, picture names and paths.
    using ElementRef = AmazingChild* AmazingUnlockNode::*;
    static ElementRef musicButtonMember(int32_t n);
    static ElementRef musicPictureMember(int32_t n);
    AmazingChild* musicButtonOf(int32_t n) const;
    AmazingChild* musicPictureOf(int32_t n) const;
    AmazingChild* ensureMusicControl();
    AmazingChild* ensureMusicButton(int32_t n);
    AmazingChild* ensureMusicItemPicture(int32_t n, const std::string& fileName);
    AmazingChild* ensureMusicToggleButton(bool show);
    static std::string musicPictureName(const std::string& sourceFileName, int32_t n);
    bool copyIntoImageFolder(const std::string& source, const std::string& name);
    // "x", "y", "w" and "h", those present.
    static StringMap copyGeometry(const AmazingChild& element);
    // The element's geometry in pixels; empty for a null element.
    StringMap pixelGeometry(const AmazingChild* element) const;
    // The picture's path in the picture folder; empty without picture or for a "src" that is no
    // bare file name.
    std::string musicPicturePath(const AmazingChild* picture);

    // Unlocker helpers.
    const ElementList& unlockerGroup(int32_t group) const;
    // Stores the area on a start or end area element, "y" in its screen-height form.
    void setPointArea(AmazingChild& point, const StringMap& area) const;
    // The end area's offset from the start point, when its first child is its "Path".
    void updatePath(AmazingChild& endPoint, int64_t startX, int64_t startY) const;

    AmazingChild* musicControl = nullptr;
    std::array<AmazingChild*, 2> musicBackgrounds{};
    AmazingChild* musicPrevButton = nullptr;
    AmazingChild* musicNextButton = nullptr;
    AmazingChild* musicPauseButton = nullptr;
    AmazingChild* musicPlayButton = nullptr;
    AmazingChild* musicPrevPicture = nullptr;
    AmazingChild* musicPrevPressedPicture = nullptr;
    AmazingChild* musicNextPicture = nullptr;
    AmazingChild* musicNextPressedPicture = nullptr;
    AmazingChild* musicPausePicture = nullptr;
    AmazingChild* musicPlayPicture = nullptr;
    AmazingChild* musicShowButton = nullptr;
    AmazingChild* musicHideButton = nullptr;
    // The layout in file order.
    ElementList elements;
    // For each pendant, in the order the pages show them, its index in `elements`.
    std::vector<int32_t> pendantOrder;
    std::array<AmazingChild*, kChargeSlotCount> chargeSlots{};
    std::vector<std::string> chargePercent;
    std::map<std::string, int32_t> chargePercentAndIndex;
    LockWallPaper* lockWallpaper = nullptr;
    TimeAboutImage* clockHour1 = nullptr;
    TimeAboutImage* clockHour2 = nullptr;
    TimeAboutImage* clockMinute1 = nullptr;
    TimeAboutImage* clockMinute2 = nullptr;
    AmazingChild* clockColon = nullptr;
    uint32_t clockBitsRead = 0;
    // The unlockers of the click, the slide and the third group, in order.
    ElementList clickGroup;
    ElementList slideGroup;
    ElementList thirdGroup;
    StringMap unlockerNames;
    bool hasClickUnlocker = false;
    bool hasSlideUnlocker = false;
    int32_t unlockMode = -1;
    // The theme folder, ending with '/'.
    std::string _path;
    std::string imageFolder;
    int32_t screenHeight = kScreenHeight1920;
    std::vector<std::string> missingItems;
    bool lockWallpaperEnabled = false;
    int32_t _layoutReadResult = 0;
    int32_t _saveRefusal = 0;
    uint64_t _refusedLayoutBytes = 0;
    bool _readPastTheBound = false;
    // The name of the layout file read.
    std::string _layoutFile;
    // What the theme's own layout files hold as far as the node knows: the hash of the texts a
    // save of every version writes, taken when they were read or last written, with the files'
    // stamps then. A save that would write the same texts over files of the same stamps writes
    // nothing. None while unknown (a pair read, or before a save).
    struct StoredTexts {
        std::size_t hash = 0;
        std::vector<std::optional<zth::sys::FileStamp>> stamps;
    };
    std::optional<StoredTexts> _stored;
    std::string _storedLayoutText;
    bool _layoutRead = false;
    bool _writesOnlyChanges = false;
    // The layout files a save writes into the theme's own folder: the plain one, and the full one
    // first for a pair.
    std::vector<std::string> ownLayoutFiles();
    // Remembers the texts as what the own layout files hold now.
    void rememberStoredTexts(const std::string& text, const std::string& plainText);
    // Whether the own layout files hold these texts already, untouched since.
    bool holdsStoredTexts(const std::string& text, const std::string& plainText);
};
