// The simple mode: a second tree whose leaves set groups of colour resources of the model tree.
#pragma once

#include <memory>

#include "model/resNode.h"

// Builds the simple-mode tree over a theme's model tree; its leaves only point into that tree.
std::unique_ptr<ResNode> buildSimpleModeTree(ResNode* resTree);
