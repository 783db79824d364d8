// The dialler module: its colours, pictures and common settings.
#include "model/phoneNode.h"

#include "model/commonSettingNode.h"
#include "model/moduleColorNode.h"
#include "model/moduleImageNodes.h"

PhoneNode::PhoneNode(ResNode* parent) : ResNode(parent, 0x70000007u, "phone") {
    _folder = "com.android.phone/";
    addChild(new ImagePhoneNode(rootPath()));
    addChild(newModuleColorNode(this, _flags, phoneColors(), _folder));
    addChild(new CommonSettingNode(this));
}
