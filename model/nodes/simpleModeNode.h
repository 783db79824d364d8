// The simple mode: a second tree whose leaves set groups of colour resources of the model tree.
#pragma once

#include <memory>

#include "model/nodes/resNode.h"

// Builds the simple-mode tree over a theme's model tree: root "simple mode", the module keys, their
// groups, and a SimpleModeImplNode per label. The leaves only point into resTree, which must
// outlive the returned tree.
std::unique_ptr<ResNode> buildSimpleModeTree(ResNode* resTree);
