// The video lock screen: its configuration and pictures under "unlock/".
#pragma once

#include "model/resNode.h"

class VideoUnlockNode : public ResNode {
public:
    explicit VideoUnlockNode(ResNode* parent);
};
