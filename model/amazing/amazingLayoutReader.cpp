// Reading the amazing layout file into the node's element list, recognising on the way the
// elements that the pages edit by role.
#include <tinyxml2.h>

#include <regex>

#include "model/amazing/amazingLayoutTables.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/amazing/decoration.h"
#include "model/amazing/layoutValueRules.h"
#include "model/amazing/lockWallPaper.h"
#include "model/amazing/screenHeightForm.h"
#include "model/amazing/srcPictureNames.h"
#include "model/amazing/timeAboutImage.h"
#include "model/amazing/unlockerData.h"
#include "model/utils/fileUtils.h"
#include "model/utils/resultCodes.h"

namespace {

// Its presence in a "src" is what makes readImage treat a picture as driven by the clock.
constexpr const char* kClockTerm = "system.time.";
// The colon is left out of this mask: readImage takes either the colon or these four digits as the
// end of the clock.
constexpr uint32_t kClockDigits = kClockHour1 | kClockHour2 | kClockMinute1 | kClockMinute2;

// Whether an element below the root lies deeper than the limit (the root's children at depth 1),
// so that reading the elements, which stops at the limit, would leave it out. Walks the tree
// without recursion.
bool nestedDeeperThan(const tinyxml2::XMLElement* root, int limit) {
    const tinyxml2::XMLElement* element = root->FirstChildElement();
    int depth = 1;
    while (element != nullptr) {
        if (depth > limit)
            return true;
        if (const tinyxml2::XMLElement* child = element->FirstChildElement()) {
            element = child;
            ++depth;
            continue;
        }
        // A leaf sends the walk up until some ancestor has a next sibling. The root is tested
        // first, so its own siblings are never entered. With a limit of 1 and a root holding a and
        // c, where a holds b: b is reached at depth 2 and the answer is true; with a limit of 2
        // the walk climbs from b to a, steps to c at depth 1, then climbs to the root and ends.
        while (element != root && element->NextSiblingElement() == nullptr) {
            element = element->Parent()->ToElement();
            --depth;
        }
        if (element == root)
            return false;
        element = element->NextSiblingElement();
    }
    return false;
}

}  // namespace

// Returns true once a top-level element was found and its children were read, even if the layout
// is too deep; _layoutRead tells whether the result can be relied on. When text is given it is
// parsed instead of the file, and path then supplies only the file name.
bool AmazingUnlockNode::readLayout(const std::string& path, const std::string* text) {
    tinyxml2::XMLDocument document;
    const int32_t loaded = text == nullptr ? loadLayoutDocument(&document, path)
                           : document.Parse(text->data(), text->size()) == tinyxml2::XML_SUCCESS ? kResultOk
                                                                                                  : kResultXmlMalformed;
    // A text that parses but holds no element, such as a lone declaration, gives null here and is
    // reported as kResultLayoutNotRead.
    tinyxml2::XMLElement* layout = loaded == kResultOk ? document.FirstChildElement() : nullptr;
    _layoutFile = fileNameOf(path);
    if (layout == nullptr) {
        // A missing file is a layout not made yet; one that is there was refused.
        if (loaded != kResultFileMissing)
            _layoutReadResult = loaded == kResultOk ? kResultLayoutNotRead : loaded;
        return false;
    }
    // The elements are still read after this, but the nonzero result makes save() refuse, because
    // writing them back would drop whatever lay below the limit.
    if (nestedDeeperThan(layout, kMaxLayoutElementDepth))
        _layoutReadResult = kResultLayoutTooDeep;
    for (tinyxml2::XMLElement* xml = layout->FirstChildElement(); xml != nullptr; xml = xml->NextSiblingElement())
        readElement(xml);
    // An earlier nonzero result is not cleared in this function, so it also keeps the flag false.
    _layoutRead = _layoutReadResult == 0;
    return true;
}

StringMap AmazingUnlockNode::readAttributes(const tinyxml2::XMLElement* element) {
    StringMap attrs;
    if (element == nullptr)
        return attrs;
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
        if (a->Name() != nullptr && *a->Name() != '\0')
            attrs[a->Name()] = a->Value() != nullptr ? a->Value() : "";
    }
    return attrs;
}

// Values are compared as text, so "0.0" is not "0" and a missing attribute fails. It relies on
// readElement having normalised the geometry in the map first.
bool AmazingUnlockNode::isLockWallpaperGeometry(const StringMap& attrs) {
    const auto is = [&attrs](const char* name, const char* value) {
        const auto found = attrs.find(name);
        return found != attrs.end() && found->second == value;
    };
    return is("x", "0") && is("y", "0") && is("w", "1080") &&
           (is("h", "1920") || is("h", "2160") || is("h", "system.screen_height"));
}

uint32_t AmazingUnlockNode::clockBitOf(const std::string& src) {
    // The matcher recurses once per character, so a text longer than any picture expression is
    // not handed to it.
    if (src.empty() || src.size() > kMaxSrcLength)
        return 0;
    // For "'clock/'+system.time.min2+'.png'" the position found below is that of the "m" after the
    // term; the digit stands three characters on, so the result is kClockMinute2. For "hour1" it
    // stands four characters on.
    static const std::regex kDigitPicture(R"('.+'\+system\.time\.((hour)|(min))[12]\+'\.png')");
    static const std::regex kPicture(R"(.*\.png)");
    if (std::regex_match(src, kDigitPicture)) {
        const size_t at = src.find(kClockTerm) + std::string(kClockTerm).size();
        if (src[at] == 'h')
            return at + 4 < src.size() && src[at + 4] == '1' ? kClockHour1 : kClockHour2;
        return at + 3 < src.size() && src[at + 3] == '1' ? kClockMinute1 : kClockMinute2;
    }
    // A plain path such as "dot.png" counts as the colon. An expression that closes with a quote
    // after .png does not match and gives 0. Only the caller's state makes this answer meaningful,
    // since an ordinary pendant's path would match as well.
    return std::regex_match(src, kPicture) ? kClockColon : 0;
}

void AmazingUnlockNode::readElement(tinyxml2::XMLElement* xml) {
    if (xml->Name() == nullptr || *xml->Name() == '\0')
        return;
    StringMap attrs = readAttributes(xml);
    // Geometry is normalised on the XML element too, so that the element built from it below
    // carries the normalised values. A value the phone cannot use is kept as it is (folding "1/0"
    // to "0" would hide it), for the theme check to name it.
    for (const char* name : {"x", "y", "w", "h"}) {
        const auto value = attrs.find(name);
        if (value == attrs.end() || geometryRefusal(name, value->second, screenHeight, false) != 0)
            continue;
        const std::string converted = convertHeightExpression(value->second, screenHeight);
        if (converted != value->second) {
            // The map and the XML element must change together: the role is chosen from the map,
            // while the stored element is built from the XML.
            value->second = converted;
            xml->SetAttribute(name, converted.c_str());
        }
    }
    switch (tagKind(xml->Name())) {
        case kTagKindImage:
            readImage(xml, attrs);
            break;
        case kTagKindUnlocker:
            readUnlocker(xml);
            break;
        case kTagKindMusicControl:
            readMusicControl(xml);
            break;
        case kTagKindButton:
            readButton(xml, attrs);
            break;
        // Tags without a role are kept too, in their place in the list, so that a save writes them
        // back.
        default:
            appendElement(std::make_shared<AmazingChild>(xml));
            break;
    }
}

// The list shares ownership of the element, and the returned pointer stays valid when the vector
// grows, because only the shared pointers move. The role pointers of the node rest on this.
AmazingChild* AmazingUnlockNode::appendElement(ElementPtr element) {
    elements.push_back(std::move(element));
    return elements.back().get();
}

void AmazingUnlockNode::readImage(const tinyxml2::XMLElement* xml, const StringMap& attrs) {
    const auto found = attrs.find("src");
    const std::string src = found != attrs.end() ? found->second : std::string();
    const bool isClockSource = src.find(kClockTerm) != std::string::npos;
    // Pictures that follow the first clock digits belong to the clock until its colon is read
    // or its digits are complete.
    const bool clockIncomplete = clockBitsRead != 0 && (clockBitsRead & kClockColon) == 0 &&
                                 (clockBitsRead & kClockDigits) != kClockDigits;

    // This must come before the clock test: a full-screen picture chosen by the time also names
    // the clock term, and would otherwise be handed to readClockPart.
    if (isClockSource && isLockWallpaperGeometry(attrs)) {
        auto wallpaper = std::make_shared<LockWallPaper>(xml);
        // Taken before the move below empties the shared pointer. A second picture of this kind
        // takes over the role, while the first stays in the element list.
        lockWallpaper = wallpaper.get();
        wallpaper->prunePictureLists(imageFolderPath());
        appendElement(std::move(wallpaper));
        return;
    }
    // Order in the file decides here. After hour1 and hour2, "dot.png" goes on to the clock as its
    // colon; the same picture before any digit, or after all four, is a pendant.
    if (!isClockSource && !clockIncomplete) {
        // The size before appending is the index the pendant is about to get: with 7 elements
        // stored, it is 7. The order of these two lines matters.
        pendantOrder.push_back(static_cast<int32_t>(elements.size()));
        AmazingChild* pendant = appendElement(std::make_shared<Decoration>(xml));
        const auto visible = attrs.find("visible");
        const auto charge = visible != attrs.end() ? chargePercentAndIndex.find(visible->second)
                                                   : chargePercentAndIndex.end();
        // A charge picture is found through its slot and not through the pendant order, so the
        // entry pushed above is taken back. If two pictures name the same band, the later one
        // holds the slot.
        if (charge != chargePercentAndIndex.end()) {
            chargeSlots[static_cast<size_t>(charge->second)] = pendant;
            pendantOrder.pop_back();
        }
        return;
    }
    // An unrecognised source gives 0, which leaves the clock's progress unchanged; the picture is
    // still appended as a plain element.
    const uint32_t bit = clockBitOf(src);
    clockBitsRead |= bit;
    readClockPart(xml, bit);
}

void AmazingUnlockNode::readClockPart(const tinyxml2::XMLElement* xml, uint32_t bit) {
    // Points at the member to fill, so that one block below serves all four digits.
    TimeAboutImage** digit = nullptr;
    switch (bit) {
        case kClockHour1:
            digit = &clockHour1;
            break;
        case kClockHour2:
            digit = &clockHour2;
            break;
        case kClockMinute1:
            digit = &clockMinute1;
            break;
        case kClockMinute2:
            digit = &clockMinute2;
            break;
        default:
            break;
    }
    // The first picture of a digit keeps the role. A repeat falls through to the plain append at
    // the end, so it is still stored and saved.
    if (digit != nullptr && *digit == nullptr) {
        auto image = std::make_shared<TimeAboutImage>(xml);
        *digit = image.get();
        appendElement(std::move(image));
        return;
    }
    if (bit == kClockColon && clockColon == nullptr) {
        clockColon = appendElement(std::make_shared<AmazingChild>(xml));
        return;
    }
    appendElement(std::make_shared<AmazingChild>(xml));
}

void AmazingUnlockNode::readUnlocker(const tinyxml2::XMLElement* xml) {
    auto unlocker = std::make_shared<UnlockerData>(xml);
    // Kind and name are read before the unlocker is moved into the list, after which this pointer
    // is null.
    const int32_t kind = unlocker->classifyUnlocker();
    if (unlocker->hasAttr("name")) {
        const std::string name = unlocker->getAttr("name");
        unlockerNames[name] = name;
    }
    appendElement(std::move(unlocker));
    // With both kinds in one layout both flags are set, and the unlocker read last decides
    // unlockMode. The group gets its own element built from the same XML, so a change to it does
    // not reach the one in the list.
    if (kind == kUnlockerClick) {
        unlockMode = 1;
        hasClickUnlocker = true;
        clickGroup.push_back(std::make_shared<AmazingChild>(xml));
    } else if (kind == kUnlockerSlide) {
        unlockMode = 2;
        hasSlideUnlocker = true;
        slideGroup.push_back(std::make_shared<AmazingChild>(xml));
    }
}

namespace {

// The last child of each of the button's children with the tag: the picture of that state.
void takeStatePicture(const AmazingChild& button, const std::string& stateTag, AmazingChild*& picture) {
    // A later state with the tag replaces the picture of an earlier one, and a state without
    // children leaves it as it was. The picture remains owned by the button.
    for (const std::unique_ptr<AmazingChild>& state : button.children()) {
        if (state->getTag() == stateTag && !state->children().empty())
            picture = state->children().back().get();
    }
}

}  // namespace

// The part pointers set here lead into the control's own children and are valid only as long as
// the control is. Parts that match nothing get no role but stay among the children.
void AmazingUnlockNode::readMusicControl(const tinyxml2::XMLElement* xml) {
    musicControl = appendElement(std::make_shared<AmazingChild>(xml));
    for (const std::unique_ptr<AmazingChild>& child : musicControl->children()) {
        if (child->getTag() == "image") {
            const std::string visible = child->getAttr("visible");
            const std::string h = child->getAttr("h");
            // The whole text has to be equal: this condition is also the beginning of the pause
            // and play conditions, so a prefix test would take their pictures for backgrounds. A
            // height of "2160" or the screen height fills slot 1, and any other, such as "1920",
            // slot 0.
            if (visible == kMusicVisible)
                musicBackgrounds[h == "2160" || h == "system.screen_height" ? 1 : 0] = child.get();
            else if (visible == kMusicPauseVisible)
                musicPausePicture = child.get();
            else if (visible == kMusicPlayVisible)
                musicPlayPicture = child.get();
        } else if (child->getTag() == "button") {
            const std::string name = child->getAttr("name");
            if (name == kMusicPrevButtonName) {
                musicPrevButton = child.get();
                takeStatePicture(*child, "NormalState", musicPrevPicture);
                takeStatePicture(*child, "PressedState", musicPrevPressedPicture);
            } else if (name == kMusicNextButtonName) {
                musicNextButton = child.get();
                takeStatePicture(*child, "NormalState", musicNextPicture);
                takeStatePicture(*child, "PressedState", musicNextPressedPicture);
            } else if (name == kMusicPauseButtonName) {
                // Unlike the previous and next buttons, pause and play take no state pictures from
                // their buttons; theirs come from the image children above.
                musicPauseButton = child.get();
            } else if (name == kMusicPlayButtonName) {
                musicPlayButton = child.get();
            }
        }
    }
}

// A button is stored whatever its name. A missing name is read as empty and matches neither role,
// and a later button with a matching name replaces the earlier one in that role.
void AmazingUnlockNode::readButton(const tinyxml2::XMLElement* xml, const StringMap& attrs) {
    const auto found = attrs.find("name");
    const std::string name = found != attrs.end() ? found->second : std::string();
    AmazingChild* button = appendElement(std::make_shared<AmazingChild>(xml));
    if (name == kMusicShowButtonName)
        musicShowButton = button;
    else if (name == kMusicHideButtonName)
        musicHideButton = button;
}
