// Builds a module's colour file node "text" from the module's colour table: one version group per
// skin, the defaults and the resources written under another element than "color".
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/nodes/configResNode.h"
#include "model/nodes/moduleColorTables.h"

// The three version groups (groupBase|0x1, groupBase|0x2, groupBase|0x4), each listing the
// table's resources of that skin in table order, with the defaults and the element map.
struct ModuleColorDefaults {
    ResourceGroups groups;
    StringMap defaultValues;
    StringMap elementMap;
};
ModuleColorDefaults moduleColorDefaults(std::span<const ColorResource> table, uint32_t groupBase);

// The colour node "text" under parent (linked, not appended), its groups based on flags without
// the version bits; reads [theme folder][folder]theme.xml. The table is one of the constant tables
// of moduleColorTables.h: what is worked out from it is kept by its address.
ConfigResNode* newModuleColorNode(ResNode* parent, uint32_t flags, std::span<const ColorResource> table,
                                  const std::string& folder);
