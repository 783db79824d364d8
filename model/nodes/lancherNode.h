// The launcher module: its colours, pictures and common settings.
#pragma once

#include "model/nodes/resNode.h"

class LancherNode : public ResNode {
public:
    explicit LancherNode(ResNode* parent);
};
