// The amazing layout accessor's writes and reads of the elements the pages edit by role: the
// clock, the texts, the charge pictures and the smart icon, and the screen height they are
// measured against.
#include "lockscreen/pendants/amazingLayoutAccess.h"

#include "model/amazing/amazingUnlockNode.h"
#include "model/utils/resultCodes.h"

// The reads and writes below keep no state of their own. Each asks layout() for the node at the
// moment of the call and passes its arguments on unchanged, so a caller never holds a node pointer
// that could go stale. With no node, a read gives an empty value and a write gives kResultNotDone.
std::vector<std::string> AmazingLayoutAccess::clockPictureFiles() const {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->clockImageFiles() : std::vector<std::string>();
}

// The node's own result code comes back as it is. kResultNotDone from here can mean that there was
// no layout to write to.
std::int32_t AmazingLayoutAccess::setClockPicture(std::int32_t n, const std::string& source) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->setClockPicture(n, source) : kResultNotDone;
}

std::int32_t AmazingLayoutAccess::setClockElementAttributes(std::uint32_t bit, const StringMap& attrs) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->setClockElement(bit, attrs) : kResultNotDone;
}

std::int32_t AmazingLayoutAccess::setTextAttribute(const std::string& key, const std::string& name,
                                                   const std::string& value) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->setTextAttribute(key, name, value) : kResultNotDone;
}

std::int32_t AmazingLayoutAccess::setTextAttributes(const std::string& key, const StringMap& attrs) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->setTextAttributes(key, attrs) : kResultNotDone;
}

// An empty map stands for no layout, so a caller has to look for the attributes it needs before
// using them.
StringMap AmazingLayoutAccess::chargePicture(std::int32_t n) const {
    const AmazingUnlockNode* node = layout();
    return node != nullptr ? node->chargeImageAt(n) : StringMap();
}

std::int32_t AmazingLayoutAccess::setChargePicture(std::int32_t n, const StringMap& attrs) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->setChargeImage(n, attrs) : kResultNotDone;
}

// An empty string is the answer without a layout, and it carries no error code. A caller that must
// tell a missing layout from an empty attribute cannot do so from this result alone.
std::string AmazingLayoutAccess::smartIconAttribute(const std::string& name) const {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->smartIconAttribute(name) : std::string();
}

std::int32_t AmazingLayoutAccess::setSmartIconAttribute(const std::string& name, const std::string& value) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->setSmartIconAttribute(name, value) : kResultNotDone;
}

std::int32_t AmazingLayoutAccess::setScreenHeight(std::int32_t height) {
    AmazingUnlockNode* node = layout();
    return node != nullptr ? node->setScreenHeight(height) : kResultNotDone;
}
