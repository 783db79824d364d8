// The theme's launcher icons.
#include "model/nodes/iconsNode.h"

#include "model/nodes/systemIconsNode.h"
#include "model/nodes/thirdpartyIconsNode.h"

// Builds the known apps' icons before the third-party ones, with this node as parent of both.
IconsNode::IconsNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "icons") {
    addChild(new SystemIconsNode(this));
    addChild(new ThirdpartyIconsNode(this));
}
