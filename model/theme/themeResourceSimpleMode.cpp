// The theme manager's simple-mode operations: each looks its key path up in the simple-mode tree
// and hands the call to the node there.
#include "model/nodes/simpleModeImplNode.h"
#include "model/theme/themeResource.h"
#include "platform/sys/zassert.h"

namespace {

// The leaf at a key path; null when the path names no node, or a node that is no leaf.
SimpleModeImplNode* leafAt(ResNode* simpleModeTree, const NodePath& keyPath) {
    ResNode* node = simpleModeTree->findByPath(keyPath);
    return node != nullptr && node->isLeaf() ? dynamic_cast<SimpleModeImplNode*>(node) : nullptr;
}

}  // namespace

std::vector<std::string> ThemeResource::getSimpleModeKeys(const NodePath& keyPath) const {
    std::vector<std::string> keys;
    if (!ZASSERT(simpleModeTree))
        return keys;
    const ResNode* node = simpleModeTree->findByPath(keyPath);
    for (const ResNode* child = node != nullptr ? node->firstChild() : nullptr; child != nullptr; child = child->next())
        keys.push_back(child->name());
    return keys;
}

std::string ThemeResource::getSimpleModeValue(const NodePath& keyPath) const {
    if (!ZASSERT(simpleModeTree))
        return {};
    const SimpleModeImplNode* leaf = leafAt(simpleModeTree.get(), keyPath);
    return leaf != nullptr ? leaf->commonValue() : std::string();
}

void ThemeResource::setSimpleModeValue(const NodePath& keyPath, const std::string& value) {
    if (!ZASSERT(simpleModeTree))
        return;
    if (SimpleModeImplNode* leaf = leafAt(simpleModeTree.get(), keyPath))
        leaf->applyValue(value);
}

bool ThemeResource::commitSimpleMode(const NodePath& keyPath) {
    if (!ZASSERT(simpleModeTree))
        return false;
    SimpleModeImplNode* leaf = leafAt(simpleModeTree.get(), keyPath);
    return leaf != nullptr && leaf->save(true);
}
