// A module's copy of the theme-wide common settings: pictures and colours.
#include "model/commonSettingNode.h"

#include "model/moduleColorNode.h"
#include "model/moduleImageNodes.h"
#include "platform/sys/zassert.h"

// Adds the picture child first, then the colour child, whose folder is the parent's path plus
// framework-res-zrext/. With no parent, or a parent whose path is empty, no colour child is added.
CommonSettingNode::CommonSettingNode(ResNode* parent) : ResNode(parent, 0x70000007u, "commonSetting") {
    addChild(new ImageCommonSettingNode(this));

    std::string directoryPath;
    if (_parent != nullptr && !_parent->path().empty())
        directoryPath = _parent->path() + "framework-res-zrext/";
    if (!ZASSERT(!directoryPath.empty()))
        return;
    addChild(newModuleColorNode(this, _flags, commonSettingColors(), directoryPath));
}
