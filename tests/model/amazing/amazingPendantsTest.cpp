// Pendants of the amazing lock screen: the display order kept in step with the element list by
// every change, searches, visibility, move binding, and animations and frames by display index.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/amazingFixtures.h"
#include "model/amazing/amazingLayoutTables.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/amazing/decoration.h"

using Access = AmazingUnlockNodeTestAccess;
using zth::test::AmazingTheme;
using zth::test::clockXml;
using zth::test::digitSrc;
using zth::test::imageXml;
using zth::test::TempDir;
using zth::test::wallpaperXml;

namespace {

using Order = std::vector<int32_t>;

// A text is no pendant. The tests use it to fill places in the element list, so that display
// indexes and element positions differ.
std::string textXml() { return "<text src=\"system.date\" x=\"1\" y=\"2\"/>\n"; }

// The name also gives the picture file its name. Further attributes are inserted as they stand, so
// they have to begin with a blank.
std::string pendantXml(const std::string& name, const std::string& more = "") {
    return imageXml(name + ".png", " name=\"" + name + "\"" + more);
}

// The names of the elements in list order: a pendant's name, a clock part's or text's tag.
std::vector<std::string> elementNames(const AmazingUnlockNode& node) {
    std::vector<std::string> names;
    for (const AmazingUnlockNode::ElementPtr& element : Access::elements(node))
        names.push_back(element->hasAttr("name") ? element->getAttr("name") : element->getTag());
    return names;
}

// Each display entry names a distinct pendant element, and together they are every pendant.
void expectOrderConsistent(AmazingUnlockNode& node, const std::string& what) {
    const auto& elements = Access::elements(node);
    std::set<int32_t> seen;
    for (const int32_t entry : Access::pendantOrder(node)) {
        // The bounds have to be asserted before the entry is used as an index below. A failed
        // ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_GE(entry, 0) << what;
        ASSERT_LT(static_cast<size_t>(entry), elements.size()) << what;
        // The cast tells a pendant from the other elements in the list, such as clock digits,
        // texts and the lock wallpaper.
        EXPECT_NE(dynamic_cast<const Decoration*>(elements[static_cast<size_t>(entry)].get()), nullptr) << what;
        EXPECT_TRUE(seen.insert(entry).second) << what << ": entry " << entry << " twice";
    }
}

}  // namespace

// Display order and element order are separate: a new pendant is placed in the list just before
// the first clock digit, yet it comes last in the display order. Entries at or behind the
// insertion point have to rise by one.
TEST(AmazingPendants, AddInsertsBeforeTheHourTensDigit) {
    struct Case {
        const char* what;
        std::string body;
        // A display order holds, for each display index, the position of that pendant in the
        // element list.
        Order before;
        Order after;
        int32_t newPosition;
    };
    const std::string t = textXml();
    // In the second case the hour tens digit stands at 6 and pendant b at 8. The new pendant takes
    // position 6, b moves to 9, and the new entry is appended, so {3, 8} becomes {3, 9, 6}. In the
    // first case both pendants stand in front of the clock and keep 3 and 5. Without a clock the
    // pendant goes to the end of the three elements, position 3.
    const Case cases[] = {
        {"pendants before the clock", t + t + t + pendantXml("a") + t + pendantXml("b") + clockXml(), {3, 5}, {3, 5, 6}, 6},
        {"a pendant after the clock's first digit",
         t + t + t + pendantXml("a") + t + t + imageXml(digitSrc("hour1")) + imageXml("colon.png") + pendantXml("b") +
             imageXml(digitSrc("hour2")) + imageXml(digitSrc("min1")) + imageXml(digitSrc("min2")),
         {3, 8},
         {3, 9, 6},
         6},
        {"no clock: at the end", t + pendantXml("a") + t, {1}, {1, 3}, 3},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(kVexo80Theme, c.body);
        AmazingUnlockNode& node = *theme.node;
        ASSERT_EQ(Access::pendantOrder(node), c.before) << c.what;
        // The result is the display index of the new pendant, which equals the number of pendants
        // before the call.
        EXPECT_EQ(node.addPendant({{"name", "new"}, {"x", "5"}}), static_cast<int32_t>(c.before.size())) << c.what;
        EXPECT_EQ(Access::pendantOrder(node), c.after) << c.what;
        EXPECT_EQ(elementNames(node).at(static_cast<size_t>(c.newPosition)), "new") << c.what;
        expectOrderConsistent(node, c.what);
    }
}

// The picture is copied into the theme and src keeps only its file name. The screen is 1920 high,
// so a y of 1560 is stored as 1920 - 360.
TEST(AmazingPendants, AddImportsThePictureAndStoresYBottomRelative) {
    AmazingTheme theme(kVexo80Theme, clockXml());
    TempDir designer;
    const std::string star = designer.write("star.png", "star picture");
    EXPECT_EQ(theme.node->addPendant({{"src", star}, {"y", "1560"}, {"name", "star"}}), 0);
    // The layout has nothing but the clock, so a pendant placed before its first digit becomes the
    // first element.
    const AmazingChild& pendant = *Access::elements(*theme.node).front();
    EXPECT_EQ(pendant.getSrc(), "star.png");
    EXPECT_EQ(pendant.getAttr("y"), "system.screen_height-360");
    EXPECT_EQ(TempDir::read(theme.picturePath("star.png")), "star picture");

    // A refused picture changes nothing.
    EXPECT_EQ(theme.node->addPendant({{"src", designer / "none.png"}}), -2);
    // The counts are those from before the refused call: one pendant, and with the five clock
    // elements six elements in all.
    EXPECT_EQ(theme.node->pendantCount(), 1);
    EXPECT_EQ(Access::elements(*theme.node).size(), 6u);
}

// Taking an element out moves those behind it down by one, so the entries that point behind it
// have to drop by one while those in front stay.
TEST(AmazingPendants, DeleteLowersTheEntriesBehindTheRemovedElement) {
    struct Case {
        int32_t d;
        int32_t result;
        Order after;
        // Left empty in the refused cases, where only the result and the unchanged order are
        // compared.
        std::vector<std::string> names;
    };
    const std::string t = textXml();
    // The pendants stand at 3, 5 and 9. Deleting display index 0 removes element 3 and turns 5 and
    // 9 into 4 and 8; deleting index 1 removes element 5, so 3 stays and only 9 becomes 8.
    const std::string body = t + t + t + pendantXml("a") + t + pendantXml("b") + t + t + t + pendantXml("c");
    const Case cases[] = {
        {0, 0, {4, 8}, {"text", "text", "text", "text", "b", "text", "text", "text", "c"}},
        {1, 0, {3, 8}, {"text", "text", "text", "a", "text", "text", "text", "text", "c"}},
        {2, 0, {3, 5}, {"text", "text", "text", "a", "text", "b", "text", "text", "text"}},
        {3, -13, {3, 5, 9}, {}},
        {-1, -13, {3, 5, 9}, {}},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(kVexo80Theme, body);
        ASSERT_EQ(Access::pendantOrder(*theme.node), (Order{3, 5, 9}));
        EXPECT_EQ(theme.node->deletePendant(c.d), c.result) << c.d;
        EXPECT_EQ(Access::pendantOrder(*theme.node), c.after) << c.d;
        if (c.result == 0) {
            EXPECT_EQ(elementNames(*theme.node), c.names) << c.d;
        }
    }
}

// The display index itself is valid here but its entry is not, so each operation has to check the
// entry against the list before using it.
TEST(AmazingPendants, DeleteRefusesAnEntryOutsideTheElements) {
    AmazingTheme theme(kVexo80Theme, pendantXml("a") + pendantXml("b"));
    // Writes a position that does not exist straight into the display order; the list has only
    // elements 0 and 1.
    Access::pendantOrder(*theme.node)[1] = 7;
    EXPECT_EQ(theme.node->deletePendant(1), -14);
    EXPECT_EQ(Access::elements(*theme.node).size(), 2u);
    // The swap reports -4 where delete and replace report -14, and reading gives an empty map.
    EXPECT_EQ(theme.node->swapPendants(0, 1), -4);
    EXPECT_EQ(theme.node->replacePendant(1, {{"name", "z"}}), -14);
    EXPECT_EQ(theme.node->pendantAt(1), StringMap{});
}

// The two elements change places in the list and the table stays as it is, so each display index
// shows the other pendant afterwards. Changing the table too would cancel the exchange.
TEST(AmazingPendants, SwapExchangesElementsAndKeepsTheTable) {
    struct Case {
        int32_t d1;
        int32_t d2;
        int32_t result;
        std::vector<std::string> names;
    };
    const std::string t = textXml();
    // Swapping 0 and 2 exchanges the elements at 1 and 4, which puts c behind the first text and a
    // at the end. Equal indexes succeed without any change, and an index outside 0 to 2 gives -4.
    const Case cases[] = {
        {0, 2, 0, {"text", "c", "text", "b", "a"}},
        {2, 0, 0, {"text", "c", "text", "b", "a"}},
        {1, 1, 0, {"text", "a", "text", "b", "c"}},
        {0, 3, -4, {"text", "a", "text", "b", "c"}},
        {-1, 0, -4, {"text", "a", "text", "b", "c"}},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(kVexo80Theme, t + pendantXml("a") + t + pendantXml("b") + pendantXml("c"));
        EXPECT_EQ(theme.node->swapPendants(c.d1, c.d2), c.result) << c.d1 << ", " << c.d2;
        EXPECT_EQ(Access::pendantOrder(*theme.node), (Order{1, 3, 4})) << c.d1 << ", " << c.d2;
        EXPECT_EQ(elementNames(*theme.node), c.names) << c.d1 << ", " << c.d2;
    }
}

// A copy holds the pendant whole, animations and frames included, and stays as it was taken
// whatever later changes the element.
TEST(AmazingPendants, ACopyStaysAsTakenAfterAReplace) {
    AmazingTheme theme(kVexo80Theme, pendantXml("a") +
                                         "<image name=\"old\" x=\"1\" y=\"2\"><frameAnimation><frame src=\"f.png\"/>"
                                         "</frameAnimation><animationset interval=\"0\"><animation type=\"alpha\"/>"
                                         "</animationset></image>\n");
    // The copy is held by its own shared pointer, so it stays valid and unchanged when the element
    // it was taken from is replaced.
    const std::shared_ptr<const Decoration> copy = theme.node->pendantCopy(1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(theme.node->replacePendant(1, {{"name", "new"}}), 0);
    // Goes to the element that has just taken the place of the old one; the copy must not pick it
    // up.
    EXPECT_EQ(theme.node->addPendantAnimation(1, {{"type", "rotate"}}), 0);
    EXPECT_EQ(copy->getAttr("name"), "old");
    EXPECT_EQ(copy->getAttr("y"), "2");
    EXPECT_EQ(theme.node->pendantCopy(2), nullptr);
}

// A replacement is built only from the given map. Nothing is carried over from the old pendant, so
// x reads as empty and the frame animation is gone, while the position in the list and the display
// index remain.
TEST(AmazingPendants, ReplaceTakesThePlaceOfTheOldElement) {
    AmazingTheme theme(kVexo80Theme,
                       textXml() + "<image name=\"old\" x=\"1\" y=\"2\"><frameAnimation><frame src=\"f.png\"/>"
                                   "</frameAnimation></image>\n" +
                           pendantXml("b"));
    TempDir designer;
    const std::string moon = designer.write("moon.png", "moon");
    EXPECT_EQ(theme.node->replacePendant(0, {{"src", moon}, {"name", "moon"}, {"y", "1800"}}), 0);
    // The text stands at 0, so the pendants are at 1 and 2 before and after the call.
    EXPECT_EQ(Access::pendantOrder(*theme.node), (Order{1, 2}));
    const AmazingChild& replaced = *Access::elements(*theme.node)[1];
    EXPECT_EQ(replaced.getAttr("name"), "moon");
    EXPECT_EQ(replaced.getSrc(), "moon.png");
    // 1920 - 1800 = 120, the same bottom-relative form that adding a pendant uses.
    EXPECT_EQ(replaced.getAttr("y"), "system.screen_height-120");
    EXPECT_EQ(replaced.getAttr("x"), "");
    EXPECT_TRUE(replaced.children().empty());

    struct Case {
        int32_t d;
        StringMap attrs;
        int32_t result;
    };
    // A picture that cannot be copied gives -3 here, where addPendant gives -2 for the same cause.
    // An index without a pendant gives -14.
    const Case cases[] = {
        {0, {{"src", designer / "none.png"}}, -3},
        {2, {{"name", "z"}}, -14},
        {-1, {{"name", "z"}}, -14},
    };
    for (const Case& c : cases)
        EXPECT_EQ(theme.node->replacePendant(c.d, c.attrs), c.result) << c.d;
    // None of the refused calls may have touched the list, so the names are still those left by
    // the first replacement.
    EXPECT_EQ(elementNames(*theme.node), (std::vector<std::string>{"text", "moon", "b"}));
}

// The wallpaper goes to the front of the list, so the entries rise by one when it is inserted and
// fall by one when it is taken out: {0, 6} becomes {1, 7} and then {0, 6} again.
TEST(AmazingPendants, LockWallpaperInsertAndRemoveMoveTheEntries) {
    AmazingTheme theme(kVexo80Theme, pendantXml("a") + clockXml() + pendantXml("b"));
    AmazingUnlockNode& node = *theme.node;
    ASSERT_EQ(Access::pendantOrder(node), (Order{0, 6}));

    node.setLockWallpaperEnabled(true);
    ASSERT_NE(Access::lockWallpaper(node), nullptr);
    EXPECT_EQ(Access::elements(node).front().get(), Access::lockWallpaper(node));
    EXPECT_EQ(Access::pendantOrder(node), (Order{1, 7}));
    // Switching off only clears the flag. The element stays in the list, which is why switching on
    // again must reuse it and not insert another.
    node.setLockWallpaperEnabled(false);
    EXPECT_NE(Access::lockWallpaper(node), nullptr);
    EXPECT_FALSE(node.isLockWallpaperEnabled());
    node.setLockWallpaperEnabled(true);
    // Two pendants, five clock elements and one wallpaper.
    EXPECT_EQ(Access::elements(node).size(), 8u) << "no second lock wallpaper";

    TempDir designer;
    ASSERT_NE(node.wallpaperImagePath(0, designer.write("bg.jpg", "bg"), true), "");
    // This is the call that takes the element out of the list, so the entries have to follow it
    // down, in contrast to the switch above.
    node.removeLockWallpaperPicture(true);
    EXPECT_EQ(Access::lockWallpaper(node), nullptr);
    EXPECT_EQ(Access::pendantOrder(node), (Order{0, 6}));
    EXPECT_EQ(elementNames(node).front(), "a");
    // Flag and element are independent: the wallpaper element is gone while the flag still reads
    // true.
    EXPECT_TRUE(node.isLockWallpaperEnabled()) << "the switch keeps its value";
}

// A lock wallpaper read from a layout may stand behind pendants: its removal moves only the
// entries behind it.
TEST(AmazingPendants, RemovingALockWallpaperBehindAPendantKeepsThatPendant) {
    // The wallpaper stands at position 1, between the pendants. Lowering each entry without
    // looking at that position would turn the 0 of the first pendant into -1.
    AmazingTheme theme(kVexo80Theme, pendantXml("a") + wallpaperXml() + pendantXml("b"));
    AmazingUnlockNode& node = *theme.node;
    ASSERT_EQ(Access::pendantOrder(node), (Order{0, 2}));
    node.removeLockWallpaperPicture(true);
    EXPECT_EQ(Access::lockWallpaper(node), nullptr);
    EXPECT_EQ(Access::pendantOrder(node), (Order{0, 1}));
    EXPECT_EQ(elementNames(node), (std::vector<std::string>{"a", "b"}));
}

// Any sequence of changes leaves every display entry on its own pendant, in the order the pages
// expect: a model of the display list by name is followed step by step.
TEST(AmazingPendants, RandomSequencesKeepTheDisplayOrderConsistent) {
    TempDir designer;
    const std::string background = designer.write("bg.jpg", "bg");
    // The seed determines the run: the C++ standard fixes the numbers mt19937 produces, and taking
    // remainders avoids the distributions, whose results differ between libraries. The seed and
    // step in a failure message are therefore enough to repeat it.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        AmazingTheme theme(kVexo80Theme, textXml() + pendantXml("p0") + clockXml() + pendantXml("p1"));
        AmazingUnlockNode& node = *theme.node;
        // The model: the name at place d is the pendant expected at display index d. It knows
        // nothing of element positions, so it is independent of the bookkeeping under test.
        std::vector<std::string> shown{"p0", "p1"};
        std::mt19937 random(seed);
        // Names are never reused, p0 and p1 being taken by the layout, so a mix-up of two pendants
        // cannot go unnoticed.
        int next = 2;
        for (int step = 0; step < 60; ++step) {
            // Read before the step changes anything, because addPendant has to return this value
            // as the new index.
            const int32_t count = node.pendantCount();
            // Must not be called while there are no pendants, since the remainder by zero is
            // undefined; the steps that use it check the count first.
            const auto anyIndex = [&] { return static_cast<int32_t>(random() % static_cast<uint32_t>(count)); };
            const std::string what = "seed " + std::to_string(seed) + ", step " + std::to_string(step);
            // Adding takes two of the eight values and deleting one, so the list tends to grow and
            // the later steps work on more pendants.
            switch (random() % 8) {
                case 0:
                case 1: {
                    const std::string name = "p" + std::to_string(next++);
                    ASSERT_EQ(node.addPendant({{"name", name}}), count) << what;
                    shown.push_back(name);
                    break;
                }
                case 2:
                    if (count > 0) {
                        const int32_t d = anyIndex();
                        ASSERT_EQ(node.deletePendant(d), 0) << what;
                        // Erasing closes the gap, just as the display indexes behind a deleted
                        // pendant drop by one.
                        shown.erase(shown.begin() + d);
                    }
                    break;
                case 3:
                    if (count > 0) {
                        const int32_t d1 = anyIndex();
                        const int32_t d2 = anyIndex();
                        ASSERT_EQ(node.swapPendants(d1, d2), 0) << what;
                        // Both indexes may be equal, which leaves the model and the node
                        // unchanged.
                        std::swap(shown[static_cast<size_t>(d1)], shown[static_cast<size_t>(d2)]);
                    }
                    break;
                case 4:
                    if (count > 0) {
                        const int32_t d = anyIndex();
                        const std::string name = "p" + std::to_string(next++);
                        ASSERT_EQ(node.replacePendant(d, {{"name", name}}), 0) << what;
                        // A replaced pendant keeps its display index, so only the name at that
                        // place changes.
                        shown[static_cast<size_t>(d)] = name;
                    }
                    break;
                case 5:
                    // May insert an element at the front of the list, which moves the entries but
                    // must not change the names shown. The same holds for the removal in the next
                    // case.
                    node.setLockWallpaperEnabled(true);
                    break;
                case 6:
                    ASSERT_NE(node.wallpaperImagePath(0, background, true), "") << what;
                    node.removeLockWallpaperPicture(true);
                    break;
                default:
                    // Neither the text lookup nor the clock check concerns pendants, so the model
                    // is left alone and the names below must still agree.
                    node.textElementFor("system.call.text");
                    node.ensureClockElements();
                    break;
            }
            expectOrderConsistent(node, what);
            std::vector<std::string> names;
            for (int32_t d = 0; d < node.pendantCount(); ++d)
                names.push_back(node.pendantAt(d).at("name"));
            // Stops the test at the first difference, because later steps would only compare
            // against a model that no longer matches.
            ASSERT_EQ(names, shown) << what;
        }
    }
}

// Inside the layout, values are relative or carry a move term; the maps handed out hold plain
// numbers. 1920 - 360 gives 1560, and "100+system.moon_moveX" gives 100 with the term left out.
TEST(AmazingPendants, MapsGoOutInPixelsWithAbsolutePictures) {
    AmazingTheme theme(kVexo80Theme,
                       "<image name=\"star\" src=\"star.png\" x=\"100+system.moon_moveX\" "
                       "y=\"system.screen_height-360\"/>\n");
    const StringMap attrs = theme.node->pendantAt(0);
    EXPECT_EQ(attrs.at("y"), "1560");
    EXPECT_EQ(attrs.at("x"), "100");
    EXPECT_EQ(attrs.at("src"), theme.picturePath("star.png"));
    EXPECT_EQ(theme.node->pendantAt(1), StringMap{});

    EXPECT_EQ(theme.node->setPendantAttributes(0, {{"y", "1500"}, {"w", ""}, {"h", "90"}}), 0);
    // The reference is read again after the refused call below, to show that the stored element
    // did not change.
    const AmazingChild& pendant = *Access::elements(*theme.node).front();
    EXPECT_EQ(pendant.getAttr("y"), "system.screen_height-420");
    EXPECT_EQ(pendant.getAttr("h"), "90");
    EXPECT_EQ(theme.node->setPendantAttributes(1, {{"h", "1"}}), -14);
    TempDir designer;
    // The picture has to be dealt with before any attribute is stored. Otherwise h would be 5
    // although the call failed with -2.
    EXPECT_EQ(theme.node->setPendantAttributes(0, {{"src", designer / "none.png"}, {"h", "5"}}), -2);
    EXPECT_EQ(pendant.getAttr("h"), "90") << "a refused picture stores nothing";
}

// The element at the position equal to an index beyond the display order is no pendant.
TEST(AmazingPendants, IndexesBeyondTheDisplayOrderAddressNothing) {
    // An image with this visible text belongs to the charge display and is left out of the display
    // order, although it is an image like any pendant. It stands at element position 1, and
    // display index 1 does not exist.
    const std::string charge = std::string(" visible=\"") + kChargeConditions[4] + "\"";
    AmazingTheme theme(kVexo80Theme, pendantXml("a") + pendantXml("charge", charge));
    AmazingUnlockNode& node = *theme.node;
    ASSERT_EQ(Access::pendantOrder(node), (Order{0}));
    // An index checked only against the element list would pass and change the charge image.
    // Setting the visibility reports -6, the attribute and move calls -14.
    EXPECT_EQ(node.setPendantVisibility(1, "true"), -6);
    EXPECT_EQ(node.setPendantAttributes(1, {{"x", "9"}}), -14);
    EXPECT_EQ(node.bindPendantMove(1, true, true, "a"), -14);
    EXPECT_EQ(node.pendantAt(1), StringMap{});
    // The charge image keeps its condition and the x of 10 that imageXml wrote.
    EXPECT_EQ(Access::elements(node)[1]->getAttr("visible"), kChargeConditions[4]);
    EXPECT_EQ(Access::elements(node)[1]->getAttr("x"), "10");
}

// The type is the kind of the pendant as decimal text, "1" for a still picture and "32" for
// frames. A pendant with frames has no src of its own here, so the summary gives the picture of
// its first frame.
TEST(AmazingPendants, SummaryAndKind) {
    AmazingTheme theme(kVexo80Theme,
                       pendantXml("still") +
                           "<image name=\"frames\" x=\"1\" y=\"2\"><frameAnimation><frame src=\"f1.png\"/>"
                           "<frame src=\"f2.png\"/></frameAnimation></image>\n");
    EXPECT_EQ(theme.node->pendantSummary(0),
              (StringMap{{"name", "still"}, {"src", theme.picturePath("still.png")}, {"type", "1"}}));
    EXPECT_EQ(theme.node->pendantSummary(1),
              (StringMap{{"name", "frames"}, {"src", theme.picturePath("f1.png")}, {"type", "32"}}));
    EXPECT_EQ(theme.node->pendantKind(1), kAnimationFrames);
    // Past the last pendant the summary is empty and the kind is 0, a value that neither of the
    // two pendants has.
    EXPECT_EQ(theme.node->pendantSummary(2), StringMap{});
    EXPECT_EQ(theme.node->pendantKind(2), 0u);
}

// The query is compared with the values as they are read out, so "100+system.star_moveX" matches
// 100 and the bottom-relative y matches 1560. All pairs of a query have to agree.
TEST(AmazingPendants, MatchingComparesPixelsAndSkipsHiddenPendants) {
    AmazingTheme theme(kVexo80Theme,
                       "<image name=\"a\" src=\"a.png\" x=\"100+system.star_moveX\" y=\"system.screen_height-360\"/>\n"
                       "<image name=\"b\" src=\"b.png\" x=\"100\" y=\"20\" visible=\"false\"/>\n"
                       "<image name=\"c\" src=\"c.png\" x=\"100\" y=\"20\" visible=\"system.press\"/>\n");
    struct Case {
        StringMap query;
        std::vector<int32_t> found;
    };
    // Pendant b has visible="false" and is not found even by its own name. An empty visible finds
    // only a, which has no such attribute, and an empty query finds nothing rather than
    // everything.
    const Case cases[] = {
        {{{"x", "100"}}, {0, 2}},
        {{{"x", "100"}, {"y", "1560"}}, {0}},
        {{{"name", "b"}}, {}},
        {{{"visible", ""}}, {0}},
        {{{"x", "100"}, {"name", "c"}}, {2}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // The query itself serves as the label of a failing case.
        std::string what;
        for (const auto& [name, value] : c.query)
            what += name + "=" + value + " ";
        EXPECT_EQ(theme.node->pendantsMatching(c.query), c.found) << what;
    }
}

// The check works on the text: a term and its negation joined by " or ", in either order. It does
// not evaluate logic, so the term has to be the same on both sides and must not be empty.
TEST(AmazingPendants, TautologiesAreTheTwoOrForms) {
    struct Case {
        const char* text;
        bool tautology;
    };
    // "! or " and " or !" fit the pattern but have an empty term, so they are refused. In "b and
    // !a or a" the part before " or " is "b and !a", which is not the plain negation of a.
    const Case cases[] = {
        {"system.ownerinfo.show or !system.ownerinfo.show", true},
        {"!system.press or system.press", true},
        {"!a or a", true},
        {"a or !a", true},
        {"a or !b", false},
        {"!a or b", false},
        {"!a or !a", false},
        {"! or ", false},
        {" or !", false},
        {"a or a", false},
        {"!a and a", false},
        {"b and !a or a", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AmazingUnlockNode::isTautology(c.text), c.tautology) << '"' << c.text << '"';
}

// A pendant with frames is judged by the condition of its frame animation, the others by their
// visible text. An expression that is "true" or a tautology asks for what is shown at all times;
// other text is searched for within the conditions.
TEST(AmazingPendants, VisibleWhenListsByTextOrAlwaysShown) {
    AmazingTheme theme(
        kVexo80Theme,
        pendantXml("still") +                                                                       // 0
            pendantXml("owner", " visible=\"system.ownerinfo.show or !system.ownerinfo.show\"") +   // 1
            "<image name=\"animated\" x=\"1\" y=\"2\"><animationset><animation type=\"alpha\"/>"    // 2
            "</animationset></image>\n" +
            pendantXml("press", " visible=\"system.press\"") +                                      // 3
            "<image name=\"frames\" x=\"1\" y=\"2\"><frameAnimation condition=\"system.press\">"   // 4
            "<frame src=\"f.png\"/></frameAnimation></image>\n" +
            "<image name=\"framesTrue\" x=\"1\" y=\"2\"><frameAnimation condition=\"!x or x\">"     // 5
            "<frame src=\"f.png\"/></frameAnimation></image>\n");
    struct Case {
        const char* expression;
        std::vector<int32_t> found;
    };
    // "true" finds 0, which has no condition, and the tautologies of 1 and 5. It leaves out 2,
    // whose animation set has no condition. "system.press" finds 3 by visible and 4 by its frame
    // condition, "ownerinfo" matches as a part of the text of 1, and the empty text is contained
    // in all six.
    const Case cases[] = {
        {"true", {0, 1, 5}},
        {"!system.press or system.press", {0, 1, 5}},
        {"system.press", {3, 4}},
        {"ownerinfo", {1}},
        {"", {0, 1, 2, 3, 4, 5}},
        {"false", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(theme.node->pendantsVisibleWhen(c.expression), c.found) << '"' << c.expression << '"';
}

// For a pendant with frames the expression goes to the condition of its frameAnimation child, and
// the image itself gets no visible attribute.
TEST(AmazingPendants, VisibilityGoesToTheFrameConditionOfAnAnimatedPendant) {
    AmazingTheme theme(kVexo80Theme,
                       pendantXml("still") +
                           "<image name=\"frames\" x=\"1\" y=\"2\"><frameAnimation condition=\"system.press\">"
                           "<frame src=\"f.png\"/></frameAnimation></image>\n");
    AmazingUnlockNode& node = *theme.node;
    EXPECT_EQ(node.setPendantVisibility(0, "system.music_visible eq 1"), 0);
    EXPECT_EQ(node.setPendantVisibility(1, "!system.press"), 0);
    const auto& elements = Access::elements(node);
    EXPECT_EQ(elements[0]->getAttr("visible"), "system.music_visible eq 1");
    EXPECT_EQ(elements[1]->children().front()->getAttr("condition"), "!system.press");
    EXPECT_FALSE(elements[1]->hasAttr("visible"));

    // An empty expression is stored as an empty attribute; only the clear call below takes the
    // attribute away.
    EXPECT_EQ(node.setPendantVisibility(0, ""), 0);
    EXPECT_TRUE(elements[0]->hasAttr("visible"));
    EXPECT_EQ(node.clearPendantVisibility(0), 0);
    EXPECT_FALSE(elements[0]->hasAttr("visible"));
    // Display index 2 has no pendant, which both calls report as -6.
    EXPECT_EQ(node.setPendantVisibility(2, "x"), -6);
    EXPECT_EQ(node.clearPendantVisibility(2), -6);
}

// Binding appends "+system.NAME_moveX" or "_moveY" to the coordinate. A term already there is
// removed first, so a new name replaces the old one instead of adding up, and an axis whose flag
// is false loses its term.
TEST(AmazingPendants, MoveBindingRebindsAndUnbindsEachAxis) {
    struct Case {
        const char* what;
        const char* x;
        const char* y;
        bool followX;
        bool followY;
        const char* name;
        int32_t result;
        // The stored texts are compared for both axes in the refused cases too, so a refusal may
        // not leave one axis changed.
        const char* expectedX;
        const char* expectedY;
    };
    // From "540+system.star_moveX", binding to moon first leaves 540 and then gives
    // "540+system.moon_moveX". A value that is nothing but the term is left alone, as no number
    // would remain, and an empty value stays empty. The suffix without "system." in front is
    // refused with -4. So are names with blanks, quotes, brackets or operators, which would alter
    // the expression, while letters, digits, dots and underscores pass.
    const Case cases[] = {
        {"bind x", "540", "200", true, false, "star", 0, "540+system.star_moveX", "200"},
        {"bind both", "540", "200", true, true, "star", 0, "540+system.star_moveX", "200+system.star_moveY"},
        {"rebind", "540+system.star_moveX", "200", true, false, "moon", 0, "540+system.moon_moveX", "200"},
        {"unbind", "540+system.star_moveX", "200+system.star_moveY", false, false, "moon", 0, "540", "200"},
        {"neither flag, no binding", "540", "200", false, false, "moon", 0, "540", "200"},
        {"a value that is only the term", "system.star_moveX", "200", false, false, "moon", 0, "system.star_moveX",
         "200"},
        {"an empty value stays empty", "", "200", true, false, "moon", 0, "", "200"},
        {"a suffix without system.", "a_moveX", "200", true, true, "moon", -4, "a_moveX", "200"},
        {"empty name", "540", "200", true, false, "", -4, "540", "200"},
        {"name that adds arithmetic", "540", "200", true, false, "a_moveX-100+system.b", -4, "540", "200"},
        {"name with a blank", "540", "200", true, false, "a b", -4, "540", "200"},
        {"name that opens a bracket", "540", "200", true, false, "a)*(0", -4, "540", "200"},
        {"name with a quote", "540", "200", true, false, "a'", -4, "540", "200"},
        {"dotted name", "540", "200", false, true, "music.star_2", 0, "540", "200+system.music.star_2_moveY"},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(kVexo80Theme,
                           std::string("<image name=\"p\" src=\"p.png\" x=\"") + c.x + "\" y=\"" + c.y + "\"/>\n");
        EXPECT_EQ(theme.node->bindPendantMove(0, c.followX, c.followY, c.name), c.result) << c.what;
        const AmazingChild& pendant = *Access::elements(*theme.node).front();
        EXPECT_EQ(pendant.getAttr("x"), c.expectedX) << c.what;
        EXPECT_EQ(pendant.getAttr("y"), c.expectedY) << c.what;
    }
    AmazingTheme empty(kVexo80Theme, "");
    // The name is valid here, so -14 stands for the pendant that does not exist, in contrast to
    // the -4 for unusable names or values.
    EXPECT_EQ(empty.node->bindPendantMove(0, true, true, "star"), -14);
}

// The term must fit its axis: d has star_moveY in its x and is therefore not found for star. One
// bound axis is enough, as a and b show.
TEST(AmazingPendants, MovedByFindsEitherAxis) {
    AmazingTheme theme(kVexo80Theme,
                       "<image name=\"a\" src=\"a.png\" x=\"1+system.star_moveX\" y=\"2\"/>\n"
                       "<image name=\"b\" src=\"b.png\" x=\"1\" y=\"2+system.star_moveY\"/>\n"
                       "<image name=\"c\" src=\"c.png\" x=\"1+system.moon_moveX\" y=\"2\"/>\n"
                       "<image name=\"d\" src=\"d.png\" x=\"1+system.star_moveY\" y=\"2\"/>\n");
    EXPECT_EQ(theme.node->pendantsMovedBy("star"), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(theme.node->pendantsMovedBy("moon"), (std::vector<int32_t>{2}));
    EXPECT_EQ(theme.node->pendantsMovedBy("sun"), (std::vector<int32_t>{}));
}

TEST(AmazingPendants, AnimationsAndFramesByDisplayIndex) {
    // The text takes element position 0, so pendant a is display index 0 but element 1.
    AmazingTheme theme(kVexo80Theme, textXml() + pendantXml("a"));
    AmazingUnlockNode& node = *theme.node;
    // The pendant is there but has no animation set, which is -14; a display index without a
    // pendant gives -6 in the calls at the end.
    EXPECT_EQ(node.setPendantAnimationSet(0, {{"interval", "5"}}), -14) << "no animation set yet";
    // The first animation also creates the animation set, so the same setAnimationSet call
    // succeeds further down. The result is the index of the new animation within the pendant.
    EXPECT_EQ(node.addPendantAnimation(0, {{"type", "alpha"}}), 0);
    EXPECT_EQ(node.addPendantAnimation(0, {{"type", "rotate"}}), 1);
    EXPECT_EQ(node.pendantAnimationCount(0), 2);
    EXPECT_EQ(node.pendantAnimationType(0, 1), kAnimationRotate);
    EXPECT_EQ(node.setPendantAnimationAt(0, 1, {{"to", "90"}}), 0);
    EXPECT_EQ(node.pendantAnimationAt(0, 1).at("to"), "90");
    EXPECT_EQ(node.setPendantAnimationSet(0, {{"interval", "5"}}), 0);
    EXPECT_EQ(node.pendantAnimationSet(0).at("interval"), "5");
    // Removes the alpha animation, so the rotate animation is the one that remains.
    EXPECT_EQ(node.removePendantAnimation(0, 0), 0);
    EXPECT_EQ(node.pendantAnimationCount(0), 1);

    TempDir designer;
    // The frame is refused because it needs a frame animation to stand in. The source file is
    // written all the same, as the argument is evaluated before the call, and the later
    // addPendantFrame uses it.
    EXPECT_EQ(node.addPendantFrame(0, {{"src", designer.write("f.png", "frame")}}), -6) << "no frame animation";
    // Updating needs an existing frame animation; setPendantFrameAnimation below is the call that
    // creates it.
    EXPECT_EQ(node.updatePendantFrameAnimation(0, {{"condition", "x"}}), -14);
    EXPECT_EQ(node.setPendantFrameAnimation(0, {{"condition", "system.press"}}), 0);
    EXPECT_EQ(node.updatePendantFrameAnimation(0, {{"interval", "100"}}), 0);
    EXPECT_EQ(node.pendantFrameAnimation(0).at("interval"), "100");
    EXPECT_EQ(node.addPendantFrame(0, {{"src", designer / "f.png"}, {"y", "1500"}}), 0);
    // A frame whose picture cannot be copied is not added, so the count below stays at 1.
    EXPECT_EQ(node.addPendantFrame(0, {{"src", designer / "none.png"}}), -3);
    EXPECT_EQ(node.pendantFrameCount(0), 1);
    EXPECT_EQ(node.pendantFrameAt(0, 0).at("src"), theme.picturePath("f.png"));
    // Unlike a pendant's own y, a frame's y is not turned into the bottom-relative form, so 1500
    // reads back as it was given.
    EXPECT_EQ(node.pendantFrameAt(0, 0).at("y"), "1500") << "frame maps are stored unchanged";
    EXPECT_EQ(node.setPendantFrameAt(0, 0, {{"duration", "40"}}), 0);
    // The pendant and its frame animation exist but there is no fourth frame, which gives -14.
    EXPECT_EQ(node.setPendantFrameAt(0, 3, {{"duration", "40"}}), -14);

    // A display index without pendant.
    EXPECT_EQ(node.addPendantAnimation(1, {{"type", "alpha"}}), -6);
    EXPECT_EQ(node.removePendantAnimation(1, 0), -6);
    EXPECT_EQ(node.pendantAnimationCount(1), 0);
    EXPECT_EQ(node.pendantAnimationType(1, 0), 0u);
    EXPECT_EQ(node.pendantAnimationAt(1, 0), StringMap{});
    EXPECT_EQ(node.setPendantAnimationAt(1, 0, {{"to", "1"}}), -6);
    EXPECT_EQ(node.pendantAnimationSet(1), StringMap{});
    EXPECT_EQ(node.setPendantAnimationSet(1, {{"interval", "1"}}), -6);
    EXPECT_EQ(node.setPendantFrameAnimation(1, {{"condition", "x"}}), -6);
    EXPECT_EQ(node.updatePendantFrameAnimation(1, {{"condition", "x"}}), -6);
    EXPECT_EQ(node.pendantFrameAnimation(1), StringMap{});
    EXPECT_EQ(node.addPendantFrame(1, {{"src", designer / "f.png"}}), -6);
    EXPECT_EQ(node.pendantFrameCount(1), 0);
    EXPECT_EQ(node.pendantFrameAt(1, 0), StringMap{});
    EXPECT_EQ(node.setPendantFrameAt(1, 0, {{"duration", "1"}}), -6);
}
