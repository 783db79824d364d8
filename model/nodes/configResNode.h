// One module's colour file "theme.xml": a child text or colour node per resource of the module,
// built from the module's default lists, read over from the theme's file, written back whole.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/nodes/resNode.h"
#include "model/utils/stringMap.h"

// The resources of one set of skin versions, in the order the module lists them.
struct ResourceGroup {
    uint32_t mask = 0;
    std::vector<std::string> names;
};

using ResourceGroups = std::vector<ResourceGroup>;

class ConfigResNode : public ResNode {
public:
    // Builds the children from the groups and defaults, then reads [theme folder][folder]theme.xml.
    // elementMap names the element of each resource not written as defaultElementName.
    ConfigResNode(ResNode* parent, uint32_t flags, const std::string& name, const ResourceGroups& groups,
                  const StringMap& defaultValues, const std::string& defaultElementName, const StringMap& elementMap,
                  const std::string& folder);

    // Writes theme.xml from the children; without allVersions only the resources of the open
    // theme. Nothing to write leaves an existing file untouched. true on success.
    bool save(bool allVersions) override;

    // Each name's mask: the OR of the masks of the groups that list it.
    static std::map<std::string, uint32_t> masksByName(const ResourceGroups& groups);
    // The names of all groups in one order that keeps the order of each group, each name once.
    static std::vector<std::string> mergedNames(const ResourceGroups& groups);

private:
    void buildChildren(const ResourceGroups& groups, const StringMap& defaultValues);
    void load();
    std::string elementNameOf(const std::string& resource) const;
    std::string filePath();

    std::string _rootElementName = "resources";
    std::string _defaultElementName;
    StringMap _elementMap;
};
