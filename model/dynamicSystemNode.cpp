// The dynamic-icon pictures.
#include "model/dynamicSystemNode.h"

#include "model/dynamicIconList.h"
#include "model/fileResNodeFactories.h"
#include "model/loadThemeFile.h"

// Adds one picture node per name in every dynamic icon folder, testing the VEXO9.1 flag once for
// all of them. Each picture joins the tree before its theme file is loaded.
DynamicSystemNode::DynamicSystemNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "dynamic_icons") {
    const bool squareOnly = maskHasBits(rootFlags(), kFlagVexo91);
    for (const DynamicIconFolder& folder : kDynamicIconFolders) {
        for (const char* name : folder.names) {
            ResNode* picture = addChild(makeIconNode(name, folder.folder, squareOnly));
            loadThemeFile(picture);
        }
    }
}
