// Reading the amazing layout: which element of a layout file takes which role in the node.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/amazing/amazingUnlockNode.h"
#include "model/amazing/lockWallPaper.h"
#include "model/amazingFixtures.h"

using Access = AmazingUnlockNodeTestAccess;
using zth::test::AmazingTheme;
using zth::test::clockXml;
using zth::test::digitSrc;
using zth::test::imageXml;
using zth::test::kWallpaperSrc;
using zth::test::wallpaperXml;

using Roles = std::vector<std::string>;

// The role of a picture depends on what came before it, so the reader goes through the elements in
// file order. The first digit opens the clock, and from then on the next .png picture that is no
// digit becomes the colon until that place is taken or all four digits are there. The same
// colon.png is therefore a colon in one layout and a pendant in another.
TEST(AmazingLayoutReader, ClockPartsFollowTheirOrderInTheFile) {
    struct Case {
        const char* what;
        std::string body;
        // One entry for each top-level element, in file order, so a role given to the wrong
        // picture shows as well as a missing one.
        Roles roles;
        // The sum of the clock bits found: the first hour digit counts 1, the second minute digit
        // 8 and the colon 16. The four digits together make 15, and with the colon 31. Hour tens
        // and a colon without the other digits give 1 + 16 = 17.
        uint32_t bitsRead;
    };
    // In the third case star.png comes first after the digit and takes the colon's place, which
    // leaves the real colon.png a pendant. A .jpg at the same point does not take it: it turns
    // plain, and the colon.png behind it still becomes the colon. A digit that appears twice adds
    // its bit once, and the second picture is plain.
    const Case cases[] = {
        {"the order the node writes", clockXml(), {"hour1", "hour2", "colon", "minute1", "minute2"}, 31},
        {"colon after all four digits is a pendant",
         imageXml(digitSrc("hour1")) + imageXml(digitSrc("hour2")) + imageXml(digitSrc("min1")) +
             imageXml(digitSrc("min2")) + imageXml("colon.png"),
         {"hour1", "hour2", "minute1", "minute2", "pendant"},
         15},
        {"any picture after the first digit is the colon",
         imageXml(digitSrc("hour1")) + imageXml("star.png") + imageXml("colon.png"),
         {"hour1", "colon", "pendant"},
         17},
        {"a second hour tens digit is plain", imageXml(digitSrc("hour1")) + imageXml(digitSrc("hour1")),
         {"hour1", "plain"}, 1},
        {"pictures before the clock are pendants", imageXml("star.png") + imageXml(digitSrc("min2")),
         {"pendant", "minute2"}, 8},
        {"a clock source that names no digit picture is plain, no pendant",
         imageXml("'d_'+system.time.min2+'.jpg'") + imageXml("star.png"), {"plain", "pendant"}, 0},
        {"an incomplete clock takes a non-picture as plain",
         imageXml(digitSrc("hour1")) + imageXml("star.jpg") + imageXml("colon.png"), {"hour1", "plain", "colon"}, 17},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(kVexo80Theme, c.body);
        EXPECT_EQ(Access::roles(*theme.node), c.roles) << c.what;
        EXPECT_EQ(Access::clockBitsRead(*theme.node), c.bitsRead) << c.what;
    }
}

// The source text alone decides the bit, so the function is called without a node or a file. It
// returns 0 for a text that is neither a digit's expression nor a plain .png name.
TEST(AmazingLayoutReader, ClockBitOfSource) {
    struct Case {
        std::string src;
        uint32_t bit;
    };
    // A digit source needs a known time term, a prefix that is not empty and the ending '.png'
    // inside its quotes. With a further .png after the closing quote the text counts as a plain
    // picture name and yields the colon. The ending is matched in lower case, and a name of 4004
    // characters is refused although it ends in .png.
    const Case cases[] = {
        {digitSrc("hour1"), kClockHour1},
        {digitSrc("hour2"), kClockHour2},
        {digitSrc("min1"), kClockMinute1},
        {digitSrc("min2"), kClockMinute2},
        {"'n'+system.time.hour3+'.png'", 0},
        {"'n'+system.time.min2+'.jpg'", 0},
        {"''+system.time.min2+'.png'", 0},
        {"'n'+system.time.min2+'.png'.png", kClockColon},
        {"colon.png", kClockColon},
        {"colon.PNG", 0},
        {"", 0},
        {std::string(4000, 'a') + ".png", 0},
    };
    // The message is cut to 60 characters so that a failure of the longest source stays readable.
    for (const Case& c : cases)
        EXPECT_EQ(AmazingUnlockNode::clockBitOf(c.src), c.bit) << c.src.substr(0, 60);
}

// Two things must hold together: the source follows the time and the picture covers the screen
// from 0,0 at width 1080. A fixed bg.jpg of full size is an ordinary pendant. A time source
// shifted to y=5 is neither wallpaper nor pendant but plain, so it cannot be picked up as a
// decoration.
TEST(AmazingLayoutReader, LockWallpaperNeedsFullScreenAndATimeTerm) {
    const std::string fullScreen = R"( x="0" y="0" w="1080")";
    struct Case {
        std::string element;
        Roles roles;
    };
    // The heights 1920 and 2160 are both accepted for the same theme mask. When two wallpapers are
    // present the later one takes the role and the earlier one falls back to plain, so the node
    // holds one at most.
    const Case cases[] = {
        {wallpaperXml(), {"wallpaper"}},
        {"<image src=\"" + kWallpaperSrc + "\"" + fullScreen + " h=\"2160\"/>", {"wallpaper"}},
        {"<image src=\"" + kWallpaperSrc + "\"" + fullScreen + " h=\"1920\"/>", {"wallpaper"}},
        {"<image src=\"bg.jpg\"" + fullScreen + " h=\"system.screen_height\"/>", {"pendant"}},
        {"<image src=\"" + kWallpaperSrc + "\" x=\"0\" y=\"5\" w=\"1080\" h=\"1920\"/>", {"plain"}},
        {wallpaperXml() + wallpaperXml(), {"plain", "wallpaper"}},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(kVexo80Theme, c.element);
        EXPECT_EQ(Access::roles(*theme.node), c.roles) << c.element;
        // The enabled flag must agree with the stored pointer in both directions, including the
        // layouts that have no wallpaper.
        EXPECT_EQ(theme.node->isLockWallpaperEnabled(), Access::lockWallpaper(*theme.node) != nullptr) << c.element;
    }
}

TEST(AmazingLayoutReader, LockWallpaperListsThePicturesPresentInPairs) {
    zth::test::TempDir dir;
    for (const char* name : {"bg_0.jpg", "bg_1.jpg", "bg_2.jpg", "2160_bg_0.jpg", "2160_bg_1.jpg"})
        dir.write(std::string("unlock/drawable-hdpi/") + name, "picture");
    // The pictures and the layout are written before the tree is built from the directory, so the
    // wallpaper finds them when it is read.
    dir.write("unlock/layout-hdpi/layout1.xml", zth::test::layoutXml(wallpaperXml()));
    const auto root = zth::test::amazingTree(dir.path(), kVexo91Theme);
    const LockWallPaper* wallpaper = Access::lockWallpaper(*zth::test::amazingOf(root.get()));
    ASSERT_NE(wallpaper, nullptr);
    EXPECT_EQ(wallpaper->pictureLists().first, (std::vector<std::string>{"bg_0.jpg", "bg_1.jpg"}));
    EXPECT_EQ(wallpaper->pictureLists().second, (std::vector<std::string>{"2160_bg_0.jpg", "2160_bg_1.jpg"}));
}

TEST(AmazingLayoutReader, ChargePicturesMatchTheirConditionExactly) {
    // The two blanks before the last "and" belong to the condition of this band. The text is
    // compared as it stands, so the same condition with one blank, next, makes its picture a
    // pendant. Tidying the blanks here would break the match.
    const std::string slot3 = "system.charge.level ge 30 and system.charge.level le 40  and system.charge.show";
    const std::string slot3OneBlank = "system.charge.level ge 30 and system.charge.level le 40 and system.charge.show";
    // The last band closes at 100 and has single blanks throughout, unlike band 3.
    const std::string slot9 = "system.charge.level ge 90 and system.charge.level le 100 and system.charge.show";
    AmazingTheme theme(kVexo80Theme, imageXml("a.png", " visible=\"" + slot3 + "\"") +
                                         imageXml("b.png", " visible=\"" + slot3OneBlank + "\"") +
                                         imageXml("c.png", " visible=\"" + slot9 + "\"") +
                                         imageXml("d.png", " visible=\"" + slot9 + "\"") + imageXml("e.png"));
    EXPECT_EQ(Access::roles(*theme.node), (Roles{"charge3", "pendant", "plain", "charge9", "pendant"}));
    // The earlier picture of a band stays in the layout; it is no pendant either.
    EXPECT_EQ(Access::pendantOrder(*theme.node), (std::vector<int32_t>{1, 4}));
    // Of two pictures with the same condition the later one fills the slot: d.png replaces c.png.
    EXPECT_EQ(Access::chargeSlot(*theme.node, 9)->getSrc(), "d.png");
}

// The parts inside the control are told apart by their exact visible text or by their button name.
// They do not show up among the top-level roles, where the whole control counts as one element.
// Where NormalState holds two pictures, the last one counts: music_pre.png and not old.png. Toggle
// buttons stand beside the control, and a button with another name or none is plain.
TEST(AmazingLayoutReader, MusicControlPartsByVisibilityAndName) {
    const std::string body =
        R"(<MusicControl name="music_control" visibility="false" x="0" y="0">
             <image src="music_bg.png" visible="system.music_visible eq 1" h="1920"/>
             <image src="music_full.png" visible="system.music_visible eq 1" h="system.screen_height"/>
             <image src="music_pause.png" visible="system.music_visible eq 1 and system.music_state eq 1"/>
             <image src="music_play.png" visible="system.music_visible eq 1 and system.music_state eq 0"/>
             <image src="other.png" visible="true"/>
             <button name="music_prev"><NormalState><image src="old.png"/><image src="music_pre.png"/></NormalState>
               <PressedState><image src="music_pre_press.png"/></PressedState></button>
             <button name="music_next"><NormalState><image src="music_next.png"/></NormalState>
               <PressedState><image src="music_next_press.png"/></PressedState></button>
             <button name="music_pause"/><button name="music_play"/>
           </MusicControl>
           <button name="button_music_show" x="46" y="1720" w="100" h="100"/>
           <button name="button_music_hide" x="580" y="619" w="500" h="80"/>
           <button name="other"/><button/>)";
    AmazingTheme theme(kVexo80Theme, body);
    EXPECT_EQ(Access::roles(*theme.node), (Roles{"music", "show", "hide", "plain", "plain"}));
    const auto music = Access::music(*theme.node);
    const std::map<std::string, std::string> expectedSrc{
        {"background0", "music_bg.png"},      {"background1", "music_full.png"},
        {"pausePicture", "music_pause.png"},  {"playPicture", "music_play.png"},
        {"prevPicture", "music_pre.png"},     {"prevPressedPicture", "music_pre_press.png"},
        {"nextPicture", "music_next.png"},    {"nextPressedPicture", "music_next_press.png"},
    };
    for (const auto& [role, src] : expectedSrc) {
        // A part that was not found is null, so the test stops here before the next line uses it.
        ASSERT_NE(music.at(role), nullptr) << role;
        EXPECT_EQ(music.at(role)->getSrc(), src) << role;
    }
    for (const auto& [role, name] : std::map<std::string, std::string>{{"prevButton", "music_prev"},
                                                                        {"nextButton", "music_next"},
                                                                        {"pauseButton", "music_pause"},
                                                                        {"playButton", "music_play"}}) {
        ASSERT_NE(music.at(role), nullptr) << role;
        EXPECT_EQ(music.at(role)->getAttr("name"), name) << role;
    }
}

namespace {

// Start and end are the attribute texts of the two points. Equal areas make a click unlocker,
// different ones a slide unlocker.
std::string unlockerXml(const std::string& name, const std::string& start, const std::string& end) {
    return "<unlocker name=\"" + name + "\" visible=\"true\"><StartPoint " + start + "/><EndPoint " + end +
           "><Path x=\"0\" y=\"0\"/><Intent type=\"default\"/></EndPoint></unlocker>\n";
}

const std::string kArea = R"(x="10" y="20" w="30" h="40")";
const std::string kOtherArea = R"(x="500" y="20" w="30" h="40")";

}  // namespace

// The mode is -1 without unlockers, 1 with click unlockers alone, 2 with slide unlockers alone and
// 3 with both. The third group stays empty until both kinds are present. It then holds every
// unlocker, even unlocker5, which has no points and belongs to neither of the other groups: 1
// click + 1 slide + 1 other = 3.
TEST(AmazingLayoutReader, UnlockersFillTheirGroupsAndTheUnlockMode) {
    struct Case {
        const char* what;
        std::string body;
        int32_t mode;
        size_t click;
        size_t slide;
        size_t third;
    };
    const Case cases[] = {
        {"no unlocker", imageXml("a.png"), -1, 0, 0, 0},
        {"one click unlocker", unlockerXml("unlocker1", kArea, kArea), 1, 1, 0, 0},
        {"slide unlockers only", unlockerXml("unlocker1", kArea, kOtherArea) + unlockerXml("unlocker2", kArea, kOtherArea),
         2, 0, 2, 0},
        {"click and slide, with one of neither kind",
         unlockerXml("unlocker1", kArea, kArea) + "<unlocker name=\"unlocker5\"/>" +
             unlockerXml("unlocker3", kArea, kOtherArea),
         3, 1, 1, 3},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(kVexo80Theme, c.body);
        EXPECT_EQ(Access::unlockMode(*theme.node), c.mode) << c.what;
        EXPECT_EQ(Access::clickGroup(*theme.node).size(), c.click) << c.what;
        EXPECT_EQ(Access::slideGroup(*theme.node).size(), c.slide) << c.what;
        EXPECT_EQ(Access::thirdGroup(*theme.node).size(), c.third) << c.what;
    }
}

TEST(AmazingLayoutReader, GroupsHoldCopiesAndNamesAreRecorded) {
    AmazingTheme theme(kVexo80Theme, unlockerXml("unlocker1", kArea, kArea) + imageXml("a.png") +
                                         unlockerXml("unlocker3", kArea, kOtherArea));
    const auto& elements = Access::elements(*theme.node);
    ASSERT_EQ(elements.size(), 3u);
    const auto& click = Access::clickGroup(*theme.node);
    const auto& third = Access::thirdGroup(*theme.node);
    ASSERT_EQ(click.size(), 1u);
    ASSERT_EQ(third.size(), 2u);
    // unlocker1 exists three times, once in the layout, once in the click group and once in the
    // third group. An edit to one of them does not reach the others by itself.
    EXPECT_NE(click[0].get(), elements[0].get());
    EXPECT_NE(third[0].get(), elements[0].get());
    EXPECT_NE(third[0].get(), click[0].get());
    EXPECT_EQ(third[1]->getAttr("name"), "unlocker3");
    // A change to a group's unlocker leaves the layout's unlocker as read.
    click[0]->children()[0]->setAttr("w", "99");
    // The first child is the StartPoint, whose width of 30 comes from kArea.
    EXPECT_EQ(elements[0]->children()[0]->getAttr("w"), "30");
    EXPECT_EQ(Access::unlockerNames(*theme.node),
              (std::map<std::string, std::string>{{"unlocker1", "unlocker1"}, {"unlocker3", "unlocker3"}}));
    // Pendants are recorded by their index among all top-level elements, so the picture between
    // the two unlockers is 1 and not 0.
    EXPECT_EQ(Access::pendantOrder(*theme.node), (std::vector<int32_t>{1}));
}

// Folding gathers the constants and drops the blanks but keeps system terms: -100 - 140 becomes
// -240 behind system.screen_height. Division is whole-numbered, so 7/2 gives 3. Comparing the
// complete attribute map also shows that reading adds no attribute of its own.
TEST(AmazingLayoutReader, TopLevelGeometryIsNormalisedChildrenKeepTheirTexts) {
    AmazingTheme theme(kVexo80Theme,
                       R"(<image src="a.png" x="100 + 50" y="system.screen_height - 100 - 140" w=" 300 " h="7/2">
                            <animationset><animation type="alpha" y="system.screen_height - 240"/></animationset>
                          </image>
                          <text src="system.date" y="500 + system.pendant1_moveX"/>)");
    const auto& elements = Access::elements(*theme.node);
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0]->getAttrs(), (StringMap{{"src", "a.png"},
                                                  {"x", "150"},
                                                  {"y", "system.screen_height-240"},
                                                  {"w", "300"},
                                                  {"h", "3"}}));
    EXPECT_EQ(elements[0]->children()[0]->children()[0]->getAttr("y"), "system.screen_height - 240");
    EXPECT_EQ(elements[1]->getAttr("y"), "500+system.pendant1_moveX");
}

// Three of the texts are no complete document, while the last is well formed but has no elements.
// All end in the same state as a layout without unlockers or wallpaper, and opening the tree still
// yields a node.
TEST(AmazingLayoutReader, UnreadableLayoutsLeaveTheNodeEmpty) {
    for (const char* text : {"", "<layout", "<?xml version=\"1.0\"?>", "<layout/>"}) {
        zth::test::TempDir dir;
        dir.write("unlock/layout-hdpi/layout1.xml", text);
        const auto root = zth::test::amazingTree(dir.path(), kVexo80Theme);
        AmazingUnlockNode* node = zth::test::amazingOf(root.get());
        EXPECT_TRUE(Access::elements(*node).empty()) << text;
        EXPECT_EQ(Access::unlockMode(*node), -1) << text;
        EXPECT_FALSE(node->isLockWallpaperEnabled()) << text;
    }
}

// A value the phone cannot use is kept as written, so the check can name it: "1/0" was folded to
// "0". A geometry text longer than any expression is not cut into tokens (a 3.9 MB one cost
// hundreds of megabytes and seconds per open) and is kept as it is too.
TEST(AmazingLayoutReader, GeometryThePhoneCannotUseIsKeptAsWritten) {
    // 400000 terms of four characters and a closing " 1" make 1600002 characters. The expression
    // is valid and would fold to 400001, so its length is the one reason for leaving it alone.
    std::string huge;
    for (int term = 0; term < 400000; ++term)
        huge += " 1 +";
    huge += " 1";
    ASSERT_GT(huge.size(), 1500000u);
    AmazingTheme theme(kVexo80Theme, R"(<image src="a.png" x="1 / 0" y="NaN" w="100 - 600" h="4000 + 4000"/>)"
                                     "<image src=\"b.png\" x=\"" + huge + "\" y=\"10 + 10\"/>");
    const auto& elements = Access::elements(*theme.node);
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0]->getAttr("x"), "1 / 0");
    EXPECT_EQ(elements[0]->getAttr("y"), "NaN");
    // A size of zero or less is still a number: it is folded, and the check names it.
    EXPECT_EQ(elements[0]->getAttr("w"), "-500");
    // The sum of 8000 lies beyond 4320, the limit pendantAt keeps to, so the text stays unfolded
    // with its blanks.
    EXPECT_EQ(elements[0]->getAttr("h"), "4000 + 4000");
    // Compared inside EXPECT_TRUE so that a failure does not print both huge texts.
    EXPECT_TRUE(elements[1]->getAttr("x") == huge);
    // One unusable attribute does not stop the others of the same element from being folded.
    EXPECT_EQ(elements[1]->getAttr("y"), "20");
}

// The pages compute with a pendant's place and size: whatever a file holds, they get whole pixels
// within what a phone screen shows.
TEST(AmazingLayoutReader, PendantPlaceAndSizeReachThePagesWithinTheScreenBounds) {
    AmazingTheme theme(kVexo91Theme, R"(<image src="a.png" x="99999999999" y="-2147483648" w="2147483647" h="-5"/>)"
                                     R"(<image src="b.png" x="-300" y="system.screen_height-100" w="1080" h="300"/>)");
    // Places are held between -4320 and 4320 and sizes between 0 and 4320. The x of 99999999999
    // does not even fit 32 bits and must still end at the upper bound instead of wrapping round.
    const StringMap hostile = theme.node->pendantAt(0);
    EXPECT_EQ(hostile.at("x"), "4320");
    EXPECT_EQ(hostile.at("y"), "-4320");
    EXPECT_EQ(hostile.at("w"), "4320");
    EXPECT_EQ(hostile.at("h"), "0");
    const StringMap plain = theme.node->pendantAt(1);
    EXPECT_EQ(plain.at("x"), "-300");
    // The screen height of this theme is 2160, so the expression gives 2160 - 100 = 2060. A
    // negative x such as -300 is within bounds and passes unchanged.
    EXPECT_EQ(plain.at("y"), "2060");
    EXPECT_EQ(plain.at("w"), "1080");
    EXPECT_EQ(plain.at("h"), "300");
    // The file's texts stay as they were until the designer places the pendant.
    EXPECT_EQ(Access::elements(*theme.node)[0]->getAttr("x"), "99999999999");
}
