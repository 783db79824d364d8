// The simple-mode tree built from its key tables over a model tree: shape, mappings, the spread of
// the theme-wide keys, the module keys' precedence and the reports of table errors.
#include "model/nodes/simpleModeNode.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/nodes/simpleModeImplNode.h"
#include "model/nodeTreeFixtures.h"
#include "model/simpleModeFixtures.h"
#include "support/expectAssert.h"

using namespace simple_mode_test;
using zth::test::childNames;

namespace {

// Gives null both when the path leads nowhere and when the node found is not a SimpleModeImplNode,
// so callers check the result with ASSERT_NE before they use it.
const SimpleModeImplNode* leafAt(ResNode* root, const NodePath& keyPath) {
    return dynamic_cast<const SimpleModeImplNode*>(root->findByPath(keyPath));
}

}  // namespace

// Pins the size of the key tables. A key or name added to or dropped from them fails here first,
// and the totals have to be changed together with the tables. The group and leaf counts come back
// in the walk over the built tree in the next test.
TEST(SimpleModeTables, HoldTheStatedNumbersOfKeysAndNames) {
    size_t groups = 0;
    size_t leaves = 0;
    size_t moduleNames = 0;
    size_t additionNames = 0;
    std::set<std::string> distinct;
    for (const SimpleModeModuleKeys& module : simpleModeModules()) {
        // Starts anew for each module, so the leaves of one group count as one group, while a
        // group key used by two modules counts twice, as "contact list" does under commonSetting
        // and contacts.
        std::set<std::string> groupKeys;
        for (const SimpleModeLeafKeys& leaf : module.leaves) {
            groupKeys.insert(leaf.group);
            // A name listed twice in one leaf makes the set smaller than the list. The mapping
            // tests compare sets of paths and would not see such a repeat, so it is caught here.
            const std::set<std::string> unique(leaf.names.begin(), leaf.names.end());
            EXPECT_EQ(unique.size(), leaf.names.size()) << module.key << " > " << leaf.group << " > " << leaf.label;
            moduleNames += leaf.names.size();
            // Collects names over the modules and, further down, the additions. The same name in
            // several places counts once: 341 module names and 96 addition names make 437 uses but
            // 342 different names.
            distinct.insert(unique.begin(), unique.end());
        }
        groups += groupKeys.size();
        leaves += module.leaves.size();
    }
    for (const SimpleModeAddition& addition : simpleModeAdditions()) {
        additionNames += addition.names.size();
        distinct.insert(addition.names.begin(), addition.names.end());
    }
    EXPECT_EQ(simpleModeModules().size(), 5u);
    EXPECT_EQ(groups, 15u);
    EXPECT_EQ(leaves, 32u);
    EXPECT_EQ(moduleNames, 341u);
    EXPECT_EQ(simpleModeAdditions().size(), 19u);
    EXPECT_EQ(additionNames, 96u);
    EXPECT_EQ(distinct.size(), 342u);
}

// Checks the tree level by level: child names and their order at chosen paths, then the node type
// at each depth and the totals.
TEST(SimpleModeTree, HasTheModuleGroupAndLabelKeys) {
    const auto model = makeModelTree();
    const auto root = buildSimpleModeTree(model.get());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "simple mode");

    // A path and the child names expected under it, in order. The empty path stands for the root
    // itself, and the last case shows that a label node has no children.
    struct Case {
        NodePath keyPath;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {{}, {"launcher", "commonSetting", "contacts", "mms", "systemui"}},
        {{"launcher"}, {"launcher", "folder", "simple mode"}},
        {{"launcher", "folder"}, {"app text", "text shadow", "shadow switch"}},
        {{"commonSetting"}, {"dial", "dialing settings", "contact list", "contact details"}},
        {{"commonSetting", "dialing settings"}, {"first level icon text", "button box background"}},
        {{"contacts"}, {"dial", "contact list"}},
        {{"contacts", "dial"}, {"background color", "separator color", "highlight color"}},
        {{"mms"}, {"mms list", "MMS", "smart message", "mms settings"}},
        {{"mms", "mms list"},
         {"background color", "accessory selected background color", "highlight color", "warning text"}},
        {{"mms", "smart message"},
         {"accept bubble information background color", "receive message text",
          "send bubble information background color", "send message text"}},
        {{"systemui"}, {"drop down notification", "switch sort"}},
        {{"systemui", "drop down notification"}, {"background color", "icon text color", "highlight color"}},
        {{"launcher", "folder", "app text"}, {}},
    };
    for (const Case& c : cases) {
        // Names the path in a failure message, such as "/launcher/folder"; it stays empty for the
        // root.
        std::string shown;
        for (const std::string& name : c.keyPath)
            shown += "/" + name;
        EXPECT_EQ(childNames(root->findByPath(c.keyPath)), c.keys) << shown;
    }

    // Walks the three levels below the root: module, group, label. The totals must equal the 15
    // groups and 32 leaves counted in the tables, so a table entry that gave no node is noticed
    // even if no case above names its path.
    size_t groups = 0;
    size_t leaves = 0;
    for (const ResNode* module = root->firstChild(); module != nullptr; module = module->next()) {
        for (const ResNode* group = module->firstChild(); group != nullptr; group = group->next()) {
            // Groups must be plain nodes and the level below must be SimpleModeImplNode. leafAt
            // relies on this difference, since its cast gives null for a group.
            EXPECT_EQ(dynamic_cast<const SimpleModeImplNode*>(group), nullptr) << group->name();
            ++groups;
            for (const ResNode* leaf = group->firstChild(); leaf != nullptr; leaf = leaf->next()) {
                EXPECT_NE(dynamic_cast<const SimpleModeImplNode*>(leaf), nullptr) << leaf->name();
                EXPECT_TRUE(leaf->isLeaf()) << leaf->name();
                // A new leaf has no value of its own; what it drives is held in its mapped nodes.
                EXPECT_TRUE(leaf->value().empty()) << leaf->name();
                ++leaves;
            }
        }
    }
    EXPECT_EQ(groups, 15u);
    EXPECT_EQ(leaves, 32u);
}

TEST(SimpleModeTree, ThemeWideKeysEndWithTheirMapping) {
    const auto model = makeModelTree();
    const auto root = buildSimpleModeTree(model.get());
    expectCommonSettingMapping(root.get());
}

// A module key drives the names of its label in its own colour file, then those of the additions
// made to it; the theme-wide keys lose none of these.
TEST(SimpleModeTree, ModuleKeysMapTheirLabelsAndAdditions) {
    const auto model = makeModelTree();
    const auto root = buildSimpleModeTree(model.get());
    // Built from the same tables as the tree but by separate code, keyed by module, group and
    // label. The paths are sets, so the order of mapping is not checked and a path named by both a
    // label and an addition counts once.
    std::map<NodePath, std::set<std::string>> expected;
    for (const SimpleModeModuleKeys& module : simpleModeModules()) {
        // The theme-wide keys follow other rules and are checked by expectCommonSettingMapping in
        // the test before this one. Wrapping the key in std::string makes this a comparison of
        // text.
        if (std::string(module.key) == kCommonSettingKey)
            continue;
        for (const SimpleModeLeafKeys& leaf : module.leaves) {
            // Indexing creates the entry on first use. A label without names therefore still gets
            // an entry with an empty set, and its leaf must then map nothing.
            auto& paths = expected[{module.key, leaf.group, leaf.label}];
            for (const char* name : leaf.names)
                paths.insert(sourcePathText(module.source) + "/" + name);
        }
    }
    for (const SimpleModeAddition& addition : simpleModeAdditions()) {
        if (std::string(addition.key.module) == kCommonSettingKey)
            continue;
        // Meets the entry made from the module table when the addition's key exists there. An
        // addition aimed at an unknown key creates a new entry instead, which the size check below
        // reveals.
        auto& paths = expected[{addition.key.module, addition.key.group, addition.key.label}];
        for (const char* name : addition.names)
            paths.insert(sourcePathText(addition.source) + "/" + name);
    }
    // Of the 32 leaves, 6 belong to the theme-wide module and were skipped. A 27th entry would
    // mean that an addition names a key outside the module tables; fewer than 26 would mean that
    // two leaves share one path.
    EXPECT_EQ(expected.size(), 32u - 6u);
    for (const auto& [keyPath, paths] : expected) {
        const std::string shown = keyPath[0] + " > " + keyPath[1] + " > " + keyPath[2];
        const SimpleModeImplNode* leaf = leafAt(root.get(), keyPath);
        // Stops the test at a missing leaf, since the next line dereferences it.
        ASSERT_NE(leaf, nullptr) << shown;
        EXPECT_EQ(mappedPaths(*leaf), paths) << shown;
    }

    // Fixed numbers beside the derived sets. The loop above takes its expectation from the tables,
    // so a wrong table would agree with itself; here the result is stated independently.
    const SimpleModeImplNode* launcherHighlight = leafAt(root.get(), {"launcher", "launcher", "highlight color"});
    ASSERT_NE(launcherHighlight, nullptr);
    EXPECT_EQ(launcherHighlight->mappedNodes().size(), 10u);
    const SimpleModeImplNode* contactsList = leafAt(root.get(), {"contacts", "contact list", "first level icon text"});
    ASSERT_NE(contactsList, nullptr);
    // Reduces the mapped resources to their parent paths, which shows that one contacts key
    // reaches into five places: two each under contacts and phone, and one under recorder.
    std::set<std::string> parents;
    for (const ResNode* node : contactsList->mappedNodes())
        parents.insert(nodePath(node->parent()));
    EXPECT_EQ(parents, (std::set<std::string>{"contacts/text", "contacts/commonSetting/text", "phone/text",
                                              "phone/commonSetting/text", "recorder/text"}));
}

TEST(SimpleModeTree, NameTheSourceLacksMapsNothingWithoutReport) {
    // makeModelTree leaves out the resources listed here. Both are names that a module's own table
    // gives to its label, unlike the names from additions and the theme-wide spread, whose absence
    // is reported in the next test.
    const auto model = makeModelTree({"launcher/text/checked", "mms/text/vexo_gray_5"});
    const auto root = buildSimpleModeTree(model.get());
    const SimpleModeImplNode* highlight = leafAt(root.get(), {"launcher", "launcher", "highlight color"});
    ASSERT_NE(highlight, nullptr);
    // The test above pins ten resources for this key with the full model tree; without
    // launcher/text/checked nine remain.
    EXPECT_EQ(highlight->mappedNodes().size(), 9u);
    EXPECT_EQ(mappedPaths(*highlight).count("launcher/text/checked"), 0u);
    const SimpleModeImplNode* background = leafAt(root.get(), {"mms", "mms list", "background color"});
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->mappedNodes().size(), 8u + 3u);
}

// The tables and the model tree must agree on every addition and spread; a missing resource is a
// table error that is reported, and the rest of the tree is still built.
TEST(SimpleModeTree, ResourceMissingForAnAdditionOrTheSpreadIsReported) {
    // One resource to leave out, the text of the condition expected to fail, the leaf affected and
    // the number of resources that leaf still maps. The first case breaks an addition and leaves
    // 36 + 23 + 7 + 4 + 3 = 73; the second breaks the spread and leaves 98 - 15 - 1 = 82.
    struct Case {
        const char* omitted;
        std::string expression;
        NodePath keyPath;
        size_t mapped;
    };
    // The leaf's resources without the missing one: its own 36 and the additions of 23, 8, 4 and 3;
    // 14 names in seven modules less the 15 exceptions.
    const Case cases[] = {
        {"phone/text/divider_color", "p", {"contacts", "contact list", "first level icon text"}, 36 + 23 + 7 + 4 + 3},
        {"telecom/commonSetting/text/vexo_progress",
         "node",
         {"commonSetting", "dial", "highlight color"},
         14 * 7 - 15 - 1},
    };
    for (const Case& c : cases) {
        const auto model = makeModelTree({c.omitted});
        // Declared outside the block so that the tree and the reports outlive the collector, which
        // should take in just the failures raised during the build.
        std::unique_ptr<ResNode> root;
        std::vector<std::string> reported;
        {
            zth::test::AssertCollector collector;
            root = buildSimpleModeTree(model.get());
            reported = collector.expressions();
        }
        // Comparing the whole list requires exactly one report: a second one for the same
        // resource, or one from another key, fails the test too.
        EXPECT_EQ(reported, std::vector<std::string>{c.expression}) << c.omitted;
        const SimpleModeImplNode* leaf = leafAt(root.get(), c.keyPath);
        ASSERT_NE(leaf, nullptr) << c.omitted;
        EXPECT_EQ(leaf->mappedNodes().size(), c.mapped) << c.omitted;
        EXPECT_EQ(childNames(root.get()).size(), 5u) << c.omitted;
    }
}

// A null model tree is reported once, yet the caller still gets a named root. It can be walked
// like any other and simply has no children.
TEST(SimpleModeTree, MissingModelTreeGivesAnEmptyRootAndIsReported) {
    std::unique_ptr<ResNode> root;
    std::vector<std::string> reported;
    {
        zth::test::AssertCollector collector;
        root = buildSimpleModeTree(nullptr);
        reported = collector.expressions();
    }
    EXPECT_EQ(reported, std::vector<std::string>{"resTree"});
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "simple mode");
    EXPECT_TRUE(root->isLeaf());
}
