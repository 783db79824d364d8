// The icons of the phone's own apps.
#include "model/systemIconsNode.h"

#include "model/dynamicSystemNode.h"
#include "model/staticSystemNode.h"

SystemIconsNode::SystemIconsNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "system") {
    addChild(new StaticSystemNode(this));
    addChild(new DynamicSystemNode(this));
}
