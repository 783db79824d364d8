// A module's colour file node built from its colour table.
#include "model/nodes/moduleColorNode.h"

#include <map>
#include <mutex>
#include <string_view>
#include <utility>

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
    // The tables are constant, so each module's layout is worked out once, not at every opening
    // of a theme. The key is the table and the flags the groups are based on.
    struct Built {
        ModuleColorDefaults defaults;
        ConfigResLayout layout;
    };
    static std::mutex mutex;
    static std::map<std::pair<const ColorResource*, uint32_t>, Built> built;
    const uint32_t groupBase = clearMaskBits(flags, kFlagsAllVersions);
    const Built* module = nullptr;
    {
        const std::lock_guard lock(mutex);
        const auto [entry, added] = built.try_emplace({table.data(), groupBase});
        if (added) {
            entry->second.defaults = moduleColorDefaults(table, groupBase);
            const ModuleColorDefaults& defaults = entry->second.defaults;
            entry->second.layout =
                ConfigResNode::layoutOf(defaults.groups, defaults.defaultValues, kColorElement, defaults.elementMap);
        }
        // Entries of a map stay where they are while others are added.
        module = &entry->second;
    }
    return new ConfigResNode(parent, flags, "text", module->layout, kColorElement, module->defaults.elementMap,
                             folder);
}
