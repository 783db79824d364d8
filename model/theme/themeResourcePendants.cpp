// The theme manager's pendant operations: each hands its arguments to the theme's amazing
// lock-screen node.
#include "model/amazing/amazingUnlockNode.h"
#include "model/theme/themeResource.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/zassert.h"

// Forwards pendant work to amazingNode, a plain pointer that starts out null, so each method first
// asserts that it is set and returns a fixed fallback when it is not. Reads then give an empty,
// zero or null result, while changes give kResultNoSuchNode. Past that guard the node's answer is
// returned as it is: no index, attribute or expression is checked at this level. In the calls that
// take them, d is a pendant's display index and n picks an item within that pendant.
int32_t ThemeResource::getPendantCount() const {
    if (!ZASSERT(amazingNode))
        return 0;
    return amazingNode->pendantCount();
}

StringMap ThemeResource::getPendantAt(int32_t d) const {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->pendantAt(d);
}

StringMap ThemeResource::getPendantSummary(int32_t d) const {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->pendantSummary(d);
}

// The result is unsigned, so a missing node shows up as 0 and not as a result code.
uint32_t ThemeResource::getPendantKind(int32_t d) const {
    if (!ZASSERT(amazingNode))
        return 0;
    return amazingNode->pendantKind(d);
}

int32_t ThemeResource::addPendant(const StringMap& attrs) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->addPendant(attrs);
}

int32_t ThemeResource::replacePendant(int32_t d, const StringMap& attrs) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->replacePendant(d, attrs);
}

// Test the result before dereferencing it, because it is null without a node and restorePendant
// takes a reference. Shared ownership keeps the object alive for as long as the caller holds the
// pointer.
std::shared_ptr<const Decoration> ThemeResource::pendantCopy(int32_t d) const {
    if (!ZASSERT(amazingNode))
        return nullptr;
    return amazingNode->pendantCopy(d);
}

// Counterpart of pendantCopy: hold its pointer, check it, then pass the object, as in
// restorePendant(2, *held).
int32_t ThemeResource::restorePendant(int32_t d, const Decoration& copy) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->restorePendant(d, copy);
}

int32_t ThemeResource::deletePendant(int32_t d) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->deletePendant(d);
}

// Equal or out-of-range indexes are not caught here; they reach the node as given.
int32_t ThemeResource::swapPendants(int32_t d1, int32_t d2) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->swapPendants(d1, d2);
}

int32_t ThemeResource::setPendantAttributes(int32_t d, const StringMap& attrs) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->setPendantAttributes(d, attrs);
}

std::vector<int32_t> ThemeResource::findPendantsMatching(const StringMap& attrs) const {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->pendantsMatching(attrs);
}

// The expression travels as plain text, and an empty one is not turned into a
// clearPendantVisibility call.
int32_t ThemeResource::setPendantVisibility(int32_t d, const std::string& expression) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->setPendantVisibility(d, expression);
}

int32_t ThemeResource::clearPendantVisibility(int32_t d) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->clearPendantVisibility(d);
}

std::vector<int32_t> ThemeResource::findPendantsVisibleWhen(const std::string& expression) const {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->pendantsVisibleWhen(expression);
}

// followX and followY are neighbouring bools, so exchanging them would still compile; keep the
// order the same in both signatures.
int32_t ThemeResource::bindPendantMove(int32_t d, bool followX, bool followY, const std::string& name) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->bindPendantMove(d, followX, followY, name);
}

std::vector<int32_t> ThemeResource::getPendantsMovedBy(const std::string& name) const {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->pendantsMovedBy(name);
}

int32_t ThemeResource::addPendantAnimation(int32_t d, const StringMap& attrs) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->addPendantAnimation(d, attrs);
}

// The pendant index comes first and the animation index second; both are int32_t, so a mix-up
// compiles silently.
int32_t ThemeResource::removePendantAnimation(int32_t d, int32_t n) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->removePendantAnimation(d, n);
}

// The fallback of 0 lets a loop over n end before it asks getPendantAnimationAt for anything.
int32_t ThemeResource::getPendantAnimationCount(int32_t d) const {
    if (!ZASSERT(amazingNode))
        return 0;
    return amazingNode->pendantAnimationCount(d);
}

uint32_t ThemeResource::getPendantAnimationType(int32_t d, int32_t n) const {
    if (!ZASSERT(amazingNode))
        return 0;
    return amazingNode->pendantAnimationType(d, n);
}

StringMap ThemeResource::getPendantAnimationAt(int32_t d, int32_t n) const {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->pendantAnimationAt(d, n);
}

int32_t ThemeResource::setPendantAnimationAt(int32_t d, int32_t n, const StringMap& attrs) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->setPendantAnimationAt(d, n, attrs);
}

StringMap ThemeResource::getPendantAnimationSet(int32_t d) const {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->pendantAnimationSet(d);
}

int32_t ThemeResource::setPendantAnimationSet(int32_t d, const StringMap& attrs) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->setPendantAnimationSet(d, attrs);
}

// This and updatePendantFrameAnimation take the same arguments but call different node operations;
// neither falls back to the other here, so the choice rests with the caller.
int32_t ThemeResource::setPendantFrameAnimation(int32_t d, const StringMap& attrs) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->setPendantFrameAnimation(d, attrs);
}

int32_t ThemeResource::updatePendantFrameAnimation(int32_t d, const StringMap& attrs) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->updatePendantFrameAnimation(d, attrs);
}

StringMap ThemeResource::getPendantFrameAnimation(int32_t d) const {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->pendantFrameAnimation(d);
}

int32_t ThemeResource::addPendantFrame(int32_t d, const StringMap& attrs) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->addPendantFrame(d, attrs);
}

int32_t ThemeResource::getPendantFrameCount(int32_t d) const {
    if (!ZASSERT(amazingNode))
        return 0;
    return amazingNode->pendantFrameCount(d);
}

StringMap ThemeResource::getPendantFrameAt(int32_t d, int32_t n) const {
    if (!ZASSERT(amazingNode))
        return {};
    return amazingNode->pendantFrameAt(d, n);
}

// Without a node the attributes are dropped, and the returned kResultNoSuchNode tells the caller
// so.
int32_t ThemeResource::setPendantFrameAt(int32_t d, int32_t n, const StringMap& attrs) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->setPendantFrameAt(d, n, attrs);
}
