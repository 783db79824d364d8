// A leaf of the simple-mode tree: one high-level choice that reads and sets a fixed group of the
// model tree's resources at once. It points at those resources and owns none of them.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "model/nodes/resNode.h"

// Ordered by address, so that each resource is held once.
using ResNodeSet = std::set<ResNode*>;

class SimpleModeImplNode : public ResNode {
public:
    SimpleModeImplNode(const std::string& label, const ResNodeSet& nodes);

    // The value shown for the choice: the most frequent value among the mapped resources, ties
    // to the byte-wise smallest text; colours count as shown, with their alpha in the full range.
    // Empty when nothing was counted.
    std::string commonValue() const;
    // Gives the value to every mapped resource: colours scaled to each resource's alpha range,
    // other resources through their own setValue. Refusals are not reported; reading the value
    // again shows what was taken.
    void applyValue(const std::string& value);
    // Saves each distinct parent of the mapped resources once (a colour file is written once
    // however many of its resources the choice drives); true when every save succeeded.
    bool save(bool allVersions) override;

    // Null pointers are ignored.
    void addResource(ResNode* node);
    void addResources(const ResNodeSet& nodes);
    void removeResource(ResNode* node);
    bool hasResource(ResNode* node) const;

    const ResNodeSet& mappedNodes() const { return _mappedNodes; }
    // The mapped resources that lie in a module's common settings (their grandparent is named
    // "commonSetting").
    ResNodeSet commonSettingResources() const;
    // In set order, the names of the mapped resources that bear the name or lie below a node
    // that bears it.
    std::vector<std::string> resourceNamesUnder(const std::string& name) const;

private:
    ResNodeSet _mappedNodes;
};
