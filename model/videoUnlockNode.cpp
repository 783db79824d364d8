// The video lock screen: its configuration and pictures under "unlock/".
#include "model/videoUnlockNode.h"

VideoUnlockNode::VideoUnlockNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "video") {
    _folder = "unlock/";
}
