// The wallpaper subtree: its children and the wallpaper pictures' sizes on each version.
#include "model/nodes/wallpaperNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/nodes/fileResNode.h"
#include "model/nodes/imageWallpaperNode.h"
#include "model/nodeTreeFixtures.h"
#include "support/pictureHeaderBytes.h"
#include "support/tempDir.h"

using zth::test::childNames;
using zth::test::wholeJpeg;
using zth::test::moduleTree;
using zth::test::TempDir;

namespace {

// The three masks differ in their lowest bits. In the size test below the third expects pictures
// 2160 high, and the other two expect 1920.
constexpr uint32_t kVexo50Theme = 0x60000001;
constexpr uint32_t kVexo80Theme = 0x60000002;
constexpr uint32_t kVexo91Theme = 0x60000004;

}  // namespace

// The theme folder is empty, so both picture nodes exist by name whether or not their files do.
TEST(WallpaperNode, ChildrenInOrder) {
    TempDir theme;
    std::unique_ptr<ResNode> root = moduleTree<WallpaperNode>(kVexo80Theme, theme.path());
    ResNode* wallpaper = root->findChild("wallpaper");
    EXPECT_EQ(childNames(wallpaper), (std::vector<std::string>{"image", "ext.properties", "image_set"}));
    EXPECT_EQ(childNames(wallpaper->findChild("image")),
              (std::vector<std::string>{"home_wallpaper_0.jpg", "unlock_wallpaper_1.jpg"}));
    for (ResNode* child = wallpaper->findChild("image")->firstChild(); child != nullptr; child = child->next()) {
        auto* leaf = dynamic_cast<FileResNode*>(child);
        ASSERT_NE(leaf, nullptr);
        EXPECT_EQ(leaf->path(), "wallpaper/");
        EXPECT_EQ(leaf->flags(), kFlagsEveryTheme);
        EXPECT_EQ(leaf->typeMask(), kFileTypeJpeg);
        // One mebibyte, the same for both pictures; the last test checks this limit at its edge.
        EXPECT_EQ(leaf->sizeLimit(), 1048576u);
    }
}

TEST(ImageWallpaperNode, SizeOfEachPictureOnEachVersion) {
    struct Case {
        uint32_t mask;
        const char* name;
        uint32_t width;
        uint32_t height;
        // The height that is right on the other version. The width stays correct in the second
        // picture, so a refusal can be put down to the height alone.
        uint32_t otherVersionHeight;
    };
    const Case cases[] = {
        {kVexo91Theme, "home_wallpaper_0.jpg", 2160, 2160, 1920},
        {kVexo91Theme, "unlock_wallpaper_1.jpg", 1080, 2160, 1920},
        {kVexo80Theme, "home_wallpaper_0.jpg", 2160, 1920, 2160},
        {kVexo80Theme, "unlock_wallpaper_1.jpg", 1080, 1920, 2160},
        {kVexo50Theme, "home_wallpaper_0.jpg", 2160, 1920, 2160},
        {kVexo50Theme, "unlock_wallpaper_1.jpg", 1080, 1920, 2160},
    };
    for (const Case& c : cases) {
        const std::string where = std::string(c.name) + " on mask " + std::to_string(c.mask);
        TempDir theme;
        // Written before the tree is built, since the leaf takes its value from the file found at
        // that time.
        theme.write(std::string("wallpaper/") + c.name, wholeJpeg(c.width, c.height));
        std::unique_ptr<ResNode> root = moduleTree<WallpaperNode>(c.mask, theme.path());
        auto* leaf = dynamic_cast<FileResNode*>(root->findByPath({"wallpaper", "image", c.name}));
        ASSERT_NE(leaf, nullptr) << where;
        // One exact size, not a range: on kVexo91Theme the home picture must be 2160 by 2160 and
        // the unlock picture 1080 by 2160.
        EXPECT_EQ(leaf->sizeRanges(), std::vector<SizeRange>{SizeRange::exact(c.width, c.height)}) << where;
        EXPECT_EQ(leaf->value(), theme / "wallpaper/" + c.name) << where;

        // Replaces the same file and builds a second tree, because the first has already taken its
        // value. The leaf must still be there, with no value and the code -22.
        theme.write(std::string("wallpaper/") + c.name, wholeJpeg(c.width, c.otherVersionHeight));
        std::unique_ptr<ResNode> again = moduleTree<WallpaperNode>(c.mask, theme.path());
        const ResNode* refused = again->findByPath({"wallpaper", "image", c.name});
        ASSERT_NE(refused, nullptr) << where;
        EXPECT_EQ(refused->value(), "") << where;
        EXPECT_EQ(refused->errorCodes(), std::vector<int32_t>{-22}) << where;
    }
}

TEST(ImageWallpaperNode, PictureBytesUpToOneMebibyte) {
    struct Case {
        size_t size;
        int32_t error;
    };
    const Case cases[] = {{1048576, 0}, {1048577, -20}};
    for (const Case& c : cases) {
        TempDir theme;
        // The dimensions are right for kVexo80Theme, so the number of bytes is the one thing that
        // can make the leaf refuse the file.
        std::string bytes = wholeJpeg(1080, 1920);
        // Zero bytes after the picture data bring the file to the wanted size without changing the
        // width and height in its header.
        bytes.resize(c.size, '\0');
        theme.write("wallpaper/unlock_wallpaper_1.jpg", bytes);
        std::unique_ptr<ResNode> root = moduleTree<WallpaperNode>(kVexo80Theme, theme.path());
        const ResNode* leaf = root->findByPath({"wallpaper", "image", "unlock_wallpaper_1.jpg"});
        ASSERT_NE(leaf, nullptr);
        // The limit is inclusive: 1048576 bytes give a value and no error, one byte more gives an
        // empty value and -20.
        EXPECT_EQ(leaf->value().empty(), c.error != 0) << c.size;
        EXPECT_EQ(leaf->errorCodes(), c.error == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.error}) << c.size;
    }
}
