// The notification-panel module: its colours, pictures and common settings.
#include "model/nodes/systemuiNode.h"

#include "model/nodes/commonSettingNode.h"
#include "model/nodes/moduleColorNode.h"
#include "model/nodes/moduleImageNodes.h"

// The colour file comes before the pictures in this module.
SystemuiNode::SystemuiNode(ResNode* parent) : ResNode(parent, 0x70000007u, "systemui") {
    _folder = "com.android.systemui/";
    addChild(newModuleColorNode(this, _flags, systemuiColors(), _folder));
    addChild(new ImageSystemuiNode(rootPath()));
    addChild(new CommonSettingNode(this));
}
