// The theme's launcher icons: "system" (the known apps' icons and the dynamic-icon pictures), then
// "thirdparty" (the frame pictures for all other apps and the icons added for other apps).
#pragma once

#include "model/nodes/resNode.h"

class IconsNode : public ResNode {
public:
    explicit IconsNode(ResNode* parent);
};
