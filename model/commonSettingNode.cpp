// A module's copy of the theme-wide common settings: pictures and colours.
#include "model/commonSettingNode.h"

CommonSettingNode::CommonSettingNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "commonSetting") {}
