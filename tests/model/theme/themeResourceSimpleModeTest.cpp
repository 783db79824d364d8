// The theme manager's simple mode over a real theme: keys, values shown and set, commits that
// write the colour files, and the mapping of the theme-wide keys onto every module's colours.
#include <gtest/gtest.h>

#include <memory>

#include "model/nodes/simpleModeImplNode.h"
#include "model/theme/themeNode.h"
#include "model/theme/themeResource.h"
#include "model/simpleModeFixtures.h"
#include "support/tempDir.h"

using namespace simple_mode_test;
using zth::test::TempDir;

namespace {

// A new VEXO9.1 big theme "t" from a bare template, with every colour at its default.
struct SimpleTheme {
    // Declared before the manager and therefore destroyed after it: a manager writes its side file
    // on destruction and needs the folder to be there still.
    TempDir dir;
    std::unique_ptr<ThemeResource> theme;
    SimpleTheme() {
        // Creating a theme needs the template folder of its version. One file is enough to make
        // it, and no colour file comes with it.
        dir.write("default9.1/unlock_slide/marker.txt", "9.1");
        theme = ThemeResource::create("t", kVersionVexo91, false, true, dir.path());
    }
    std::unique_ptr<ThemeResource> reopen() {
        // The first manager goes away before the second reads, so both are not at work on the same
        // files and the new one sees what was saved.
        theme.reset();
        return ThemeResource::open("t", true, dir.path());
    }
};

const NodePath kDialHighlight = {"commonSetting", "dial", "highlight color"};

}  // namespace

TEST(ThemeResourceSimpleMode, ListsTheKeysOfEachLevel) {
    SimpleTheme t;
    ASSERT_NE(t.theme, nullptr);
    struct Case {
        NodePath keyPath;
        std::vector<std::string> keys;
    };
    // The keys are compared in their order. A key that holds a value has no keys below it, and
    // neither has a path beyond it. "mms list" is a key of "mms" and is unknown at the top level,
    // so it gives an empty list as well.
    const Case cases[] = {
        {{}, {"launcher", "commonSetting", "contacts", "mms", "systemui"}},
        {{"launcher"}, {"launcher", "folder", "simple mode"}},
        {{"launcher", "folder"}, {"app text", "text shadow", "shadow switch"}},
        {{"mms"}, {"mms list", "MMS", "smart message", "mms settings"}},
        {{"mms", "MMS"}, {"first level icon text", "secondary icon text", "input box background color"}},
        {{"launcher", "folder", "app text"}, {}},
        {{"launcher", "folder", "app text", "more"}, {}},
        {{"phone"}, {}},
        {{"mms list"}, {}},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& name : c.keyPath)
            shown += "/" + name;
        EXPECT_EQ(t.theme->getSimpleModeKeys(c.keyPath), c.keys) << shown;
    }
}

TEST(ThemeResourceSimpleMode, PathsThatNameNoLeafReadEmptyAndChangeNothing) {
    SimpleTheme t;
    ASSERT_NE(t.theme, nullptr);
    const NodePath appText = {"launcher", "folder", "app text"};
    const std::string before = t.theme->getSimpleModeValue(appText);
    ASSERT_FALSE(before.empty());
    // These are the root, two inner levels, an unknown name and a path one step beyond a real key.
    // A set on them is ignored without an error, and the false from commit is the only sign that
    // the path leads nowhere.
    for (const NodePath& keyPath : std::vector<NodePath>{
             {}, {"launcher"}, {"launcher", "folder"}, {"nothing"}, {"launcher", "folder", "app text", "more"}}) {
        EXPECT_EQ(t.theme->getSimpleModeValue(keyPath), "") << keyPath.size();
        t.theme->setSimpleModeValue(keyPath, "#123456");
        EXPECT_FALSE(t.theme->commitSimpleMode(keyPath)) << keyPath.size();
    }
    EXPECT_EQ(t.theme->getSimpleModeValue(appText), before);
    // The key and the colour it drives must agree: a set that slipped through could otherwise show
    // in the module's value and not in the key.
    EXPECT_EQ(t.theme->getValue({"launcher", "text"}, "folder_app_text_color"), before);
}

TEST(ThemeResourceSimpleMode, ThemeWideKeysMapEveryModulesCommonSettings) {
    SimpleTheme t;
    ASSERT_NE(t.theme, nullptr);
    expectCommonSettingMapping(t.theme->simpleMode());
}

TEST(ThemeResourceSimpleMode, ModuleKeysMapTheirColourFiles) {
    SimpleTheme t;
    ASSERT_NE(t.theme, nullptr);
    ResNode* root = t.theme->simpleMode();
    // The cast gives null both for a missing node and for a node of another kind, so the check
    // below covers the two before the mapped nodes are read.
    const auto* highlight =
        dynamic_cast<const SimpleModeImplNode*>(root->findByPath({"launcher", "launcher", "highlight color"}));
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->mappedNodes().size(), 10u);

    const auto* contactsList = dynamic_cast<const SimpleModeImplNode*>(
        root->findByPath({"contacts", "contact list", "first level icon text"}));
    ASSERT_NE(contactsList, nullptr);
    // A set, because several mapped colours can share a parent. What matters is the groups
    // reached: one key of contacts also drives colours in phone and recorder.
    std::set<std::string> parents;
    for (const ResNode* node : contactsList->mappedNodes())
        parents.insert(nodePath(node->parent()));
    EXPECT_EQ(parents, (std::set<std::string>{"contacts/text", "contacts/commonSetting/text", "phone/text",
                                              "phone/commonSetting/text", "recorder/text"}));
}

// The theme-wide highlight colour reaches the copies of the modules without a highlight key of
// their own; the others follow their module's key.
TEST(ThemeResourceSimpleMode, ThemeWideHighlightSetsOnlyUnclaimedCopies) {
    SimpleTheme t;
    ASSERT_NE(t.theme, nullptr);
    // The modules may start with different accents, so each keeps its own earlier value to be
    // compared with instead of one shared default.
    std::map<std::string, std::string> before;
    for (const std::string& module : kModules)
        before[module] = t.theme->getValue({module, "commonSetting", "text"}, "vexo_accent");

    t.theme->setSimpleModeValue(kDialHighlight, "#123456");
    EXPECT_EQ(t.theme->getSimpleModeValue(kDialHighlight), "#123456");
    for (const std::string& module : kModules) {
        // These three have no highlight key of their own and follow the theme-wide one. For the
        // rest the old value is expected, which shows that the theme-wide key does not overwrite
        // them.
        const bool driven = module == "phone" || module == "recorder" || module == "telecom";
        EXPECT_EQ(t.theme->getValue({module, "commonSetting", "text"}, "vexo_accent"),
                  driven ? "#123456" : before[module])
            << module;
    }

    // The module's own key sets both copies in contacts: the one in its common settings and the
    // one in its own text colours.
    t.theme->setSimpleModeValue({"contacts", "dial", "highlight color"}, "#654321");
    EXPECT_EQ(t.theme->getValue({"contacts", "commonSetting", "text"}, "vexo_accent"), "#654321");
    EXPECT_EQ(t.theme->getValue({"contacts", "text"}, "vexo_accent"), "#654321");
}

TEST(ThemeResourceSimpleMode, CommitWritesTheNewValuesToTheColourFiles) {
    SimpleTheme t;
    ASSERT_NE(t.theme, nullptr);
    // Setting changes the values in memory. Each key is then committed by its own path, and the
    // reopened theme below shows that both reached the files.
    t.theme->setSimpleModeValue(kDialHighlight, "#123456");
    t.theme->setSimpleModeValue({"launcher", "folder", "shadow switch"}, "true");
    EXPECT_EQ(t.theme->getSimpleModeValue({"launcher", "folder", "shadow switch"}), "true");
    EXPECT_TRUE(t.theme->commitSimpleMode(kDialHighlight));
    EXPECT_TRUE(t.theme->commitSimpleMode({"launcher", "folder", "shadow switch"}));

    const auto reopened = t.reopen();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getSimpleModeValue(kDialHighlight), "#123456");
    // The key itself could read right from one of its copies, so every colour it drives is checked
    // in the reopened theme too.
    for (const char* module : {"phone", "recorder", "telecom"})
        EXPECT_EQ(reopened->getValue({module, "commonSetting", "text"}, "vexo_accent"), "#123456") << module;
    EXPECT_EQ(reopened->getValue({"launcher", "text"}, "folder_app_text_shadow"), "true");
}

// A value no colour accepts changes nothing, and a commit still writes the unchanged values.
TEST(ThemeResourceSimpleMode, RefusedColourLeavesTheValuesAndCommitStillWrites) {
    SimpleTheme t;
    ASSERT_NE(t.theme, nullptr);
    const NodePath key = {"systemui", "drop down notification", "background color"};
    const std::string before = t.theme->getSimpleModeValue(key);
    // A colour name is not an accepted value. The call reports nothing, so the refusal shows only
    // in the value read back.
    t.theme->setSimpleModeValue(key, "blue");
    EXPECT_EQ(t.theme->getSimpleModeValue(key), before);
    EXPECT_TRUE(t.theme->commitSimpleMode(key));
    const std::string file = t.dir / "res/t/com.android.systemui/theme.xml";
    // The template holds nothing but a marker, so this colour file was not copied from it. The
    // colour's name in it shows that the commit wrote even though the value had not changed.
    EXPECT_NE(TempDir::read(file).find("qs_panel_background"), std::string::npos) << file;
}
