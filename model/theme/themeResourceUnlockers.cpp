// The theme manager's unlocker operations: each hands its arguments to the theme's amazing
// lock-screen node and returns the node's result unchanged.
#include "model/amazing/amazingUnlockNode.h"
#include "model/theme/themeResource.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/zassert.h"

namespace {

// Passes unlocker calls to amazingNode once it is known to be set. The two group numbers matter
// only where a method fixes the group itself; checkUnlockerGroup hands on whatever number its
// caller gives. Without a node, changes return kResultNoSuchNode and texts come back empty, but
// the numeric reads differ in their fallback, so callers must check each one. Results delivered
// through reference parameters are written by the node alone.
constexpr int32_t kClickGroup = 1;
constexpr int32_t kSlideGroup = 2;

}  // namespace

// The mode and the fallback kResultNotDone share one return value, so compare with that code
// before using the result as a mode.
int32_t ThemeResource::getUnlockMode() const {
    if (!ZASSERT(amazingNode))
        return kResultNotDone;
    return amazingNode->getUnlockMode();
}

int32_t ThemeResource::setUnlockMode(int32_t mode) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->setUnlockMode(mode);
}

// name is an output: without a node it keeps what the caller had in it, so read it only after
// checking the result.
int32_t ThemeResource::addClickUnlocker(const std::string& target, std::string& name) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->addClickUnlocker(target, name);
}

int32_t ThemeResource::removeClickUnlocker(const std::string& name) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->removeClickUnlocker(name);
}

int32_t ThemeResource::setClickUnlocker(const std::string& name, const StringMap& area) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->setClickUnlocker(name, area);
}

// area stays as the caller passed it when there is no node; old entries in it are not cleared
// here.
int32_t ThemeResource::listClickUnlockers(const std::string& target, StringMap& area) const {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->listClickUnlockers(target, area);
}

std::string ThemeResource::findClickUnlockerForTarget(const std::string& target) const {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->findClickUnlockerForTarget(target);
}

// Gives 0 without a node, unlike getSlideEndPointCount, which gives kResultNotDone.
int32_t ThemeResource::getClickUnlockerCount() const {
    if (!ZASSERT(amazingNode))
        return 0;
    return amazingNode->unlockerCount(kClickGroup);
}

int32_t ThemeResource::ensureSlideUnlocker(const std::string& target, const StringMap& area) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->ensureSlideUnlocker(target, area);
}

int32_t ThemeResource::setSlideStartArea(const StringMap& area) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->setSlideStartArea(area);
}

int32_t ThemeResource::getSlideUnlockerAreas(const std::string& target, StringMap& area) const {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->slideUnlockerAreas(target, area);
}

std::string ThemeResource::getSlideEndTargets(int32_t n) const {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->slideEndTargets(n);
}

int32_t ThemeResource::getSlideEndPointCount() const {
    if (!ZASSERT(amazingNode))
        return kResultNotDone;
    return amazingNode->slideEndPointCount();
}

// Takes no index: it asks for position 0 of the slide group.
std::string ThemeResource::getUnlockerNameAt() const {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->unlockerNameAt(kSlideGroup, 0);
}

int32_t ThemeResource::checkUnlockerGroup(int32_t group) const {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->checkUnlockerGroup(group);
}

int32_t ThemeResource::removeSlideEndPoint(const std::string& target) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->removeSlideEndPoint(target);
}
