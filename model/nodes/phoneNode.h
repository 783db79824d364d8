// The dialler module: its colours, pictures and common settings.
#pragma once

#include "model/nodes/resNode.h"

class PhoneNode : public ResNode {
public:
    explicit PhoneNode(ResNode* parent);
};
