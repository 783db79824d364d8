// The launcher module: its colours, pictures and common settings.
#pragma once

#include "model/resNode.h"

class LancherNode : public ResNode {
public:
    explicit LancherNode(ResNode* parent);
};
