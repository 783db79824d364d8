// The builders of icon and picture leaves set the limits each kind of file needs.
#include "model/nodes/fileResNodeFactories.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// No parent node takes the lists the factories return here, so the test owns those nodes and frees
// them itself. Single nodes go into a unique_ptr instead.
void deleteAll(const std::vector<FileResNode*>& nodes) {
    for (FileResNode* node : nodes)
        delete node;
}

}  // namespace

TEST(FileResNodeFactories, SizeRangeFormsAcceptExactlyTheirSizes) {
    EXPECT_TRUE(SizeRange::square(192).contains(192, 192));
    EXPECT_FALSE(SizeRange::square(192).contains(193, 192));
    EXPECT_FALSE(SizeRange::square(192).contains(192, 191));
    EXPECT_TRUE(SizeRange::exact(510, 345).contains(510, 345));
    EXPECT_FALSE(SizeRange::exact(510, 345).contains(345, 510));
    // The fields run from width minimum and maximum to height minimum and maximum, and the maxima
    // lie outside the range. This band takes widths 100 to 199 and heights 50 to 59, so 100x59
    // passes, while 200x55 and 150x60 each miss by one pixel on one side.
    const SizeRange band{100, 200, 50, 60};
    EXPECT_TRUE(band.contains(100, 59));
    EXPECT_FALSE(band.contains(200, 55));
    EXPECT_FALSE(band.contains(150, 60));
    // A default range is empty, so even 0x0 falls outside it.
    EXPECT_FALSE(SizeRange{}.contains(0, 0));
}

TEST(FileResNodeFactories, IconsArePngsOfOneOrTwoSquareSizes) {
    std::unique_ptr<FileResNode> square(makeIconNode("icon_mask.png", "icons/", true));
    EXPECT_EQ(square->name(), "icon_mask.png");
    EXPECT_EQ(square->path(), "icons/");
    EXPECT_EQ(square->flags(), kFlagsEveryTheme);
    EXPECT_EQ(square->typeMask(), kFileTypePng);
    // The factory is given no limit, so this is the default of 1024 * 1024 bytes.
    EXPECT_EQ(square->sizeLimit(), 1048576u);
    EXPECT_EQ(square->sizeRanges(), std::vector<SizeRange>{SizeRange::square(192)});

    // With false as the last argument the 256 square is accepted next to the 192 one; with true
    // only 192 remains.
    std::unique_ptr<FileResNode> both(makeIconNode("icon_border.png", "icons/", false));
    EXPECT_EQ(both->sizeRanges(), (std::vector<SizeRange>{SizeRange::square(192), SizeRange::square(256)}));

    const std::vector<FileResNode*> nodes = makeIconNodes({"a.png", "b.png"}, "icons/", true);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0]->name(), "a.png");
    EXPECT_EQ(nodes[1]->name(), "b.png");
    EXPECT_EQ(nodes[1]->sizeRanges(), std::vector<SizeRange>{SizeRange::square(192)});
    deleteAll(nodes);
}

TEST(FileResNodeFactories, IconsWithMasksPairNamesAndMasks) {
    const std::vector<FileResNode*> nodes =
        makeIconNodesWithMasks({"a.png", "b.png"}, {0xF0000001, 0x70000006}, "icons/", false);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0]->flags(), 0xF0000001u);
    EXPECT_EQ(nodes[1]->flags(), 0x70000006u);
    EXPECT_EQ(nodes[1]->name(), "b.png");
    EXPECT_EQ(nodes[1]->path(), "icons/");
    EXPECT_EQ(nodes[1]->typeMask(), kFileTypePng);
    EXPECT_EQ(nodes[1]->sizeRanges().size(), 2u);
    deleteAll(nodes);

    // Names and masks are paired by position. Lists of different lengths give no nodes at all
    // instead of a shorter list, so nothing is left to free.
    EXPECT_TRUE(makeIconNodesWithMasks({"a.png", "b.png"}, {0xF0000001}, "icons/", false).empty());
}

TEST(FileResNodeFactories, PicturesTakeTheSizeTheirNameCallsFor) {
    struct Case {
        const char* name;
        bool tall;
        SizeRange size;
    };
    // The tall flag changes only the preview picture, from 1920 to 2160 pixels high. The small
    // icon and the cover are asked for with tall set and still keep their fixed sizes.
    const Case cases[] = {
        {"icon_small.jpg", false, SizeRange::exact(510, 345)},
        {"icon_small.jpg", true, SizeRange::exact(510, 345)},
        {"icon_small_1.jpg", true, SizeRange::exact(640, 640)},
        {"cover.jpg", true, SizeRange::exact(1080, 1920)},
        {"preview_contacts_0.jpg", true, SizeRange::exact(1080, 2160)},
        {"preview_contacts_0.jpg", false, SizeRange::exact(1080, 1920)},
    };
    for (const Case& c : cases) {
        std::unique_ptr<FileResNode> node(makePictureNode(c.name, "preview/", c.tall));
        EXPECT_EQ(node->sizeRanges(), std::vector<SizeRange>{c.size}) << c.name << " tall " << c.tall;
        EXPECT_EQ(node->typeMask(), kFileTypeJpeg);
        // 300 * 1024 bytes, well below the default that icons get.
        EXPECT_EQ(node->sizeLimit(), 307200u);
        EXPECT_EQ(node->path(), "preview/");
    }
}
