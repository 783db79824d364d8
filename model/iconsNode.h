// The theme's icons: system, dynamic and other apps' icons.
#pragma once

#include "model/resNode.h"

class IconsNode : public ResNode {
public:
    explicit IconsNode(ResNode* parent);
};
