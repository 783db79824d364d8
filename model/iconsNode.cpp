// The theme's icons: system, dynamic and other apps' icons.
#include "model/iconsNode.h"

IconsNode::IconsNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "icons") {}
