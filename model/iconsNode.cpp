// The theme's launcher icons.
#include "model/iconsNode.h"

#include "model/systemIconsNode.h"
#include "model/thirdpartyIconsNode.h"

// Gathers the icons under one node, system icons first, then those of other apps.
IconsNode::IconsNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "icons") {
    addChild(new SystemIconsNode(this));
    addChild(new ThirdpartyIconsNode(this));
}
