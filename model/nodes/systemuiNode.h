// The notification-panel module: its colours, pictures and common settings.
#pragma once

#include "model/nodes/resNode.h"

class SystemuiNode : public ResNode {
public:
    explicit SystemuiNode(ResNode* parent);
};
