// The clock, the texts bound to phone data, the charge pictures and the smart icon of the amazing
// lock screen: read and changed by role, created with their defaults on first use.
#include "model/amazing/amazingLayoutTables.h"
#include "model/amazing/amazingRoleDefaults.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/amazing/decoration.h"
#include "model/utils/fileUtils.h"
#include "model/amazing/screenHeightForm.h"
#include "model/amazing/srcPictureNames.h"
#include "model/amazing/timeAboutImage.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/zassert.h"

namespace {

// The picture number after the digits: setClockPicture takes 0 to 9 for the digits and 10 for the
// colon.
constexpr int32_t kColonPicture = 10;

// The parts share their top and height; "x" and "src" are each part's own, and the colon alone has
// a different width.
StringMap clockPartAttributes(const ClockPartDefault& part) {
    return {{"x", part.x},
            {"y", kClockY},
            {"w", part.bit == kClockColon ? kClockColonW : kClockDigitW},
            {"h", kClockH},
            {"src", part.src}};
}

StringMap textAttributes(const TextDefault& text) {
    StringMap attrs{{"src", text.binding}, {"x", text.x},         {"y", text.y},       {"w", text.w},
                    {"h", text.h},         {"align", text.align}, {"size", text.size}, {"color", text.color}};
    // The two optional attributes are tested for null first, since a std::string cannot be made
    // from a null pointer.
    if (text.visible != nullptr)
        attrs["visible"] = text.visible;
    if (text.ellipsize != nullptr)
        attrs["ellipsize"] = text.ellipsize;
    return attrs;
}

}  // namespace

// Gives null both for a part the layout does not have yet and for a value that is none of the five
// bits, so callers test one result for both cases.
AmazingChild* AmazingUnlockNode::clockPart(uint32_t bit) const {
    switch (bit) {
        case kClockHour1:
            return clockHour1;
        case kClockHour2:
            return clockHour2;
        case kClockMinute1:
            return clockMinute1;
        case kClockMinute2:
            return clockMinute2;
        case kClockColon:
            return clockColon;
        default:
            return nullptr;
    }
}

// Parts that exist are kept with their positions and pictures, so this can be called again at any
// time and only fills gaps.
void AmazingUnlockNode::ensureClockElements() {
    for (const ClockPartDefault& part : kClockPartDefaults) {
        if (clockPart(part.bit) != nullptr)
            continue;
        const StringMap attrs = clockPartAttributes(part);
        if (part.bit == kClockColon) {
            clockColon = appendElement(std::make_shared<AmazingChild>("image", attrs));
            continue;
        }
        auto digit = std::make_shared<TimeAboutImage>("image", attrs);
        // The typed pointer is taken before the move empties `digit`. The clock members are plain
        // pointers into objects that the element list keeps alive.
        TimeAboutImage* created = digit.get();
        appendElement(std::move(digit));
        if (part.bit == kClockHour1)
            clockHour1 = created;
        else if (part.bit == kClockHour2)
            clockHour2 = created;
        else if (part.bit == kClockMinute1)
            clockMinute1 = created;
        else
            clockMinute2 = created;
    }
}

std::vector<std::string> AmazingUnlockNode::clockImageFiles() {
    // The minute-units digit stands for all four, as its names cover the ten digit pictures. When
    // it is absent the clock is created, so merely asking for the files can change the layout.
    if (clockMinute2 == nullptr)
        ensureClockElements();
    std::vector<std::string> files;
    for (const std::string& name : clockMinute2->clockFileNames())
        files.push_back(imagePath(name));
    // The colon is tested separately because the clock is filled in only when the minute digit is
    // absent; a layout may have that digit and no colon.
    if (clockColon != nullptr && isBarePictureName(clockColon->getSrc()))
        files.push_back(imagePath(clockColon->getSrc()));
    return files;
}

StringMap AmazingUnlockNode::clockElement(uint32_t bit) const {
    const AmazingChild* part = clockPart(bit);
    if (part == nullptr)
        return {};
    // The conversion works on a copy, and the element keeps its "y" in the stored form.
    StringMap attrs = part->getAttrs();
    toPixelPosition(attrs);
    return attrs;
}

int32_t AmazingUnlockNode::setClockElement(uint32_t bit, const StringMap& attrs) {
    AmazingChild* part = clockPart(bit);
    if (part == nullptr)
        return kResultNoSuchNode;
    return setElementAttributes(part, attrs);
}

// Replaces the file behind a picture name and leaves the layout's "src" alone. A number outside 0
// to 10, or 10 without a colon, leaves the name empty, which the bare-name test refuses.
int32_t AmazingUnlockNode::setClockPicture(int32_t n, const std::string& source) {
    if (clockMinute2 == nullptr)
        ensureClockElements();
    std::string name;
    if (n >= 0 && n < kColonPicture)
        name = clockMinute2->clockFileName(n);
    else if (n == kColonPicture && clockColon != nullptr)
        name = clockColon->getSrc();
    // Only a bare name stays inside the picture folder.
    if (!isBarePictureName(name))
        return kResultNotDone;
    return copyFile(source, imagePath(name)) ? 0 : kResultNotDone;
}

// A text is identified by its "src", and the first match in list order is taken, so a second text
// with the same binding is not reached.
AmazingChild* AmazingUnlockNode::findText(const std::string& binding) const {
    if (binding.empty())
        return nullptr;
    for (const ElementPtr& element : elements) {
        if (element->getTag() == "text" && element->getSrc() == binding)
            return element.get();
    }
    return nullptr;
}

// An existing text comes back with its position in pixels, but one created here comes back with
// the defaults as the table writes them, so callers must accept a "y" counted from the screen
// height. An unknown binding creates nothing and gives an empty map.
StringMap AmazingUnlockNode::textElementFor(const std::string& binding) {
    if (const AmazingChild* text = findText(binding)) {
        StringMap attrs = text->getAttrs();
        toPixelPosition(attrs);
        return attrs;
    }
    for (const TextDefault& text : kTextDefaults) {
        if (binding == text.binding) {
            StringMap attrs = textAttributes(text);
            appendElement(std::make_shared<AmazingChild>("text", attrs));
            return attrs;
        }
    }
    return {};
}

int32_t AmazingUnlockNode::setTextAttribute(const std::string& binding, const std::string& name,
                                            const std::string& value) {
    AmazingChild* text = findText(binding);
    if (text == nullptr)
        return kResultNotDone;
    // The value is stored as given, even when empty, with no conversion of a "y". Like
    // setTextAttributes, this does not create the text; textElementFor has to have done so.
    return text->setAttr(name, value);
}

int32_t AmazingUnlockNode::setTextAttributes(const std::string& binding, const StringMap& attrs) {
    AmazingChild* text = findText(binding);
    if (text == nullptr)
        return kResultNotDone;
    return setElementAttributes(text, attrs);
}

StringMap AmazingUnlockNode::chargeImageAt(int32_t n) const {
    if (n < 0 || static_cast<size_t>(n) >= kChargeSlotCount || chargeSlots[static_cast<size_t>(n)] == nullptr)
        return {};
    StringMap attrs = chargeSlots[static_cast<size_t>(n)]->getAttrs();
    // Only the returned copy gets the full picture path; the slot keeps its own "src".
    absoluteSrc(attrs);
    toPixelPosition(attrs);
    return attrs;
}

void AmazingUnlockNode::createChargeImage(size_t slot, const StringMap& attrs) {
    if (!ZASSERT(slot < chargePercent.size() && chargePercentAndIndex.size() == chargePercent.size()))
        return;
    auto picture = std::make_shared<Decoration>("image", attrs);
    // Set after construction, so the slot's own percent condition replaces a "visible" that came
    // with the attributes.
    picture->setAttr("visible", chargePercent[slot]);
    chargeSlots[slot] = appendElement(std::move(picture));
}

int32_t AmazingUnlockNode::setChargeImage(int32_t n, const StringMap& attrs) {
    if (n < 0 || static_cast<size_t>(n) >= kChargeSlotCount)
        return kResultNoSuchNode;
    StringMap stored = attrs;
    // The import works on the copy and comes first, so a failed import returns its code with the
    // slot untouched.
    const int32_t imported = importPicture(stored);
    if (imported != 0)
        return imported;
    toScreenHeightFormY(stored);
    AmazingChild* slot = chargeSlots[static_cast<size_t>(n)];
    // An existing slot skips empty values and keeps its "visible" unless the map brings another,
    // while a new slot takes the map whole and gets its condition from createChargeImage.
    if (slot != nullptr)
        slot->setAttrs(stored);
    else
        createChargeImage(static_cast<size_t>(n), stored);
    return 0;
}

AmazingChild* AmazingUnlockNode::findSmartIcon() const {
    for (const ElementPtr& element : elements) {
        if (element->getTag() == kSmartIconTag)
            return element.get();
    }
    return nullptr;
}

AmazingChild* AmazingUnlockNode::createSmartIcon() {
    return appendElement(
        std::make_shared<AmazingChild>(kSmartIconTag, StringMap{{"y", kSmartIconY}, {"color", kSmartIconColor}}));
}

std::string AmazingUnlockNode::smartIconAttribute(const std::string& name) {
    // Both tests come before the lookup, because reading creates a missing icon: another theme
    // version or attribute name must not add one to the layout.
    if (!maskHasBits(rootFlags(), kFlagVexo91) || (name != "y" && name != "color"))
        return {};
    AmazingChild* icon = findSmartIcon();
    if (icon == nullptr)
        icon = createSmartIcon();
    const std::string value = icon->getAttr(name);
    // Only "y" depends on the screen height; the colour is returned as stored.
    return name == "y" ? toPixels(value, screenHeight) : value;
}

// The version is tested before the name, so a theme without the flag gets kResultNotVexo91
// whatever the name. A refused call returns before an icon could be created.
int32_t AmazingUnlockNode::setSmartIconAttribute(const std::string& name, const std::string& value) {
    if (!maskHasBits(rootFlags(), kFlagVexo91))
        return kResultNotVexo91;
    if (name != "y" && name != "color")
        return kResultNotAccepted;
    AmazingChild* icon = findSmartIcon();
    if (icon == nullptr)
        icon = createSmartIcon();
    return setElementAttribute(icon, name, value);
}
