// The amazing layout accessor's unlocker operations: the unlock mode, the click unlockers and the
// slide unlocker with its end points.
#include "lockscreen/pendants/amazingLayoutAccess.h"

#include "model/amazing/amazingUnlockNode.h"
#include "model/utils/resultCodes.h"

namespace {

// The node's unlocker groups.
constexpr std::int32_t kClickGroup = 1;
// Both group numbers are passed straight to the node, so they must stay equal to the numbers it
// uses. checkUnlockerGroup takes its group from the caller instead and does not use these names.
constexpr std::int32_t kSlideGroup = 2;

}  // namespace

// Without a layout this returns kResultNotDone in place of a mode, so compare with that code
// before treating the result as a mode. The two counts below differ: they fall back to 0.
std::int32_t AmazingLayoutAccess::unlockMode() const {
    const AmazingUnlockNode* node = layout();
    return node != nullptr ? node->getUnlockMode() : kResultNotDone;
}

std::int32_t AmazingLayoutAccess::checkUnlockerGroup(std::int32_t group) const {
    const AmazingUnlockNode* node = layout();
    return node != nullptr ? node->checkUnlockerGroup(group) : kResultNotDone;
}

// Counts group 1 only; the slide unlocker's end points have their own count in slideEndPointCount.
std::int32_t AmazingLayoutAccess::clickUnlockerCount() const {
    const AmazingUnlockNode* node = layout();
    return node != nullptr ? node->unlockerCount(kClickGroup) : 0;
}

std::string AmazingLayoutAccess::clickUnlockerFor(const std::string& target) const {
    const AmazingUnlockNode* node = layout();
    return node != nullptr ? node->findClickUnlockerForTarget(target) : std::string();
}

// The node receives `name` by reference and may write to it. Without a layout it is left as the
// caller passed it, so read it only after checking the result.
std::int32_t AmazingLayoutAccess::addClickUnlocker(const std::string& target, std::string& name) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->addClickUnlocker(target, name) : kResultNotDone;
}

std::int32_t AmazingLayoutAccess::setClickUnlockerArea(const std::string& name, const StringMap& area) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->setClickUnlocker(name, area) : kResultNotDone;
}

// With no layout the map is neither filled nor cleared. A map reused from an earlier call would
// still hold the earlier area, so the returned code decides whether `area` may be read.
std::int32_t AmazingLayoutAccess::clickUnlockerArea(const std::string& target, StringMap& area) const {
    const AmazingUnlockNode* node = layout();
    return node != nullptr ? node->listClickUnlockers(target, area) : kResultNotDone;
}

// Takes the unlocker's name, as setClickUnlockerArea does, whereas clickUnlockerFor and
// clickUnlockerArea take a target. The slide end points are removed by target, so the two kinds of
// string must not be mixed up.
std::int32_t AmazingLayoutAccess::removeClickUnlocker(const std::string& name) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->removeClickUnlocker(name) : kResultNotDone;
}

// Asks for index 0 of group 2, so just the first entry of the slide group is ever reported here.
std::string AmazingLayoutAccess::slideUnlockerName() const {
    const AmazingUnlockNode* node = layout();
    return node != nullptr ? node->unlockerNameAt(kSlideGroup, 0) : std::string();
}

std::int32_t AmazingLayoutAccess::setSlideStartArea(const StringMap& area) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->setSlideStartArea(area) : kResultNotDone;
}

std::int32_t AmazingLayoutAccess::placeSlideEndPoint(const std::string& target, const StringMap& area) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->ensureSlideUnlocker(target, area) : kResultNotDone;
}

// As with clickUnlockerArea, `area` keeps its former content when there is no layout.
std::int32_t AmazingLayoutAccess::slideEndPointArea(const std::string& target, StringMap& area) const {
    const AmazingUnlockNode* node = layout();
    return node != nullptr ? node->slideUnlockerAreas(target, area) : kResultNotDone;
}

std::int32_t AmazingLayoutAccess::removeSlideEndPoint(const std::string& target) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->removeSlideEndPoint(target) : kResultNotDone;
}

std::string AmazingLayoutAccess::slideEndTarget(std::int32_t n) const {
    const AmazingUnlockNode* node = layout();
    return node != nullptr ? node->slideEndTargets(n) : std::string();
}

std::int32_t AmazingLayoutAccess::slideEndPointCount() const {
    const AmazingUnlockNode* node = layout();
    return node != nullptr ? node->slideEndPointCount() : 0;
}
