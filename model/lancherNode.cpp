// The launcher module: its colours, pictures and common settings.
#include "model/lancherNode.h"

LancherNode::LancherNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "launcher") {
    _folder = "com.quelta.android.launcher/";
}
