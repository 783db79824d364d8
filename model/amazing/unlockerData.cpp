// Unlockers: start and end areas and the click / slide classification.
#include "model/amazing/unlockerData.h"

// Sorts an unlocker by comparing the attribute texts of its area children, which one tag filter
// looks up afresh on each call. The pointers handed out are borrowed from the children and must
// not outlive them.
UnlockerData::UnlockerData(const tinyxml2::XMLElement* element) : AmazingChild(element) {}

UnlockerData::~UnlockerData() = default;

std::vector<const AmazingChild*> UnlockerData::childrenTagged(const std::string& tag) const {
    std::vector<const AmazingChild*> tagged;
    for (const std::unique_ptr<AmazingChild>& child : children()) {
        if (child->getTag() == tag)
            tagged.push_back(child.get());
    }
    return tagged;
}

std::vector<const AmazingChild*> UnlockerData::startPoints() const { return childrenTagged("StartPoint"); }

std::vector<const AmazingChild*> UnlockerData::endPoints() const { return childrenTagged("EndPoint"); }

int32_t UnlockerData::classifyUnlocker() const {
    const std::vector<const AmazingChild*> starts = startPoints();
    const std::vector<const AmazingChild*> ends = endPoints();
    // Two start points give other even if an end point matches one of them. With a single start
    // point, end points after the first have no influence.
    if (starts.size() != 1 || ends.empty())
        return kUnlockerOther;
    return sameArea(*starts.front(), *ends.front()) ? kUnlockerClick : kUnlockerSlide;
}

bool UnlockerData::sameArea(const AmazingChild& a, const AmazingChild& b) {
    for (const char* name : {"x", "y", "w", "h"}) {
        if (a.getAttr(name) != b.getAttr(name))
            return false;
    }
    return true;
}
