// The amazing lock-screen node: construction, folders and paths, and the helpers that the
// element operations share.
#include "model/amazing/amazingUnlockNode.h"

#include <algorithm>

#include "model/amazing/amazingLayoutTables.h"
#include "model/utils/fileUtils.h"
#include "model/amazing/lockWallPaper.h"
#include "model/amazing/layoutValueRules.h"
#include "model/amazing/screenHeightForm.h"
#include "model/amazing/srcPictureNames.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/zassert.h"

namespace {

constexpr const char* kImageFolder = "unlock/drawable-hdpi/";
constexpr const char* kDefaultLayoutName = "layout1";

// The constructor numbers the charge conditions by their place in this table, and chargeSlots has
// exactly kChargeSlotCount entries, so a table of another length would give slot numbers that do
// not fit that array.
static_assert(kChargeConditions.size() == AmazingUnlockNode::kChargeSlotCount);

}  // namespace

AmazingUnlockNode::AmazingUnlockNode(ResNode* parent) : AmazingUnlockNode(parent, nullptr) {}

// Passes an address, never null, so even an empty text counts as given, while the constructor
// above passes null to have the files read.
AmazingUnlockNode::AmazingUnlockNode(ResNode* parent, const std::string& layoutText)
    : AmazingUnlockNode(parent, &layoutText) {}

AmazingUnlockNode::AmazingUnlockNode(ResNode* parent, const std::string* layoutText)
    : ResNode(parent, kFlagsEveryTheme, "amazing"), imageFolder(kImageFolder) {
    // Paths are built by plain concatenation, so the folder must end with a slash. An empty root
    // stays empty: imagePath then refuses to form a path, and imageFolderPath substitutes "res/".
    _path = rootPath();
    if (!_path.empty() && _path.back() != '/')
        _path += '/';
    screenHeight = maskHasBits(rootFlags(), kFlagVexo91) ? kScreenHeight2160 : kScreenHeight1920;
    // Fills both directions of the lookup: slot number to condition, and condition to slot number.
    // If a condition occurred twice, the map would keep the later slot.
    for (size_t slot = 0; slot < kChargeConditions.size(); ++slot) {
        chargePercent.emplace_back(kChargeConditions[slot]);
        chargePercentAndIndex[kChargeConditions[slot]] = static_cast<int32_t>(slot);
    }

    // The full layout wins when it exists: for the name "layout1", "layout1_full.xml" is tried
    // first, then "layout1.xml".
    const std::string base = layoutFolder(_path) + layoutName();
    const std::string fullLayout = base + "_full.xml";
    readLayout(fileExists(fullLayout) ? fullLayout : base + ".xml", layoutText);

    // Must follow readLayout, since the switch starts on exactly when reading has set the lock
    // wallpaper reference.
    lockWallpaperEnabled = lockWallpaper != nullptr;
    // A layout with both unlocker kinds starts in mode 3. The third group receives new objects
    // copied from the list, so changing one of them leaves the element in the list as it is.
    if (hasClickUnlocker && hasSlideUnlocker) {
        unlockMode = 3;
        for (const ElementPtr& element : elements) {
            if (tagKind(element->getTag()) == kTagKindUnlocker)
                thirdGroup.push_back(std::make_shared<AmazingChild>(*element));
        }
    }
    mendLayoutPair();
    // A save refused for the layout as it was read is told apart from one refused for a change:
    // the layout is written out once here for that, as a commit writes it.
    if (_layoutReadResult == 0) {
        auto [text, plainText] = amazingTexts(true);
        _readPastTheBound = std::max(text.size(), plainText.size()) > kMaxLayoutFileBytes;
        // The plain file read is what a save writes there; a pair's plain file is only derived
        // from the full one, so what it holds is known only once the node wrote it.
        if (!maskHasBits(root()->flags(), kFlagVexo50) && !fileExists(fullLayout))
            rememberStoredTexts(text, plainText);
        // Moving the text away has to come last, because the size check and rememberStoredTexts
        // still need it. With no layout read, the stored text stays empty.
        if (_layoutRead)
            _storedLayoutText = std::move(text);
    }
}

AmazingUnlockNode::~AmazingUnlockNode() = default;

int32_t AmazingUnlockNode::tagKind(const std::string& tag) {
    if (tag == "text")
        return kTagKindText;
    if (tag == "image")
        return kTagKindImage;
    if (tag == "unlocker")
        return kTagKindUnlocker;
    if (tag == "MusicControl")
        return kTagKindMusicControl;
    if (tag == "button")
        return kTagKindButton;
    return kTagKindOther;
}

std::string AmazingUnlockNode::layoutName() const {
    const ResNode* layout = _parent != nullptr ? _parent->findByPath({"config", "layout"}) : nullptr;
    // An empty value counts as missing, otherwise the file names would be built from the folder
    // alone.
    if (layout == nullptr || layout->value().empty())
        return kDefaultLayoutName;
    return layout->value();
}

std::string AmazingUnlockNode::layoutFolder(const std::string& root) { return root + "unlock/" + "layout-hdpi/"; }

std::string AmazingUnlockNode::imageFolderOf(const std::string& root) { return root + "unlock/" + "drawable-hdpi/"; }

// Not const: an empty folder member is filled with its default and stays so, which means later
// imagePath calls build on the same defaults.
std::string AmazingUnlockNode::imageFolderPath() {
    if (_path.empty())
        _path = "res/";
    if (imageFolder.empty())
        imageFolder = kImageFolder;
    return _path + imageFolder;
}

std::string AmazingUnlockNode::imagePath(const std::string& fileName) const {
    // Each check also decides the result, so a missing part gives an empty path, which
    // importPicture reports as kResultCopyFailed.
    if (!ZASSERT(!_path.empty()) || !ZASSERT(!fileName.empty()))
        return {};
    return _path + imageFolder + fileName;
}

// An unusable "src" is emptied, not removed, so the key remains in the map.
void AmazingUnlockNode::absoluteSrc(StringMap& attrs) const {
    const auto src = attrs.find("src");
    if (src != attrs.end())
        src->second = isBarePictureName(src->second) ? imagePath(src->second) : std::string();
}

void AmazingUnlockNode::toPixelPosition(StringMap& attrs) const {
    for (const char* name : {"y", "x", "w", "h"}) {
        const auto value = attrs.find(name);
        if (value == attrs.end())
            continue;
        // Only places may be written relative to the screen height and go through toPixels; "w"
        // and "h" are merely bounded. Absent attributes are not added.
        const bool place = name[0] == 'x' || name[0] == 'y';
        value->second = boundedPixels(name, place ? toPixels(value->second, screenHeight) : value->second);
    }
}

void AmazingUnlockNode::toScreenHeightFormY(StringMap& attrs) const {
    const auto y = attrs.find("y");
    if (y != attrs.end())
        y->second = toScreenHeightForm(y->second, screenHeight);
}

int32_t AmazingUnlockNode::setElementAttribute(AmazingChild* element, const std::string& name,
                                               const std::string& value) const {
    if (element == nullptr)
        return kResultNoSuchNode;
    return element->setAttr(name, name == "y" ? toScreenHeightForm(value, screenHeight) : value);
}

int32_t AmazingUnlockNode::setElementAttributes(AmazingChild* element, const StringMap& attrs) const {
    if (element == nullptr)
        return kResultNoSuchNode;
    // Works on a copy, so the caller's map keeps its "y" in pixels.
    StringMap stored = attrs;
    toScreenHeightFormY(stored);
    return element->setAttrs(stored);
}

// Removing index 5 turns the entries 7, 3, 6 into 6, 3, 5. The removed pendant's own entry has to
// be gone from the order, as it would otherwise be lowered to 4 and designate its neighbour.
void AmazingUnlockNode::shiftOrderDown(int32_t removedIndex) {
    for (int32_t& entry : pendantOrder) {
        if (entry >= removedIndex)
            --entry;
    }
}

int32_t AmazingUnlockNode::setScreenHeight(int32_t height) {
    // A refused height leaves the current one in force. An accepted one affects later conversions
    // only; no stored attribute is rewritten here.
    if (height != kScreenHeight1920 && height != kScreenHeight2160)
        return kResultNotAccepted;
    screenHeight = height;
    return 0;
}
