// The notification-panel module: its colours, pictures and common settings.
#include "model/systemuiNode.h"

#include "model/commonSettingNode.h"
#include "model/moduleColorNode.h"
#include "model/moduleImageNodes.h"

// The colour file comes before the pictures in this module.
SystemuiNode::SystemuiNode(ResNode* parent) : ResNode(parent, 0x70000007u, "systemui") {
    _folder = "com.android.systemui/";
    addChild(newModuleColorNode(this, _flags, systemuiColors(), _folder));
    addChild(new ImageSystemuiNode(rootPath()));
    addChild(new CommonSettingNode(this));
}
