// The pictures with which a theme presents itself, in "preview/".
#pragma once

#include "model/resNode.h"

class PreviewNode : public ResNode {
public:
    explicit PreviewNode(ResNode* parent);
};
