// The dialler module: its colours, pictures and common settings.
#include "model/nodes/phoneNode.h"

#include "model/nodes/commonSettingNode.h"
#include "model/nodes/moduleColorNode.h"
#include "model/nodes/moduleImageNodes.h"

PhoneNode::PhoneNode(ResNode* parent) : ResNode(parent, 0x70000007u, "phone") {
    _folder = "com.android.phone/";
    addChild(new ImagePhoneNode(rootPath()));
    addChild(newModuleColorNode(this, _flags, phoneColors(), _folder));
    addChild(new CommonSettingNode(this));
}
