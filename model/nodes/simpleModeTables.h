// The simple mode's keys as data: for each module its groups and labels with the colour resources
// each label drives, the mappings that reach into other modules' colour files, and the spread of
// the theme-wide keys over every module's common settings.
#pragma once

#include <span>
#include <string>

#include "model/nodes/resNode.h"

using NameList = std::span<const char* const>;

// A model node whose children are colour resources: a module's colour file {module, "text"}, or
// the colour file of the module's common settings {module, "commonSetting", "text"}.
struct ColorSource {
    const char* module;
    bool commonSetting;
};
NodePath colorSourcePath(const ColorSource& source);

// A simple-mode key: module, group and label, the names of a leaf's path below the root.
struct SimpleModeKey {
    const char* module;
    const char* group;
    const char* label;
};

// One label of a group and the names of the resources it drives (a name the source node lacks
// maps nothing).
struct SimpleModeLeafKeys {
    const char* group;
    const char* label;
    NameList names;
};

// One module node: its key, the colour node its leaves map and its labels, grouped in order.
struct SimpleModeModuleKeys {
    const char* key;
    ColorSource source;
    std::span<const SimpleModeLeafKeys> leaves;
};

// Further resources given to an existing leaf; every name must be a child of the source node.
struct SimpleModeAddition {
    SimpleModeKey key;
    ColorSource source;
    NameList names;
};

// A resource taken away from a leaf after the spread.
struct SimpleModeRemoval {
    SimpleModeKey key;
    ColorSource source;
    const char* name;
};

inline constexpr const char* kSimpleModeRootName = "simple mode";
// The module key of the theme-wide keys, which is also the name of every module's common settings.
inline constexpr const char* kCommonSettingKey = "commonSetting";

// "launcher", "commonSetting", "contacts", "mms", "systemui", in the order of the module nodes.
std::span<const SimpleModeModuleKeys> simpleModeModules();
std::span<const SimpleModeAddition> simpleModeAdditions();
// The modules whose common-setting colours the theme-wide keys also drive, beside the contacts
// module's that their labels name.
NameList commonSettingSpreadModules();
const SimpleModeRemoval& simpleModeRemoval();
