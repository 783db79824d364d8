// The contacts module: its colours, pictures and common settings.
#pragma once

#include "model/nodes/resNode.h"

class ContactsNode : public ResNode {
public:
    explicit ContactsNode(ResNode* parent);
};
