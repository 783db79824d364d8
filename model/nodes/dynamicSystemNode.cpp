// The dynamic-icon pictures.
#include "model/nodes/dynamicSystemNode.h"

#include "model/nodes/dynamicIconList.h"
#include "model/nodes/fileResNodeFactories.h"
#include "model/theme/loadThemeFile.h"

DynamicSystemNode::DynamicSystemNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "dynamic_icons") {
    const bool squareOnly = maskHasBits(rootFlags(), kFlagVexo91);
    for (const DynamicIconFolder& folder : kDynamicIconFolders) {
        for (const char* name : folder.names) {
            FileResNode* picture = makeIconNode(name, folder.folder, squareOnly);
            addChild(picture);
            loadThemeFile(picture);
        }
    }
}
