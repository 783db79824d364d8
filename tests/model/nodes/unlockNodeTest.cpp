// The lock-screen style and the lock-screen configuration file unlock/theme.xml.
#include "model/nodes/unlockNode.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/theme/themeNode.h"
#include "support/tempDir.h"

using zth::test::TempDir;

namespace {

// Wraps the items in the root element of the configuration file, so that a case needs to state its
// items alone.
std::string configXml(const std::string& items) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ZRTheme>" + items + "</ZRTheme>\n";
}

}  // namespace

// The style comes from two items together. With style "slide" the package decides between "video"
// and "zooking", but "amazing" stays "amazing" even beside the package that otherwise means
// "video". A missing or empty style reads as "slide", and a style on an element other than item is
// ignored.
TEST(UnlockNode, ReadsTheStyleFromTheConfigurationFile) {
    struct Case {
        const char* items;
        const char* style;
    };
    const Case cases[] = {
        {"<item style=\"slide\"/><item package=\"com.quelta.ucdlockscreen\"/>", "video"},
        {"<item style=\"slide\"/><item package=\"com.ibimuyu.lockscreen\"/>", "zooking"},
        {"<item layout=\"layout1\"/>", "slide"},
        {"<item style=\"\"/>", "slide"},
        {"<item style=\"amazing\" package=\"com.quelta.ucdlockscreen\"/>", "amazing"},
        {"<item style=\"magazine\"/><other style=\"amazing\"/>", "magazine"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // The file has to exist before the tree is built, since the value is read below without
        // any further call to load it.
        dir.write("unlock/theme.xml", configXml(c.items));
        ThemeNode root(0x50000004u, dir.path());
        const ResNode* unlock = root.findChild("unlock");
        EXPECT_EQ(unlock->value(), c.style) << c.items;
    }
    // No file at all gives an empty value, unlike a file that lacks a style, which gives "slide".
    TempDir none;
    ThemeNode root(0x50000004u, none.path());
    EXPECT_EQ(root.findChild("unlock")->value(), "");
}

TEST(UnlockNode, ChildrenInOrderAndOtherItemsStartFromDefaults) {
    TempDir dir;
    // The file holds layout7 so that the check below can tell the default from the file: the
    // layout node shows layout1, while the style node shows the "amazing" that was read.
    dir.write("unlock/theme.xml", configXml("<item style=\"amazing\"/><item layout=\"layout7\"/>"));
    ThemeNode root(0x50000004u, dir.path());
    ResNode* unlock = root.findChild("unlock");
    std::vector<std::string> children;
    for (ResNode* c = unlock->firstChild(); c != nullptr; c = c->next())
        children.push_back(c->name());
    EXPECT_EQ(children, (std::vector<std::string>{"config", "video", "amazing"}));
    EXPECT_EQ(unlock->findChild("config")->findChild("layout")->value(), "layout1");
    EXPECT_EQ(unlock->findChild("config")->findChild("style")->value(), "amazing");
}

TEST(UnlockConfigNode, WritesTheKeysOfTheStyle) {
    // The mask matters for "amazing": 0x50000002 adds baseVersion to the items written for
    // 0x50000001. "video" is stored as style "slide" plus a package, the pair that reading turns
    // back into "video".
    struct Case {
        const char* style;
        uint32_t mask;
        const char* expectedItems;
    };
    const Case cases[] = {
        {"amazing", 0x50000001u,
         R"(<item style="amazing"/><item layout="layout1"/><item slideinAmaze="true"/><item maxHeight="2160"/>)"},
        {"amazing", 0x50000002u,
         R"(<item style="amazing"/><item layout="layout1"/><item slideinAmaze="true"/><item maxHeight="2160"/><item baseVersion="6.0"/>)"},
        {"video", 0x50000004u,
         R"(<item style="slide"/><item layout="layout1"/><item package="com.quelta.ucdlockscreen"/><item dynamicPath="ucdscreenlock"/><item minversion="1.4"/><item title-cn="Quelta主题官方"/><item title="Quelta Themes"/><item maxHeight="2160"/>)"},
        {"magazine", 0x50000004u, R"(<item style="magazine"/>)"},
        {"zooking", 0x50000004u, R"(<item style="zooking"/>)"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        ThemeNode root(c.mask, dir.path());
        ResNode* unlock = root.findChild("unlock");
        // The style must be set on the parent before the configuration is saved, because it
        // selects the keys to write; with no style nothing is written.
        ASSERT_EQ(unlock->setValue(c.style), 0);
        ASSERT_TRUE(unlock->findChild("config")->save(true)) << c.style;
        std::string written = TempDir::read(dir / "unlock/theme.xml");
        // Line breaks and groups of four spaces are dropped, so the comparison covers the items
        // and their order but not the indentation. The expected values contain no such group
        // themselves.
        std::string compact;
        for (char ch : written) {
            if (ch != '\r' && ch != '\n')
                compact += ch;
        }
        size_t pos;
        while ((pos = compact.find("    ")) != std::string::npos)
            compact.erase(pos, 4);
        EXPECT_EQ(compact,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ZRTheme>" + std::string(c.expectedItems) + "</ZRTheme>")
            << c.style;

        // Round trip: a new tree over the written file must arrive at the same style, which
        // matters most for "video", whose name is not in the style item.
        ThemeNode reread(c.mask, dir.path());
        EXPECT_EQ(reread.findChild("unlock")->value(), c.style);
    }
}

// Having nothing to write counts as success, so save returns true although no file appears.
TEST(UnlockConfigNode, NothingWrittenWithoutStyle) {
    TempDir dir;
    ThemeNode root(0x50000004u, dir.path());
    EXPECT_TRUE(root.findChild("unlock")->findChild("config")->save(true));
    EXPECT_FALSE(std::filesystem::exists(dir / "unlock/theme.xml"));
}

TEST(UnlockConfigNode, SetValueFailsWithoutStyleItem) {
    TempDir dir;
    ThemeNode root(0x50000004u, dir.path());
    ResNode* unlock = root.findChild("unlock");
    ResNode* config = unlock->findChild("config");
    // The style item has to be there for the parent to take a style. Without it setValue returns
    // -1 and the value stays empty, so the two nodes cannot disagree.
    config->deleteChild(config->findChild("style"));
    EXPECT_EQ(unlock->setValue("amazing"), -1);
    EXPECT_EQ(unlock->value(), "");
}
