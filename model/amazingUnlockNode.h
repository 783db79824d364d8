// The "amazing" lock-screen style: its layout file of pictures, texts, clock digits, lock
// wallpaper, pendants, charge pictures, music control and unlockers, kept as one element list
// beside direct references to the elements that the pages edit by role.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/amazingChild.h"
#include "model/resNode.h"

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
    ~AmazingUnlockNode() override;

    // Writes the layout of the parent's style: the amazing layout when allVersions is set or the
    // style is "amazing", the video layout for the style "video", nothing for another style.
    // False on a failure, also when a picture folder of another theme folder cannot be made.
    bool save(bool allVersions) override;
    // Checks the layout of the parent's style: 0, -2 (a picture missing) or -4 (the music
    // control incomplete or a toggle button over the reserved areas); the items found stand in
    // getCheckErrors() afterwards. The value is not used.
    int32_t validate(const std::string& value) override;
    std::vector<std::string> getCheckErrors() const { return missingItems; }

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
    // "src" as a path; a "y" from the pages is stored in its screen-height form. A "src" that is
    // not a bare file name forms no path: it becomes empty.
    void absoluteSrc(AttributeMap& attrs) const;
    void toPixelPosition(AttributeMap& attrs) const;
    void toScreenHeightFormY(AttributeMap& attrs) const;
    // -14 for a null element; -1 for an empty name; else 0.
    int32_t setElementAttribute(AmazingChild* element, const std::string& name, const std::string& value) const;
    // -14 for a null element; else the non-empty values are stored and the result is 0.
    int32_t setElementAttributes(AmazingChild* element, const AttributeMap& attrs) const;
    // After the element at removedIndex left `elements`: every display entry not below the index
    // is lowered by one, so that each keeps designating its pendant.
    void shiftOrderDown(int32_t removedIndex);

    // 1920 or 2160; -9 for any other height, which no conversion supports.
    int32_t setScreenHeight(int32_t height);

    // The lock-wallpaper switch kept in the theme's side file.
    bool isLockWallpaperEnabled() const { return lockWallpaperEnabled; }
    void setLockWallpaperEnabled(bool enabled) { lockWallpaperEnabled = enabled; }

    // Reading the layout file (done once, by the constructor): false when the file cannot be
    // loaded as XML or has no element.
    bool readLayout(const std::string& path);
    // The element's attributes; a nameless one is left out, a missing value reads as empty.
    static AttributeMap readAttributes(const tinyxml2::XMLElement* element);
    // Full screen from the top: x "0", y "0", w "1080" and a screen's height as "h".
    static bool isLockWallpaperGeometry(const AttributeMap& attrs);
    // The clock part a picture's "src" names: a digit bit for "'...'+system.time.hourN+'.png'" or
    // "...minN...", the colon bit for any other ".png" picture, else 0.
    static uint32_t clockBitOf(const std::string& src);

    // Writing. writeLayout stores the element list for the open theme's version (no smart icon
    // before VEXO9.1; no switched-off lock wallpaper in an export); writeLayoutFile writes the
    // listed elements as a layout file, replacing the file whole.
    bool writeLayout(const std::string& path, bool allVersions);
    static bool writeLayoutFile(const std::string& path, const std::vector<const AmazingChild*>& list);
    // The elements whose pictures are copied and checked: all but a switched-off lock wallpaper.
    ElementList elementsToStore() const;

    // Brings the picture named by the map's "src" (a file path) into the picture folder and
    // points "src" at its file name there: 0 (also for a map without "src"), -2 missing file,
    // -5 a file name outside printable ASCII, -20 empty or above kMaxLayoutPictureBytes, -3 not
    // copied. A different picture that already has the name in the folder is never replaced: the
    // new one gets the first free name of the form stem_N.ext, which "src" then holds. The same
    // file, or one of identical content, keeps the name.
    int32_t importPicture(AttributeMap& attrs);

private:
    friend struct AmazingUnlockNodeTestAccess;

    // Reading, one element kind each.
    void readElement(tinyxml2::XMLElement* xml);
    void readImage(const tinyxml2::XMLElement* xml, const AttributeMap& attrs);
    void readClockPart(const tinyxml2::XMLElement* xml, uint32_t bit);
    void readUnlocker(const tinyxml2::XMLElement* xml);
    void readMusicControl(const tinyxml2::XMLElement* xml);
    void readButton(const tinyxml2::XMLElement* xml, const AttributeMap& attrs);
    AmazingChild* appendElement(ElementPtr element);

    // Saving.
    bool saveAmazing(bool allVersions);
    bool saveVideo();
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
    // The phone keeps one area (two on VEXO9.1) of the lock screen for itself; a toggle button
    // that covers every one of them cannot be tapped.
    bool toggleButtonOverReservedAreas(const AmazingChild& button, bool vexo91) const;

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
    std::map<std::string, std::string> unlockerNames;
    bool hasClickUnlocker = false;
    bool hasSlideUnlocker = false;
    int32_t unlockMode = -1;
    // The theme folder, ending with '/'.
    std::string _path;
    std::string imageFolder;
    int32_t screenHeight = kScreenHeight1920;
    std::vector<std::string> missingItems;
    bool lockWallpaperEnabled = false;
};
