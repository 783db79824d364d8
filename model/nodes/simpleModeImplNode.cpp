// A simple-mode choice: the shown value of a group of resources, setting them, and saving their files.
#include "model/nodes/simpleModeImplNode.h"

#include <map>

#include "model/nodes/colorTextResNode.h"
#include "model/nodes/simpleModeTables.h"

namespace {

// A colour node carries kind 2 and is a colour value; a colour file has kind 2 as well and is
// neither read nor set by the simple mode.
ColorTextResNode* asColor(ResNode* node) {
    return node->kind() == kKindColor ? dynamic_cast<ColorTextResNode*>(node) : nullptr;
}

}  // namespace

SimpleModeImplNode::SimpleModeImplNode(const std::string& label, const ResNodeSet& nodes) : ResNode(label) {
    // Through addResources, so that the set never holds a null pointer.
    addResources(nodes);
}

std::string SimpleModeImplNode::commonValue() const {
    // Counted in byte-wise order of the texts, so the first of equally frequent texts wins. Every
    // mapped resource counts: the set is ordered by address, and stopping early would make the
    // shown value depend on where the resources happen to lie in memory.
    std::map<std::string, int> counts;
    for (ResNode* node : _mappedNodes) {
        if (ColorTextResNode* color = asColor(node))
            ++counts[color->unscaledColor()];
        else if (node->kind() != kKindColor)
            ++counts[node->value()];
    }
    std::string result;
    int best = 0;
    for (const auto& [text, count] : counts) {
        if (count > best) {
            result = text;
            best = count;
        }
    }
    return result;
}

void SimpleModeImplNode::applyValue(const std::string& value) {
    for (ResNode* node : _mappedNodes) {
        if (ColorTextResNode* color = asColor(node))
            color->setScaledColor(value);
        else if (node->kind() != kKindColor)
            node->setValue(value);
    }
}

bool SimpleModeImplNode::save(bool allVersions) {
    ResNodeSet parents;
    for (ResNode* node : _mappedNodes) {
        if (node->parent() != nullptr)
            parents.insert(node->parent());
    }
    bool saved = true;
    for (ResNode* parentNode : parents) {
        if (!parentNode->save(allVersions))
            saved = false;
    }
    return saved;
}

void SimpleModeImplNode::addResource(ResNode* node) {
    if (node != nullptr)
        _mappedNodes.insert(node);
}

void SimpleModeImplNode::addResources(const ResNodeSet& nodes) {
    for (ResNode* node : nodes)
        addResource(node);
}

void SimpleModeImplNode::removeResource(ResNode* node) {
    _mappedNodes.erase(node);
}

bool SimpleModeImplNode::hasResource(ResNode* node) const {
    return _mappedNodes.count(node) != 0;
}

ResNodeSet SimpleModeImplNode::commonSettingResources() const {
    ResNodeSet nodes;
    for (ResNode* node : _mappedNodes) {
        const ResNode* grandparent = node->ancestor(1);
        if (grandparent != nullptr && grandparent->name() == kCommonSettingKey)
            nodes.insert(node);
    }
    return nodes;
}

std::vector<std::string> SimpleModeImplNode::resourceNamesUnder(const std::string& name) const {
    std::vector<std::string> names;
    for (ResNode* node : _mappedNodes) {
        for (const ResNode* n = node; n != nullptr; n = n->parent()) {
            if (n->name() == name) {
                names.push_back(node->name());
                break;
            }
        }
    }
    return names;
}
