// A module's copy of the theme-wide common settings: pictures and colours.
#include "model/nodes/commonSettingNode.h"

#include "model/nodes/moduleColorNode.h"
#include "model/nodes/moduleImageNodes.h"
#include "platform/sys/zassert.h"

// Adds the picture child, then the colour child. The colour folder is derived from the parent's
// path, so that path must be set before this node is built; otherwise no colour child is added.
CommonSettingNode::CommonSettingNode(ResNode* parent) : ResNode(parent, 0x70000007u, "commonSetting") {
    addChild(new ImageCommonSettingNode(this));

    std::string directoryPath;
    if (_parent != nullptr && !_parent->path().empty())
        directoryPath = _parent->path() + "framework-res-zrext/";
    if (!ZASSERT(!directoryPath.empty()))
        return;
    addChild(newModuleColorNode(this, _flags, commonSettingColors(), directoryPath));
}
