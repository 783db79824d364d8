// Takes a theme's existing file into the file node that stands for it.
#include "model/theme/loadThemeFile.h"

#include "model/nodes/fileResNode.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/zassert.h"

int32_t loadThemeFile(FileResNode* node) {
    if (!ZASSERT(node))
        return kResultFileMissing;
    // Empty when the tree has no theme folder or the node no folder: then there is no file of the
    // theme to look at, and a bare name must not be looked up in the current directory.
    const std::string folder = node->absolutePath();
    if (folder.empty())
        return kResultFileMissing;
    return node->loadThemeFile(folder + node->name());
}
