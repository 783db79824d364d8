// Shared by the simple-mode tests: a model tree made from the key tables, node paths, and the
// mapping that the theme-wide keys must end with.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/nodes/colorTextResNode.h"
#include "model/nodes/resNode.h"
#include "model/nodes/simpleModeImplNode.h"
#include "model/nodes/simpleModeTables.h"

namespace simple_mode_test {

// The seven modules that have common settings.
inline const std::vector<std::string> kModules = {"contacts", "launcher", "systemui", "mms",
                                                  "phone",    "recorder", "telecom"};

// A node's names from below the root, joined with '/': "phone/commonSetting/text/vexo_accent".
inline std::string nodePath(const ResNode* node) {
    // The loop goes from the node up and puts each name in front of the path so far. It stops at
    // the node that has no parent, so the root's own name is left out, and the root itself or a
    // null node gives an empty string.
    std::string path;
    for (; node != nullptr && node->parent() != nullptr; node = node->parent())
        path = path.empty() ? node->name() : node->name() + "/" + path;
    return path;
}

// Must give the same text as nodePath does for the colour node meant, because makeModelTree stores
// names under this text and looks them up by nodePath. For example, {"phone", true} gives
// "phone/commonSetting/text" and {"launcher", false} gives "launcher/text".
inline std::string sourcePathText(const ColorSource& source) {
    return std::string(source.module) + (source.commonSetting ? "/commonSetting/text" : "/text");
}

// As a set, the result depends neither on the order of the mapped nodes nor on a node being mapped
// twice, so a comparison with it cannot notice either.
inline std::set<std::string> mappedPaths(const SimpleModeImplNode& leaf) {
    std::set<std::string> paths;
    for (const ResNode* node : leaf.mappedNodes())
        paths.insert(nodePath(node));
    return paths;
}

// A model tree whose colour nodes hold exactly the resources the key tables name (every module's
// common settings hold the theme-wide keys' names, as the modules' common-setting files all do),
// each a colour "#ffffff", without the resource paths listed in omitted.
inline std::unique_ptr<ResNode> makeModelTree(const std::set<std::string>& omitted = {}) {
    // Resource names by the path of their colour node. A name that several keys share is in its
    // list several times here; the repeats are dropped when the nodes are made.
    std::map<std::string, std::vector<std::string>> names;
    for (const SimpleModeModuleKeys& module : simpleModeModules()) {
        for (const SimpleModeLeafKeys& leaf : module.leaves) {
            for (const std::string& moduleName : kModules) {
                // A theme-wide key passes for each of the seven modules, whatever module its
                // source names. The names of another key go only to the module of its source, so
                // that module must be in kModules or they are left out without a message.
                const bool themeWide = std::string(module.key) == kCommonSettingKey;
                if (!themeWide && moduleName != module.source.module)
                    continue;
                // The temporary source only borrows the module name's characters, which is enough
                // because sourcePathText copies them into its result at once.
                auto& list = names[sourcePathText({moduleName.c_str(), module.source.commonSetting})];
                list.insert(list.end(), leaf.names.begin(), leaf.names.end());
            }
        }
    }
    for (const SimpleModeAddition& addition : simpleModeAdditions()) {
        // An addition names its source itself, so its names go to that one colour node and not to
        // all modules.
        auto& list = names[sourcePathText(addition.source)];
        list.insert(list.end(), addition.names.begin(), addition.names.end());
    }
    auto root = std::make_unique<ResNode>("ZRTheme");
    for (const std::string& moduleName : kModules) {
        ResNode* module = root->addChild(new ResNode(moduleName));
        ResNode* text = module->addChild(new ResNode("text"));
        // The chained call relies on addChild returning the node just added: "text" has to end up
        // below the common-setting node for its path to match the keys of names.
        ResNode* commonText = module->addChild(new ResNode(kCommonSettingKey))->addChild(new ResNode("text"));
        // Both colour nodes are made for each module, fourteen in all, even if the tables name
        // nothing for one of them: names[base] is then an empty list and the node stays without
        // children.
        for (ResNode* colorNode : {text, commonText}) {
            const std::string base = nodePath(colorNode);
            std::set<std::string> added;
            for (const std::string& name : names[base]) {
                // Omitted entries are full paths, so "phone/commonSetting/text/vexo_accent" takes
                // the resource from phone alone. The insertion succeeds only the first time a name
                // comes up, which gives one node per name although several keys may list it.
                if (omitted.count(base + "/" + name) == 0 && added.insert(name).second)
                    colorNode->addChild(new ColorTextResNode(name, std::string("#ffffff")));
            }
        }
    }
    return root;
}

// Resources that a theme-wide key does not drive in the listed modules' common settings.
struct MappingException {
    // Group and label together pick the key in the expected mapping, so they must be spelled
    // exactly as in the key tables.
    const char* group;
    const char* label;
    const char* resource;
    std::vector<std::string> modules;
};

// Each row takes one resource of one key away from the modules it lists; the other modules keep
// it. The "vexo_color_bg" row, for example, lists contacts, systemui and mms, so the key still
// drives that resource in launcher, phone, recorder and telecom.
inline const std::vector<MappingException> kCommonSettingExceptions = {
    {"dial", "background color", "vexo_color_gray_1", {"mms"}},
    {"dial", "background color", "vexo_navigationbar_bg_blur", {"mms"}},
    {"dial", "background color", "vexo_subtab_bg", {"mms"}},
    {"dial", "background color", "vexo_subtab_bg_blur", {"mms"}},
    {"dial", "background color", "vexo_black_color_alpha_5", {"systemui", "mms"}},
    {"dial", "background color", "vexo_color_bg", {"contacts", "systemui", "mms"}},
    {"dial", "highlight color", "vexo_accent", {"contacts", "launcher", "systemui", "mms"}},
    {"dial", "highlight color", "vexo_functional_blue", {"mms"}},
    {"dial", "highlight color", "vexo_functional_red", {"mms"}},
    {"dial", "highlight color", "vexo_color_gray_8", {"contacts"}},
    {"dial", "highlight color", "vexo_switch_bg_on", {"launcher", "mms"}},
    {"dial", "highlight color", "vexo_control_hightlight", {"contacts", "systemui"}},
    {"dial", "highlight color", "vexo_checkbox_boxedge", {"launcher", "mms"}},
    {"dial", "highlight color", "vexo_switch_outline_off", {"launcher", "mms"}},
    {"dialing settings", "first level icon text", "vexo_primary", {"contacts", "systemui", "mms"}},
    {"dialing settings", "first level icon text", "vexo_color_gray_10", {"contacts", "systemui", "mms"}},
    {"dialing settings", "first level icon text", "vexo_black", {"contacts", "mms"}},
    {"dialing settings", "first level icon text", "vexo_button_text_color", {"contacts"}},
    {"dialing settings", "first level icon text", "vexo_button_text_disabled", {"contacts"}},
    {"dialing settings", "first level icon text", "vexo_svg_icon_light_default", {"contacts", "mms", "phone"}},
    {"dialing settings", "first level icon text", "vexo_svg_icon_light_disabled", {"contacts", "mms", "phone"}},
    {"dialing settings", "first level icon text", "vexo_list_primary_default", {"contacts"}},
    {"dialing settings", "first level icon text", "vexo_message_text_color", {"contacts"}},
    {"dialing settings", "first level icon text", "vexo_listitem_text_color", {"contacts"}},
    {"dialing settings", "first level icon text", "vexo_text_dark", {"contacts", "mms"}},
    {"dialing settings", "first level icon text", "vexo_text_disabled", {"contacts", "mms"}},
    {"dialing settings", "first level icon text", "vexo_spinner_icon", {"contacts"}},
    {"dialing settings", "first level icon text", "vexo_text_primary", {"contacts", "systemui", "mms"}},
    {"dialing settings", "first level icon text", "vexo_appbar_icon", {"contacts", "systemui", "mms"}},
    {"dialing settings", "first level icon text", "vexo_appbar_icon_pressed", {"contacts", "systemui", "mms"}},
    {"dialing settings", "first level icon text", "vexo_appbar_title", {"contacts", "systemui", "mms"}},
    {"dialing settings", "first level icon text", "vexo_toolbar_icon", {"contacts", "systemui", "mms"}},
    {"dialing settings", "first level icon text", "vexo_toolbar_icon_pressed", {"contacts", "systemui", "mms"}},
    {"dialing settings", "first level icon text", "vexo_toolbar_text", {"contacts", "mms"}},
    {"dialing settings", "first level icon text", "vexo_toolbar_text_pressed", {"contacts", "mms"}},
    {"dialing settings", "first level icon text", "vexo_secondary_text_dark", {"mms"}},
    {"dialing settings", "first level icon text", "vexo_secondary_text_dark_disabled", {"mms"}},
    {"dialing settings", "first level icon text", "vexo_gray_2", {"contacts"}},
    {"contact list", "dividing line", "divider_horizontal_color_vexo", {"mms"}},
    {"contact details", "secondary icon text", "vexo_color_gray_7", {"mms", "phone"}},
    {"contact details", "secondary icon text", "vexo_color_gray_5", {"launcher", "mms"}},
    {"contact details", "secondary icon text", "vexo_icon_tertiary", {"mms", "phone"}},
    {"contact details", "secondary icon text", "vexo_secondary", {"systemui"}},
};

// What each theme-wide key drives once the tree is built: every name of its label in the common
// settings of all seven modules, less the exceptions, and for one key four launcher colours.
inline std::map<std::pair<std::string, std::string>, std::set<std::string>> expectedCommonSettingMapping() {
    std::map<std::pair<std::string, std::string>, std::set<std::string>> expected;
    for (const SimpleModeModuleKeys& module : simpleModeModules()) {
        if (std::string(module.key) != kCommonSettingKey)
            continue;
        for (const SimpleModeLeafKeys& leaf : module.leaves) {
            // The lookup makes the entry even for a label without names, so such a key is still
            // expected, with an empty set, and still counted.
            auto& paths = expected[{leaf.group, leaf.label}];
            for (const char* name : leaf.names) {
                for (const std::string& moduleName : kModules)
                    paths.insert(moduleName + "/commonSetting/text/" + name);
            }
        }
    }
    for (const MappingException& exception : kCommonSettingExceptions) {
        // Exceptions come off after all names are in. A misspelled resource erases nothing and its
        // path stays expected; a misspelled group or label adds an empty entry, which the leaf
        // count in expectCommonSettingMapping then brings to light.
        for (const std::string& moduleName : exception.modules)
            expected[{exception.group, exception.label}].erase(moduleName + "/commonSetting/text/" +
                                                               exception.resource);
    }
    // These paths are in launcher's own colours, "launcher/text", not in its common settings, so
    // neither the loop over the modules nor the exceptions reach them.
    for (const char* name :
         {"folder_icon_text_simple", "color_50_black", "navigation_blackspot_current", "navigation_blackspot_normal"})
        expected[{"dialing settings", "first level icon text"}].insert(std::string("launcher/text/") + name);
    return expected;
}

// Compares every theme-wide key of a built simple-mode tree with the expected mapping.
inline void expectCommonSettingMapping(ResNode* simpleRoot) {
    // A failed ASSERT returns from this function only. The calling test goes on, so it must not
    // rely on the tree being whole after the call.
    const auto expected = expectedCommonSettingMapping();
    ASSERT_NE(simpleRoot, nullptr);
    const ResNode* common = simpleRoot->findChild(kCommonSettingKey);
    ASSERT_NE(common, nullptr);
    size_t leaves = 0;
    for (const ResNode* group = common->firstChild(); group != nullptr; group = group->next()) {
        for (const ResNode* node = group->firstChild(); node != nullptr; node = node->next()) {
            // Below the common-setting node the tree must have exactly two levels, groups and then
            // leaves; a node of another type at the second level ends the comparison.
            const auto* leaf = dynamic_cast<const SimpleModeImplNode*>(node);
            ASSERT_NE(leaf, nullptr) << group->name() << " > " << node->name();
            const auto entry = expected.find({group->name(), node->name()});
            ASSERT_NE(entry, expected.end()) << group->name() << " > " << node->name();
            EXPECT_EQ(mappedPaths(*leaf), entry->second) << group->name() << " > " << node->name();
            ++leaves;
        }
    }
    // The loop shows that each leaf of the tree is expected. The count shows the reverse, that no
    // expected key is absent from the tree.
    EXPECT_EQ(leaves, expected.size());
}

}  // namespace simple_mode_test
