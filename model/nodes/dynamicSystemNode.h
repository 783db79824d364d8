// "dynamic_icons": the pictures from which the launcher draws the calendar, clock and weather icons
// and its health widget; the theme's pictures are taken in when it is built.
#pragma once

#include "model/nodes/resNode.h"

class DynamicSystemNode : public ResNode {
public:
    explicit DynamicSystemNode(ResNode* parent);
};
