// Small node trees for the node tests: a theme root holding one module, and what a test reads from
// a tree (the children's names, the file node at a path).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/nodes/fileResNode.h"
#include "model/nodes/resNode.h"

namespace zth::test {

// A theme root of the mask on the theme folder, holding only the module (a node made with the
// root as its parent, such as IconsNode or WallpaperNode).
template <typename Module>
std::unique_ptr<ResNode> moduleTree(uint32_t mask, const std::string& themeFolder) {
    auto root = std::make_unique<ResNode>(mask, "ZRTheme");
    root->setPath(themeFolder);
    root->addChild(new Module(root.get()));
    return root;
}

// The names of the node's children in order; none when there is no node.
inline std::vector<std::string> childNames(const ResNode* node) {
    std::vector<std::string> names;
    for (const ResNode* child = node != nullptr ? node->firstChild() : nullptr; child != nullptr; child = child->next())
        names.push_back(child->name());
    return names;
}

// The file node at the path below the root; null when there is none or it is another kind of node.
inline FileResNode* fileAt(ResNode* root, const NodePath& path) {
    return dynamic_cast<FileResNode*>(root->findByPath(path));
}

}  // namespace zth::test
