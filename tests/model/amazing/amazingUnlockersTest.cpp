// Unlockers of the amazing lock screen: unique names, default trees, the group check, the unlock
// mode that puts the groups' unlockers into the layout, and the click and slide areas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/amazingElementText.h"
#include "model/amazingFixtures.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/theme/themeResource.h"

using Access = AmazingUnlockNodeTestAccess;
using zth::test::AmazingTheme;
using zth::test::elementsText;
using zth::test::imageXml;
using zth::test::TempDir;

namespace {

using Labels = std::vector<std::string>;

// A start point has just its area. An end point also gets a path and an intent; the path is
// written as 0, 0 whatever the areas are, so these layouts do not hold computed offsets.
std::string pointXml(const char* tag, const std::string& area, const std::string& target = "") {
    if (std::string(tag) == "StartPoint")
        return "<StartPoint " + area + "/>";
    return "<EndPoint " + area + R"(><Path x="0" y="0"/><Intent type=")" + target + R"("/></EndPoint>)";
}

// The start point comes first and all end points share one target, which matters to tests that
// remove end areas by target.
std::string unlockerXml(const std::string& name, const std::string& start, const std::vector<std::string>& ends,
                        const std::string& target = "default") {
    std::string xml = R"(<unlocker name=")" + name + R"(" visible="true">)" + pointXml("StartPoint", start);
    for (const std::string& end : ends)
        xml += pointXml("EndPoint", end, target);
    return xml + "</unlocker>\n";
}

// Both areas have a width and height above 0, so unlockers built from them pass the group check
// unless a test replaces the area.
const std::string kArea = R"(x="10" y="20" w="30" h="40")";
const std::string kOtherArea = R"(x="500" y="1500" w="60" h="70")";

// A click unlocker: its first end area is its start area.
std::string clickXml(const std::string& name, const std::string& area = kArea, const std::string& target = "camera") {
    return unlockerXml(name, area, {area}, target);
}

// The start area is fixed and no target is passed on, so each end area here leads to "default". An
// end area different from kArea is what makes this a slide unlocker.
std::string slideXml(const std::string& name, const std::vector<std::string>& ends = {kOtherArea}) {
    return unlockerXml(name, kArea, ends);
}

// Each element of the list by its "src" (pictures) or "name" (unlockers).
Labels labels(const AmazingUnlockNode& node) {
    Labels list;
    for (const AmazingUnlockNode::ElementPtr& element : Access::elements(node))
        list.push_back(element->hasAttr("src") ? element->getSrc() : element->getAttr("name"));
    return list;
}

// The pictures that the display indexes designate, in display order.
Labels pendantsShown(AmazingUnlockNode& node) {
    Labels list;
    // at() makes a stale display index show up: one beyond the list, or a -1 turned into a huge
    // size_t, throws instead of reading a wrong element.
    for (const int32_t index : Access::pendantOrder(node))
        list.push_back(Access::elements(node).at(static_cast<size_t>(index))->getSrc());
    return list;
}

// Only the first match is replaced. A failed ASSERT leaves just this function, which is why it
// returns void; the caller then goes on with unchanged text, but the test is already marked as
// failed.
void replaceOnce(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

StringMap area(const char* x, const char* y, const char* w, const char* h) {
    return {{"x", x}, {"y", y}, {"w", w}, {"h", h}};
}

}  // namespace

TEST(AmazingUnlockers, NewNameIsTheHighestFreeAmongCountPlusOne) {
    struct Case {
        Labels recorded;
        const char* expected;
    };
    // The search runs downwards from the number of recorded names plus one. With unlocker1 and
    // unlocker3 recorded it tries 3, which is taken, then 2, which is free. Names of another form
    // still count towards the start, so "a" and "b" lead to unlocker3. N names cannot occupy all N
    // + 1 candidates, so one is left free.
    const Case cases[] = {
        {{}, "unlocker1"},
        {{"unlocker1"}, "unlocker2"},
        {{"unlocker1", "unlocker3"}, "unlocker2"},
        {{"unlocker2"}, "unlocker1"},
        {{"unlocker2", "unlocker3"}, "unlocker1"},
        {{"a", "b"}, "unlocker3"},
        {{"unlocker3", "unlocker2", "x"}, "unlocker4"},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(kVexo80Theme, "");
        for (const std::string& name : c.recorded)
            theme.node->registerUnlockerName(name);
        std::string recorded;
        for (const std::string& name : c.recorded)
            recorded += name + " ";
        EXPECT_EQ(theme.node->makeUnlockerName(), c.expected) << recorded;
    }
}

TEST(AmazingUnlockers, NamesReadOrHandedOutAreNeverHandedOutAgain) {
    // Reading the layout records its two names, so the first search starts at 3, finds it taken
    // and gives unlocker2. With three names recorded the next one starts, and ends, at 4.
    AmazingTheme theme(kVexo80Theme, clickXml("unlocker1") + clickXml("unlocker3"));
    std::string first;
    std::string second;
    EXPECT_EQ(theme.node->addClickUnlocker("music", first), 0);
    EXPECT_EQ(theme.node->addClickUnlocker("phone", second), 0);
    EXPECT_EQ(first, "unlocker2");
    EXPECT_EQ(second, "unlocker4");

    // Removal takes the unlocker out of the group but leaves its name recorded. Four names
    // therefore remain on record and the next new one is unlocker5, not unlocker2 again.
    EXPECT_EQ(theme.node->removeClickUnlocker("unlocker2"), 0);
    EXPECT_EQ(theme.node->removeClickUnlocker("unlocker2"), -1);
    std::string third;
    theme.node->addClickUnlocker("music", third);
    EXPECT_EQ(third, "unlocker5");
    // The group now holds unlocker1, 3, 4 and 5: those read from the layout keep their order and
    // new ones are appended, so index 3 is the last and index 4 is already outside.
    EXPECT_EQ(theme.node->unlockerCount(1), 4);
    EXPECT_EQ(theme.node->getUnlockerName(1, 3), "unlocker5");
    EXPECT_EQ(theme.node->unlockerNameAt(1, 1), "unlocker3");
    for (const int32_t n : {-1, 4})
        EXPECT_EQ(theme.node->getUnlockerName(1, n), "") << n;
}

TEST(AmazingUnlockers, OperationsBuildTheDefaultTrees) {
    // Attributes are written out in alphabetical order, h, w, x, y, whatever order they were set
    // in, and the expected texts have to follow that.
    const std::string zero = R"(h="0" w="0" x="0" y="0")";
    const auto end = [&zero](const std::string& target) {
        return "<EndPoint " + zero + R"(><Path x="0" y="0"/><Intent type=")" + target + R"("/></EndPoint>)";
    };
    const std::string opening = R"(<unlocker name="unlocker1" visible="true"><StartPoint )";
    std::string name;

    AmazingTheme click(kVexo80Theme, "");
    click.node->addClickUnlocker("camera", name);
    EXPECT_EQ(elementsText(Access::clickGroup(*click.node)), opening + zero + "/>" + end("camera") + "</unlocker>");

    AmazingTheme plain(kVexo80Theme, "");
    plain.node->ensureSlideUnlocker("default", area("0", "0", "0", "0"));
    EXPECT_EQ(elementsText(Access::slideGroup(*plain.node)), opening + zero + "/>" + end("default") + "</unlocker>");

    // Any target other than "default" still gets a default end area in front of it when the slide
    // unlocker is first created, so this tree has two end points where the previous one has one.
    AmazingTheme target(kVexo80Theme, "");
    target.node->ensureSlideUnlocker("music", area("0", "0", "0", "0"));
    EXPECT_EQ(elementsText(Access::slideGroup(*target.node)),
              opening + zero + "/>" + end("default") + end("music") + "</unlocker>");

    AmazingTheme start(kVexo80Theme, "");
    EXPECT_EQ(start.node->setSlideStartArea(area("1", "2", "3", "4")), 0);
    // The default end area's path already holds its offset from the new start area.
    EXPECT_EQ(elementsText(Access::slideGroup(*start.node)),
              opening + R"(h="4" w="3" x="1" y="2"/><EndPoint )" + zero +
                  R"(><Path x="-1" y="-2"/><Intent type="default"/></EndPoint></unlocker>)");

    // None of these reaches the layout before the unlock mode is set.
    for (AmazingTheme* theme : {&click, &plain, &target, &start})
        EXPECT_TRUE(Access::elements(*theme->node).empty());
}

TEST(AmazingUnlockers, GroupCheckExaminesTheFirstUnlockerOnly) {
    const std::string zeroWidth = R"(x="10" y="20" w="0" h="40")";
    struct Case {
        const char* label;
        std::string layout;
        int32_t group;
        int32_t expected;
    };
    // A width or height counts by its leading number, which must be above 0: "  +5" and "1px"
    // pass, "-5" and "wide" fail, and a number too large for an integer still counts as positive.
    // For x and y an empty text is enough to fail. In a slide group one good end area makes up for
    // bad ones, but in either group a good later unlocker does not make up for a bad first one.
    const Case cases[] = {
        {"valid click unlocker", clickXml("u1"), 1, 0},
        {"start area without height", clickXml("u1", R"(x="10" y="20" w="10" h="0")"), 1, -1},
        {"empty x", clickXml("u1", R"(x="" y="20" w="10" h="10")"), 1, -1},
        {"empty y", clickXml("u1", R"(x="1" y="" w="10" h="10")"), 1, -1},
        {"no w", clickXml("u1", R"(x="1" y="2" h="10")"), 1, -1},
        {"blanks and a sign before the digits", clickXml("u1", R"(x="1" y="2" w="  +5" h="1px")"), 1, 0},
        {"negative width", clickXml("u1", R"(x="1" y="2" w="-5" h="10")"), 1, -1},
        {"text without digits", clickXml("u1", R"(x="1" y="2" w="wide" h="10")"), 1, -1},
        {"huge width", clickXml("u1", R"(x="1" y="2" w="99999999999999999999" h="10")"), 1, 0},
        {"later unlocker with no width", clickXml("u1") + clickXml("u2", zeroWidth), 1, 0},
        {"only a later unlocker valid", clickXml("u1", zeroWidth) + clickXml("u2"), 1, -1},
        {"one usable end area suffices", slideXml("u1", {zeroWidth, kOtherArea}), 2, 0},
        {"no usable end area", slideXml("u1", {zeroWidth, R"(x="5" y="6" w="7" h="0")"}), 2, -1},
        {"empty slide group", clickXml("u1"), 2, -1},
        {"no group of that number", clickXml("u1"), 4, -1},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(kVexo80Theme, c.layout);
        EXPECT_EQ(theme.node->checkUnlockerGroup(c.group), c.expected) << c.label;
    }
}

TEST(AmazingUnlockers, NewClickUnlockerPassesOnceItHasAnArea) {
    AmazingTheme theme(kVexo80Theme, "");
    std::string name;
    theme.node->addClickUnlocker("camera", name);
    EXPECT_EQ(theme.node->checkUnlockerGroup(1), -1);
    // Setting an area succeeds even when its height is 0; only the group check judges sizes. The
    // smallest area that passes is 1 by 1.
    EXPECT_EQ(theme.node->setClickUnlocker(name, area("5", "6", "1", "0")), 0);
    EXPECT_EQ(theme.node->checkUnlockerGroup(1), -1);
    EXPECT_EQ(theme.node->setClickUnlocker(name, area("5", "6", "1", "1")), 0);
    EXPECT_EQ(theme.node->checkUnlockerGroup(1), 0);
}

TEST(AmazingUnlockers, UnlockModePutsTheGroupsThatPassIntoTheLayout) {
    const std::string invalidClick = clickXml("badClick", R"(x="1" y="2" w="0" h="0")");
    const std::string invalidSlide = slideXml("badSlide", {R"(x="1" y="2" w="0" h="0")"});
    struct Case {
        const char* label;
        std::string layout;
        int32_t mode;
        int32_t expected;
        Labels elements;
        // Sizes of the groups after the call, which can differ from what was placed in the layout.
        int32_t clickCount;
        int32_t slideCount;
    };
    // The unlockers stand between the pictures on purpose, so that taking them out shifts the
    // pictures' indexes and putting them back at the end changes the order.
    const std::string both = imageXml("a.png") + clickXml("click") + imageXml("b.png") + slideXml("slide") +
                             imageXml("c.png");
    // Modes 1 and 2 empty the group they do not use, even when the chosen group fails with -4.
    // Mode 3 keeps both groups and places each one that passes, but its result depends on the
    // slide group alone: a bad click group still gives 0, an empty slide group gives -4 with the
    // click unlocker placed. Mode -1 touches nothing, while an unknown mode strips the unlockers
    // from the layout and keeps the groups. An unlocker without points belongs to neither group,
    // so it is dropped from the layout.
    const Case cases[] = {
        {"click only", both, 1, 0, {"a.png", "b.png", "c.png", "click"}, 1, 0},
        {"slide only", both, 2, 0, {"a.png", "b.png", "c.png", "slide"}, 0, 1},
        {"both", both, 3, 0, {"a.png", "b.png", "c.png", "click", "slide"}, 1, 1},
        {"none chosen", both, -1, -1, {"a.png", "click", "b.png", "slide", "c.png"}, 1, 1},
        {"unknown mode", both, 5, -1, {"a.png", "b.png", "c.png"}, 1, 1},
        {"click only, empty click group", imageXml("a.png") + slideXml("slide"), 1, -4, {"a.png"}, 0, 0},
        {"click only, failing click group", invalidClick + slideXml("slide"), 1, -4, {}, 1, 0},
        {"slide only, failing slide group", clickXml("click") + invalidSlide, 2, -4, {}, 0, 1},
        {"both, empty click group", slideXml("slide") + imageXml("a.png"), 3, 0, {"a.png", "slide"}, 0, 1},
        {"both, failing click group", invalidClick + slideXml("slide"), 3, 0, {"slide"}, 1, 1},
        {"both, empty slide group", clickXml("click") + imageXml("a.png"), 3, -4, {"a.png", "click"}, 1, 0},
        {"neither kind", R"(<unlocker name="odd"/>)" + imageXml("a.png"), 3, -4, {"a.png"}, 0, 0},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(kVexo80Theme, c.layout);
        // The mode before the call is read from the node because -1 must leave it as it was. The
        // other modes are stored even when the call reports an error.
        const int32_t modeBefore = theme.node->getUnlockMode();
        EXPECT_EQ(theme.node->setUnlockMode(c.mode), c.expected) << c.label;
        EXPECT_EQ(theme.node->getUnlockMode(), c.mode == -1 ? modeBefore : c.mode) << c.label;
        EXPECT_EQ(labels(*theme.node), c.elements) << c.label;
        EXPECT_EQ(theme.node->unlockerCount(1), c.clickCount) << c.label;
        EXPECT_EQ(theme.node->unlockerCount(2), c.slideCount) << c.label;
        // The display order must still lead to the same pictures after the unlockers have moved.
        // In the mixed layout a, b and c stand at 0, 2 and 4, and once the unlockers are taken out
        // at 0, 1 and 2, so the indexes have to be renumbered along with the removal.
        Labels pictures;
        for (const std::string& label : c.elements) {
            if (label.find(".png") != std::string::npos)
                pictures.push_back(label);
        }
        EXPECT_EQ(pendantsShown(*theme.node), pictures) << c.label;
    }
}

TEST(AmazingUnlockers, SettingTheSameModeTwiceGivesTheSameLayout) {
    AmazingTheme theme(kVexo80Theme, imageXml("a.png") + slideXml("s1") + imageXml("b.png") + clickXml("c1"));
    ASSERT_EQ(theme.node->setUnlockMode(2), 0);
    const Labels once = labels(*theme.node);
    const std::string text = elementsText(Access::elements(*theme.node));
    // The second call meets a layout that already contains s1. It has to take the placed unlocker
    // out before adding the group again, or s1 would appear twice.
    ASSERT_EQ(theme.node->setUnlockMode(2), 0);
    EXPECT_EQ(labels(*theme.node), once);
    EXPECT_EQ(elementsText(Access::elements(*theme.node)), text);
    EXPECT_EQ(once, (Labels{"a.png", "b.png", "s1"}));
    EXPECT_EQ(pendantsShown(*theme.node), (Labels{"a.png", "b.png"}));
}

TEST(AmazingUnlockers, LayoutHoldsTheGroupsOwnUnlockers) {
    AmazingTheme theme(kVexo80Theme, slideXml("s1"));
    ASSERT_EQ(theme.node->setUnlockMode(2), 0);
    ASSERT_EQ(Access::elements(*theme.node).size(), 1u);
    // This compares the pointers, not the contents: the layout and the group share one object, and
    // the edit made further down relies on that.
    EXPECT_EQ(Access::elements(*theme.node).front(), Access::slideGroup(*theme.node).front());

    // Edits inside a placed unlocker show in the layout at once; a new click unlocker waits for
    // the next change of mode.
    EXPECT_EQ(theme.node->setSlideStartArea(area("7", "8", "9", "10")), 0);
    EXPECT_NE(elementsText(Access::elements(*theme.node)).find(R"(<StartPoint h="10" w="9" x="7" y="8"/>)"),
              std::string::npos);
    std::string name;
    theme.node->addClickUnlocker("camera", name);
    theme.node->setClickUnlocker(name, area("1", "2", "3", "4"));
    EXPECT_EQ(labels(*theme.node), (Labels{"s1"}));
    EXPECT_EQ(theme.node->setUnlockMode(3), 0);
    // The click unlocker comes before the slide unlocker although s1 was in the layout first,
    // since a change of mode rebuilds this part in a fixed order.
    EXPECT_EQ(labels(*theme.node), (Labels{name, "s1"}));

    // An unlocker taken out of its group leaves the layout with the next change of mode.
    EXPECT_EQ(theme.node->removeClickUnlocker(name), 0);
    EXPECT_EQ(labels(*theme.node), (Labels{name, "s1"}));
    EXPECT_EQ(theme.node->setUnlockMode(3), 0);
    EXPECT_EQ(labels(*theme.node), (Labels{"s1"}));
}

TEST(AmazingUnlockers, PathHoldsTheOffsetFromTheStartArea) {
    struct Case {
        uint32_t mask;
        const char* endY;
        const char* storedEndY;
        const char* pathY;
    };
    // The path is the end position minus the start position, and both the area and the path may be
    // stored in the screen-height form. In the first row y is 1400 - 200 = 1200, stored as 1920 -
    // 1200 = 720 below the height; with a height of 2160 the same offset gives 960. The middle row
    // has 700 - 200 = 500, and such smaller values stay plain numbers.
    const Case cases[] = {
        {kVexo80Theme, "1400", "system.screen_height-520", "system.screen_height-720"},
        {kVexo80Theme, "700", "700", "500"},
        {kVexo91Theme, "1400", "system.screen_height-760", "system.screen_height-960"},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(c.mask, "");
        ASSERT_EQ(theme.node->setSlideStartArea(area("100", "200", "50", "50")), 0);
        ASSERT_EQ(theme.node->ensureSlideUnlocker("default", area("300", c.endY, "80", "90")), 0);
        const std::string text = elementsText(Access::slideGroup(*theme.node));
        const std::string expectedEnd = std::string(R"(<EndPoint h="90" w="80" x="300" y=")") + c.storedEndY +
                                        R"("><Path x="200" y=")" + c.pathY + R"("/>)";
        EXPECT_NE(text.find(expectedEnd), std::string::npos) << c.endY << "\n" << text;

        // Reading the area back turns the stored form into pixels again, so the caller gets
        // exactly the numbers it set.
        StringMap shown;
        EXPECT_EQ(theme.node->slideUnlockerAreas("default", shown), 0);
        EXPECT_EQ(shown, area("300", c.endY, "80", "90")) << c.endY;
    }
}

TEST(AmazingUnlockers, MovingTheStartAreaRecomputesEveryPath) {
    AmazingTheme theme(kVexo80Theme, "");
    // Both end areas are added while the start area is still at 0, 0, so their paths first equal
    // their own positions. Moving the start to 100, 100 must then change both: 300, 700 becomes
    // 200, 600 and 600, 400 becomes 500, 300.
    theme.node->ensureSlideUnlocker("default", area("300", "700", "80", "80"));
    theme.node->ensureSlideUnlocker("camera", area("600", "400", "80", "80"));
    EXPECT_EQ(theme.node->setSlideStartArea(area("100", "100", "50", "50")), 0);
    const std::string text = elementsText(Access::slideGroup(*theme.node));
    EXPECT_NE(text.find(R"(<Path x="200" y="600"/><Intent type="default"/>)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(<Path x="500" y="300"/><Intent type="camera"/>)"), std::string::npos) << text;
}

TEST(AmazingUnlockers, SlideAreasWithAPartMissing) {
    // A start area without end areas counts 0 end areas, and a new end area joins it.
    AmazingTheme theme(kVexo80Theme, slideXml("s1") + R"(<unlocker name="s2"><StartPoint x="1"/></unlocker>)");
    // s2 has a start point but no end point, so it is not taken into the slide group and s1 is the
    // only member.
    ASSERT_EQ(theme.node->unlockerCount(2), 1);
    EXPECT_EQ(theme.node->removeSlideEndPoint("default"), 0);
    EXPECT_EQ(theme.node->slideEndPointCount(), 0);
    EXPECT_EQ(theme.node->ensureSlideUnlocker("camera", area("300", "1000", "10", "10")), 0);
    // The count is 1, not 2: the default end area is added when the unlocker itself is created,
    // not when an existing one has lost it.
    EXPECT_EQ(theme.node->slideEndPointCount(), 1);
    EXPECT_EQ(theme.node->setSlideStartArea(area("100", "200", "10", "10")), 0);

    // A slide unlocker read from a layout may lack its start area; its paths then count from 0, 0.
    AmazingTheme startless(kVexo80Theme, "");
    startless.node->setSlideStartArea(area("100", "100", "10", "10"));
    startless.node->ensureSlideUnlocker("default", area("300", "500", "10", "10"));
    // Confirms the offsets 300 - 100 and 500 - 100 first, so that the different path found at the
    // end can only come from the later call.
    ASSERT_NE(elementsText(Access::slideGroup(*startless.node)).find(R"(<Path x="200" y="400"/>)"), std::string::npos);
    AmazingChild& unlocker = *Access::slideGroup(*startless.node).front();
    // The start point is the first child of a tree built by the operations, so erasing the first
    // child leaves just the end point.
    unlocker.children().erase(unlocker.children().begin());
    // The result is -1 because there is no start area to write to, yet the paths are still
    // recomputed, now against 0, 0, which makes them equal to the end position 300, 500.
    EXPECT_EQ(startless.node->setSlideStartArea(area("100", "200", "10", "10")), -1);
    EXPECT_EQ(startless.node->slideEndPointCount(), 1);
    EXPECT_NE(elementsText(Access::slideGroup(*startless.node)).find(R"(<Path x="300" y="500"/>)"), std::string::npos);
}

TEST(AmazingUnlockers, EndAreasByTarget) {
    AmazingTheme theme(kVexo80Theme, "");
    // An empty slide group is told apart from an unlocker without end areas: the count is -1 here,
    // and 0 there. Lookups in the empty group give empty text or -1 and leave the caller's map
    // alone.
    EXPECT_EQ(theme.node->slideEndPointCount(), -1);
    EXPECT_EQ(theme.node->slideEndTargets(0), "");
    EXPECT_EQ(theme.node->unlockerNameAt(2, 0), "");
    StringMap none{{"kept", "1"}};
    EXPECT_EQ(theme.node->slideUnlockerAreas("camera", none), -1);
    EXPECT_EQ(none, (StringMap{{"kept", "1"}}));

    ASSERT_EQ(theme.node->ensureSlideUnlocker("camera", area("1", "2", "3", "4")), 0);
    ASSERT_EQ(theme.node->ensureSlideUnlocker("music", area("5", "6", "7", "8")), 0);
    const std::string beforeAgain = elementsText(Access::slideGroup(*theme.node));
    // Calling this again for a known target updates its end area in place: the count stays at 3
    // and camera keeps its position between default and music.
    ASSERT_EQ(theme.node->ensureSlideUnlocker("camera", area("9", "10", "11", "12")), 0);
    EXPECT_EQ(theme.node->slideEndPointCount(), 3);
    // The expected text is made from the earlier one, which proves that nothing but camera's area
    // and path changed. The path equals the area's x and y because the start area is still at 0,
    // 0.
    std::string expected = beforeAgain;
    replaceOnce(expected, R"(h="4" w="3" x="1" y="2")", R"(h="12" w="11" x="9" y="10")");
    replaceOnce(expected, R"(<Path x="1" y="2"/>)", R"(<Path x="9" y="10"/>)");
    EXPECT_EQ(elementsText(Access::slideGroup(*theme.node)), expected);

    const Labels targets{theme.node->slideEndTargets(0), theme.node->slideEndTargets(1),
                         theme.node->slideEndTargets(2), theme.node->slideEndTargets(3)};
    EXPECT_EQ(targets, (Labels{"default", "camera", "music", ""}));
    EXPECT_EQ(theme.node->unlockerNameAt(2, 0), "unlocker1");
    // A key already in the map is not overwritten: x stays "kept" although music's x is 5. A
    // caller that wants the whole area has to pass a map without these keys.
    StringMap shown{{"x", "kept"}};
    EXPECT_EQ(theme.node->slideUnlockerAreas("music", shown), 0);
    EXPECT_EQ(shown, (StringMap{{"x", "kept"}, {"y", "6"}, {"w", "7"}, {"h", "8"}}));

    EXPECT_EQ(theme.node->removeSlideEndPoint("camera"), 0);
    EXPECT_EQ(theme.node->removeSlideEndPoint("camera"), -1);
    EXPECT_EQ(theme.node->slideEndPointCount(), 2);
    // The end areas behind a removed one move up, so music goes from index 2 to 1. Indexes
    // obtained before a removal no longer fit.
    EXPECT_EQ(theme.node->slideEndTargets(1), "music");
}

TEST(AmazingUnlockers, RemovingAnEndAreaTouchesTheFirstSlideUnlockerOnly) {
    // Counting and indexing run over the end areas of all slide unlockers, 2 + 1 = 3 here, but
    // removal looks at s1 alone. It takes out both of its default areas in one call, and the next
    // call finds none there and gives -1, although s2 still has the one that index 0 now
    // designates.
    AmazingTheme theme(kVexo80Theme, slideXml("s1", {kOtherArea, kOtherArea}) + slideXml("s2"));
    EXPECT_EQ(theme.node->slideEndPointCount(), 3);
    EXPECT_EQ(theme.node->removeSlideEndPoint("default"), 0);
    EXPECT_EQ(theme.node->slideEndPointCount(), 1);
    EXPECT_EQ(theme.node->removeSlideEndPoint("default"), -1);
    EXPECT_EQ(theme.node->slideEndTargets(0), "default");
}

TEST(AmazingUnlockers, ClickAreasByNameAndTarget) {
    AmazingTheme theme(kVexo80Theme, clickXml("u1", R"(x="1" y="system.screen_height-100" w="3" h="4")", "camera") +
                                         clickXml("u2", R"(x="5" y="6" w="7" h="8")", "camera") +
                                         clickXml("u3", R"(x="9" y="10" w="11" h="12")", "music"));
    StringMap found;
    EXPECT_EQ(theme.node->listClickUnlockers("camera", found), 0);
    // Two unlockers lead to "camera" and the map can hold one area, so the later one, u2, wins.
    // Looking up the name for the same target gives the first one, u1, instead.
    EXPECT_EQ(found, area("5", "6", "7", "8"));
    // This call empties the map before it searches, so old entries vanish even when nothing is
    // found.
    found = {{"stale", "1"}};
    EXPECT_EQ(theme.node->listClickUnlockers("phone", found), -1);
    EXPECT_TRUE(found.empty());

    EXPECT_EQ(theme.node->findClickUnlockerForTarget("camera"), "u1");
    EXPECT_EQ(theme.node->findClickUnlockerForTarget("music"), "u3");
    EXPECT_EQ(theme.node->findClickUnlockerForTarget("phone"), "");
    EXPECT_EQ(theme.node->clickUnlockerTarget("u3"), "music");
    EXPECT_EQ(theme.node->clickUnlockerTarget("nobody"), "");

    // Unlike the listing by target, this keeps what the map already holds, so w stays "kept" while
    // the missing keys are filled in. The y is shown in pixels: 1920 - 100 = 1820.
    StringMap start{{"w", "kept"}};
    EXPECT_EQ(theme.node->getClickUnlocker("u1", start), 0);
    EXPECT_EQ(start, (StringMap{{"x", "1"}, {"y", "1820"}, {"w", "kept"}, {"h", "4"}}));
    EXPECT_EQ(theme.node->getClickUnlocker("nobody", start), -1);

    EXPECT_EQ(theme.node->setClickUnlocker("nobody", area("1", "1", "1", "1")), -1);
    // One call writes the area to the start point and to the end point alike, which keeps the
    // unlocker a click unlocker with its path at 0, 0. The y of 1000 is stored as 1920 - 1000 =
    // 920 below the height.
    EXPECT_EQ(theme.node->setClickUnlocker("u3", area("20", "1000", "30", "40")), 0);
    EXPECT_EQ(elementsText(std::vector<const AmazingChild*>{Access::clickGroup(*theme.node)[2].get()}),
              R"(<unlocker name="u3" visible="true"><StartPoint h="40" w="30" x="20" y="system.screen_height-920"/>)"
              R"(<EndPoint h="40" w="30" x="20" y="system.screen_height-920"><Path x="0" y="0"/><Intent type="music"/>)"
              R"(</EndPoint></unlocker>)");
}

TEST(AmazingUnlockers, AnOpenedThemesNodeTakesTheOperations) {
    TempDir dir;
    // The layout is present but empty, so the opened theme starts with no unlock mode, which reads
    // as -1, and with both groups empty.
    dir.write("res/t/unlock/layout-hdpi/layout1.xml", zth::test::layoutXml(""));
    auto theme = ThemeResource::open("t", true, dir.path());
    ASSERT_NE(theme, nullptr);
    ASSERT_NE(theme->amazing(), nullptr);

    EXPECT_EQ(theme->amazing()->getUnlockMode(), -1);
    EXPECT_EQ(theme->amazing()->unlockerNameAt(2, 0), "");
    EXPECT_EQ(theme->amazing()->slideEndPointCount(), -1);
    std::string name;
    EXPECT_EQ(theme->amazing()->addClickUnlocker("camera", name), 0);
    EXPECT_EQ(theme->amazing()->findClickUnlockerForTarget("camera"), name);
    EXPECT_EQ(theme->amazing()->setClickUnlocker(name, area("1", "2", "3", "4")), 0);
    EXPECT_EQ(theme->amazing()->unlockerCount(1), 1);
    StringMap shown;
    EXPECT_EQ(theme->amazing()->listClickUnlockers("camera", shown), 0);
    EXPECT_EQ(theme->amazing()->ensureSlideUnlocker("music", area("5", "6", "7", "8")), 0);
    EXPECT_EQ(theme->amazing()->setSlideStartArea(area("1", "1", "9", "9")), 0);
    EXPECT_EQ(theme->amazing()->slideEndTargets(1), "music");
    EXPECT_EQ(theme->amazing()->slideUnlockerAreas("music", shown), 0);
    EXPECT_EQ(theme->amazing()->slideEndPointCount(), 2);
    // Click and slide unlockers draw their names from one record: the click unlocker took
    // unlocker1, so the slide unlocker becomes unlocker2.
    EXPECT_EQ(theme->amazing()->unlockerNameAt(2, 0), "unlocker2");
    // Without the default end area the slide unlocker still has music's 7 by 8 area. That one is
    // enough for the group check, so setting mode 3 afterwards succeeds.
    EXPECT_EQ(theme->amazing()->removeSlideEndPoint("default"), 0);
    EXPECT_EQ(theme->amazing()->setUnlockMode(3), 0);
    EXPECT_EQ(theme->amazing()->getUnlockMode(), 3);
    EXPECT_EQ(theme->amazing()->removeClickUnlocker(name), 0);
    EXPECT_EQ(theme->amazing()->unlockerCount(1), 0);
}
