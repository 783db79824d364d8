// The notification-panel module: its colours, pictures and common settings.
#include "model/systemuiNode.h"

SystemuiNode::SystemuiNode(ResNode* parent) : ResNode(parent, 0x70000007u, "systemui") {
    _folder = "com.android.systemui/";
}
