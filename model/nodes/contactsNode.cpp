// The contacts module: its colours, pictures and common settings.
#include "model/nodes/contactsNode.h"

#include "model/nodes/commonSettingNode.h"
#include "model/nodes/moduleColorNode.h"
#include "model/nodes/moduleImageNodes.h"

// Builds the module's picture, colour and common-setting children in that order; _folder is set
// first because the colour node is handed it as the place of its theme.xml.
ContactsNode::ContactsNode(ResNode* parent) : ResNode(parent, 0x70000007u, "contacts") {
    _folder = "com.android.contacts/";
    addChild(new ImageContactsNode(rootPath()));
    addChild(newModuleColorNode(this, _flags, contactsColors(), _folder));
    addChild(new CommonSettingNode(this));
}
