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

// The children of a colour file node as the groups, defaults and element names give them: each
// resource once, in file order, with its mask, default and whether it is written as a colour.
// Worked out once per module and shared by every theme opened.
struct ConfigResLayout {
    struct Resource {
        std::string name;
        uint32_t mask = 0;
        std::string defaultValue;
        bool color = false;
    };
    std::vector<Resource> resources;
};

class ConfigResNode : public ResNode {
public:
    // Builds the children from the groups and defaults, then reads [theme folder][folder]theme.xml.
    // elementMap names the element of each resource not written as defaultElementName.
    ConfigResNode(ResNode* parent, uint32_t flags, const std::string& name, const ResourceGroups& groups,
                  const StringMap& defaultValues, const std::string& defaultElementName, const StringMap& elementMap,
                  const std::string& folder);
    // The same from a layout made by layoutOf() with these element names.
    ConfigResNode(ResNode* parent, uint32_t flags, const std::string& name, const ConfigResLayout& layout,
                  const std::string& defaultElementName, const StringMap& elementMap, const std::string& folder);

    // Writes theme.xml from the children; without allVersions only the resources of the open
    // theme. With allVersions also those of its other editions and sizes, but of another skin
    // version only a resource whose value is not its default: a value set while the theme was of
    // that version, kept for an export as that version; the defaults of other versions would only
    // make the theme's file hold more than its package. Nothing to write leaves an existing file
    // untouched. true on success. A file that was there but could not be read is never written
    // over: false, with its cause recorded.
    bool save(bool allVersions) override;
    // 0, or why the theme's theme.xml could not be read when the node was built (-42 not
    // well-formed, -48 nested too deep, -43 too large, -1 unreadable), also recorded as the node's error; the
    // resources then hold their defaults.
    int32_t readResult() const { return _readResult; }
    // The colour file's path in the theme folder.
    std::string relativeFilePath() const;

    // Each name's mask: the OR of the masks of the groups that list it.
    static std::map<std::string, uint32_t> masksByName(const ResourceGroups& groups);
    // The names of all groups in one order that keeps the order of each group, each name once.
    static std::vector<std::string> mergedNames(const ResourceGroups& groups);
    // The children that the first constructor builds from these.
    static ConfigResLayout layoutOf(const ResourceGroups& groups, const StringMap& defaultValues,
                                    const std::string& defaultElementName, const StringMap& elementMap);

private:
    void buildChildren(const ConfigResLayout& layout);
    void load();
    std::string elementNameOf(const std::string& resource) const;
    std::string filePath();

    std::string _rootElementName = "resources";
    std::string _defaultElementName;
    StringMap _elementMap;
    StringMap _defaultValues;
    int32_t _readResult = 0;
};
