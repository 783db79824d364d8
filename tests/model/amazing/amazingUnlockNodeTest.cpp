// The amazing lock-screen node: which layout file it reads, its screen height, and the helpers
// its element operations share.
#include "model/amazing/amazingUnlockNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/theme/themeNode.h"
#include "model/theme/themeResource.h"
#include "model/amazingFixtures.h"

using Access = AmazingUnlockNodeTestAccess;
using zth::test::amazingOf;
using zth::test::amazingTree;
using zth::test::imageXml;
using zth::test::layoutXml;
using zth::test::TempDir;

// The full layout wins whenever it exists, the plain one is the fallback, and with neither file
// the node simply has no elements.
TEST(AmazingUnlockNode, ReadsTheFullLayoutBeforeThePlainOne) {
    struct Case {
        bool full;
        bool plain;
        const char* expectedSrc;
    };
    const Case cases[] = {{true, true, "full.png"}, {false, true, "plain.png"}, {true, false, "full.png"}, {false, false, ""}};
    for (const Case& c : cases) {
        TempDir dir;
        if (c.full)
            dir.write("unlock/layout-hdpi/layout1_full.xml", layoutXml(imageXml("full.png")));
        if (c.plain)
            dir.write("unlock/layout-hdpi/layout1.xml", layoutXml(imageXml("plain.png")));
        const auto root = amazingTree(dir.path(), kVexo50Theme);
        const auto& elements = Access::elements(*amazingOf(root.get()));
        // The src of the first element tells which file was read, as each layout holds one
        // differently named picture. The empty check keeps front() off an empty list in the row
        // without files.
        const std::string src = elements.empty() ? "" : elements.front()->getSrc();
        EXPECT_EQ(src, c.expectedSrc) << "full " << c.full << ", plain " << c.plain;
    }
}

TEST(AmazingUnlockNode, LayoutNameComesFromTheConfiguration) {
    struct Case {
        const char* configured;
        const char* expected;
    };
    const Case cases[] = {{"", "layout1"}, {"layout7", "layout7"}};
    for (const Case& c : cases) {
        TempDir dir;
        // Only layout7.xml exists. The row with an empty configured name falls back to "layout1",
        // finds no such file and so ends with 0 elements, while the row naming "layout7" reads 1.
        dir.write("unlock/layout-hdpi/layout7.xml", layoutXml(imageXml("seven.png")));
        const auto root = amazingTree(dir.path(), kVexo80Theme, "amazing", c.configured);
        AmazingUnlockNode* node = amazingOf(root.get());
        EXPECT_EQ(node->layoutName(), c.expected);
        EXPECT_EQ(Access::elements(*node).size(), std::string(c.expected) == "layout7" ? 1u : 0u) << c.configured;
    }
    // Without a tree above it the node has no configuration to ask, and still answers with the
    // default name.
    AmazingUnlockNode orphan(nullptr);
    EXPECT_EQ(orphan.layoutName(), "layout1");
}

TEST(AmazingUnlockNode, BuiltUnderTheLockScreenNodeOfATheme) {
    TempDir dir;
    // The tree is built from the plain theme root here, to show that the node is reachable under
    // "unlock" without the fixture's help. The expected picture path also relies on dir.path()
    // ending in a separator.
    ThemeNode root(kVexo91Theme, dir.path());
    auto* node = dynamic_cast<AmazingUnlockNode*>(root.findByPath({"unlock", "amazing"}));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->imagePath("a.png"), dir.path() + "unlock/drawable-hdpi/a.png");
}

TEST(AmazingUnlockNode, ScreenHeightFollowsTheVersion) {
    // This height is the base for the "system.screen_height-N" forms, so the same stored text
    // means another pixel position in another version: with -240 it is 1680 at 1920 and 1920 at
    // 2160.
    const std::pair<uint32_t, int32_t> cases[] = {{kVexo50Theme, 1920}, {kVexo80Theme, 1920}, {kVexo91Theme, 2160}};
    for (const auto& [mask, height] : cases) {
        TempDir dir;
        const auto root = amazingTree(dir.path(), mask);
        EXPECT_EQ(Access::screenHeight(*amazingOf(root.get())), height) << std::hex << mask;
    }
}

TEST(AmazingUnlockNode, SetScreenHeightTakesOnlyTheHeightsTheConversionsKnow) {
    TempDir dir;
    const auto root = amazingTree(dir.path(), kVexo80Theme);
    AmazingUnlockNode& node = *amazingOf(root.get());
    struct Case {
        int32_t height;
        int32_t result;
        int32_t stored;
    };
    // All rows act on one node, so the stored column carries over from row to row. After 2160 is
    // accepted, the three refused heights leave 2160 in place; after 1920 is accepted, 0 and -1920
    // leave 1920. There is no rounding to a near height and no acceptance of multiples such as
    // 4320.
    const Case cases[] = {{2160, 0, 2160}, {1919, -9, 2160}, {2000, -9, 2160}, {4320, -9, 2160},
                          {1920, 0, 1920}, {0, -9, 1920},    {-1920, -9, 1920}};
    for (const Case& c : cases) {
        EXPECT_EQ(node.setScreenHeight(c.height), c.result) << c.height;
        EXPECT_EQ(Access::screenHeight(node), c.stored) << c.height;
    }
}

TEST(AmazingUnlockNode, AnOpenedThemesNodeTakesTheScreenHeight) {
    TempDir dir;
    // The version in the description makes this an 8.0 theme. The height set afterwards is 2160,
    // not the 1920 that such a theme starts with, so the check shows that the setter took effect.
    dir.write("res/t/description.xml", "<ZrTheme><version>8.0.1</version></ZrTheme>");
    auto theme = ThemeResource::open("t", true, dir.path());
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->amazing()->setScreenHeight(2160), 0);
    EXPECT_EQ(Access::screenHeight(*theme->amazing()), 2160);
    EXPECT_EQ(theme->amazing()->setScreenHeight(1919), -9);
    EXPECT_EQ(Access::screenHeight(*theme->amazing()), 2160);
}

TEST(AmazingUnlockNode, TagKinds) {
    // Tags are compared exactly, including case: "MusicControl" is kind 3 but "musiccontrol" falls
    // to 5, the kind for everything unrecognised, the empty tag included.
    const std::pair<const char*, int32_t> cases[] = {
        {"text", 0}, {"image", 1}, {"unlocker", 2}, {"MusicControl", 3}, {"button", 4},
        {"Image", 5}, {"musiccontrol", 5}, {"smarticon", 5}, {"", 5},
    };
    for (const auto& [tag, kind] : cases)
        EXPECT_EQ(AmazingUnlockNode::tagKind(tag), kind) << '"' << tag << '"';
}

TEST(AmazingUnlockNode, ShiftOrderDownKeepsEachEntryOnItsElement) {
    struct Case {
        std::vector<int32_t> before;
        int32_t removed;
        std::vector<int32_t> after;
    };
    // Entries at or above the removed index drop by one and keep their places in the list; they
    // are not sorted. With 4 removed, {5, 1, 6} becomes {4, 1, 5}. An entry equal to the removed
    // index is shifted as well, so 0 turns into -1: this helper does not take the removed
    // element's own entry out.
    const Case cases[] = {
        {{1, 5, 6}, 4, {1, 4, 5}},
        {{5, 1, 6}, 4, {4, 1, 5}},
        {{0, 1}, 0, {-1, 0}},
        {{2, 3}, 7, {2, 3}},
        {{}, 0, {}},
    };
    TempDir dir;
    const auto root = amazingTree(dir.path(), kVexo80Theme);
    AmazingUnlockNode& node = *amazingOf(root.get());
    for (const Case& c : cases) {
        Access::pendantOrder(node) = c.before;
        node.shiftOrderDown(c.removed);
        EXPECT_EQ(Access::pendantOrder(node), c.after) << "removed " << c.removed;
    }
}

TEST(AmazingUnlockNode, AttributeMapsBetweenPagesAndElements) {
    TempDir dir;
    const auto root = amazingTree(dir.path(), kVexo80Theme);
    AmazingUnlockNode& node = *amazingOf(root.get());

    // For showing, the "+system.a_moveX" part is dropped from x and the height form of y is worked
    // out: 1920 - 240 = 1680. Only positions are converted, so w keeps its text even though it has
    // the same form.
    StringMap shown{{"x", "300+system.a_moveX"}, {"y", "system.screen_height-240"}, {"w", "system.screen_height-1"}};
    node.toPixelPosition(shown);
    EXPECT_EQ(shown, (StringMap{{"x", "300"}, {"y", "1680"}, {"w", "system.screen_height-1"}}));

    // The way back touches y alone: 1920 - 1500 = 420 gives "system.screen_height-420", while the
    // equal x stays a plain number.
    StringMap stored{{"x", "1500"}, {"y", "1500"}};
    node.toScreenHeightFormY(stored);
    EXPECT_EQ(stored, (StringMap{{"x", "1500"}, {"y", "system.screen_height-420"}}));

    // A src that would climb out of the picture folder becomes empty rather than a path, and a map
    // without src does not gain one.
    const std::pair<std::string, std::string> sources[] = {
        {"star.png", dir.path() + "unlock/drawable-hdpi/star.png"},
        {"../../escape.png", ""},
        {"", ""},
    };
    for (const auto& [src, expected] : sources) {
        StringMap attrs{{"src", src}};
        node.absoluteSrc(attrs);
        EXPECT_EQ(attrs.at("src"), expected) << src;
    }
    StringMap noSrc{{"x", "1"}};
    node.absoluteSrc(noSrc);
    EXPECT_EQ(noSrc, (StringMap{{"x", "1"}}));
}

TEST(AmazingUnlockNode, SetElementAttributesStoresYInItsScreenHeightForm) {
    TempDir dir;
    const auto root = amazingTree(dir.path(), kVexo91Theme);
    AmazingUnlockNode& node = *amazingOf(root.get());
    // The element is a local that was never added to the layout. The operations work on the
    // pointer they are given and need the node for its screen height.
    AmazingChild element("image", {{"src", "a.png"}});

    EXPECT_EQ(node.setElementAttribute(nullptr, "x", "1"), -14);
    EXPECT_EQ(node.setElementAttributes(nullptr, {{"x", "1"}}), -14);
    EXPECT_EQ(node.setElementAttribute(&element, "", "1"), -1);
    // A y equal to the full height of 2160 is stored as the bare "system.screen_height", without a
    // "-0" behind it.
    EXPECT_EQ(node.setElementAttribute(&element, "y", "2160"), 0);
    EXPECT_EQ(element.getAttr("y"), "system.screen_height");
    EXPECT_EQ(node.setElementAttribute(&element, "x", "2000"), 0);
    EXPECT_EQ(element.getAttr("x"), "2000");

    // The empty src in the map is skipped, so the element keeps "a.png", while w is added and x,
    // absent from the map, stays as it was. The new y is 2160 - 1800 = 360 below the screen
    // height.
    EXPECT_EQ(node.setElementAttributes(&element, {{"y", "1800"}, {"src", ""}, {"w", "5"}}), 0);
    EXPECT_EQ(element.getAttrs(),
              (StringMap{{"src", "a.png"}, {"w", "5"}, {"x", "2000"}, {"y", "system.screen_height-360"}}));
}
