// Builds the simple-mode tree from its key tables: the module keys' own mappings, the additions
// from other colour files, the spread of the theme-wide keys, and the module keys' precedence.
#include "model/nodes/simpleModeNode.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "model/nodes/simpleModeImplNode.h"
#include "model/nodes/simpleModeTables.h"
#include "platform/sys/zassert.h"

namespace {

// A new leaf holding every child of parentNode, in child order, whose name is listed; listed
// names that parentNode lacks are passed over.
SimpleModeImplNode* makeSimpleModeLeaf(ResNode* parentNode, const std::string& label, NameList names) {
    // One look-up per child, not one comparison per child and listed name.
    const std::unordered_set<std::string_view> listed(names.begin(), names.end());
    ResNodeSet nodes;
    for (ResNode* child = parentNode->firstChild(); child != nullptr; child = child->next()) {
        if (listed.count(child->name()) != 0)
            nodes.insert(child);
    }
    return new SimpleModeImplNode(label, nodes);
}

std::unique_ptr<ResNode> buildSimpleModeModule(ResNode* resTree, const SimpleModeModuleKeys& module) {
    auto moduleNode = std::make_unique<ResNode>(module.key);
    ResNode* parentNode = resTree->findByPath(colorSourcePath(module.source));
    for (const SimpleModeLeafKeys& leaf : module.leaves) {
        ResNode* groupNode = moduleNode->findChild(leaf.group);
        if (groupNode == nullptr)
            groupNode = moduleNode->addChild(new ResNode(leaf.group));
        if (!ZASSERT(parentNode))
            continue;
        groupNode->addChild(makeSimpleModeLeaf(parentNode, leaf.label, leaf.names));
    }
    return moduleNode;
}

// The leaf at a key path, null when there is none or the node there is no leaf.
SimpleModeImplNode* findLeaf(ResNode* simpleRoot, const SimpleModeKey& key) {
    ResNode* node = simpleRoot->findByPath({key.module, key.group, key.label});
    return node != nullptr && node->isLeaf() ? dynamic_cast<SimpleModeImplNode*>(node) : nullptr;
}

void addSimpleModeMapping(ResNode* simplNode, ResNode* resTree, const SimpleModeAddition& addition) {
    ResNode* simplParentNode = simplNode->findByPath({addition.key.module, addition.key.group});
    ResNode* parentNode = resTree->findByPath(colorSourcePath(addition.source));
    const std::string lastKey = addition.key.label;
    if (!ZASSERT(simplParentNode && parentNode && !lastKey.empty()))
        return;
    ResNodeSet nodes;
    for (const char* name : addition.names) {
        ResNode* p = parentNode->findChild(name);
        if (ZASSERT(p))
            nodes.insert(p);
    }
    ResNode* existing = simplParentNode->findChild(lastKey);
    if (existing == nullptr) {
        simplParentNode->addChild(new SimpleModeImplNode(lastKey, nodes));
        return;
    }
    auto* leaf = dynamic_cast<SimpleModeImplNode*>(existing);
    if (ZASSERT(leaf))
        leaf->addResources(nodes);
}

// The leaves of the theme-wide keys.
std::vector<SimpleModeImplNode*> commonSettingLeaves(ResNode* simplNode) {
    std::vector<SimpleModeImplNode*> leaves;
    ResNode* common = simplNode->findChild(kCommonSettingKey);
    if (common == nullptr)
        return leaves;
    for (ResNode* node : common->collectLeaves()) {
        auto* implNode = dynamic_cast<SimpleModeImplNode*>(node);
        if (ZASSERT(implNode))
            leaves.push_back(implNode);
    }
    return leaves;
}

// A theme-wide key drives the same-named resource in the common settings of every module.
void spreadCommonSettings(ResNode* simplNode, ResNode* resTree) {
    for (SimpleModeImplNode* leaf : commonSettingLeaves(simplNode)) {
        const std::vector<std::string> names = leaf->resourceNamesUnder(kCommonSettingKey);
        for (const char* module : commonSettingSpreadModules()) {
            for (const std::string& name : names) {
                ResNode* node = resTree->findByPathAndName(colorSourcePath({module, true}), name);
                if (ZASSERT(node))
                    leaf->addResource(node);
            }
        }
    }
}

void removeSimpleModeMapping(ResNode* simplNode, ResNode* resTree, const SimpleModeRemoval& removal) {
    SimpleModeImplNode* simpleNode = findLeaf(simplNode, removal.key);
    ResNode* srcNode = resTree->findByPathAndName(colorSourcePath(removal.source), removal.name);
    if (ZASSERT(simpleNode && srcNode))
        simpleNode->removeResource(srcNode);
}

void addCrossModuleMappings(ResNode* simplNode, ResNode* resTree) {
    for (const SimpleModeAddition& addition : simpleModeAdditions())
        addSimpleModeMapping(simplNode, resTree, addition);
    spreadCommonSettings(simplNode, resTree);
    removeSimpleModeMapping(simplNode, resTree, simpleModeRemoval());
}

// Every common-setting resource that a leaf of a module key drives.
ResNodeSet collectCommonSettingClaims(const std::vector<ResNode*>& moduleNodes) {
    ResNodeSet claimed;
    for (ResNode* moduleNode : moduleNodes) {
        for (ResNode* node : moduleNode->collectLeaves()) {
            auto* simpleNode = dynamic_cast<SimpleModeImplNode*>(node);
            if (ZASSERT(simpleNode))
                claimed.merge(simpleNode->commonSettingResources());
        }
    }
    return claimed;
}

// The module keys take precedence: a theme-wide key lets go of every common-setting resource
// that a module's own key drives.
void excludeModuleClaims(ResNode* simplNodeTree) {
    ResNode* commonSettingNode = nullptr;
    std::vector<ResNode*> moduleNodes;
    for (ResNode* child = simplNodeTree->firstChild(); child != nullptr; child = child->next()) {
        if (child->name() != kCommonSettingKey)
            moduleNodes.push_back(child);
        else if (ZASSERT(!commonSettingNode))
            commonSettingNode = child;
    }
    if (commonSettingNode == nullptr)
        return;
    const ResNodeSet claimed = collectCommonSettingClaims(moduleNodes);
    for (ResNode* node : commonSettingNode->collectLeaves()) {
        auto* simplNode = dynamic_cast<SimpleModeImplNode*>(node);
        if (!ZASSERT(simplNode))
            continue;
        for (ResNode* resource : claimed)
            simplNode->removeResource(resource);
    }
}

}  // namespace

std::unique_ptr<ResNode> buildSimpleModeTree(ResNode* resTree) {
    auto root = std::make_unique<ResNode>(kSimpleModeRootName);
    if (!ZASSERT(resTree))
        return root;
    for (const SimpleModeModuleKeys& module : simpleModeModules())
        root->addChild(buildSimpleModeModule(resTree, module).release());
    addCrossModuleMappings(root.get(), resTree);
    excludeModuleClaims(root.get());
    return root;
}
