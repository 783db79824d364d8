// A module's colour file node built from its colour table.
#include "model/nodes/moduleColorNode.h"

#include <string_view>

#include "model/nodes/resNode.h"

ModuleColorDefaults moduleColorDefaults(std::span<const ColorResource> table, uint32_t groupBase) {
    static constexpr uint32_t kVersionBits[] = {kFlagVexo50, kFlagVexo80, kFlagVexo91};
    ModuleColorDefaults defaults;
    for (const uint32_t version : kVersionBits) {
        ResourceGroup group{groupBase | version, {}};
        for (const ColorResource& resource : table) {
            if (maskHasBits(resource.versions, version))
                group.names.emplace_back(resource.name);
        }
        defaults.groups.push_back(std::move(group));
    }
    for (const ColorResource& resource : table) {
        defaults.defaultValues[resource.name] = resource.defaultValue;
        if (std::string_view(resource.element) != kColorElement)
            defaults.elementMap[resource.name] = resource.element;
    }
    return defaults;
}

ConfigResNode* newModuleColorNode(ResNode* parent, uint32_t flags, std::span<const ColorResource> table,
                                  const std::string& folder) {
    const ModuleColorDefaults defaults = moduleColorDefaults(table, clearMaskBits(flags, kFlagsAllVersions));
    return new ConfigResNode(parent, flags, "text", defaults.groups, defaults.defaultValues, kColorElement,
                             defaults.elementMap, folder);
}
