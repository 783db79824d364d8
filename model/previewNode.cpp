// The pictures with which a theme presents itself, in "preview/".
#include "model/previewNode.h"

PreviewNode::PreviewNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "preview") {}
