// The "amazing" lock-screen style.
#include "model/amazingUnlockNode.h"

AmazingUnlockNode::AmazingUnlockNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "amazing") {}
