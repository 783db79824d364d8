// The contacts module: its colours, pictures and common settings.
#include "model/contactsNode.h"

#include "model/commonSettingNode.h"
#include "model/moduleColorNode.h"
#include "model/moduleImageNodes.h"

ContactsNode::ContactsNode(ResNode* parent) : ResNode(parent, 0x70000007u, "contacts") {
    _folder = "com.android.contacts/";
    addChild(new ImageContactsNode(rootPath()));
    addChild(newModuleColorNode(this, _flags, contactsColors(), _folder));
    addChild(new CommonSettingNode(this));
}
