// An unlocker read from the amazing layout, with its start and end areas: tells a click unlocker
// (start and end areas coincide) from a slide unlocker.
#pragma once

#include <cstdint>
#include <vector>

#include "model/amazing/amazingChild.h"

// Kinds of an unlocker.
constexpr int32_t kUnlockerOther = 0;
constexpr int32_t kUnlockerClick = 1;
constexpr int32_t kUnlockerSlide = 2;

class UnlockerData : public AmazingChild {
public:
    explicit UnlockerData(const tinyxml2::XMLElement* element);
    ~UnlockerData() override;

    // Its "StartPoint" and "EndPoint" children, in order. They are looked up on each call, so
    // they always match the children as they are now.
    std::vector<const AmazingChild*> startPoints() const;
    std::vector<const AmazingChild*> endPoints() const;

    // Click when there is exactly one start point, at least one end point and the first end
    // point covers the start point's area; slide when the first end point covers another area;
    // else other.
    int32_t classifyUnlocker() const;
    // Equal "x", "y", "w" and "h" texts (texts, not numbers: "100" and "100.0" differ).
    static bool sameArea(const AmazingChild& a, const AmazingChild& b);

private:
    std::vector<const AmazingChild*> childrenTagged(const std::string& tag) const;
};
