// The clock, texts, charge pictures and smart icon of the amazing lock screen: defaults created on
// first use, maps in pixels, pictures copied into the picture folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/amazingFixtures.h"
#include "model/amazing/amazingLayoutTables.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/utils/fileUtils.h"

using Access = AmazingUnlockNodeTestAccess;
using zth::test::AmazingTheme;
using zth::test::clockXml;
using zth::test::imageXml;
using zth::test::TempDir;

namespace {

// Looks at the node's own list of elements and does not descend into their children.
size_t countTag(const AmazingUnlockNode& node, const std::string& tag) {
    size_t count = 0;
    for (const AmazingUnlockNode::ElementPtr& element : Access::elements(node))
        count += element->getTag() == tag ? 1 : 0;
    return count;
}

}  // namespace

TEST(AmazingClockTexts, FreshClockIsCreatedInFileOrderWithElevenPictures) {
    AmazingTheme theme(kVexo80Theme, imageXml("pendant.png"));
    AmazingUnlockNode& node = *theme.node;
    // The layout has no clock yet; asking for its pictures creates one. The list gives the digits
    // 0 to 9 in order and then the colon.
    const std::vector<std::string> files = node.clockImageFiles();
    ASSERT_EQ(files.size(), 11u);
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(files[static_cast<size_t>(n)], theme.picturePath("number_" + std::to_string(n) + ".png"));
    EXPECT_EQ(files.back(), theme.picturePath("colon.png"));
    // The new elements go after the existing pendant, in reading order with the colon between
    // hours and minutes.
    EXPECT_EQ(Access::roles(node),
              (std::vector<std::string>{"pendant", "hour1", "hour2", "colon", "minute1", "minute2"}));
    EXPECT_EQ(Access::clockBitsRead(node), 0u);

    struct Case {
        uint32_t bit;
        StringMap expected;
    };
    // Each x is the sum of the widths before it, starting at 10: 10 + 100 = 110, then 210, then
    // 210 + 30 = 240 after the narrow colon, then 340. Combined bits, 0 and 32 select no single
    // element and give an empty map.
    const Case cases[] = {
        {kClockHour1, {{"x", "10"}, {"y", "208"}, {"w", "100"}, {"h", "200"}, {"src", "'number_'+system.time.hour1+'.png'"}}},
        {kClockHour2, {{"x", "110"}, {"y", "208"}, {"w", "100"}, {"h", "200"}, {"src", "'number_'+system.time.hour2+'.png'"}}},
        {kClockColon, {{"x", "210"}, {"y", "208"}, {"w", "30"}, {"h", "200"}, {"src", "colon.png"}}},
        {kClockMinute1, {{"x", "240"}, {"y", "208"}, {"w", "100"}, {"h", "200"}, {"src", "'number_'+system.time.min1+'.png'"}}},
        {kClockMinute2, {{"x", "340"}, {"y", "208"}, {"w", "100"}, {"h", "200"}, {"src", "'number_'+system.time.min2+'.png'"}}},
        {kClockHour1 | kClockHour2, {}},
        {0, {}},
        {32, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(node.clockElement(c.bit), c.expected) << c.bit;

    node.ensureClockElements();
    // The pendant and the five clock elements.
    EXPECT_EQ(Access::elements(node).size(), 6u) << "an existing clock is not created twice";
}

TEST(AmazingClockTexts, ClockElementsAreSetBySelector) {
    AmazingTheme theme(kVexo80Theme, clockXml());
    AmazingUnlockNode& node = *theme.node;
    // A setter takes exactly one element; two bits joined together are refused with -14.
    EXPECT_EQ(node.setClockElement(kClockHour1 | kClockHour2, {{"x", "1"}}), -14);
    // y comes in pixels and is stored relative to the screen height: 1920 - 1800 = 120. The empty
    // w is skipped, so the old width stays. Reading through clockElement turns y back into 1800.
    EXPECT_EQ(node.setClockElement(kClockMinute2, {{"x", "400"}, {"y", "1800"}, {"w", ""}}), 0);
    const AmazingChild* minute2 = Access::clock(node).at(kClockMinute2);
    EXPECT_EQ(minute2->getAttr("y"), "system.screen_height-120");
    EXPECT_EQ(minute2->getAttr("w"), "100");
    EXPECT_EQ(node.clockElement(kClockMinute2).at("y"), "1800");
    EXPECT_EQ(node.clockElement(kClockMinute2).at("x"), "400");
}

TEST(AmazingClockTexts, ClockPicturesReplaceTheFilesTheLayoutNames) {
    TempDir designer;
    const std::string source = designer.write("mine.png", "designer's picture");
    struct Case {
        int32_t n;
        std::string source;
        int32_t result;
        const char* replaced;
    };
    // 0 to 9 pick a digit and 10 the colon. Numbers on either side of that range, and a source
    // file that does not exist, give -1.
    const Case cases[] = {
        {0, source, 0, "number_0.png"},
        {9, source, 0, "number_9.png"},
        {10, source, 0, "colon.png"},
        {11, source, -1, nullptr},
        {-1, source, -1, nullptr},
        {3, designer / "none.png", -1, nullptr},
    };
    for (const Case& c : cases) {
        // A new theme for each case, so the folder listing below shows what this one call wrote.
        AmazingTheme theme(kVexo80Theme, "");
        EXPECT_EQ(theme.node->setClockPicture(c.n, c.source), c.result) << c.n;
        // Holds for the refused calls as well: the clock is created before the number and the
        // source are checked.
        EXPECT_EQ(Access::clock(*theme.node).at(kClockMinute2) != nullptr, true) << "the clock is made first";
        const std::vector<std::string> files = listFiles(theme.picturePath(""));
        if (c.replaced != nullptr) {
            // The whole folder is compared, which also shows that the picture takes the name used
            // in the layout and no mine.png is left beside it.
            EXPECT_EQ(files, std::vector<std::string>{c.replaced}) << c.n;
            EXPECT_EQ(TempDir::read(theme.picturePath(c.replaced)), "designer's picture") << c.n;
        } else {
            EXPECT_TRUE(files.empty()) << c.n;
        }
    }
}

// Names from a layout that leave the picture folder are never written to.
TEST(AmazingClockTexts, ClockPictureOfAColonOutsideThePictureFolderIsRefused) {
    AmazingTheme theme(kVexo80Theme, imageXml(zth::test::digitSrc("hour1")) + imageXml("../../escape.png") +
                                         imageXml(zth::test::digitSrc("hour2")) +
                                         imageXml(zth::test::digitSrc("min1")) +
                                         imageXml(zth::test::digitSrc("min2")));
    // Makes sure that the image between the digits really was taken as the colon; otherwise the
    // refusal below could simply mean that there is no clock.
    ASSERT_NE(Access::clock(*theme.node).at(kClockColon), nullptr);
    TempDir designer;
    EXPECT_EQ(theme.node->setClockPicture(10, designer.write("c.png", "c")), -1);
    EXPECT_FALSE(fileExists(theme.dir / "escape.png"));
    // The ten digits remain; the colon's path is left out of the list as well.
    EXPECT_EQ(theme.node->clockImageFiles().size(), 10u);
}

TEST(AmazingClockTexts, DefaultTextIsCreatedOnFirstRead) {
    struct Case {
        uint32_t mask;
        const char* binding;
        const char* firstY;
        const char* secondY;
    };
    // The first read returns the default as it was created, the second one converts y to pixels.
    // The same default of height minus 1300 gives 1920 - 1300 = 620 on one theme and 2160 - 1300 =
    // 860 on the other. A plain 400 reads the same both times.
    const Case cases[] = {
        {kVexo80Theme, "system.message.text", "system.screen_height-1300", "620"},
        {kVexo91Theme, "system.message.text", "system.screen_height-1300", "860"},
        {kVexo80Theme, "system.ownerinfo.text", "system.screen_height-170", "1750"},
        {kVexo80Theme, "system.date", "400", "400"},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(c.mask, "");
        const StringMap first = theme.node->textElementFor(c.binding);
        EXPECT_EQ(first.at("y"), c.firstY) << c.binding;
        EXPECT_EQ(first.at("src"), c.binding);
        const StringMap second = theme.node->textElementFor(c.binding);
        EXPECT_EQ(second.at("y"), c.secondY) << c.binding;
        // The second read finds the text made by the first and adds no other.
        EXPECT_EQ(countTag(*theme.node, "text"), 1u) << c.binding;
    }

    AmazingTheme theme(kVexo80Theme, "");
    EXPECT_EQ(theme.node->textElementFor("system.ownerinfo.text"),
              (StringMap{{"src", "system.ownerinfo.text"},
                         {"x", "0"},
                         {"y", "system.screen_height-170"},
                         {"w", "1080"},
                         {"h", "70"},
                         {"align", "center"},
                         {"size", "14"},
                         {"color", "#3e3e3e"},
                         {"visible", "!system.charge.show and system.ownerinfo.show"},
                         {"ellipsize", "marquee"}}));
    EXPECT_EQ(theme.node->textElementFor("system.time.ampm"),
              (StringMap{{"src", "system.time.ampm"},
                         {"x", "450"},
                         {"y", "210"},
                         {"w", "200"},
                         {"h", "100"},
                         {"align", "left"},
                         {"size", "20"},
                         {"color", "#FF3e3e3e"},
                         {"visible", "system.time.showampm"}}));
}

TEST(AmazingClockTexts, TextsOnlyExistOnceRead) {
    AmazingTheme theme(kVexo80Theme, "<text src=\"custom.binding\" x=\"5\" y=\"1000\"/>\n");
    AmazingUnlockNode& node = *theme.node;
    // Neither an empty binding nor one without a default creates a text; the count stays at the
    // one from the layout.
    EXPECT_EQ(node.textElementFor(""), StringMap{});
    EXPECT_EQ(node.textElementFor("system.weather"), StringMap{});
    EXPECT_EQ(countTag(node, "text"), 1u);
    EXPECT_EQ(node.textElementFor("custom.binding").at("y"), "1000");

    // Setters do not create the text, unlike a read, so they fail with -1 until textElementFor has
    // been called for this binding.
    EXPECT_EQ(node.setTextAttributes("system.date", {{"size", "20"}}), -1);
    EXPECT_EQ(node.setTextAttribute("system.date", "size", "20"), -1);
    EXPECT_EQ(countTag(node, "text"), 1u);

    node.textElementFor("system.date");
    EXPECT_EQ(node.setTextAttributes("system.date", {{"y", "1700"}, {"color", ""}}), 0);
    EXPECT_EQ(node.setTextAttribute("system.date", "", "x"), -1);
    EXPECT_EQ(node.setTextAttribute("system.date", "y", "1800"), 0);
    // The text just created is the last element. The reference stays usable because the calls
    // below change this element and add none.
    const AmazingChild& date = *Access::elements(node).back();
    EXPECT_EQ(date.getAttr("y"), "1800") << "one attribute is stored as given";
    EXPECT_EQ(date.getAttr("color"), "#FF3e3e3e");
    // The map setter converts y, 1920 - 1700 = 220, whereas setTextAttribute above stored its 1800
    // untouched.
    EXPECT_EQ(node.setTextAttributes("system.date", {{"y", "1700"}}), 0);
    EXPECT_EQ(date.getAttr("y"), "system.screen_height-220");
}

TEST(AmazingClockTexts, ChargePicturesFillTheirSlots) {
    AmazingTheme theme(kVexo80Theme, clockXml());
    AmazingUnlockNode& node = *theme.node;
    TempDir designer;
    const std::string battery = designer.write("battery.png", "battery");
    // There are ten slots, 0 to 9, so both neighbours of the range are refused with -14.
    EXPECT_EQ(node.setChargeImage(10, {{"src", battery}}), -14);
    EXPECT_EQ(node.setChargeImage(-1, {{"src", battery}}), -14);
    // The picture is checked before the slot is made: a missing file gives -2 and leaves the five
    // clock elements alone.
    EXPECT_EQ(node.setChargeImage(2, {{"src", designer / "none.png"}}), -2);
    EXPECT_EQ(Access::chargeSlot(node, 2), nullptr);
    EXPECT_EQ(Access::elements(node).size(), 5u);

    EXPECT_EQ(node.setChargeImage(3, {{"src", battery}, {"x", "10"}, {"y", "1500"}, {"visible", "true"}}), 0);
    const AmazingChild* slot = Access::chargeSlot(node, 3);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(Access::elements(node).back().get(), slot);
    // The "true" passed in is ignored; a slot's visibility comes from the condition table at its
    // own index.
    EXPECT_EQ(slot->getAttr("visible"), kChargeConditions[3]);
    EXPECT_EQ(slot->getAttr("y"), "system.screen_height-420");
    EXPECT_EQ(node.pendantCount(), 0) << "a charge picture is no pendant";
    EXPECT_EQ(node.chargeImageAt(3),
              (StringMap{{"src", theme.picturePath("battery.png")},
                         {"x", "10"},
                         {"y", "1500"},
                         {"visible", kChargeConditions[3]}}));

    // Without a src the call keeps the picture and changes the element already in the slot, so the
    // pointer and the element count stay the same.
    EXPECT_EQ(node.setChargeImage(3, {{"x", "20"}}), 0);
    EXPECT_EQ(Access::chargeSlot(node, 3), slot);
    EXPECT_EQ(slot->getAttr("x"), "20");
    EXPECT_EQ(Access::elements(node).size(), 6u);
    // An unfilled slot and an index out of range read alike, as an empty map.
    EXPECT_EQ(node.chargeImageAt(4), StringMap{});
    EXPECT_EQ(node.chargeImageAt(10), StringMap{});
}

TEST(AmazingClockTexts, SmartIconOnlyOnVexo91) {
    AmazingTheme old(kVexo80Theme, "");
    EXPECT_EQ(old.node->smartIconAttribute("y"), "");
    EXPECT_EQ(countTag(*old.node, "smarticon"), 0u);
    EXPECT_EQ(old.node->setSmartIconAttribute("y", "300"), -7);
    // The theme's version is checked before the attribute name: an unknown name gives -7 here but
    // -9 on the newer theme.
    EXPECT_EQ(old.node->setSmartIconAttribute("size", "3"), -7);

    AmazingTheme theme(kVexo91Theme, "");
    AmazingUnlockNode& node = *theme.node;
    // The name is checked before the icon is created, so an unknown one leaves the layout without
    // a smarticon, both when set and when read.
    EXPECT_EQ(node.setSmartIconAttribute("size", "3"), -9);
    EXPECT_EQ(node.smartIconAttribute("size"), "");
    EXPECT_EQ(countTag(node, "smarticon"), 0u);
    // The first read of a known attribute creates the icon with its defaults.
    EXPECT_EQ(node.smartIconAttribute("color"), "#ffffff");
    EXPECT_EQ(node.smartIconAttribute("y"), "240");
    EXPECT_EQ(countTag(node, "smarticon"), 1u);
    EXPECT_EQ(node.setSmartIconAttribute("y", "2000"), 0);
    // The list was empty before, so the icon is its first element. This theme's screen is 2160
    // high: 2160 - 2000 = 160.
    EXPECT_EQ(Access::elements(node).front()->getAttr("y"), "system.screen_height-160");
    EXPECT_EQ(node.smartIconAttribute("y"), "2000");
    EXPECT_EQ(node.setSmartIconAttribute("color", "#00ff00"), 0);
    EXPECT_EQ(node.smartIconAttribute("color"), "#00ff00");

    // A separate theme on which nothing has been read, so the setter itself has to create the
    // icon.
    AmazingTheme unread(kVexo91Theme, "");
    EXPECT_EQ(unread.node->setSmartIconAttribute("color", "#123456"), 0) << "a setter creates the icon too";
    EXPECT_EQ(countTag(*unread.node, "smarticon"), 1u);
}
