// The app modules' picture nodes: their leaves, folders, masks and sizes, and the pictures they
// take in from a theme folder built by the test.
#include "model/nodes/moduleImageNodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/nodes/fileResNode.h"
#include "model/theme/themeResource.h"
#include "support/expectAssert.h"
#include "support/pictureHeaderBytes.h"
#include "support/tempDir.h"

using namespace zth::test;

namespace {

using NodeBuilder = std::function<std::unique_ptr<ResNode>(const std::string& themeFolder)>;

// Turns a node class into a factory so that one case table can mix several classes. Nothing is
// built until the factory is called with a folder, so a test can write its files first and build
// afterwards. Each call gives a new tree, owned by the returned pointer.
template <typename Node>
NodeBuilder builder() {
    return [](const std::string& themeFolder) { return std::make_unique<Node>(themeFolder); };
}

// These folders are relative to the theme folder and end in a slash, because the tests join them
// straight to a file name, as in kContactsFolder + kProfileCard.
constexpr const char* kLauncherFolder = "com.quelta.android.launcher/res/drawable-xxhdpi/";
constexpr const char* kContactsFolder = "com.android.contacts/res/drawable-xxhdpi/";
constexpr const char* kContactsLandscapeFolder = "com.android.contacts/res/drawable-land-xxhdpi/";
constexpr const char* kContactsNodpiFolder = "com.android.contacts/res/drawable-nodpi/";
constexpr const char* kProfileCard = "profile_simple_card_background.9.png";

// The returned pointers still belong to the tree under the node, so they must not be used once
// that tree is gone.
std::vector<FileResNode*> fileLeaves(ResNode* node) {
    std::vector<FileResNode*> leaves;
    for (ResNode* leaf : node->collectLeaves()) {
        // A leaf of another class is dropped without a failure, so a count taken from the result
        // is a count of file leaves alone.
        if (auto* file = dynamic_cast<FileResNode*>(leaf))
            leaves.push_back(file);
    }
    return leaves;
}

// The occurrence counts from 1 among nodes reached by the same path. The result is null when
// nothing is found and also when the node found is not a FileResNode, so a null does not tell the
// two cases apart.
FileResNode* leafAt(ResNode* node, const NodePath& path, int occurrence = 1) {
    return dynamic_cast<FileResNode*>(node->findByPathString(path, occurrence));
}

// A module with a folder under a theme root, holding a common-setting node: the place where a
// common-setting picture node is built.
struct CommonSettingPlace {
    ResNode root{kFlagVexo91 | kFlagBigTheme | kFlagChineseEdition, "ZRTheme"};
    // A plain pointer into the tree below root, so it is of use only as long as this struct lives.
    ResNode* commonSetting = nullptr;

    // The theme folder goes on the root and the module folder on the module node, while the
    // commonSetting node between them and the picture node gets no path. The picture node must
    // therefore gather its folder from further up. An empty moduleFolder gives a tree with the
    // right shape but no folder to find.
    CommonSettingPlace(const std::string& themeFolder, const std::string& moduleFolder) {
        root.setPath(themeFolder);
        ResNode* module = root.addChild(new ResNode(&root, 0x70000007, "mms"));
        module->setPath(moduleFolder);
        commonSetting = module->addChild(new ResNode(module, 0x70000007, "commonSetting"));
    }
    // The parent chain up to the root must be complete before the constructor runs, because the
    // constructor itself looks for the folder above it. The static_cast relies on addChild
    // returning the node it was handed.
    ImageCommonSettingNode* build() {
        return static_cast<ImageCommonSettingNode*>(commonSetting->addChild(new ImageCommonSettingNode(commonSetting)));
    }
};

}  // namespace

// The picture count, node name and node mask of each picture node; every leaf a PNG of at most
// 1 MiB whose mask is the node's mask with some version bits cleared.
TEST(ModuleImageNodes, BuildTheirPictureLeaves) {
    struct Case {
        const char* node;
        NodeBuilder build;
        const char* name;
        // The low digit holds the version bits: 1 for VEXO5.0, 2 for VEXO8.0 and 4 for VEXO9.1. So
        // 0x70000003 leaves out VEXO9.1. The launcher's leading F has the bit 0x80000000 for small
        // themes, which a leading 7 lacks.
        uint32_t mask;
        size_t pictures;
    };
    const Case cases[] = {
        {"launcher", builder<ImageLancherNode>(), "image", 0xF0000007, 23},
        {"contacts", builder<ImageContactsNode>(), "image", 0x70000007, 49},
        {"phone", builder<ImagePhoneNode>(), "image", 0x70000007, 2},
        {"systemui", builder<ImageSystemuiNode>(), "image", 0x70000007, 10},
        {"mms", builder<ImageMmsNode>(), "image", 0x70000007, 19},
        {"telecom", builder<ImageTelecomNode>(), "telecom_image", 0x70000003, 2},
    };
    // The folder stays empty, so the leaves counted below come from the nodes' own lists and none
    // of them may have found a value.
    TempDir themeFolder;
    for (const Case& c : cases) {
        const std::unique_ptr<ResNode> node = c.build(themeFolder.path());
        EXPECT_EQ(node->name(), c.name) << c.node;
        EXPECT_EQ(node->flags(), c.mask) << c.node;
        EXPECT_EQ(node->parent(), nullptr) << c.node;
        const std::vector<FileResNode*> leaves = fileLeaves(node.get());
        EXPECT_EQ(leaves.size(), c.pictures) << c.node;
        for (const FileResNode* leaf : leaves) {
            EXPECT_EQ(leaf->typeMask(), kFileTypePng) << c.node << ' ' << leaf->name();
            EXPECT_EQ(leaf->sizeLimit(), 1024u * 1024u) << c.node << ' ' << leaf->name();
            // Three checks together bind the leaf's mask to the node's. The bits outside the
            // versions must be equal, at least one version must remain, and no bit may be added.
            // Under the telecom mask 0x70000003 a leaf of 0x70000004 would pass the first two and
            // fail the third, which would be left with 4.
            EXPECT_EQ(leaf->flags() & ~kFlagsAllVersions, c.mask & ~kFlagsAllVersions) << leaf->name();
            EXPECT_NE(leaf->flags() & kFlagsAllVersions, 0u) << leaf->name();
            EXPECT_EQ(leaf->flags() & ~c.mask, 0u) << leaf->name();
            EXPECT_TRUE(leaf->value().empty()) << leaf->name();
        }
    }

    // This node cannot go through the table above, whose factories build nodes without a parent.
    // It needs a module folder somewhere above it.
    CommonSettingPlace place(themeFolder.path(), "com.android.mms/");
    ImageCommonSettingNode* common = place.build();
    EXPECT_EQ(common->flags(), 0x70000007u);
    EXPECT_EQ(fileLeaves(common).size(), 35u);
}

// Masks, folders and sizes of single pictures, including the leaves whose name stands twice.
TEST(ModuleImageNodes, LeavesCarryTheirMaskFolderAndSize) {
    struct Case {
        NodeBuilder build;
        const char* name;
        int occurrence;
        uint32_t mask;
        const char* folder;
        // An empty list means that the picture may have any size: the profile card has one here,
        // and other tests load it at 30 by 40 and at 40 by 30.
        std::vector<SizeRange> sizes;
    };
    // The two "ic_edit_share.9.png" leaves share their folder as well as their name and differ in
    // mask alone, 0xF0000002 against 0xF0000004, so nothing but the occurrence tells them apart.
    // The two profile cards differ in folder too.
    const Case cases[] = {
        {builder<ImageLancherNode>(),
         "launcher_edit_transition_box_current.png",
         1,
         0xF0000006,
         kLauncherFolder,
         {SizeRange::exact(192, 192)}},
        {builder<ImageLancherNode>(), "btn_check_on.png", 1, 0xF0000003, kLauncherFolder, {SizeRange::exact(57, 57)}},
        {builder<ImageLancherNode>(), "ic_edit_share.9.png", 1, 0xF0000002, kLauncherFolder, {}},
        {builder<ImageLancherNode>(), "ic_edit_share.9.png", 2, 0xF0000004, kLauncherFolder, {}},
        {builder<ImageContactsNode>(), kProfileCard, 1, 0x70000007, kContactsFolder, {}},
        {builder<ImageContactsNode>(), kProfileCard, 2, 0x70000003, kContactsLandscapeFolder, {}},
        {builder<ImageContactsNode>(), "contact_edit_text_background.9.png", 1, 0x70000003, kContactsNodpiFolder, {}},
        {builder<ImageContactsNode>(),
         "ic_contacts_calllog_hd.png",
         1,
         0x70000002,
         kContactsFolder,
         {SizeRange::exact(36, 36)}},
        {builder<ImageContactsNode>(), "dial_num_3_blkpress.png", 1, 0x70000007, kContactsFolder, {}},
        {builder<ImageContactsNode>(), "fastscroll_label_phonebook_vexo_icon.png", 1, 0x70000004, kContactsFolder, {}},
        {builder<ImagePhoneNode>(),
         "list_section_divider_vexo.9.png",
         1,
         0x70000003,
         "com.android.phone/res/drawable-xxhdpi/",
         {}},
        {builder<ImagePhoneNode>(),
         "preference_category_backgound.9.png",
         1,
         0x70000004,
         "com.android.phone/res/drawable-xxxhdpi/",
         {}},
        {builder<ImageSystemuiNode>(),
         "zr_recents_close_all.png",
         1,
         0x70000007,
         "com.android.systemui/res/drawable-xxhdpi/",
         {SizeRange::exact(160, 160)}},
        {builder<ImageSystemuiNode>(),
         "volume_popup.9.png",
         1,
         0x70000007,
         "com.android.systemui/res/drawable-xxhdpi/",
         {}},
        {builder<ImageMmsNode>(),
         "mic_st_widget_normal.png",
         1,
         0x70000002,
         "com.android.mms/res/drawable-xxhdpi/",
         {SizeRange::exact(1032, 1032)}},
        {builder<ImageMmsNode>(),
         "mic_st_widget_recording_bar_glow.png",
         1,
         0x70000006,
         "com.android.mms/res/drawable-xxhdpi/",
         {SizeRange::exact(688, 688)}},
    };
    TempDir themeFolder;
    for (const Case& c : cases) {
        const std::unique_ptr<ResNode> node = c.build(themeFolder.path());
        const FileResNode* leaf = leafAt(node.get(), {c.name}, c.occurrence);
        ASSERT_NE(leaf, nullptr) << c.name << " #" << c.occurrence;
        EXPECT_EQ(leaf->flags(), c.mask) << c.name << " #" << c.occurrence;
        EXPECT_EQ(leaf->path(), c.folder) << c.name << " #" << c.occurrence;
        EXPECT_EQ(leaf->sizeRanges(), c.sizes) << c.name << " #" << c.occurrence;
    }
}

// The theme's own pictures are taken in where they pass their leaf's limits; a failing file
// leaves the leaf without a value and its code in the leaf's error list.
TEST(ModuleImageNodes, TakeInThePicturesTheThemeHolds) {
    struct Case {
        NodeBuilder build;
        std::string file;
        std::string contents;
        const char* leaf;
        // 0 stands for no error. The cases expect -20 for a file that is empty or longer than the
        // limit, -22 for wrong picture dimensions and -23 for a file of the wrong type. The type
        // is judged by the contents, since the JPEG carries a .png name.
        int32_t error;
    };
    const std::string launcher = kLauncherFolder;
    const std::string contacts = kContactsFolder;
    const std::string mms = "com.android.mms/res/drawable-xxhdpi/";
    // The oversized case appends 1 MiB of zero bytes to a PNG of the right dimensions, so the
    // length alone is at fault and -20 is expected instead of -22.
    const Case cases[] = {
        {builder<ImageLancherNode>(), launcher + "ic_allapps.png", wholePng(192, 192), "ic_allapps.png", 0},
        {builder<ImageLancherNode>(), launcher + "ic_allapps.png", wholePng(144, 144), "ic_allapps.png", -22},
        {builder<ImageLancherNode>(), launcher + "folder_open_shadow.9.png", wholePng(37, 11),
         "folder_open_shadow.9.png", 0},
        {builder<ImageLancherNode>(), launcher + "ic_allapps.png", wholePng(192, 192) + std::string(1024 * 1024, '\0'),
         "ic_allapps.png", -20},
        {builder<ImageLancherNode>(), launcher + "ic_allapps.png", "", "ic_allapps.png", -20},
        {builder<ImageContactsNode>(), contacts + "dial_num_0_blk.png", wholeJpeg(96, 96), "dial_num_0_blk.png", -23},
        {builder<ImageContactsNode>(), contacts + "xing.png", wholePng(80, 80), "xing.png", 0},
        {builder<ImageMmsNode>(), mms + "mic_st_widget_normal.png", wholePng(1032, 1032), "mic_st_widget_normal.png",
         0},
        {builder<ImageMmsNode>(), mms + "mic_st_widget_normal.png", wholePng(1032, 1031), "mic_st_widget_normal.png",
         -22},
        {builder<ImageSystemuiNode>(), "com.android.systemui/res/drawable-xxhdpi/zr_recents_dismiss.png",
         wholePng(96, 96), "zr_recents_dismiss.png", 0},
        // In another folder than the leaf's, the file is not the leaf's picture.
        {builder<ImageLancherNode>(), contacts + "ic_allapps.png", wholePng(192, 192), "ic_allapps.png", 0},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps a picture written for one case from filling a leaf in
        // the next.
        TempDir themeFolder;
        // The file has to be there before the node is built, because building the node is what
        // reads the folder. The returned path is the value the leaf should take.
        const std::string path = themeFolder.write(c.file, c.contents);
        const std::unique_ptr<ResNode> node = c.build(themeFolder.path());
        const FileResNode* leaf = leafAt(node.get(), {c.leaf});
        ASSERT_NE(leaf, nullptr) << c.leaf;
        // Separates the last case, where the error is 0 and yet no value is expected: the file
        // lies in the contacts folder, so it differs from the launcher leaf's path joined with its
        // name.
        const bool inLeafFolder = c.file == leaf->path() + c.leaf;
        EXPECT_EQ(leaf->value(), c.error == 0 && inLeafFolder ? path : "") << c.file;
        // Success is an empty list, not a list that holds a 0.
        EXPECT_EQ(leaf->errorCodes(), c.error == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.error}) << c.file;
        // The other leaves must show neither a value nor an error, so a file is matched to its own
        // leaf and a failure is not recorded anywhere else.
        for (const FileResNode* other : fileLeaves(node.get())) {
            if (other == leaf)
                continue;
            EXPECT_TRUE(other->value().empty() && other->errorCodes().empty()) << c.file << ": " << other->name();
        }
    }
}

// The two profile card pictures are two files of one name in two folders, reached by occurrence;
// a lookup by the name alone finds the portrait one.
TEST(ImageContactsNode, KeepsBothProfileCardPicturesApart) {
    TempDir themeFolder;
    // The two files differ in their folder, and a leaf's value is the full path, so comparing
    // values shows which of them was taken in.
    const std::string portrait = themeFolder.write(std::string(kContactsFolder) + kProfileCard, wholePng(30, 40));
    const std::string landscape =
        themeFolder.write(std::string(kContactsLandscapeFolder) + kProfileCard, wholePng(40, 30));
    ImageContactsNode node(themeFolder.path());
    EXPECT_EQ(node.findByPathString({kProfileCard}, 1)->value(), portrait);
    EXPECT_EQ(node.findByPathString({kProfileCard}, 2)->value(), landscape);
    // An occurrence past the last match gives null and does not fall back to an earlier one.
    EXPECT_EQ(node.findByPathString({kProfileCard}, 3), nullptr);
    EXPECT_EQ(node.findChild(kProfileCard)->value(), portrait);
}

// The telecom arrows sit in two folder groups and apply to big VEXO5.0 and VEXO8.0 themes only.
TEST(ImageTelecomNode, HoldsOneArrowPerFolderGroup) {
    TempDir themeFolder;
    const std::string ldrtl =
        themeFolder.write("com.android.server.telecom/res/drawable-ldrtl-hdpi/ic_arrow.png", wholePng(48, 48));
    // This arrow is refused for its dimensions with -22, while the 48 by 48 one in the other group
    // is accepted. One group's failure must not reach the other.
    themeFolder.write("com.android.server.telecom/res/drawable-hdpi/ic_arrow.png", wholePng(96, 96));
    ImageTelecomNode node(themeFolder.path());

    // The array's order is the expected order of the groups, since the loop moves to the next
    // sibling once per name.
    const char* groups[] = {"drawable-hdpi", "drawable-ldrtl-hdpi"};
    ResNode* group = node.firstChild();
    for (const char* name : groups) {
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->name(), name);
        EXPECT_EQ(group->flags(), 0x70000003u);
        ASSERT_NE(group->firstChild(), nullptr);
        // The first child being also the last one shows that the group holds exactly one picture.
        EXPECT_EQ(group->firstChild(), group->lastChild());
        EXPECT_EQ(group->firstChild()->path(), std::string("com.android.server.telecom/res/") + name + "/");
        group = group->next();
    }
    // After two steps the walk must have run out, which rules out a third group.
    EXPECT_EQ(group, nullptr);

    // Both arrows have the same file name, so the path has to name the group first.
    const FileResNode* hdpi = leafAt(&node, {"drawable-hdpi", "ic_arrow.png"});
    const FileResNode* rtl = leafAt(&node, {"drawable-ldrtl-hdpi", "ic_arrow.png"});
    ASSERT_NE(hdpi, nullptr);
    ASSERT_NE(rtl, nullptr);
    EXPECT_EQ(hdpi->errorCodes(), std::vector<int32_t>{-22});
    EXPECT_TRUE(hdpi->value().empty());
    EXPECT_EQ(rtl->value(), ldrtl);

    struct Theme {
        uint32_t mask;
        bool applies;
    };
    // One applying theme is of the Chinese edition and the other of the English one, so the
    // edition does not decide. The last two fail for one reason each: the third has the VEXO9.1
    // bit, which 0x70000003 lacks, and the fourth has the small size.
    const Theme themes[] = {
        {kFlagVexo50 | kFlagBigTheme | kFlagChineseEdition, true},
        {kFlagVexo80 | kFlagBigTheme | kFlagEnglishEdition, true},
        {kFlagVexo91 | kFlagBigTheme | kFlagChineseEdition, false},
        {kFlagVexo80 | kFlagSmallTheme | kFlagChineseEdition, false},
    };
    for (const Theme& theme : themes)
        EXPECT_EQ(maskHasBits(rtl->flags(), theme.mask), theme.applies) << std::hex << theme.mask;
}

// The common-setting pictures lie under the module's folder and are found through the root.
TEST(ImageCommonSettingNode, BuildsInTheModuleFolderAndLoadsThroughTheRoot) {
    TempDir themeFolder;
    const std::string folder = "com.android.mms/framework-res-zrext/res/drawable-xxhdpi/";
    const std::string spinner = themeFolder.write(folder + "spinner_menu.9.png", wholePng(20, 20));
    // JPEG bytes under a .png name, which the leaf must refuse with -23.
    themeFolder.write(folder + "toolbar_bg.9.png", wholeJpeg(20, 20));

    CommonSettingPlace place(themeFolder.path(), "com.android.mms/");
    ImageCommonSettingNode* node = place.build();
    EXPECT_EQ(node->parent(), place.commonSetting);
    // This loop would also pass without a single leaf. The lookups by name below are what show
    // that the pictures exist.
    for (const FileResNode* leaf : fileLeaves(node)) {
        EXPECT_EQ(leaf->path(), folder) << leaf->name();
        EXPECT_TRUE(leaf->sizeRanges().empty()) << leaf->name();
    }
    const auto* textfield = leafAt(node, {"textfield_search_default_vexo.9.png"});
    ASSERT_NE(textfield, nullptr);
    EXPECT_EQ(textfield->flags(), 0x70000002u);

    EXPECT_EQ(leafAt(node, {"spinner_menu.9.png"})->value(), spinner);
    EXPECT_EQ(leafAt(node, {"toolbar_bg.9.png"})->value(), "");
    EXPECT_EQ(leafAt(node, {"toolbar_bg.9.png"})->errorCodes(), std::vector<int32_t>{-23});
    // Building the tree must leave the theme's own file as it was. Comparing inside EXPECT_TRUE
    // keeps the picture's bytes out of a failure message.
    EXPECT_TRUE(TempDir::read(spinner) == wholePng(20, 20));
}

// Without a module folder above it the node has nowhere to put its pictures: an invariant breach.
TEST(ImageCommonSettingNode, ReportsAMissingModuleFolder) {
    TempDir themeFolder;
    CommonSettingPlace place(themeFolder.path(), "");
    // Made after the surrounding tree and before the node, so the list holds just what building
    // the node raised. The comparison with a one-element list also rules out a second report.
    AssertCollector asserts;
    ImageCommonSettingNode* node = place.build();
    EXPECT_EQ(asserts.expressions(), std::vector<std::string>{"!path.empty()"});
    EXPECT_EQ(node->firstChild(), nullptr);

    // A collector of its own starts with an empty list, so the report for a node without a parent
    // is checked apart from the one above.
    AssertCollector orphanAsserts;
    ImageCommonSettingNode orphan(nullptr);
    EXPECT_EQ(orphanAsserts.expressions(), std::vector<std::string>{"!path.empty()"});
}

// Through the theme manager: the profile card pictures by occurrence, a wrong-sized launcher
// picture refused, a telecom arrow reached through its folder group.
TEST(ModuleImageNodes, AreReachedThroughTheThemeManager) {
    TempDir base;
    const std::string theme = "res/t/";
    base.write(theme + "description.xml", "<ZrTheme><version>8.0.1</version></ZrTheme>");
    base.write(theme + "com.android.mms/res/drawable-xxhdpi/v_bg_3.9.png", wholePng(10, 10));
    const std::string portrait = base.write(theme + kContactsFolder + kProfileCard, wholePng(30, 40));
    const std::string landscape = base.write(theme + kContactsLandscapeFolder + kProfileCard, wholePng(40, 30));
    const std::string arrow =
        base.write(theme + "com.android.server.telecom/res/drawable-ldrtl-hdpi/ic_arrow.png", wholePng(48, 48));
    // The two input pictures lie outside the theme's folder "res/t/", so they can get into the
    // theme only through the set calls below.
    const std::string wrongSize = base.write("in/allapps.png", wholePng(144, 144));
    const std::string newCard = base.write("in/card.png", wholePng(50, 20));

    auto manager = ThemeResource::open("t", true, base.path());
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->isBigTheme());
    const NodePath card{"contacts", "image", kProfileCard};
    EXPECT_EQ(manager->getValueByPathString(card, 1), portrait);
    EXPECT_EQ(manager->getValueByPathString(card, 2), landscape);

    // Setting a value replaces the contents of the leaf's own file and keeps its path. The second
    // occurrence still reports the landscape path, now with the 50 by 20 picture, and the portrait
    // file keeps its 30 by 40 one.
    EXPECT_EQ(manager->setValueByPathString(card, newCard, 2), 0);
    EXPECT_EQ(manager->getValueByPathString(card, 2), landscape);
    EXPECT_EQ(TempDir::read(landscape), wholePng(50, 20));
    EXPECT_EQ(TempDir::read(portrait), wholePng(30, 40));

    // The leaf wants 192 by 192 and the input is 144 by 144. After the refusal the value must
    // still be empty, so a failed set leaves nothing behind.
    EXPECT_EQ(manager->setValue({"launcher", "image"}, "ic_allapps.png", wrongSize), -22);
    EXPECT_EQ(manager->getValue({"launcher", "image"}, "ic_allapps.png"), "");

    EXPECT_EQ(manager->getValue({"telecom", "telecom_image", "drawable-ldrtl-hdpi"}, "ic_arrow.png"), arrow);
    // No file was written for this group, so its arrow stays empty although the other group has
    // one of the same name.
    EXPECT_EQ(manager->getValue({"telecom", "telecom_image", "drawable-hdpi"}, "ic_arrow.png"), "");
}
