// The pendants of the amazing lock screen, addressed by display index: adding before the clock,
// replacing, deleting and swapping with the display order kept in step, visibility, move binding,
// and their animations and frames.
#include <algorithm>

#include "model/amazing/amazingUnlockNode.h"
#include "model/amazing/decoration.h"
#include "model/amazing/screenHeightForm.h"
#include "model/amazing/timeAboutImage.h"
#include "model/utils/resultCodes.h"

namespace {

// A move term is "system." + name + suffix, such as "system.photo_moveX". Adding, removing and
// searching terms all use these constants, so the three stay in agreement.
constexpr const char* kMoveXSuffix = "_moveX";
constexpr const char* kMoveYSuffix = "_moveY";
constexpr const char* kSystemPrefix = "system.";
// The spaces are part of the operator, so an "or" inside a name such as "color" does not count.
constexpr const char* kOr = " or ";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

// Translates a display index into a position in the element list. An index outside the display
// order comes back unchanged, so a caller must check d itself before using the result as a
// pendant's position.
int32_t AmazingUnlockNode::pendantElementIndex(int32_t d) const {
    if (d >= 0 && d < pendantCount())
        return pendantOrder[static_cast<size_t>(d)];
    return d;
}

// The lookup behind most methods here. Null covers three cases: d outside the display order, an
// entry pointing outside the element list, and an element there that is not a Decoration. The
// pointer is borrowed and must not be kept across a delete or replace.
Decoration* AmazingUnlockNode::pendantElement(int32_t d) const {
    // Beyond the display order an index would name whatever element stands at that position,
    // such as a charge picture: only display indexes address pendants.
    if (d < 0 || d >= pendantCount())
        return nullptr;
    const int32_t index = pendantElementIndex(d);
    if (index < 0 || static_cast<size_t>(index) >= elements.size())
        return nullptr;
    return dynamic_cast<Decoration*>(elements[static_cast<size_t>(index)].get());
}

// Finds where a pendant's visibility is stored, so that setting, clearing and searching use the
// same place. A pendant with its own "visible" or "src", or without children, uses "visible".
// Otherwise the first frameAnimation child with a non-empty condition carries it in "condition",
// and "visible" is the fallback.
std::pair<AmazingChild*, std::string> AmazingUnlockNode::visibilityTarget(int32_t d) const {
    Decoration* pendant = pendantElement(d);
    if (pendant == nullptr)
        return {nullptr, {}};
    if (pendant->hasAttr("visible") || pendant->hasAttr("src") || pendant->children().empty())
        return {pendant, "visible"};
    for (const std::unique_ptr<AmazingChild>& child : pendant->children()) {
        if (child->getTag() == "frameAnimation" && !child->getAttr("condition").empty())
            return {child.get(), "condition"};
    }
    return {pendant, "visible"};
}

// Drops only the display entry. The element stays in the list and the other entries keep their
// values, so the caller has to do the rest, as deletePendant does.
void AmazingUnlockNode::removePendantOrder(int32_t d) {
    if (d >= 0 && d < pendantCount())
        pendantOrder.erase(pendantOrder.begin() + d);
}

// Works on a copy of the attributes: the caller gets an absolute picture path and pixel positions,
// the element keeps its stored form.
StringMap AmazingUnlockNode::pendantAt(int32_t d) const {
    const Decoration* pendant = pendantElement(d);
    if (pendant == nullptr)
        return {};
    StringMap attrs = pendant->getAttrs();
    absoluteSrc(attrs);
    toPixelPosition(attrs);
    return attrs;
}

// The picture comes from firstPicture instead of the "src" attribute, and the kind bits are
// written as a decimal number, so bits 1 and 4 together read "5".
StringMap AmazingUnlockNode::pendantSummary(int32_t d) const {
    const Decoration* pendant = pendantElement(d);
    if (pendant == nullptr)
        return {};
    StringMap summary{{"name", pendant->getAttr("name")},
                      {"src", pendant->firstPicture()},
                      {"type", std::to_string(pendant->kindBits())}};
    absoluteSrc(summary);
    return summary;
}

std::string AmazingUnlockNode::pendantName(int32_t d) const {
    const Decoration* pendant = pendantElement(d);
    return pendant != nullptr ? pendant->getAttr("name") : std::string();
}

uint32_t AmazingUnlockNode::pendantKind(int32_t d) const {
    const Decoration* pendant = pendantElement(d);
    return pendant != nullptr ? pendant->kindBits() : 0;
}

// Returns the new display index, or the import's error code with nothing inserted. The new pendant
// is last in the display order, yet its element goes in just before the hour element of the clock,
// or at the end of the list if there is none.
int32_t AmazingUnlockNode::addPendant(const StringMap& attrs) {
    StringMap stored = attrs;
    const int32_t imported = importPicture(stored);
    if (imported != 0)
        return imported;
    toScreenHeightFormY(stored);
    auto pendant = std::make_shared<Decoration>("image", stored);
    int32_t position = static_cast<int32_t>(elements.size());
    const auto clock = std::find_if(elements.begin(), elements.end(),
                                    [this](const ElementPtr& element) { return element.get() == clockHour1; });
    if (clockHour1 != nullptr && clock != elements.end())
        position = static_cast<int32_t>(clock - elements.begin());
    // Entries at or behind the insertion point move up before the new one is added, or the new
    // entry would be shifted too. With entries {0, 3} and the clock at 2, they become {0, 4} and
    // then {0, 4, 2}.
    for (int32_t& entry : pendantOrder) {
        if (entry >= position)
            ++entry;
    }
    const int32_t displayIndex = pendantCount();
    pendantOrder.push_back(position);
    elements.insert(elements.begin() + position, std::move(pendant));
    return displayIndex;
}

// Puts a new element into the same slot, so no display entry changes. Attributes, children and
// animations of the old pendant are not carried over. Any import failure is reported as
// kResultCopyFailed, whereas addPendant passes on the import's own code.
int32_t AmazingUnlockNode::replacePendant(int32_t d, const StringMap& attrs) {
    StringMap stored = attrs;
    if (importPicture(stored) != 0)
        return kResultCopyFailed;
    toScreenHeightFormY(stored);
    const int32_t index = pendantElementIndex(d);
    // d is checked here as well, because pendantElementIndex returns an index outside the display
    // order unchanged, and that could name an element that is no pendant.
    if (d < 0 || d >= pendantCount() || index < 0 || static_cast<size_t>(index) >= elements.size())
        return kResultNoSuchNode;
    elements[static_cast<size_t>(index)] = std::make_shared<Decoration>("image", stored);
    return 0;
}

// Makes a separate Decoration, so the result remains usable after the pendant in the list is
// deleted or replaced.
std::shared_ptr<const Decoration> AmazingUnlockNode::pendantCopy(int32_t d) const {
    const Decoration* pendant = pendantElement(d);
    return pendant != nullptr ? std::make_shared<const Decoration>(*pendant) : nullptr;
}

// The position is read before its entry goes, since it is needed for both the shift and the erase.
// With entries {2, 0, 1}, deleting display index 1 reads position 0, leaves {2, 1} and shifts that
// to {1, 0}. Display indexes above d drop by one, so indexes held by a caller are stale
// afterwards.
int32_t AmazingUnlockNode::deletePendant(int32_t d) {
    if (d < 0 || d >= pendantCount())
        return kResultBeyondDisplayOrder;
    const int32_t index = pendantOrder[static_cast<size_t>(d)];
    if (index < 0 || static_cast<size_t>(index) >= elements.size())
        return kResultNoSuchNode;
    removePendantOrder(d);
    shiftOrderDown(index);
    elements.erase(elements.begin() + index);
    return 0;
}

// Exchanges the two elements and leaves the display entries alone: d1 afterwards names what d2
// named before. Both indexes are checked before anything moves, so a failure changes nothing.
// Equal indexes are accepted and have no effect.
int32_t AmazingUnlockNode::swapPendants(int32_t d1, int32_t d2) {
    for (const int32_t d : {d1, d2}) {
        if (d < 0 || d >= pendantCount())
            return kResultCheckFailed;
        const int32_t index = pendantOrder[static_cast<size_t>(d)];
        if (index < 0 || static_cast<size_t>(index) >= elements.size())
            return kResultCheckFailed;
    }
    std::swap(elements[static_cast<size_t>(pendantOrder[static_cast<size_t>(d1)])],
              elements[static_cast<size_t>(pendantOrder[static_cast<size_t>(d2)])]);
    return 0;
}

// The import runs on a copy and may fail; the pendant is only written once it has succeeded.
int32_t AmazingUnlockNode::setPendantAttributes(int32_t d, const StringMap& attrs) {
    Decoration* pendant = pendantElement(d);
    if (pendant == nullptr)
        return kResultNoSuchNode;
    StringMap stored = attrs;
    const int32_t imported = importPicture(stored);
    if (imported != 0)
        return imported;
    toScreenHeightFormY(stored);
    pendant->setAttrs(stored);
    return 0;
}

// Lists the pendants that carry all the given attributes, skipping those whose "visible" is
// "false". An empty map returns nothing, because all_of over no attributes would otherwise match
// every pendant.
std::vector<int32_t> AmazingUnlockNode::pendantsMatching(const StringMap& attrs) const {
    std::vector<int32_t> found;
    if (attrs.empty())
        return found;
    for (int32_t d = 0; d < pendantCount(); ++d) {
        const Decoration* pendant = pendantElement(d);
        if (pendant == nullptr || pendant->getAttr("visible") == "false")
            continue;
        const bool matches = std::all_of(attrs.begin(), attrs.end(), [&](const auto& pair) {
            std::string value = pendant->getAttr(pair.first);
            // Positions are stored relative to the screen height, so x and y are turned into
            // pixels first; the caller passes them as pendantAt returns them. Other attributes are
            // compared as stored text, so "1" and "1.0" differ.
            if (pair.first == "x" || pair.first == "y")
                value = toPixels(value, screenHeight);
            return value == pair.second;
        });
        if (matches)
            found.push_back(d);
    }
    return found;
}

int32_t AmazingUnlockNode::setPendantVisibility(int32_t d, const std::string& expression) {
    const auto [target, attribute] = visibilityTarget(d);
    if (target == nullptr)
        return kResultRequiredNodeMissing;
    target->setAttr(attribute, expression);
    return 0;
}

// Removes the attribute instead of emptying it. Once a "condition" is gone, that child no longer
// qualifies in visibilityTarget, so a later call may settle on another frame animation or on the
// pendant's own "visible".
int32_t AmazingUnlockNode::clearPendantVisibility(int32_t d) {
    const auto [target, attribute] = visibilityTarget(d);
    if (target == nullptr)
        return kResultRequiredNodeMissing;
    target->removeAttr(attribute);
    return 0;
}

// Recognises just two shapes, "!a or a" and "a or !a", by comparing text around the first " or ".
// For "!a or a" the operator is found at 2 and the rest starts at 6, so "a" is compared with "a".
// Extra spaces or brackets make the comparison fail, and an empty operand does not count.
bool AmazingUnlockNode::isTautology(const std::string& text) {
    const size_t orAt = text.find(kOr);
    if (orAt == std::string::npos || !contains(text, "!"))
        return false;
    const size_t rest = orAt + std::string(kOr).size();
    if (text.front() == '!') {
        const std::string a = text.substr(1, orAt - 1);
        if (!a.empty() && a == text.substr(rest))
            return true;
    }
    if (rest < text.size() && text[rest] == '!') {
        const std::string a = text.substr(0, orAt);
        if (!a.empty() && a == text.substr(rest + 1))
            return true;
    }
    return false;
}

// Works in two modes. An ordinary expression lists pendants whose visibility contains it as text.
// "true" or a tautology instead asks for the pendants that are always shown, whatever operand
// their own tautology uses.
std::vector<int32_t> AmazingUnlockNode::pendantsVisibleWhen(const std::string& expression) const {
    const bool alwaysShown = expression == "true" || isTautology(expression);
    std::vector<int32_t> found;
    for (int32_t d = 0; d < pendantCount(); ++d) {
        const auto [target, attribute] = visibilityTarget(d);
        if (target == nullptr)
            continue;
        const std::string visibility = target->getAttr(attribute);
        bool listed = false;
        // In the always-shown mode an empty visibility counts only for a pendant without children;
        // any other visibility has to be a tautology itself.
        if (!alwaysShown)
            listed = contains(visibility, expression);
        else if (visibility.empty() && target == pendantElement(d))
            listed = target->children().empty();
        else
            listed = isTautology(visibility);
        if (listed)
            found.push_back(d);
    }
    return found;
}

// Spelled-out ranges keep the test to ASCII letters and digits, independent of the locale. The
// empty name is refused as well, since it would leave a term without an operand.
bool AmazingUnlockNode::isExpressionName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    });
}

// Looks for the axis suffix alone, so a term bound under any name is found. A suffix without
// "system." is refused and the attribute left as it was.
int32_t AmazingUnlockNode::removeMoveTerm(AmazingChild& pendant, const char* axis, const std::string& suffix) {
    std::string value = pendant.getAttr(axis);
    if (contains(value, suffix)) {
        const size_t system = value.rfind(kSystemPrefix);
        if (system == std::string::npos)
            return kResultCheckFailed;
        // Cuts from the character before the last "system." to the end, which takes the joining
        // "+" along: in "100+system.photo_moveX" the prefix is at 4, the cut at 3, and "100"
        // remains. The test for 0 keeps the subtraction from wrapping around.
        if (system > 0)
            value.erase(system - 1);
    }
    pendant.setAttr(axis, value);
    return 0;
}

// Appends to an existing position only: "100" becomes "100+system.photo_moveX", while an empty one
// stays empty because there would be no operand before the "+".
void AmazingUnlockNode::addMoveTerm(AmazingChild& pendant, const char* axis, const std::string& suffix,
                                    const std::string& name) {
    std::string value = pendant.getAttr(axis);
    if (!value.empty())
        value += std::string("+") + kSystemPrefix + name + suffix;
    pendant.setAttr(axis, value);
}

int32_t AmazingUnlockNode::bindPendantMove(int32_t d, bool followX, bool followY, const std::string& name) {
    // The name becomes part of the pendant's geometry expressions: a character outside an
    // operand would let it change what they compute.
    if (!isExpressionName(name))
        return kResultCheckFailed;
    Decoration* pendant = pendantElement(d);
    if (pendant == nullptr)
        return kResultNoSuchNode;
    const struct {
        const char* axis;
        const char* suffix;
        bool follow;
    } axes[] = {{"x", kMoveXSuffix, followX}, {"y", kMoveYSuffix, followY}};
    // The old term is removed on both axes before a new one is added, so binding again replaces
    // the name instead of piling up terms. With followX and followY both false the call simply
    // unbinds the pendant, though it still needs a valid name.
    for (const auto& axis : axes) {
        if (removeMoveTerm(*pendant, axis.axis, axis.suffix) != 0)
            return kResultCheckFailed;
        if (axis.follow)
            addMoveTerm(*pendant, axis.axis, axis.suffix, name);
    }
    return 0;
}

// The prefix and suffix enclose the name, so searching "photo" does not find "photo2". A pendant
// bound on both axes is listed once.
std::vector<int32_t> AmazingUnlockNode::pendantsMovedBy(const std::string& name) const {
    std::vector<int32_t> found;
    for (int32_t d = 0; d < pendantCount(); ++d) {
        const Decoration* pendant = pendantElement(d);
        if (pendant != nullptr && (contains(pendant->getAttr("x"), kSystemPrefix + name + kMoveXSuffix) ||
                                   contains(pendant->getAttr("y"), kSystemPrefix + name + kMoveYSuffix)))
            found.push_back(d);
    }
    return found;
}

// The animation and frame methods below only locate the pendant and leave the work to Decoration.
// Those that change something return kResultRequiredNodeMissing when there is no pendant; the
// reading ones return 0 or an empty map.
int32_t AmazingUnlockNode::addPendantAnimation(int32_t d, const StringMap& attrs) {
    Decoration* pendant = pendantElement(d);
    return pendant != nullptr ? pendant->addAnimation(attrs) : kResultRequiredNodeMissing;
}

int32_t AmazingUnlockNode::removePendantAnimation(int32_t d, int32_t n) {
    Decoration* pendant = pendantElement(d);
    return pendant != nullptr ? pendant->removeAnimation(n) : kResultRequiredNodeMissing;
}

int32_t AmazingUnlockNode::pendantAnimationCount(int32_t d) const {
    const Decoration* pendant = pendantElement(d);
    return pendant != nullptr ? pendant->animationCount() : 0;
}

uint32_t AmazingUnlockNode::pendantAnimationType(int32_t d, int32_t n) const {
    const Decoration* pendant = pendantElement(d);
    return pendant != nullptr ? pendant->animationType(n) : 0;
}

StringMap AmazingUnlockNode::pendantAnimationAt(int32_t d, int32_t n) const {
    const Decoration* pendant = pendantElement(d);
    return pendant != nullptr ? pendant->animationAttrsAt(n) : StringMap();
}

int32_t AmazingUnlockNode::setPendantAnimationAt(int32_t d, int32_t n, const StringMap& attrs) {
    Decoration* pendant = pendantElement(d);
    return pendant != nullptr ? pendant->setAnimationAt(n, attrs) : kResultRequiredNodeMissing;
}

StringMap AmazingUnlockNode::pendantAnimationSet(int32_t d) const {
    const Decoration* pendant = pendantElement(d);
    return pendant != nullptr ? pendant->animationSetAttrs() : StringMap();
}

// Changes an existing animation set and does not create one. The two codes tell the cases apart:
// kResultRequiredNodeMissing means no pendant, kResultNoSuchNode a pendant without a set.
int32_t AmazingUnlockNode::setPendantAnimationSet(int32_t d, const StringMap& attrs) {
    const Decoration* pendant = pendantElement(d);
    if (pendant == nullptr)
        return kResultRequiredNodeMissing;
    AmazingChild* set = pendant->findChildByTag("animationset");
    if (set == nullptr)
        return kResultNoSuchNode;
    set->setAttrs(attrs);
    return 0;
}

int32_t AmazingUnlockNode::setPendantFrameAnimation(int32_t d, const StringMap& attrs) {
    Decoration* pendant = pendantElement(d);
    return pendant != nullptr ? pendant->setFrameAnimation(attrs) : kResultRequiredNodeMissing;
}

int32_t AmazingUnlockNode::updatePendantFrameAnimation(int32_t d, const StringMap& attrs) {
    Decoration* pendant = pendantElement(d);
    return pendant != nullptr ? pendant->updateFrameAnimation(attrs) : kResultRequiredNodeMissing;
}

StringMap AmazingUnlockNode::pendantFrameAnimation(int32_t d) const {
    const Decoration* pendant = pendantElement(d);
    return pendant != nullptr ? pendant->frameAnimationAttrs() : StringMap();
}

// The pendant is looked up before the import, so no picture is imported for a frame that has
// nowhere to go. The import gets a copy because the caller's map is const.
int32_t AmazingUnlockNode::addPendantFrame(int32_t d, const StringMap& attrs) {
    Decoration* pendant = pendantElement(d);
    if (pendant == nullptr)
        return kResultRequiredNodeMissing;
    StringMap stored = attrs;
    if (importPicture(stored) != 0)
        return kResultCopyFailed;
    return pendant->addFrame(stored);
}

int32_t AmazingUnlockNode::pendantFrameCount(int32_t d) const {
    const Decoration* pendant = pendantElement(d);
    return pendant != nullptr ? pendant->frameCount() : 0;
}

// Makes the picture path absolute in the returned copy only. Positions are not converted here,
// unlike in pendantAt.
StringMap AmazingUnlockNode::pendantFrameAt(int32_t d, int32_t n) const {
    const Decoration* pendant = pendantElement(d);
    if (pendant == nullptr)
        return {};
    StringMap attrs = pendant->frameAttrsAt(n);
    absoluteSrc(attrs);
    return attrs;
}

// Passes the attributes on as given: unlike addPendantFrame, it does not run them through
// importPicture.
int32_t AmazingUnlockNode::setPendantFrameAt(int32_t d, int32_t n, const StringMap& attrs) {
    Decoration* pendant = pendantElement(d);
    return pendant != nullptr ? pendant->setFrameAt(n, attrs) : kResultRequiredNodeMissing;
}
