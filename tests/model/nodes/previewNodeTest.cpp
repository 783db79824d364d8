// The preview pictures: the fixed set, the numbered screenshots taken from the theme's preview
// folder with their masks, and the sizes each picture must have on each version.
#include "model/nodes/previewNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/nodes/fileResNode.h"
#include "model/nodeTreeFixtures.h"
#include "support/pictureHeaderBytes.h"
#include "support/tempDir.h"

using zth::test::wholeJpeg;
using zth::test::moduleTree;
using zth::test::TempDir;

namespace {

// The two masks share the bits 0x60000000 and differ only in the low ones, 0x2 against 0x4. In the
// size cases further down, the first goes with 1920 high screenshots and the second with 2160 high
// ones.
constexpr uint32_t kVexo80Theme = 0x60000002;
constexpr uint32_t kVexo91Theme = 0x60000004;

// Pairs a child's name with its mask. The defaulted comparison covers both members, so a whole
// list can be checked with one EXPECT_EQ, where order counts too.
struct Leaf {
    std::string name;
    uint32_t mask;
    bool operator==(const Leaf&) const = default;
};

// Lets gtest print a readable leaf when a comparison fails. std::hex sticks to a stream, so
// std::dec has to put it back for whatever is printed next.
std::ostream& operator<<(std::ostream& out, const Leaf& leaf) {
    return out << leaf.name << " 0x" << std::hex << leaf.mask << std::dec;
}

// Follows the sibling links from the first child, so the result keeps the order of the tree and
// lists direct children only.
std::vector<Leaf> leavesOf(const ResNode* preview) {
    std::vector<Leaf> leaves;
    for (const ResNode* child = preview->firstChild(); child != nullptr; child = child->next())
        leaves.push_back({child->name(), child->flags()});
    return leaves;
}

// The order is part of the expectation: names ascend by character, and "icon_small.jpg" comes
// before "icon_small_1.jpg" because '.' sorts before '_'.
const std::vector<Leaf> kFixedLeaves = {
    {"cover.jpg", 0xF0000007},
    {"icon_small.jpg", 0xF0000007},
    {"icon_small_1.jpg", 0xF0000006},
    {"preview_contacts_0.jpg", 0x70000007},
    {"preview_icons_0.jpg", 0xF0000007},
    {"preview_mms_0.jpg", 0x70000007},
    {"preview_systemui_0.jpg", 0x70000007},
    {"preview_unlock_0.jpg", 0xF0000007},
    {"preview_widget_0.jpg", 0xF0000007},
};

}  // namespace

// With an empty theme path there are no files to pick up, so each fixed leaf exists but its value
// stays empty.
TEST(PreviewNode, FixedPicturesWithoutThemeFolder) {
    std::unique_ptr<ResNode> root = moduleTree<PreviewNode>(kVexo80Theme, "");
    ResNode* preview = root->findChild("preview");
    EXPECT_EQ(leavesOf(preview), kFixedLeaves);
    for (ResNode* child = preview->firstChild(); child != nullptr; child = child->next()) {
        auto* leaf = dynamic_cast<FileResNode*>(child);
        // The lines below dereference the cast result, so a child of another type must end the
        // test here.
        ASSERT_NE(leaf, nullptr);
        EXPECT_EQ(leaf->path(), "preview/");
        EXPECT_EQ(leaf->typeMask(), kFileTypeJpeg);
        // 307200 is 300 * 1024 bytes; the last test in this file probes both sides of this limit.
        EXPECT_EQ(leaf->sizeLimit(), 307200u);
        EXPECT_EQ(leaf->value(), "");
    }
}

// The word between "preview_" and the number selects the mask, and 0 means the name is not
// accepted. The whole name has to fit: "preview_my_icons_2.jpg" gives 0 although it contains
// "icons", and so do a missing number, trailing text or a different letter case.
TEST(PreviewNode, FurtherPictureMaskByModuleWord) {
    struct Case {
        const char* name;
        uint32_t mask;
    };
    const Case cases[] = {
        {"preview_icons_1.jpg", 0xF0000007},
        {"preview_widget_3.jpg", 0xF0000007},
        {"preview_unlock_12.jpg", 0xF0000007},
        {"preview_mms_2.jpg", 0x70000007},
        {"preview_contacts_9.jpg", 0x70000007},
        {"preview_systemui_0.jpg", 0x70000007},
        {"preview_launcher_0.jpg", 0},
        {"preview_my_icons_2.jpg", 0},
        {"preview_icons_0.JPG", 0},
        {"preview_icons_1.jpeg", 0},
        {"preview_icons_.jpg", 0},
        {"preview__1.jpg", 0},
        {"preview_icons_1a.jpg", 0},
        {"xpreview_icons_1.jpg", 0},
        {"Preview_icons_1.jpg", 0},
        {"preview_icons_1.jpg.bak", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreviewNode::furtherPictureMask(c.name), c.mask) << c.name;
}

// Only accepted names add leaves. "preview_icons_0.jpg" is already in the fixed set, so its file
// fills the existing leaf instead of adding a second one.
TEST(PreviewNode, NumberedPicturesOfThePreviewFolderBecomeLeaves) {
    TempDir theme;
    for (const char* name : {"preview_widget_3.jpg", "preview_icons_1.jpg", "preview_mms_2.jpg", "preview_icons_0.jpg",
                             "preview_launcher_0.jpg", "preview_icons_0.JPG", "preview_my_icons_2.jpg", "readme.txt"})
        theme.write(std::string("preview/") + name, wholeJpeg(1080, 1920));
    std::unique_ptr<ResNode> root = moduleTree<PreviewNode>(kVexo80Theme, theme.path());
    // New leaves follow the fixed ones in name order, icons, mms, widget, although the files were
    // written with widget first.
    std::vector<Leaf> expected = kFixedLeaves;
    expected.push_back({"preview_icons_1.jpg", 0xF0000007});
    expected.push_back({"preview_mms_2.jpg", 0x70000007});
    expected.push_back({"preview_widget_3.jpg", 0xF0000007});
    ResNode* preview = root->findChild("preview");
    // A missing leaf would make the findChild results below null, so a mismatch stops the test
    // here.
    ASSERT_EQ(leavesOf(preview), expected);
    EXPECT_EQ(preview->findChild("preview_icons_0.jpg")->value(), theme / "preview/preview_icons_0.jpg");
    EXPECT_EQ(preview->findChild("preview_mms_2.jpg")->value(), theme / "preview/preview_mms_2.jpg");
    EXPECT_EQ(preview->findChild("cover.jpg")->value(), "");
}

// Each case first stores a picture of the right size and expects its path as the value, then,
// where another height applies, overwrites it and expects a refusal.
TEST(PreviewNode, PictureSizesFollowTheVersion) {
    struct Case {
        uint32_t mask;
        const char* name;
        uint32_t width;
        uint32_t height;
    };
    const Case cases[] = {
        {kVexo91Theme, "cover.jpg", 1080, 1920},
        {kVexo91Theme, "icon_small.jpg", 510, 345},
        {kVexo91Theme, "icon_small_1.jpg", 640, 640},
        {kVexo91Theme, "preview_icons_0.jpg", 1080, 2160},
        {kVexo91Theme, "preview_unlock_4.jpg", 1080, 2160},
        {kVexo80Theme, "cover.jpg", 1080, 1920},
        {kVexo80Theme, "icon_small.jpg", 510, 345},
        {kVexo80Theme, "preview_icons_0.jpg", 1080, 1920},
        {kVexo80Theme, "preview_unlock_4.jpg", 1080, 1920},
    };
    for (const Case& c : cases) {
        TempDir theme;
        // The file must be there before the tree is built: "preview_unlock_4.jpg" is not a fixed
        // leaf and exists only because the folder holds it.
        theme.write(std::string("preview/") + c.name, wholeJpeg(c.width, c.height));
        std::unique_ptr<ResNode> root = moduleTree<PreviewNode>(c.mask, theme.path());
        auto* leaf = dynamic_cast<FileResNode*>(root->findByPath({"preview", c.name}));
        ASSERT_NE(leaf, nullptr) << c.name;
        EXPECT_EQ(leaf->sizeRanges(), std::vector<SizeRange>{SizeRange::exact(c.width, c.height)}) << c.name;
        EXPECT_EQ(leaf->value(), theme / "preview/" + c.name) << c.name << " on mask " << c.mask;

        // The other version's size of the same picture is refused.
        const uint32_t otherHeight = c.height == 2160 ? 1920 : c.height == 1920 && c.width == 1080 ? 2160 : 0;
        // A 2160 high picture is retried at 1920 and a 1080x1920 one at 2160. The icons yield 0
        // and are skipped, and so is the cover, whose size is 1080x1920 under both masks.
        if (otherHeight == 0 || std::string(c.name) == "cover.jpg")
            continue;
        theme.write(std::string("preview/") + c.name, wholeJpeg(c.width, otherHeight));
        // A second tree is built because the first one took its values from the file as it was
        // before the overwrite.
        std::unique_ptr<ResNode> again = moduleTree<PreviewNode>(c.mask, theme.path());
        ResNode* refused = again->findByPath({"preview", c.name});
        // A picture of the wrong size still has its leaf; the refusal shows as an empty value and
        // the code -22.
        ASSERT_NE(refused, nullptr) << c.name;
        EXPECT_EQ(refused->value(), "") << c.name;
        EXPECT_EQ(refused->errorCodes(), std::vector<int32_t>{-22}) << c.name;
    }
}

// The limit is inclusive: 307200 bytes pass, while one byte more leaves the value empty and
// records -20.
TEST(PreviewNode, PictureBytesUpToTheLimit) {
    struct Case {
        size_t size;
        int32_t error;
    };
    const Case cases[] = {{307200, 0}, {307201, -20}};
    for (const Case& c : cases) {
        TempDir theme;
        std::string bytes = wholeJpeg(1080, 1920);
        // Zero bytes are added after the picture, so its dimensions stay right and only the byte
        // count decides. A picture longer than c.size would be cut instead.
        bytes.resize(c.size, '\0');
        theme.write("preview/preview_widget_0.jpg", bytes);
        std::unique_ptr<ResNode> root = moduleTree<PreviewNode>(kVexo80Theme, theme.path());
        const ResNode* leaf = root->findByPath({"preview", "preview_widget_0.jpg"});
        ASSERT_NE(leaf, nullptr);
        EXPECT_EQ(leaf->value().empty(), c.error != 0) << c.size;
        EXPECT_EQ(leaf->errorCodes(), c.error == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.error}) << c.size;
    }
}
