// "thirdparty": the pictures for the icons of every app the theme has no picture for. "mode" holds
// the frame pictures the launcher applies to them (border, mask, the backgrounds found in the
// theme), "image" the icons the designer added for other apps; both come from the theme's
// "icons/" folder when the tree is built.
#pragma once

#include <string>

#include "model/nodes/resNode.h"

class ThirdpartyIconsNode : public ResNode {
public:
    explicit ThirdpartyIconsNode(ResNode* parent);

    // "icon_background.png" and the numbered "icon_background_00.png" to "icon_background_99.png".
    static bool isIconBackgroundName(const std::string& name);
};
