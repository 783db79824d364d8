// The app module subtrees under the theme root: their children, masks, colour files and the
// common-setting copies, built over theme folders that each test writes itself.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <span>

#include "model/nodes/colorTextResNode.h"
#include "model/nodes/commonSettingNode.h"
#include "model/nodes/configResNode.h"
#include "model/nodes/moduleColorTables.h"
#include "model/theme/themeNode.h"
#include "model/nodeTreeFixtures.h"
#include "support/expectAssert.h"
#include "support/tempDir.h"

using namespace zth::test;

namespace {

// A node applies when its mask holds all the bits of the theme's. The low digit is the version,
// and the leading 5 and 9 differ in size: 0x40000000 for big, 0x80000000 for small. So 0x70000007
// covers 0x50000004 but not 0x90000004, whose small bit it lacks, while 0xF0000007 covers both.
constexpr uint32_t kBigVexo50 = 0x50000001;
constexpr uint32_t kBigVexo80 = 0x50000002;
constexpr uint32_t kBigVexo91 = 0x50000004;
constexpr uint32_t kSmallVexo50 = 0x90000001;
constexpr uint32_t kSmallVexo91 = 0x90000004;

// The names must match children of the theme root, because saveModulesForExport uses the result of
// findChild without testing it for null.
const char* const kModules[] = {"launcher", "contacts", "phone", "recorder", "telecom", "mms", "systemui"};

// Element name to the number of elements of that name in a colour file; empty when unreadable.
using ElementCounts = std::map<std::string, int>;

// A missing file, one that cannot be parsed and one whose root has no elements all give the same
// empty map, so a caller that cares whether the file exists has to check that separately. Nested
// elements are not counted.
ElementCounts countElements(const std::string& path) {
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || document.RootElement() == nullptr)
        return {};
    ElementCounts counts;
    for (auto* e = document.RootElement()->FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
        ++counts[e->Name()];
    return counts;
}

// The map is sorted by name, so the text has a fixed order: 15 colours and 3 bools give "bool=3
// color=15 ".
std::string describe(const ElementCounts& counts) {
    std::string text;
    for (const auto& [name, count] : counts)
        text += name + "=" + std::to_string(count) + " ";
    return text;
}

// Saves every colour file of the app modules as the export does: only the nodes that apply to
// the theme, each with only the resources of the theme's own version.
void saveModulesForExport(ThemeNode& root) {
    for (const char* module : kModules) {
        // The walk takes in all nodes and not just the leaves, because a colour file is an inner
        // node with its resources as children.
        for (ResNode* node : root.findChild(module)->collectAll()) {
            auto* colorFile = dynamic_cast<ConfigResNode*>(node);
            // Drops files the theme has no use for. A big VEXO5.0 theme has the version bit 1, so
            // the launcher's common settings with 0xF0000006 are passed over.
            if (colorFile != nullptr && colorFile->hasFlags(root.flags())) {
                // ASSERT_TRUE returns from this helper but not from the test that called it. After
                // a failed save the remaining files are not written and the caller goes on to
                // compare what is there.
                ASSERT_TRUE(colorFile->save(false)) << module << '/' << node->name();
            }
        }
    }
}

// Every "theme.xml" below the folder, by relative path, with its element counts.
std::map<std::string, ElementCounts> colorFilesIn(const std::string& folder) {
    // Relative paths keep the name of the temporary folder out of the keys, so they can be
    // compared with fixed names. A file that cannot be read still gets its key, with empty counts,
    // and so does not look as if it were missing.
    std::map<std::string, ElementCounts> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().filename() == "theme.xml")
            files[std::filesystem::relative(entry.path(), folder).string()] = countElements(entry.path().string());
    }
    return files;
}

// Lets the tests compare with the table itself, so that changing a default there does not break
// them. A name that is not in the table gives an empty string.
std::string commonSettingDefault(const std::string& name) {
    for (const ColorResource& resource : commonSettingColors()) {
        if (name == resource.name)
            return resource.defaultValue;
    }
    return {};
}

}  // namespace

TEST(ModuleNodes, ModulesHoldTheirChildrenInOrderWithFolderAndMask) {
    struct Case {
        NodePath path;
        std::string folder;
        uint32_t mask;
        std::vector<std::string> children;
    };
    // The order of the children counts: systemui has its text before its images. The recorder has
    // no pictures of its own and telecom no colour file. A commonSetting node has an empty path,
    // since its contents are placed under the folder of the module above it.
    const Case cases[] = {
        {{"launcher"}, "com.quelta.android.launcher/", 0xF0000007, {"image", "text", "commonSetting"}},
        {{"contacts"}, "com.android.contacts/", 0x70000007, {"image", "text", "commonSetting"}},
        {{"phone"}, "com.android.phone/", 0x70000007, {"image", "text", "commonSetting"}},
        {{"recorder"}, "com.android.phone.recorder/", 0x70000007, {"text", "commonSetting"}},
        {{"telecom"}, "com.android.server.telecom/", 0x70000007, {"telecom_image", "commonSetting"}},
        {{"mms"}, "com.android.mms/", 0x70000007, {"image", "text", "commonSetting"}},
        {{"systemui"}, "com.android.systemui/", 0x70000007, {"text", "image", "commonSetting"}},
        {{"contacts", "commonSetting"}, "", 0x70000007, {"image", "text"}},
        {{"telecom", "commonSetting"}, "", 0x70000007, {"image", "text"}},
        {{"launcher", "commonSetting"}, "", 0xF0000006, {"image", "text"}},
    };
    TempDir dir;
    ThemeNode root(kBigVexo91, dir.path());
    for (const Case& c : cases) {
        const std::string where = testing::PrintToString(c.path);
        ResNode* node = root.findByPath(c.path);
        ASSERT_NE(node, nullptr) << where;
        EXPECT_EQ(node->path(), c.folder) << where;
        EXPECT_EQ(node->flags(), c.mask) << where;
        EXPECT_EQ(childNames(node), c.children) << where;
    }
}

// Each colour file's children follow its table: order, mask from the version groups, default
// value, and a colour node only where the element is "color".
TEST(ModuleNodes, ColourFilesFollowTheirTables) {
    struct Case {
        NodePath path;
        std::span<const ColorResource> table;
        // The mask without its version bits. The table's versions are added to it: 0xF0000000 with
        // versions 5 gives 0xF0000005, which is VEXO5.0 and VEXO9.1.
        uint32_t groupBase;
    };
    // The common settings are checked through systemui because the launcher's copy does not follow
    // this formula. That copy also drops VEXO5.0 from each resource, so an entry for VEXO5.0 alone
    // ends up as 0xF0000000 there and not as 0xF0000001.
    const Case cases[] = {
        {{"launcher", "text"}, launcherColors(), 0xF0000000},
        {{"contacts", "text"}, contactsColors(), 0x70000000},
        {{"phone", "text"}, phoneColors(), 0x70000000},
        {{"recorder", "text"}, recorderColors(), 0x70000000},
        {{"mms", "text"}, mmsColors(), 0x70000000},
        {{"systemui", "text"}, systemuiColors(), 0x70000000},
        {{"systemui", "commonSetting", "text"}, commonSettingColors(), 0x70000000},
    };
    TempDir dir;
    ThemeNode root(kBigVexo91, dir.path());
    for (const Case& c : cases) {
        const std::string where = testing::PrintToString(c.path);
        ResNode* text = root.findByPath(c.path);
        ASSERT_NE(text, nullptr) << where;
        // Table and children are walked in step. A missing child stops at the assert in the loop
        // with the name of the resource it lacks, and a surplus one is caught by the null check
        // after the loop.
        ResNode* child = text->firstChild();
        for (const ColorResource& resource : c.table) {
            ASSERT_NE(child, nullptr) << where << " ends before " << resource.name;
            EXPECT_EQ(child->name(), resource.name) << where;
            EXPECT_EQ(child->flags(), c.groupBase | resource.versions) << where << ' ' << resource.name;
            EXPECT_EQ(child->value(), resource.defaultValue) << where << ' ' << resource.name;
            // Checks both directions: a "color" entry must have become a ColorTextResNode, and an
            // entry with another element must not have.
            const bool isColor = std::string(resource.element) == kColorElement;
            EXPECT_EQ(dynamic_cast<ColorTextResNode*>(child) != nullptr, isColor) << where << ' ' << resource.name;
            child = child->next();
        }
        EXPECT_EQ(child, nullptr) << where << " has more children than its table";
    }
}

// The colour files written with every version, as a commit writes them: the resources of the
// theme's version, and of another version only a value set while the theme was of that version.
// Every resource of every version used to be written, which the theme's package leaves out.
TEST(ModuleNodes, ColourFilesWithAllVersionsHoldTheThemesVersionAndValuesSetForOthers) {
    struct Case {
        NodePath path;
        std::string file;
        ElementCounts counts;
    };
    // An empty count is what countElements returns for a file that does not exist. The common
    // settings show colours only, because their one bool, zr_blur_effect_enable, is for VEXO9.1.
    const Case cases[] = {
        {{"launcher", "text"}, "com.quelta.android.launcher/theme.xml", {{"color", 15}, {"bool", 3}}},
        {{"contacts", "text"}, "com.android.contacts/theme.xml", {{"color", 70}}},
        // No resource of these is of VEXO5.0: no file.
        {{"phone", "text"}, "com.android.phone/theme.xml", {}},
        {{"recorder", "text"}, "com.android.phone.recorder/theme.xml", {}},
        {{"systemui", "text"}, "com.android.systemui/theme.xml", {{"color", 20}}},
        // The 87 colours of VEXO5.0 and the VEXO9.1 colour set below.
        {{"mms", "text"}, "com.android.mms/theme.xml", {{"color", 88}, {"drawable", 1}}},
        {{"mms", "commonSetting", "text"}, "com.android.mms/framework-res-zrext/theme.xml", {{"color", 55}}},
    };
    TempDir dir;
    ThemeNode root(kBigVexo50, dir.path());
    // The resource is not of this theme's version, yet it is written because it was given a value.
    // That raises the mms count from 87 colours to 88, so the test cannot go on if the set fails.
    ASSERT_EQ(root.findByPathAndName({"mms", "text"}, "duoqu_link_color")->setValue("#ff123456"), 0);
    for (const Case& c : cases) {
        // With true, save also considers resources of other versions. The export uses false, and
        // the same mms file then has 87 colours.
        ASSERT_TRUE(root.findByPath(c.path)->save(true)) << c.file;
        const ElementCounts written = countElements(dir / c.file);
        EXPECT_EQ(written, c.counts) << c.file << ": " << describe(written);
    }
}

// A theme saved for export writes exactly the module colour files that apply to it, each with
// only the resources of the theme's version.
TEST(ModuleNodes, ExportWritesExactlyTheFilesAndResourcesOfTheThemesVersion) {
    // Gives the same counts to the common-setting file of each of the six modules that serve big
    // themes only. The launcher's file is asked for separately, because its mask leaves out
    // VEXO5.0 and takes in small themes.
    const auto commonSettingCopies = [](const ElementCounts& counts, bool withLauncher) {
        std::map<std::string, ElementCounts> files;
        for (const std::string folder : {"com.android.contacts/", "com.android.phone/", "com.android.phone.recorder/",
                                         "com.android.server.telecom/", "com.android.mms/", "com.android.systemui/"})
            files[folder + "framework-res-zrext/theme.xml"] = counts;
        if (withLauncher)
            files["com.quelta.android.launcher/framework-res-zrext/theme.xml"] = counts;
        return files;
    };
    // Takes the first map by value, so it can be extended and returned without touching another
    // case. An insert keeps the entry already there when a key occurs twice, so the two maps must
    // not name the same file.
    const auto with = [](std::map<std::string, ElementCounts> files, const std::map<std::string, ElementCounts>& more) {
        files.insert(more.begin(), more.end());
        return files;
    };
    struct Case {
        uint32_t mask;
        std::map<std::string, ElementCounts> files;
    };
    // Small themes get launcher files alone, as the other modules' masks lack the small bit. For
    // small VEXO5.0 a single file is left, because the launcher's common settings skip that
    // version. Phone and recorder write no file of their own for VEXO5.0, having no resource of
    // it.
    const Case cases[] = {
        {kBigVexo50, with(commonSettingCopies({{"color", 55}}, false),
                          {{"com.quelta.android.launcher/theme.xml", {{"color", 15}, {"bool", 3}}},
                           {"com.android.contacts/theme.xml", {{"color", 70}}},
                           {"com.android.mms/theme.xml", {{"color", 87}, {"drawable", 1}}},
                           {"com.android.systemui/theme.xml", {{"color", 20}}}})},
        {kBigVexo80, with(commonSettingCopies({{"color", 67}}, true),
                          {{"com.quelta.android.launcher/theme.xml", {{"color", 28}, {"bool", 1}}},
                           {"com.android.contacts/theme.xml", {{"color", 75}}},
                           {"com.android.phone/theme.xml", {{"color", 4}}},
                           {"com.android.phone.recorder/theme.xml", {{"color", 4}}},
                           {"com.android.mms/theme.xml", {{"color", 121}, {"drawable", 1}}},
                           {"com.android.systemui/theme.xml", {{"color", 20}}}})},
        {kBigVexo91, with(commonSettingCopies({{"color", 77}, {"bool", 1}}, true),
                          {{"com.quelta.android.launcher/theme.xml", {{"color", 23}, {"bool", 3}}},
                           {"com.android.contacts/theme.xml", {{"color", 51}}},
                           {"com.android.phone/theme.xml", {{"color", 8}}},
                           {"com.android.phone.recorder/theme.xml", {{"color", 3}}},
                           {"com.android.mms/theme.xml", {{"color", 183}, {"drawable", 1}}},
                           {"com.android.systemui/theme.xml", {{"color", 25}}}})},
        {kSmallVexo50, {{"com.quelta.android.launcher/theme.xml", {{"color", 15}, {"bool", 3}}}}},
        {kSmallVexo91,
         {{"com.quelta.android.launcher/theme.xml", {{"color", 23}, {"bool", 3}}},
          {"com.quelta.android.launcher/framework-res-zrext/theme.xml", {{"color", 77}, {"bool", 1}}}}},
    };
    for (const Case& c : cases) {
        // Each mask needs an empty folder. Files left by an earlier one would be read in as the
        // theme's values and would also be counted as written.
        TempDir dir;
        ThemeNode root(c.mask, dir.path());
        saveModulesForExport(root);
        const std::map<std::string, ElementCounts> written = colorFilesIn(dir.path());
        // The first loop catches files that should not exist and files with wrong counts. It
        // cannot notice a file that was not written, so the second loop goes through the expected
        // names.
        for (const auto& [file, counts] : written) {
            const auto expected = c.files.find(file);
            if (expected == c.files.end())
                ADD_FAILURE() << std::hex << c.mask << ": " << file << " should not be written";
            else
                EXPECT_EQ(counts, expected->second) << std::hex << c.mask << ": " << file << ": " << describe(counts);
        }
        for (const auto& [file, counts] : c.files)
            EXPECT_EQ(written.count(file), 1u) << std::hex << c.mask << ": " << file << " missing";
    }
}

// Masks of nodes whose versions or sizes differ from their module's.
TEST(ModuleNodes, VersionAndSizeMasksOfSingleResources) {
    struct Case {
        NodePath path;
        uint32_t mask;
    };
    // A resource's mask is what its own versions and those of the node above it have in common.
    // sub_tab_title_selected_vexo is for VEXO5.0: under contacts it keeps 0x70000001, but under
    // the launcher's 0xF0000006 no version is left and the mask is 0xF0000000, so it applies to no
    // theme.
    const Case cases[] = {
        // The launcher's common settings: small themes too, no VEXO5.0 theme.
        {{"launcher", "commonSetting"}, 0xF0000006},
        {{"launcher", "commonSetting", "image"}, 0xF0000006},
        {{"launcher", "commonSetting", "text"}, 0xF0000006},
        {{"launcher", "commonSetting", "text", "sub_tab_title_selected_vexo"}, 0xF0000000},
        {{"launcher", "commonSetting", "text", "tab_title_normal_vexo"}, 0xF0000002},
        {{"launcher", "commonSetting", "text", "zr_blur_effect_enable"}, 0xF0000004},
        {{"contacts", "commonSetting", "text", "sub_tab_title_selected_vexo"}, 0x70000001},
        {{"contacts", "commonSetting", "text", "zr_blur_effect_enable"}, 0x70000004},
        {{"contacts", "text", "rcs_text_color_grey"}, 0x70000006},
        {{"launcher", "text", "folder_app_text_shadow"}, 0xF0000005},
        {{"launcher", "text", "folder_app_text_shadowColor"}, 0xF0000005},
        {{"launcher", "text", "navigation_deskspot_current"}, 0xF0000003},
        {{"launcher", "text", "color_50_black"}, 0xF0000004},
        {{"mms", "text", "text_color_black"}, 0x70000007},
    };
    TempDir dir;
    ThemeNode root(kBigVexo91, dir.path());
    for (const Case& c : cases) {
        ResNode* node = root.findByPath(c.path);
        ASSERT_NE(node, nullptr) << testing::PrintToString(c.path);
        EXPECT_EQ(node->flags(), c.mask) << testing::PrintToString(c.path) << std::hex << " has " << node->flags();
    }
}

// A chosen colour's alpha is scaled by the resource's cap: the launcher's transparent folder
// shadows may still be made opaque, other transparent defaults stay transparent.
TEST(ModuleNodes, ChosenAlphaIsScaledByTheResourcesDefault) {
    struct Case {
        NodePath path;
        std::string chosen;
        std::string stored;
    };
    // The stored alpha is the chosen one times the cap. For empty_contacts_text_color, 0x80
    // becomes 0x40, so the cap is about one half. A colour without alpha digits counts as opaque,
    // so "#112233" under the cap 0x88 becomes "#88112233". Where the result stays opaque, no alpha
    // digits are added.
    const Case cases[] = {
        {{"launcher", "text", "folder_app_text_shadowColor"}, "#80112233", "#80112233"},
        {{"launcher", "text", "folderadd_text_shadowColor"}, "#80112233", "#80112233"},
        {{"launcher", "text", "folderadd_text_shadowColor"}, "#112233", "#112233"},
        {{"launcher", "text", "workspace_app_text_shadowColor"}, "#80112233", "#00112233"},
        {{"contacts", "text", "empty_contacts_text_color"}, "#80112233", "#40112233"},
        {{"contacts", "commonSetting", "text", "menuitem_default_checkedcolor_pressed"}, "#112233", "#88112233"},
        {{"mms", "commonSetting", "text", "accent_vexo_text_hightlight"}, "#80112233", "#80112233"},
    };
    TempDir dir;
    // The cases share this tree, so folderadd_text_shadowColor is set twice. Its second result is
    // "#112233" although "#80112233" was stored before, which shows that the scaling starts from
    // the default and not from the current value.
    ThemeNode root(kBigVexo91, dir.path());
    for (const Case& c : cases) {
        auto* color = dynamic_cast<ColorTextResNode*>(root.findByPath(c.path));
        ASSERT_NE(color, nullptr) << testing::PrintToString(c.path);
        ASSERT_EQ(color->setScaledColor(c.chosen), 0);
        EXPECT_EQ(color->value(), c.stored) << testing::PrintToString(c.path) << ' ' << c.chosen;
    }
}

// Values in the theme's colour files replace the defaults of that one file; a value that fails
// its pattern leaves the default and the failure on the resource.
TEST(ModuleNodes, ValuesReadFromTheThemesFilesOverrideTheDefaults) {
    TempDir dir;
    // Four situations in one file: a good colour, a bool, a colour that does not fit the pattern,
    // and a name that the launcher's table does not have.
    dir.write("com.quelta.android.launcher/theme.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resources>\n"
              "<color name=\"widget_text_color\">#123456</color>\n"
              "<bool name=\"folder_app_text_shadow\">true</bool>\n"
              "<color name=\"icon_shadow\">red</color>\n"
              "<color name=\"no_such_resource\">#654321</color>\n</resources>\n");
    dir.write("com.android.contacts/framework-res-zrext/theme.xml",
              "<resources><color name=\"vexo_accent\">#ABCDEF</color></resources>");
    dir.write("com.android.mms/theme.xml",
              "<resources><drawable name=\"text_color_black\">@drawable/plain</drawable></resources>");
    dir.write("com.android.phone.recorder/theme.xml",
              "<resources><color name=\"actionbar_editorview_image_color\">#80fedcba</color></resources>");
    // The root is built last because the colour files are read while the tree is being built. A
    // file written after this point would have no effect on the values below.
    ThemeNode root(kBigVexo91, dir.path());

    struct Case {
        NodePath path;
        std::string value;
    };
    // vexo_accent stands in the common settings of several modules. The file under contacts
    // changes that copy, while those of mms and the launcher keep the table's default. icon_shadow
    // falls back to its default because "red" is refused.
    const Case cases[] = {
        {{"launcher", "text", "widget_text_color"}, "#123456"},
        {{"launcher", "text", "folder_app_text_shadow"}, "true"},
        {{"launcher", "text", "icon_shadow"}, "#00000000"},
        {{"contacts", "commonSetting", "text", "vexo_accent"}, "#ABCDEF"},
        {{"mms", "commonSetting", "text", "vexo_accent"}, commonSettingDefault("vexo_accent")},
        {{"launcher", "commonSetting", "text", "vexo_accent"}, commonSettingDefault("vexo_accent")},
        {{"mms", "text", "text_color_black"}, "@drawable/plain"},
        {{"recorder", "text", "actionbar_editorview_image_color"}, "#80fedcba"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(root.findByPath(c.path)->value(), c.value) << testing::PrintToString(c.path);
    // The refused text leaves the same code, -19, that setValue returns for a colour it cannot
    // accept.
    EXPECT_EQ(root.findByPath({"launcher", "text", "icon_shadow"})->errorCodes(), std::vector<int32_t>{-19});
    // An unknown name in the file is passed over and does not become a new node.
    EXPECT_EQ(root.findByPath({"launcher", "text", "no_such_resource"}), nullptr);
}

// Each tree gets colour nodes of its own, although the modules' tables are worked out once: a
// second tree starts from the defaults whatever the first one read or was given.
TEST(ModuleNodes, TreesOfTheSameModulesShareNoColourValues) {
    TempDir first;
    first.write("com.quelta.android.launcher/theme.xml",
                "<resources><color name=\"widget_text_color\">#123456</color></resources>");
    TempDir second;
    // The order of these steps matters. The first tree reads its file before the second is built,
    // and the third is built after the first was also given a value by hand. If either change
    // reached the shared tables, a later tree would show it instead of the default.
    ThemeNode one(kBigVexo91, first.path());
    ThemeNode two(kBigVexo91, second.path());
    const NodePath launcher{"launcher", "text", "widget_text_color"};
    const NodePath contacts{"contacts", "commonSetting", "text", "vexo_accent"};
    // Makes sure that the first tree did take its file in. Otherwise the comparison with the other
    // trees would prove nothing.
    ASSERT_EQ(one.findByPath(launcher)->value(), "#123456");
    ASSERT_EQ(one.findByPath(contacts)->setValue("#654321"), 0);
    ThemeNode three(kBigVexo91, second.path());
    for (ThemeNode* tree : {&two, &three}) {
        EXPECT_EQ(tree->findByPath(launcher)->value(), "#ffffff");
        EXPECT_EQ(tree->findByPath(contacts)->value(), commonSettingDefault("vexo_accent"));
    }
}

// The resources written under another element than "color" take any text; colours keep their rules.
TEST(ModuleNodes, NonColourResourcesTakeAnyText) {
    struct Case {
        NodePath path;
        std::string text;
        int32_t expected;
    };
    // text_color_black is written as a drawable and the two launcher and phone entries as bools,
    // so even "" and "maybe" are accepted for such resources. A colour distinguishes its failures:
    // -18 for an empty text and -19 for one that does not fit the pattern.
    const Case cases[] = {
        {{"mms", "text", "text_color_black"}, "", 0},
        {{"mms", "text", "text_color_black"}, "not a colour", 0},
        {{"launcher", "text", "workspace_app_text_shadow"}, "maybe", 0},
        {{"phone", "commonSetting", "text", "zr_blur_effect_enable"}, "true", 0},
        {{"mms", "text", "black"}, "", -18},
        {{"mms", "text", "black"}, "not a colour", -19},
    };
    TempDir dir;
    ThemeNode root(kBigVexo91, dir.path());
    // Checked before the loop, since one of the cases sets this same resource to "true".
    EXPECT_EQ(root.findByPath({"phone", "commonSetting", "text", "zr_blur_effect_enable"})->value(), "false");
    for (const Case& c : cases)
        EXPECT_EQ(root.findByPath(c.path)->setValue(c.text), c.expected)
            << testing::PrintToString(c.path) << " \"" << c.text << '"';
}

// A common-setting node needs the folder of the module above it; without one it reports the
// fault and forms no colour file path.
TEST(ModuleNodes, CommonSettingWithoutModuleFolderIsAnInternalError) {
    TempDir dir;
    // A plain ResNode serves as root, so that a module can be added which has no folder. The theme
    // folder is set, which leaves the module's path as the one missing part.
    ResNode root(kBigVexo91, "ZRTheme");
    root.setPath(dir.path());
    ResNode* module = root.addChild(new ResNode(&root, 0x70000007, "module"));
    // Must exist before the node is built and added, so that it catches the report.
    AssertCollector asserts;
    auto* commonSetting = new CommonSettingNode(module);
    module->addChild(commonSetting);
    // Searches the list instead of comparing the whole of it, so other reports raised along the
    // way do not fail the test.
    EXPECT_NE(std::find(asserts.expressions().begin(), asserts.expressions().end(), "!directoryPath.empty()"),
              asserts.expressions().end());
    // Without a folder the text child is not created at all. The save therefore has nothing to
    // write and still returns true, and the theme folder must stay empty: no file may land
    // directly under the theme's root.
    EXPECT_EQ(commonSetting->findChild("text"), nullptr);
    EXPECT_TRUE(commonSetting->save(false));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}
