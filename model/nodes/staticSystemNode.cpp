// The known apps' icons.
#include "model/nodes/staticSystemNode.h"

#include "model/nodes/fileResNodeFactories.h"
#include "model/theme/loadThemeFile.h"
#include "model/nodes/staticIconList.h"

// Builds one icon node per entry of the static icon table. iconList clears and refills two
// parallel vectors, so the name and the mask at one index belong together; each icon becomes a
// child before its theme file is loaded.
StaticSystemNode::StaticSystemNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "static") {
    std::vector<std::string> names;
    std::vector<uint32_t> masks;
    iconList(names, masks);
    const bool squareOnly = maskHasBits(rootFlags(), kFlagVexo91);
    for (FileResNode* icon : makeIconNodesWithMasks(names, masks, "icons/", squareOnly)) {
        addChild(icon);
        loadThemeFile(icon);
    }
}

void StaticSystemNode::iconList(std::vector<std::string>& names, std::vector<uint32_t>& masks) {
    names.clear();
    masks.clear();
    for (const StaticIcon& icon : kStaticIcons) {
        names.emplace_back(icon.name);
        // Group 3, for example, gives 0xE0000007.
        masks.push_back(kStaticIconGroupMasks[icon.group]);
    }
}
