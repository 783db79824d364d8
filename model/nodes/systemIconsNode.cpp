// The icons of the phone's own apps.
#include "model/nodes/systemIconsNode.h"

#include "model/nodes/dynamicSystemNode.h"
#include "model/nodes/staticSystemNode.h"

SystemIconsNode::SystemIconsNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "system") {
    addChild(new StaticSystemNode(this));
    addChild(new DynamicSystemNode(this));
}
