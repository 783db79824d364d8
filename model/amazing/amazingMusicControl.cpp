// The music control of the amazing lock screen: its parts created with their defaults on first
// use, read and changed by role, their pictures copied into the picture folder, and the whole
// control removed at once.
#include <algorithm>

#include "model/amazing/amazingMusicTables.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/utils/fileUtils.h"
#include "model/amazing/srcPictureNames.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/zassert.h"

namespace {

bool isMusicItem(int32_t n) { return n >= 0 && n < kMusicItemCount; }

// Indexes without a range check, so n must already have passed isMusicItem; the callers here check
// it first.
const MusicItemDefaults& musicItem(int32_t n) { return kMusicItems[static_cast<size_t>(n)]; }

StringMap geometryMap(const MusicGeometry& geometry) {
    return {{"x", geometry.x}, {"y", geometry.y}, {"w", geometry.w}, {"h", geometry.h}};
}

// The file name part of a source path, after its last '/' or '\'.
std::string sourceFileName(const std::string& source) {
    // Both separators are searched, so "C:\pics\a.png" and "/pics/a.png" both give "a.png". A path
    // that ends in a separator gives an empty name.
    const size_t separator = source.find_last_of("/\\");
    return separator == std::string::npos ? source : source.substr(separator + 1);
}

// From the last '.' of a file name; a name without '.' has no extension, and its picture is
// stored under the part's name alone.
std::string extensionOf(const std::string& fileName) {
    const size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? std::string() : fileName.substr(dot);
}

// Looks only at whether the four keys are present, not at their values.
bool hasGeometryKeys(const StringMap& attrs) {
    for (const char* key : {"x", "y", "w", "h"}) {
        if (attrs.count(key) == 0)
            return false;
    }
    return true;
}

// Fills attrs with the button's full attributes and converts the position to pixels in that copy,
// so the element keeps its stored form. Without a button attrs stays as the caller passed it.
int32_t readToggleButton(const AmazingChild* button, const AmazingUnlockNode& node, StringMap& attrs) {
    if (button == nullptr)
        return kResultNoSuchNode;
    attrs = button->getAttrs();
    node.toPixelPosition(attrs);
    return 0;
}

// Counterpart of readToggleButton. The caller's map is itself converted to the stored form of y,
// so it no longer holds the passed value afterwards. An empty map is turned away before the
// conversion, a missing button before the key check.
int32_t writeToggleButton(AmazingChild* button, const AmazingUnlockNode& node, StringMap& attrs) {
    if (attrs.empty())
        return kResultNotDone;
    node.toScreenHeightFormY(attrs);
    if (button == nullptr)
        return kResultNotDone;
    // A toggle button is written with its whole rectangle: a map with x and y but no w or h
    // changes nothing on the element.
    if (!hasGeometryKeys(attrs))
        return kResultAttributesIncomplete;
    return button->setAttrs(attrs);
}

}  // namespace

// Maps an item to the member that caches its button, so lookup, creation and removal share one
// table. Items 0 and 1 give the same member, as do 4 and 5, because a normal and a pressed picture
// belong to one button. Outside 0 to 5 the result is a null member pointer, which must be tested
// before it is applied to an object.
AmazingUnlockNode::ElementRef AmazingUnlockNode::musicButtonMember(int32_t n) {
    static constexpr ElementRef kButtons[kMusicItemCount] = {
        &AmazingUnlockNode::musicPrevButton,  &AmazingUnlockNode::musicPrevButton, &AmazingUnlockNode::musicPlayButton,
        &AmazingUnlockNode::musicPauseButton, &AmazingUnlockNode::musicNextButton, &AmazingUnlockNode::musicNextButton};
    return isMusicItem(n) ? kButtons[n] : nullptr;
}

// Unlike the buttons, each item has a picture member of its own, so the normal and pressed
// pictures can be set independently. The row order must match kMusicItems, since both are indexed
// by the same n.
AmazingUnlockNode::ElementRef AmazingUnlockNode::musicPictureMember(int32_t n) {
    static constexpr ElementRef kPictures[kMusicItemCount] = {
        &AmazingUnlockNode::musicPrevPicture, &AmazingUnlockNode::musicPrevPressedPicture,
        &AmazingUnlockNode::musicPlayPicture, &AmazingUnlockNode::musicPausePicture,
        &AmazingUnlockNode::musicNextPicture, &AmazingUnlockNode::musicNextPressedPicture};
    return isMusicItem(n) ? kPictures[n] : nullptr;
}

AmazingChild* AmazingUnlockNode::musicButtonOf(int32_t n) const {
    const ElementRef member = musicButtonMember(n);
    return member != nullptr ? this->*member : nullptr;
}

AmazingChild* AmazingUnlockNode::musicPictureOf(int32_t n) const {
    const ElementRef member = musicPictureMember(n);
    return member != nullptr ? this->*member : nullptr;
}

// The member is a borrowed pointer; the element list owns the control. Parts added to the control
// are owned by it in turn, which is why removeMusicControl has to clear all their pointers too.
AmazingChild* AmazingUnlockNode::ensureMusicControl() {
    if (musicControl == nullptr) {
        const StringMap attrs{{"name", kMusicControlName}, {"x", "0"}, {"y", "0"}, {"visibility", "false"}};
        musicControl = appendElement(std::make_shared<AmazingChild>("MusicControl", attrs));
    }
    return musicControl;
}

AmazingChild* AmazingUnlockNode::ensureMusicButton(int32_t n) {
    const ElementRef member = musicButtonMember(n);
    if (!ZASSERT(member))
        return nullptr;
    // A reference to the cached member, so the assignment below fills the cache itself. A call for
    // item 1 after one for item 0 finds the shared button here and adds no second one.
    AmazingChild*& button = this->*member;
    if (button == nullptr) {
        const MusicItemDefaults& item = musicItem(n);
        StringMap attrs = geometryMap(item.geometry);
        attrs["name"] = item.buttonName;
        attrs["visible"] = item.buttonVisible;
        button = ensureMusicControl()->addChild(std::make_unique<AmazingChild>("button", attrs));
    }
    return button;
}

// Returns the existing picture untouched, so fileName counts only on creation; setMusicItemPicture
// therefore changes the source of an existing picture itself. On creation the button comes first,
// because a state picture needs it as its ancestor.
AmazingChild* AmazingUnlockNode::ensureMusicItemPicture(int32_t n, const std::string& fileName) {
    const ElementRef member = musicPictureMember(n);
    if (!ZASSERT(member))
        return nullptr;
    AmazingChild*& picture = this->*member;
    if (picture != nullptr)
        return picture;
    AmazingChild* button = ensureMusicButton(n);
    if (!ZASSERT(button))
        return nullptr;
    const MusicItemDefaults& item = musicItem(n);
    // Items with a state tag get a new state child under the button: item 1 ends up as music_prev
    // button, PressedState, image. Play and pause have no tag, so their pictures go directly under
    // the control, although their button is created as well.
    AmazingChild* parent = item.stateTag != nullptr
                               ? button->addChild(std::make_unique<AmazingChild>(item.stateTag))
                               : ensureMusicControl();
    StringMap attrs = geometryMap(item.geometry);
    attrs["visible"] = item.pictureVisible;
    attrs["src"] = fileName;
    picture = parent->addChild(std::make_unique<AmazingChild>("image", attrs));
    return picture;
}

// Creates the music control first, since the command built below targets it by name. The toggle
// button is not a child of the control but a separate element, so it has to be removed separately.
AmazingChild* AmazingUnlockNode::ensureMusicToggleButton(bool show) {
    ensureMusicControl();
    AmazingChild*& button = show ? musicShowButton : musicHideButton;
    if (button != nullptr)
        return button;
    const MusicToggleDefaults& defaults = show ? kMusicShowToggle : kMusicHideToggle;
    StringMap attrs = geometryMap(defaults.geometry);
    attrs["name"] = defaults.name;
    auto created = std::make_shared<AmazingChild>("button", attrs);
    // addChild hands back a pointer to the child it took over, which lets the chain button,
    // triggers, trigger, command be built from the outside in. The finished tree is handed to the
    // element list only at the end.
    AmazingChild* triggers = created->addChild(std::make_unique<AmazingChild>("triggers"));
    AmazingChild* trigger = triggers->addChild(
        std::make_unique<AmazingChild>("trigger", StringMap{{"name", kMusicShowTriggerName}, {"action", "double"}}));
    trigger->addChild(
        std::make_unique<AmazingChild>("command", StringMap{{"target", kMusicControlName}, {"visible", "true"}}));
    button = appendElement(std::move(created));
    return button;
}

// The stored name depends on the item and the extension only: item 1 with "a.png" gives
// "music_pre_press.png". A later picture with the same extension is thus copied to the same name.
std::string AmazingUnlockNode::musicPictureName(const std::string& sourceFileName, int32_t n) {
    if (!ZASSERT(isMusicItem(n)))
        return {};
    return musicItem(n).pictureName + extensionOf(sourceFileName);
}

bool AmazingUnlockNode::copyIntoImageFolder(const std::string& source, const std::string& name) {
    if (source.empty())
        return false;
    return copyFile(source, imagePath(name));
}

// Takes over only the geometry attributes the element has; a missing one stays out of the map
// instead of appearing as an empty value.
StringMap AmazingUnlockNode::copyGeometry(const AmazingChild& element) {
    StringMap geometry;
    for (const char* key : {"x", "y", "w", "h"}) {
        if (element.hasAttr(key))
            geometry[key] = element.getAttr(key);
    }
    return geometry;
}

// Converts a copy, leaving the element in its stored form. An empty map tells the caller that the
// part does not exist.
StringMap AmazingUnlockNode::pixelGeometry(const AmazingChild* element) const {
    if (element == nullptr)
        return {};
    StringMap geometry = copyGeometry(*element);
    toPixelPosition(geometry);
    return geometry;
}

// The source name may come from a layout, so a name that is not bare yields an empty path instead
// of being joined to the picture folder.
std::string AmazingUnlockNode::musicPicturePath(const AmazingChild* picture) {
    if (picture == nullptr || !isBarePictureName(picture->getSrc()))
        return {};
    return imageFolderPath() + picture->getSrc();
}

int32_t AmazingUnlockNode::ensureMusicHideButton() { return ensureMusicToggleButton(false) != nullptr ? 0 : kResultNotDone; }

int32_t AmazingUnlockNode::ensureMusicShowButton() { return ensureMusicToggleButton(true) != nullptr ? 0 : kResultNotDone; }

int32_t AmazingUnlockNode::getMusicHideButton(StringMap& attrs) const {
    return readToggleButton(musicHideButton, *this, attrs);
}

int32_t AmazingUnlockNode::getMusicShowButton(StringMap& attrs) const {
    return readToggleButton(musicShowButton, *this, attrs);
}

int32_t AmazingUnlockNode::setMusicHideButton(StringMap& attrs) {
    return writeToggleButton(musicHideButton, *this, attrs);
}

int32_t AmazingUnlockNode::setMusicShowButton(StringMap& attrs) {
    return writeToggleButton(musicShowButton, *this, attrs);
}

// Only background 0 can be given a picture here. The file is copied before any element is touched,
// so a missing source or a failed copy leaves the layout as it was.
int32_t AmazingUnlockNode::setMusicBackgroundPicture(const std::string& source, int32_t number) {
    if (number != 0)
        return kResultNotDone;
    if (!fileExists(source))
        return kResultFileMissing;
    // The folders are cut off before the extension is taken: for "/a.b/pic" the name is
    // "music_bg", whereas the whole path would have yielded ".b/pic" as its extension.
    const std::string name = kMusicBackgroundName + extensionOf(sourceFileName(source));
    if (!copyIntoImageFolder(source, name))
        return kResultCopyFailed;
    AmazingChild*& background = musicBackgrounds[0];
    // An existing background starts from its current attributes and so keeps a position set
    // earlier; the default geometry serves only a new one.
    StringMap attrs = background != nullptr ? background->getAttrs() : geometryMap(kMusicBackgroundGeometry);
    attrs["src"] = name;
    attrs["visible"] = kMusicVisible;
    if (background == nullptr)
        background = ensureMusicControl()->addChild(std::make_unique<AmazingChild>("image", attrs));
    else
        background->setAttrs(attrs);
    return 0;
}

StringMap AmazingUnlockNode::musicBackground0Rect() const { return pixelGeometry(musicBackgrounds[0]); }

// Converts y in the caller's map before checking the number, so the map is changed even when the
// call returns kResultNotDone. It changes existing backgrounds only and creates none.
int32_t AmazingUnlockNode::setMusicBackground(int32_t number, StringMap& attrs) {
    toScreenHeightFormY(attrs);
    if (number != 0 && number != 1)
        return kResultNotDone;
    AmazingChild* background = musicBackgrounds[static_cast<size_t>(number)];
    if (background == nullptr)
        return kResultNotDone;
    return background->setAttrs(attrs);
}

// Returns how many backgrounds exist, 0 to 2, with their paths. The path of an absent background
// is left as the caller set it. The first background whose file is missing ends the search with
// kResultFileMissing, its path already written.
int32_t AmazingUnlockNode::musicBackgroundFiles(std::string& path0, std::string& path1) {
    int32_t found = 0;
    for (size_t number = 0; number < musicBackgrounds.size(); ++number) {
        if (musicBackgrounds[number] == nullptr)
            continue;
        std::string& path = number == 0 ? path0 : path1;
        path = musicPicturePath(musicBackgrounds[number]);
        if (!fileExists(path))
            return kResultFileMissing;
        ++found;
    }
    return found;
}

std::string AmazingUnlockNode::musicItemImagePath(int32_t n) { return musicPicturePath(musicPictureOf(n)); }

// Gives six entries in the order of kMusicItemPathOrder, not by item number: the fifth is pause
// (item 3) and the last is play (item 2). An item without a picture contributes an empty string,
// which keeps the later positions fixed.
std::vector<std::string> AmazingUnlockNode::musicItemImagePaths() {
    std::vector<std::string> paths;
    for (const int32_t n : kMusicItemPathOrder)
        paths.push_back(musicItemImagePath(n));
    return paths;
}

StringMap AmazingUnlockNode::musicButtonRect(int32_t n) const { return pixelGeometry(musicButtonOf(n)); }

StringMap AmazingUnlockNode::musicItemImageRect(int32_t n) const { return pixelGeometry(musicPictureOf(n)); }

// Covers both an item number out of range and a button not yet created, since musicButtonOf
// returns null for either; nothing is created here.
int32_t AmazingUnlockNode::setMusicButton(int32_t n, const StringMap& attrs) {
    AmazingChild* button = musicButtonOf(n);
    return button != nullptr ? setElementAttributes(button, attrs) : kResultNotDone;
}

int32_t AmazingUnlockNode::setMusicItemImage(int32_t n, const StringMap& attrs) {
    AmazingChild* picture = musicPictureOf(n);
    return picture != nullptr ? setElementAttributes(picture, attrs) : kResultNotDone;
}

// The item number is checked before the name is built, because musicPictureName asserts on it. As
// with the background, the copy comes before the change to the layout.
int32_t AmazingUnlockNode::setMusicItemPicture(int32_t n, const std::string& source) {
    if (!isMusicItem(n))
        return kResultNotDone;
    if (!fileExists(source))
        return kResultFileMissing;
    const std::string name = musicPictureName(sourceFileName(source), n);
    if (!copyIntoImageFolder(source, name))
        return kResultCopyFailed;
    // An existing picture only changes its source and keeps its geometry and visibility; otherwise
    // it is created with the defaults, along with any missing button or control.
    if (AmazingChild* picture = musicPictureOf(n))
        picture->setSrcFileName(name);
    else
        ensureMusicItemPicture(n, name);
    return 0;
}

// Removes up to three elements from the list: the control, whose children go with it, and the two
// toggle buttons beside it. The picture files stay in the folder.
void AmazingUnlockNode::removeMusicControl() {
    std::vector<const AmazingChild*> removing;
    for (const AmazingChild* element : {musicControl, musicShowButton, musicHideButton}) {
        if (element != nullptr)
            removing.push_back(element);
    }
    // Walks from the back so that an erase does not move the positions still to be visited. With
    // the control at 5 and a toggle at 7, 7 goes first and 5 is still right; a pendant entry of 9
    // becomes 8, then 7. The walk stops once nothing is left to remove.
    for (size_t index = elements.size(); index > 0 && !removing.empty(); --index) {
        const auto found = std::find(removing.begin(), removing.end(), elements[index - 1].get());
        if (found == removing.end())
            continue;
        removing.erase(found);
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(index - 1));
        shiftOrderDown(static_cast<int32_t>(index - 1));
    }
    // These members point into the elements just erased. Left set, they would dangle, and the
    // ensure methods would return them instead of creating new parts.
    musicControl = nullptr;
    musicBackgrounds = {};
    // Shared buttons are cleared twice, which does no harm. Both tables are non-null for this
    // whole range, so the member pointers can be applied without a test.
    for (int32_t n = 0; n < kMusicItemCount; ++n) {
        this->*musicButtonMember(n) = nullptr;
        this->*musicPictureMember(n) = nullptr;
    }
    musicShowButton = nullptr;
    musicHideButton = nullptr;
}
