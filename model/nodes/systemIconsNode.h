// The icons of the phone's own apps: "static" (one picture per known app), then "dynamic_icons"
// (the pictures of the dynamic calendar, clock and weather icons).
#pragma once

#include "model/nodes/resNode.h"

class SystemIconsNode : public ResNode {
public:
    explicit SystemIconsNode(ResNode* parent);
};
