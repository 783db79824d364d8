// The amazing layout accessor's operations on where the pendants stand: visibility, move
// bindings, matches and the drawing order's undo.
#include "lockscreen/pendants/amazingLayoutAccess.h"

#include "model/amazing/amazingUnlockNode.h"
#include "model/utils/resultCodes.h"

// These calls forward to the node that layout() gives at that moment. Without one, the count is 0
// and the searches return empty lists, so a loop over the pendants simply does not run, while the
// writes report kResultNotDone.
std::int32_t AmazingLayoutAccess::pendantCount() const {
    const AmazingUnlockNode* node = layout();
    return node != nullptr ? node->pendantCount() : 0;
}

std::int32_t AmazingLayoutAccess::setPendantVisibility(std::int32_t d, const std::string& expression) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->setPendantVisibility(d, expression) : kResultNotDone;
}

// Removal has its own node call; it is not routed through setPendantVisibility with an empty
// expression.
std::int32_t AmazingLayoutAccess::clearPendantVisibility(std::int32_t d) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->clearPendantVisibility(d) : kResultNotDone;
}

std::vector<std::int32_t> AmazingLayoutAccess::pendantsVisibleWhen(const std::string& expression) const {
    const AmazingUnlockNode* node = layout();
    return node != nullptr ? node->pendantsVisibleWhen(expression) : std::vector<std::int32_t>();
}

// Both axis flags go to the node in one call together with the name, so one call states the whole
// binding for pendant d.
std::int32_t AmazingLayoutAccess::bindPendantMove(std::int32_t d, bool followX, bool followY, const std::string& name) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->bindPendantMove(d, followX, followY, name) : kResultNotDone;
}

std::vector<std::int32_t> AmazingLayoutAccess::pendantsMovedBy(const std::string& name) const {
    const AmazingUnlockNode* node = layout();
    return node != nullptr ? node->pendantsMovedBy(name) : std::vector<std::int32_t>();
}

std::vector<std::int32_t> AmazingLayoutAccess::pendantsMatching(const StringMap& attrs) const {
    const AmazingUnlockNode* node = layout();
    return node != nullptr ? node->pendantsMatching(attrs) : std::vector<std::int32_t>();
}

// The result is unsigned and has no error value: 0 is also what comes back without a layout. Check
// that a layout is open first if that difference matters.
std::uint32_t AmazingLayoutAccess::getPendantAnimationType(std::int32_t d, std::int32_t n) const {
    const AmazingUnlockNode* node = layout();
    return node != nullptr ? node->pendantAnimationType(d, n) : 0;
}

