// "static": one icon picture per known app of the phone, in "icons/", each with the mask of the
// versions and editions in which the app exists; the theme's pictures are taken in when it is built.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/nodes/resNode.h"

class StaticSystemNode : public ResNode {
public:
    explicit StaticSystemNode(ResNode* parent);

    // The icon file names in list order, and beside them the flag mask of each.
    static void iconList(std::vector<std::string>& names, std::vector<uint32_t>& masks);
};
