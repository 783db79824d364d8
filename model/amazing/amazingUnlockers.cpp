// Unlockers of the amazing lock screen: the click and slide groups the pages edit, unique
// unlocker names, the check a group must pass and the unlock mode that puts the chosen groups'
// unlockers into the element list.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>

#include "model/amazing/amazingUnlockNode.h"
#include "model/amazing/screenHeightForm.h"
#include "model/utils/resultCodes.h"

namespace {

constexpr const char* kUnlockerPrefix = "unlocker";
constexpr const char* kStartPoint = "StartPoint";
constexpr const char* kEndPoint = "EndPoint";
constexpr const char* kDefaultTarget = "default";

// Leading blanks, an optional sign and the leading digits; a text without them reads as 0. The
// value is held to the 32-bit range, so that differences of two values never overflow 64 bits.
int64_t decimalValue(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    // strtoll already saturates on very long texts, so "99999999999" comes out as 2147483647; a
    // fraction is cut, so "12.7" reads as 12.
    return std::clamp<long long>(value, INT32_MIN, INT32_MAX);
}

// A key missing from the map reads as an empty text, which setPointArea passes on as if it were
// given; a caller changing one side must therefore hand over all four values.
std::string areaValue(const StringMap& area, const char* key) {
    const auto found = area.find(key);
    return found != area.end() ? found->second : std::string();
}

// The start or end areas of every unlocker of the group, in order.
std::vector<AmazingChild*> groupPoints(const AmazingUnlockNode::ElementList& group, const char* tag) {
    // The pointers stay owned by the unlockers' child lists, so they must not be kept across a
    // removal. Const methods get changeable areas here too, because the constness of the list does
    // not reach through its pointers.
    std::vector<AmazingChild*> points;
    for (const AmazingUnlockNode::ElementPtr& unlocker : group) {
        for (const std::unique_ptr<AmazingChild>& child : unlocker->children()) {
            if (child->getTag() == tag)
                points.push_back(child.get());
        }
    }
    return points;
}

// An end area made by this system holds its "Path", then its "Intent"; an end area is matched
// to a target by its second child.
bool secondChildHasType(const AmazingChild& endPoint, const std::string& target) {
    return endPoint.children().size() >= 2 && endPoint.children()[1]->getAttr("type") == target;
}

// The end area's second child when it is its "Intent"; else null.
const AmazingChild* intentOf(const AmazingChild& endPoint) {
    // The place counts as well as the tag: an "Intent" that is the first or third child is not
    // found.
    if (endPoint.children().size() < 2 || endPoint.children()[1]->getTag() != "Intent")
        return nullptr;
    return endPoint.children()[1].get();
}

// Stricter than secondChildHasType: the second child must also carry the "Intent" tag, not just
// the wanted type.
bool opensTarget(const AmazingChild& endPoint, const std::string& target) {
    const AmazingChild* intent = intentOf(endPoint);
    return intent != nullptr && intent->getAttr("type") == target;
}

// A start or end area that a tap can hit.
bool pointUsable(const AmazingChild& point) {
    // A position of 0 is valid, so x and y only have to be present, while w and h must read as at
    // least 1. Areas fresh from zeroPoint fail this until a real area is set.
    return !point.getAttr("x").empty() && !point.getAttr("y").empty() && decimalValue(point.getAttr("w")) >= 1 &&
           decimalValue(point.getAttr("h")) >= 1;
}

std::unique_ptr<AmazingChild> zeroPoint(const char* tag) {
    return std::make_unique<AmazingChild>(tag, StringMap{{"x", "0"}, {"y", "0"}, {"w", "0"}, {"h", "0"}});
}

std::unique_ptr<AmazingChild> newEndPoint(const std::string& target) {
    std::unique_ptr<AmazingChild> endPoint = zeroPoint(kEndPoint);
    // The order of these two is a rule: updatePath looks for "Path" as the first child and
    // intentOf for "Intent" as the second. Swapped, the path would no longer be updated and the
    // target no longer found.
    endPoint->addChild(std::make_unique<AmazingChild>("Path", StringMap{{"x", "0"}, {"y", "0"}}));
    endPoint->addChild(std::make_unique<AmazingChild>("Intent", StringMap{{"type", target}}));
    return endPoint;
}

AmazingUnlockNode::ElementPtr newUnlocker(const std::string& name) {
    // Shared ownership lets setUnlockMode put the same object into the element list while the
    // group keeps it.
    return std::make_shared<AmazingChild>("unlocker", StringMap{{"name", name}, {"visible", "true"}});
}

}  // namespace

const AmazingUnlockNode::ElementList& AmazingUnlockNode::unlockerGroup(int32_t group) const {
    // The method returns a reference, so the empty list has to outlive the call. With it an
    // unknown group number behaves as a group without unlockers: count 0, empty names and a failed
    // check.
    static const ElementList kNoGroup;
    switch (group) {
        case 1:
            return clickGroup;
        case 2:
            return slideGroup;
        case 3:
            return thirdGroup;
        default:
            return kNoGroup;
    }
}

void AmazingUnlockNode::setPointArea(AmazingChild& point, const StringMap& area) const {
    point.setAttr("x", areaValue(area, "x"));
    // Only y is stored in a form that depends on the screen height; x, w and h are kept as given.
    // Code reading y back has to go through toPixels with the same screenHeight.
    point.setAttr("y", toScreenHeightForm(areaValue(area, "y"), screenHeight));
    point.setAttr("w", areaValue(area, "w"));
    point.setAttr("h", areaValue(area, "h"));
}

// Stores the way from the start to the end area as a difference. With the start at x 100, y 200
// and the end at x 100, y 700 the path is x 0, y 500, the latter then put into the screen height
// form. The end area's own x and y must be set before the call, and an end area without a leading
// "Path" is left as it is.
void AmazingUnlockNode::updatePath(AmazingChild& endPoint, int64_t startX, int64_t startY) const {
    if (endPoint.children().empty() || endPoint.children().front()->getTag() != "Path")
        return;
    const int64_t endX = decimalValue(endPoint.getAttr("x"));
    const int64_t endY = decimalValue(toPixels(endPoint.getAttr("y"), screenHeight));
    AmazingChild& path = *endPoint.children().front();
    path.setAttr("x", std::to_string(endX - startX));
    path.setAttr("y", toScreenHeightForm(std::to_string(endY - startY), screenHeight));
}

// Searches downwards from one above the number of known names. With "unlocker1" and "unlocker3"
// taken it tries 3, then returns "unlocker2". The name is not recorded here, so callers pass it to
// registerUnlockerName before they ask for another.
std::string AmazingUnlockNode::makeUnlockerName() const {
    // Of these count + 1 candidates at least one is free; when every higher one is taken,
    // "unlocker1" is.
    size_t n = unlockerNames.size() + 1;
    while (n > 1 && unlockerNames.count(kUnlockerPrefix + std::to_string(n)) != 0)
        --n;
    return kUnlockerPrefix + std::to_string(n);
}

int32_t AmazingUnlockNode::unlockerCount(int32_t group) const {
    return static_cast<int32_t>(unlockerGroup(group).size());
}

// Here n counts from 0; an n out of range or an unknown group gives an empty text instead of an
// error code.
std::string AmazingUnlockNode::getUnlockerName(int32_t group, int32_t n) const {
    const ElementList& list = unlockerGroup(group);
    if (n < 0 || static_cast<size_t>(n) >= list.size())
        return {};
    return list[static_cast<size_t>(n)]->getAttr("name");
}

// Looks only at the group's first unlocker, which needs at least one usable start area and one
// usable end area. Further end areas may still be all zero: a "default" end of width 0 does no
// harm when another end is 50 by 50.
int32_t AmazingUnlockNode::checkUnlockerGroup(int32_t group) const {
    const ElementList& list = unlockerGroup(group);
    if (list.empty())
        return kResultNotDone;
    bool startUsable = false;
    bool endUsable = false;
    for (const std::unique_ptr<AmazingChild>& point : list.front()->children()) {
        if (point->getTag() == kStartPoint)
            startUsable = startUsable || pointUsable(*point);
        else if (point->getTag() == kEndPoint)
            endUsable = endUsable || pointUsable(*point);
    }
    return startUsable && endUsable ? 0 : kResultNotDone;
}

int32_t AmazingUnlockNode::setUnlockMode(int32_t mode) {
    // Mode -1 is turned away before anything changes; other values are stored and clear the placed
    // unlockers first, even when no group is placed afterwards.
    if (mode == -1)
        return kResultNotDone;
    unlockMode = mode;
    // Walking from the back keeps the indexes still to be visited valid after an erase.
    // shiftOrderDown runs once per removed element with the index it had, so the two steps must
    // stay paired. Unlockers still held by a group survive the erase.
    for (size_t index = elements.size(); index > 0; --index) {
        if (tagKind(elements[index - 1]->getTag()) != kTagKindUnlocker)
            continue;
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(index - 1));
        shiftOrderDown(static_cast<int32_t>(index - 1));
    }
    // The group's own elements enter the list, so later edits of their areas show at once.
    const auto placeGroup = [this](int32_t group) -> int32_t {
        if (checkUnlockerGroup(group) != 0)
            return kResultCheckFailed;
        const ElementList& list = unlockerGroup(group);
        elements.insert(elements.end(), list.begin(), list.end());
        return 0;
    };
    // Modes 1 and 2 empty the other group, and do so before the check, so its unlockers are gone
    // from the group even if placing fails. Mode 3 leaves both groups filled.
    switch (mode) {
        case 1:
            slideGroup.clear();
            return placeGroup(1);
        case 2:
            clickGroup.clear();
            return placeGroup(2);
        case 3:
            placeGroup(1);
            return placeGroup(2);
        default:
            return kResultNotDone;
    }
}

bool AmazingUnlockNode::unlockModeInPlace(int32_t mode) const {
    if (mode != unlockMode || mode < 1 || mode > 3)
        return false;
    // Other kinds of elements may stand between the unlockers; they are skipped, so only the order
    // of the unlockers among themselves matters.
    std::vector<const AmazingChild*> placed;
    for (const ElementPtr& element : elements)
        if (tagKind(element->getTag()) == kTagKindUnlocker)
            placed.push_back(element.get());
    // The group numbers double as bits of the mode: 3 & 1 and 3 & 2 are both nonzero, while 2 & 1
    // is 0 and leaves the click group out.
    std::vector<const AmazingChild*> groups;
    // Mode 1 places the click group, 2 the slide group, 3 both in that order.
    for (const int32_t group : {1, 2})
        if ((mode & group) != 0)
            for (const ElementPtr& element : unlockerGroup(group))
                groups.push_back(element.get());
    // The comparison goes by layout text and not by pointer, so equal content counts even when the
    // objects differ.
    return layoutText(placed) == layoutText(groups);
}

// The new unlocker has all-zero areas, so a group in which it comes first fails checkUnlockerGroup
// until setClickUnlocker gives it an area. The chosen name goes back through the second parameter,
// as later calls find the unlocker by it.
int32_t AmazingUnlockNode::addClickUnlocker(const std::string& target, std::string& name) {
    name = makeUnlockerName();
    registerUnlockerName(name);
    ElementPtr unlocker = newUnlocker(name);
    unlocker->addChild(zeroPoint(kStartPoint));
    unlocker->addChild(newEndPoint(target));
    clickGroup.push_back(std::move(unlocker));
    return 0;
}

// Removes the first match from the click group only. If setUnlockMode has already placed the
// unlocker, the element list holds its own share and keeps it until the unlockers are placed anew.
int32_t AmazingUnlockNode::removeClickUnlocker(const std::string& name) {
    const auto found = std::find_if(clickGroup.begin(), clickGroup.end(),
                                    [&name](const ElementPtr& unlocker) { return unlocker->getAttr("name") == name; });
    if (found == clickGroup.end())
        return kResultNotDone;
    clickGroup.erase(found);
    return 0;
}

// A tap starts and ends in the same place, so the start and end areas both receive the given area.
// Their difference is zero, which is why the path is set to "0" directly instead of through
// updatePath.
int32_t AmazingUnlockNode::setClickUnlocker(const std::string& name, const StringMap& area) {
    bool anySet = false;
    for (const ElementPtr& unlocker : clickGroup) {
        if (unlocker->getAttr("name") != name)
            continue;
        for (const std::unique_ptr<AmazingChild>& point : unlocker->children()) {
            const bool isEnd = point->getTag() == kEndPoint;
            if (!isEnd && point->getTag() != kStartPoint)
                continue;
            setPointArea(*point, area);
            anySet = true;
            if (isEnd && !point->children().empty() && point->children().front()->getTag() == "Path") {
                point->children().front()->setAttr("x", "0");
                point->children().front()->setAttr("y", "0");
            }
        }
    }
    return anySet ? 0 : kResultNotDone;
}

int32_t AmazingUnlockNode::getClickUnlocker(const std::string& name, StringMap& area) const {
    bool found = false;
    for (const ElementPtr& unlocker : clickGroup) {
        if (unlocker->getAttr("name") != name)
            continue;
        for (const std::unique_ptr<AmazingChild>& point : unlocker->children()) {
            if (point->getTag() != kStartPoint)
                continue;
            // emplace does not replace keys that are already there: the map should arrive empty,
            // and with several start areas the first one wins.
            area.emplace("x", point->getAttr("x"));
            area.emplace("y", toPixels(point->getAttr("y"), screenHeight));
            area.emplace("w", point->getAttr("w"));
            area.emplace("h", point->getAttr("h"));
            found = true;
        }
    }
    return found ? 0 : kResultNotDone;
}

// An unknown name and an unlocker without an "Intent" both give an empty text; callers cannot tell
// them apart.
std::string AmazingUnlockNode::clickUnlockerTarget(const std::string& name) const {
    for (const ElementPtr& unlocker : clickGroup) {
        if (unlocker->getAttr("name") != name)
            continue;
        for (const std::unique_ptr<AmazingChild>& point : unlocker->children()) {
            const AmazingChild* intent = point->getTag() == kEndPoint ? intentOf(*point) : nullptr;
            if (intent != nullptr)
                return intent->getAttr("type");
        }
    }
    return {};
}

int32_t AmazingUnlockNode::listClickUnlockers(const std::string& target, StringMap& area) const {
    std::map<std::string, StringMap> startAreas;
    for (int32_t n = 0; n < unlockerCount(1); ++n) {
        const std::string name = getUnlockerName(1, n);
        // A fresh map each round is needed, since getClickUnlocker would keep the values of the
        // previous unlocker.
        StringMap start;
        // When several unlockers open the same target, the last one overwrites the others, whereas
        // findClickUnlockerForTarget returns the first.
        if (getClickUnlocker(name, start) == 0)
            startAreas[clickUnlockerTarget(name)] = start;
    }
    const auto found = startAreas.find(target);
    // The caller's map is replaced in any case, so it ends up empty when the target is not found.
    area = found != startAreas.end() ? found->second : StringMap();
    return area.empty() ? kResultNotDone : 0;
}

std::string AmazingUnlockNode::findClickUnlockerForTarget(const std::string& target) const {
    for (const ElementPtr& unlocker : clickGroup) {
        // Searches by tag and not by position, so unlike intentOf it accepts an "Intent" at any
        // place among the children.
        const AmazingChild* endPoint = unlocker->findChildByTag(kEndPoint);
        const AmazingChild* intent = endPoint != nullptr ? endPoint->findChildByTag("Intent") : nullptr;
        if (intent != nullptr && intent->getAttr("type") == target)
            return unlocker->getAttr("name");
    }
    return {};
}

// Makes sure the slide group has an end area for the target, then gives that end area its place
// and path. For an empty group and the target "camera" it builds one unlocker with a start, a
// "default" end and a "camera" end.
int32_t AmazingUnlockNode::ensureSlideUnlocker(const std::string& target, const StringMap& area) {
    const std::vector<AmazingChild*> endPoints = groupPoints(slideGroup, kEndPoint);
    const bool targetKnown = std::any_of(endPoints.begin(), endPoints.end(), [&target](const AmazingChild* endPoint) {
        return secondChildHasType(*endPoint, target);
    });
    if (slideGroup.empty()) {
        const std::string name = makeUnlockerName();
        registerUnlockerName(name);
        ElementPtr unlocker = newUnlocker(name);
        unlocker->addChild(zeroPoint(kStartPoint));
        unlocker->addChild(newEndPoint(kDefaultTarget));
        // Without this test the target "default" would get two end areas.
        if (target != kDefaultTarget)
            unlocker->addChild(newEndPoint(target));
        slideGroup.push_back(std::move(unlocker));
    } else if (!targetKnown) {
        // Every unlocker of the group receives its own end area, as an element has a single owner
        // and cannot be shared between them.
        for (const ElementPtr& unlocker : slideGroup)
            unlocker->addChild(newEndPoint(target));
    }

    // Paths are measured from the last start area, the same one setSlideStartArea ends with;
    // without a start area the origin 0, 0 is used.
    const std::vector<AmazingChild*> startPoints = groupPoints(slideGroup, kStartPoint);
    const int64_t startX = startPoints.empty() ? 0 : decimalValue(startPoints.back()->getAttr("x"));
    const int64_t startY =
        startPoints.empty() ? 0 : decimalValue(toPixels(startPoints.back()->getAttr("y"), screenHeight));
    // The end areas are collected again because the list above was taken before new ones were
    // added. Only the first match is changed.
    for (AmazingChild* endPoint : groupPoints(slideGroup, kEndPoint)) {
        if (!opensTarget(*endPoint, target))
            continue;
        // The area has to be set before the path, because updatePath reads the end position back
        // from the attributes.
        setPointArea(*endPoint, area);
        updatePath(*endPoint, startX, startY);
        return 0;
    }
    return kResultNotDone;
}

int32_t AmazingUnlockNode::setSlideStartArea(const StringMap& area) {
    if (slideGroup.empty()) {
        const std::string name = makeUnlockerName();
        registerUnlockerName(name);
        ElementPtr unlocker = newUnlocker(name);
        setPointArea(*unlocker->addChild(std::make_unique<AmazingChild>(kStartPoint)), area);
        unlocker->addChild(newEndPoint(kDefaultTarget));
        slideGroup.push_back(std::move(unlocker));
    }
    int32_t result = kResultNotDone;
    int64_t startX = 0;
    int64_t startY = 0;
    for (AmazingChild* startPoint : groupPoints(slideGroup, kStartPoint)) {
        setPointArea(*startPoint, area);
        startX = decimalValue(startPoint->getAttr("x"));
        startY = decimalValue(toPixels(startPoint->getAttr("y"), screenHeight));
        result = 0;
    }
    // The paths are relative to the start, so moving it makes every one stale. With an end at x
    // 400, a start moved from 100 to 150 changes the path's x from 300 to 250.
    for (AmazingChild* endPoint : groupPoints(slideGroup, kEndPoint))
        updatePath(*endPoint, startX, startY);
    return result;
}

int32_t AmazingUnlockNode::slideUnlockerAreas(const std::string& target, StringMap& area) const {
    for (const AmazingChild* endPoint : groupPoints(slideGroup, kEndPoint)) {
        if (!opensTarget(*endPoint, target))
            continue;
        // As in getClickUnlocker, keys already in the map keep their values, so it should arrive
        // empty.
        area.emplace("x", endPoint->getAttr("x"));
        area.emplace("y", toPixels(endPoint->getAttr("y"), screenHeight));
        area.emplace("w", endPoint->getAttr("w"));
        area.emplace("h", endPoint->getAttr("h"));
        return 0;
    }
    return kResultNotDone;
}

// Here n counts from 0 over the end areas of the whole group, matching slideEndPointCount. An end
// area without an "Intent" still takes a number and gives an empty text.
std::string AmazingUnlockNode::slideEndTargets(int32_t n) const {
    const std::vector<AmazingChild*> endPoints = groupPoints(slideGroup, kEndPoint);
    if (n < 0 || static_cast<size_t>(n) >= endPoints.size())
        return {};
    const AmazingChild* intent = intentOf(*endPoints[static_cast<size_t>(n)]);
    return intent != nullptr ? intent->getAttr("type") : std::string();
}

int32_t AmazingUnlockNode::slideEndPointCount() const {
    const size_t ends = groupPoints(slideGroup, kEndPoint).size();
    // A group with a start but no end area reports 0 ends; kResultNotDone is kept for a group with
    // neither.
    if (ends == 0 && groupPoints(slideGroup, kStartPoint).empty())
        return kResultNotDone;
    return static_cast<int32_t>(ends);
}

int32_t AmazingUnlockNode::removeSlideEndPoint(const std::string& target) {
    if (slideGroup.empty())
        return kResultNotDone;
    // Only the group's first unlocker is changed. All of its end areas with the target go, and
    // pointers to them become invalid; the start does not move, so the remaining paths stay right.
    AmazingChild::ChildList& children = slideGroup.front()->children();
    const size_t before = children.size();
    std::erase_if(children, [&target](const std::unique_ptr<AmazingChild>& child) {
        return child->getTag() == kEndPoint && secondChildHasType(*child, target);
    });
    return children.size() < before ? 0 : kResultNotDone;
}
