// A module's copy of the theme-wide common settings: pictures and colours.
#pragma once

#include "model/nodes/resNode.h"

class CommonSettingNode : public ResNode {
public:
    explicit CommonSettingNode(ResNode* parent);
};
