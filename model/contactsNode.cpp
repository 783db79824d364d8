// The contacts module: its colours, pictures and common settings.
#include "model/contactsNode.h"

ContactsNode::ContactsNode(ResNode* parent) : ResNode(parent, 0x70000007u, "contacts") {
    _folder = "com.android.contacts/";
}
