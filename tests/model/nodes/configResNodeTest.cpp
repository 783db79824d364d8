// Module colour files: children from version groups, reading theme.xml over the defaults and
// writing it back whole.
#include "model/nodes/configResNode.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <filesystem>

#include "model/nodes/colorTextResNode.h"
#include "model/nodeTreeFixtures.h"
#include "model/utils/fileUtils.h"
#include "model/utils/resultCodes.h"
#include "support/tempDir.h"

using namespace zth::test;

namespace {

// The high bits are common to the three groups below; each group adds its own version bit, and
// kModuleMask carries the three version bits together.
constexpr uint32_t kBig = 0x70000000;
constexpr uint32_t kModuleMask = 0x70000007;
// The trailing slash is needed: the file name is appended to this directly.
constexpr const char* kFolder = "com.android.mms/";

// A small module: colours in three version groups, one switch ("bool") and one "drawable".
const ResourceGroups kGroups = {
    {kBig | kFlagVexo50, {"accent", "text_switch", "title_color"}},
    {kBig | kFlagVexo80, {"accent", "bubble", "title_color"}},
    {kBig | kFlagVexo91, {"bubble", "text_color_black"}},
};
// bubble is the only default with alpha digits, so it is the one whose alpha cap is below 255.
const StringMap kDefaults = {
    {"accent", "#007dff"},   {"bubble", "#80242424"},         {"title_color", "#242424"},
    {"text_switch", "true"}, {"text_color_black", "#242424"},
};
// Resources not named here use the "color" element given to the constructor. Those named here
// become plain text nodes, without the colour check.
const StringMap kElements = {{"text_switch", "bool"}, {"text_color_black", "drawable"}};

// One child element of a saved file. The defaulted comparison lets a test compare whole lists, so
// order counts as well as content.
struct Element {
    std::string kind;
    std::string name;
    std::string text;
    bool operator==(const Element&) const = default;
};

// Lets a failed list comparison print readable elements.
std::ostream& operator<<(std::ostream& out, const Element& e) {
    return out << '<' << e.kind << " name=" << e.name << '>' << e.text;
}

// The root element's name and its children as written in the file.
std::pair<std::string, std::vector<Element>> readColorFile(const std::string& path) {
    // A file that does not load or has no root gives an empty name and no elements, so the calling
    // test fails on its comparison.
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || document.RootElement() == nullptr)
        return {};
    std::vector<Element> elements;
    // tinyxml2 returns null for a missing attribute or text, and a std::string must not be built
    // from null, hence the empty texts.
    for (auto* e = document.RootElement()->FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
        elements.push_back({e->Name(), e->Attribute("name") ? e->Attribute("name") : "",
                            e->GetText() ? e->GetText() : ""});
    return {document.RootElement()->Name(), elements};
}

// A theme root (of the given flags) over a temporary theme folder, with the module's colour node.
struct Module {
    // Declared before root so that the folder is made first and removed last, after the tree that
    // points into it.
    TempDir dir;
    ResNode root;
    ConfigResNode* text = nullptr;

    // The order matters: the root's path and the file must be in place before the colour node is
    // made and added, since the tests find the file's values there without a separate load call.
    // An empty existingFile means that no file is written.
    explicit Module(uint32_t themeFlags, const std::string& existingFile = {}) : root(themeFlags, "theme") {
        root.setPath(dir / "theme/");
        if (!existingFile.empty())
            dir.write(std::string("theme/") + kFolder + "theme.xml", existingFile);
        text = new ConfigResNode(&root, kModuleMask, "text", kGroups, kDefaults, "color", kElements, kFolder);
        root.addChild(text);
    }
    // The parts are joined without separators, so this relies on dir.path() ending in a slash.
    std::string filePath() const { return dir.path() + "theme/" + kFolder + "theme.xml"; }
    ResNode* child(const std::string& name) const { return text->findChild(name); }
};

}  // namespace

// mergedNames joins the groups' name lists into one list without repeats, in which names keep the
// order they have within their groups as long as the groups agree.
TEST(ConfigResNode, MergedNamesKeepEveryGroupsOrder) {
    struct Case {
        std::vector<std::vector<std::string>> groups;
        std::vector<std::string> merged;
    };
    // Names found in one group only go between the shared names around them: a b d and a c d give
    // a b c d, the earlier group's b first. A later group can still put a name in front, as z
    // before a. Where two groups contradict each other, a b against b a, no order suits both and
    // the second one's stands. A name repeated within a group counts once.
    const Case cases[] = {
        {{{"a", "b", "d"}, {"a", "c", "d"}}, {"a", "b", "c", "d"}},
        {{{"x"}, {"y"}}, {"x", "y"}},
        {{{"c", "a", "b"}}, {"c", "a", "b"}},
        {{{}, {"b", "a"}, {}}, {"b", "a"}},
        {{{"a", "b"}, {"b", "c"}, {"z", "a"}}, {"z", "a", "b", "c"}},
        {{{"a", "b"}, {"b", "a"}}, {"b", "a"}},
        {{{"a", "a", "b"}}, {"a", "b"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        ResourceGroups groups;
        for (const auto& names : c.groups)
            groups.push_back({kBig, names});
        // The flags are the same for each group, so the order can come only from the names and the
        // sequence of the groups.
        EXPECT_EQ(ConfigResNode::mergedNames(groups), c.merged) << ::testing::PrintToString(c.groups);
    }
}

// The rows are split into one list per version, and merging must restore the full table. For
// example addlist_textview_color, which only v80 has, must land before
// navigation_blackspot_current, although the v50 list begins with that one. After "checked" the
// v80 and v91 lists share no more names, so the earlier group's tail comes first.
TEST(ConfigResNode, MergedNamesOfTheLauncherFollowItsTable) {
    struct Row {
        const char* name;
        bool v50, v80, v91;
    };
    // The launcher's colour resources in the order of its file, with their versions.
    const Row rows[] = {
        {"wallpaper_setting_catagory_color", 0, 1, 0},  {"folder_background_simple", 0, 1, 1},
        {"folder_icon_text_simple", 0, 1, 1},           {"addlist_textview_color", 0, 1, 0},
        {"navigation_blackspot_current", 1, 1, 1},      {"navigation_blackspot_normal", 1, 1, 1},
        {"color_50_black", 0, 0, 1},                    {"workspace_app_text_color", 1, 1, 1},
        {"workspace_app_text_shadowColor", 1, 0, 1},    {"workspace_app_text_shadow", 1, 0, 1},
        {"icon_shadow", 1, 1, 1},                       {"folder_app_text_color", 1, 1, 1},
        {"folder_app_text_shadowColor", 1, 0, 1},       {"folder_app_text_shadow", 1, 0, 1},
        {"folderadd_text_color", 1, 1, 1},              {"folderadd_text_shadowColor", 1, 1, 1},
        {"folderadd_text_shadow", 1, 1, 1},             {"navigation_deskspot_current", 1, 1, 0},
        {"navigation_deskspot_normal", 1, 1, 0},        {"widget_text_color", 1, 1, 1},
        {"calendar_dynamic_date", 0, 1, 1},             {"calendar_dynamic", 1, 1, 1},
        {"calendar_dynamic_shadow", 1, 1, 1},           {"clock_dynamic_icon_color", 1, 1, 1},
        {"home_pinch_in_gesture_color", 0, 1, 0},       {"ic_home_bg_pressed_color", 0, 1, 1},
        {"checked", 0, 1, 1},                           {"alphaindexer_selected_alpha_color", 0, 1, 0},
        {"launcher_zr_privacy_policy", 0, 1, 0},        {"search_span_color", 0, 1, 0},
        {"mofolder_unselected_border_color", 0, 1, 0},  {"mofolder_unselected_box_color", 0, 1, 0},
        {"mofolder_selected_bg_color", 0, 1, 0},        {"mofolder_selected_border_color", 0, 1, 0},
        {"alphaindexer_pop_text_color", 0, 0, 1},       {"ic_home_checkbox_off_center_color", 0, 0, 1},
        {"ic_home_checkbox_off_rim_color", 0, 0, 1},    {"ic_home_checkbox_color", 0, 0, 1},
    };
    // The groups start empty and are filled row by row, so each keeps the table's order.
    ResourceGroups groups{{0xF0000001, {}}, {0xF0000002, {}}, {0xF0000004, {}}};
    std::vector<std::string> table;
    for (const Row& row : rows) {
        table.push_back(row.name);
        if (row.v50)
            groups[0].names.push_back(row.name);
        if (row.v80)
            groups[1].names.push_back(row.name);
        if (row.v91)
            groups[2].names.push_back(row.name);
    }
    // The counts guard the table itself: a flag mistyped in a row would otherwise change the input
    // and the expectation together.
    ASSERT_EQ(groups[0].names.size(), 18u);
    ASSERT_EQ(groups[1].names.size(), 29u);
    ASSERT_EQ(groups[2].names.size(), 26u);
    EXPECT_EQ(ConfigResNode::mergedNames(groups), table);
}

// accent is in the first two groups, so its version bits are 1 | 2 = 3; bubble is in the last two,
// 2 | 4 = 6. The shared high bits stay as they are.
TEST(ConfigResNode, MaskOfANameIsTheOrOfItsGroups) {
    const std::map<std::string, uint32_t> masks = ConfigResNode::masksByName(kGroups);
    const std::map<std::string, uint32_t> expected = {
        {"accent", 0x70000003},      {"text_switch", 0x70000001},      {"title_color", 0x70000003},
        {"bubble", 0x70000006},      {"text_color_black", 0x70000004},
    };
    EXPECT_EQ(masks, expected);
}

TEST(ConfigResNode, BuildsOneNodePerResourceWithItsDefault) {
    // The theme is of one version, yet nodes are made for the resources of the others too, such as
    // text_switch; the theme's flags matter only when saving.
    Module module(kFlagVexo80 | kFlagChineseEdition | kFlagBigTheme);
    EXPECT_EQ(module.text->kind(), kKindColor);
    EXPECT_EQ(module.text->value(), "");
    // The children stand in merged order: bubble comes after text_switch because the first group
    // comes first, and before title_color because the second group demands it.
    EXPECT_EQ(childNames(module.text),
              (std::vector<std::string>{"accent", "text_switch", "bubble", "title_color", "text_color_black"}));

    struct Expected {
        const char* name;
        uint32_t kind;
        uint32_t flags;
        const char* value;
    };
    // The kind follows the element name: "color" gives a colour node, "bool" and "drawable" a text
    // node, even where the default looks like a colour, as with text_color_black.
    const Expected expected[] = {
        {"accent", kKindColor, 0x70000003, "#007dff"},
        {"text_switch", kKindText, 0x70000001, "true"},
        {"bubble", kKindColor, 0x70000006, "#80242424"},
        {"title_color", kKindColor, 0x70000003, "#242424"},
        {"text_color_black", kKindText, 0x70000004, "#242424"},
    };
    for (const Expected& e : expected) {
        ResNode* child = module.child(e.name);
        ASSERT_NE(child, nullptr) << e.name;
        EXPECT_EQ(child->kind(), e.kind) << e.name;
        EXPECT_EQ(child->flags(), e.flags) << e.name;
        EXPECT_EQ(child->value(), e.value) << e.name;
        EXPECT_EQ(child->path(), "") << e.name;
    }
    // The cast relies on the kind checked in the loop above. The cap of 0x80 shows that the
    // default reaches the colour node as its default, not just as its value.
    EXPECT_EQ(static_cast<ColorTextResNode*>(module.child("bubble"))->maxAlpha(), 0x80);
    // A "drawable" takes any text; a colour does not.
    EXPECT_EQ(module.child("text_color_black")->setValue(""), 0);
    EXPECT_EQ(module.child("accent")->setValue(""), -18);
}

TEST(ConfigResNode, ReadsTheThemesFileOverTheDefaultsAndWritesItBackWhole) {
    const std::string existing =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<resources>\n"
        "  <color name=\"accent\">#FF0064CC</color>\n"
        "  <color name=\"title_color\">not a colour</color>\n"
        "  <color name=\"unknown_resource\">#123456</color>\n"
        "  <color>#654321</color>\n"
        "  <color name=\"bubble\"></color>\n"
        "  <dimen name=\"text_switch\">false</dimen>\n"
        "  <drawable name=\"text_color_black\">#111111</drawable>\n"
        "  <color name=\"text_color_black\">@drawable/black &amp; white</color>\n"
        "</resources>\n";
    // bubble and text_color_black belong to this theme's version; accent, text_switch and
    // title_color only to others. The difference decides what the save below writes.
    Module module(kFlagVexo91 | kFlagEnglishEdition | kFlagBigTheme, existing);

    EXPECT_EQ(module.child("accent")->value(), "#FF0064CC");
    EXPECT_EQ(module.child("title_color")->value(), "#242424");
    // A refused colour leaves its error code on its own node and does not stop the reading of the
    // elements after it.
    EXPECT_EQ(module.child("title_color")->errorCodes(), std::vector<int32_t>{-19});
    EXPECT_EQ(module.child("bubble")->value(), "#80242424");
    // An empty element counts as no value: the default stands and no error is noted, although
    // setValue itself refuses an empty colour with -18.
    EXPECT_TRUE(module.child("bubble")->errorCodes().empty());
    // Reading matches by the name attribute alone, so the value is taken from a "dimen" element
    // although this resource is written as "bool".
    EXPECT_EQ(module.child("text_switch")->value(), "false");
    // The name occurs twice in the file and the later element wins. The entity is decoded on
    // reading.
    EXPECT_EQ(module.child("text_color_black")->value(), "@drawable/black & white");
    // Elements with an unknown name or none at all create no node, so the save drops them.
    EXPECT_EQ(module.text->findChild("unknown_resource"), nullptr);

    // With true, changed values of other versions are written too.
    ASSERT_TRUE(module.text->save(true));
    const auto [rootName, elements] = readColorFile(module.filePath());
    EXPECT_EQ(rootName, "resources");
    // Of the other versions' resources only the values that are not their defaults: the refused
    // title_color kept its default and is left out.
    const std::vector<Element> expected = {
        {"color", "accent", "#FF0064CC"},
        {"bool", "text_switch", "false"},
        {"color", "bubble", "#80242424"},
        {"drawable", "text_color_black", "@drawable/black & white"},
    };
    // The order is that of the children, not of the old file, and the element names come from the
    // module: text_switch goes from "dimen" to "bool".
    EXPECT_EQ(elements, expected);
    const std::string written = TempDir::read(module.filePath());
    // The declaration is written anew, in upper case where the old file had utf-8. The search from
    // position 1 makes sure that the old one was not kept beside it.
    EXPECT_EQ(written.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << written;
    EXPECT_EQ(written.find("<?xml", 1), std::string::npos) << written;
}

TEST(ConfigResNode, KeepsTheRootElementNameOfTheFile) {
    Module module(kFlagVexo80 | kFlagBigTheme,
                  "<?xml version=\"1.0\"?><theme><color name=\"accent\">#123456</color></theme>");
    // The root's name is taken over from the file that was read, not fixed to "resources".
    ASSERT_TRUE(module.text->save(true));
    EXPECT_EQ(readColorFile(module.filePath()).first, "theme");
}

// The designer's file stays as it is until it is mended or removed: saving the defaults over it
// would lose every value it holds.
TEST(ConfigResNode, UnreadableFileLeavesTheDefaultsAndIsNeverSavedOver) {
    // One text lacks its closing tag, the other holds no element.
    for (const char* contents : {"<resources><color name=\"accent\">#123456</color>", "plain text"}) {
        Module module(kFlagVexo80 | kFlagBigTheme, contents);
        // The first text does hold a complete accent element, but nothing is taken from a file
        // that fails to parse.
        EXPECT_EQ(module.child("accent")->value(), "#007dff") << contents;
        EXPECT_EQ(module.text->readResult(), kResultXmlMalformed) << contents;
        EXPECT_FALSE(module.text->save(true)) << contents;
        EXPECT_FALSE(module.text->save(false)) << contents;
        // Two refused saves still leave a single code: the same error is not piled up.
        EXPECT_EQ(module.text->errorCodes(), std::vector<int32_t>{kResultXmlMalformed}) << contents;
        EXPECT_EQ(TempDir::read(module.filePath()), contents);
    }
    // Above the size read, the file is not parsed at all.
    const std::string large = "<resources><!--" + std::string(kMaxXmlFileSize, ' ') + "--></resources>";
    // The spaces alone reach the limit and the tags take the file past it. The XML is well formed,
    // so size is the only ground for refusing it.
    Module module(kFlagVexo80 | kFlagBigTheme, large);
    EXPECT_EQ(module.text->readResult(), kResultXmlTooLarge);
    EXPECT_FALSE(module.text->save(true));
    // Compared inside EXPECT_TRUE so that a failure does not print the whole text.
    EXPECT_TRUE(TempDir::read(module.filePath()) == large);
    // Without a file the defaults stand and are written.
    Module fresh(kFlagVexo80 | kFlagBigTheme);
    // A missing file is not an error, unlike an unreadable one, so saving stays allowed.
    EXPECT_EQ(fresh.text->readResult(), kResultOk);
    EXPECT_TRUE(fresh.text->save(true));
}

TEST(ConfigResNode, SaveWithoutAllVersionsWritesOnlyTheThemesResources) {
    Module module(kFlagVexo50 | kFlagChineseEdition | kFlagBigTheme);
    // With false, only resources whose mask covers the theme's version are written, here those of
    // the first group, even though they still hold their defaults. bubble and text_color_black are
    // left out.
    ASSERT_TRUE(module.text->save(false));
    const std::vector<Element> expected = {
        {"color", "accent", "#007dff"},
        {"bool", "text_switch", "true"},
        {"color", "title_color", "#242424"},
    };
    EXPECT_EQ(readColorFile(module.filePath()).second, expected);
}

TEST(ConfigResNode, SaveWithNothingToWriteLeavesTheOldFileUntouched) {
    const std::string existing = "<resources><color name=\"accent\">#123456</color></resources>";
    // A small theme: no resource of this big-theme module belongs to it.
    Module module(kFlagVexo80 | kFlagChineseEdition | kFlagSmallTheme, existing);
    // The result is true because nothing went wrong, not because a file was written. An empty list
    // must not replace the old file, which would lose its accent.
    EXPECT_TRUE(module.text->save(false));
    EXPECT_EQ(TempDir::read(module.filePath()), existing);
}

TEST(ConfigResNode, SaveFailsWithoutAPlaceForTheFile) {
    ResNode root(kFlagVexo80 | kFlagBigTheme, "theme");
    auto* text = new ConfigResNode(&root, kModuleMask, "text", kGroups, kDefaults, "color", kElements, kFolder);
    root.addChild(text);
    // The root has no path yet, so there is nowhere to put the file.
    EXPECT_FALSE(text->save(true));

    TempDir dir;
    // "blocked" is a regular file, so no module folder can be made below it and the save fails on
    // the disk instead of on a missing path.
    root.setPath(dir.write("blocked", "x") + "/");
    EXPECT_FALSE(text->save(true));
    // A failed save leaves the values in the tree as they were.
    EXPECT_EQ(text->findChild("accent")->value(), "#007dff");
}

TEST(ConfigResNode, SavedFileReadsBackIntoTheSameValues) {
    Module module(kFlagVexo91 | kFlagBigTheme);
    // accent is not a resource of this version. It reaches the file only because it differs from
    // its default and the save is called with true.
    ASSERT_EQ(module.child("accent")->setValue("#Ab123456"), 0);
    // These characters have a meaning in XML, so they must be escaped on writing and decoded on
    // reading to come back unchanged.
    ASSERT_EQ(module.child("text_color_black")->setValue("<\"quoted\" & 'odd'>"), 0);
    ASSERT_TRUE(module.text->save(true));

    ResNode root(kFlagVexo91 | kFlagBigTheme, "theme");
    // A second tree on the same folder reads what the first one wrote; module must stay alive
    // until then, as its temporary folder holds the file.
    root.setPath(module.root.path());
    auto* reread = new ConfigResNode(&root, kModuleMask, "text", kGroups, kDefaults, "color", kElements, kFolder);
    root.addChild(reread);
    EXPECT_EQ(reread->findChild("accent")->value(), "#Ab123456");
    EXPECT_EQ(reread->findChild("text_color_black")->value(), "<\"quoted\" & 'odd'>");
}
