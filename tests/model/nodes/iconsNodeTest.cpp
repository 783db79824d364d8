// The icon subtree: the known apps' icon list, the dynamic-icon pictures, and the frame pictures
// and other apps' icons found in a theme's icons folder.
#include "model/nodes/iconsNode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/nodes/dynamicIconList.h"
#include "model/nodes/fileResNode.h"
#include "model/nodes/staticIconList.h"
#include "model/nodes/staticSystemNode.h"
#include "model/nodes/thirdpartyIconsNode.h"
#include "model/nodeTreeFixtures.h"
#include "support/pictureHeaderBytes.h"
#include "support/tempDir.h"

using zth::test::childNames;
using zth::test::fileAt;
using zth::test::moduleTree;
using zth::test::wholePng;
using zth::test::TempDir;

namespace {

// Both masks share the high bits 0x60000000 and differ in one low bit, 2 against 4, so a different
// result between them comes from the version alone.
constexpr uint32_t kVexo80Theme = 0x60000002;
constexpr uint32_t kVexo91Theme = 0x60000004;

// The dot at the end of the prefix matters: a name starting with com.queltax does not count.
bool isMakerIcon(const std::string& name) {
    return name.starts_with("com.quelta.");
}

}  // namespace

TEST(StaticIconList, GroupsHoldTheirCountsAndMasks) {
    struct Group {
        int group;
        int count;
        int makerIcons;
        uint32_t mask;
    };
    // The counts add up to the 94 icons and the maker counts to the 52 checked at the end, so
    // moving an icon between groups means changing two rows here. Groups 1 and 7 have the same
    // mask, so a mask does not tell which group an icon is in.
    const Group groups[] = {
        {1, 54, 33, 0xF0000007}, {2, 4, 4, 0xF0000003}, {3, 22, 1, 0xE0000007}, {4, 5, 5, 0xF0000001},
        {5, 1, 1, 0xF0000005},   {6, 2, 2, 0xF0000006}, {7, 2, 2, 0xF0000007},  {8, 4, 4, 0xF0000004},
    };
    std::vector<std::string> names;
    std::vector<uint32_t> masks;
    StaticSystemNode::iconList(names, masks);
    // These sizes have to hold before the loop, which uses one index for the table and both lists.
    ASSERT_EQ(names.size(), 94u);
    ASSERT_EQ(masks.size(), 94u);

    std::map<int, int> count;
    std::map<int, int> makerCount;
    // Starting at 1 makes an icon of group 0 fail as well. Groups may repeat but never go down,
    // which keeps each group in one unbroken run of the table.
    int previousGroup = 1;
    for (size_t i = 0; i < std::size(kStaticIcons); ++i) {
        const StaticIcon& icon = kStaticIcons[i];
        EXPECT_GE(icon.group, previousGroup) << icon.name;
        previousGroup = icon.group;
        ++count[icon.group];
        makerCount[icon.group] += isMakerIcon(icon.name) ? 1 : 0;
        EXPECT_EQ(names[i], icon.name);
        // The group number is used directly as the index into the mask array. Names and masks come
        // out in table order, so entry i of either list belongs to icon i.
        EXPECT_EQ(masks[i], kStaticIconGroupMasks[icon.group]) << icon.name;
    }
    int makerTotal = 0;
    for (const Group& g : groups) {
        EXPECT_EQ(count[g.group], g.count) << "group " << g.group;
        EXPECT_EQ(makerCount[g.group], g.makerIcons) << "group " << g.group;
        // This covers the mask value itself; the loop above shows only that each icon gets the
        // mask of its group.
        EXPECT_EQ(kStaticIconGroupMasks[g.group], g.mask) << "group " << g.group;
        makerTotal += makerCount[g.group];
    }
    EXPECT_EQ(makerTotal, 52);
}

TEST(StaticIconList, NamesAreDistinctPngFileNames) {
    std::set<std::string> seen;
    for (const StaticIcon& icon : kStaticIcons) {
        const std::string name = icon.name;
        EXPECT_TRUE(name.ends_with(".png")) << name;
        // The name is put straight after the folder icons/, so a slash in it would move the file
        // into a subfolder.
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
        // The insert reports false for a name already in the set, which is how a repeated icon
        // shows up.
        EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
    }
}

TEST(StaticIconList, EditionIconsAreMakerIconsOfGroupsOneAndThree) {
    std::map<std::string, int> groupOf;
    for (const StaticIcon& icon : kStaticIcons)
        groupOf[icon.name] = icon.group;
    ASSERT_EQ(std::size(kEditionIconNames), 2u);
    // A multiset ignores the order of the two names but keeps repeats: two icons of group 1 would
    // give {1, 1} and fail against {1, 3}.
    std::multiset<int> groups;
    for (const char* name : kEditionIconNames) {
        EXPECT_TRUE(isMakerIcon(name)) << name;
        // Checked before the lookup, because indexing the map with an unknown name would add it
        // with group 0.
        ASSERT_EQ(groupOf.count(name), 1u) << name;
        groups.insert(groupOf[name]);
    }
    EXPECT_EQ(groups, (std::multiset<int>{1, 3}));
}

TEST(IconsNode, SubtreeHasItsNodesInOrder) {
    // The theme folder stays empty, so this shows that the nodes exist, in their order, without a
    // single file.
    TempDir theme;
    std::unique_ptr<ResNode> root = moduleTree<IconsNode>(kVexo80Theme, theme.path());
    ResNode* icons = root->findChild("icons");
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(childNames(icons), (std::vector<std::string>{"system", "thirdparty"}));
    EXPECT_EQ(childNames(icons->findChild("system")), (std::vector<std::string>{"static", "dynamic_icons"}));
    EXPECT_EQ(childNames(icons->findChild("thirdparty")), (std::vector<std::string>{"mode", "image"}));

    std::vector<std::string> names;
    std::vector<uint32_t> masks;
    StaticSystemNode::iconList(names, masks);
    ResNode* staticNode = root->findByPath({"icons", "system", "static"});
    // All 94 icons become nodes whatever the root's mask is. On this 8.0 root even group 8 with
    // its mask 0xF0000004 is present, so code that shows the icons has to compare the flags
    // itself.
    EXPECT_EQ(childNames(staticNode), names);
    size_t i = 0;
    // The children are walked in step with the masks, which works because their order equals that
    // of the icon list.
    for (ResNode* child = staticNode->firstChild(); child != nullptr; child = child->next(), ++i) {
        auto* icon = dynamic_cast<FileResNode*>(child);
        ASSERT_NE(icon, nullptr) << child->name();
        EXPECT_EQ(icon->flags(), masks[i]) << icon->name();
        EXPECT_EQ(icon->path(), "icons/");
        EXPECT_EQ(icon->typeMask(), kFileTypePng);
        EXPECT_EQ(icon->value(), "") << icon->name();
    }
}

TEST(IconsNode, DynamicPicturesLieInTheirAppFolders) {
    TempDir theme;
    // Files are written before the tree is built, since the nodes take their values during the
    // build.
    theme.write("icons/dynamic_icons/com.quelta.android.nimbocast/sunny.png", wholePng(192, 192));
    theme.write("com.quelta.android.launcher/res/drawable-xxhdpi/ic_widget_bg.png", wholePng(192, 192));
    std::unique_ptr<ResNode> root = moduleTree<IconsNode>(kVexo80Theme, theme.path());
    ResNode* dynamic = root->findByPath({"icons", "system", "dynamic_icons"});
    ASSERT_NE(dynamic, nullptr);

    const std::vector<std::string> names = childNames(dynamic);
    // 23 pictures in three runs: calendar and clock at 0 and 1, fifteen from cloudy at 2 to windy
    // at 16, and six launcher pictures from 17 to 22. The positions checked below are the ends of
    // these runs.
    ASSERT_EQ(names.size(), 23u);
    // The launcher pictures lie outside the icons folder, so a dynamic picture's folder cannot be
    // derived from icons/dynamic_icons/ in general.
    const std::map<std::string, std::string> folderOf = {
        {"calendar_background.png", "icons/dynamic_icons/com.android.calendar/"},
        {"deskclock_bg.png", "icons/dynamic_icons/com.android.deskclock/"},
        {"cloudy.png", "icons/dynamic_icons/com.quelta.android.nimbocast/"},
        {"windy.png", "icons/dynamic_icons/com.quelta.android.nimbocast/"},
        {"ic_widget_bg.png", "com.quelta.android.launcher/res/drawable-xxhdpi/"},
        {"ic_widget_preview.png", "com.quelta.android.launcher/res/drawable-xxhdpi/"},
    };
    EXPECT_EQ(names.front(), "calendar_background.png");
    EXPECT_EQ(names[1], "deskclock_bg.png");
    EXPECT_EQ(names[2], "cloudy.png");
    EXPECT_EQ(names[16], "windy.png");
    EXPECT_EQ(names[17], "ic_widget_bg.png");
    EXPECT_EQ(names.back(), "ic_widget_preview.png");
    for (const auto& [name, folder] : folderOf) {
        const ResNode* picture = dynamic->findChild(name);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->path(), folder) << name;
    }

    EXPECT_EQ(dynamic->findChild("sunny.png")->value(),
              theme / "icons/dynamic_icons/com.quelta.android.nimbocast/sunny.png");
    EXPECT_EQ(dynamic->findChild("ic_widget_bg.png")->value(),
              theme / "com.quelta.android.launcher/res/drawable-xxhdpi/ic_widget_bg.png");
    // A picture without a file keeps its node and has an empty value.
    EXPECT_EQ(dynamic->findChild("cloudy.png")->value(), "");
}

TEST(ThirdpartyIconsNode, RecognisesBackgroundNames) {
    struct Case {
        const char* name;
        bool background;
    };
    // The number is optional, but if present it must be an underscore and exactly two digits: 42
    // fits, while 7, 100, ab and 4.2 do not. The whole name has to match in lower case, so an
    // extra letter in front or a second .png behind is refused.
    const Case cases[] = {
        {"icon_background.png", true},      {"icon_background_00.png", true},      {"icon_background_42.png", true},
        {"icon_background_7.png", false},   {"icon_background_100.png", false},    {"icon_background_ab.png", false},
        {"icon_background_4.2.png", false}, {"icon_background42.png", false},      {"icon_background.PNG", false},
        {"xicon_background.png", false},    {"icon_background_07.png.png", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThirdpartyIconsNode::isIconBackgroundName(c.name), c.background) << c.name;
}

TEST(IconsNode, FilesOfTheIconsFolderLandInTheirNodes) {
    // Where each file of a generated icons folder ends up: a static icon, a frame picture
    // ("mode"), another app's icon ("image"), or nowhere.
    struct Case {
        const char* file;
        const char* place;
    };
    // A name is tried as a known icon, then as a frame picture, and the remaining .png files are
    // other apps' icons. That is why icon_background_7.png, with one digit, lands in image. The
    // ending must be lower case here, although fileTypeOf accepts .PNG, so even the known name
    // com.android.calendar.PNG ends up nowhere.
    const Case cases[] = {
        {"com.android.email.png", "static"},
        {"com.quelta.camera.png", "static"},
        {"com.some.other.app.png", "image"},
        {"icon_border.png", "mode"},
        {"icon_background.png", "mode"},
        {"icon_background_07.png", "mode"},
        {"icon_background_99.png", "mode"},
        {"icon_background_7.png", "image"},
        {"icon_background_100.png", "image"},
        {"com.upper.case.PNG", ""},
        {"com.android.calendar.PNG", ""},
        {"notes.txt", ""},
        {"picture.jpg", ""},
    };
    TempDir theme;
    for (const Case& c : cases)
        theme.write(std::string("icons/") + c.file, wholePng(192, 192));
    // A folder whose name ends in .png must not become an icon. The exact list of the image node
    // further down would show it.
    std::filesystem::create_directories(theme / "icons/folder.png");

    std::unique_ptr<ResNode> root = moduleTree<IconsNode>(kVexo80Theme, theme.path());
    // The place strings of the cases are the names of these nodes. An empty place equals none of
    // them, so such a file must be missing from all three.
    ResNode* groups[] = {root->findByPath({"icons", "system", "static"}),
                         root->findByPath({"icons", "thirdparty", "mode"}),
                         root->findByPath({"icons", "thirdparty", "image"})};
    for (const Case& c : cases) {
        for (ResNode* group : groups) {
            const ResNode* node = group->findChild(c.file);
            if (group->name() != c.place) {
                EXPECT_EQ(node, nullptr) << c.file << " in " << group->name();
                continue;
            }
            ASSERT_NE(node, nullptr) << c.file << " not in " << group->name();
            EXPECT_EQ(node->value(), theme / "icons/" + c.file);
        }
    }
    // Border and mask always lead, in fixed order, and the background pictures found in the folder
    // follow by name.
    ASSERT_EQ(childNames(groups[1]),
              (std::vector<std::string>{"icon_border.png", "icon_mask.png", "icon_background.png",
                                        "icon_background_07.png", "icon_background_99.png"}));
    // The order is that of text, not of numbers or of writing: icon_background_100.png comes
    // before icon_background_7.png because 1 sorts before 7.
    EXPECT_EQ(childNames(groups[2]),
              (std::vector<std::string>{"com.some.other.app.png", "icon_background_100.png", "icon_background_7.png"}));
    // The mask picture is a frame picture even without a file.
    EXPECT_EQ(groups[1]->findChild("icon_mask.png")->value(), "");
}

TEST(IconsNode, WithoutThemeFolderOnlyBorderAndMaskAreFramePictures) {
    TempDir current;
    current.write("icons/com.some.other.app.png", wholePng(192, 192));
    current.write("icons/icon_mask.png", wholePng(192, 192));
    // With an empty theme path, icons/ would be a relative path and find the two files just
    // written. Entering their folder before the build makes such a lookup visible. Declared after
    // the temporary folder, this object also ends before that folder does.
    zth::test::ScopedCurrentDir inCurrent(current.path());
    std::unique_ptr<ResNode> root = moduleTree<IconsNode>(kVexo80Theme, "");
    ASSERT_EQ(childNames(root->findByPath({"icons", "thirdparty", "mode"})),
              (std::vector<std::string>{"icon_border.png", "icon_mask.png"}));
    EXPECT_EQ(childNames(root->findByPath({"icons", "thirdparty", "image"})), std::vector<std::string>{});
    EXPECT_EQ(root->findByPath({"icons", "thirdparty", "mode", "icon_mask.png"})->value(), "");
}

TEST(IconsNode, LargeIconsAreRefusedOnVexo91Only) {
    // One icon from each of the four groups, so a group that missed the version's size rule would
    // fail on its own.
    const NodePath paths[] = {
        {"icons", "system", "static", "com.android.email.png"},
        {"icons", "system", "dynamic_icons", "calendar_background.png"},
        {"icons", "thirdparty", "mode", "icon_mask.png"},
        {"icons", "thirdparty", "image", "com.some.other.app.png"},
    };
    struct Case {
        uint32_t mask;
        uint32_t size;
        int32_t expected;
    };
    // On 8.0 both 192 and 256 pass, on 9.1 only 192. The 128 case shows that 8.0 is not simply
    // without limits.
    const Case cases[] = {
        {kVexo80Theme, 256, 0}, {kVexo80Theme, 192, 0},   {kVexo91Theme, 256, -22},
        {kVexo91Theme, 192, 0}, {kVexo80Theme, 128, -22},
    };
    for (const Case& c : cases) {
        TempDir theme;
        theme.write("icons/com.android.email.png", wholePng(c.size, c.size));
        theme.write("icons/dynamic_icons/com.android.calendar/calendar_background.png", wholePng(c.size, c.size));
        theme.write("icons/icon_mask.png", wholePng(c.size, c.size));
        // This file is also what creates its node: icons of other apps exist in the tree only when
        // the folder holds them.
        theme.write("icons/com.some.other.app.png", wholePng(c.size, c.size));
        std::unique_ptr<ResNode> root = moduleTree<IconsNode>(c.mask, theme.path());
        for (const NodePath& path : paths) {
            FileResNode* icon = fileAt(root.get(), path);
            // The node must be there even when its picture is refused, for it carries the code
            // that tells why.
            ASSERT_NE(icon, nullptr) << path.back();
            const std::string where = path.back() + " " + std::to_string(c.size) + " on mask " + std::to_string(c.mask);
            if (c.expected == 0) {
                EXPECT_NE(icon->value(), "") << where;
                EXPECT_TRUE(icon->errorCodes().empty()) << where;
            } else {
                // A refused picture is not taken as the value, so the node looks empty and only
                // its recorded code sets it apart from one without a file.
                EXPECT_EQ(icon->value(), "") << where;
                EXPECT_EQ(icon->errorCodes(), std::vector<int32_t>{c.expected}) << where;
            }
            // The picture stays in the theme folder whatever its size.
            EXPECT_TRUE(std::filesystem::exists(theme / (icon->path() + icon->name()))) << where;
        }
    }
}
